// The story scene between stages: one dialogue script told over a full-screen picture, with a level-up
// where a page asks for one, and the scene and stage that follow it.
#pragma once

#include <cstdint>

struct PlayerState;

// Story indexes run from 0 to 20; the cleared stage leaves the index in stageNumber.
constexpr int32_t kStoryCount = 21;

// Tells the story of index stageNumber: 1 at the end of its script, with sceneId and stageNumber set to
// what follows; 0 on a platform failure, with both unchanged. An index outside 0 to 20 ends the program
// at once with exit code 0. A missing or empty script has no page: the story goes straight on.
int32_t PlayStoryScene(PlayerState* player);
