// The play scene: set-up, then one pass of the frame loop per displayed frame: clock, player, items,
// camera, activation, touches, drawing, Escape; and the ways out: death, clear, failure.
#include "stage/play_scene.h"

#include <vector>

#include "platform.h"
#include "shell/key_counters.h"
#include "shell/scene_loop.h"
#include "shell/shared_resources.h"
#include "stage/play_attacks.h"
#include "stage/player.h"
#include "stage/player_movement.h"
#include "stage/stage_data.h"
#include "stage/stage_drawing.h"
#include "stage/stage_items.h"

namespace {

// The clear: the music stops, the player gets its maxima back and leaves the map; the scene loop goes on
// with the stage's next scene and story index.
int32_t ClearStage(PlayerState* player, PlayScene* scene) {
  StartSound(soundStageClear, kPlayOnce, 1);
  sceneId = scene->stage.nextScene;
  stageNumber = scene->stage.nextStage;
  StopSound(scene->stage.bgm);
  player->hp = player->maxHp;
  player->sp = player->maxSp;
  player->x = player->y = 0;
  player->fx = player->fy = 0.0f;
  player->vx = player->vy = 0.0f;
  player->invincible = 0;
  player->actionLock = 0;
  player->savePointReached = 0;
  return 1;
}

// The release on the way out: the item list, the attack list, the enemy list, then the stage record's
// memory.
void ReleasePlayScene(PlayScene* scene) {
  std::vector<StageItem>().swap(scene->items);
  std::vector<Attack>().swap(scene->attacks);
  std::vector<Enemy>().swap(scene->enemies);
  FreeStage(&scene->stage);
}

// One frame of the death sequence, drawn in place of the player: the body lies for 59 frames, then hops
// out of the screen; Z cuts it short.
void DrawDeathSequence(PlayerState* player, PlayScene* scene) {
  scene->deathFrames += 1;
  player->invincible = 0;
  if (scene->deathFrames == 2) StartSound(player->inMap == 1 ? soundDeath : soundFallDeath, kPlayOnce, 1);
  if (scene->deathFrames < 60) {
    if (player->inMap == 1) DrawPlayer(player, scene->camX, scene->camY);
    if (IsKeyPressed(kKeyZ)) scene->deathFrames = 435;
  } else if (scene->deathFrames < 180) {
    if (IsKeyPressed(kKeyZ)) scene->deathFrames = 435;
    if (player->inMap == 1) DrawPlayerDeath(player, scene->deathFrames, scene->camX, scene->camY);
  }
}

// Draws the enemies with their hit blink, runs the dying ones on, and removes the finished ones, which
// fire their event.
void DrawEnemies(PlayScene* scene) {
  for (int32_t i = 0; i < scene->activeEnemies;) {
    Enemy& enemy = scene->enemies[i];
    if (enemy.active == 1 && scene->camX - 640 < enemy.x && enemy.x < scene->camX + 640 &&
        !(enemy.hitStun > 0 && enemy.hitStun % 12 <= 5)) {
      const int sx = enemy.x - scene->camX + 320;
      const int sy = enemy.y - scene->camY + 240;
      if (enemy.facingLeft) {
        DrawImageMirrored(sx, sy, enemyGraph[enemy.graphicId], 1);
      } else {
        DrawImage(sx, sy, enemyGraph[enemy.graphicId], 1);
      }
    }
    if (enemy.frameCounter < 0) DrawDyingEnemy(&enemy, scene->camX, scene->camY);
    if (enemy.frameCounter < -60) {
      if (enemy.eventId >= 1) scene->stage.eventFlag[enemy.eventId - 1] = 1;
      scene->enemies.erase(scene->enemies.begin() + i);
      scene->activeEnemies -= 1;
    } else {
      i += 1;
    }
  }
}

// The player as its update left it: the camera, the activation and the player's attack go by this,
// even where a later step moves the player.
struct PlayerSnapshot {
  int32_t x, y;
  uint8_t facingLeft;
  int32_t width;
};

PlayerSnapshot TakeSnapshot(const PlayerState* player) {
  return {player->x, player->y, player->facingLeft, player->width[player->pose]};
}

// Every activated enemy that is alive takes its frame; bosses wait for their patterns and stand where
// they were placed.
void UpdateEnemies(PlayScene* scene, PlayerState* player) {
  const int32_t count = scene->activeEnemies;
  for (int32_t i = 0; i < count; ++i) {
    Enemy& enemy = scene->enemies[i];
    if (enemy.active != 1 || enemy.frameCounter < 0) continue;
    if (enemy.isBoss == 0) UpdateEnemy(&enemy, player, &scene->stage);
  }
}

// Every activated item takes its frame; the finished ones fire their event and leave.
void UpdateItems(PlayScene* scene) {
  for (int32_t i = 0; i < scene->activeItems;) {
    StageItem& item = scene->items[i];
    UpdateStageItem(&item, &scene->stage);
    if (item.life < 0) {
      if (item.eventId >= 1) scene->stage.eventFlag[item.eventId - 1] = 1;
      scene->items.erase(scene->items.begin() + i);
      scene->activeItems -= 1;
    } else {
      i += 1;
    }
  }
}

// The enemies' bodies against the player, with its invincibility tested once for the whole pass, so that
// several enemies can hurt it in one frame.
void ResolveBodyContact(PlayScene* scene, PlayerState* player) {
  if (player->invincible >= 1) return;
  const int32_t count = scene->activeEnemies;
  for (int32_t i = 0; i < count; ++i) {
    Enemy& enemy = scene->enemies[i];
    if (enemy.frameCounter >= 0 && enemy.active == 1) TouchEnemy(&enemy, player);
  }
}

// The player against the pickups, save points, event markers and the goal; whether it reached the goal.
// A dead body takes no pickup and reaches no save point.
bool TouchItems(PlayScene* scene, PlayerState* player) {
  if (player->inMap != 1) return false;
  for (int32_t i = 0; i < scene->activeItems; ++i) {
    StageItem& item = scene->items[i];
    if (item.type <= 100) continue;
    const bool restores =
        item.type == ItemHpPickup || item.type == ItemSpPickup || item.type == ItemSavePoint;
    if (player->hp <= 0 && restores) continue;
    scene->touchResult = TouchStageItem(player, &item);
    if (scene->touchResult == kTouchGoal) return true;
  }
  return false;
}

void DrawItems(const PlayScene* scene) {
  for (int32_t i = 0; i < scene->activeItems; ++i) {
    const StageItem& item = scene->items[i];
    if (item.active == 1 && scene->camX - 640 < item.x && item.x < scene->camX + 640) {
      DrawImage(item.x - scene->camX + 320, item.y - scene->camY + 240, itemGraph[item.slot], 1);
    }
  }
}

// The frame's picture: the stage, the enemies, the time bar, the items, the status bars and the player
// or its death.
void DrawPlayFrame(PlayScene* scene, PlayerState* player) {
  DrawStage(&scene->stage, scene->camX, scene->camY);
  DrawEnemies(scene);
  if (scene->stage.timed) DrawTimeGauge(&scene->stage, scene->frameCount);
  DrawItems(scene);
  DrawAttacks(scene);
  DrawStatusBars(player);
  if (player->hp > 0) {
    DrawPlayer(player, scene->camX, scene->camY);
  } else {
    DrawDeathSequence(player, scene);
  }
}

// The camera follows the player's point but keeps the view inside the map.
int32_t FollowWithin(int32_t p, int32_t low, int32_t high) {
  if (p < low) return low;
  if (high < p) return high;
  return p;
}

}  // namespace

