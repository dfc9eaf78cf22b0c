// The three hit tests of an attack: an enemy's attack against the player, and the player's against an
// enemy and against an item block. Each builds the attack's box from tables of boxes by kind.
#include <array>
#include <cstdint>

#include "stage/attacks/attack.h"
#include "stage/attacks/kind_table.h"
#include "stage/enemies.h"
#include "stage/player.h"
#include "stage/player_movement.h"
#include "stage/stage_items.h"

namespace {

// How an attack's box spans x.
enum class Across : uint8_t {
  kNone,         // no box: the kind never hits
  kSweep,        // the claw: 7 pixels per frame of age in front of fx, gone once that reaches the width
  kBeam,         // a beam: 10 pixels per frame of age back from its head at fx, at most the width
  kInset,        // [fx + inset, fx + W - inset)
  kThird,        // the middle third of the picture
  kFifth,        // the middle fifth of the picture
  kLeadingEdge,  // a 7-pixel strip 3 pixels inside the edge it moves toward
  kRadius,       // the explosion: a square of half-side param[5] around (fx, fy), in x and in y
};

// How an attack's box spans y: [fy + top + (quarters * H) / 4, fy + H - inset).
struct Down {
  int32_t top = 0;
  int32_t inset = 0;
  int32_t quarters = 0;
};

struct AttackBox {
  Across across = Across::kNone;
  int32_t inset = 0;
  Down down;  // facing right, and facing left for every box but the claw's
  Down downFacingLeft;
};

constexpr AttackBox Sweep(Down right, Down left) { return {Across::kSweep, 0, right, left}; }
constexpr AttackBox Beam(Down down) { return {Across::kBeam, 0, down, down}; }
constexpr AttackBox Inset(int32_t inset, Down down) { return {Across::kInset, inset, down, down}; }
constexpr AttackBox Whole(Down down) { return Inset(0, down); }
constexpr AttackBox MiddleThird(Down down) { return {Across::kThird, 0, down, down}; }
constexpr AttackBox MiddleFifth(Down down) { return {Across::kFifth, 0, down, down}; }
constexpr AttackBox LeadingEdge(Down down) { return {Across::kLeadingEdge, 0, down, down}; }
constexpr AttackBox Radius() { return {Across::kRadius, 0, {}, {}}; }

// What a hit does to the player around the damage.
enum class Push : uint8_t {
  kNone,
  kBeamCarry,  // before the damage: carried along at the beam's speed, off the ground, free to act
  kShove,      // before the damage: knocked 10 pixels per frame the way the shot flies
  kLaunch,     // after the damage: thrown 30 up and 30 the way the attack faces
  kGust,       // after the damage: stopped and blown 50 up
};

constexpr int32_t kKeep = INT32_MIN;  // the field is left as the hit found it

struct PlayerHit {
  AttackBox box;
  Push before = Push::kNone;
  Push after = Push::kNone;
  int32_t invincible = kKeep;  // the player's invincibility once the hit is done
  int32_t attackAge = kKeep;   // the attack's age once the hit is done
};

// A negative age finishes the attack (the play scene erases it at its next attack pass); an age this
// high makes the missile explode at its next update.
constexpr int32_t kEndAttack = -2;
constexpr int32_t kExplodeNextUpdate = 9999;

// The enemies' attacks against the player; a kind not named here never hurts.
constexpr std::array<PlayerHit, kAttackKinds> kPlayerHits = [] {
  KindTable<PlayerHit> hits;
  hits.Set({kEnemyClaw}, {Sweep({5, 0}, {5, 5})});
  hits.Set({kBeam, kFastBeam}, {Beam({0, 0}), Push::kBeamCarry});
  hits.Set({kSlowBeam}, {Beam({4, 4}), Push::kBeamCarry, Push::kNone, 0});
  hits.Set({kStraightShot, kSeekingShot, kThrownFire, kThrownIce, kStarShot, kFireBomb, kFireDrop},
           {Whole({3, 2})});
  hits.Set({kThrownSalmon}, {Inset(2, {3, 2}), Push::kShove});
  hits.Set({kHomingPin}, {Whole({3, 2}), Push::kNone, Push::kNone, 0, kEndAttack});
  hits.Set({kFlame}, {Inset(35, {35, 35}), Push::kNone, Push::kNone, 1, kEndAttack});
  hits.Set({kFreeze, kFreeze2, kFreeze3, kFreeze4}, {Inset(5, {5, 5})});
  hits.Set({kIceWave}, {Inset(1, {1, 1})});
  hits.Set({kPaw}, {Inset(1, {1, 1}), Push::kNone, Push::kLaunch, 30});
  hits.Set({kAimedShot}, {Whole({0, 0}), Push::kNone, Push::kNone, 5});
  hits.Set({kMissile}, {Whole({3, 2}), Push::kNone, Push::kNone, 0, kExplodeNextUpdate});
  // The falling stack of ice narrows from the top as it settles.
  hits.Set({kStack, kStack2}, {LeadingEdge({5, 5}), Push::kNone, Push::kNone, 10});
  hits.Set({kStack3}, {LeadingEdge({15, 15}), Push::kNone, Push::kNone, 10});
  hits.Set({kStack4}, {LeadingEdge({25, 25}), Push::kNone, Push::kNone, 10});
  hits.Set({kStack5}, {LeadingEdge({35, 35}), Push::kNone, Push::kNone, 10});
  hits.Set({kWind, kWind2, kWind3, kWind4, kWind5}, {Inset(13, {3, 3}), Push::kNone, Push::kGust, 10});
  // The thrown fire as it flares up.
  hits.Set({kGroundFire1}, {Inset(20, {20, 2})});
  hits.Set({kGroundFire2}, {Inset(18, {10, 2})});
  hits.Set({kGroundFire3}, {Inset(13, {5, 2})});
  hits.Set({kGroundFire4, kGroundFire5}, {Inset(12, {3, 2})});
  // The ice skill's crystal as it grows.
  hits.Set({kGroundIce1}, {Inset(40, {73, 2})});
  hits.Set({kGroundIce2}, {Inset(20, {33, 2})});
  hits.Set({kGroundIce3}, {Inset(10, {3, 2})});
  hits.Set({kIcicle}, {MiddleThird({3, 2})});
  // The flame, once it has turned, burns from the ground upward.
  hits.Set({kRisingFlame1}, {MiddleFifth({0, 2, 3})});
  hits.Set({kRisingFlame2}, {MiddleFifth({0, 2, 2})});
  hits.Set({kRisingFlame3}, {MiddleFifth({0, 2, 1})});
  hits.Set({kRisingFlame4}, {MiddleFifth({0, 2, 0})});
  hits.Set({kFreezeShard1, kFreezeShard2, kFreezeShard3, kFreezeShard4}, {Inset(30, {30, 30})});
  hits.Range(kColumnBullet1, kColumnBullet8, {Inset(1, {1, 1}), Push::kNone, Push::kNone, 0, kEndAttack});
  hits.Set({kExplosion}, {Radius(), Push::kNone, Push::kNone, 3});
  return hits.rows;
}();

struct EnemyHit {
  AttackBox box;
  bool flagged = false;  // the claw's hits are flagged: some bosses feel nothing else
};

// The player's attacks against an enemy; a kind not named here never hits.
constexpr std::array<EnemyHit, kAttackKinds> kEnemyHits = [] {
  std::array<EnemyHit, kAttackKinds> hits{};
  hits[kClaw] = {Sweep({-17, 0}, {5, 5}), true};
  hits[kThrownIce] = hits[kIceWave] = {Whole({3, 2})};
  hits[kGroundIce1] = {Inset(40, {73, 2})};
  hits[kGroundIce2] = {Inset(20, {33, 2})};
  hits[kGroundIce3] = {Inset(10, {3, 2})};
  hits[kIcicle] = {MiddleThird({3, 2})};
  return hits;
}();

// Only the claw breaks item blocks.
constexpr AttackBox kClawAgainstItems = Sweep({-17, 0}, {5, 0});

struct Box {
  int32_t left, top, right, bottom;  // right and bottom exclusive
};

// A bound computed in double precision and truncated toward zero; beyond the int range it saturates.
int32_t Truncate(double v) {
  if (v >= 2147483647.0) return INT32_MAX;
  if (v > -2147483648.0) return static_cast<int32_t>(v);
  return INT32_MIN;
}

bool IsTableKind(int32_t kind) { return kind >= 0 && kind < kAttackKinds; }

// The attack's box, or false when it has none at this age.
bool BuildBox(const Attack* attack, const AttackBox& rule, Box* box) {
  const double fx = attack->fx, fy = attack->fy;
  const int32_t w = attackWidth[attack->kind], h = attackHeight[attack->kind];
  const double age = attack->age;
  const bool left = attack->facingLeft == 1;
  switch (rule.across) {
    case Across::kNone:
      return false;
    case Across::kSweep:
      if (w - 7.0 * age <= 0) return false;
      box->left = Truncate(left ? fx - 7.0 * age : fx);
      box->right = Truncate(left ? fx : fx + 7.0 * age);
      break;
    case Across::kBeam: {
      const double reach = 10.0 * age < w ? 10.0 * age : w;
      box->left = Truncate(left ? fx : fx - reach);
      box->right = Truncate(left ? fx + reach : fx);
      break;
    }
    case Across::kInset:
      box->left = Truncate(fx + rule.inset);
      box->right = Truncate(fx + w - rule.inset);
      break;
    case Across::kThird:
      box->left = Truncate(fx + w / 3);
      box->right = Truncate(fx + (2 * w) / 3);
      break;
    case Across::kFifth:
      box->left = Truncate(fx + (2 * w) / 5);
      box->right = Truncate(fx + (3 * w) / 5);
      break;
    case Across::kLeadingEdge:
      box->left = Truncate(left ? fx + 3 : fx + w - 10);
      box->right = Truncate(left ? fx + 10 : fx + w - 3);
      break;
    case Across::kRadius: {
      const double r = AttackParamInt(attack);
      *box = {Truncate(fx - r), Truncate(fy - r), Truncate(fx + r), Truncate(fy + r)};
      return true;
    }
  }
  const Down& down = left ? rule.downFacingLeft : rule.down;
  box->top = Truncate(fy + down.top + (down.quarters * h) / 4);
  box->bottom = Truncate(fy + h - down.inset);
  return true;
}

bool Overlaps(const Box& attack, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return left < attack.right && right > attack.left && top < attack.bottom && bottom > attack.top;
}

void PushPlayer(PlayerState* player, const Attack* attack, Push push) {
  const float away = attack->facingLeft == 1 ? -1.0f : 1.0f;
  switch (push) {
    case Push::kNone:
      return;
    case Push::kBeamCarry:
      player->vx = attack->vx;
      player->vy = 0;
      player->invincible = 0;
      player->actionLock = 0;
      player->airborne = 1;
      return;
    case Push::kShove:
      player->invincible = 0;
      player->actionLock = 0;
      player->airborne = 1;
      player->vx = 10 * away;
      player->vy = 0;
      return;
    case Push::kLaunch:
      player->invincible = 0;
      player->actionLock = 0;
      player->airborne = 1;
      player->vx = 30 * away;
      player->vy = -30;
      return;
    case Push::kGust:
      player->vx = 0;
      player->actionLock = 0;
      player->vy = -50;
      player->airborne = 1;
      return;
  }
}

}  // namespace

