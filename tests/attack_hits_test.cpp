// Attack hits: the boxes of the claw, the beams and the other kinds against the player, an enemy and an
// item block, probed pixel by pixel at their edges, and what a hit does to the player and the attack.
#include <gtest/gtest.h>

#include <initializer_list>

#include "stage/attacks/attack.h"
#include "stage/enemies.h"
#include "stage/player.h"
#include "stage/stage_items.h"
#include "test_support.h"

namespace {

struct Box {
  int32_t left, top, right, bottom;  // right and bottom exclusive
};

constexpr int32_t kProbeEnemySlot = 3;  // a regular enemy: its box is the picture less 5 columns and 3 rows
constexpr int32_t kProbeItemSlot = 1;   // the item block's slot

Attack Make(int32_t kind, int32_t w, int32_t h, float fx, float fy, int32_t age, bool facingLeft = false) {
  attackWidth[kind] = w;
  attackHeight[kind] = h;
  Attack a{};
  a.kind = kind;
  a.fx = fx;
  a.fy = fy;
  a.age = age;
  a.facingLeft = facingLeft ? 1 : 0;
  a.damage = 1.0f;
  return a;
}

// A player whose hit box is the given one, on the ground with 50 hit points and some speed.
PlayerState PlayerWithBox(const Box& b) {
  PlayerState p{};
  p.pose = 2;
  p.x = b.left - 3;
  p.y = b.top - 2;
  p.width[2] = b.right - p.x;
  p.height[2] = b.bottom - p.y;
  p.hp = p.maxHp = 50.0f;
  p.vx = 4.0f;
  p.vy = 2.0f;
  p.actionLock = 7;
  return p;
}
Enemy EnemyWithBox(const Box& b) {
  enemyWidth[kProbeEnemySlot] = b.right - b.left + 5;
  enemyHeight[kProbeEnemySlot] = b.bottom - b.top + 3;
  Enemy e{};
  e.graphicId = kProbeEnemySlot;
  e.x = b.left;
  e.y = b.top - 3;
  e.fx = static_cast<float>(e.x);
  e.fy = static_cast<float>(e.y);
  e.hp = e.maxHp = 50.0f;
  e.active = 1;
  return e;
}
StageItem ItemWithBox(const Box& b, int32_t type = ItemBlockHp) {
  itemWidth[kProbeItemSlot] = b.right - b.left;
  itemHeight[kProbeItemSlot] = b.bottom - b.top;
  StageItem item{};
  item.type = type;
  item.slot = kProbeItemSlot;
  item.x = b.left;
  item.y = b.top;
  return item;
}

// Whether the attack hits a target with the given box (an item block for items).
using Probe = bool (*)(Attack, const Box&);
bool HitsPlayer(Attack a, const Box& target) {
  PlayerState p = PlayerWithBox(target);
  return HitPlayerWithAttack(&a, &p) == 1;
}
bool HitsEnemy(Attack a, const Box& target) {
  Enemy e = EnemyWithBox(target);
  return HitEnemyWithAttack(&a, &e) == 1;
}
bool HitsItem(Attack a, const Box& target) {
  StageItem item = ItemWithBox(target);
  return HitItemWithAttack(&a, &item) != 0;
}

// One-pixel targets just inside the box's corners are hit; those just outside each edge are not.
void ExpectBox(Probe hits, const Attack& a, const Box& b) {
  auto pixel = [](int32_t x, int32_t y) { return Box{x, y, x + 1, y + 1}; };
  EXPECT_TRUE(hits(a, pixel(b.left, b.top))) << "top left";
  EXPECT_TRUE(hits(a, pixel(b.right - 1, b.bottom - 1))) << "bottom right";
  EXPECT_FALSE(hits(a, pixel(b.left - 1, b.top))) << "left of the box";
  EXPECT_FALSE(hits(a, pixel(b.right, b.bottom - 1))) << "right of the box";
  EXPECT_FALSE(hits(a, pixel(b.left, b.top - 1))) << "above the box";
  EXPECT_FALSE(hits(a, pixel(b.right - 1, b.bottom))) << "below the box";
}
void ExpectNoBox(Probe hits, const Attack& a) { EXPECT_FALSE(hits(a, Box{-5000, -5000, 5000, 5000})); }

class AttackHits : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    ResetAttackTables();
    ResetEnemyTables();
    savedItemWidth = itemWidth[kProbeItemSlot];
    savedItemHeight = itemHeight[kProbeItemSlot];
  }
  void TearDown() override {
    ResetAttackTables();
    ResetEnemyTables();
    itemWidth[kProbeItemSlot] = savedItemWidth;
    itemHeight[kProbeItemSlot] = savedItemHeight;
    ShutdownPlatform();
  }

  int32_t savedItemWidth = 0, savedItemHeight = 0;
};

