// The player record, its reset, and the routines that draw the player, the status bars and the death hop.
#pragma once

#include <cstdint>

struct PlayerState {
  int32_t walkFrames;
  int32_t x, y;  // top-left of the sprite, the truncation of fx, fy
  float fx, fy;
  float vx, vy;
  int32_t width[3];
  int32_t height[3];
  int32_t spGaugeGraph;
  int32_t mapPixelW, mapPixelH;
  int32_t graph[3];  // 0 standing, 1 walking or in the air, 2 attacking
  int32_t actionLock;
  int32_t saveX, saveY;
  int32_t saveHp;
  float saveSp;
  float maxHp;
  float hp;
  float attackPower;
  float maxSp;
  float sp;
  int32_t skill;
  uint8_t airborne;
  int32_t skillCooldown;
  float angle;
  uint8_t facingLeft;
  int32_t pose;
  int32_t invincible;
  uint8_t inMap;
  uint8_t savePointReached;
  int32_t seen[50];
};

// Whether the player's body overlaps the box [left, right) x [top, bottom). The body is the picture of
// the pose less 3 pixels on the left and 2 on top, as enemies and items touch it.
inline bool BodyOverlaps(const PlayerState* player, int32_t left, int32_t top, int32_t right,
                         int32_t bottom) {
  const int32_t bodyLeft = player->x + 3;
  const int32_t bodyTop = player->y + 2;
  const int32_t bodyRight = player->x + player->width[player->pose];
  const int32_t bodyBottom = player->y + player->height[player->pose];
  return bodyLeft < right && bodyRight > left && bodyTop < bottom && bodyBottom > top;
}

// Gives the record its start values and loads the player's pictures.
PlayerState* InitPlayer(PlayerState* player);

int DrawPlayer(const PlayerState* player, int32_t camX, int32_t camY);
void DrawStatusBars(const PlayerState* player);
// One frame of the death hop; t is the play scene's death counter (60 to 179, or 435 when cut short).
int DrawPlayerDeath(const PlayerState* player, int32_t t, int32_t camX, int32_t camY);
