// The play scene: one call plays the stage that stageNumber names, from its set-up to one of its exits.
#pragma once

#include <cstdint>
#include <vector>

struct PlayerState;
struct StageData;
struct StageItem;

int32_t PlayStage(PlayerState* player);

// Builds the stage's items (and, later, enemies) anew from its object list, inactive, in list order.
void ResetStageObjects(PlayerState* player, std::vector<StageItem>* items, StageData* stage);
