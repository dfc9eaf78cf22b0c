// The title scene: a strip of background scrolling left, the title picture and the player walking on the
// spot; "push [z] key" blinks until Z opens the menu of new game, load and quit.
#include "scenes/title_scene.h"

#include "platform.h"
#include "scenes/save_screens.h"
#include "shell/content_path.h"
#include "shell/frame_head.h"
#include "shell/key_counters.h"
#include "shell/navigation.h"
#include "stage/player.h"

const MenuItem titleMenuRows[3] = {
    {300, 200, "最初から始める"},
    {300, 250, "ロードする"},
    {300, 300, "やめる"},
};

namespace {

enum { kPhasePressKey = 0, kPhaseMenu = 1 };

}  // namespace

int32_t RunTitleScene(PlayerState* player) {
  const int background = LoadImageFromFile(ContentPath("bg_tate_yama2.jpg").c_str(), 0);
  const int titleGraph = LoadImageFromFile(ContentPath("title.png").c_str(), 0);
  int w = 0, h = 0;
  // Without a background picture the strip has no width; any positive width draws the same nothing.
  if (QueryImageSize(background, &w, &h) != 0 || w <= 0) w = 640;
  const int copies = 640 / w + 2;

  int phase = kPhasePressKey;
  menuCursor = 0;
  player->x = 320;
  player->y = 320;
  player->fx = 320.0f;
  player->fy = 320.0f;
  player->facingLeft = 0;
  if (PresentFrame() != 0) return 0;

  int scroll = 0;
  int offset = 0;
  int frame = 0;
  for (;;) {
    if (BeginFrame() != 0) return 0;

    for (int i = 0; i < copies; ++i) DrawImage(offset + i * w, -150, background, 1);
    DrawImage(100, 100, titleGraph, 1);
    DrawPlayer(player, 320, 240);

    scroll += 3;
    offset = -(scroll % w);
    frame += 1;
    player->pose = frame % 20 > 5 ? 1 : 0;

    if (phase == kPhasePressKey) {
      if (frame % 120 > 60) DrawTextAt(260, 240, "push [z] key", PackColor(128, 128, 128), 0);
      if (IsKeyPressed(kKeyZ)) {
        phase = kPhaseMenu;
        SetTintColor(128, 128, 128);
      }
    } else {
      SetTintColor(255, 255, 255);
      MoveMenuCursor(3);
      DrawMenuRows(titleMenuRows, 3, titleMenuRows[menuCursor].x - 50);
      if (IsKeyPressed(kKeyZ)) {
        if (menuCursor == 0) {
          sceneId = SceneStage;
          stageNumber = 2;
          SetTintColor(255, 255, 255);
          return 1;
        }
        if (menuCursor == 1) {
          const int32_t loaded = RunLoadScreen(player);
          if (loaded == kSlotScreenQuit) return 0;
          if (loaded == kSlotScreenDone) {
            sceneId = SceneIntermission;
            SetTintColor(255, 255, 255);
            return 1;
          }
        } else {
          return 0;
        }
      } else {
        SetTintColor(128, 128, 128);
      }
    }

    if (PresentFrame() != 0) return 0;
  }
}
