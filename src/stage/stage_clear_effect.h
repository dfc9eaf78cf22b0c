// The stage-clear effect: the seven letters of "stage clear" whirling in over the frozen scene, then a
// wait for the confirm key.
#pragma once

#include <cstdint>

struct PlayScene;
struct PlayerState;

// 0 once the player has confirmed; the failing loop call's non-zero result otherwise.
int32_t PlayStageClear(PlayScene* scene, const PlayerState* player);
