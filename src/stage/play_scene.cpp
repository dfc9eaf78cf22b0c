// The play scene: set-up, then one pass of the frame loop per displayed frame: clock, player, items,
// camera, activation, touches, drawing, Escape; and the ways out: death, clear, failure.
#include "stage/play_scene.h"

#include <vector>

#include "platform.h"
#include "shell/frame_head.h"
#include "shell/key_counters.h"
#include "shell/menu.h"
#include "shell/navigation.h"
#include "shell/shared_resources.h"
#include "stage/bosses/boss.h"
#include "stage/frozen_scene.h"
#include "stage/in_play_menus.h"
#include "stage/in_stage_dialogue.h"
#include "stage/play_attacks.h"
#include "stage/player.h"
#include "stage/player_movement.h"
#include "stage/stage_clear_effect.h"
#include "stage/stage_data.h"
#include "stage/stage_drawing.h"
#include "stage/stage_items.h"

namespace {

// The clear: the clear sound over the frozen scene's letters until the player confirms, then the music
// stops and the player gets its maxima back and leaves the map; the scene loop goes on with the stage's
// next scene and story index.
void ClearStage(PlayerState* player, PlayScene* scene) {
  StartSound(soundStageClear, kPlayOnce, 1);
  PlayStageClear(scene, player);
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
  // A player cleared while lying fallen out of the map would touch nothing in the next stage.
  player->inMap = 1;
}

// The stage is cleared in the middle of the frame; the rest of the frame does not run.
PlayFrameResult LeaveCleared(PlayScene* scene, PlayerState* player) {
  ClearStage(player, scene);
  return kFrameCleared;
}

// Back to the title: the scene loop resets the player record.
void LeaveToTitle(PlayerState* player, PlayScene* scene) {
  player->hp = player->maxHp;
  player->savePointReached = 0;
  sceneId = SceneReset;
  StopSound(scene->stage.bgm);
}

// The release on the way out: the item list, the attack list, the enemy list, then the stage record's
// memory.
void ReleasePlayScene(PlayScene* scene) {
  std::vector<StageItem>().swap(scene->items);
  std::vector<Attack>().swap(scene->attacks);
  std::vector<Enemy>().swap(scene->enemies);
  FreeStage(&scene->stage);
}

// A new attempt from the stage's objects: the lists built anew, the counters and the clock at 0.
void RebuildAttempt(PlayScene* scene, PlayerState* player) {
  ResetStageObjects(player, &scene->attacks, &scene->enemies, &scene->items, &scene->stage);
  scene->spawnCursor = 0;
  scene->activeEnemies = 0;
  scene->activeItems = 0;
  scene->frameCount = 0;
  scene->deathFrames = 0;
}

// A new attempt puts the player at a place, standing still and free to act, falling onto the ground.
void PlacePlayerAt(PlayerState* player, int32_t x, int32_t y) {
  player->x = x;
  player->fx = static_cast<float>(x);
  player->y = y;
  player->fy = static_cast<float>(y);
  player->vx = player->vy = 0.0f;
  player->invincible = 0;
  player->actionLock = 0;
  player->airborne = 1;
}

// The restart: the stage from its start with full hit and skill points. Fired events, the save point
// reached, the maxima and the music stay.
void RestartStage(PlayScene* scene, PlayerState* player) {
  RebuildAttempt(scene, player);
  player->hp = player->maxHp;
  player->sp = player->maxSp;
  PlacePlayerAt(player, scene->stage.startX, scene->stage.startY);
  player->inMap = 1;
}

// The resume: the stage from the last save point, with the hit and skill points stored there.
void ResumeAtSavePoint(PlayScene* scene, PlayerState* player) {
  RebuildAttempt(scene, player);
  PlacePlayerAt(player, player->saveX, player->saveY);
  player->hp = static_cast<float>(player->saveHp);
  player->sp = player->saveSp;
}

// How a frame ends after its drawing.
enum FrameEnd { kEndNormally, kEndNewAttempt, kEndToTitle };

// Carries out a choice of the pause or game-over menu that leaves the present attempt.
FrameEnd ActOnMenuChoice(PlayScene* scene, PlayerState* player, int32_t choice, bool resumeOffered) {
  if (resumeOffered && choice == kGameOverResume) {
    ResumeAtSavePoint(scene, player);
    return kEndNewAttempt;
  }
  if (choice == kPauseRestart) {
    RestartStage(scene, player);
    return kEndNewAttempt;
  }
  if (choice == kPauseTitle) {
    LeaveToTitle(player, scene);
    return kEndToTitle;
  }
  return kEndNormally;
}

// One frame of the death sequence, drawn in place of the player: the body lies for 59 frames, then hops
// out of the screen, the scene fades to black and the game-over menu opens; Z cuts it short.
FrameEnd RunDeathSequence(PlayerState* player, PlayScene* scene) {
  scene->deathFrames += 1;
  player->invincible = 0;
  if (scene->deathFrames == 2) StartSound(player->inMap == 1 ? soundDeath : soundFallDeath, kPlayOnce, 1);
  if (scene->deathFrames < 60) {
    if (player->inMap == 1) DrawPlayer(player, scene->camX, scene->camY);
    if (IsKeyPressed(kKeyZ)) scene->deathFrames = 435;
  } else if (scene->deathFrames < 180) {
    if (IsKeyPressed(kKeyZ)) scene->deathFrames = 435;
    if (player->inMap == 1) DrawPlayerDeath(player, scene->deathFrames, scene->camX, scene->camY);
  } else if (RunGameOverMenu(&scene->deathFrames, player->savePointReached) == 1) {
    player->inMap = 1;
    return ActOnMenuChoice(scene, player, menuCursor, true);
  }
  return kEndNormally;
}

// Draws the enemies with their hit blink, runs the dying ones on, and removes the finished ones, which
// fire their event.
void DrawEnemies(PlayScene* scene) {
  for (int32_t i = 0; i < scene->activeEnemies;) {
    const Enemy& enemy = scene->enemies[i];
    if (enemy.isBoss != 0) {
      // A boss's gauge and caption stay on screen wherever it stands.
      DrawBossHpGauge(&enemy);
      DrawBossCaption(&enemy);
    }
    if (enemy.active == 1 && scene->camX - 640 < enemy.x && enemy.x < scene->camX + 640) {
      DrawEnemyPicture(enemy, scene->camX, scene->camY);
    }
    if (!AdvanceDyingEnemy(scene, i)) i += 1;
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

// Every activated enemy that is alive takes its frame, a boss by its own pattern.
void UpdateEnemies(PlayScene* scene, PlayerState* player) {
  const int32_t count = scene->activeEnemies;
  for (int32_t i = 0; i < count; ++i) {
    Enemy& enemy = scene->enemies[i];
    if (enemy.active != 1 || enemy.frameCounter < 0) continue;
    if (enemy.isBoss != 0) {
      UpdateBoss(&enemy, &scene->stage, player);
    } else {
      UpdateEnemy(&enemy, player, &scene->stage);
    }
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

// The frame's picture: the stage, the enemies, the time bar, the items, the attacks, the status bars
// and the player or its death, which may end the attempt.
FrameEnd DrawPlayFrame(PlayScene* scene, PlayerState* player) {
  DrawStage(&scene->stage, scene->camX, scene->camY);
  DrawEnemies(scene);
  if (scene->stage.timed) DrawTimeGauge(&scene->stage, scene->frameCount);
  DrawItems(scene);
  DrawAttacks(scene);
  DrawStatusBars(player);
  if (player->hp > 0) {
    DrawPlayer(player, scene->camX, scene->camY);
    return kEndNormally;
  }
  return RunDeathSequence(player, scene);
}

// The time-up of a timed stage plays its dialogue when the clock reaches the limit; whether it ends the
// stage.
bool PlayTimeUp(PlayScene* scene, PlayerState* player) {
  const StageData& stage = scene->stage;
  if (!stage.timed || scene->frameCount != stage.timeLimit) return false;
  return PlayScenario(scene, player, stage.eventScenario[stage.eventCount]) == 1;
}

// Every fired event whose dialogue the player has not seen plays it, in event order; whether one of them
// ends the stage.
bool PlayEventDialogues(PlayScene* scene, PlayerState* player) {
  for (int32_t i = 0; i < scene->stage.eventCount; ++i) {
    const int32_t scenario = scene->stage.eventScenario[i];
    if (scene->stage.eventFlag[i] != 1 || player->seen[scenario] != 0) continue;
    if (PlayScenario(scene, player, scenario) == 1) return true;
  }
  return false;
}

// The camera follows the player's point but keeps the view inside the map.
int32_t FollowWithin(int32_t p, int32_t low, int32_t high) {
  if (p < low) return low;
  if (high < p) return high;
  return p;
}

}  // namespace

void ResetStageObjects(PlayerState* player, std::vector<Attack>* attacks, std::vector<Enemy>* enemies,
                       std::vector<StageItem>* items, StageData* stage) {
  attacks->clear();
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
  ResetStageObjects(player, &scene->attacks, &scene->enemies, &scene->items, &stage);
  StartSound(stage.bgm, kPlayLoop, 1);
}

PlayFrameResult RunPlayFrame(PlayScene* scene, PlayerState* player) {
  scene->frameCount += 1;
  if (PlayTimeUp(scene, player)) return LeaveCleared(scene, player);
  if (player->hp != 0) scene->attackRequest = UpdatePlayer(player, &scene->stage);
  const PlayerSnapshot snapshot = TakeSnapshot(player);
  UpdateEnemies(scene, player);
  UpdateItems(scene);
  UpdateAttacks(scene, player);
  UpdateCamera(scene, snapshot.x, snapshot.y);
  ActivateObjects(scene, snapshot.x);
  if (PlayEventDialogues(scene, player)) return LeaveCleared(scene, player);
  CreatePlayerAttack(scene, player, snapshot.facingLeft, snapshot.x, snapshot.y, snapshot.width);
  CreateEnemyAttacks(scene, player);
  ResolveBodyContact(scene, player);
  if (TouchItems(scene, player)) return LeaveCleared(scene, player);
  ResolveAttackHits(scene, player);
  if (IsKeyPressed(kKeyS)) {
    // The frame that opens the pause draws nothing of its own and does not test Escape.
    RunPauseMenu(player, scene);
    return ActOnMenuChoice(scene, player, menuCursor, false) == kEndToTitle ? kFrameLeftForTitle
                                                                            : kFrameGoesOn;
  }
  switch (DrawPlayFrame(scene, player)) {
    case kEndToTitle:
      return kFrameLeftForTitle;
    case kEndNewAttempt:
      return kFrameGoesOn;
    case kEndNormally:
      break;
  }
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
    if (PresentAndBeginFrame() != 0) {
      StopSound(scene.stage.bgm);
      ReleasePlayScene(&scene);
      return 0;
    }
    if (RunPlayFrame(&scene, player) != kFrameGoesOn) {
      ReleasePlayScene(&scene);
      return 1;
    }
  }
}
