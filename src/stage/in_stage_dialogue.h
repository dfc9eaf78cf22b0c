// The in-stage dialogue: a scenario's script played page by page over the frozen scene, with its reward
// and whether it ends the stage.
#pragma once

#include <cstdint>

struct PlayScene;
struct PlayerState;

constexpr int32_t kScenarioCount = 39;

// Plays the scenario's dialogue; 1 when the scenario ends the stage, else 0. Its reward and seen flag are
// given before the first page, also when the script is missing (no page is shown then). An id outside
// 0 to 38 plays nothing and returns 0.
int32_t PlayScenario(PlayScene* scene, PlayerState* player, int32_t scenarioId);