void ResetStageObjects(PlayerState* player, std::vector<Enemy>* enemies, std::vector<StageItem>* items,
                       StageData* stage) {
  enemies->clear();
  items->clear();
  itemMapWidth = MapPixelWidth(stage);
  itemMapHeight = MapPixelHeight(stage);
  for (const StageObjectEntry& entry : stage->objects) {
    if (entry.kind >= 1) {
      Enemy enemy{};
      CreateEnemy(&enemy, entry.x, entry.y, entry.kind);
      enemy.mapPixelW = MapPixelWidth(stage);
      enemy.mapPixelH = MapPixelHeight(stage);
      if (entry.eventId > 0) enemy.eventId = entry.eventId;
      enemies->push_back(enemy);
      continue;
    }
    StageItem item = CreateStageItem(stage, entry.x, entry.y, entry.kind);
    if (entry.eventId > 0) {
      item.eventId = entry.eventId;
      // An object of an event whose dialogue was seen on an earlier visit leaves at its first update.
      if (player->seen[stage->eventScenario[entry.eventId - 1]] == 1) item.life = -3;
    }
    items->push_back(item);
  }
}

void UpdateCamera(PlayScene* scene, int32_t px, int32_t py) {
  scene->camX = FollowWithin(px, 320, scene->camMaxX);
  scene->camY = FollowWithin(py, 240, scene->camMaxY);
}

