// The first three bosses' state steps: the black fox (leap and beam, and the chase a hit provokes), the
// sky-blue mage (watch, level shot, flight and descent) and the fire mage (fire from the ground and flight).
#include <cstdlib>

#include "stage/attacks/attack.h"
#include "stage/bosses/boss.h"
#include "stage/enemies.h"

namespace {

void Request(Enemy* boss, int32_t kind) { boss->attackRequest = kind; }

// The fox

void FoxIdle(Enemy* boss) {
  boss->vx = 0;
  boss->graphicId = kSlotBlackFox;
  // A hit provokes the chase on the 31st update after it, when its stun has counted down to 90.
  if (boss->hitStun == 90) {
    EnterState(boss, 2);
  } else if (boss->stateFrames > 120) {
    EnterState(boss, 1);
  }
}

// A long leap away from the player at half gravity; level with the player it fires the beam and hangs
// still for 59 updates before it drops back to idle.
void FoxLeapAndBeam(Enemy* boss, const BossFrame& f) {
  boss->graphicId = kSlotBlackFoxLeap;
  if (boss->airborne == 0) {
    MoveAwayFromPlayer(boss, 20);
    boss->vy = enemyJumpSpeed[kSlotBlackFoxLeap];
    boss->airborne = 1;
    return;
  }
  if (boss->actionTimer == 0) {
    boss->vy -= 0.5f * f.gravity;
    MoveAwayFromPlayer(boss, 20);
  }
  if (boss->actionTimer == 0 && boss->y < f.py && f.py < boss->y + enemyHeight[kSlotBlackFoxLeap]) {
    Request(boss, kBeam);
    boss->actionTimer = 60;
  } else if (boss->actionTimer == 1) {
    boss->actionTimer = 0;
    EnterState(boss, 0);
  } else if (boss->actionTimer >= 2) {
    boss->vx = 0;
    boss->actionTimer -= 1;
    Hover(boss, f);
  }
}

// The chase runs at the player's place when it began, then swings to the far side of the map whenever the
// boss's left edge comes within 200 pixels of its target, hopping over what stops it and throwing fire and
// ice; the weaker the fox, the more often ice.
void FoxChase(Enemy* boss, const BossFrame& f) {
  const int32_t frames = boss->stateFrames;
  if (frames == 1) {
    boss->targetX = f.px;
    boss->targetY = f.py;
  }
  // The dance: its two pictures in turn, 20 frames each.
  if (frames % 20 == 0) {
    boss->graphicId = f.g == kSlotBlackFoxDance1 ? kSlotBlackFoxDance2 : kSlotBlackFoxDance1;
  }
  if (frames % 120 == 0) Request(boss, kThrownFire);
  // hp never falls below 0, so the divisor is at least 10; a record that breaks that still never divides
  // by 0.
  const int32_t iceEvery = static_cast<int32_t>(7 * boss->hp + 10);
  if (iceEvery > 0 && frames % iceEvery == 0) Request(boss, kThrownIce);
  if (boss->airborne == 0 && (boss->vx == 0 || boss->targetY < boss->y)) {
    boss->vy = enemyJumpSpeed[boss->graphicId];
    boss->airborne = 1;
  }
  if (boss->targetX < boss->x) {
    boss->vx -= enemyAccel[kSlotBlackFox];
  } else {
    boss->vx += enemyAccel[kSlotBlackFox];
  }
  if (boss->x - 200 < boss->targetX && boss->targetX < boss->x + 200) {
    boss->targetX = boss->x > f.mapW / 2 ? 30 : f.mapW - 30;
    boss->targetY = f.mapH - 100;
  }
  if (frames > 300) EnterState(boss, 0);
}

// The sky-blue mage

// Watches from the ground with star shots; a near player sends it up and across the map, a far one gets
// the level shot once the watch is over, and a hit cuts the watch short on the 96th update after it.
void MageWatch(Enemy* boss, const BossFrame& f) {
  boss->vx = 0;
  boss->graphicId = kSlotSkyMage;
  if (PlayerWithin(f, 200, 200)) {
    EnterState(boss, 1);
    return;
  }
  if (boss->hitStun == 25) boss->stateFrames = 301;
  if (boss->stateFrames % 60 == 3) {
    Request(boss, kStarShot);
  } else if (boss->stateFrames > 300) {
    EnterState(boss, 2);
    boss->phaseFlag = 0;
  }
}

// Leaps until the player is level with it (or below it while it stands), then casts and hangs there for
// the 60 updates of the cast.
void MageLevelShot(Enemy* boss, const BossFrame& f) {
  boss->graphicId = kSlotSkyMageCast;
  if (boss->phaseFlag == 0) {
    if (std::abs(f.py - f.cy) < 30 || (boss->airborne == 0 && f.py > f.cy)) {
      Request(boss, kBeamCircle);
      boss->phaseFlag = 1;
      boss->phaseStartFrame = boss->stateFrames;
    } else if (boss->airborne == 0) {
      boss->vy = enemyJumpSpeed[kSlotSkyMageCast];
      boss->airborne = 1;
      MoveAwayFromPlayer(boss, 20);
    }
  }
  if (boss->phaseFlag == 1) {
    Hover(boss, f);
    if (boss->stateFrames >= boss->phaseStartFrame + 60) EnterState(boss, 0);
  }
}

// Sinks to half the map's height, closes with the pin circle, and after 60 still updates watches again
// from a count that leaves a weaker mage watching longer before its next level shot.
void MageDescent(Enemy* boss, const BossFrame& f) {
  Hover(boss, f);
  if (boss->phaseFlag == 0) {
    if (boss->targetY > f.cy) Descend(boss);
    if (boss->targetY < f.cy + 10) {
      boss->phaseFlag = 1;
      Request(boss, kPinCircle);
      boss->phaseStartFrame = boss->stateFrames;
    }
  }
  if (boss->phaseFlag == 1) {
    boss->vx = 0;
    if (boss->stateFrames >= boss->phaseStartFrame + 60) {
      boss->aiState = 0;
      boss->stateFrames = static_cast<int32_t>(300 - (30 - boss->hp) * 10);
    }
  }
}

// Both mages: up and away from the player until near the map's top, then across it to the far side.
void RetreatUpward(Enemy* boss, const BossFrame& f, int32_t picture) {
  MoveAwayFromPlayer(boss, 5);
  boss->graphicId = picture;
  Rise(boss, f);
  if (boss->y < 15) {
    boss->aiState = 3;
    PickFlightTarget(boss, f);
  }
}

// Level along the top, speeding up toward the target, with an ice burst every 20 updates; true once the
// centre is within 60 pixels of the target.
bool FlyAcrossTop(Enemy* boss, const BossFrame& f, float accel) {
  Hover(boss, f);
  boss->vx += boss->moveDir * accel;
  if (boss->stateFrames % 20 == 1) Request(boss, kIceBurst);
  return std::abs(boss->targetX - f.cx) < 60;
}

// The fire mage

// A single hop at the start, away from the player, sending homing pins.
void FireMageOpeningHop(Enemy* boss) {
  boss->graphicId = kSlotFireMageAloft;
  boss->attackPower = 1.0f;
  if (boss->stateFrames == 1) {
    boss->vy = enemyJumpSpeed[kSlotFireMageAloft];
    boss->airborne = 1;
  }
  MoveAwayFromPlayer(boss, 5);
  if (boss->stateFrames % 50 == 1) Request(boss, kHomingPin);
  if (boss->airborne == 0) EnterState(boss, 1);
}

// Casts from the ground until the player comes near, or until the 91st update after a hit.
void FireMageCast(Enemy* boss, const BossFrame& f) {
  boss->graphicId = kSlotFireMage;
  boss->attackPower = 2.0f;
  if (boss->stateFrames % 180 == 1) Request(boss, kRollingFireCircle);
  if (boss->stateFrames % 40 == 2) Request(boss, kThrownFire);
  if (PlayerWithin(f, 200, 200) || boss->hitStun == 30) EnterState(boss, 2);
}

}  // namespace

