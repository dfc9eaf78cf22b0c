// The collision query of the tile map, with its two special tiles: the one-way bridge and the door.
#include "stage/tile_map.h"

#include "stage/stage_data.h"

int32_t QueryMapTile(int32_t x, int32_t y, float refY, float vy, const StageData* stage) {
  // A pixel left of or above the map is outside it and blocked, like one right of or below it.
  if (x < 0 || y < 0) return 0;
  const int32_t c = x / stage->tileW;
  const int32_t r = y / stage->tileH;
  if (c >= stage->mapW || r >= stage->mapH) return 0;
  const int32_t v = stage->tiles[c][r];
  if (v < 1) return 1;
  if (v == kTileBridge) {
    // The bridge carries what falls onto it and lets through what rises or moves sideways.
    if (vy == 0) return 1;
    return static_cast<float>(y) < refY ? 1 : 0;
  }
  if (v == kTileDoorTop || v == kTileDoorBottom) return vy == 0 ? -kTileDoorTop : 1;
  return -v;
}
