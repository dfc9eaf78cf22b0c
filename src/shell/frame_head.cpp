// The frame-loop head the scenes share.
#include "shell/frame_head.h"

#include "platform.h"
#include "shell/key_counters.h"

int32_t BeginFrame(FrameStart start) {
  // A failed message pump returns before the screen is cleared or the keys are read, so no key
  // counter advances in a frame that ends the loop.
  if (const int32_t failed = PumpMessages(); failed != 0) return failed;
  if (start == FrameStart::kClearScreen) {
    if (const int32_t failed = ClearScreen(); failed != 0) return failed;
  }
  return UpdateKeyCounters();
}

// The frame drawn so far is shown first, so the keys are read only after it is on screen.
int32_t PresentAndBeginFrame() {
  if (const int32_t failed = PresentFrame(); failed != 0) return failed;
  return BeginFrame();
}
