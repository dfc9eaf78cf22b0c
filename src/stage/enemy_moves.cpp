// What regular enemies and bosses share: the two moves against the tile map, damage, the box the
// player's attacks hit, body contact with the player, and the squeeze and cloud of a dying enemy.
#include "platform.h"
#include "shell/shared_resources.h"
#include "stage/enemies.h"
#include "stage/player.h"
#include "stage/player_movement.h"
#include "stage/stage_data.h"
#include "stage/tile_map.h"

namespace {

// Whether the player's body box overlaps [left, right) x [top, bottom).
bool Overlaps(const PlayerState* player, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const int32_t pl = player->x + 3;
  const int32_t pt = player->y + 2;
  const int32_t pr = player->x + player->width[player->pose];
  const int32_t pb = player->y + player->height[player->pose];
  return pl < right && pr > left && pt < bottom && pb > top;
}

// The front third of the enemy's picture, the side it faces, less a row at the top and bottom.
bool TouchesFrontThird(const Enemy* enemy, const PlayerState* player, int32_t w, int32_t h) {
  const int32_t x = enemy->x, y = enemy->y;
  if (enemy->facingLeft == 1) return Overlaps(player, x, y + 1, x + w / 3, y + h - 1);
  return Overlaps(player, x + (2 * w) / 3, y + 1, x + w, y + h - 1);
}

}  // namespace

int32_t MoveEnemyX(Enemy* enemy, float dx, const StageData* stage) {
  const int32_t g = enemy->graphicId;
  // 1. The probe is the leading edge: the left column going left, the column after the picture going right.
  float newX = enemy->fx + dx;
  const bool left = dx < 0;
  const int32_t probe = left ? 0 : enemyWidth[g];
  // 2.
  if (newX <= 0 || newX + probe >= enemy->mapPixelW) return 0;
  // 3.
  const int32_t probeY = enemy->y + (3 * enemyHeight[g]) / 4;
  const int32_t ix = static_cast<int32_t>(newX);
  int32_t c = QueryMapTile(ix + probe, probeY, 0, 0, stage);
  // 4.
  if (c == 1) {
    // Whole pixels only: a step right of less than a pixel goes nowhere, one left of any size moves one.
    enemy->x = ix;
    enemy->fx = static_cast<float>(ix);
    return 1;
  }
  if (IsSpikeCode(c)) {
    // Spikes cost the enemy its whole strength; it stays where it is and does not turn.
    DamageEnemy(enemy, enemy->maxHp, false);
    return c;
  }
  if (c == -kTileDoorTop) {
    if (enemy->vx >= 0) {
      enemy->x = ix;
      enemy->fx = newX;
      return 1;
    }
    // Coming from the right, the door puts the enemy back against its cell's right edge.
    enemy->fx = newX + stage->tileW - (ix % stage->tileW);
    enemy->x = static_cast<int32_t>(enemy->fx);
    return 0;
  }
  if (c < -200) return c;
  if (ix == enemy->x) return c;
  // 5. Back from the target toward the start, a pixel at a time, to the first free place.
  for (;;) {
    newX = left ? newX + 1 : newX - 1;
    c = QueryMapTile(static_cast<int32_t>(probe + newX), probeY, 0, 0, stage);
    if (c == 1) {
      enemy->fx = newX;
      enemy->x = static_cast<int32_t>(newX);
      return 0;
    }
    if (newX == enemy->x) return 0;
    // Flush against the wall with a fraction left over: held, facing the wall.
    if (static_cast<int32_t>(newX) == enemy->x) return enemy->x;
  }
}

int32_t MoveEnemyY(Enemy* enemy, float dy, const StageData* stage) {
  const int32_t g = enemy->graphicId;
  // 1.
  float d = dy;
  if (d < -stage->tileH) d = static_cast<float>(-stage->tileH);
  if (d > stage->tileH) d = static_cast<float>(stage->tileH);
  float newY = enemy->fy + d;
  const bool up = d < 0;
  const int32_t probe = up ? 0 : enemyHeight[g];
  // 2. The map's top holds y at 0 and leaves fy where it was.
  if (newY < 0) {
    enemy->y = 0;
    return 1;
  }
  // 3.
  if (newY + probe <= 0) return up ? -1 : 0;
  // 4. Fallen out of the map: a hit of 999 without the sound.
  if (newY + probe >= enemy->mapPixelH) {
    if (g >= 515 && g <= 525) {
      enemy->hitStun = 125;
    } else {
      enemy->hp -= 999;
      enemy->hitStun = 120;
    }
    if (enemy->hp <= 0) {
      enemy->hp = 0;
      enemy->frameCounter = -2;
    }
    enemy->active = 0;
    return 0;
  }
  // 5. The centre column, with the position before the move: a bridge stops a fall, a door lets it through.
  const int32_t column = enemy->x + enemyWidth[g] / 2;
  int32_t c = QueryMapTile(column, static_cast<int32_t>(newY + probe), enemy->fy, d, stage);
  // 6.
  if (IsSpikeCode(c)) DamageEnemy(enemy, enemy->maxHp, false);
  // 7.
  if (c == 1) {
    enemy->y = static_cast<int32_t>(newY);
    enemy->fy = newY;
    return 1;
  }
  // 8.
  if (static_cast<int32_t>(newY) == enemy->y) return up ? -1 : 0;
  // 9. Back toward the start; a landing rests on a whole pixel with the row below the picture free.
  for (;;) {
    newY = up ? newY + 1 : newY - 1;
    // Once the map's top has held y at 0 while fy stayed lower, a rise's step back walks away from y;
    // below the map every row is blocked, so it ends at the map's bottom without a move.
    if (probe + newY >= enemy->mapPixelH) break;
    c = QueryMapTile(column, static_cast<int32_t>(probe + newY), enemy->fy, d, stage);
    if (c == 1) {
      enemy->y = static_cast<int32_t>(newY);
      enemy->fy = static_cast<float>(enemy->y);
      break;
    }
    if (static_cast<int32_t>(newY) == enemy->y) break;
  }
  return up ? -1 : 0;
}

