// The state machines of the ice witch (pattern 3), the gunner (pattern 4) and the fighter with the steel
// arm (pattern 5), the start steps of the last two, and the fighter's hold of the player.
#include <cstdlib>

#include "platform.h"
#include "shell/shared_resources.h"
#include "stage/attacks/attack.h"
#include "stage/bosses/boss.h"
#include "stage/enemies.h"
#include "stage/player.h"
#include "stage/player_movement.h"

namespace {

// The hit stun a hit leaves, as the second update after it reads it: a hit that did no damage (125) and
// a claw on the gunner (120).
constexpr int32_t kStunOfIgnoredHit = 124;
constexpr int32_t kStunOfClaw = 119;

// ---- Pattern 3: the ice witch ----

// Jumps away from the player with an ice wave, throwing stars on the way up and down.
void WitchJump(Enemy* boss) {
  boss->graphicId = kSlotWitch;
  boss->attackPower = 2.5f;
  if (boss->stateFrames == 1) {
    boss->vy = enemyJumpSpeed[kSlotWitch];
    boss->airborne = 1;
    boss->attackRequest = kIceWave;
    boss->attackPower = 4.0f;
  }
  MoveAwayFromPlayer(boss, 5);
  if (boss->stateFrames % 20 == 1 && boss->stateFrames > 1) boss->attackRequest = kStarShot;
  if (boss->airborne == 0) EnterState(boss, 1);
}

// Stands and throws ice, with a bullet column to open and an ice wave every 60 frames, until the player
// comes close or a hit has worn off.
void WitchBarrage(Enemy* boss, const BossFrame& f) {
  boss->graphicId = kSlotWitch;
  boss->attackPower = 2.5f;
  if (boss->stateFrames == 1) {
    boss->attackPower = 1.5f;
    boss->attackRequest = kBulletColumn;
  }
  if (boss->stateFrames % 20 == 2) boss->attackRequest = kThrownIce;
  if (boss->stateFrames % 60 == 22) boss->attackRequest = kIceWave;
  if (PlayerWithin(f, 200, 200) || boss->hitStun == 30) EnterState(boss, 2);
}

void WitchRetreat(Enemy* boss, const BossFrame& f) {
  boss->attackPower = 2.0f;
  MoveAwayFromPlayer(boss, 5);
  boss->graphicId = kSlotWitchAloft;
  Rise(boss, f);
  if (boss->y < 15) {
    boss->aiState = 3;
    PickFlightTarget(boss, f);
  }
  if (boss->stateFrames % 12 == 3) boss->attackRequest = kThrownIce;
}

void WitchFlight(Enemy* boss, const BossFrame& f) {
  boss->attackPower = 3.0f;
  Hover(boss, f);
  boss->vx += boss->moveDir * enemyAccel[kSlotWitch];
  if (boss->stateFrames % 20 == 1) boss->attackRequest = kIceBurst;
  if (std::abs(boss->targetX - f.cx) < 60) {
    boss->aiState = 4;
    boss->phaseFlag = 0;
  }
}

// Comes down to mid-height, sets a freezing circle and waits 30 frames.
void WitchDescent(Enemy* boss, const BossFrame& f) {
  boss->attackPower = 4.0f;
  Hover(boss, f);
  if (boss->phaseFlag == 0) {
    if (boss->targetY > f.cy) Descend(boss);
    if (boss->targetY < f.cy + 10) {
      boss->phaseFlag = 1;
      boss->attackRequest = kFreezeCircle;
      boss->phaseStartFrame = boss->stateFrames;
    }
  }
  if (boss->phaseFlag == 1) {
    boss->vx = 0;
    if (boss->stateFrames >= boss->phaseStartFrame + 30) EnterState(boss, 5);
  }
}

// No hover here: the witch starts to fall while she decides.
void WitchDecision(Enemy* boss, const BossFrame& f) {
  if (PlayerWithin(f, 500, 500)) {
    boss->aiState = 1;
  } else {
    boss->aiState = 0;
    boss->attackRequest = kFreezeCircle;
  }
  boss->stateFrames = 0;
}

// ---- Pattern 4: the gunner ----
// Her timings and her choice of shots follow her hit points exactly: 1, 2 and 3 are her own measures,
// and a fraction left by a claw counts as none of them.

void GunnerMissiles(Enemy* boss) {
  boss->graphicId = kSlotGunnerMissiles;
  boss->attackPower = 4.0f;
  if (boss->stateFrames == 20) boss->attackRequest = kMissile;
  if (boss->hp == 1.0f && boss->stateFrames == 25) boss->attackRequest = kMissile;
  if (boss->hp < 3.0f && boss->stateFrames == 30) boss->attackRequest = kMissile;
  if (boss->stateFrames == 40) EnterState(boss, 1);
}

bool GunnerShootsNow(const Enemy* boss) {
  const int32_t t = boss->stateFrames;
  if (boss->hp == 1.0f) {
    const int32_t r = t % 40;
    return r == 1 || r == 3 || r == 5 || r == 7 || r == 9 || r == 11;
  }
  if (boss->hp == 2.0f) {
    const int32_t r = t % 60;
    return r == 1 || r == 4 || r == 7 || r == 10;
  }
  const int32_t r = t % 90;
  return r == 1 || r == 4;
}

// Aims at the player; bombs a player in the band before her, otherwise goes back to the missiles after
// a time that her hit points set.
void GunnerShots(Enemy* boss, const BossFrame& f) {
  boss->graphicId = kSlotGunnerShots;
  boss->attackPower = 2.0f;
  if (GunnerShootsNow(boss)) boss->attackRequest = kAimedShot;
  const int32_t dx = std::abs(f.px - f.cx);
  const int32_t t = boss->stateFrames;
  if (100 < dx && dx < 400 && std::abs(f.py - f.cy) < 200) {
    EnterState(boss, 2);
  } else if ((boss->hp == 1.0f && t == 150) || (boss->hp == 2.0f && t == 300) ||
             (boss->hp == 3.0f && t == 450)) {
    EnterState(boss, 0);
  }
}

void GunnerBombs(Enemy* boss) {
  boss->attackPower = 5.0f;
  const int32_t r = boss->stateFrames % 30;
  boss->graphicId = r < 10 ? kSlotGunnerBomb1 : kSlotGunnerBomb2;
  if (r == 7) boss->attackRequest = kFireBomb;
  if (boss->hp == 1.0f && r == 11) boss->attackRequest = kFireBomb;
  if (boss->stateFrames == 120) EnterState(boss, 0);
}

// ---- Pattern 5: the fighter with the steel arm ----

// Waits longer the stronger she still is.
void FighterReady(Enemy* boss) {
  boss->vx = 0;
  boss->vy = 0;
  boss->graphicId = kSlotFighter;
  boss->attackPower = 2.0f;
  if (boss->stateFrames >= 3 * boss->hp) EnterState(boss, 1);
}

// Dashes at the player and chooses her move by where the player is once she is there: close attacks
// just below her middle, the guard farther below, the arm against a player above.
void FighterDash(Enemy* boss, const BossFrame& f) {
  boss->graphicId = kSlotFighterDash;
  MoveTowardPlayer(boss, 20);
  if (std::abs(f.px - f.cx) < 100) {
    boss->vx = 0;
    boss->stateFrames = 0;
    if (f.py > f.cy) {
      boss->aiState = f.py - f.cy < 150 ? 2 : 3;
    } else {
      boss->aiState = 4;
    }
  }
}

void FighterCloseAttacks(Enemy* boss, const BossFrame& f) {
  switch (boss->stateFrames) {
    case 10:
      boss->attackRequest = kStack;
      boss->graphicId = kSlotFighterStack1;
      break;
    case 25:
      boss->attackRequest = kStack;
      boss->graphicId = kSlotFighterStack2;
      break;
    case 40:
      boss->attackRequest = kWind;
      boss->graphicId = kSlotFighterWind;
      break;
    default:
      if (boss->stateFrames > 2 * boss->hp + 40) {
        boss->stateFrames = 0;
        boss->aiState = PlayerWithin(f, 200, 200) ? 0 : 3;
      }
  }
}

// While she guards, DamageEnemy turns a claw into guardHit; she answers it with the hold.
void FighterGuard(Enemy* boss) {
  boss->graphicId = kSlotFighter;
  boss->phaseFlag = 1;
  if (boss->guardHit == 1) {
    boss->aiState = 5;
    boss->stateFrames = 0;
    boss->guardHit = 0;
  } else if (boss->stateFrames == 1 || boss->stateFrames == 61) {
    boss->attackRequest = kRing;
  } else if (boss->stateFrames > 120) {
    EnterState(boss, 1);
  }
}

// Reaches up with the arm. Only its reaching picture catches the player, which TouchEnemy turns
// into the hold.
void FighterArm(Enemy* boss) {
  boss->graphicId = kSlotFighter;
  if (boss->stateFrames == 1) StartSound(soundStatus1, kPlayOnce, 1);
  if (boss->stateFrames > 2 * boss->hp + 20) boss->graphicId = kSlotFighterArmReaching;
  if (boss->stateFrames > 120) boss->graphicId = kSlotFighterArm;
  if (boss->stateFrames > 2 * boss->hp + 140) EnterState(boss, 0);
}

// Holds the player in front of her, placing it anew on every update, and fires at it.
void FighterHold(Enemy* boss, const BossFrame& f, PlayerState* player) {
  boss->graphicId = kSlotFighterArm;
  if (boss->stateFrames == 1) boss->attackRequest = kCounterSign;
  PlacePlayer(player, boss->facingLeft == 1 ? f.cx - 30 : f.cx + 30, f.cy - 40);
  if (boss->stateFrames == 80) boss->attackRequest = kExplosionSpot;
  if (boss->stateFrames > 300) EnterState(boss, 0);
}

}  // namespace

