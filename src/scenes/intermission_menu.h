// The intermission menu between a story (or a load) and the next stage, and the skill screen it opens.
#pragma once

#include <cstdint>

#include "shell/menu.h"

struct PlayerState;

// Every row of the two intermission tables stores (300, 200); the menu draws row i at y 200 + 50 i.
extern const MenuItem intermissionMenuRows[4];         // with the skill row, once the player owns a skill
extern const MenuItem intermissionMenuRowsNoSkill[3];  // without it
extern const MenuItem skillMenuRows[3];                // row i chooses skill i + 1

// The player walks across the dark screen under the menu. Returns 1 with sceneId set for what comes
// next: SceneStage to go on, SceneReset for the title, unchanged after the save screen (so the scene
// loop opens the menu afresh). Returns 0 to end the program: a platform failure, or the skill or save
// screen returned 0. Leaves stageNumber alone.
int32_t RunIntermissionMenu(PlayerState* player);

// The choice of the player's skill among those the stage number has opened. Returns 1 when closed by Z
// (skill set) or X (skill unchanged), 0 on a platform failure. Leaves its row in menuCursor, where the
// intermission menu goes on from.
int32_t RunSkillScreen(PlayerState* player);