void ActivateObjects(PlayScene* scene, int32_t px) {
  const StageData& stage = scene->stage;
  while (scene->spawnCursor < stage.objectCount) {
    const StageObjectEntry& entry = stage.objects[scene->spawnCursor];
    if (entry.x >= px + 520 && entry.x >= 640 && stage.spawnAll == 0) break;
    if (entry.kind >= 1) {
      scene->enemies[scene->activeEnemies].active = 1;
      scene->activeEnemies += 1;
    } else {
      scene->items[scene->activeItems].active = 1;
      scene->activeItems += 1;
    }
    scene->spawnCursor += 1;
  }
}

void SetUpPlayScene(PlayScene* scene, PlayerState* player) {
  StageData& stage = scene->stage;
  LoadStage(&stage);
  scene->camMaxX = MapPixelWidth(&stage) - 320;
  scene->camMaxY = MapPixelHeight(&stage) - 240;
  player->x = stage.startX;
  player->fx = static_cast<float>(stage.startX);
  player->y = stage.startY;
  player->fy = static_cast<float>(stage.startY);
  player->mapPixelW = MapPixelWidth(&stage);
  player->mapPixelH = MapPixelHeight(&stage);
  ResetStageObjects(player, &scene->enemies, &scene->items, &stage);
  StartSound(stage.bgm, kPlayLoop, 1);
}

PlayFrameResult RunPlayFrame(PlayScene* scene, PlayerState* player) {
  scene->frameCount += 1;
  if (player->hp != 0) scene->attackRequest = UpdatePlayer(player, &scene->stage);
  const PlayerSnapshot snapshot = TakeSnapshot(player);
  UpdateEnemies(scene, player);
  UpdateItems(scene);
  UpdateAttacks(scene, player);
  UpdateCamera(scene, snapshot.x, snapshot.y);
  ActivateObjects(scene, snapshot.x);
  CreatePlayerAttack(scene, player, snapshot.facingLeft, snapshot.x, snapshot.y, snapshot.width);
  CreateEnemyAttacks(scene, player);
  ResolveBodyContact(scene, player);
  if (TouchItems(scene, player)) {
    ClearStage(player, scene);
    return kFrameCleared;
  }
  ResolveAttackHits(scene, player);
  DrawPlayFrame(scene, player);
  // Escape ends the program at once.
  if (IsKeyDown(kKeyEscape) == 1) ExitProgram(0);
  return kFrameGoesOn;
}

namespace {
const PlayScene* runningScene = nullptr;

// Marks a play scene as the one in progress for as long as its call runs.
struct RunningSceneMark {
  explicit RunningSceneMark(const PlayScene* scene) { runningScene = scene; }
  ~RunningSceneMark() { runningScene = nullptr; }
  RunningSceneMark(const RunningSceneMark&) = delete;
  RunningSceneMark& operator=(const RunningSceneMark&) = delete;
};
}  // namespace

const PlayScene* RunningPlayScene() { return runningScene; }

int32_t PlayStage(PlayerState* player) {
  PlayScene scene;
  const RunningSceneMark mark(&scene);
  SetUpPlayScene(&scene, player);
  for (;;) {
    if (PresentFrame() != 0 || PumpMessages() != 0 || ClearScreen() != 0 || UpdateKeyCounters() != 0) {
      StopSound(scene.stage.bgm);
      ReleasePlayScene(&scene);
      return 0;
    }
    if (RunPlayFrame(&scene, player) == kFrameCleared) {
      ReleasePlayScene(&scene);
      return 1;
    }
  }
}
