// The player's frame (running, jumping, clawing, casting, friction and gravity, moves against the tile
// map, timers) and the small operations other routines call on the player: damage, placement, pickups.
#include "stage/player_movement.h"

#include "platform.h"
#include "shell/key_counters.h"
#include "shell/shared_resources.h"
#include "stage/player.h"
#include "stage/stage_data.h"
#include "stage/stage_items.h"
#include "stage/tile_moves.h"

namespace {

bool Held(int key) { return keyHoldFrames[key] >= 1; }

// Running on the ground: Right wins over Left, friction, the lock's last ten frames, the jump and the
// run picture.
void RunOnGround(PlayerState* player) {
  if (player->actionLock == 0) {
    if (Held(kKeyRight)) {
      player->facingLeft = 0;
      player->vx += 0.9f;
      if (player->vx > 10.0f) player->vx = 10.0f;
    } else if (Held(kKeyLeft)) {
      player->facingLeft = 1;
      player->vx -= 0.9f;
      if (player->vx < -10.0f) player->vx = -10.0f;
    }
  }
  // Friction takes 0.7 toward 0 and never overshoots it.
  if (player->vx > 0) {
    player->vx -= 0.7f;
    if (player->vx < 0.0f) player->vx = 0.0f;
  } else if (player->vx < 0) {
    player->vx += 0.7f;
    if (player->vx > 0.0f) player->vx = 0.0f;
  }
  // The last ten frames of a lock only run down on the ground.
  if (player->actionLock >= 1 && player->actionLock <= 10) player->actionLock -= 1;
  // A Z pressed up to five frames before the landing still jumps.
  if (player->actionLock == 0 && keyHoldFrames[kKeyZ] >= 1 && keyHoldFrames[kKeyZ] <= 5) {
    player->vy = -30.0f;
    player->airborne = 1;
  }
  if (player->vx > 2 || player->vx < -2) {
    player->pose = player->walkFrames % 20 > 5 ? 1 : 0;
    player->walkFrames += 1;
  } else {
    player->walkFrames = 0;
    player->pose = 0;
  }
}

// In the air there is no steering and no friction.
void FlyInAir(PlayerState* player) {
  player->pose = 1;
  // After a claw or a cast in the air the player hovers, sinking 2.5 pixels a frame.
  if (player->actionLock > 20) player->vy = -2.0f;
  // Holding Z makes the rise longer.
  if (player->vy < 0 && Held(kKeyZ)) player->vy -= 2.5f;
}

// The claw adds 7 to the speed in the facing direction, past the run cap.
int32_t TryClaw(PlayerState* player) {
  if (player->actionLock != 0 || !Held(kKeyX)) return kRequestNone;
  player->actionLock = 30;
  if (player->facingLeft == 0) {
    player->vx += 7.0f;
  } else {
    player->vx -= 7.0f;
  }
  return kRequestClaw;
}

// A skill costs one skill point; skills 2 and 3 change the power for the cast frame.
int32_t TryCastSkill(PlayerState* player) {
  if (player->actionLock != 0 || !Held(kKeyC) || player->skill == 0 || player->sp < 1.0f ||
      player->skillCooldown > 0) {
    return kRequestNone;
  }
  int32_t request = kRequestNone;
  switch (player->skill) {
    case 1:
      player->sp -= 1.0f;
      request = kRequestSkill1;
      break;
    case 2:
      player->sp -= 1.0f;
      player->attackPower += 2.0f;
      request = kRequestSkill2;
      break;
    case 3:
      player->sp -= 1.0f;
      player->attackPower -= 1.0f;
      request = kRequestSkill3;
      break;
    default:
      return kRequestNone;
  }
  player->skillCooldown = 30;
  player->actionLock = 30;
  return request;
}

// The power change of skills 2 and 3 lasts for the cast frame only: the attack made in that frame
// carries it, and the next update takes it back.
void CountDownSkill(PlayerState* player) {
  if (player->skillCooldown == 29) {
    if (player->skill == 2) player->attackPower -= 2.0f;
    if (player->skill == 3) player->attackPower += 1.0f;
  }
  if (player->skillCooldown > 0) player->skillCooldown -= 1;
}

// Gravity pulls on the ground too: a standing player tries a move of 4.5 down every frame, which the
// ground blocks. Then the sideways move, where only a stop takes the speed away: pressed against a wall,
// the run keeps building it.
void MoveWithSpeed(PlayerState* player, const StageData* stage) {
  player->vy += 4.5f;
  if (player->vy > 10.0f) player->vy = 10.0f;
  if (player->vy != 0) {
    switch (MovePlayerY(player, player->vy, stage)) {
      case kMoveDone:
        player->airborne = 1;
        break;
      case kMoveStopped:
        player->airborne = 0;
        player->vy = 0;
        break;
      case kMoveBumped:
        player->vy = 0;
        break;
    }
  }
  if (player->vx != 0 && MovePlayerX(player, player->vx, stage) == kMoveStopped) player->vx = 0;
}

void CountDownTimers(PlayerState* player) {
  if (player->actionLock > 10) player->actionLock -= 1;
  if (player->actionLock > 0) player->pose = 2;
  if (player->invincible > 0) player->invincible -= 1;
}

// The player against the tile map: the sideways probe lies 5 pixels inside the leading edge; the step
// back never reaches back into the player's own pixel, so that pressed against a wall the player is held
// and keeps its speed (the run builds up to 9.3 for the jump that clears it).
constexpr TileRules kPlayerRules = {
    .seesSpecialTiles = true, .ridesConveyors = true, .holdsInOwnPixel = true, .outsideStops = true};

TileMover MoverOf(PlayerState* player) {
  const int32_t w = player->width[player->pose], h = player->height[player->pose];
  return {&player->fx, &player->fy, &player->x,        &player->y,        5,          w - 5,       h / 2,
          w / 2,       h,           player->mapPixelW, player->mapPixelH, player->vx, kPlayerRules};
}

}  // namespace

