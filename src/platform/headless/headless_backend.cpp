// The headless backend: the frame stays in memory, input comes from a script, sounds and message
// boxes are logged, and the program's exit is thrown back to the caller.
#include <cstdio>
#include <cstring>
#include <sstream>

#include "frame.h"
#include "headless.h"
#include "platform.h"
#include "sound_files.h"

namespace {

struct HeadlessSound {
  std::string name;
  int volume = 255;
};

// All backend state is kept in one value, so that HeadlessReset can replace it whole: handles
// restart at 1, and the hook and logs are dropped.
struct HeadlessState {
  std::vector<HeadlessStep> steps;
  std::function<bool(int)> presentHook;
  int presents = 0;
  int inputFrames = 0;  // calls of ReadInputBits
  bool escapeDown = false;
  bool closed = false;
  std::vector<HeadlessSound> sounds;  // handle h is sounds[h - 1]
  std::vector<HeadlessSoundEvent> soundLog;
  std::vector<std::string> messageBoxes;
};

HeadlessState state;

// The step that holds for input frame `frame` (1-based); nullptr after the script.
const HeadlessStep* StepForFrame(int frame) {
  // Input frames are numbered across the steps in order. For example, with counts 3 and 2, frames
  // 1 to 3 get the first step, frames 4 and 5 get the second, and frame 6 gets nullptr. A step
  // with count 0 never matches.
  int first = 1;
  for (const HeadlessStep& step : state.steps) {
    if (frame < first + step.count) return &step;
    first += step.count;
  }
  return nullptr;
}

HeadlessSound* FindSound(int sound) {
  // Handles are 1-based indexes into sounds. Zero, -1 and any handle past the list give nullptr.
  if (sound < 1 || sound > static_cast<int>(state.sounds.size())) return nullptr;
  return &state.sounds[sound - 1];
}

}  // namespace

bool ParseInputScript(const std::string& text, std::vector<HeadlessStep>* steps, std::string* error) {
  static const struct {
    const char* name;
    uint32_t bit;
  } kKeys[] = {{"Down", kInputDown}, {"Left", kInputLeft}, {"Right", kInputRight}, {"Up", kInputUp},
               {"Z", kInputZ},       {"X", kInputX},       {"C", kInputC},         {"A", kInputA},
               {"S", kInputS},       {"D", kInputD},       {"Q", kInputQ}};
  std::istringstream lines(text);
  std::string line;
  int lineNumber = 0;
  steps->clear();
  while (std::getline(lines, line)) {
    ++lineNumber;
    // The carriage return is stripped so that lines ending in CR LF parse like plain ones.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    std::istringstream fields(line.substr(start));
    long count = 0;
    std::string keys, rest;
    // The third extraction has to fail, so any extra field rejects the line. The range check keeps
    // the count within int.
    if (!(fields >> count) || !(fields >> keys) || (fields >> rest) || count < 0 || count > 100000000) {
      *error = "line " + std::to_string(lineNumber) + ": expected COUNT KEYS";
      return false;
    }
    HeadlessStep step;
    step.count = static_cast<int>(count);
    if (keys != "-") {
      std::istringstream names(keys);
      std::string name;
      // A name is split at each '+'. An empty name, as in "Z++X", matches no key and rejects the
      // line.
      while (std::getline(names, name, '+')) {
        bool known = false;
        for (const auto& key : kKeys) {
          if (name == key.name) {
            step.bits |= key.bit;
            known = true;
          }
        }
        // Esc and Close set flags instead of input bits.
        if (name == "Esc") step.escape = known = true;
        if (name == "Close") step.close = known = true;
        if (!known) {
          *error = "line " + std::to_string(lineNumber) + ": unknown key \"" + name + "\"";
          return false;
        }
      }
    }
    steps->push_back(step);
  }
  return true;
}

void HeadlessReset() { state = HeadlessState(); }
void HeadlessSetInput(std::vector<HeadlessStep> steps) { state.steps = std::move(steps); }
void HeadlessSetPresentHook(std::function<bool(int)> hook) { state.presentHook = std::move(hook); }
int HeadlessPresentCount() { return state.presents; }
int HeadlessInputFrameCount() { return state.inputFrames; }
void HeadlessRequestClose() { state.closed = true; }
const std::vector<HeadlessSoundEvent>& HeadlessSoundLog() { return state.soundLog; }
void HeadlessClearSoundLog() { state.soundLog.clear(); }
const std::vector<std::string>& HeadlessMessageBoxes() { return state.messageBoxes; }

int HeadlessSoundVolume(int sound) {
  HeadlessSound* found = FindSound(sound);
  return found ? found->volume : -1;
}

int SetWindowTitle(const char*) { return 0; }
int ChangeWindowMode(int) { return 0; }

int InitializePlatform() {
  ResetRenderer();
  return 0;
}

int ShutdownPlatform() {
  ReleaseAllImages();
  return 0;
}

// The count rises before the hook runs, so the hook sees 1 on the first present. The count stays
// raised when the hook stops the run.
int PresentFrame() {
  ++state.presents;
  if (state.presentHook && !state.presentHook(state.presents)) throw HeadlessStop{};
  // Once closed, every present reports -1 until HeadlessReset.
  return state.closed ? -1 : 0;
}

int PumpMessages() {
  // A "Close" step closes the window before the frame it belongs to reads its keys.
  const HeadlessStep* next = StepForFrame(state.inputFrames + 1);
  if (next && next->close) state.closed = true;
  return state.closed ? -1 : 0;
}

// The counter rises before the look-up, so the first call reads frame 1. After the script ends, no
// keys are held and Escape is released.
int ReadInputBits(int) {
  ++state.inputFrames;
  const HeadlessStep* step = StepForFrame(state.inputFrames);
  state.escapeDown = step && step->escape;
  return step ? static_cast<int>(step->bits) : 0;
}

// Escape is the only key code this backend knows. Every other code reads as up.
int IsKeyDown(int keyCode) { return keyCode == kKeyEscape && state.escapeDown ? 1 : 0; }

int LoadSound(const char* path, int, int) {
  if (!path || !LooksLikeSoundFile(path)) return -1;
  const char* slash = std::strrchr(path, '/');
  // The new handle is the list's size after the push, so the first sound gets handle 1.
  state.sounds.push_back({slash ? slash + 1 : path, 255});
  return static_cast<int>(state.sounds.size());
}

int StartSound(int sound, int, int) {
  HeadlessSound* found = FindSound(sound);
  if (!found) return -1;
  state.soundLog.push_back({true, found->name});
  return 0;
}

int StopSound(int sound) {
  HeadlessSound* found = FindSound(sound);
  if (!found) return -1;
  state.soundLog.push_back({false, found->name});
  return 0;
}

int SetSoundVolume(int volume, int sound) {
  HeadlessSound* found = FindSound(sound);
  if (!found) return -1;
  // Volumes are clamped to 0..255: 300 is stored as 255 and -5 as 0.
  found->volume = volume < 0 ? 0 : volume > 255 ? 255 : volume;
  return 0;
}

int ShowMessageBox(const char* title, const char* text) {
  std::fprintf(stderr, "message box: %s: %s\n", title, text);
  state.messageBoxes.push_back(std::string(title) + ": " + text);
  return 0;
}

// The exit is thrown, not performed, so the caller that runs the game catches HeadlessExit and
// reads the code.
void ExitProgram(int code) { throw HeadlessExit{code}; }
