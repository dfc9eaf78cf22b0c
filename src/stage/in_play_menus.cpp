// The pause menu over the frozen scene, and the game-over menu: the fade of the dead player's scene to
// black, then the choice of the save point, the stage's start or the title.
#include "stage/in_play_menus.h"

#include "platform.h"
#include "shell/key_counters.h"
#include "shell/menu.h"
#include "stage/frozen_scene.h"

const MenuItem pauseMenuRows[3] = {
    {120, 100, "続行"},
    {120, 150, "ステージのはじめから再開"},
    {120, 200, "タイトルへ"},
};

const MenuItem gameOverMenuRows[3] = {
    {120, 100, "セーブポイントから再開"},
    {120, 150, "ステージのはじめから再開"},
    {120, 200, "タイトルへ"},
};

namespace {

constexpr int kRowCount = 3;
constexpr int kCursorX = 80;
// Where the fade stops: the death counter's value that makes fadeStep 254, one frame short of black.
constexpr int32_t kFadeCutShort = 434;

// The head of every frame of a menu: the frame drawn so far is shown, then the input is read. True when
// a platform call fails.
bool LoopHeadFails() {
  return PresentFrame() != 0 || PumpMessages() != 0 || ClearScreen() != 0 || UpdateKeyCounters() != 0;
}

// Without a save point the cursor cycles over rows 1 and 2 alone.
void MoveCursorFromRowOne() {
  if (IsKeyPressed(kKeyDown)) {
    menuCursor = (menuCursor + 1) % kRowCount;
    if (menuCursor == 0) menuCursor = 1;
  } else if (IsKeyPressed(kKeyUp)) {
    menuCursor = menuCursor - 1;
    if (menuCursor == 0) menuCursor = 2;
  }
}

// The rows from firstRow on, and the arrow at the row under the cursor.
void DrawGameOverRows(int32_t firstRow) {
  const uint32_t white = PackColor(255, 255, 255);
  const uint32_t yellow = PackColor(255, 255, 0);
  for (int32_t i = firstRow; i < kRowCount; ++i) {
    DrawTextFormatted(gameOverMenuRows[i].x, gameOverMenuRows[i].y, white, "%s", gameOverMenuRows[i].text);
  }
  DrawTextFormatted(kCursorX, gameOverMenuRows[menuCursor].y, yellow, "%s", "→");
}

}  // namespace

int32_t RunPauseMenu(PlayerState* player, PlayScene* scene) {
  menuCursor = kPauseContinue;
  for (;;) {
    if (LoopHeadFails()) return 0;
    DrawFrozenScene(player, scene, true);
    SetTintColor(255, 255, 255);
    MoveMenuCursor(kRowCount);
    DrawMenuRows(pauseMenuRows, kRowCount, kCursorX);
    if (IsKeyPressed(kKeyZ)) return 1;
    if (IsKeyPressed(kKeyS) || IsKeyPressed(kKeyX)) {
      menuCursor = kPauseContinue;
      return 1;
    }
  }
}

int32_t RunGameOverMenu(int32_t* deathFrames, uint8_t savePointReached) {
  int32_t fadeStep = 2 * *deathFrames - 360;
  if (fadeStep < 255) {
    if (IsKeyPressed(kKeyZ)) {
      *deathFrames = kFadeCutShort;
      fadeStep = 254;
    }
    SetTintColor(255 - fadeStep, 255 - fadeStep, 255 - fadeStep);
    menuCursor = 0;
    return 0;
  }

  SetTintColor(255, 255, 255);
  const int32_t firstRow = savePointReached ? kGameOverResume : kGameOverRestart;
  menuCursor = firstRow;
  for (;;) {
    if (LoopHeadFails()) return 0;
    if (firstRow == kGameOverResume) {
      MoveMenuCursor(kRowCount);
    } else {
      MoveCursorFromRowOne();
    }
    DrawGameOverRows(firstRow);
    if (IsKeyPressed(kKeyZ)) return 1;
  }
}
