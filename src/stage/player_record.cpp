// The player record's start values and the loading of the player's pictures.
#include "platform.h"
#include "shell/content_path.h"
#include "stage/player.h"

PlayerState* InitPlayer(PlayerState* player) {
  player->walkFrames = 0;
  player->x = 100;
  player->y = 100;
  player->fx = 100.0f;
  player->fy = 100.0f;
  player->vx = 0.0f;
  player->vy = 0.0f;
  player->actionLock = 0;
  player->maxHp = 10.0f;
  player->hp = 10.0f;
  player->attackPower = 2.0f;
  player->maxSp = 0.0f;
  player->sp = 0.0f;
  player->skill = 0;
  player->skillCooldown = 0;
  player->angle = 0.0f;
  player->pose = 0;
  player->invincible = 0;
  player->inMap = 0;
  player->savePointReached = 0;
  for (int32_t& flag : player->seen) flag = 0;

  player->graph[0] = LoadImageFromFile(ContentPath("tarpi1.PNG").c_str(), 0);
  player->graph[1] = LoadImageFromFile(ContentPath("tarpi2.PNG").c_str(), 0);
  player->graph[2] = LoadImageFromFile(ContentPath("tarpi3.PNG").c_str(), 0);
  // All three poses share the size of the standing picture; a picture that failed to load has none.
  int w = 0, h = 0;
  if (QueryImageSize(player->graph[0], &w, &h) != 0) w = h = 0;
  for (int i = 0; i < 3; ++i) {
    player->width[i] = w;
    player->height[i] = h;
  }
  player->spGaugeGraph = LoadImageFromFile(ContentPath("SPgage.png").c_str(), 0);
  player->airborne = 1;
  return player;
}