int32_t HitPlayerWithAttack(Attack* attack, PlayerState* player) {
  if (!IsTableKind(attack->kind)) return 0;
  const PlayerHit& hit = kPlayerHits[attack->kind];
  Box box;
  if (!BuildBox(attack, hit.box, &box)) return 0;
  const int32_t pose = player->pose;
  if (!Overlaps(box, player->x + 3, player->y + 2, player->x + player->width[pose],
                player->y + player->height[pose])) {
    return 0;
  }
  // A push before the damage gives way to the damage's own knock-back for heavy blows.
  PushPlayer(player, attack, hit.before);
  DamagePlayer(player, attack->damage);
  PushPlayer(player, attack, hit.after);
  if (hit.invincible != kKeep) player->invincible = hit.invincible;
  // A missile its update already ended (it has exploded) is not brought back to explode again.
  const bool alreadyEnded = attack->age < 0;
  if (hit.attackAge != kKeep && !(hit.attackAge == kExplodeNextUpdate && alreadyEnded)) {
    attack->age = hit.attackAge;
  }
  return 1;
}

int32_t HitEnemyWithAttack(Attack* attack, Enemy* enemy) {
  if (!IsTableKind(attack->kind)) return 0;
  const EnemyHit& hit = kEnemyHits[attack->kind];
  Box box;
  if (!BuildBox(attack, hit.box, &box)) return 0;
  const EnemyHitBox target = GetEnemyHitBox(enemy);
  if (!Overlaps(box, target.left, target.top, target.right, target.bottom)) return 0;
  DamageEnemy(enemy, attack->damage, hit.flagged);
  return 1;
}

int32_t HitItemWithAttack(Attack* attack, StageItem* item) {
  if (attack->kind != kClaw) return 0;
  Box box;
  if (!BuildBox(attack, kClawAgainstItems, &box)) return 0;
  if (!Overlaps(box, item->x, item->y, item->x + itemWidth[item->slot], item->y + itemHeight[item->slot])) {
    return 0;
  }
  return BreakItemBlock(item);
}
