// One frame of every regular enemy, chosen by its current picture slot: the ground steps, the timer,
// the action steps, gravity and the moves; and the horizontal speed step.
#include <cmath>
#include <cstdlib>

#include "stage/attacks/attack.h"
#include "stage/enemies.h"
#include "stage/player.h"
#include "stage/tile_moves.h"

namespace {

// What an update knows of the enemy and the player when it begins.
struct View {
  int32_t cx, cy;  // the enemy's centre
  int32_t px, py;  // the player's top-left corner
};

// -1 facing left, +1 facing right, as the enemy faces now.
float Sign(const Enemy* e) { return e->facingLeft == 1 ? -1.0f : 1.0f; }

void FacePlayer(Enemy* e, const View& v) { e->facingLeft = v.px < v.cx ? 1 : 0; }

bool NearBy(const View& v, int32_t d) { return v.cx - d < v.px && v.px < v.cx + d; }

bool NearBy(const View& v, int32_t a, int32_t b) {
  return std::abs(v.px - v.cx) < a && std::abs(v.py - v.cy) < b;
}

void Jump(Enemy* e, int32_t slot) {
  e->vy = enemyJumpSpeed[slot];
  e->airborne = 1;
}

// A fox faces the player. In its first form it hops at it every 80 frames, taking its second form, which
// it leaves again once its claw's timer has run out.
void FoxGroundStep(Enemy* e, const View& v) {
  const int32_t g = e->graphicId;
  FacePlayer(e, v);
  if (g == kSlotFox || g == kSlotEventFox) {
    if (e->frameCounter % 80 == 0) {
      e->graphicId = g + 1;
      Jump(e, g + 1);
      e->vx = 5 * Sign(e);
    } else {
      e->vx = 0;
    }
    return;
  }
  e->vx = 0;
  if (e->actionTimer == 0) e->graphicId = g - 1;
}

// The wolf stands for 15 frames, then leaps, farther at a near player; the leap's speed still carries the
// update in which it lands.
void WolfGroundStep(Enemy* e, const View& v) {
  if (e->graphicId == kSlotWolfLeaping) {
    e->graphicId = kSlotWolf;
    e->frameCounter = 1;
    return;
  }
  FacePlayer(e, v);
  e->vx = 0;
  if (e->frameCounter > 15) {
    Jump(e, kSlotWolf);
    e->graphicId = kSlotWolfLeaping;
    e->vx = NearBy(v, 200) ? 15 * Sign(e) : 8 * Sign(e);
  }
}

// A standing dog or cat sets off walking the way it faces, a pixel per frame.
void SetOff(Enemy* e) {
  e->graphicId += 1;
  e->vx = Sign(e);
  e->frameCounter = 1;
}

// A walking dog or cat stops and stands.
void StandStill(Enemy* e) {
  e->graphicId -= 1;
  e->vx = 0;
  e->frameCounter = 1;
}

// Where the dogs and the cats differ. Each of the four kinds of either shares three forms in three
// slots in a row, from the first kind's standing slot on: standing, walking (one slot on) and a third
// (two slots on): a dog resting after its leap, a cat pawing.
struct PetRules {
  int32_t firstSlot;
  bool leaps;          // a dog leaps at a near player; a cat paws at it
  int32_t walkFrames;  // a walk lasts this long
};
constexpr PetRules kDogs = {.firstSlot = kSlotFirstDog, .leaps = true, .walkFrames = 35};
constexpr PetRules kCats = {.firstSlot = kSlotFirstCat, .leaps = false, .walkFrames = 5};

// At a near player a dog leaps at it and a cat paws at it for 200 updates; either takes the form given.
void Pounce(Enemy* e, const PetRules& pet, int32_t form) {
  if (pet.leaps) {
    e->vx = 15 * Sign(e);
    Jump(e, e->graphicId);
  } else {
    e->attackRequest = kPaw;
    e->actionTimer = 200;
  }
  e->graphicId = form;
}

void PetGroundStep(Enemy* e, const View& v, const PetRules& pet) {
  const int32_t g = e->graphicId;
  switch ((g - pet.firstSlot) % 3) {
    case 0:
      // A standing dog or cat faces the player, goes for it when near and otherwise starts to walk.
      FacePlayer(e, v);
      e->vx = 0;
      if (NearBy(v, 100)) {
        Pounce(e, pet, g + 2);
        // A dog's rest counts from a leap out of standing; one that leaps from a walk counts on from it.
        if (pet.leaps) e->frameCounter = 1;
      } else if (e->frameCounter > 25) {
        SetOff(e);
      }
      break;
    case 1:
      // A walking dog or cat keeps its facing; a cat keeps its speed for this update when it paws.
      if (NearBy(v, 100)) {
        Pounce(e, pet, g + 1);
      } else if (e->frameCounter > pet.walkFrames) {
        StandStill(e);
      }
      break;
    default:
      // A dog rests in the leap picture for 185 frames; a cat holds the pose while its paw lasts.
      e->vx = 0;
      if (pet.leaps ? e->frameCounter > 185 : e->actionTimer == 0) {
        e->graphicId = g - 2;
        e->frameCounter = 1;
      }
      break;
  }
}

// What each form does while it stands on the ground.
void GroundStep(Enemy* e, const View& v) {
  const int32_t g = e->graphicId;
  if (g >= kSlotFirstDog && g <= kSlotLastDog) return PetGroundStep(e, v, kDogs);
  if (g >= kSlotFirstCat && g <= kSlotLastCat) return PetGroundStep(e, v, kCats);
  switch (g) {
    case kSlotMouse:
    case kSlotEventMouse:
      // The mouse creeps faster and faster; only a wall stops it.
      e->vx = e->vx + 0.1f * Sign(e);
      break;
    case kSlotRabbit:
      // The rabbit hops every 80 frames the way it faces and never turns to the player.
      if (e->frameCounter % 80 == 0) {
        Jump(e, kSlotRabbit);
        e->vx = 3 * Sign(e);
      } else {
        e->vx = 0;
      }
      break;
    case kSlotChick:
      // The chick takes off at once.
      Jump(e, kSlotChick);
      break;
    case kSlotFox:
    case kSlotFoxClawing:
    case kSlotEventFox:
    case kSlotEventFoxClawing:
      FoxGroundStep(e, v);
      break;
    case kSlotSnake:
      // The snake leaps at a near player, and otherwise crawls in bursts of 30 frames.
      if (NearBy(v, 200)) {
        FacePlayer(e, v);
        Jump(e, kSlotSnake);
        e->vx = 10 * Sign(e);
      } else {
        e->vx = e->frameCounter % 60 < 30 ? Sign(e) : 0;
      }
      break;
    case kSlotWolf:
    case kSlotWolfLeaping:
      WolfGroundStep(e, v);
      break;
    default:
      break;
  }
}

// The action timer counts down on the ground only; the mice and the rabbit shoot every 120 frames.
void TimerStep(Enemy* e) {
  if (e->actionTimer != 0) {
    e->actionTimer -= 1;
    return;
  }
  if (e->frameCounter % 120 != 0) return;
  switch (e->graphicId) {
    case kSlotMouse:
    case kSlotEventMouse:
      e->actionTimer = 30;
      e->attackRequest = kStraightShot;
      break;
    case kSlotRabbit:
      e->actionTimer = 30;
      e->attackRequest = kSeekingShot;
      break;
    default:
      break;
  }
}

// What each form does on the ground and in the air alike.
void ActionStep(Enemy* e, const View& v) {
  const int32_t g = e->graphicId;
  switch (g) {
    case kSlotFox:
    case kSlotFoxClawing:
    case kSlotEventFox:
    case kSlotEventFoxClawing:
      // The fox claws a near player and holds its second form while it does.
      if (e->actionTimer == 0 && NearBy(v, 100, 100)) {
        e->actionTimer = 30;
        e->attackRequest = kEnemyClaw;
        e->graphicId = g <= kSlotFoxClawing ? kSlotFoxClawing : kSlotEventFoxClawing;
      }
      break;
    case kSlotPenguin:
      if (e->actionTimer == 0) {
        FacePlayer(e, v);
        if (NearBy(v, 100, 30)) {
          e->graphicId = kSlotPenguinSliding;
          e->vx = 14 * Sign(e);
        }
      }
      break;
    case kSlotPenguinSliding:
      // The slide brakes by half a pixel per update down to a stop, then the penguin stands.
      if (e->vx == 0) {
        e->graphicId = kSlotPenguin;
      } else {
        AccelerateEnemy(e, e->facingLeft, -0.5f);
      }
      break;
    case kSlotBear:
    case kSlotEventBear:
      // The bear claws hard, then throws lightly 20 updates after the claw.
      FacePlayer(e, v);
      if (e->actionTimer == 0 && NearBy(v, 400, 400)) {
        e->attackPower = 8;
        e->actionTimer = 30;
        e->attackRequest = kEnemyClaw;
        e->stateFrames = e->frameCounter;
      }
      if (e->frameCounter == e->stateFrames + 20) {
        e->attackRequest = kThrownSalmon;
        e->attackPower = 2;
      }
      break;
    default:
      // Cars drive at 30 pixels a frame the way they face.
      if (g >= kSlotFirstCar && g <= kSlotLastCar) e->vx = 30 * Sign(e);
      // People answer a hit two updates after it, when the stun has counted down once.
      if (g >= kSlotFirstPerson && g <= kSlotLastPerson && e->hitStun == 119) {
        e->attackRequest = kCounterOneBeam;
        FacePlayer(e, v);
      }
      break;
  }
}

// Gravity of the form the enemy has now, with the fall capped (nothing caps a rise); then the moves. A
// landing and a bump on a ceiling both count as ground for the next update; stopped by a wall or the
// map's end, the enemy turns around.
void FallAndMove(Enemy* e, const StageData* stage) {
  const int32_t g = e->graphicId;
  e->vy = e->vy + enemyGravity[g];
  if (e->vy > enemyMaxSpeed[g]) e->vy = enemyMaxSpeed[g];
  if (MoveEnemyY(e, e->vy, stage) == kMoveDone) {
    e->airborne = 1;
  } else {
    e->airborne = 0;
    e->vy = 0;
  }
  if (e->vx != 0 && MoveEnemyX(e, e->vx, stage) == kMoveStopped) {
    e->vx = 0;
    e->facingLeft = 1 - e->facingLeft;
  }
}

}  // namespace

