// The frame every boss pattern shares: the values an update starts from, the choice of pattern by picture,
// the pattern start, gravity with its speed limits, the moves and the hit-stun countdown; and the words
// the state steps are written in.
#include <cstdlib>

#include "stage/bosses/boss.h"
#include "stage/enemies.h"
#include "stage/player.h"
#include "stage/stage_data.h"
#include "stage/tile_moves.h"

namespace {

constexpr int32_t kNoPattern = -1;

// Each pattern's first picture slot: its creation picture, and where its gravity is read.
constexpr int32_t kFirstSlot[] = {kSlotBlackFox, kSlotSkyMage,     kSlotFireMage,
                                  kSlotWitch,    kSlotGunnerBomb1, kSlotFighter};

// The pattern a picture belongs to. The event's polar bear's slot, among them, belongs to none.
int32_t PatternOf(int32_t g) {
  if (g >= kSlotBlackFox && g <= kSlotBlackFoxDance2) return 0;
  if (g >= kSlotSkyMage && g <= kSlotSkyMageAloft) return 1;
  if (g >= kSlotFireMage && g <= kSlotFireMageAloft) return 2;
  if (g >= kSlotWitch && g <= kSlotWitchAloft) return 3;
  if (g >= kSlotGunnerBomb1 && g <= kSlotGunnerMissiles) return 4;
  if (g >= kSlotFighter && g <= kSlotFighterDash) return 5;
  return kNoPattern;
}

BossFrame FrameOf(const Enemy* boss, int32_t pattern, const StageData* stage, const PlayerState* player) {
  const int32_t g = boss->graphicId;
  return {.g = g,
          .cx = boss->x + enemyWidth[g] / 2,
          .cy = boss->y + enemyHeight[g] / 2,
          .px = player->x,
          .py = player->y,
          .mapW = MapPixelWidth(stage),
          .mapH = MapPixelHeight(stage),
          .gravity = enemyGravity[kFirstSlot[pattern]]};
}

// What every pattern but the fourth does first: count the frame, forget last frame's request and face
// the player (a player exactly level with the boss's left edge counts as on its left).
void StartPattern(Enemy* boss, const BossFrame& f) {
  boss->stateFrames += 1;
  boss->attackRequest = 0;
  boss->facingLeft = boss->x >= f.px ? 1 : 0;
}

void RunStateStep(Enemy* boss, int32_t pattern, const BossFrame& f, const StageData* stage,
                  PlayerState* player) {
  switch (pattern) {
    case 0:
      StepBossPattern0(boss, f, stage);
      break;
    case 1:
      StepBossPattern1(boss, f, stage);
      break;
    case 2:
      StepBossPattern2(boss, f, stage);
      break;
    case 3:
      StepBossPattern3(boss, f, stage);
      break;
    case 4:
      StepBossPattern4(boss, f, stage, player);
      break;
    default:
      StepBossPattern5(boss, f, stage, player);
      break;
  }
}

// The pattern's own gravity, then the limits of the picture the state step left: the fall and the
// sideways speed are capped, a rise is not.
void ApplyBossPhysics(Enemy* boss, float gravity) {
  const float max = enemyMaxSpeed[boss->graphicId];
  boss->vy = boss->vy + gravity;
  if (boss->vy > max) boss->vy = max;
  if (boss->vx > max) boss->vx = max;
  if (boss->vx < -max) boss->vx = -max;
}

// Sideways first, then up or down. A wall takes the sideways speed away; anything but a free vertical
// move leaves the boss standing.
void MoveBoss(Enemy* boss, const StageData* stage) {
  if (boss->vx != 0 && MoveEnemyX(boss, boss->vx, stage) == kMoveStopped) boss->vx = 0;
  if (MoveEnemyY(boss, boss->vy, stage) == kMoveDone) {
    boss->airborne = 1;
  } else {
    boss->airborne = 0;
    boss->vy = 0;
  }
}

void CountDownHitStun(Enemy* boss) {
  if (boss->hitStun > 0) boss->hitStun -= 1;
}

}  // namespace

void UpdateBoss(Enemy* boss, const StageData* stage, PlayerState* player) {
  const int32_t pattern = PatternOf(boss->graphicId);
  if (pattern == kNoPattern) {
    CountDownHitStun(boss);
    return;
  }
  const BossFrame f = FrameOf(boss, pattern, stage, player);
  bool goesOn = true;
  if (pattern == 4) {
    goesOn = StartBossPattern4(boss, f, player);
  } else {
    StartPattern(boss, f);
    if (pattern == 5) goesOn = StartBossPattern5(boss, f, player);
  }
  if (goesOn) {
    RunStateStep(boss, pattern, f, stage, player);
    ApplyBossPhysics(boss, f.gravity);
    MoveBoss(boss, stage);
  }
  CountDownHitStun(boss);
}

void MoveAwayFromPlayer(Enemy* boss, float speed) { boss->vx = boss->facingLeft == 1 ? speed : -speed; }

void MoveTowardPlayer(Enemy* boss, float speed) { boss->vx = boss->facingLeft == 1 ? -speed : speed; }

bool PlayerWithin(const BossFrame& f, int32_t a, int32_t b) {
  return std::abs(f.px - f.cx) < a && std::abs(f.py - f.cy) < b;
}

void Hover(Enemy* boss, const BossFrame& f) { boss->vy = -f.gravity; }

void Rise(Enemy* boss, const BossFrame& f) { boss->vy = -5 - f.gravity; }

void Descend(Enemy* boss) { boss->vy = boss->vy + 5; }

void PickFlightTarget(Enemy* boss, const BossFrame& f) {
  if (f.cx > f.mapW / 2) {
    boss->targetX = 60;
    boss->moveDir = -1;
  } else {
    boss->targetX = f.mapW - 60;
    boss->moveDir = +1;
  }
  boss->targetY = f.mapH / 2;
}

void EnterState(Enemy* boss, int32_t state) {
  boss->aiState = state;
  boss->stateFrames = 0;
}