int32_t UpdatePlayer(PlayerState* player, const StageData* stage) {
  if (player->airborne == 0) {
    RunOnGround(player);
  } else {
    FlyInAir(player);
  }
  int32_t request = TryClaw(player);
  // Never in the frame of a claw: the claw has set the lock.
  if (request == kRequestNone) request = TryCastSkill(player);
  CountDownSkill(player);
  MoveWithSpeed(player, stage);
  CountDownTimers(player);
  return request;
}

int32_t MovePlayerX(PlayerState* player, float dx, const StageData* stage) {
  const TileMove move = MoveOnMapX(MoverOf(player), dx, stage);
  // Spikes hold the player; the damage itself takes the speed away.
  if (move.spikes) DamagePlayer(player, player->maxHp);
  return move.result == kMoveHeldAtWall ? kMoveHeld : move.result;
}

int32_t MovePlayerY(PlayerState* player, float dy, const StageData* stage) {
  player->angle = 0.0f;
  const TileMove move = MoveOnMapY(MoverOf(player), dy, stage);
  if (move.result == kMoveFellOut) {
    DamagePlayer(player, 999);
    player->inMap = 0;
  } else if (move.spikes) {
    DamagePlayer(player, player->maxHp);
  }
  return AnswerY(move, BlockedVertically(dy));
}

void DamagePlayer(PlayerState* player, float damage) {
  player->invincible = 120;
  player->hp -= damage;
  if (player->hp < 0.0f) player->hp = 0.0f;
  // A fall out of the map (999) kills without the hurt cry.
  if (damage < 999) StartSound(soundPlayerHurt, kPlayOnce, 1);
  if (damage >= 3) {
    player->vx = 0.0f;
    player->airborne = 1;
    player->vy -= 7.0f;
  }
}

int32_t PlacePlayer(PlayerState* player, int32_t x, int32_t y) {
  player->x = x;
  player->y = y;
  player->fx = static_cast<float>(x);
  player->fy = static_cast<float>(y);
  player->vx = 0;
  player->vy = 0;
  player->actionLock = 10;
  player->airborne = 1;
  player->invincible = 0;
  return 1;
}

void ApplyPickup(PlayerState* player, int32_t type) {
  if (type == ItemHpPickup) {
    player->hp += 3.0f;
    if (player->hp > player->maxHp) player->hp = player->maxHp;
  } else if (type == ItemSpPickup) {
    player->sp += 3.0f;
    if (player->sp > player->maxSp) player->sp = player->maxSp;
  }
}
