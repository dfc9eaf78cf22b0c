// The movers' one routine against the tile map, sideways and vertically; the rules that set the movers
// apart are the switches of TileRules.
#include "stage/tile_moves.h"

#include "stage/stage_data.h"
#include "stage/tile_map.h"

namespace {

int32_t MiddleRow(const TileMover& m) {
  if (m.rules.floatOnly) return static_cast<int32_t>(*m.fy + m.middleRow);
  return *m.y + m.middleRow;
}

int32_t MiddleColumn(const TileMover& m) {
  if (m.rules.floatOnly) return static_cast<int32_t>(*m.fx + m.middleColumn);
  return *m.x + m.middleColumn;
}

void PlaceX(const TileMover& m, float fx) {
  *m.fx = fx;
  *m.x = static_cast<int32_t>(fx);
}

// A door lets a mover through going right (or standing) and sets one coming from the right back against
// the right edge of the door's cell, keeping the fraction.
TileMoveResult PassDoor(const TileMover& m, float target, const StageData* stage) {
  if (m.vx >= 0) {
    PlaceX(m, target);
    return kMoveDone;
  }
  PlaceX(m, target + stage->tileW - (static_cast<int32_t>(target) % stage->tileW));
  return kMoveStopped;
}

// Whether the step back has come back to the mover's own pixel: exactly onto it (stopped, no move) or
// into it with a fraction left over (held).
bool BackInOwnPixel(const TileMover& m, float cur, TileMoveResult* result) {
  if (cur == *m.x) {
    *result = kMoveStopped;
    return true;
  }
  if (static_cast<int32_t>(cur) == *m.x) {
    *result = kMoveHeldAtWall;
    return true;
  }
  return false;
}

// Closes the gap to a wall: back from the target toward the start, a pixel at a time, to the first place
// whose leading column is free.
TileMoveResult StepBackX(const TileMover& m, float target, float dx, int32_t lead, int32_t row,
                         const StageData* stage) {
  const bool ownPixelFirst = m.rules.holdsInOwnPixel;
  TileMoveResult result;
  float cur = target;
  for (;;) {
    cur += dx < 0 ? 1.0f : -1.0f;
    if (ownPixelFirst && BackInOwnPixel(m, cur, &result)) return result;
    if (QueryMapTile(static_cast<int32_t>(cur + lead), row, 0, 0, stage) == 1) {
      PlaceX(m, cur);
      return kMoveStopped;
    }
    if (!ownPixelFirst && BackInOwnPixel(m, cur, &result)) return result;
  }
}

// The vertical step back, probing with the first probe's refY and step, so that a bridge that stopped a
// fall stops it at every step. A landing rests on a whole pixel, unless the mover keeps only floats.
void StepBackY(const TileMover& m, float target, float d, int32_t lead, const StageData* stage) {
  const float refY = *m.fy;
  float cur = target;
  for (;;) {
    cur += d < 0 ? 1.0f : -1.0f;
    // Once the top edge has held y at 0 while fy stayed further down, an upward step back walks away
    // from y; below the map every row is blocked, so it ends there.
    if (cur + lead >= m.mapPixelH) return;
    if (QueryMapTile(MiddleColumn(m), static_cast<int32_t>(cur + lead), refY, d, stage) == 1) {
      *m.y = static_cast<int32_t>(cur);
      *m.fy = m.rules.floatOnly ? cur : static_cast<float>(*m.y);
      return;
    }
    if (static_cast<int32_t>(cur) == *m.y) return;
  }
}

}  // namespace

TileMove MoveOnMapX(const TileMover& m, float dx, const StageData* stage) {
  const float target = *m.fx + dx;
  const int32_t lead = dx < 0 ? m.leadLeft : m.leadRight;
  if (target <= 0 || target + lead >= m.mapPixelW) return {kMoveStopped, 1, false};
  const int32_t row = MiddleRow(m);
  const int32_t column = static_cast<int32_t>(target) + lead;
  if (m.rules.outsideStops && (column < 0 || row < 0)) return {kMoveStopped, 1, false};
  const int32_t code = QueryMapTile(column, row, 0, 0, stage);

  if (code == 1) {
    PlaceX(m, m.rules.dropsFraction ? static_cast<float>(static_cast<int32_t>(target)) : target);
    return {kMoveDone, code, false};
  }
  if (m.rules.seesSpecialTiles) {
    if (code == -kTileDoorTop) return {PassDoor(m, target, stage), code, false};
    // Spikes, conveyors, slopes and the tiles above the doors, met from the side.
    if (code < -200) return {kMoveHeld, code, IsSpikeCode(code)};
  }
  // A wall: outside the map, or a solid tile (to a mover that sees no special tiles, any tile).
  if (static_cast<int32_t>(target) == *m.x) return {kMoveHeld, code, false};
  return {StepBackX(m, target, dx, lead, row, stage), code, false};
}

TileMove MoveOnMapY(const TileMover& m, float dy, const StageData* stage) {
  float d = dy;
  if (d < -stage->tileH) d = static_cast<float>(-stage->tileH);
  if (d > stage->tileH) d = static_cast<float>(stage->tileH);
  const float target = *m.fy + d;
  // Going up the probe is the new top row; going down, the row just below the mover.
  const int32_t lead = d < 0 ? 0 : m.height;
  if (target < 0) {
    // The map's top edge holds the mover at y 0; the float stays where it was unless it is all there is.
    if (m.rules.floatOnly) *m.fy = 0.0f;
    *m.y = 0;
    return {kMoveDone, 1, false};
  }
  const float probe = target + lead;
  if (probe <= 0) return {kMoveOnTopLine, 1, false};
  if (probe >= m.mapPixelH) return {kMoveFellOut, 1, false};
  const int32_t code = QueryMapTile(MiddleColumn(m), static_cast<int32_t>(probe), *m.fy, d, stage);

  // What the mover stands on or touches acts before the move is settled.
  TileMove move = {BlockedVertically(d), code, IsSpikeCode(code)};
  if (m.rules.ridesConveyors && ConveyorPush(code) != 0) {
    if (MoveOnMapX(m, static_cast<float>(ConveyorPush(code)), stage).spikes) move.spikes = true;
  }

  if (code == 1) {
    *m.fy = target;
    *m.y = static_cast<int32_t>(target);
    move.result = kMoveDone;
    return move;
  }
  if (static_cast<int32_t>(target) != *m.y) StepBackY(m, target, d, lead, stage);
  return move;
}
