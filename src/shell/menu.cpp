// The menu rules: cursor movement on fresh presses, and the drawing of the rows and the arrow.
#include "shell/menu.h"

#include "platform.h"
#include "shell/key_counters.h"

int32_t menuCursor = 0;

void MoveMenuCursor(int rowCount, int firstRow) {
  // Down is tested first, so with both pressed only Down acts.
  if (IsKeyPressed(kKeyDown)) {
    menuCursor = (menuCursor + 1) % rowCount;
    if (menuCursor < firstRow) menuCursor = firstRow;
  } else if (IsKeyPressed(kKeyUp)) {
    menuCursor = menuCursor - 1;
    if (menuCursor < firstRow) menuCursor = rowCount - 1;
  }
}

void DrawMenuRows(const MenuItem* rows, int rowCount, int cursorX, int firstRow) {
  const uint32_t white = PackColor(255, 255, 255);
  for (int i = firstRow; i < rowCount; ++i)
    DrawTextFormatted(rows[i].x, rows[i].y, white, "%s", rows[i].text);
  if (menuCursor >= 0 && menuCursor < rowCount) DrawMenuCursor(cursorX, rows[menuCursor].y);
}

void DrawMenuCursor(int x, int y) { DrawTextFormatted(x, y, PackColor(255, 255, 0), "%s", "→"); }