TEST_F(AttackHits, ClawSweepGrowsSevenPixelsPerFrameUntilItsWidth) {
  // A claw 35 wide and 30 high, anchored at (100, 200): 7 x age reaches the width at age 5.
  const struct {
    const char* target;
    Probe probe;
    int32_t kind;
    bool facingLeft;
    float fx;
    int32_t age;
    bool hasBox;
    Box box;
  } cases[] = {
      {"enemy", HitsEnemy, 0, false, 100, 1, true, {100, 183, 107, 230}},
      {"enemy", HitsEnemy, 0, false, 100, 4, true, {100, 183, 128, 230}},
      {"enemy", HitsEnemy, 0, false, 100, 5, false, {}},
      {"enemy", HitsEnemy, 0, true, 100, 4, true, {72, 205, 100, 225}},
      {"enemy", HitsEnemy, 0, true, 100, 5, false, {}},
      // Bounds truncate toward zero: -3.5 gives -3, not -4.
      {"enemy", HitsEnemy, 0, true, 3.5f, 1, true, {-3, 205, 3, 225}},
      {"item", HitsItem, 0, false, 100, 4, true, {100, 183, 128, 230}},
      {"item", HitsItem, 0, true, 100, 4, true, {72, 205, 100, 230}},
      {"item", HitsItem, 0, true, 100, 5, false, {}},
      // The enemies' kind 3 sweeps the same way with other rows.
      {"player", HitsPlayer, 3, false, 100, 4, true, {100, 205, 128, 230}},
      {"player", HitsPlayer, 3, true, 100, 4, true, {72, 205, 100, 225}},
      {"player", HitsPlayer, 3, false, 100, 5, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.target << " kind " << c.kind << (c.facingLeft ? " left" : " right")
                                    << " fx " << c.fx << " age " << c.age);
    const Attack a = Make(c.kind, 35, 30, c.fx, 200, c.age, c.facingLeft);
    if (c.hasBox) {
      ExpectBox(c.probe, a, c.box);
    } else {
      ExpectNoBox(c.probe, a);
    }
  }
}

TEST_F(AttackHits, BeamReachesBackTenPixelsPerFrameAtMostItsWidth) {
  // A beam 60 wide and 20 high with its head at (300, 100).
  const struct {
    int32_t kind;
    bool facingLeft;
    int32_t age;
    Box box;
  } cases[] = {
      {4, false, 3, {270, 100, 300, 120}}, {4, false, 6, {240, 100, 300, 120}},
      {4, false, 9, {240, 100, 300, 120}}, {4, true, 3, {300, 100, 330, 120}},
      {13, true, 9, {300, 100, 360, 120}}, {12, false, 2, {280, 104, 300, 116}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.facingLeft ? " left" : " right") << " age "
                                    << c.age);
    ExpectBox(HitsPlayer, Make(c.kind, 60, 20, 300, 100, c.age, c.facingLeft), c.box);
  }
}

