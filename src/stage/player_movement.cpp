// The player's frame (running, jumping, clawing, casting, friction and gravity, moves against the tile
// map, timers) and the small operations other routines call on the player: damage, placement, pickups.
#include "stage/player_movement.h"

#include "platform.h"
#include "shell/key_counters.h"
#include "shell/shared_resources.h"
#include "stage/player.h"
#include "stage/stage_data.h"
#include "stage/stage_items.h"
#include "stage/tile_map.h"

namespace {

// Results of the horizontal move.
constexpr int32_t kStopped = 0;
constexpr int32_t kMoved = 1;
constexpr int32_t kHeld = 2;  // no move, and the caller keeps vx

bool Held(int key) { return keyHoldFrames[key] >= 1; }

}  // namespace

int32_t UpdatePlayer(PlayerState* player, const StageData* stage) {
  int32_t request = kRequestNone;

  if (player->airborne == 0) {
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
  } else {
    player->pose = 1;
    // After a claw or a cast in the air the player hovers, sinking 2.5 pixels a frame.
    if (player->actionLock > 20) player->vy = -2.0f;
    // Holding Z makes the rise longer.
    if (player->vy < 0 && Held(kKeyZ)) player->vy -= 2.5f;
  }

  // The claw adds 7 to the speed in the facing direction, past the run cap.
  if (player->actionLock == 0 && Held(kKeyX)) {
    player->actionLock = 30;
    if (player->facingLeft == 0) {
      player->vx += 7.0f;
    } else {
      player->vx -= 7.0f;
    }
    request = kRequestClaw;
  }

  if (player->actionLock == 0 && Held(kKeyC) && player->skill != 0 && player->sp >= 1.0f &&
      player->skillCooldown <= 0) {
    bool cast = true;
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
        cast = false;
        break;
    }
    if (cast) {
      player->skillCooldown = 30;
      player->actionLock = 30;
    }
  }

  // The power change of skills 2 and 3 lasts for the cast frame only: the attack made in that frame
  // carries it, and the next update takes it back.
  if (player->skillCooldown == 29) {
    if (player->skill == 2) player->attackPower -= 2.0f;
    if (player->skill == 3) player->attackPower += 1.0f;
  }
  if (player->skillCooldown > 0) player->skillCooldown -= 1;

  // Gravity pulls on the ground too: a standing player tries a move of 4.5 down every frame.
  player->vy += 4.5f;
  if (player->vy > 10.0f) player->vy = 10.0f;

  if (player->vy != 0) {
    const int32_t r = MovePlayerY(player, player->vy, stage);
    if (r == 1) {
      player->airborne = 1;
    } else if (r == 0) {
      player->airborne = 0;
      player->vy = 0;
    } else if (r == -1) {
      player->vy = 0;
    }
  }
  if (player->vx != 0) {
    // Only a stop takes the speed away; pressed against a wall, the run keeps building it.
    if (MovePlayerX(player, player->vx, stage) == kStopped) player->vx = 0;
  }

  if (player->actionLock > 10) player->actionLock -= 1;
  if (player->actionLock > 0) player->pose = 2;
  if (player->invincible > 0) player->invincible -= 1;
  return request;
}

