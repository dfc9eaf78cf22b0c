// The top of the program: the platform's start, the shared loads and the scene loop that runs the
// scenes one after another with the one player record.
#pragma once

#include <cstdint>

#include "shell/navigation.h"

struct PlayerState;

// Where the scene loop goes after its first reset; the runner uses it to start at a given stage.
struct ProgramStart {
  bool override = false;
  int32_t sceneId = SceneTitle;
  int32_t stageNumber = 1;
};

// Starts the platform, shows the loading text, loads the shared pictures and sounds and runs the scene
// loop with the given player record. Returns 0 after a normal end, -1 when the start fails.
int RunProgram(PlayerState* player, const ProgramStart& start = {});

// The scene loop itself, from its first reset: returns 0 when the window closed, a scene returned 0 or
// the scene number holds a value outside -1 to 3.
int RunSceneLoop(PlayerState* player, const ProgramStart& start = {});
