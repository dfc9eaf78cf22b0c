// The 60 frames per second schedule of PresentFrame.
#include "frame_pacer.h"

uint64_t NextFrameDue(FramePacer& pacer, uint64_t now, uint64_t frequency) {
  if (!pacer.started) {
    pacer = {true, now, 0};
    return now;
  }
  pacer.frames += 1;
  // Every minute the origin moves up by exactly one minute, which keeps frames * frequency small.
  if (pacer.frames >= 60 * kFramesPerSecond) {
    pacer.origin += 60 * frequency;
    pacer.frames -= 60 * kFramesPerSecond;
  }
  const uint64_t due = pacer.origin + static_cast<uint64_t>(pacer.frames) * frequency / kFramesPerSecond;
  const uint64_t period = frequency / kFramesPerSecond;
  if (now > due + kResyncFrames * period) {
    pacer = {true, now, 0};
    return now;
  }
  return due;
}
