// The play scene: one call plays the stage that stageNumber names, from its set-up to one of its exits.
#pragma once

#include <cstdint>
#include <vector>

#include "stage/attacks/attack.h"
#include "stage/enemies.h"
#include "stage/stage_data.h"
#include "stage/stage_items.h"

struct PlayerState;

// Everything one call of the play scene owns.
struct PlayScene {
  StageData stage;
  std::vector<Enemy> enemies;
  std::vector<StageItem> items;
  std::vector<Attack> attacks;
  int32_t activeEnemies = 0;
  int32_t activeItems = 0;
  int32_t spawnCursor = 0;
  int32_t frameCount = 0;
  int32_t deathFrames = 0;
  int32_t camX = 320, camY = 240;
  int32_t camMaxX = 0, camMaxY = 0;
  int32_t attackRequest = 0;
  int32_t touchResult = 0;
};

// What a frame of play ends in.
enum PlayFrameResult { kFrameGoesOn, kFrameCleared, kFrameLeftForTitle };

int32_t PlayStage(PlayerState* player);
// The play scene in progress, or nullptr outside it: for the tools that watch a run.
const PlayScene* RunningPlayScene();

// The set-up: loads the stage of stageNumber, places the player at its start, builds its objects and
// starts its music.
void SetUpPlayScene(PlayScene* scene, PlayerState* player);
// One frame of play after the loop head: every step from the clock to the Escape test.
PlayFrameResult RunPlayFrame(PlayScene* scene, PlayerState* player);
// Moves the camera to the player within the map.
void UpdateCamera(PlayScene* scene, int32_t px, int32_t py);
// Activates, in x order, the waiting objects left of px + 520 (or of 640; all on spawnAll stages).
void ActivateObjects(PlayScene* scene, int32_t px);

// Builds the stage's enemies and items anew from its object list, inactive, in list order.
void ResetStageObjects(PlayerState* player, std::vector<Attack>* attacks, std::vector<Enemy>* enemies,
                       std::vector<StageItem>* items, StageData* stage);
