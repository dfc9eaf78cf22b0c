// The one way every mover (the player, stage items, enemies and attacks) moves against the tile map: the
// map's sides first, then one probe at the leading edge, then, when that meets something, the step back
// toward the start one pixel at a time to the first free place.
#pragma once

#include <cstdint>

struct StageData;

// How a move against the tile map ended. The first three are also what the movers return.
enum TileMoveResult : int32_t {
  kMoveBumped = -1,     // an upward move met a ceiling (it may have closed the gap to it)
  kMoveStopped = 0,     // stopped short of an obstacle or at a side of the map, set back by a door; or
                        // a downward move landed
  kMoveDone = 1,        // moved the whole distance; or an upward move held at the map's top edge
  kMoveHeld = 2,        // not moved at all: a special tile at the side, or an obstacle within the
                        // mover's own pixel
  kMoveHeldAtWall = 3,  // the step back came into the mover's own pixel without a free place: no move
  kMoveOnTopLine = 4,   // the leading edge would lie exactly on the map's top line: no move
  kMoveFellOut = 5,     // the leading edge reached the map's bottom: no move
};

// Where the movers' rules differ; each mover names only the rules it follows.
struct TileRules {
  bool dropsFraction = false;     // a free sideways move lands on the whole pixel (items, enemies)
  bool seesSpecialTiles = false;  // a door lets it through one way and spikes, conveyors and slopes
                                  // met from the side hold it; otherwise every tile is a wall (items)
  bool ridesConveyors = false;    // a conveyor underfoot carries it sideways (all but enemies)
  bool holdsInOwnPixel = false;   // the step back stops before it probes the mover's own pixel (the
                                  // player)
  bool outsideStops = false;      // a sideways probe left of or above the map stops it as the map's
                                  // sides do (player, items); otherwise it meets a wall there
  bool floatOnly = false;         // it has no pixel position of its own (attacks): its probes truncate the
                                  // float position plus the offset, the map's top sets the float to 0, and a
                                  // landing keeps the fraction
};

// A mover as the moves see it: where its record keeps its position, which the moves change in place, and
// its probe points.
struct TileMover {
  float* fx;
  float* fy;
  int32_t* x;                   // the pixels the rules compare with; a float-only mover's caller keeps
  int32_t* y;                   // the truncations of fx and fy here
  int32_t leadLeft, leadRight;  // the probe column of a sideways move, from the left edge
  int32_t middleRow;            // the probe row of a sideways move, from the top edge
  int32_t middleColumn;         // the probe column of a vertical move, from the left edge
  int32_t height;               // the probe row of a downward move lies just below the mover
  int32_t mapPixelW, mapPixelH;
  float vx;  // the mover's own speed: a door lets it through while it is 0 or more
  TileRules rules;
};

struct TileMove {
  TileMoveResult result;
  int32_t code;  // what the probe at the target answered (QueryMapTile), 1 when no probe was made
  bool spikes;   // the mover met spikes: below or above it, at its side, or where a conveyor carried it
};

// What a vertical move that meets something returns: a ceiling going up, a landing otherwise.
inline TileMoveResult BlockedVertically(float dy) { return dy < 0 ? kMoveBumped : kMoveStopped; }

// What a vertical move answers its mover: fallen out of the map it has stopped (what else the fall does
// is the mover's own), on the map's top line it answers onTopLine, and otherwise what the move gave.
inline TileMoveResult AnswerY(const TileMove& move, TileMoveResult onTopLine) {
  if (move.result == kMoveFellOut) return kMoveStopped;
  if (move.result == kMoveOnTopLine) return onTopLine;
  return move.result;
}

// Moves the mover dx pixels sideways (negative: left).
TileMove MoveOnMapX(const TileMover& mover, float dx, const StageData* stage);
// Moves the mover dy pixels up or down (negative: up), at most one tile.
TileMove MoveOnMapY(const TileMover& mover, float dy, const StageData* stage);
