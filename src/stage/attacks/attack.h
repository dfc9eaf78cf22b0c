// Attacks: the record every claw, skill, shot, beam, magic circle, flame, explosion and invisible trigger
// shares, the per-kind picture tables, and the routines that create, update, hit, draw and move them.
#pragma once

#include <cstdint>
#include <cstring>

struct PlayerState;
struct StageData;
struct Enemy;
struct StageItem;

struct Attack {
  uint8_t facingLeft;
  int32_t kind;
  float param[7];
  float fx, fy;
  int32_t age;
  float damage;
  float spawnRequest[10];
  uint8_t spawnFacing;
  float spawnSlots[10][10];
  uint8_t spawnSlotFacing[10];
  float ay;
  int32_t type;
  float vx, vy;
};

// Whose attack it is.
enum : int32_t {
  kAttackByPlayer = 1,  // hits enemies and blocks
  kAttackByEnemy = 2,   // hits the player
};

// The landing age of kinds 314 and 315 and the radius of the explosion live in the four bytes of
// param[5] as an integer; the bytes are copied, never reinterpreted through a pointer.
inline int32_t AttackParamInt(const Attack* attack) {
  int32_t value;
  std::memcpy(&value, &attack->param[5], sizeof value);
  return value;
}
inline void SetAttackParamInt(Attack* attack, int32_t value) {
  std::memcpy(&attack->param[5], &value, sizeof value);
}

constexpr int kAttackKinds = 600;
extern int32_t attackGraph[kAttackKinds];
extern int32_t attackWidth[kAttackKinds];
extern int32_t attackHeight[kAttackKinds];
// The map's size in pixels for the attack movers; the attack update sets it from the stage.
extern int32_t attackMapWidth;
extern int32_t attackMapHeight;

// Fills the record for a kind, loading the kind's pictures on its first use; returns the record.
Attack* CreateAttack(uint8_t facingLeft, Attack* attack, int32_t x, int32_t y, int32_t type, int32_t kind,
                     int32_t width, const PlayerState* player, float power);
// Forgets the loaded attack pictures (a new run of the program loads them again).
void ResetAttackTables();

// Advances the attack one frame: 0 nothing to create, 1 one child from spawnRequest, n >= 2 n children
// from spawnSlots.
int32_t UpdateAttack(Attack* attack, PlayerState* player, const StageData* stage);

// The three hit tests of one attack against one target.
int32_t HitPlayerWithAttack(Attack* attack, PlayerState* player);
int32_t HitEnemyWithAttack(Attack* attack, Enemy* enemy);
// The released pickup's kind (-101, -102) when the claw broke an item block, else 0.
int32_t HitItemWithAttack(Attack* attack, StageItem* item);

void DrawAttack(Attack* attack, int32_t camX, int32_t camY);

// 1 moved the whole distance, 0 stopped, any other value held (not moved at all).
int32_t MoveAttackX(Attack* attack, float dx, const StageData* stage);
// 1 moved (or held at the top edge), 0 landed or at the bottom edge, -1 bumped a ceiling.
int32_t MoveAttackY(Attack* attack, float dy, const StageData* stage);