void DamageEnemy(Enemy* enemy, float amount, bool flagged) {
  const int32_t g = enemy->graphicId;
  if (g < 515 || g > 525) {
    // 1.
    enemy->hp = enemy->hp - amount;
    enemy->hitStun = 120;
  } else if (g == 519 && enemy->phaseFlag == 1) {
    // 2. The last boss on guard: the claw is parried, anything else ignored.
    if (flagged) {
      enemy->guardHit = 1;
      enemy->hitStun = 30;
    } else {
      enemy->hitStun = 125;
    }
  } else if (flagged) {
    // 3. The last two bosses feel only the claw, and a third of it.
    enemy->hp = enemy->hp - amount / 3;
    enemy->hitStun = 120;
  } else {
    enemy->hitStun = 125;
  }
  // 4. A hit of 999 or more is a fall or a kill without a blow: no sound.
  if (amount < 999) StartSound(soundEnemyHit, 1, 1);
  // 5.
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
  if ((g >= 503 && g <= 506) || (g >= 508 && g <= 525)) return {x + w / 3, y + 5, x + (2 * w) / 3, y + h};
  return {x, y + 3, x + w - 5, y + h};
}

int32_t TouchEnemy(Enemy* enemy, PlayerState* player) {
  const int32_t g = enemy->graphicId;
  const int32_t w = enemyWidth[g], h = enemyHeight[g];
  const int32_t x = enemy->x, y = enemy->y;
  switch (g) {
    case 2:
    case 5:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
      // Chick, snake, wolf and dogs bite with their front third.
      if (!TouchesFrontThird(enemy, player, w, h)) return 0;
      DamagePlayer(player, enemy->attackPower);
      StartSound(soundEnemyContact, 1, 1);
      return 1;
    case 7:
      // The sliding penguin knocks the player along at one and a half times its speed.
      if (!TouchesFrontThird(enemy, player, w, h)) return 0;
      DamagePlayer(player, enemy->attackPower);
      player->actionLock = 0;
      player->airborne = 1;
      player->invincible = 40;
      player->vx = enemy->vx * 1.5f;
      player->vy = 0;
      return 1;
    case 49:
    case 50:
    case 51:
      // Cars hit with all but their back third, whichever way they face.
      if (!Overlaps(player, x + w / 3, y + 5, x + w, y + h)) return 0;
      DamagePlayer(player, enemy->attackPower);
      return 1;
    case 505:
    case 506:
      // The first boss in its chase throws the player aside before it hurts it.
      if (!Overlaps(player, x, static_cast<int32_t>(y + h * 0.5f), x + w, y + h)) return 0;
      player->airborne = 1;
      player->invincible = 0;
      player->actionLock = 0;
      player->vx = enemy->facingLeft == 1 ? -20.0f : 20.0f;
      player->vy = 0;
      DamagePlayer(player, enemy->attackPower);
      return 1;
    case 524:
      // The last boss's arm reaches from the map's top down to its middle: it catches, it does not hurt.
      if (!Overlaps(player, x - 50, 0, x + w + 50, y + h / 2)) return 0;
      enemy->aiState = 5;
      enemy->stateFrames = 2;
      return 1;
    default:
      return 0;
  }
}

int32_t DrawDyingEnemy(Enemy* enemy, int32_t camX, int32_t camY) {
  // A boss leaves at once.
  if (enemy->isBoss == 1) {
    enemy->frameCounter = -62;
    return 1;
  }
  const int32_t g = enemy->graphicId;
  const int32_t f = -enemy->frameCounter;
  const int32_t w = enemyWidth[g], h = enemyHeight[g];
  const int32_t d = (w * f) / 120;
  const int32_t sx = enemy->x - camX + 320;
  const int32_t sy = enemy->y - camY + 240;
  // Squeezed from both sides toward its middle, unmirrored, under a half-transparent cloud twice its height.
  DrawImageStretched(sx + d - 1, sy, sx + w - d - 1, sy + h, enemyGraph[g], 1);
  SelectBlendMode(1, 128);
  DrawImageStretched(sx, sy - h, sx + w, sy + h, puffGraph, 1);
  SelectBlendMode(0, 0);
  enemy->frameCounter -= 1;
  enemy->attackRequest = 0;  // a dying enemy fires nothing
  return 1;
}
