// The play scene's attack steps: the attack pass with its children, the new attacks of the player and the
// enemies, the hit pass with the blocks that break, and the attacks' drawing.
#include "stage/play_attacks.h"

#include "stage/attacks/attack.h"
#include "stage/enemies.h"
#include "stage/play_scene.h"
#include "stage/player.h"
#include "stage/player_movement.h"
#include "stage/stage_items.h"

namespace {

// Appends one new attack; the record is filled from a cleared one, so nothing of an earlier attack
// carries over.
void AppendAttack(PlayScene* scene, uint8_t facingLeft, int32_t x, int32_t y, int32_t type, int32_t kind,
                  int32_t width, PlayerState* player, float power) {
  Attack attack{};
  CreateAttack(facingLeft, &attack, x, y, type, kind, width, player, power);
  scene->attacks.push_back(attack);
}

// Appends the children an update asked for: one from the request, or n from the slots, in slot order.
void AppendChildren(PlayScene* scene, const Attack& parent, int32_t count, PlayerState* player) {
  if (count == 1) {
    const float* r = parent.spawnRequest;
    AppendAttack(scene, parent.spawnFacing, static_cast<int32_t>(r[0]), static_cast<int32_t>(r[1]),
                 static_cast<int32_t>(r[2]), static_cast<int32_t>(r[3]), static_cast<int32_t>(r[4]), player,
                 parent.damage);
    return;
  }
  for (int32_t j = 0; j < count && j < 10; ++j) {
    const float* r = parent.spawnSlots[j];
    AppendAttack(scene, parent.spawnSlotFacing[j], static_cast<int32_t>(r[0]), static_cast<int32_t>(r[1]),
                 static_cast<int32_t>(r[2]), static_cast<int32_t>(r[3]), static_cast<int32_t>(r[4]), player,
                 parent.damage);
  }
}

// A block broken by the player releases its pickup right after the activated items, active at once and
// falling 3 pixels per frame from the block's place.
void ReleasePickup(PlayScene* scene, int32_t x, int32_t y, int32_t kind) {
  StageItem pickup = CreateStageItem(&scene->stage, x, y, kind);
  pickup.active = 1;
  pickup.fallSpeed = 3.0f;
  scene->items.insert(scene->items.begin() + scene->activeItems, pickup);
  scene->activeItems += 1;
}

void HitEnemiesAndBlocks(PlayScene* scene, Attack* attack) {
  for (int32_t i = 0; i < scene->activeEnemies; ++i) {
    Enemy& enemy = scene->enemies[i];
    if (enemy.hitStun <= 0) HitEnemyWithAttack(attack, &enemy);
  }
  for (int32_t j = 0; j < scene->activeItems; ++j) {
    StageItem& item = scene->items[j];
    const int32_t released = HitItemWithAttack(attack, &item);
    if (released != 0) ReleasePickup(scene, item.x, item.y, released);
  }
}

}  // namespace

void UpdateAttacks(PlayScene* scene, PlayerState* player) {
  std::vector<Attack>& attacks = scene->attacks;
  // The bound is read anew at every turn, so children appended in this pass are advanced in it too.
  for (size_t i = 0; i < attacks.size();) {
    if (attacks[i].age < 0) {
      attacks.erase(attacks.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const int32_t children = UpdateAttack(&attacks[i], player, &scene->stage);
    if (children > 0) {
      const Attack parent = attacks[i];  // the append may move the list
      AppendChildren(scene, parent, children, player);
    }
    i += 1;
  }
}

void CreatePlayerAttack(PlayScene* scene, PlayerState* player, uint8_t facingLeft, int32_t px, int32_t py,
                        int32_t width) {
  if (scene->attackRequest >= 1) {
    const int32_t kind = scene->attackRequest == kRequestClaw ? kClaw : scene->attackRequest;
    AppendAttack(scene, facingLeft, px, py, kAttackByPlayer, kind, width, player, 1.0f);
  }
  scene->attackRequest = kRequestNone;
}

void CreateEnemyAttacks(PlayScene* scene, PlayerState* player) {
  // The enemy's own update clears its request first thing each frame, so one request fires once.
  for (int32_t i = 0; i < scene->activeEnemies; ++i) {
    const Enemy& enemy = scene->enemies[i];
    if (enemy.active != 1 || enemy.attackRequest == 0) continue;
    AppendAttack(scene, enemy.facingLeft, enemy.x, enemy.y, kAttackByEnemy, enemy.attackRequest,
                 enemyWidth[enemy.graphicId], player, enemy.attackPower);
  }
}

void ResolveAttackHits(PlayScene* scene, PlayerState* player) {
  // Attacks that their update ended this frame still hit in it; the next attack pass erases them.
  const size_t count = scene->attacks.size();
  for (size_t i = 0; i < count; ++i) {
    Attack* attack = &scene->attacks[i];
    if (attack->type == kAttackByPlayer) {
      HitEnemiesAndBlocks(scene, attack);
    } else if (attack->type == kAttackByEnemy && player->invincible <= 0) {
      // A hit that leaves the player invincible shields it from the attacks that follow.
      HitPlayerWithAttack(attack, player);
    }
  }
}

void DrawAttacks(PlayScene* scene) {
  const float left = static_cast<float>(scene->camX - 640);
  const float right = static_cast<float>(scene->camX + 640);
  for (Attack& attack : scene->attacks) {
    if (attack.age >= 0 && left < attack.fx && attack.fx < right)
      DrawAttack(&attack, scene->camX, scene->camY);
  }
}