void StepBossPattern3(Enemy* boss, const BossFrame& f, const StageData*) {
  switch (boss->aiState) {
    case 0:
      WitchJump(boss);
      break;
    case 1:
      WitchBarrage(boss, f);
      break;
    case 2:
      WitchRetreat(boss, f);
      break;
    case 3:
      WitchFlight(boss, f);
      break;
    case 4:
      WitchDescent(boss, f);
      break;
    case 5:
      WitchDecision(boss, f);
      break;
    default:
      break;
  }
}

// The gunner never moves sideways and always faces left; in the air she sinks at a steady G per frame.
// On the second update after a hit she answers with a counter sign and stands still.
bool StartBossPattern4(Enemy* boss, const BossFrame&, PlayerState*) {
  boss->vx = 0;
  boss->vy = 0;
  boss->stateFrames += 1;
  boss->attackRequest = 0;
  boss->facingLeft = 1;
  if (boss->hitStun == kStunOfIgnoredHit) {
    boss->attackRequest = kCounterTwoBeams;
    boss->hitStun = 100;
    return false;
  }
  if (boss->hitStun == kStunOfClaw) {
    boss->attackRequest = kCounterLaunch;
    boss->hitStun = 118;
    return false;
  }
  return true;
}

void StepBossPattern4(Enemy* boss, const BossFrame& f, const StageData*, PlayerState*) {
  switch (boss->aiState) {
    case 0:
      GunnerMissiles(boss);
      break;
    case 1:
      GunnerShots(boss, f);
      break;
    case 2:
      GunnerBombs(boss);
      break;
    default:
      break;
  }
}

// The guard lasts one update at a time: only the guard state raises it again.
bool StartBossPattern5(Enemy* boss, const BossFrame&, PlayerState*) {
  boss->phaseFlag = 0;
  if (boss->hitStun == kStunOfIgnoredHit) {
    boss->attackRequest = kCounterTwoBeams;
    boss->hitStun = 100;
    return false;
  }
  return true;
}

void StepBossPattern5(Enemy* boss, const BossFrame& f, const StageData*, PlayerState* player) {
  switch (boss->aiState) {
    case 0:
      FighterReady(boss);
      break;
    case 1:
      FighterDash(boss, f);
      break;
    case 2:
      FighterCloseAttacks(boss, f);
      break;
    case 3:
      FighterGuard(boss);
      break;
    case 4:
      FighterArm(boss);
      break;
    case 5:
      FighterHold(boss, f, player);
      break;
    default:
      break;
  }
}
