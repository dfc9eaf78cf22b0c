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

// Down moves the cursor one row down and wraps; otherwise Up moves it one row up and wraps. Rows before
// firstRow are skipped both ways.
void MoveMenuCursor(int rowCount, int firstRow = 0);

// Draws the rows from firstRow on in white, in table order, and the cursor at the row under it.
void DrawMenuRows(const MenuItem* rows, int rowCount, int cursorX, int firstRow = 0);

// The cursor "→" in yellow at (x, y).
void DrawMenuCursor(int x, int y);
