// The attacks' frame: each kind's motion, its chain of later kinds, its sounds at fixed ages, and the
// children it asks the play scene for.
#include <array>
#include <cmath>

#include "platform.h"
#include "shell/shared_resources.h"
#include "stage/attacks/attack.h"
#include "stage/attacks/kind_table.h"
#include "stage/player.h"
#include "stage/stage_data.h"

namespace {

constexpr int32_t kNoChild = 0;
constexpr int32_t kOneChild = 1;
constexpr int32_t kEightChildren = 8;

// A finished attack: the play scene erases it at its next attack pass.
void End(Attack* a) { a->age = -2; }

void SoundAtAge(const Attack* a, int32_t age, int sound) {
  if (a->age == age) StartSound(sound, kPlayOnce, 1);
}

// Asks for one enemy attack of the kind at (x, y), facing as the parent.
int32_t Spawn(Attack* a, int32_t kind, float x, float y, float width = 0.0f) {
  const float request[6] = {x, y, static_cast<float>(kAttackByEnemy), static_cast<float>(kind), width, 0.0f};
  for (int i = 0; i < 6; ++i) a->spawnRequest[i] = request[i];
  a->spawnFacing = a->facingLeft;
  return kOneChild;
}

void SetSlot(Attack* a, int32_t slot, int32_t kind, float width, uint8_t facingLeft) {
  const float row[6] = {a->fx, a->fy, static_cast<float>(kAttackByEnemy), static_cast<float>(kind),
                        width, 0.0f};
  for (int i = 0; i < 6; ++i) a->spawnSlots[slot][i] = row[i];
  a->spawnSlotFacing[slot] = facingLeft;
}

// Speeds lose 1 per frame toward standing still.
void Friction(Attack* a) {
  if (a->vx > 0.0f) {
    a->vx -= 1.0f;
    if (a->vx < 0.0f) a->vx = 0.0f;
  }
  if (a->vx < 0.0f) {
    a->vx += 1.0f;
    if (a->vx > 0.0f) a->vx = 0.0f;
  }
}

void Fall(Attack* a) {
  a->vy += a->ay;
  a->fy += a->vy;
}

void Ballistic(Attack* a) {
  a->vy += a->ay;
  a->fx += a->vx;
  a->fy += a->vy;
}

// A kind held for `hold` frames passes on to `next`, counting its age anew.
void ChainAfter(Attack* a, int32_t hold, int32_t next) {
  if (a->age > hold) {
    a->kind = next;
    a->age = 1;
  }
}

// Five pixels a frame toward the player's top-left corner, split between the axes in the ratio of the
// distances; level with the player the vertical distance counts as 1.
void HomingStep(Attack* a, const PlayerState* player) {
  const float px = static_cast<float>(player->x);
  const float py = static_cast<float>(player->y);
  const float dx = a->fx - px;
  float dy = a->fy - py;
  if (-1.0f < dy && dy < 1.0f) dy = 1.0f;
  const float r = std::fabs(dx / dy);
  const float k = 5.0f / (r + 1.0f);
  const float m = 5.0f - k;
  if (a->fx > px) {
    a->fx -= m;
  } else {
    a->fx += m;
  }
  if (a->fy > py) {
    a->fy -= k;
  } else {
    a->fy += k;
  }
}

// The heading turns toward the player with a turn rate that grows by param[0] per frame up to param[2]
// and is halved while the heading is within param[2] of the target. The missile takes the short way
// round; the pink shot does not, and may turn the long way.
void TurnToward(Attack* a, const PlayerState* player, bool shortWay) {
  const float target =
      std::atan2(static_cast<float>(player->y) - a->fy, static_cast<float>(player->x) - a->fx);
  float* p = a->param;
  if (shortWay) {
    if (p[3] - target > 3.1415f) p[3] -= 6.283f;
    if (p[3] - target < -3.1415f) p[3] += 6.283f;
  }
  const float diff = p[3] - target;
  if (diff > p[2]) {
    p[1] -= p[0];
  } else if (diff < -p[2]) {
    p[1] += p[0];
  } else {
    p[1] /= 2.0f;
  }
  if (p[1] < -p[2]) p[1] = -p[2];
  if (p[1] > p[2]) p[1] = p[2];
  p[3] += p[1];
}

// What an update may read and change besides the attack itself.
struct Surroundings {
  PlayerState* player;
  const StageData* stage;
};

// ---- The claws and the shots ----

// The claws slide on with the speed they were given, losing 1 per frame; their drawing ends them.
int32_t UpdateClaw(Attack* a, const Surroundings&) {
  SoundAtAge(a, 2, soundSword2);
  a->fx += a->vx;
  if (a->kind == kEnemyClaw) a->fy += a->vy;
  Friction(a);
  return kNoChild;
}

int32_t UpdateStraightShot(Attack* a, const Surroundings&) {
  a->fx += a->facingLeft ? -2.0f : 2.0f;
  // A shot that has left the map is gone, even where no drawing ends it.
  if (a->fx + static_cast<float>(attackWidth[kStraightShot]) <= 0.0f ||
      a->fx >= static_cast<float>(attackMapWidth)) {
    End(a);
  }
  return kNoChild;
}

int32_t UpdateSeekingShot(Attack* a, const Surroundings& s) {
  HomingStep(a, s.player);
  return kNoChild;
}

int32_t UpdateBeam(Attack* a, const Surroundings&) {
  SoundAtAge(a, 2, soundSe02);
  a->fx += a->vx;
  if (a->age > (a->kind == kBeam ? 310 : 510)) End(a);
  return kNoChild;
}

// The star shot and the salmon arc under their own gravity.
int32_t UpdateArcingShot(Attack* a, const Surroundings&) {
  Ballistic(a);
  if (a->age >= 300) End(a);
  return kNoChild;
}

int32_t UpdateAimedShot(Attack* a, const Surroundings& s) {
  if (MoveAttackX(a, a->vx, s.stage) != 1) {
    End(a);
    return kNoChild;
  }
  if (MoveAttackY(a, a->vy, s.stage) != 1) End(a);
  return kNoChild;
}

// The small bullets of the column and the freeze's shards fly straight on.
int32_t UpdateColumnBullet(Attack* a, const Surroundings&) {
  a->fx += a->vx;
  if (a->age > 180) End(a);
  return kNoChild;
}

int32_t UpdateFreezeShard(Attack* a, const Surroundings&) {
  a->fx += a->vx;
  a->fy += a->vy;
  if (a->age > 120) End(a);
  return kNoChild;
}

int32_t UpdatePaw(Attack* a, const Surroundings&) {
  a->vx += a->param[6];
  a->fx += a->vx;
  if (a->age > 100) End(a);
  return kNoChild;
}

// ---- Homing ----

int32_t UpdateHomingPin(Attack* a, const Surroundings& s) {
  a->damage = 1.0f;
  TurnToward(a, s.player, false);
  a->param[6] *= 1.05f;
  a->fx += std::cos(a->param[3]) * a->param[6];
  a->fy += std::sin(a->param[3]) * a->param[6];
  if (a->age >= 300) End(a);
  return kNoChild;
}

int32_t UpdateMissile(Attack* a, const Surroundings& s) {
  TurnToward(a, s.player, true);
  a->param[6] *= a->param[4];
  a->vx = std::cos(a->param[3]) * a->param[6];
  a->vy = std::sin(a->param[3]) * a->param[6];
  bool free = MoveAttackX(a, a->vx, s.stage) == 1;
  if (free) free = MoveAttackY(a, a->vy, s.stage) == 1;
  if (free && a->age <= 3600) return kNoChild;
  End(a);
  return Spawn(a, kExplosion, a->fx + static_cast<float>(attackWidth[kMissile] / 2),
               a->fy + static_cast<float>(attackHeight[kMissile] / 2));
}

// ---- Thrown fire and ice, and what they leave on the ground ----

// Moves a thrown fire or ice: it bounces off walls and burns or freezes where it lands (or bumps).
int32_t UpdateThrown(Attack* a, const Surroundings& s) {
  a->vy += a->ay;
  if (MoveAttackX(a, a->vx, s.stage) == 0) {
    a->vx = -a->vx;
    a->facingLeft = a->facingLeft ? 0 : 1;
  }
  if (MoveAttackY(a, a->vy, s.stage) != 1) {
    const bool fire = a->kind == kThrownFire;
    const int32_t landed = fire ? kGroundFire1 : kGroundIce1;
    a->kind = landed;
    a->vx = a->vy = 0.0f;
    a->fx += static_cast<float>((attackWidth[landed] - 96) / 2);
    a->fy += static_cast<float>(attackHeight[landed] - (fire ? 80 : 96));
    a->age = 1;
  }
  return kNoChild;
}

// What a thrown fire or ice leaves where it lands: a chain of pictures from first to last, the first
// sounding at its age 2, each held 60 frames, the last until its age passes lastFrames.
int32_t LieOnGround(Attack* a, int32_t first, int32_t last, int sound, int32_t lastFrames) {
  if (a->kind == first) SoundAtAge(a, 2, sound);
  if (a->kind == last) {
    if (a->age > lastFrames) End(a);
  } else {
    ChainAfter(a, 60, a->kind + 1);
  }
  return kNoChild;
}

int32_t UpdateGroundFire(Attack* a, const Surroundings&) {
  return LieOnGround(a, kGroundFire1, kGroundFire5, soundFire01, 60);
}

int32_t UpdateGroundIce(Attack* a, const Surroundings&) {
  return LieOnGround(a, kGroundIce1, kGroundIce3, soundIce05, 120);
}

// ---- The ice burst and its icicle ----

// Four frames a picture; the last one turns into the icicle, which falls keeping its age.
int32_t UpdateIceBurst(Attack* a, const Surroundings&) {
  if (a->age < 5) return kNoChild;
  if (a->kind == kIceBurst7) {
    SetAttackParamInt(a, 0);
    a->ay = 1.0f;
    a->kind = kIcicle;
    return kNoChild;
  }
  a->kind = a->kind == kIceBurst ? kIceBurst2 : a->kind + 1;
  a->age = 1;
  return kNoChild;
}

// Falls, lies 60 frames, melts.
int32_t UpdateIcicle(Attack* a, const Surroundings& s) {
  a->vy += a->ay;
  if (AttackParamInt(a) != 0) {
    if (a->age >= AttackParamInt(a) + 60) a->age = -1;
    return kNoChild;
  }
  // The fall is tested with a short body, so that the shards land on their tips.
  attackHeight[kIcicle] = 20;
  const int32_t moved = MoveAttackY(a, a->vy, s.stage);
  attackHeight[kIcicle] = 96;
  if (a->age == 0) {
    a->age = -1;  // met the bottom of the map: gone, rather than lying there for ever
    return kNoChild;
  }
  if (moved != 1) SetAttackParamInt(a, a->age);
  return kNoChild;
}

// ---- The magic circles and their children ----

int32_t UpdatePinCircle(Attack* a, const Surroundings&) {  // five homing pins
  if (a->age == 10 || a->age == 20 || a->age == 30 || a->age == 40) return Spawn(a, kHomingPin, a->fx, a->fy);
  if (a->age == 50) return Spawn(a, kHomingPin, a->fx, a->fy + static_cast<float>(attackHeight[kPinCircle]));
  if (a->age >= 70) End(a);
  return kNoChild;
}

int32_t UpdateBeamCircle(Attack* a, const Surroundings&) {  // beams, then a fan of stars
  const float low = a->fy + static_cast<float>(attackHeight[kBeamCircle] - 10);
  if (a->age == 30) return Spawn(a, kFastBeam, a->fx, a->fy);
  if (a->age == 31) return Spawn(a, kFastBeam, a->fx, low);
  if (a->age == 60) return Spawn(a, kSlowBeam, a->fx, a->fy);
  if (a->age >= 90 && a->age <= 94) return Spawn(a, kStarShot, a->fx, a->fy);
  if (a->age == 95 || a->age == 96) return Spawn(a, kStarShot, a->fx, low);
  if (a->age >= 170) End(a);
  return kNoChild;
}

int32_t UpdateFlameCircle(Attack* a, const Surroundings&) {  // flames from the middle, the top, the bottom
  const int32_t h = attackHeight[kFlameCircle];
  if (a->age % 3 == 1 && a->age < 75) {
    if (a->age < 30) return Spawn(a, kFlame, a->fx, a->fy + static_cast<float>(h / 2));
    if (a->age < 55) return Spawn(a, kFlame, a->fx, a->fy + static_cast<float>(h / 4));
    return Spawn(a, kFlame, a->fx, a->fy + static_cast<float>((3 * h) / 4));
  }
  if (a->age > 80) End(a);
  return kNoChild;
}

int32_t UpdateFlame(Attack* a, const Surroundings&) {
  Ballistic(a);
  if (a->age > 60) End(a);
  return kNoChild;
}

// Rolls along the ground dropping a falling flame every 40 frames; a wall ends it.
int32_t UpdateRollingFireCircle(Attack* a, const Surroundings& s) {
  if (MoveAttackX(a, a->vx, s.stage) == 0) {
    End(a);
    return kNoChild;
  }
  MoveAttackY(a, a->vy, s.stage);
  if (a->age % 40 == 1) return Spawn(a, kFallingFlame, a->fx, a->fy - 50.0f);
  return kNoChild;
}

// Falls, then burns up through its four pictures and back down again.
int32_t UpdateFallingFlame(Attack* a, const Surroundings& s) {
  switch (a->kind) {
    case kFallingFlame:
      MoveAttackY(a, a->vy, s.stage);
      if (a->age == 0) {
        End(a);  // met the bottom of the map: its age would start again for ever
        return kNoChild;
      }
      if (a->age == 30) a->kind = kRisingFlame1;
      if (a->age == 260) End(a);
      break;
    case kRisingFlame1:
      if (a->age == 60) a->kind = kRisingFlame2;
      if (a->age == 250) a->kind = kFallingFlame;
      break;
    case kRisingFlame2:
      if (a->age == 90) a->kind = kRisingFlame3;
      if (a->age == 220) a->kind = kRisingFlame1;
      break;
    case kRisingFlame3:
      if (a->age == 120) a->kind = kRisingFlame4;
      if (a->age == 190) a->kind = kRisingFlame2;
      break;
    case kRisingFlame4:
      if (a->age == 150) a->kind = kRisingFlame3;
      break;
  }
  return kNoChild;
}

int32_t UpdateFreezeCircle(Attack* a, const Surroundings&) {
  if (a->age == 20) return Spawn(a, kFreeze, a->fx, a->fy);
  if (a->age > 90) End(a);
  return kNoChild;
}

// Grows a picture every 20 frames, then bursts into eight shards.
int32_t UpdateFreeze(Attack* a, const Surroundings&) {
  switch (a->kind) {
    case kFreeze:
      if (a->age == 20) a->kind = kFreeze2;
      break;
    case kFreeze2:
      if (a->age == 40) a->kind = kFreeze3;
      break;
    case kFreeze3:
      if (a->age == 60) a->kind = kFreeze4;
      break;
    case kFreeze4:
      if (a->age == 70) {
        // Two shards of each kind with opposite facing flags: the eight directions.
        for (int32_t i = 0; i < 8; ++i) SetSlot(a, i, kFreezeShard1 + i / 2, 0.0f, i % 2 == 0 ? 1 : 0);
        return kEightChildren;
      }
      if (a->age >= 80) End(a);
      break;
  }
  return kNoChild;
}

// A column of small bullets, one a frame, whose start sweeps up and down 216 pixels every 20 frames; the
// width argument tells each which of the eight bullets it is.
int32_t UpdateBulletColumn(Attack* a, const Surroundings&) {
  if (a->age >= 120) {
    End(a);
    return kNoChild;
  }
  const int32_t m = a->age % 20;
  const int32_t offset = m <= 9 ? 24 * (9 - m) : 24 * (m - 10);
  return Spawn(a, kColumnBullet, a->fx, a->fy + static_cast<float>(offset),
               static_cast<float>(kColumnBullet1 + a->age % 8));
}

// ---- The bosses' other kinds ----

int32_t UpdateIceWave(Attack* a, const Surroundings& s) {
  if (MoveAttackX(a, a->vx, s.stage) != 1) End(a);
  MoveAttackY(a, a->vy, s.stage);
  return kNoChild;
}

// The player is thrown up, then set down at the top-left of the map.
void LaunchPlayer(const Attack* a, PlayerState* player) {
  if (a->age == 2) {
    player->vx = 0.0f;
    player->actionLock = 0;
    player->vy = -50.0f;
    player->invincible = 120;
    player->airborne = 1;
  }
  if (a->age == 30) {
    player->fx = player->fy = 50.0f;
    player->x = player->y = 50;
    player->actionLock = 0;
    player->vx = player->vy = 0.0f;
    player->airborne = 1;
    player->invincible = 90;
  }
}

// The counter pictures rise and fade; two of them fire beams as they appear.
int32_t UpdateCounter(Attack* a, const Surroundings& s) {
  if (a->kind == kCounterOneBeam || a->kind == kCounterTwoBeams) {
    if (a->age == 2) {
      StartSound(soundDecide4, kPlayOnce, 1);
      return Spawn(a, kSlowBeam, a->fx, a->fy);
    }
    if (a->kind == kCounterTwoBeams && a->age == 3) {
      StartSound(soundDecide4, kPlayOnce, 1);
      return Spawn(a, kSlowBeam, a->fx, a->fy - 120.0f);
    }
  }
  if (a->kind == kCounterSign) SoundAtAge(a, 2, soundDecide4);
  if (a->kind == kCounterLaunch) LaunchPlayer(a, s.player);
  if (a->age > 90) End(a);
  Fall(a);
  return kNoChild;
}

int32_t UpdateFireDrop(Attack* a, const Surroundings& s) {
  a->fx += a->vx;
  a->vy += a->ay;
  if (MoveAttackY(a, a->vy, s.stage) != 1) End(a);
  a->param[3] = std::atan2(a->vx, a->vy);
  return kNoChild;
}

// Bursts into eight fire drops; until then it moves twice a frame, the second time as a fire drop.
int32_t UpdateFireBomb(Attack* a, const Surroundings& s) {
  a->fx += a->vx;
  a->vy += a->ay;
  a->fy += a->vy;
  if (a->age == 10) {
    for (int32_t i = 0; i < 8; ++i) SetSlot(a, i, kFireDrop, static_cast<float>(2 * i), a->facingLeft);
    return kEightChildren;
  }
  if (a->age > 47) End(a);
  UpdateFireDrop(a, s);
  return kNoChild;
}

// A step cascade: each kind of the chain passes to the next once the age passes its bound, all in one
// call where the age allows.
void Cascade(Attack* a, const int32_t (&chain)[5], const int32_t (&bounds)[4]) {
  for (int i = 0; i < 4; ++i) {
    if (a->kind == chain[i] && a->age > bounds[i]) a->kind = chain[i + 1];
  }
}

int32_t UpdateStack(Attack* a, const Surroundings&) {
  Cascade(a, {kStack, kStack2, kStack3, kStack4, kStack5}, {7, 14, 21, 28});
  if (a->age > 40) End(a);
  a->fx += a->vx;
  return kNoChild;
}

int32_t UpdateWind(Attack* a, const Surroundings&) {
  Cascade(a, {kWind, kWind2, kWind3, kWind4, kWind5}, {5, 10, 15, 20});
  if (a->age > 50) End(a);
  a->vx += a->param[4];
  a->vy += a->ay;
  a->fx += a->vx;
  a->fy += a->vy;
  return kNoChild;
}

int32_t UpdateRing(Attack* a, const Surroundings&) {
  if (a->age > 60) End(a);
  return kNoChild;
}

// The invisible spot sets off an explosion in front of its owner.
int32_t UpdateExplosionSpot(Attack* a, const Surroundings&) {
  if (a->age == 2) return Spawn(a, kExplosion, a->fx + (a->facingLeft ? 30.0f : 120.0f), a->fy + 30.0f);
  if (a->age >= 3) End(a);
  return kNoChild;
}

int32_t UpdateExplosion(Attack* a, const Surroundings&) {
  SetAttackParamInt(a, static_cast<int32_t>(static_cast<float>(AttackParamInt(a)) + a->param[6]));
  if (a->age > 60) End(a);
  return kNoChild;
}

using KindUpdate = int32_t (*)(Attack*, const Surroundings&);

// Each kind's frame, by family; a kind not named here only ages (the column bullet before it becomes
// one of the eight, and any kind beyond these).
constexpr std::array<KindUpdate, kAttackKinds> kUpdates = [] {
  KindTable<KindUpdate> updates;
  updates.Set({kClaw, kEnemyClaw}, UpdateClaw);
  updates.Set({kStraightShot}, UpdateStraightShot);
  updates.Set({kSeekingShot}, UpdateSeekingShot);
  updates.Set({kBeam, kSlowBeam, kFastBeam}, UpdateBeam);
  updates.Set({kStarShot, kThrownSalmon}, UpdateArcingShot);
  updates.Set({kAimedShot}, UpdateAimedShot);
  updates.Range(kColumnBullet1, kColumnBullet8, UpdateColumnBullet);
  updates.Range(kFreezeShard1, kFreezeShard4, UpdateFreezeShard);
  updates.Set({kPaw}, UpdatePaw);
  updates.Set({kHomingPin}, UpdateHomingPin);
  updates.Set({kMissile}, UpdateMissile);
  updates.Set({kThrownFire, kThrownIce}, UpdateThrown);
  updates.Range(kGroundFire1, kGroundFire5, UpdateGroundFire);
  updates.Range(kGroundIce1, kGroundIce3, UpdateGroundIce);
  updates.Set({kIceBurst}, UpdateIceBurst);
  updates.Range(kIceBurst2, kIceBurst7, UpdateIceBurst);
  updates.Set({kIcicle}, UpdateIcicle);
  updates.Set({kPinCircle}, UpdatePinCircle);
  updates.Set({kBeamCircle}, UpdateBeamCircle);
  updates.Set({kFlameCircle}, UpdateFlameCircle);
  updates.Set({kFlame}, UpdateFlame);
  updates.Set({kRollingFireCircle}, UpdateRollingFireCircle);
  updates.Set({kFallingFlame}, UpdateFallingFlame);
  updates.Range(kRisingFlame1, kRisingFlame4, UpdateFallingFlame);
  updates.Set({kFreezeCircle}, UpdateFreezeCircle);
  updates.Set({kFreeze}, UpdateFreeze);
  updates.Range(kFreeze2, kFreeze4, UpdateFreeze);
  updates.Set({kBulletColumn}, UpdateBulletColumn);
  updates.Set({kIceWave}, UpdateIceWave);
  updates.Set({kCounterOneBeam, kCounterTwoBeams, kCounterLaunch, kCounterSign}, UpdateCounter);
  updates.Set({kFireBomb}, UpdateFireBomb);
  updates.Set({kFireDrop}, UpdateFireDrop);
  updates.Set({kStack}, UpdateStack);
  updates.Range(kStack2, kStack5, UpdateStack);
  updates.Set({kWind}, UpdateWind);
  updates.Range(kWind2, kWind5, UpdateWind);
  updates.Set({kRing}, UpdateRing);
  updates.Set({kExplosionSpot}, UpdateExplosionSpot);
  updates.Set({kExplosion}, UpdateExplosion);
  return updates.rows;
}();

}  // namespace

int32_t UpdateAttack(Attack* attack, PlayerState* player, const StageData* stage) {
  attack->age += 1;
  attackMapWidth = MapPixelWidth(stage);
  attackMapHeight = MapPixelHeight(stage);
  if (attack->kind < 0 || attack->kind >= kAttackKinds) return kNoChild;
  const KindUpdate update = kUpdates[attack->kind];
  return update == nullptr ? kNoChild : update(attack, {player, stage});
}
