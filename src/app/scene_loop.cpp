// The program's start and its scene loop.
#include "app/scene_loop.h"

#include "platform.h"
#include "scenes/intermission_menu.h"
#include "scenes/story_scene.h"
#include "scenes/title_scene.h"
#include "shell/shared_resources.h"
#include "stage/attacks/attack.h"
#include "stage/enemies.h"
#include "stage/play_scene.h"
#include "stage/player.h"
#include "stage/stage_items.h"

namespace {

using Scene = int32_t (*)(PlayerState*);

// The scene each scene number from 0 to 3 runs.
Scene SceneFor(int32_t id) {
  // Only RunSceneLoop calls this, and only with a number it has already checked to be in range.
  // The default case therefore serves SceneIntermission.
  switch (id) {
    case SceneTitle:
      return RunTitleScene;
    case SceneStage:
      return PlayStage;
    case SceneStory:
      return PlayStoryScene;
    default:
      return RunIntermissionMenu;
  }
}

}  // namespace

// Each pass of the outer loop is a reset: the player record is rebuilt, and play starts at the
// title scene on stage 1. The start override applies only to the first pass. lastResult starts at
// 1 so that the first check does not end the program.
int RunSceneLoop(PlayerState* player, const ProgramStart& start) {
  bool first = true;
  int32_t lastResult = 1;
  for (;;) {
    InitPlayer(player);
    player->inMap = 1;
    sceneId = SceneTitle;
    stageNumber = 1;
    if (first && start.override) {
      sceneId = start.sceneId;
      stageNumber = start.stageNumber;
    }
    first = false;
    for (;;) {
      // This is checked before every scene. A closed window, or a previous scene that returned 0,
      // ends the program.
      if (PumpMessages() != 0 || lastResult == 0) {
        ShutdownPlatform();
        return 0;
      }
      // The reset number sends control back to the outer loop, which rebuilds the player record.
      if (sceneId == SceneReset) break;
      if (sceneId < SceneReset || sceneId > SceneIntermission) {
        ShutdownPlatform();
        return 0;
      }
      // Scenes choose what runs next by setting the global sceneId themselves.
      lastResult = SceneFor(sceneId)(player);
    }
  }
}

int RunProgram(PlayerState* player, const ProgramStart& start) {
  SetWindowTitle("ペルカトラ(仮)");
  ChangeWindowMode(1);
  if (InitializePlatform() == -1) return -1;
  // Pictures loaded on first use belong to this run of the platform.
  ResetItemPictures();
  ResetEnemyTables();
  ResetAttackTables();
  // The loading text is drawn and shown as one frame before LoadSharedResources, so the window is
  // not blank while the shared files load.
  SelectDrawTarget(-2);
  DrawTextAt(260, 240, "ロード中...少々お待ち下さい", PackColor(128, 128, 128), 0);
  PresentFrame();
  LoadSharedResources();
  return RunSceneLoop(player, start);
}
