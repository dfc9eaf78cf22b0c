// The key-hold counters that every scene reads: the number of consecutive frames each key is held.
#pragma once

#include <cstdint>

enum : int {
  kKeyDown = 0xD0,
  kKeyLeft = 0xCB,
  kKeyRight = 0xCD,
  kKeyUp = 0xC8,
  kKeyZ = 0x2C,
  kKeyX = 0x2D,
  kKeyC = 0x2E,
  kKeyA = 0x1E,
  kKeyS = 0x1F,
  kKeyD = 0x20,
  kKeyQ = 0x10,
};

extern int32_t keyHoldFrames[256];

// Advances the counters from the platform's input bits; always 0.
int32_t UpdateKeyCounters();

// A key counts as pressed in the frame its counter is exactly 1.
inline bool IsKeyPressed(int key) { return keyHoldFrames[key] == 1; }
