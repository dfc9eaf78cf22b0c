// The level-up screen: portrait 7 dimmed beside a faint window with the three raises; the values shown
// are read from the player record every frame and changed once, on the Z press.
#include "scenes/level_up_screen.h"

#include "platform.h"
#include "shell/frame_head.h"
#include "shell/key_counters.h"
#include "shell/menu.h"
#include "shell/shared_resources.h"
#include "stage/player.h"

namespace {

constexpr int kTransparent = 1;
constexpr int kDimmed = 128;
constexpr int kFull = 255;

constexpr int kPortrait = 6;  // portrait 7
constexpr int kPortraitX = 30, kPortraitY = 100;
constexpr int kWindowLeft = 30, kWindowTop = 50, kWindowRight = 610, kWindowBottom = 300;
constexpr int kWindowOpacity = 100;

constexpr int kRowX = 80;
constexpr int kCursorX = 50;
constexpr int kFirstRowY = 70;
constexpr int kRowStep = 50;

int RowY(int32_t row) { return kFirstRowY + kRowStep * row; }

// The screen shows no story behind it: only the portrait and the window over black.
void DrawPortraitAndWindow() {
  SetTintColor(kDimmed, kDimmed, kDimmed);
  DrawImage(kPortraitX, kPortraitY, portraitGraph[kPortrait], kTransparent);
  SetTintColor(kFull, kFull, kFull);
  SelectBlendMode(kBlendAlpha, kWindowOpacity);
  DrawImageStretched(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom, messageWindowGraph, kTransparent);
  SelectBlendMode(kBlendNone, 0);
  SetTintColor(kFull, kFull, kFull);
}

// The rows carry the values they raise, so they are formatted here rather than drawn from a row table.
// Hit points are shown whole: they only ever rise by 2.
void DrawRaises(const PlayerState* player) {
  const uint32_t white = PackColor(255, 255, 255);
  DrawTextFormatted(kRowX, RowY(kLevelUpMaxHp), white, "HP最大値 2増加　(現在値%d)",
                    static_cast<int>(player->maxHp));
  DrawTextFormatted(kRowX, RowY(kLevelUpAttackPower), white, "攻撃力 0.5増加 (現在値%1.1f)",
                    static_cast<double>(player->attackPower));
  DrawTextFormatted(kRowX, RowY(kLevelUpMaxSp), white, "スキルポイント 0.5増加 (現在値%1.1f)",
                    static_cast<double>(player->maxSp));
  DrawMenuCursor(kCursorX, RowY(menuCursor));
}

void TakeRaise(PlayerState* player, int32_t row) {
  switch (row) {
    case kLevelUpMaxHp:
      player->maxHp = player->maxHp + 2;
      player->hp = player->maxHp;
      break;
    case kLevelUpAttackPower:
      player->attackPower = player->attackPower + 0.5f;
      break;
    case kLevelUpMaxSp:
      player->maxSp = player->maxSp + 0.5f;
      break;
  }
}

}  // namespace

int32_t RunLevelUpScreen(PlayerState* player) {
  menuCursor = 0;
  // Shows what the story drew for the page: its picture and portraits.
  if (PresentFrame() != 0) return 0;
  for (;;) {
    if (BeginFrame() != 0) return 0;
    DrawPortraitAndWindow();
    MoveMenuCursor(kLevelUpRowCount);
    DrawRaises(player);
    if (IsKeyPressed(kKeyZ)) {
      TakeRaise(player, menuCursor);
      return 1;
    }
    if (PresentFrame() != 0) return 0;
  }
}