TEST_F(AttackHits, PlayerBoxesByKind) {
  // Pictures 100 wide and 80 high at (100, 200), age 3.
  const struct {
    int32_t kind;
    bool facingLeft;
    float fx;
    Box box;
  } cases[] = {
      {1, false, 100, {100, 203, 200, 278}},      // the whole width, 3 rows off the top and 2 off the bottom
      {336, true, 100, {100, 203, 200, 278}},     // never mirrored
      {7, false, 100, {102, 203, 198, 278}},      // margin 2
      {20, false, 100.7f, {105, 205, 195, 275}},  // truncated, not rounded
      {18, false, 100, {135, 235, 165, 245}},
      {24, false, 100, {101, 201, 199, 279}},
      {26, false, 100, {100, 200, 200, 280}},
      // The falling ice stack hits with a strip at its leading edge, lower as it settles.
      {31, false, 100, {190, 205, 197, 275}},
      {31, true, 100, {103, 205, 110, 275}},
      {338, false, 100, {190, 215, 197, 265}},
      {340, true, 100, {103, 235, 110, 245}},
      {343, false, 100, {113, 203, 187, 277}},
      {301, false, 100, {120, 220, 180, 278}},
      {306, false, 100, {140, 273, 160, 278}},
      {315, false, 100, {133, 203, 166, 278}},  // the middle third
      // The turned flame: the middle fifth, from three quarters down up to the top.
      {316, false, 100, {140, 260, 160, 278}},
      {318, false, 100, {140, 220, 160, 278}},
      {319, false, 100, {140, 200, 160, 278}},
      {323, true, 100, {130, 230, 170, 250}},
      {330, false, 100, {101, 201, 199, 279}},
      {2, false, 100, {100, 203, 200, 278}},
      {5, false, 100, {100, 203, 200, 278}},
      {6, true, 100, {100, 203, 200, 278}},
      {11, false, 100, {100, 203, 200, 278}},
      {30, false, 100, {100, 203, 200, 278}},
      {10, false, 100, {100, 203, 200, 278}},
      {27, false, 100, {100, 203, 200, 278}},
      {23, false, 100, {101, 201, 199, 279}},
      {320, false, 100, {105, 205, 195, 275}},
      {321, false, 100, {105, 205, 195, 275}},
      {322, false, 100, {105, 205, 195, 275}},
      {337, false, 100, {190, 205, 197, 275}},
      {337, true, 100, {103, 205, 110, 275}},
      {339, false, 100, {190, 225, 197, 255}},
      {33, false, 100, {113, 203, 187, 277}},
      {341, false, 100, {113, 203, 187, 277}},
      {342, true, 100, {113, 203, 187, 277}},
      {344, false, 100, {113, 203, 187, 277}},
      {302, false, 100, {118, 210, 182, 278}},
      {303, false, 100, {113, 205, 187, 278}},
      {304, false, 100, {112, 203, 188, 278}},
      {305, false, 100, {112, 203, 188, 278}},
      {307, false, 100, {120, 233, 180, 278}},
      {308, false, 100, {110, 203, 190, 278}},
      {317, false, 100, {140, 240, 160, 278}},
      {324, false, 100, {130, 230, 170, 250}},
      {325, true, 100, {130, 230, 170, 250}},
      {326, false, 100, {130, 230, 170, 250}},
      {327, false, 100, {101, 201, 199, 279}},
      {328, false, 100, {101, 201, 199, 279}},
      {329, false, 100, {101, 201, 199, 279}},
      {331, false, 100, {101, 201, 199, 279}},
      {332, false, 100, {101, 201, 199, 279}},
      {333, false, 100, {101, 201, 199, 279}},
      {334, false, 100, {101, 201, 199, 279}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.facingLeft ? " left" : " right"));
    ExpectBox(HitsPlayer, Make(c.kind, 100, 80, c.fx, 200, 3, c.facingLeft), c.box);
  }
}

TEST_F(AttackHits, ExplosionIsASquareOfItsRadiusAroundItsCentre) {
  Attack a = Make(335, 64, 64, 100, 200, 1);
  SetAttackParamInt(&a, 2);
  ExpectBox(HitsPlayer, a, {98, 198, 102, 202});
  a.fx = 100.5f;
  a.fy = 200.5f;
  SetAttackParamInt(&a, 40);
  ExpectBox(HitsPlayer, a, {60, 160, 140, 240});
}

TEST_F(AttackHits, KindsThatNeverHurtThePlayer) {
  // Counters, magic circles, the ring, the invisible trigger, the unturned flame, the ice burst before its
  // fall, the player's claw, and kinds beyond the tables.
  for (int32_t kind : {0, 8, 9, 14, 15, 16, 17, 19, 21, 25, 28, 29, 32, 34, 35, 309, 312, 314, 599}) {
    SCOPED_TRACE(kind);
    ExpectNoBox(HitsPlayer, Make(kind, 100, 100, 100, 100, 3));
  }
  for (int32_t kind : {-1, 600, 100000}) {
    Attack a = Make(0, 100, 100, 100, 100, 3);
    a.kind = kind;
    ExpectNoBox(HitsPlayer, a);
    ExpectNoBox(HitsEnemy, a);
    ExpectNoBox(HitsItem, a);
  }
}