int32_t UpdateEnemy(Enemy* enemy, PlayerState* player, const StageData* stage) {
  enemy->attackRequest = 0;
  const int32_t g = enemy->graphicId;
  const View v = {enemy->x + enemyWidth[g] / 2, enemy->y + enemyHeight[g] / 2, player->x, player->y};
  if (enemy->airborne == 0) {
    GroundStep(enemy, v);
    TimerStep(enemy);
  } else if (g == kSlotChick) {
    // The chick bobs along in the air a pixel per frame, its fall speed turning a tenth of a radian a
    // frame.
    enemy->vx = Sign(enemy);
    enemy->vy = static_cast<float>(std::cos(enemy->frameCounter / 10.0));
  }
  ActionStep(enemy, v);
  FallAndMove(enemy, stage);
  if (enemy->hitStun > 0) enemy->hitStun -= 1;
  enemy->frameCounter += 1;
  return 0;
}

int32_t AccelerateEnemy(Enemy* enemy, bool toLeft, float step) {
  const float max = enemyMaxSpeed[enemy->graphicId];
  if (toLeft) {
    enemy->vx = enemy->vx - step;
    if (enemy->vx > 0) enemy->vx = 0;
    if (enemy->vx < -max) enemy->vx = -max;
  } else {
    enemy->vx = enemy->vx + step;
    if (enemy->vx < 0) enemy->vx = 0;
    if (enemy->vx > max) enemy->vx = max;
  }
  return 1;
}
