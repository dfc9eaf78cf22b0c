// Drawing the stage: the background and the map cells in view, and the time bar of a timed stage.
#pragma once

#include <cstdint>

struct StageData;

int32_t DrawStage(const StageData* stage, int32_t camX, int32_t camY);
int32_t DrawTimeGauge(const StageData* stage, int32_t frameCount);

// The bar of the status line: a cyan outline ten units long from (left, 10) to (left + 300, 20), and the
// units in bands of ten, 30 pixels each, cyan, then gold over it and magenta over that, each from the
// left end. A band with no units draws nothing.
void DrawThreeColourBar(int32_t left, int32_t units);