void StepBossPattern0(Enemy* boss, const BossFrame& f, const StageData*) {
  switch (boss->aiState) {
    case 0:
      FoxIdle(boss);
      break;
    case 1:
      FoxLeapAndBeam(boss, f);
      break;
    case 2:
      FoxChase(boss, f);
      break;
    default:
      break;
  }
}

void StepBossPattern1(Enemy* boss, const BossFrame& f, const StageData*) {
  switch (boss->aiState) {
    case 0:
      boss->attackPower = 2.0f;
      MageWatch(boss, f);
      break;
    case 1:
      boss->attackPower = 2.0f;
      RetreatUpward(boss, f, kSlotSkyMageAloft);
      if (boss->stateFrames % 10 == 3) Request(boss, kStarShot);
      break;
    case 2:
      boss->attackPower = 2.0f;
      MageLevelShot(boss, f);
      break;
    case 3:
      boss->attackPower = 2.0f;
      if (FlyAcrossTop(boss, f, enemyAccel[kSlotSkyMage])) {
        boss->aiState = 4;
        boss->phaseFlag = 0;
      }
      break;
    case 4:
      boss->attackPower = 2.0f;
      MageDescent(boss, f);
      break;
    default:
      break;
  }
}

void StepBossPattern2(Enemy* boss, const BossFrame& f, const StageData*) {
  switch (boss->aiState) {
    case 0:
      FireMageOpeningHop(boss);
      break;
    case 1:
      FireMageCast(boss, f);
      break;
    case 2:
      boss->attackPower = 1.0f;
      RetreatUpward(boss, f, kSlotFireMageAloft);
      if (boss->stateFrames == 1) Request(boss, kFlameCircle);
      break;
    case 3:
      boss->attackPower = 2.0f;
      // Back over the far side it drops to the ground keeping its flight speed, and the cast's count goes
      // on from 3, so its first rolling circle waits for 181 and its first fire for 42.
      if (FlyAcrossTop(boss, f, enemyAccel[kSlotFireMage])) {
        boss->stateFrames = 2;
        boss->aiState = 1;
      }
      break;
    default:
      break;
  }
}
