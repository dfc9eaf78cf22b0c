// The menu rules: cursor movement on fresh presses only, Down before Up, wrapping.
#include "shell/menu.h"

#include <gtest/gtest.h>

#include "shell/key_counters.h"

namespace {

struct CursorCase {
  int start;
  int down;  // hold counters in this frame
  int up;
  int expected;
};

TEST(MenuCursor, MovesOnFreshPressesAndWraps) {
  const CursorCase cases[] = {
      {0, 0, 1, 2},  // Up on row 0 wraps to the last row
      {2, 1, 0, 0},  // Down on the last row wraps to row 0
      {1, 1, 1, 2},  // both pressed: only Down acts
      {1, 2, 0, 1},  // held from before the menu opened: no move
      {1, 0, 7, 1}, {0, 1, 0, 1}, {0, 0, 0, 0},
  };
  for (const CursorCase& c : cases) {
    menuCursor = c.start;
    keyHoldFrames[kKeyDown] = c.down;
    keyHoldFrames[kKeyUp] = c.up;
    MoveMenuCursor(3);
    EXPECT_EQ(menuCursor, c.expected) << "start " << c.start << " down " << c.down << " up " << c.up;
  }
  keyHoldFrames[kKeyDown] = keyHoldFrames[kKeyUp] = 0;
}

}  // namespace
