// The desktop backend's sound through SDL2_mixer. Short sounds (effects) are decoded once into a
// chunk that plays on channels of its own, one per copy, so that copies of one sound overlap. Long
// sounds (music) are streamed from their file when started, one at a time: decoding every track at
// start would cost seconds and hundreds of megabytes.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform.h"
#include "sdl_backend.h"
#include "sound_files.h"
#include "sound_volume.h"

namespace {

// A sound longer than this is music and streamed; a shorter one is decoded at load. Effects last a
// few seconds at most; a track lasts half a minute or more. The length, not the file's size, decides:
// a compressed track can be smaller than an uncompressed effect.
constexpr double kStreamedSoundSeconds = 10.0;
constexpr int kFirstChannelCount = 64;
constexpr int kMostCopies = 8;

struct Sound {
  bool streamed = false;
  std::string path;            // streamed: where to read it from
  Mix_Chunk* chunk = nullptr;  // decoded: null while there is no audio device
  std::vector<int> channels;   // decoded: one mixer channel per copy
  int nextCopy = 0;
  int mixerVolume = kMixerFullVolume;
};

// Handle h is sounds[h - 1]. Plain pointers only: at ExitProgram the mixer may still be running
// when the statics are destroyed, so nothing here frees anything on its own.
std::vector<Sound> sounds;
bool audioTried = false;  // the device is looked for once, by the first sound loaded
bool audioOpen = false;
int channelsInUse = 0;
int channelsAllocated = 0;
Mix_Music* music = nullptr;  // the streamed sound last started
int musicHandle = 0;

Sound* FindSound(int handle) {
  if (handle < 1 || handle > static_cast<int>(sounds.size())) return nullptr;
  return &sounds[handle - 1];
}

// Whether the sound is long enough to be streamed as music. Opening it as music reads its headers
// (and, for an MP3 without a length header, scans its frames) without decoding it.
bool IsLongSound(const char* path) {
  Mix_Music* probe = Mix_LoadMUS(path);
  if (!probe) return false;
  const double seconds = Mix_MusicDuration(probe);
  Mix_FreeMusic(probe);
  return seconds > kStreamedSoundSeconds;
}

void GiveChannels(Sound& sound, int copies) {
  if (channelsInUse + copies > channelsAllocated) {
    channelsAllocated = Mix_AllocateChannels(channelsInUse + copies + kFirstChannelCount);
  }
  for (int copy = 0; copy < copies; ++copy) sound.channels.push_back(channelsInUse++);
}

void StopMusic() {
  if (music) {
    Mix_HaltMusic();
    Mix_FreeMusic(music);
  }
  music = nullptr;
  musicHandle = 0;
}

int StartMusic(int handle, Sound& sound, int loops) {
  if (!audioOpen) return 0;
  if (musicHandle != handle) {
    StopMusic();
    music = Mix_LoadMUS(sound.path.c_str());
    if (!music) {
      std::fprintf(stderr, "sound: %s cannot be played: %s\n", sound.path.c_str(), Mix_GetError());
      return -1;
    }
    musicHandle = handle;
  }
  Mix_VolumeMusic(sound.mixerVolume);
  // Starting the track again rewinds it. Loops: -1 forever, 1 once.
  return Mix_PlayMusic(music, loops) == 0 ? 0 : -1;
}

// Looking for the sound device (and a sound server) can take tens of milliseconds, so it is done when
// the first sound is loaded, after the first frame is on screen, not at the start.
void OpenAudio() {
  audioTried = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "sound: no audio device (%s); the game runs silent\n", SDL_GetError());
    return;
  }
  const int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
  if ((Mix_Init(wanted) & wanted) != wanted)
    std::fprintf(stderr, "sound: MP3 or Ogg decoding is missing: %s\n", Mix_GetError());
  // Opening the device is where the sound libraries complain about every card that is not there.
  SilenceLibraryComplaints(true);
  const int opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
  SilenceLibraryComplaints(false);
  if (opened != 0) {
    std::fprintf(stderr, "sound: the audio device did not open (%s); the game runs silent\n", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  channelsAllocated = Mix_AllocateChannels(kFirstChannelCount);
  channelsInUse = 0;
  audioOpen = true;
}

}  // namespace

void CloseAudio() {
  if (audioOpen) {
    Mix_HaltChannel(-1);
    StopMusic();
    for (Sound& sound : sounds)
      if (sound.chunk) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  sounds.clear();
  audioTried = false;
  audioOpen = false;
  channelsInUse = 0;
  channelsAllocated = 0;
}

void PauseAudio(bool paused) {
  if (!audioOpen) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

// Without an audio device a sound still loads when its file is there and looks like a sound, so
// that the game's handles are the same; it then plays as nothing.
int LoadSound(const char* path, int copies, int /*unused*/) {
  if (!path || !LooksLikeSoundFile(path)) return -1;
  if (!audioTried) OpenAudio();
  Sound sound;
  sound.streamed = audioOpen && IsLongSound(path);
  if (sound.streamed) {
    sound.path = path;
  } else if (audioOpen) {
    sound.chunk = Mix_LoadWAV(path);
    if (!sound.chunk) return -1;
    GiveChannels(sound, copies < 1 ? 1 : copies > kMostCopies ? kMostCopies : copies);
  }
  sounds.push_back(std::move(sound));
  return static_cast<int>(sounds.size());
}

// Always from the start: every copy is played from its beginning, whatever fromStart says.
int StartSound(int handle, int mode, int /*fromStart*/) {
  Sound* sound = FindSound(handle);
  if (!sound) return -1;
  const bool loop = mode == kPlayLoop;
  if (sound->streamed) return StartMusic(handle, *sound, loop ? -1 : 1);
  if (!sound->chunk) return 0;
  // The next copy in turn; playing on its channel cuts off what that copy still played.
  const int channel = sound->channels[sound->nextCopy];
  sound->nextCopy = (sound->nextCopy + 1) % static_cast<int>(sound->channels.size());
  return Mix_PlayChannel(channel, sound->chunk, loop ? -1 : 0) == channel ? 0 : -1;
}

int StopSound(int handle) {
  Sound* sound = FindSound(handle);
  if (!sound) return -1;
  if (sound->streamed) {
    if (musicHandle == handle) Mix_HaltMusic();
    return 0;
  }
  for (int channel : sound->channels) Mix_HaltChannel(channel);
  return 0;
}

int SetSoundVolume(int volume, int handle) {
  Sound* sound = FindSound(handle);
  if (!sound) return -1;
  sound->mixerVolume = MixerVolume(volume);
  if (sound->chunk) Mix_VolumeChunk(sound->chunk, sound->mixerVolume);
  if (audioOpen && musicHandle == handle) Mix_VolumeMusic(sound->mixerVolume);
  return 0;
}
