// Menu rows and the shared cursor: the rules every menu of the game keeps.
#pragma once

#include <cstdint>

struct MenuItem {
  int32_t x;
  int32_t y;
  char text[128];
};

// The row under the cursor of the menu on screen.
extern int32_t menuCursor;

// Down moves the cursor one row down and wraps; otherwise Up moves it one row up and wraps.
void MoveMenuCursor(int rowCount);

// Draws the rows in white, in table order, and the cursor "→" in yellow at (cursorX, y of the row
// under the cursor).
void DrawMenuRows(const MenuItem* rows, int rowCount, int cursorX);
