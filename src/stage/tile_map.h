// The tile map's collision query and what its codes mean to the movers.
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

// 1 free, 0 blocked (outside the map, or a bridge that stops this probe), -351 a door met by a
// horizontal probe, otherwise minus the id of the solid tile.
int32_t QueryMapTile(int32_t x, int32_t y, float refY, float vy, const StageData* stage);

// Whether a query code is a spike tile (ids 201 to 205), deadly from every side.
inline bool IsSpikeCode(int32_t code) { return code <= -201 && code >= -205; }

// How far a conveyor under a mover carries it per frame: ids 206 to 210 carry 1 to 5 pixels to the
// right, ids 211 to 215 1 to 5 pixels to the left; 0 for any other code.
inline int32_t ConveyorPush(int32_t code) {
  const int32_t id = -code;
  if (id >= 206 && id <= 210) return id - 205;
  if (id >= 211 && id <= 215) return -(id - 210);
  return 0;
}
