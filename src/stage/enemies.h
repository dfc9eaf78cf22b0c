// Enemies: the record every animal, person, car and boss shares, the per-slot picture and motion
// tables, and the routines that build, move, hurt, touch, update and draw them.
#pragma once

#include <cstdint>

struct PlayerState;
struct StageData;

// The picture slots (graphicId) that the behaviour tells apart. A kind's first picture goes into slot
// kind - 1 and its later forms into the slots after it; the placed kinds come first, the event kinds and
// the bosses from slot 500 on.
// clang-format off
enum EnemySlot : int32_t {
  kSlotMouse = 0, kSlotRabbit, kSlotChick, kSlotFox, kSlotFoxClawing, kSlotSnake, kSlotPenguin,
  kSlotPenguinSliding, kSlotBear, kSlotWolf, kSlotWolfLeaping,
  kSlotFirstDog = 11, kSlotLastDog = 22,        // four dogs, three forms each
  kSlotFirstCat = 23, kSlotLastCat = 34,        // four cats, three forms each
  kSlotFirstPerson = 35, kSlotLastPerson = 48,
  kSlotFirstCar = 49, kSlotLastCar = 51,
  kSlotEventMouse = 500, kSlotEventFox, kSlotEventFoxClawing,
  kSlotBlackFox = 503, kSlotBlackFoxLeap, kSlotBlackFoxDance1, kSlotBlackFoxDance2,
  kSlotEventBear = 507,
  kSlotSkyMage = 508, kSlotSkyMageCast, kSlotSkyMageAloft,
  kSlotFireMage = 511, kSlotFireMageAloft,
  kSlotWitch = 513, kSlotWitchAloft,
  kSlotGunnerBomb1 = 515, kSlotGunnerBomb2, kSlotGunnerShots, kSlotGunnerMissiles,
  kSlotFighter = 519, kSlotFighterStack1, kSlotFighterWind, kSlotFighterStack2, kSlotFighterArm,
  kSlotFighterArmReaching, kSlotFighterDash,
};
// clang-format on

struct Enemy {
  float fx, fy;
  float vx;
  float vy;
  int32_t phaseStartFrame;
  int32_t moveDir;
  uint8_t phaseFlag;
  uint8_t guardHit;
  uint8_t airborne;
  uint8_t facingLeft;
  int32_t mapPixelW, mapPixelH;
  int32_t graphicId;
  int32_t targetX, targetY;
  int32_t actionTimer;
  int32_t x, y;
  int32_t frameCounter;
  int32_t stateFrames;
  float hp;
  float maxHp;
  float attackPower;
  int32_t aiState;
  uint8_t isBoss;
  int32_t eventId;
  int32_t hitStun;
  int32_t active;
  int32_t attackRequest;
};

constexpr int kEnemySlots = 600;
extern int32_t enemyGraph[kEnemySlots];
extern int32_t enemyWidth[kEnemySlots];
extern int32_t enemyHeight[kEnemySlots];
extern float enemyGravity[kEnemySlots];
extern float enemyJumpSpeed[kEnemySlots];
extern float enemyAccel[kEnemySlots];
extern float enemyMaxSpeed[kEnemySlots];
extern int32_t puffGraph;

// Whether the kind owns a row of the kinds table (a placed or event enemy the game can build).
bool IsEnemyKind(int32_t kind);
Enemy* CreateEnemy(Enemy* enemy, int32_t x, int32_t y, int32_t kind);
// Forgets the loaded enemy pictures and motion values (a new run of the program loads them again).
void ResetEnemyTables();

// Sideways: kMoveDone, kMoveStopped (the caller turns the enemy), or held without a move: the code of the
// tile met, or x when the enemy is flush against a wall with a fraction left over.
int32_t MoveEnemyX(Enemy* enemy, float dx, const StageData* stage);
// kMoveDone, kMoveStopped (landed or fell out of the map) or kMoveBumped.
int32_t MoveEnemyY(Enemy* enemy, float dy, const StageData* stage);
void DamageEnemy(Enemy* enemy, float amount, bool flagged);
struct EnemyHitBox {
  int32_t left, top, right, bottom;  // right and bottom exclusive
};
EnemyHitBox GetEnemyHitBox(const Enemy* enemy);
int32_t TouchEnemy(Enemy* enemy, PlayerState* player);
int32_t DrawDyingEnemy(Enemy* enemy, int32_t camX, int32_t camY);
// The dying enemy squeezed as far as its countdown has gone, under its cloud; nothing for a boss.
void DrawEnemySqueeze(const Enemy& enemy, int32_t camX, int32_t camY);

int32_t UpdateEnemy(Enemy* enemy, PlayerState* player, const StageData* stage);
int32_t AccelerateEnemy(Enemy* enemy, bool toLeft, float step);
