// The attacks' frame: each kind's motion, its chain of later kinds, its sounds at fixed ages, and the
// children it asks the play scene for.
#include <cmath>

#include "platform.h"
#include "shell/shared_resources.h"
#include "stage/attacks/attack.h"
#include "stage/player.h"
#include "stage/stage_data.h"

namespace {

constexpr int32_t kNoChild = 0;
constexpr int32_t kOneChild = 1;
constexpr int32_t kEightChildren = 8;

// A finished attack: the play scene erases it at its next attack pass.
void End(Attack* a) { a->age = -2; }

void SoundAtAge(const Attack* a, int32_t age, int sound) {
  if (a->age == age) StartSound(sound, kPlayOnce, 1);
}

// Asks for one enemy attack of the kind at (x, y), facing as the parent.
int32_t Spawn(Attack* a, int32_t kind, float x, float y, float width = 0.0f) {
  const float request[6] = {x, y, static_cast<float>(kAttackByEnemy), static_cast<float>(kind), width, 0.0f};
  for (int i = 0; i < 6; ++i) a->spawnRequest[i] = request[i];
  a->spawnFacing = a->facingLeft;
  return kOneChild;
}

void SetSlot(Attack* a, int32_t slot, int32_t kind, float width, uint8_t facingLeft) {
  const float row[6] = {a->fx, a->fy, static_cast<float>(kAttackByEnemy), static_cast<float>(kind), width, 0.0f};
  for (int i = 0; i < 6; ++i) a->spawnSlots[slot][i] = row[i];
  a->spawnSlotFacing[slot] = facingLeft;
}

// Speeds lose 1 per frame toward standing still.
void Friction(Attack* a) {
  if (a->vx > 0.0f) {
    a->vx -= 1.0f;
    if (a->vx < 0.0f) a->vx = 0.0f;
  }
  if (a->vx < 0.0f) {
    a->vx += 1.0f;
    if (a->vx > 0.0f) a->vx = 0.0f;
  }
}

void Fall(Attack* a) {
  a->vy += a->ay;
  a->fy += a->vy;
}

void Ballistic(Attack* a) {
  a->vy += a->ay;
  a->fx += a->vx;
  a->fy += a->vy;
}

// A kind held for `hold` frames passes on to `next`, counting its age anew.
void ChainAfter(Attack* a, int32_t hold, int32_t next) {
  if (a->age > hold) {
    a->kind = next;
    a->age = 1;
  }
}

// Five pixels a frame toward the player's top-left corner, split between the axes in the ratio of the
// distances; level with the player the vertical distance counts as 1.
void HomingStep(Attack* a, const PlayerState* player) {
  const float px = static_cast<float>(player->x);
  const float py = static_cast<float>(player->y);
  const float dx = a->fx - px;
  float dy = a->fy - py;
  if (-1.0f < dy && dy < 1.0f) dy = 1.0f;
  const float r = std::fabs(dx / dy);
  const float k = 5.0f / (r + 1.0f);
  const float m = 5.0f - k;
  if (a->fx > px) {
    a->fx -= m;
  } else {
    a->fx += m;
  }
  if (a->fy > py) {
    a->fy -= k;
  } else {
    a->fy += k;
  }
}

// The heading turns toward the player with a turn rate that grows by param[0] per frame up to param[2]
// and is halved while the heading is within param[2] of the target. The missile takes the short way
// round; the pink shot does not, and may turn the long way.
void TurnToward(Attack* a, const PlayerState* player, bool shortWay) {
  const float target = std::atan2(static_cast<float>(player->y) - a->fy, static_cast<float>(player->x) - a->fx);
  float* p = a->param;
  if (shortWay) {
    if (p[3] - target > 3.1415f) p[3] -= 6.283f;
    if (p[3] - target < -3.1415f) p[3] += 6.283f;
  }
  const float diff = p[3] - target;
  if (diff > p[2]) {
    p[1] -= p[0];
  } else if (diff < -p[2]) {
    p[1] += p[0];
  } else {
    p[1] /= 2.0f;
  }
  if (p[1] < -p[2]) p[1] = -p[2];
  if (p[1] > p[2]) p[1] = p[2];
  p[3] += p[1];
}

// Moves a thrown fire or ice: it bounces off walls and burns or freezes where it lands (or bumps).
void UpdateThrown(Attack* a, const StageData* stage) {
  a->vy += a->ay;
  if (MoveAttackX(a, a->vx, stage) == 0) {
    a->vx = -a->vx;
    a->facingLeft = a->facingLeft ? 0 : 1;
  }
  if (MoveAttackY(a, a->vy, stage) != 1) {
    const bool fire = a->kind == 5;
    const int32_t landed = fire ? 301 : 306;
    a->kind = landed;
    a->vx = a->vy = 0.0f;
    a->fx += static_cast<float>((attackWidth[landed] - 96) / 2);
    a->fy += static_cast<float>(attackHeight[landed] - (fire ? 80 : 96));
    a->age = 1;
  }
}

int32_t UpdateCircleA(Attack* a) {  // kind 8: five pink shots
  if (a->age == 10 || a->age == 20 || a->age == 30 || a->age == 40) return Spawn(a, 10, a->fx, a->fy);
  if (a->age == 50) return Spawn(a, 10, a->fx, a->fy + static_cast<float>(attackHeight[8]));
  if (a->age >= 70) End(a);
  return kNoChild;
}

int32_t UpdateCircleS(Attack* a) {  // kind 9: beams, then a fan of stars
  const float low = a->fy + static_cast<float>(attackHeight[9] - 10);
  if (a->age == 30) return Spawn(a, 13, a->fx, a->fy);
  if (a->age == 31) return Spawn(a, 13, a->fx, low);
  if (a->age == 60) return Spawn(a, 12, a->fx, a->fy);
  if (a->age >= 90 && a->age <= 94) return Spawn(a, 11, a->fx, a->fy);
  if (a->age == 95 || a->age == 96) return Spawn(a, 11, a->fx, low);
  if (a->age >= 170) End(a);
  return kNoChild;
}

int32_t UpdateCircleFlames(Attack* a) {  // kind 17: flames from the middle, the top, then the bottom
  const int32_t h = attackHeight[17];
  if (a->age % 3 == 1 && a->age < 75) {
    if (a->age < 30) return Spawn(a, 18, a->fx, a->fy + static_cast<float>(h / 2));
    if (a->age < 55) return Spawn(a, 18, a->fx, a->fy + static_cast<float>(h / 4));
    return Spawn(a, 18, a->fx, a->fy + static_cast<float>((3 * h) / 4));
  }
  if (a->age > 80) End(a);
  return kNoChild;
}

int32_t UpdateMissile(Attack* a, const PlayerState* player, const StageData* stage) {  // kind 27
  TurnToward(a, player, true);
  a->param[6] *= a->param[4];
  a->vx = std::cos(a->param[3]) * a->param[6];
  a->vy = std::sin(a->param[3]) * a->param[6];
  bool free = MoveAttackX(a, a->vx, stage) == 1;
  if (free) free = MoveAttackY(a, a->vy, stage) == 1;
  if (free && a->age <= 3600) return kNoChild;
  End(a);
  return Spawn(a, 335, a->fx + static_cast<float>(attackWidth[27] / 2),
               a->fy + static_cast<float>(attackHeight[27] / 2));
}

void UpdateIceFall(Attack* a, const StageData* stage) {  // kind 315: falls, lies 60 frames, melts
  a->vy += a->ay;
  if (AttackParamInt(a) != 0) {
    if (a->age >= AttackParamInt(a) + 60) a->age = -1;
    return;
  }
  // The fall is tested with a short body, so that the shards land on their tips.
  attackHeight[315] = 20;
  const int32_t moved = MoveAttackY(a, a->vy, stage);
  attackHeight[315] = 96;
  if (a->age == 0) {
    a->age = -1;  // met the bottom of the map: gone, rather than lying there for ever
    return;
  }
  if (moved != 1) SetAttackParamInt(a, a->age);
}

void UpdateFallingFlame(Attack* a, const StageData* stage) {  // kind 16 and its steps 316 to 319
  switch (a->kind) {
    case 16:
      MoveAttackY(a, a->vy, stage);
      if (a->age == 0) {
        End(a);  // met the bottom of the map: its age would start again for ever
        return;
      }
      if (a->age == 30) a->kind = 316;
      if (a->age == 260) End(a);
      break;
    case 316:
      if (a->age == 60) a->kind = 317;
      if (a->age == 250) a->kind = 16;
      break;
    case 317:
      if (a->age == 90) a->kind = 318;
      if (a->age == 220) a->kind = 316;
      break;
    case 318:
      if (a->age == 120) a->kind = 319;
      if (a->age == 190) a->kind = 317;
      break;
    case 319:
      if (a->age == 150) a->kind = 318;
      break;
  }
}

int32_t UpdateFreeze(Attack* a) {  // kinds 20, 320 to 322: grows, then bursts into eight shards
  switch (a->kind) {
    case 20:
      if (a->age == 20) a->kind = 320;
      break;
    case 320:
      if (a->age == 40) a->kind = 321;
      break;
    case 321:
      if (a->age == 60) a->kind = 322;
      break;
    case 322:
      if (a->age == 70) {
        // Two shards of each kind with opposite facing flags: the eight directions.
        for (int32_t i = 0; i < 8; ++i) SetSlot(a, i, 323 + i / 2, 0.0f, i % 2 == 0 ? 1 : 0);
        return kEightChildren;
      }
      if (a->age >= 80) End(a);
      break;
  }
  return kNoChild;
}

// Kind 21: a column of small bullets, one a frame, whose start sweeps up and down 216 pixels every 20
// frames; the width argument tells each which of the eight bullets it is.
int32_t UpdateBulletColumn(Attack* a) {
  if (a->age >= 120) {
    End(a);
    return kNoChild;
  }
  const int32_t m = a->age % 20;
  const int32_t offset = m <= 9 ? 24 * (9 - m) : 24 * (m - 10);
  return Spawn(a, 22, a->fx, a->fy + static_cast<float>(offset), static_cast<float>(327 + a->age % 8));
}

// The counter pictures rise and fade; 25 and 28 fire beams as they appear.
int32_t UpdateCounter(Attack* a, PlayerState* player) {
  if (a->kind == 25 || a->kind == 28) {
    if (a->age == 2) {
      StartSound(soundDecide4, kPlayOnce, 1);
      return Spawn(a, 12, a->fx, a->fy);
    }
    if (a->kind == 28 && a->age == 3) {
      StartSound(soundDecide4, kPlayOnce, 1);
      return Spawn(a, 12, a->fx, a->fy - 120.0f);
    }
  }
  if (a->kind == 35) SoundAtAge(a, 2, soundDecide4);
  if (a->kind == 29) {
    // The player is thrown up, then set down at the top-left of the map.
    if (a->age == 2) {
      player->vx = 0.0f;
      player->actionLock = 0;
      player->vy = -50.0f;
      player->invincible = 120;
      player->airborne = 1;
    }
    if (a->age == 30) {
      player->fx = player->fy = 50.0f;
      player->x = player->y = 50;
      player->actionLock = 0;
      player->vx = player->vy = 0.0f;
      player->airborne = 1;
      player->invincible = 90;
    }
  }
  if (a->age > 90) End(a);
  Fall(a);
  return kNoChild;
}

void UpdateSmallFlame(Attack* a, const StageData* stage) {  // kind 336
  a->fx += a->vx;
  a->vy += a->ay;
  if (MoveAttackY(a, a->vy, stage) != 1) End(a);
  a->param[3] = std::atan2(a->vx, a->vy);
}

int32_t UpdateFireBall(Attack* a, const StageData* stage) {  // kind 30: bursts into eight flames
  a->fx += a->vx;
  a->vy += a->ay;
  a->fy += a->vy;
  if (a->age == 10) {
    for (int32_t i = 0; i < 8; ++i) SetSlot(a, i, 336, static_cast<float>(2 * i), a->facingLeft);
    return kEightChildren;
  }
  if (a->age > 47) End(a);
  UpdateSmallFlame(a, stage);
  return kNoChild;
}

// A step cascade: each kind of the chain passes to the next once the age passes its bound, all in one
// call where the age allows.
void Cascade(Attack* a, const int32_t (&chain)[5], const int32_t (&bounds)[4]) {
  for (int i = 0; i < 4; ++i) {
    if (a->kind == chain[i] && a->age > bounds[i]) a->kind = chain[i + 1];
  }
}

void UpdateStack(Attack* a) {  // kinds 31, 337 to 340
  Cascade(a, {31, 337, 338, 339, 340}, {7, 14, 21, 28});
  if (a->age > 40) End(a);
  a->fx += a->vx;
}

void UpdateWind(Attack* a) {  // kinds 33, 341 to 344
  Cascade(a, {33, 341, 342, 343, 344}, {5, 10, 15, 20});
  if (a->age > 50) End(a);
  a->vx += a->param[4];
  a->vy += a->ay;
  a->fx += a->vx;
  a->fy += a->vy;
}

}  // namespace

