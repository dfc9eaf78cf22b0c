// The 60 frames per second schedule of PresentFrame, kept as counter arithmetic so that it neither
// drifts nor races after a stall.
#pragma once

#include <cstdint>

constexpr int kFramesPerSecond = 60;
// Further behind the schedule than this many frames (a stall, a long load, a dragged window), the
// schedule starts over from now instead of running the missed frames at full speed.
constexpr int kResyncFrames = 4;

struct FramePacer {
  bool started = false;
  uint64_t origin = 0;  // counter value at which the schedule's frame 0 was shown
  int64_t frames = 0;   // frames shown since origin
};

// Called when a frame is ready to be shown, at counter value now (frequency ticks per second): returns
// the counter value at which it is due. Due times are origin + frames * frequency / 60, so rounding
// never accumulates. The first frame is due at once; a result at or before now means no wait.
uint64_t NextFrameDue(FramePacer& pacer, uint64_t now, uint64_t frequency);
