// The test backend: no window, input from a script, an in-memory screen, a log of sounds and message
// boxes, and the program's exit handed back to the caller.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One step of an input script: hold these keys for `count` frames.
struct HeadlessStep {
  int count = 0;
  uint32_t bits = 0;  // the input bits of ReadInputBits
  bool escape = false;
  bool close = false;  // the window is closed
};

// Reads an input script: one step per line, "COUNT KEYS", KEYS "-" or names joined by "+"
// (Left Right Up Down Z X C A S D Q Esc Close); '#' lines and blank lines are skipped.
// Returns false with a message naming the line when a line is malformed.
bool ParseInputScript(const std::string& text, std::vector<HeadlessStep>* steps, std::string* error);

struct HeadlessSoundEvent {
  bool started = false;  // false: stopped
  std::string name;      // the sound file's name without its folder
};

// Thrown by ExitProgram: the program's exit code, handed to whoever runs the game.
struct HeadlessExit {
  int code = 0;
};
// Thrown by PresentFrame when the present hook asks to stop the run.
struct HeadlessStop {};

// Back to the state before the first run: no input, no logs, no hook, window open.
void HeadlessReset();
void HeadlessSetInput(std::vector<HeadlessStep> steps);
// Called by every PresentFrame with the 1-based number of presents so far, after the frame is final;
// returning false stops the run (PresentFrame throws HeadlessStop).
void HeadlessSetPresentHook(std::function<bool(int)> hook);
int HeadlessPresentCount();
int HeadlessInputFrameCount();  // calls of ReadInputBits so far
void HeadlessRequestClose();    // the window is closed from now on
const std::vector<HeadlessSoundEvent>& HeadlessSoundLog();
void HeadlessClearSoundLog();
int HeadlessSoundVolume(int sound);  // the last volume set, 255 when never set; -1 for an unknown handle
const std::vector<std::string>& HeadlessMessageBoxes();  // "TITLE: TEXT"
