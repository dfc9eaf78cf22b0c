// The level-up screen that a story page opens: three raises, each with its current value, and no way
// out but to take one.
#pragma once

#include <cstdint>

struct PlayerState;

// The rows, in the order they are shown.
enum : int32_t {
  kLevelUpMaxHp = 0,        // maxHp + 2, hit points refilled
  kLevelUpAttackPower = 1,  // attackPower + 0.5
  kLevelUpMaxSp = 2,        // maxSp + 0.5, sp as it was
};
constexpr int32_t kLevelUpRowCount = 3;

// Shows the raises until Z takes the one under the cursor: 1 with that value raised, 0 on a platform
// failure with the player record unchanged.
int32_t RunLevelUpScreen(PlayerState* player);
