// Where the game is: the scene the scene loop runs next and the stage it is about.
#pragma once

#include <cstdint>

enum : int32_t {
  SceneReset = -1,
  SceneTitle = 0,
  SceneStage = 1,
  SceneStory = 2,
  SceneIntermission = 3,
};

extern int32_t sceneId;
extern int32_t stageNumber;