int32_t MovePlayerX(PlayerState* player, float dx, const StageData* stage) {
  const float target = player->fx + dx;
  // The probe column lies 5 pixels inside the leading edge.
  const int32_t e = dx < 0 ? 5 : player->width[player->pose] - 5;
  if (target <= 0) return kStopped;
  if (target + e >= player->mapPixelW) return kStopped;
  const int32_t py = player->y + player->height[player->pose] / 2;
  const int32_t probeX = static_cast<int32_t>(target) + e;
  // A probe left of or above the map stops the player like the map's edges do.
  if (probeX < 0 || py < 0) return kStopped;
  const int32_t code = QueryMapTile(probeX, py, 0, 0, stage);

  if (code == 1) {
    player->fx = target;
    player->x = static_cast<int32_t>(target);
    return kMoved;
  }
  if (code == 0 || (code <= -1 && code >= -200)) {
    // A wall: close the gap to it pixel by pixel. A target within the player's own pixel, or a gap
    // that has no free pixel before that one, holds the move.
    if (static_cast<int32_t>(target) == player->x) return kHeld;
    float cur = target;
    for (;;) {
      if (dx < 0) {
        cur += 1.0f;
      } else {
        cur -= 1.0f;
      }
      // The back-off never reaches back into the player's own pixel: pressed against the wall, the
      // player is held and keeps its speed, so the run builds up to 9.3 for the jump that clears it.
      if (cur == player->x) return kStopped;
      if (static_cast<int32_t>(cur) == player->x) return kHeld;
      if (QueryMapTile(static_cast<int32_t>(cur + e), py, 0, 0, stage) == 1) {
        player->fx = cur;
        player->x = static_cast<int32_t>(cur);
        return kStopped;
      }
    }
  }
  if (IsSpikeCode(code)) {
    // The damage itself takes the speed away.
    DamagePlayer(player, player->maxHp);
    return kHeld;
  }
  if (code == -kTileDoorTop) {
    // A door lets the player through going right, by the player's own speed even when a conveyor makes
    // the move, and pushes it back out to the right going left.
    if (player->vx >= 0) {
      player->fx = target;
      player->x = static_cast<int32_t>(target);
      return kMoved;
    }
    player->fx = target + stage->tileW - (static_cast<int32_t>(target) % stage->tileW);
    player->x = static_cast<int32_t>(player->fx);
    return kStopped;
  }
  // Conveyors, slope pieces and the other special tiles met from the side hold the player.
  return kHeld;
}

int32_t MovePlayerY(PlayerState* player, float dy, const StageData* stage) {
  float d = dy;
  if (d < -stage->tileH) d = static_cast<float>(-stage->tileH);
  if (d > stage->tileH) d = static_cast<float>(stage->tileH);
  player->angle = 0.0f;
  const float target = player->fy + d;
  // Going up the probe is the new top row; going down, the row just below the sprite.
  const int32_t e = d < 0 ? 0 : player->height[player->pose];
  if (target < 0) {
    // The map's top edge holds the player at y 0.
    player->y = 0;
    return 1;
  }
  const float probe = target + e;
  if (probe <= 0) return d >= 0 ? 0 : -1;
  if (probe >= player->mapPixelH) {
    DamagePlayer(player, 999);
    player->inMap = 0;
    return 0;
  }
  const int32_t code = QueryMapTile(player->x + player->width[player->pose] / 2, static_cast<int32_t>(probe),
                                    player->fy, d, stage);

  // What the player stands on or touches acts before the move is settled.
  if (IsSpikeCode(code)) {
    DamagePlayer(player, player->maxHp);
  } else if (ConveyorPush(code) != 0) {
    MovePlayerX(player, static_cast<float>(ConveyorPush(code)), stage);
  }

  if (code == 1) {
    player->fy = target;
    player->y = static_cast<int32_t>(target);
    return 1;
  }
  // Blocked: back off from the target toward the start to the first free row, on a whole pixel.
  if (static_cast<int32_t>(target) != player->y) {
    float cur = target;
    for (;;) {
      if (d < 0) {
        cur += 1.0f;
      } else {
        cur -= 1.0f;
      }
      // Once the top edge has held y at 0 while fy stayed further down, an upward back-off walks away
      // from y; below the map every row is blocked, so it ends there.
      if (cur + e >= player->mapPixelH) break;
      const int32_t probeX = player->x + player->width[player->pose] / 2;
      if (QueryMapTile(probeX, static_cast<int32_t>(cur + e), player->fy, d, stage) == 1) {
        player->y = static_cast<int32_t>(cur);
        player->fy = static_cast<float>(player->y);
        break;
      }
      if (static_cast<int32_t>(cur) == player->y) break;
    }
  }
  return d >= 0 ? 0 : -1;
}

void DamagePlayer(PlayerState* player, float damage) {
  player->invincible = 120;
  player->hp -= damage;
  if (player->hp < 0.0f) player->hp = 0.0f;
  // A fall out of the map (999) kills without the hurt cry.
  if (damage < 999) StartSound(soundPlayerHurt, 1, 1);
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
