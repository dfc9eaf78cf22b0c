// The attacks' moves against the tile map and the map's sides. An attack keeps only a float position:
// its probes truncate the float, the map's top sets it to 0 and a landing keeps its fraction.
#include "stage/attacks/attack.h"
#include "stage/tile_moves.h"

int32_t attackMapWidth = 0;
int32_t attackMapHeight = 0;

namespace {

// A door lets an attack through by the attack's own speed; spikes, conveyors and slopes met from the side
// hold it, and a conveyor underneath carries it.
constexpr TileRules kAttackRules = {.seesSpecialTiles = true, .ridesConveyors = true, .floatOnly = true};

// An attack's pixels, which the moves compare with, are the truncations of its float position.
struct AttackPixels {
  int32_t x, y;
};

TileMover MoverOf(Attack* attack, AttackPixels* pixels) {
  const int32_t w = attackWidth[attack->kind], h = attackHeight[attack->kind];
  *pixels = {static_cast<int32_t>(attack->fx), static_cast<int32_t>(attack->fy)};
  return {&attack->fx, &attack->fy, &pixels->x,     &pixels->y,      0,          w,           h / 2,
          w / 2,       h,           attackMapWidth, attackMapHeight, attack->vx, kAttackRules};
}

}  // namespace

int32_t MoveAttackX(Attack* attack, float dx, const StageData* stage) {
  AttackPixels pixels;
  const TileMove move = MoveOnMapX(MoverOf(attack, &pixels), dx, stage);
  // Back at its own pixel without a free place, the attack has closed the gap as far as it can.
  return move.result == kMoveHeldAtWall ? kMoveStopped : move.result;
}

int32_t MoveAttackY(Attack* attack, float dy, const StageData* stage) {
  AttackPixels pixels;
  const TileMove move = MoveOnMapY(MoverOf(attack, &pixels), dy, stage);
  // At the bottom edge the attack is not ended; its age starts again from 0.
  if (move.result == kMoveFellOut) attack->age = 0;
  return AnswerY(move, BlockedVertically(dy));
}
