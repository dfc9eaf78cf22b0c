// Attacks: the record every claw, skill, shot, beam, magic circle, flame, explosion and invisible trigger
// shares, the per-kind picture tables, and the routines that create, update, hit, draw and move them.
#pragma once

#include <cstdint>
#include <cstring>

struct PlayerState;
struct StageData;
struct Enemy;
struct StageItem;

// The attack kinds, by the number that the requests, the per-kind tables and the spawns use. The kinds
// from 301 on are the later steps of a base kind: an update turns the base kind into them in place, and
// they get their pictures when the base kind loads its own.
// clang-format off
enum AttackKind : int32_t {
  kClaw = 0,             // the player's claw
  kStraightShot = 1,     // the mouse's shot, 2 pixels a frame
  kSeekingShot = 2,      // the rabbit's shot, creeping 5 pixels a frame at the player
  kEnemyClaw = 3,        // the fox's and the bear's claw, flung at the player
  kBeam = 4,             // the black fox's beam
  kThrownFire = 5,       // burns where it lands (kGroundFire1..5)
  kThrownIce = 6,        // the player's first skill and the bosses' ice; lies where it lands (kGroundIce1..3)
  kThrownSalmon = 7,     // the bear's throw
  kPinCircle = 8,        // magic circle that sends five homing pins
  kBeamCircle = 9,       // magic circle that sends beams, then a fan of star shots
  kHomingPin = 10,
  kStarShot = 11,        // arcing
  kSlowBeam = 12,
  kFastBeam = 13,
  kIceBurst = 14,        // the player's second skill and the mages' ice: bursts, then an icicle falls
  kRollingFireCircle = 15,  // rolls along dropping falling flames
  kFallingFlame = 16,    // falls, then burns up and down again (kRisingFlame1..4)
  kFlameCircle = 17,     // magic circle that sends flames
  kFlame = 18,           // rises from the flame circle
  kFreezeCircle = 19,    // magic circle that sets a freeze
  kFreeze = 20,          // grows (kFreeze2..4), then bursts into eight shards
  kBulletColumn = 21,    // sends a sweeping column of small bullets
  kColumnBullet = 22,    // becomes one of kColumnBullet1..8 at its creation
  kIceWave = 23,         // the player's third skill and the witch's wave along the ground
  kPaw = 24,             // the cat's paw
  kCounterOneBeam = 25,  // the people's counter sign, firing one beam
  kAimedShot = 26,
  kMissile = 27,         // homing; explodes where it is stopped
  kCounterTwoBeams = 28,
  kCounterLaunch = 29,   // throws the player up and sets it down at the map's top-left
  kFireBomb = 30,        // lobbed; bursts into eight fire drops
  kStack = 31,           // rolls in from behind its owner (kStack2..5)
  kRing = 32,
  kWind = 33,            // (kWind2..5)
  kExplosionSpot = 34,   // invisible: sets off an explosion in front of its owner
  kCounterSign = 35,
  kGroundFire1 = 301, kGroundFire2, kGroundFire3, kGroundFire4, kGroundFire5,
  kGroundIce1 = 306, kGroundIce2, kGroundIce3,
  kIceBurst2 = 309, kIceBurst3, kIceBurst4, kIceBurst5, kIceBurst6, kIceBurst7,
  kIcicle = 315,         // falls from the ice burst, lies, melts
  kRisingFlame1 = 316, kRisingFlame2, kRisingFlame3, kRisingFlame4,
  kFreeze2 = 320, kFreeze3, kFreeze4,
  kFreezeShard1 = 323, kFreezeShard2, kFreezeShard3, kFreezeShard4,
  kColumnBullet1 = 327, kColumnBullet2, kColumnBullet3, kColumnBullet4, kColumnBullet5, kColumnBullet6,
  kColumnBullet7, kColumnBullet8,
  kExplosion = 335,
  kFireDrop = 336,
  kStack2 = 337, kStack3, kStack4, kStack5,
  kWind2 = 341, kWind3, kWind4, kWind5,
};
// clang-format on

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

// The landing age of the icicle and the radius of the explosion live in the four bytes of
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
