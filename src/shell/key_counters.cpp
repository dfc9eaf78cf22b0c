// The key-hold counters: eleven fed keys, each counting the frames its input bit has been set.
#include "shell/key_counters.h"

#include "platform.h"

int32_t keyHoldFrames[256] = {};

namespace {

struct FedKey {
  int bit;
  int index;
};

// The input bits in bit order and the counter each one feeds.
constexpr FedKey kFedKeys[11] = {
    {kInputDown, kKeyDown}, {kInputLeft, kKeyLeft}, {kInputRight, kKeyRight}, {kInputUp, kKeyUp},
    {kInputZ, kKeyZ},       {kInputX, kKeyX},       {kInputC, kKeyC},         {kInputA, kKeyA},
    {kInputS, kKeyS},       {kInputD, kKeyD},       {kInputQ, kKeyQ},
};

}  // namespace

int32_t UpdateKeyCounters() {
  const int bits = ReadInputBits(0x1001);
  for (const FedKey& key : kFedKeys) {
    if (bits & key.bit) {
      keyHoldFrames[key.index] += 1;
    } else {
      keyHoldFrames[key.index] = 0;
    }
  }
  return 0;
}
