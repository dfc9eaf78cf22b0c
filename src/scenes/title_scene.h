// The title scene: the scrolling strip, the title picture, the walking figure and the title menu.
#pragma once

#include <cstdint>

#include "shell/menu.h"

struct PlayerState;

extern const MenuItem titleMenuRows[3];

int32_t RunTitleScene(PlayerState* player);