int32_t UpdateAttack(Attack* attack, PlayerState* player, const StageData* stage) {
  Attack* a = attack;
  a->age += 1;
  attackMapWidth = MapPixelWidth(stage);
  attackMapHeight = MapPixelHeight(stage);
  switch (a->kind) {
    case 0:
    case 3:
      SoundAtAge(a, 2, soundSword2);
      a->fx += a->vx;
      if (a->kind == 3) a->fy += a->vy;
      Friction(a);
      break;
    case 1:
      a->fx += a->facingLeft ? -2.0f : 2.0f;
      // A shot that has left the map is gone, even where no drawing ends it.
      if (a->fx + static_cast<float>(attackWidth[1]) <= 0.0f || a->fx >= static_cast<float>(attackMapWidth)) {
        End(a);
      }
      break;
    case 2:
      HomingStep(a, player);
      break;
    case 4:
    case 12:
    case 13:
      SoundAtAge(a, 2, soundSe02);
      a->fx += a->vx;
      if (a->age > (a->kind == 4 ? 310 : 510)) End(a);
      break;
    case 5:
    case 6:
      UpdateThrown(a, stage);
      break;
    case 301:
      SoundAtAge(a, 2, soundFire01);
      ChainAfter(a, 60, 302);
      break;
    case 302:
    case 303:
    case 304:
      ChainAfter(a, 60, a->kind + 1);
      break;
    case 305:
      if (a->age > 60) End(a);
      break;
    case 306:
      SoundAtAge(a, 2, soundIce05);
      ChainAfter(a, 60, 307);
      break;
    case 307:
      ChainAfter(a, 60, 308);
      break;
    case 308:
      if (a->age > 120) End(a);
      break;
    case 7:
    case 11:
      Ballistic(a);
      if (a->age >= 300) End(a);
      break;
    case 18:
      Ballistic(a);
      if (a->age > 60) End(a);
      break;
    case 8:
      return UpdateCircleA(a);
    case 9:
      return UpdateCircleS(a);
    case 10:
      a->damage = 1.0f;
      TurnToward(a, player, false);
      a->param[6] *= 1.05f;
      a->fx += std::cos(a->param[3]) * a->param[6];
      a->fy += std::sin(a->param[3]) * a->param[6];
      if (a->age >= 300) End(a);
      break;
    case 27:
      return UpdateMissile(a, player, stage);
    case 14:
    case 309:
    case 310:
    case 311:
    case 312:
    case 313:
      // The ice burst: four frames a cell.
      if (a->age >= 5) {
        a->kind = a->kind == 14 ? 309 : a->kind + 1;
        a->age = 1;
      }
      break;
    case 314:
      if (a->age >= 5) {
        SetAttackParamInt(a, 0);
        a->ay = 1.0f;
        a->kind = 315;
      }
      break;
    case 315:
      UpdateIceFall(a, stage);
      break;
    case 15:
      if (MoveAttackX(a, a->vx, stage) == 0) {
        End(a);
        break;
      }
      MoveAttackY(a, a->vy, stage);
      if (a->age % 40 == 1) return Spawn(a, 16, a->fx, a->fy - 50.0f);
      break;
    case 16:
    case 316:
    case 317:
    case 318:
    case 319:
      UpdateFallingFlame(a, stage);
      break;
    case 17:
      return UpdateCircleFlames(a);
    case 19:
      if (a->age == 20) return Spawn(a, 20, a->fx, a->fy);
      if (a->age > 90) End(a);
      break;
    case 20:
    case 320:
    case 321:
    case 322:
      return UpdateFreeze(a);
    case 323:
    case 324:
    case 325:
    case 326:
      a->fx += a->vx;
      a->fy += a->vy;
      if (a->age > 120) End(a);
      break;
    case 21:
      return UpdateBulletColumn(a);
    case 327:
    case 328:
    case 329:
    case 330:
    case 331:
    case 332:
    case 333:
    case 334:
      a->fx += a->vx;
      if (a->age > 180) End(a);
      break;
    case 23:
      if (MoveAttackX(a, a->vx, stage) != 1) End(a);
      MoveAttackY(a, a->vy, stage);
      break;
    case 24:
      a->vx += a->param[6];
      a->fx += a->vx;
      if (a->age > 100) End(a);
      break;
    case 25:
    case 28:
    case 29:
    case 35:
      return UpdateCounter(a, player);
    case 26:
      if (MoveAttackX(a, a->vx, stage) != 1) {
        End(a);
        break;
      }
      if (MoveAttackY(a, a->vy, stage) != 1) End(a);
      break;
    case 30:
      return UpdateFireBall(a, stage);
    case 336:
      UpdateSmallFlame(a, stage);
      break;
    case 31:
    case 337:
    case 338:
    case 339:
    case 340:
      UpdateStack(a);
      break;
    case 33:
    case 341:
    case 342:
    case 343:
    case 344:
      UpdateWind(a);
      break;
    case 32:
      if (a->age > 60) End(a);
      break;
    case 34:
      // The invisible trigger sets off an explosion in front of its owner.
      if (a->age == 2) return Spawn(a, 335, a->fx + (a->facingLeft ? 30.0f : 120.0f), a->fy + 30.0f);
      if (a->age >= 3) End(a);
      break;
    case 335:
      SetAttackParamInt(a, static_cast<int32_t>(static_cast<float>(AttackParamInt(a)) + a->param[6]));
      if (a->age > 60) End(a);
      break;
    default:
      break;
  }
  return kNoChild;
}