TEST_F(AttackHits, WhatAHitDoesToThePlayer) {
  // The player (50 hit points, vx 4, vy 2, on the ground, actionLock 7) inside every box; the attack is
  // 100 x 100 at (100, 100), age 12, moving at vx -6.
  constexpr int32_t kKeepAge = 12;
  const struct {
    int32_t kind;
    bool facingLeft;
    float damage;
    int32_t invincible;
    float vx, vy;
    uint8_t airborne;
    int32_t actionLock, attackAge;
  } cases[] = {
      {1, false, 2, 120, 4, 2, 0, 7, kKeepAge},    // plain, light
      {1, false, 5, 120, 0, -5, 1, 7, kKeepAge},   // plain, heavy: the damage's own knock-back
      {4, false, 2, 120, -6, 0, 1, 0, kKeepAge},   // carried by the beam
      {13, false, 3, 120, 0, -7, 1, 0, kKeepAge},  // the heavy blow replaces the carry
      {12, false, 2, 0, -6, 0, 1, 0, kKeepAge},    // no invincibility: it hits again next frame
      {7, true, 1, 120, -10, 0, 1, 0, kKeepAge},   {7, false, 1, 120, 10, 0, 1, 0, kKeepAge},
      {7, false, 4, 120, 0, -7, 1, 0, kKeepAge},   {10, false, 1, 0, 4, 2, 0, 7, -2},
      {18, false, 1, 1, 4, 2, 0, 7, -2},           {24, true, 5, 30, -30, -30, 1, 0, kKeepAge},
      {24, false, 1, 30, 30, -30, 1, 0, kKeepAge}, {26, false, 1, 5, 4, 2, 0, 7, kKeepAge},
      {27, false, 1, 0, 4, 2, 0, 7, 9999},  // explodes at its next update
      {31, false, 1, 10, 4, 2, 0, 7, kKeepAge},    {339, true, 1, 10, 4, 2, 0, 7, kKeepAge},
      {33, false, 5, 10, 0, -50, 1, 0, kKeepAge},  // the gust launches after the damage
      {344, true, 1, 10, 0, -50, 1, 0, kKeepAge},  {327, false, 1, 0, 4, 2, 0, 7, -2},
      {334, false, 1, 0, 4, 2, 0, 7, -2},          {335, false, 1, 3, 4, 2, 0, 7, kKeepAge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " damage " << c.damage);
    Attack a = Make(c.kind, 100, 100, 100, 100, kKeepAge, c.facingLeft);
    a.damage = c.damage;
    a.vx = -6.0f;
    SetAttackParamInt(&a, 10);
    PlayerState p = PlayerWithBox({0, 0, 400, 400});
    ASSERT_EQ(HitPlayerWithAttack(&a, &p), 1);
    EXPECT_EQ(p.hp, 50.0f - c.damage);
    EXPECT_EQ(p.invincible, c.invincible);
    EXPECT_EQ(p.vx, c.vx);
    EXPECT_EQ(p.vy, c.vy);
    EXPECT_EQ(p.airborne, c.airborne);
    EXPECT_EQ(p.actionLock, c.actionLock);
    EXPECT_EQ(a.age, c.attackAge);
  }
}

TEST_F(AttackHits, AnAttackEndedThisFrameStillHits) {
  Attack a = Make(1, 40, 40, 100, 100, -1);
  PlayerState p = PlayerWithBox({110, 110, 120, 120});
  EXPECT_EQ(HitPlayerWithAttack(&a, &p), 1);
  EXPECT_EQ(p.hp, 49.0f);
  EXPECT_EQ(a.age, -1);

  // A missile that exploded in its update this frame still hits, but stays finished: set back to 9999 it
  // would explode again at every update while it overlaps the player.
  Attack missile = Make(27, 40, 40, 100, 100, -2);
  PlayerState q = PlayerWithBox({110, 110, 120, 120});
  EXPECT_EQ(HitPlayerWithAttack(&missile, &q), 1);
  EXPECT_EQ(q.hp, 49.0f);
  EXPECT_EQ(missile.age, -2);
}

