// The player's frame: controls, friction and gravity, moves against the tile map, timers; and the small
// operations other routines call on the player: damage, placement and pickups.
#pragma once

#include <cstdint>

#include "stage/attacks/attack.h"

struct PlayerState;
struct StageData;

// Attack requests of UpdatePlayer: the claw has a request of its own, a skill asks for its attack kind.
enum : int32_t {
  kRequestNone = 0,
  kRequestClaw = 1,
  kRequestSkill1 = kThrownIce,
  kRequestSkill2 = kIceBurst,
  kRequestSkill3 = kIceWave,
};

int32_t UpdatePlayer(PlayerState* player, const StageData* stage);
// The moves answer in TileMoveResult's terms (stage/tile_moves.h). Sideways: kMoveDone, kMoveStopped, or
// kMoveHeld (no move, vx kept).
int32_t MovePlayerX(PlayerState* player, float dx, const StageData* stage);
// kMoveDone, kMoveStopped (landed or fell out of the map) or kMoveBumped (bumped its head).
int32_t MovePlayerY(PlayerState* player, float dy, const StageData* stage);
void DamagePlayer(PlayerState* player, float damage);
int32_t PlacePlayer(PlayerState* player, int32_t x, int32_t y);
void ApplyPickup(PlayerState* player, int32_t type);
