// The intermission menu: the player walks off to the left across a dark screen while the menu offers to
// go on, choose the skill, save or go back to the title. The skill screen offers more ice skills as the
// stages advance.
#include "scenes/intermission_menu.h"

#include "platform.h"
#include "scenes/save_screens.h"
#include "shell/frame_head.h"
#include "shell/key_counters.h"
#include "shell/navigation.h"
#include "stage/player.h"

const MenuItem intermissionMenuRows[4] = {
    {300, 200, "つづける"},
    {300, 200, "スキルセット"},
    {300, 200, "セーブする"},
    {300, 200, "タイトルへ"},
};

const MenuItem intermissionMenuRowsNoSkill[3] = {
    {300, 200, "つづける"},
    {300, 200, "セーブする"},
    {300, 200, "タイトルへ"},
};

const MenuItem skillMenuRows[3] = {
    {300, 200, "氷の魔弾"},
    {300, 250, "つらら落とし(威力＋２)"},
    {300, 300, "アイスウェイブ(威力－１)"},
};

namespace {

enum IntermissionChoice { kContinue, kSetSkill, kSave, kToTitle };

// What each row of the two tables does.
constexpr IntermissionChoice kChoicesWithSkill[4] = {kContinue, kSetSkill, kSave, kToTitle};
constexpr IntermissionChoice kChoicesNoSkill[3] = {kContinue, kSave, kToTitle};

constexpr int kMaxIntermissionRows = 4;
constexpr int32_t kRowSpacing = 50;
constexpr int32_t kMenuCursorOffset = 50;
constexpr int32_t kSkillCursorOffset = 30;

// The walker stands still at (320, 320) in world terms; the camera moves one pixel right before each
// drawing, so the picture stands at (319, 220) on the first frame and walks off to the left.
constexpr int32_t kWalkStart = 320;
constexpr int32_t kWalkCamX = 320;
constexpr int32_t kWalkCamY = 340;

struct IntermissionMenu {
  const MenuItem* rows;
  const IntermissionChoice* choices;
  int rowCount;
};

IntermissionMenu MenuFor(const PlayerState* player) {
  if (player->skill > 0) return {intermissionMenuRows, kChoicesWithSkill, 4};
  return {intermissionMenuRowsNoSkill, kChoicesNoSkill, 3};
}

void PlaceWalker(PlayerState* player) {
  player->x = kWalkStart;
  player->y = kWalkStart;
  player->fx = static_cast<float>(kWalkStart);
  player->fy = static_cast<float>(kWalkStart);
  player->facingLeft = 0;
}

// The tables keep every row at one point; each row is drawn a row spacing below the one before it.
void DrawIntermissionRows(const IntermissionMenu& menu) {
  MenuItem laidOut[kMaxIntermissionRows];
  for (int i = 0; i < menu.rowCount; ++i) {
    laidOut[i] = menu.rows[i];
    laidOut[i].y += kRowSpacing * i;
  }
  DrawMenuRows(laidOut, menu.rowCount, laidOut[menuCursor].x - kMenuCursorOffset);
}

// The skills open up as the stages advance: one before stage 10, two before stage 15, then all three.
int SkillRowCount(int32_t stage) {
  if (stage < 10) return 1;
  if (stage < 15) return 2;
  return 3;
}

}  // namespace

int32_t RunIntermissionMenu(PlayerState* player) {
  const IntermissionMenu menu = MenuFor(player);
  PlaceWalker(player);
  menuCursor = 0;
  if (PresentFrame() != 0) return 0;

  int32_t camX = kWalkCamX;
  int frame = 0;
  for (;;) {
    if (BeginFrame() != 0) return 0;

    // Drawn with the tint the last frame left: dimmed behind the menu, bright on the first frame and on
    // the one after the skill screen.
    camX += 1;
    DrawPlayer(player, camX, kWalkCamY);
    frame += 1;
    player->pose = frame % 20 > 5 ? 1 : 0;

    SetTintColor(255, 255, 255);
    MoveMenuCursor(menu.rowCount);
    DrawIntermissionRows(menu);

    if (IsKeyPressed(kKeyZ)) {
      switch (menu.choices[menuCursor]) {
        case kContinue:
          sceneId = SceneStage;
          return 1;
        case kSetSkill:
          // The skill screen leaves its row in menuCursor, and this menu goes on from that row.
          if (RunSkillScreen(player) == 0) return 0;
          break;
        case kSave:
          // Back or saved, the scene loop opens this menu again from its start.
          if (RunSaveScreen(player) == kSlotScreenQuit) return 0;
          SetTintColor(255, 255, 255);
          return 1;
        case kToTitle:
          sceneId = SceneReset;
          return 1;
      }
    } else {
      SetTintColor(128, 128, 128);
    }

    if (PresentFrame() != 0) return 0;
  }
}

int32_t RunSkillScreen(PlayerState* player) {
  menuCursor = 0;
  const int rowCount = SkillRowCount(stageNumber);
  for (;;) {
    if (PresentAndBeginFrame() != 0) {
      return 0;
    }
    MoveMenuCursor(rowCount);
    DrawMenuRows(skillMenuRows, rowCount, skillMenuRows[menuCursor].x - kSkillCursorOffset);
    if (IsKeyPressed(kKeyZ)) {
      player->skill = menuCursor + 1;
      return 1;
    }
    if (IsKeyPressed(kKeyX)) return 1;
  }
}
