// What regular enemies and bosses share: the two moves against the tile map, damage, the box the
// player's attacks hit, body contact with the player, and the squeeze and cloud of a dying enemy.
#include "platform.h"
#include "shell/shared_resources.h"
#include "stage/enemies.h"
#include "stage/player.h"
#include "stage/player_movement.h"
#include "stage/stage_data.h"
#include "stage/tile_moves.h"

namespace {

// The front third of the enemy's picture, the side it faces, less a row at the top and bottom.
bool TouchesFrontThird(const Enemy* enemy, const PlayerState* player, int32_t w, int32_t h) {
  const int32_t x = enemy->x, y = enemy->y;
  if (enemy->facingLeft == 1) return BodyOverlaps(player, x, y + 1, x + w / 3, y + h - 1);
  return BodyOverlaps(player, x + (2 * w) / 3, y + 1, x + w, y + h - 1);
}

// Enemies probe sideways at three quarters of their height and keep whole pixels on a free sideways
// move: a step right of less than a pixel goes nowhere, one left of any size moves one. Conveyors do not
// carry them.
constexpr TileRules kEnemyRules = {.dropsFraction = true, .seesSpecialTiles = true};

TileMover MoverOf(Enemy* enemy) {
  const int32_t w = enemyWidth[enemy->graphicId], h = enemyHeight[enemy->graphicId];
  return {&enemy->fx, &enemy->fy, &enemy->x,        &enemy->y,        0,         w,          (3 * h) / 4,
          w / 2,      h,          enemy->mapPixelW, enemy->mapPixelH, enemy->vx, kEnemyRules};
}

}  // namespace

int32_t MoveEnemyX(Enemy* enemy, float dx, const StageData* stage) {
  const TileMove move = MoveOnMapX(MoverOf(enemy), dx, stage);
  // Spikes cost the enemy its whole strength; it stays where it is and does not turn.
  if (move.spikes) DamageEnemy(enemy, enemy->maxHp, false);
  switch (move.result) {
    case kMoveHeld:
      return move.code;
    case kMoveHeldAtWall:
      // Flush against the wall with a fraction left over: held, facing the wall.
      return enemy->x;
    default:
      return move.result;
  }
}

int32_t MoveEnemyY(Enemy* enemy, float dy, const StageData* stage) {
  const TileMove move = MoveOnMapY(MoverOf(enemy), dy, stage);
  if (move.result == kMoveFellOut) {
    // Fallen out of the map: a hit of 999, which makes no sound.
    DamageEnemy(enemy, 999, false);
    enemy->active = 0;
  } else if (move.spikes) {
    DamageEnemy(enemy, enemy->maxHp, false);
  }
  return AnswerY(move, BlockedVertically(dy));
}

void DamageEnemy(Enemy* enemy, float amount, bool flagged) {
  const int32_t g = enemy->graphicId;
  if (g < kSlotGunnerBomb1 || g > kSlotFighterDash) {
    enemy->hp = enemy->hp - amount;
    enemy->hitStun = 120;
  } else if (g == kSlotFighter && enemy->phaseFlag == 1) {
    // The last boss on guard: the claw is parried, anything else ignored.
    if (flagged) {
      enemy->guardHit = 1;
      enemy->hitStun = 30;
    } else {
      enemy->hitStun = 125;
    }
  } else if (flagged) {
    // The last two bosses feel only the claw, and a third of it.
    enemy->hp = enemy->hp - amount / 3;
    enemy->hitStun = 120;
  } else {
    enemy->hitStun = 125;
  }
  // A hit of 999 or more is a fall or a kill without a blow: no sound.
  if (amount < 999) StartSound(soundEnemyHit, kPlayOnce, 1);
  if (enemy->hp <= 0) {
    enemy->hp = 0;
    enemy->frameCounter = -2;
  }
}

