// The pause menu over the frozen scene, and the game-over menu: the fade of the dead player's scene to
// black, then the choice of the save point, the stage's start or the title.
#include "stage/in_play_menus.h"

#include "platform.h"
#include "shell/frame_head.h"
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

}  // namespace

int32_t RunPauseMenu(PlayerState* player, PlayScene* scene) {
  menuCursor = kPauseContinue;
  // The pause opens in the middle of a frame whose screen was cleared: its first frame shows the scene
  // it is about to draw over rather than black.
  DrawFrozenScene(player, scene, DyingEnemies::kHeld);
  for (;;) {
    // Each frame first shows the one drawn so far, then reads the input.
    if (PresentAndBeginFrame() != 0) return 0;
    DrawFrozenScene(player, scene, DyingEnemies::kGoOn);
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
    if (PresentAndBeginFrame() != 0) return 0;
    // Without a save point its row is neither drawn nor reached.
    MoveMenuCursor(kRowCount, firstRow);
    DrawMenuRows(gameOverMenuRows, kRowCount, kCursorX, firstRow);
    if (IsKeyPressed(kKeyZ)) return 1;
  }
}
