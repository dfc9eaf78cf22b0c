// The scene and stage numbers every scene reads and sets.
#include "shell/navigation.h"

int32_t sceneId = SceneTitle;
int32_t stageNumber = 1;
