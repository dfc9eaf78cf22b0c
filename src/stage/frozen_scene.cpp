// The frozen scene: the stage, the enemies, the items, the attacks and the status bars drawn dimmed, with
// nothing moving but the dying enemies behind the pause menu and the dialogue.
#include "stage/frozen_scene.h"

#include "platform.h"
#include "stage/attacks/attack.h"
#include "stage/enemies.h"
#include "stage/play_scene.h"
#include "stage/player.h"
#include "stage/stage_drawing.h"
#include "stage/stage_items.h"

namespace {

constexpr int kTransparent = 1;
// The dying squeeze lasts until the countdown passes this.
constexpr int32_t kLastDyingFrame = -60;

// Each erase shifts the next enemy into index i, so i advances only when no enemy left;
// kAsPictures draws active enemies and nothing of the dying.
void DrawFrozenEnemies(PlayScene* scene, DyingEnemies dying) {
  for (int32_t i = 0; i < scene->activeEnemies;) {
    const Enemy& enemy = scene->enemies[i];
    if (enemy.active == 1) DrawEnemyPicture(enemy, scene->camX, scene->camY);
    if (dying == DyingEnemies::kGoOn && AdvanceDyingEnemy(scene, i)) continue;
    if (dying == DyingEnemies::kHeld && enemy.frameCounter < 0)
      DrawEnemySqueeze(enemy, scene->camX, scene->camY);
    i += 1;
  }
}

void DrawFrozenItems(const PlayScene* scene) {
  for (int32_t i = 0; i < scene->activeItems; ++i) {
    const StageItem& item = scene->items[i];
    if (item.active == 1) {
      DrawImage(item.x - scene->camX + 320, item.y - scene->camY + 240, itemGraph[item.slot], kTransparent);
    }
  }
}

void DrawFrozenAttacks(PlayScene* scene) {
  for (Attack& attack : scene->attacks) {
    if (attack.age >= 0) DrawAttack(&attack, scene->camX, scene->camY);
  }
}

}  // namespace

void DrawEnemyPicture(const Enemy& enemy, int32_t camX, int32_t camY) {
  // Hidden in six frames of every twelve: hitStun 120 gives 120 % 12 = 0 and is hidden, 119 gives
  // 11 and is drawn.
  if (enemy.hitStun > 0 && enemy.hitStun % 12 <= 5) return;
  // The offsets place the camera's point at screen position (320, 240).
  const int sx = enemy.x - camX + 320;
  const int sy = enemy.y - camY + 240;
  if (enemy.facingLeft) {
    DrawImageMirrored(sx, sy, enemyGraph[enemy.graphicId], kTransparent);
  } else {
    DrawImage(sx, sy, enemyGraph[enemy.graphicId], kTransparent);
  }
}

bool AdvanceDyingEnemy(PlayScene* scene, int32_t index) {
  Enemy& enemy = scene->enemies[index];
  // DrawDyingEnemy lowers a regular enemy's counter by one, so one dying from -2 leaves on the
  // 59th call (-61); a boss is set to -62 and leaves on its first call.
  if (enemy.frameCounter < 0) DrawDyingEnemy(&enemy, scene->camX, scene->camY);
  // An enemy that is not dying (counter 0 or more) also stays.
  if (enemy.frameCounter >= kLastDyingFrame) return false;
  // eventId counts from 1; 0 fires no event.
  if (enemy.eventId > 0) scene->stage.eventFlag[enemy.eventId - 1] = 1;
  scene->enemies.erase(scene->enemies.begin() + index);
  scene->activeEnemies -= 1;
  return true;
}

void DrawFrozenScene(const PlayerState* player, PlayScene* scene, DyingEnemies dying) {
  // The tint stays at 128 after the call; the menus and dialogue set it back to 255 before their
  // own drawing.
  SetTintColor(128, 128, 128);
  DrawStage(&scene->stage, scene->camX, scene->camY);
  DrawFrozenEnemies(scene, dying);
  DrawFrozenItems(scene);
  DrawFrozenAttacks(scene);
  DrawStatusBars(player);
}

int32_t ShowFrozenScene(const PlayerState* player, PlayScene* scene, DyingEnemies dying) {
  DrawFrozenScene(player, scene, dying);
  return PresentFrame();
}
