// Loads the message window, the portraits, the clear letters, the effect sounds and the music.
#include "shell/shared_resources.h"

#include <string>

#include "platform.h"
#include "shell/content_path.h"

// Each handle stays 0 until LoadSharedResources fills it, so anything drawn or played before that
// call uses handle 0.
int messageWindowGraph = 0;
// Index i holds tachie(i+1).png, so portrait id n lives at index n - 1, as the dialogue page reads
// it.
int portraitGraph[16] = {};
// A vertical shift added to the portrait's y: for example, id 9 is index 8 and gets -60.
int portraitOffsetY[16] = {};
// In the order of kGlyphFiles below.
int clearGlyphs[7] = {};

int soundDeath = 0;
int soundFallDeath = 0;
int soundStageClear = 0;
int soundSaved = 0;
int soundEnemyHit = 0;
int soundFire01 = 0;
int soundIce05 = 0;
int soundPlayerHurt = 0;
int soundSword2 = 0;
int soundSe02 = 0;
int soundEnemyContact = 0;
int soundStatus5 = 0;
int soundDecide4 = 0;
int soundQuiz1 = 0;
int soundQuiz2 = 0;
int soundExplosion = 0;
int soundStatus1 = 0;

int musicHandles[6] = {};

void LoadSharedResources() {
  messageWindowGraph = LoadImageFromFile(ContentPath("mwindow.png").c_str(), 0);
  for (int i = 0; i < 16; ++i) {
    // i = 0 gives tachie1.png and i = 15 gives tachie16.png.
    const std::string path = ContentPath("tachie" + std::to_string(i + 1) + ".png");
    portraitGraph[i] = LoadImageFromFile(path.c_str(), 0);
    // Portraits 9 to 16 are taller and stand 60 pixels higher.
    portraitOffsetY[i] = i >= 8 ? -60 : 0;
  }
  static const char* const kGlyphFiles[7] = {"ス.png", "テ.png", "のばし.png", "ジ.png",
                                             "ク.png", "リ.png", "ア.png"};
  for (int i = 0; i < 7; ++i) clearGlyphs[i] = LoadImageFromFile(ContentPath(kGlyphFiles[i]).c_str(), 0);

  // Pairs each global handle with its file, so one loop loads all seventeen; a new sound needs
  // both a global here and a row in this table.
  static const struct {
    int* handle;
    const char* name;
  } kSounds[] = {
      {&soundDeath, "se_zorvakeen_magical06.ogg"},
      {&soundFallDeath, "se_zorvakeen_magical08.ogg"},
      {&soundStageClear, "se/clear1.mp3"},
      {&soundSaved, "se/decide10.mp3"},
      {&soundEnemyHit, "se/se_battle01.ogg"},
      {&soundFire01, "se/se_fire01.ogg"},
      {&soundIce05, "se/se_ice05.ogg"},
      {&soundPlayerHurt, "se/se_voice_bird02.ogg"},
      {&soundSword2, "se/sword2.wav"},
      {&soundSe02, "se/se02.wav"},
      {&soundEnemyContact, "se/ookami.wav"},
      {&soundStatus5, "se/status5.wav"},
      {&soundDecide4, "se/decide4.wav"},
      {&soundQuiz1, "se/quiz1.wav"},
      {&soundQuiz2, "se/quiz2.wav"},
      {&soundExplosion, "se/bigshot4.wav"},
      {&soundStatus1, "se/status1.wav"},
  };
  // Every sound, like every music file below, is loaded with the same LoadSound arguments.
  for (const auto& sound : kSounds) *sound.handle = LoadSound(ContentPath(sound.name).c_str(), 3, -1);
  // Volumes are set only after loading, since they need the handle; every other sound is left as
  // loaded.
  SetSoundVolume(120, soundDeath);
  SetSoundVolume(120, soundQuiz2);

  static const char* const kMusicFiles[6] = {"ヴァルハラの旅路.mp3",   "Quick_pipes.mp3",
                                             "ロボット製造ライン.mp3", "夢いっぱいをもう一度.mp3",
                                             "sentoboss02.mp3",        "train02_4loop.mp3"};
  for (int i = 0; i < 6; ++i) musicHandles[i] = LoadSound(ContentPath(kMusicFiles[i]).c_str(), 3, -1);
  // Index 5 is train02_4loop.mp3 and index 3 is 夢いっぱいをもう一度.mp3, by the order of kMusicFiles.
  SetSoundVolume(250, musicHandles[5]);
  SetSoundVolume(120, musicHandles[3]);
}