TEST_F(AttackHits, EnemyBoxesByKind) {
  // Pictures 100 wide and 80 high at (100, 200).
  const struct {
    int32_t kind;
    Box box;
  } cases[] = {
      {6, {100, 203, 200, 278}},   {23, {100, 203, 200, 278}},  {306, {140, 273, 160, 278}},
      {307, {120, 233, 180, 278}}, {308, {110, 203, 190, 278}}, {315, {133, 203, 166, 278}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ExpectBox(HitsEnemy, Make(c.kind, 100, 80, 100, 200, 3), c.box);
  }
  // The ice burst before its fall, and the enemies' kinds, touch no enemy.
  for (int32_t kind : {14, 309, 314, 1, 3, 4, 335}) {
    SCOPED_TRACE(kind);
    ExpectNoBox(HitsEnemy, Make(kind, 100, 80, 100, 200, 3));
  }
}

TEST_F(AttackHits, OnlyTheClawsHitsAreFlagged) {
  // Boss form 515 feels only flagged hits, a third of them; any other hit stuns it longer for nothing.
  enemyWidth[515] = 90;
  enemyHeight[515] = 90;
  const struct {
    int32_t kind;
    float hp;
    int32_t hitStun;
  } cases[] = {{0, 28, 120}, {6, 30, 125}, {23, 30, 125}, {308, 30, 125}, {315, 30, 125}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Enemy boss{};
    boss.graphicId = 515;
    boss.hp = boss.maxHp = 30.0f;
    boss.x = 100;
    boss.y = 200;
    Attack a = Make(c.kind, 96, 96, 100, 200, 10);
    a.damage = 6.0f;
    EXPECT_EQ(HitEnemyWithAttack(&a, &boss), 1);
    EXPECT_EQ(boss.hp, c.hp);
    EXPECT_EQ(boss.hitStun, c.hitStun);
  }
  // A regular enemy takes the attack's whole damage.
  Attack ice = Make(6, 96, 96, 100, 200, 3);
  ice.damage = 4.5f;
  Enemy e = EnemyWithBox({120, 220, 140, 240});
  EXPECT_EQ(HitEnemyWithAttack(&ice, &e), 1);
  EXPECT_EQ(e.hp, 45.5f);
  EXPECT_EQ(e.hitStun, 120);
}

TEST_F(AttackHits, OneClawBreaksEveryItemBlockItReaches) {
  StageItem hpBlock = ItemWithBox({100, 200, 132, 232}, ItemBlockHp);
  StageItem spBlock = ItemWithBox({120, 180, 152, 212}, ItemBlockSp);
  StageItem pickup = ItemWithBox({110, 190, 142, 222}, ItemHpPickup);
  StageItem farBlock = ItemWithBox({170, 200, 202, 232}, ItemBlockHp);
  Attack claw = Make(0, 64, 30, 100, 200, 8);  // reaches [100, 156)
  EXPECT_EQ(HitItemWithAttack(&claw, &hpBlock), -101);
  EXPECT_EQ(HitItemWithAttack(&claw, &spBlock), -102);
  EXPECT_EQ(HitItemWithAttack(&claw, &pickup), 0);
  EXPECT_EQ(HitItemWithAttack(&claw, &farBlock), 0);
  EXPECT_EQ(hpBlock.life, -2);
  EXPECT_EQ(spBlock.life, -2);
  EXPECT_EQ(pickup.life, 0);
  EXPECT_EQ(farBlock.life, 0);
  // The ice skills break none, even on top of the block.
  StageItem block = ItemWithBox({100, 200, 132, 232}, ItemBlockHp);
  for (int32_t kind : {6, 23, 14, 306, 315}) {
    Attack ice = Make(kind, 96, 96, 90, 190, 3);
    EXPECT_EQ(HitItemWithAttack(&ice, &block), 0) << kind;
  }
  EXPECT_EQ(block.life, 0);
}

}  // namespace
