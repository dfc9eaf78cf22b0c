// The head of a frame in every scene's loop: the window's messages, the screen cleared and the keys read.
#pragma once

#include <cstdint>

enum class FrameStart {
  kClearScreen,  // the frame is drawn anew
  kKeepScreen,   // a wait on what the screen already shows
};

// Handles the window's messages, clears the screen unless asked to keep it, and advances the key
// counters. 0 when the frame goes on; otherwise the failing call's non-zero result, and the loop ends.
int32_t BeginFrame(FrameStart start = FrameStart::kClearScreen);

// The head of the loops that show the frame drawn so far before reading the next input.
int32_t PresentAndBeginFrame();
