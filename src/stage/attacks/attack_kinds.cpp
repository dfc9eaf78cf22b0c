// The attack kinds: their pictures, loaded into the per-kind tables the first time a kind is created,
// and CreateAttack, which places a new attack by its owner and gives it its kind's start.
#include <array>
#include <cmath>

#include "platform.h"
#include "shell/content_path.h"
#include "shell/shared_resources.h"
#include "stage/attacks/attack.h"
#include "stage/attacks/kind_table.h"
#include "stage/player.h"

int32_t attackGraph[kAttackKinds] = {};
int32_t attackWidth[kAttackKinds] = {};
int32_t attackHeight[kAttackKinds] = {};

namespace {

// One cell of a sheet that a kind owns.
struct CellKind {
  int32_t cell;
  int32_t kind;
};

// The pictures of a base kind: a whole picture, a sheet whose cells go to the kind and its continuation
// kinds, or both (the thrown fire and ice fly as one picture and burn or freeze as the sheet's cells).
struct KindPictures {
  int32_t kind;
  const char* picture;  // the kind's own whole picture, or nullptr
  const char* sheet;    // nullptr when the kind has no sheet
  int32_t count, columns, rows, cellW, cellH;
  CellKind cells[9];  // which cell goes to which kind; a kind of 0 ends the list
};

// clang-format off
constexpr KindPictures kPictures[] = {
    {kClaw, "hikkaki.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kStraightShot, "tama1.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kSeekingShot, "tama2.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kEnemyClaw, "hikkaki.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kBeam, "tama3long2.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kThrownFire, "honoo.png", "honooanime.png", 5, 5, 1, 96, 80,
     {{0, kGroundFire1}, {1, kGroundFire2}, {2, kGroundFire3}, {3, kGroundFire4}, {4, kGroundFire5}}},
    {kThrownIce, "koori.png", "koorianime.png", 25, 5, 5, 96, 96,
     {{15, kGroundIce1}, {16, kGroundIce2}, {17, kGroundIce3}}},
    {kThrownSalmon, "syake.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kPinCircle, "mahoujinA.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kBeamCircle, "mahoujinS.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kHomingPin, "tama-pin.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kStarShot, "tama-hosi.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kSlowBeam, "tamalong2.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kFastBeam, "tamalong3.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kIceBurst, nullptr, "efe_ice01.png", 8, 8, 1, 96, 96,
     {{0, kIceBurst}, {1, kIceBurst2}, {2, kIceBurst3}, {3, kIceBurst4}, {4, kIceBurst5}, {5, kIceBurst6},
      {6, kIceBurst7}, {7, kIcicle}}},
    {kRollingFireCircle, "mahoujinB.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kFallingFlame, nullptr, "infe.png", 25, 5, 5, 96, 96,
     {{5, kFallingFlame}, {6, kRisingFlame1}, {7, kRisingFlame2}, {8, kRisingFlame3}, {9, kRisingFlame4}}},
    {kFlameCircle, "mahoujinA.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kFlame, nullptr, "fire.png", 25, 5, 5, 96, 96, {{5, kFlame}}},
    {kFreezeCircle, "mahoujinA.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kFreeze, nullptr, "frez2.png", 25, 5, 5, 96, 96,
     {{0, kFreeze}, {1, kFreeze2}, {2, kFreeze3}, {3, kFreeze4},
      {15, kFreezeShard1}, {16, kFreezeShard2}, {17, kFreezeShard3}, {18, kFreezeShard4}}},
    {kBulletColumn, "mahoujinS2.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kColumnBullet, nullptr, "tamay.png", 8, 4, 2, 24, 24,
     {{0, kColumnBullet}, {0, kColumnBullet1}, {1, kColumnBullet2}, {2, kColumnBullet3}, {3, kColumnBullet4},
      {4, kColumnBullet5}, {5, kColumnBullet6}, {6, kColumnBullet7}, {7, kColumnBullet8}}},
    {kIceWave, "icewave.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kPaw, "nikukyu.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kCounterOneBeam, "counter.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kAimedShot, "tama4.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kMissile, "misile.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kCounterTwoBeams, "counter.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kCounterLaunch, "counter.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kFireBomb, "tama5.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kStack, nullptr, "stack.png", 25, 5, 5, 96, 96,
     {{19, kStack}, {18, kStack2}, {17, kStack3}, {16, kStack4}, {15, kStack5}}},
    {kRing, "ring.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kWind, nullptr, "efe_wind02.png", 8, 8, 1, 96, 128,
     {{0, kWind}, {1, kWind2}, {2, kWind3}, {3, kWind4}, {4, kWind5}}},
    {kExplosionSpot, "toumei.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kCounterSign, "counter.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kExplosion, "nuclear.png", nullptr, 0, 0, 0, 0, 0, {}},
    {kFireDrop, "fire2.png", nullptr, 0, 0, 0, 0, 0, {}},
};
// clang-format on

const KindPictures* FindPictures(int32_t kind) {
  for (const KindPictures& row : kPictures) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// Loads a kind's pictures into the tables. Continuation kinds take their cell and the cell size; a sheet
// that fails to load leaves -1 in every cell the kind would store, with the cell sizes still given.
void LoadKindPictures(int32_t kind) {
  const KindPictures* row = FindPictures(kind);
  if (row == nullptr) return;
  if (kind == kEnemyClaw && attackGraph[kClaw] != 0) {
    // The claw's picture serves the enemies' claw once the player's claw has loaded it.
    attackGraph[kEnemyClaw] = attackGraph[kClaw];
  } else if (row->picture != nullptr) {
    attackGraph[kind] = LoadImageFromFile(ContentPath(row->picture).c_str(), 0);
  }
  if (row->sheet != nullptr) {
    int handles[25];
    LoadImageTiles(ContentPath(row->sheet).c_str(), row->count, row->columns, row->rows, row->cellW,
                   row->cellH, handles, 0);
    for (const CellKind& cellKind : row->cells) {
      if (cellKind.kind == 0) break;
      attackGraph[cellKind.kind] = handles[cellKind.cell];
      if (cellKind.kind != kind) {
        attackWidth[cellKind.kind] = row->cellW;
        attackHeight[cellKind.kind] = row->cellH;
      }
    }
  }
  int width = 0, height = 0;
  QueryImageSize(attackGraph[kind], &width, &height);
  attackWidth[kind] = width;
  attackHeight[kind] = height;
}

float Sign(uint8_t facingLeft) { return facingLeft == 0 ? 1.0f : -1.0f; }

// The vertical speed that brings a thrown attack of horizontal speed v, falling by 1 per frame, to the
// target after n whole frames: n is at least 1, and the speed is a whole number.
void AimThrow(Attack* a, float v, float tx, float ty) {
  int32_t n = static_cast<int32_t>((tx - a->fx) / v);
  if (n < 1) n = 1;
  const int32_t t = static_cast<int32_t>(ty - a->fy - static_cast<float>(n * n) / 2.0f);
  a->vx = v;
  a->vy = static_cast<float>(t / n);
}

// Thrown with a lead: ten frames of the attack's own speed beyond the player, ten of the player's fall.
void ThrowWithLead(Attack* a, float v, const PlayerState* player) {
  AimThrow(a, v, static_cast<float>(player->x) + 10.0f * v,
           static_cast<float>(player->y) + 10.0f * player->vy);
}

// The angle from the attack to the player's top-left corner, as the screen sees it (y downward).
float AngleToPlayer(const Attack* a, const PlayerState* player) {
  return std::atan2(static_cast<float>(player->y) - a->fy, static_cast<float>(player->x) - a->fx);
}

// The start of a homing shot: slow turning, the heading straight at the player.
void StartHoming(Attack* a, float heading, float speed) {
  a->param[0] = 0.01f;
  a->param[1] = 0.0f;
  a->param[2] = 0.05f;
  a->param[3] = heading;
  a->param[6] = speed;
}

// Whom a new attack starts from: the owner's left edge and width (for a child, the requested point and the
// request's width argument), and the player, whom some kinds aim at.
struct Owner {
  int32_t x;
  int32_t width;
  const PlayerState* player;
};

void StartClaw(Attack* a, const Owner& o) { a->vx = o.player->vx; }

// Flies at the player at a speed equal to its damage.
void StartEnemyClaw(Attack* a, const Owner& o) {
  const float angle = AngleToPlayer(a, o.player);
  a->vx = std::cos(angle) * a->damage;
  a->vy = std::sin(angle) * a->damage;
}

// The beams fly level: the black fox's at 10 pixels a frame, the slow one at 5 and the fast one at 15.
void StartBeam(Attack* a, const Owner&) {
  const float speed = a->kind == kBeam ? 10.0f : a->kind == kSlowBeam ? 5.0f : 15.0f;
  a->vx = speed * Sign(a->facingLeft);
}

// The thrown fire and the salmon are aimed with a lead; the star shot too, and a little lower.
void StartThrownWithLead(Attack* a, const Owner& o) {
  const float s = Sign(a->facingLeft);
  a->ay = 1.0f;
  ThrowWithLead(a, (a->kind == kThrownFire ? 5.0f : 17.0f) * s, o.player);
  if (a->kind == kStarShot) a->vy += 3.0f;
}

void StartThrownIce(Attack* a, const Owner& o) {
  const float s = Sign(a->facingLeft);
  a->ay = 1.0f;
  if (a->type == kAttackByPlayer) {
    // The player's ice hops from above the head.
    a->fy -= 35.0f;
    a->vx = 7.0f * s;
    a->vy = -15.0f;
  } else {
    AimThrow(a, 5.0f * s, static_cast<float>(o.player->x), static_cast<float>(o.player->y));
  }
}

void StartHomingPin(Attack* a, const Owner& o) { StartHoming(a, AngleToPlayer(a, o.player), 1.0f); }

void StartMissile(Attack* a, const Owner&) {
  a->fy += 50.0f;
  StartHoming(a, -2.356125f, 10.0f);  // first up and to the left
  a->param[4] = 1.0f;
}

// The player's burst stands above and in front of the head; the bosses' where they stand.
void StartIceBurst(Attack* a, const Owner&) {
  if (a->type == kAttackByPlayer) {
    a->fy -= static_cast<float>(attackHeight[kIceBurst]);
    if (a->facingLeft) {
      a->fx -= static_cast<float>(attackWidth[kIceBurst]);
    } else {
      a->fx += 20.0f;
    }
  }
  a->vy = 0.0f;
}

void StartRollingFireCircle(Attack* a, const Owner&) {
  a->vy = 5.0f;
  a->vx = 3.0f * Sign(a->facingLeft);
}

void StartFallingFlame(Attack* a, const Owner&) { a->vy = 3.0f; }

void StartFlame(Attack* a, const Owner&) {
  a->ay = -0.1f;
  a->vy = 0.0f;
  a->vx = 4.0f * Sign(a->facingLeft);
}

void StartBulletColumn(Attack*, const Owner&) { StartSound(soundStatus5, kPlayOnce, 1); }

// The width argument names which of the eight small bullets it becomes.
void StartColumnBullet(Attack* a, const Owner& o) {
  a->fx = static_cast<float>(o.x);
  a->vx = 10.0f * Sign(a->facingLeft);
  a->kind = o.width;
}

void StartIceWave(Attack* a, const Owner&) {
  a->vx = 10.0f * Sign(a->facingLeft);
  a->vy = 10.0f;
}

void StartPaw(Attack* a, const Owner&) {
  const float s = Sign(a->facingLeft);
  a->vx = 10.0f * s;
  a->param[6] = -0.1f * s;
}

// The counter signs rise from above their owner; the two that the bosses answer with also stand
// further back and speak.
void StartCounter(Attack* a, const Owner&) {
  const bool spoken = a->kind == kCounterTwoBeams || a->kind == kCounterLaunch;
  if (spoken) a->fx -= 100.0f;
  a->fy -= 50.0f;
  a->ay = -0.3f;
  a->vy = 0.0f;
  if (spoken) StartSound(a->kind == kCounterTwoBeams ? soundQuiz2 : soundQuiz1, kPlayOnce, 1);
}

void StartAimedShot(Attack* a, const Owner& o) {
  a->fy += 50.0f;
  const float angle =
      std::atan2(static_cast<float>(o.player->y) - a->fy, 0.9f * (static_cast<float>(o.player->x) - a->fx));
  a->param[3] = angle;
  a->vx = 18.0f * std::cos(angle);
  a->vy = 18.0f * std::sin(angle);
}

void StartFireBomb(Attack* a, const Owner&) {
  a->ay = 3.0f;
  a->vy = -30.0f;
  a->vx = 8.0f * Sign(a->facingLeft);
}

// The stack rises behind its owner.
void StartStack(Attack* a, const Owner& o) {
  const float fx = static_cast<float>(o.x);
  a->fy += 60.0f;
  a->fx = a->facingLeft ? fx + 90.0f : fx - 90.0f;
  a->vx = 8.0f * Sign(a->facingLeft);
}

void StartRing(Attack* a, const Owner& o) {
  a->fy += 80.0f;
  a->fx = static_cast<float>(o.x);
}

void StartWind(Attack* a, const Owner& o) {
  a->fx = static_cast<float>(o.x);
  a->ay = -0.1f;
  a->vx = 0.0f;
  a->vy = 0.0f;
  a->param[4] = 0.5f * Sign(a->facingLeft);
}

void StartExplosionSpot(Attack* a, const Owner& o) { a->fx = static_cast<float>(o.x); }

// The freeze's shards: the facing flag given picks one of two opposite directions, then is cleared.
void StartFreezeShard(Attack* a, const Owner&) {
  const float d = a->facingLeft ? -1.0f : 1.0f;
  const float dx[] = {3.0f, 3.0f, 0.0f, 3.0f};
  const float dy[] = {3.0f, -3.0f, 3.0f, 0.0f};
  a->vx = dx[a->kind - kFreezeShard1] * d;
  a->vy = dy[a->kind - kFreezeShard1] * d;
  a->facingLeft = 0;
}

void StartExplosion(Attack* a, const Owner&) {
  SetAttackParamInt(a, 0);
  a->param[6] = 2.0f;
  StartSound(soundExplosion, kPlayOnce, 1);
}

// The width argument is the drop's horizontal speed.
void StartFireDrop(Attack* a, const Owner& o) {
  a->fx = static_cast<float>(o.x);
  a->ay = 3.0f;
  a->vx = static_cast<float>(o.width) * Sign(a->facingLeft);
  a->vy = 0.0f;
}

using KindStart = void (*)(Attack*, const Owner&);

// The kind's starting place, speeds, parameters and sound, by family; a kind not named here starts as
// its owner placed it (the enemies' first shots and the magic circles).
constexpr std::array<KindStart, kAttackKinds> kStarts = [] {
  KindTable<KindStart> starts;
  starts.Set({kClaw}, StartClaw);
  starts.Set({kEnemyClaw}, StartEnemyClaw);
  starts.Set({kBeam, kSlowBeam, kFastBeam}, StartBeam);
  starts.Set({kThrownFire, kThrownSalmon, kStarShot}, StartThrownWithLead);
  starts.Set({kThrownIce}, StartThrownIce);
  starts.Set({kHomingPin}, StartHomingPin);
  starts.Set({kMissile}, StartMissile);
  starts.Set({kIceBurst}, StartIceBurst);
  starts.Set({kRollingFireCircle}, StartRollingFireCircle);
  starts.Set({kFallingFlame}, StartFallingFlame);
  starts.Set({kFlame}, StartFlame);
  starts.Set({kBulletColumn}, StartBulletColumn);
  starts.Set({kColumnBullet}, StartColumnBullet);
  starts.Set({kIceWave}, StartIceWave);
  starts.Set({kPaw}, StartPaw);
  starts.Set({kCounterOneBeam, kCounterTwoBeams, kCounterLaunch, kCounterSign}, StartCounter);
  starts.Set({kAimedShot}, StartAimedShot);
  starts.Set({kFireBomb}, StartFireBomb);
  starts.Set({kStack}, StartStack);
  starts.Set({kRing}, StartRing);
  starts.Set({kWind}, StartWind);
  starts.Set({kExplosionSpot}, StartExplosionSpot);
  starts.Set({kFreezeShard1, kFreezeShard2, kFreezeShard3, kFreezeShard4}, StartFreezeShard);
  starts.Set({kExplosion}, StartExplosion);
  starts.Set({kFireDrop}, StartFireDrop);
  return starts.rows;
}();

}  // namespace

void ResetAttackTables() {
  for (int32_t k = 0; k < kAttackKinds; ++k) attackGraph[k] = attackWidth[k] = attackHeight[k] = 0;
}

Attack* CreateAttack(uint8_t facingLeft, Attack* attack, int32_t x, int32_t y, int32_t type, int32_t kind,
                     int32_t width, const PlayerState* player, float power) {
  attack->facingLeft = facingLeft;
  attack->type = type;
  attack->kind = kind;
  attack->age = 0;
  attack->fx = static_cast<float>(x);
  attack->fy = static_cast<float>(y);
  if (type == kAttackByPlayer) {
    attack->damage = player->attackPower;
  } else if (type == kAttackByEnemy) {
    attack->damage = power;
  }
  // Facing right the attack starts at its owner's right edge.
  if (facingLeft == 0) attack->fx = static_cast<float>(x + width);
  if (kind < 0 || kind >= kAttackKinds) {
    attack->age = -1;  // no such kind: finished before it is ever updated or drawn
    return attack;
  }
  if (attackGraph[kind] == 0) LoadKindPictures(kind);
  if (kStarts[kind] != nullptr) kStarts[kind](attack, {x, width, player});
  if (attack->kind < 0 || attack->kind >= kAttackKinds) attack->age = -1;
  return attack;
}
