// The tile map's collision query, and the drawing of the map and of the time gauge.
#pragma once

#include <cstdint>

struct StageData;

enum : int32_t {
  kTileBlock = 3,
  kTileBridge = 301,
  kTileDoorTop = 351,
  kTileDoorBottom = 352,
  kTileBackdrop = 1001,
};

// 1 free, 0 blocked (right of or below the map, or a bridge that stops this probe), -351 a door met by a
// horizontal probe, otherwise minus the id of the solid tile. x and y are 0 or more.
int32_t QueryMapTile(int32_t x, int32_t y, float refY, float vy, const StageData* stage);

int32_t DrawStage(const StageData* stage, int32_t camX, int32_t camY);
int32_t DrawTimeGauge(const StageData* stage, int32_t frameCount);