EnemyHitBox GetEnemyHitBox(const Enemy* enemy) {
  const int32_t g = enemy->graphicId;
  const int32_t w = enemyWidth[g], h = enemyHeight[g];
  const int32_t x = enemy->x, y = enemy->y;
  // The bosses are hit only in the middle third of their picture.
  if (g >= kSlotBlackFox && g <= kSlotFighterDash && g != kSlotEventBear) {
    return {x + w / 3, y + 5, x + (2 * w) / 3, y + h};
  }
  return {x, y + 3, x + w - 5, y + h};
}

int32_t TouchEnemy(Enemy* enemy, PlayerState* player) {
  const int32_t g = enemy->graphicId;
  const int32_t w = enemyWidth[g], h = enemyHeight[g];
  const int32_t x = enemy->x, y = enemy->y;
  // Chick, snake, wolf and dogs bite with their front third.
  if (g == kSlotChick || g == kSlotSnake || g == kSlotWolf || g == kSlotWolfLeaping ||
      (g >= kSlotFirstDog && g <= kSlotLastDog)) {
    if (!TouchesFrontThird(enemy, player, w, h)) return 0;
    DamagePlayer(player, enemy->attackPower);
    StartSound(soundEnemyContact, kPlayOnce, 1);
    return 1;
  }
  // Cars hit with all but their back third, whichever way they face.
  if (g >= kSlotFirstCar && g <= kSlotLastCar) {
    if (!BodyOverlaps(player, x + w / 3, y + 5, x + w, y + h)) return 0;
    DamagePlayer(player, enemy->attackPower);
    return 1;
  }
  switch (g) {
    case kSlotPenguinSliding:
      // The sliding penguin knocks the player along at one and a half times its speed.
      if (!TouchesFrontThird(enemy, player, w, h)) return 0;
      DamagePlayer(player, enemy->attackPower);
      player->actionLock = 0;
      player->airborne = 1;
      player->invincible = 40;
      player->vx = enemy->vx * 1.5f;
      player->vy = 0;
      return 1;
    case kSlotBlackFoxDance1:
    case kSlotBlackFoxDance2:
      // The first boss in its chase throws the player aside before it hurts it.
      if (!BodyOverlaps(player, x, static_cast<int32_t>(y + h * 0.5f), x + w, y + h)) return 0;
      player->airborne = 1;
      player->invincible = 0;
      player->actionLock = 0;
      player->vx = enemy->facingLeft == 1 ? -20.0f : 20.0f;
      player->vy = 0;
      DamagePlayer(player, enemy->attackPower);
      return 1;
    case kSlotFighterArmReaching:
      // The last boss's arm reaches from the map's top down to its middle: it catches, it does not hurt.
      if (!BodyOverlaps(player, x - 50, 0, x + w + 50, y + h / 2)) return 0;
      enemy->aiState = 5;
      enemy->stateFrames = 2;
      return 1;
    default:
      return 0;
  }
}

void DrawEnemySqueeze(const Enemy& enemy, int32_t camX, int32_t camY) {
  if (enemy.isBoss == 1) return;
  const int32_t g = enemy.graphicId;
  const int32_t f = -enemy.frameCounter;
  const int32_t w = enemyWidth[g], h = enemyHeight[g];
  const int32_t d = (w * f) / 120;
  const int32_t sx = enemy.x - camX + 320;
  const int32_t sy = enemy.y - camY + 240;
  // Squeezed from both sides toward its middle, unmirrored, under a half-transparent cloud twice its height.
  DrawImageStretched(sx + d - 1, sy, sx + w - d - 1, sy + h, enemyGraph[g], 1);
  SelectBlendMode(kBlendAlpha, 128);
  DrawImageStretched(sx, sy - h, sx + w, sy + h, puffGraph, 1);
  SelectBlendMode(kBlendNone, 0);
}

int32_t DrawDyingEnemy(Enemy* enemy, int32_t camX, int32_t camY) {
  // A boss leaves at once.
  if (enemy->isBoss == 1) {
    enemy->frameCounter = -62;
    return 1;
  }
  DrawEnemySqueeze(*enemy, camX, camY);
  enemy->frameCounter -= 1;
  enemy->attackRequest = 0;  // a dying enemy fires nothing
  return 1;
}
