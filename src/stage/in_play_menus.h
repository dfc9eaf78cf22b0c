// The two menus the play scene opens inside its frame loop: the pause menu over the frozen scene, and the
// game-over menu after the fade of a dead player's scene. Both leave their choice in menuCursor.
#pragma once

#include <cstdint>

#include "shell/menu.h"

struct PlayScene;
struct PlayerState;

// Choices the menus leave in menuCursor.
enum : int32_t {
  kPauseContinue = 0,
  kPauseRestart = 1,
  kPauseTitle = 2,
  kGameOverResume = 0,
  kGameOverRestart = 1,
  kGameOverTitle = 2,
};

extern const MenuItem pauseMenuRows[3];
extern const MenuItem gameOverMenuRows[3];

// 1 after a choice (menuCursor: continue, restart, title); 0 when the loop head fails.
int32_t RunPauseMenu(PlayerState* player, PlayScene* scene);
// Called once per play frame from deathFrames 180 on: 0 while the scene fades (or when the loop head
// fails in the menu), 1 after a choice (menuCursor: resume, restart, title).
int32_t RunGameOverMenu(int32_t* deathFrames, uint8_t savePointReached);
