// The play scene's attack steps on a hand-built scene: the attack pass with its erases and the children
// it appends, the player's and the enemies' new attacks, the hit pass with the blocks that break, and
// which attacks are drawn.
#include "stage/play_attacks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform.h"
#include "stage/attacks/attack.h"
#include "stage/enemies.h"
#include "stage/play_scene.h"
#include "stage/player.h"
#include "stage/stage_data.h"
#include "stage/stage_items.h"
#include "test_support.h"

namespace {

constexpr int32_t kEnemySlot = 3;  // a regular enemy: its box is the picture less 5 columns and 3 rows

Attack MakeAttack(int32_t kind, int32_t type, float fx, float fy, int32_t age, float damage = 1.0f,
                  bool facingLeft = false) {
  Attack a{};
  a.kind = kind;
  a.type = type;
  a.fx = fx;
  a.fy = fy;
  a.age = age;
  a.damage = damage;
  a.facingLeft = facingLeft ? 1 : 0;
  return a;
}

// A kind whose picture counts as loaded (a failed load), with the given size.
void KindOfSize(int32_t kind, int32_t w, int32_t h) {
  attackGraph[kind] = -1;
  attackWidth[kind] = w;
  attackHeight[kind] = h;
}

class PlayAttacks : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    ResetAttackTables();
    ResetEnemyTables();
    ResetItemPictures();
    MakeTileMap(&scene.stage, 40, 15);  // 1280 x 480, all open
    player.hp = player.maxHp = 20.0f;
    player.attackPower = 3.0f;
    player.pose = 0;
    player.width[0] = 32;
    player.height[0] = 40;
    player.x = 600;
    player.y = 200;
    player.fx = 600.0f;
    player.fy = 200.0f;
    player.inMap = 1;
    player.mapPixelW = 1280;
    player.mapPixelH = 480;
  }
  void TearDown() override {
    ResetAttackTables();
    ResetEnemyTables();
    ResetItemPictures();
    ShutdownPlatform();
  }

  Enemy EnemyAt(int32_t x, int32_t y) {
    enemyWidth[kEnemySlot] = 40;
    enemyHeight[kEnemySlot] = 40;
    Enemy e{};
    e.graphicId = kEnemySlot;
    e.x = x;
    e.y = y;
    e.fx = static_cast<float>(x);
    e.fy = static_cast<float>(y);
    e.hp = e.maxHp = 50.0f;
    e.active = 1;
    return e;
  }

  test::ScratchDir dir;
  PlayScene scene;
  PlayerState player{};
};

TEST_F(PlayAttacks, FinishedAttacksLeaveAtTheNextPassNeighboursTogether) {
  // Rings (kind 32) live for 60 frames; fx tells them apart.
  for (const int32_t age : {-2, -1, 0, -2, 5, -2}) {
    scene.attacks.push_back(MakeAttack(32, 2, static_cast<float>(scene.attacks.size()), 0, age));
  }
  UpdateAttacks(&scene, &player);
  ASSERT_EQ(scene.attacks.size(), 2u);
  EXPECT_EQ(scene.attacks[0].fx, 2.0f);
  EXPECT_EQ(scene.attacks[0].age, 1);
  EXPECT_EQ(scene.attacks[1].fx, 4.0f);
  EXPECT_EQ(scene.attacks[1].age, 6);
}

TEST_F(PlayAttacks, AnAttackEndedByItsUpdateStillHitsInThatFrameAndLeavesAtTheNext) {
  // A star (kind 11) ends when its age reaches 300; its last move brings it over the player (x 603..631),
  // tall enough to cover it wherever it falls.
  KindOfSize(11, 100, 400);
  Attack star = MakeAttack(11, 2, 400, 0, 299, 2.0f);
  star.vx = 150.0f;
  scene.attacks.push_back(star);
  RunPlayFrame(&scene, &player);
  ASSERT_EQ(scene.attacks.size(), 1u);
  EXPECT_LT(scene.attacks[0].age, 0);
  EXPECT_EQ(player.hp, 18.0f);
  RunPlayFrame(&scene, &player);
  EXPECT_TRUE(scene.attacks.empty());
}

TEST_F(PlayAttacks, OneChildIsAppendedAndUpdatedInTheSamePass) {
  // The invisible trigger (kind 34) asks at its age 2 for an explosion, 120 pixels ahead facing right
  // and 30 facing left; the explosion's first update gives it radius 2.
  for (const bool left : {false, true}) {
    scene.attacks.clear();
    scene.attacks.push_back(MakeAttack(34, 2, 100.75f, 50.5f, 1, 2.5f, left));
    scene.attacks.push_back(MakeAttack(32, 2, 0, 0, 0));
    UpdateAttacks(&scene, &player);
    ASSERT_EQ(scene.attacks.size(), 3u) << left;
    EXPECT_EQ(scene.attacks[0].age, 2);
    EXPECT_EQ(scene.attacks[1].age, 1);  // the ring, updated once, before the child
    const Attack& child = scene.attacks[2];
    EXPECT_EQ(child.kind, 335);
    EXPECT_EQ(child.type, 2);
    EXPECT_EQ(child.facingLeft, left ? 1 : 0);
    EXPECT_EQ(child.fx, left ? 130.0f : 220.0f);  // the request's point, truncated
    EXPECT_EQ(child.fy, 80.0f);
    EXPECT_EQ(child.damage, 2.5f);
    EXPECT_EQ(child.age, 1);
    EXPECT_EQ(AttackParamInt(&child), 2);
  }
}

TEST_F(PlayAttacks, EightChildrenAreAppendedInSlotOrderEachUpdatedOnce) {
  const struct {
    int32_t parentKind, parentAge;
    bool left;
    int32_t kinds[8];
    float vx[8];
  } cases[] = {
      // Kind 30 facing left at age 10: eight flames (336) thrown at 0, 2, ..., 14 pixels per frame.
      {30, 9, true, {336, 336, 336, 336, 336, 336, 336, 336}, {0, -2, -4, -6, -8, -10, -12, -14}},
      // Kind 322 at age 70: pairs of shards with opposite facings, one pair per direction.
      {322, 69, false, {323, 323, 324, 324, 325, 325, 326, 326}, {-3, 3, -3, 3, 0, 0, -3, 3}},
  };
  for (const auto& c : cases) {
    scene.attacks.clear();
    Attack parent = MakeAttack(c.parentKind, 2, 100.75f, 50.5f, c.parentAge, 1.5f, c.left);
    parent.vx = c.left ? -8.0f : 8.0f;
    parent.ay = 3.0f;
    scene.attacks.push_back(parent);
    scene.attacks.push_back(MakeAttack(32, 2, 0, 0, 0));
    UpdateAttacks(&scene, &player);
    ASSERT_EQ(scene.attacks.size(), 10u) << c.parentKind;
    EXPECT_EQ(scene.attacks[1].age, 1);
    // Each child starts at the parent's point after its move, truncated, and has moved once by its vx.
    const float x = static_cast<float>(static_cast<int32_t>(scene.attacks[0].fx));
    for (int j = 0; j < 8; ++j) {
      const Attack& child = scene.attacks[2 + j];
      EXPECT_EQ(child.kind, c.kinds[j]) << c.parentKind << " slot " << j;
      EXPECT_EQ(child.age, 1) << c.parentKind << " slot " << j;
      EXPECT_EQ(child.vx, c.vx[j]) << c.parentKind << " slot " << j;
      EXPECT_EQ(child.fx, x + c.vx[j]) << c.parentKind << " slot " << j;
      EXPECT_EQ(child.damage, 1.5f) << c.parentKind << " slot " << j;
    }
  }
}

TEST_F(PlayAttacks, ThePlayersRequestMakesOneAttackAtTheSnapshot) {
  KindOfSize(0, 64, 40);
  KindOfSize(6, 36, 34);
  KindOfSize(14, 96, 96);
  KindOfSize(23, 50, 30);
  // The record has moved and turned since the snapshot (400, 300), width 30.
  player.x = 999;
  player.y = 10;
  player.width[0] = 77;
  const struct {
    int32_t request;
    bool left;
    int32_t kind;
    float fx, fy;
  } cases[] = {
      {0, true, -1, 0, 0},      {1, true, 0, 400, 300},    {1, false, 0, 430, 300},  {6, true, 6, 400, 265},
      {14, true, 14, 304, 204}, {14, false, 14, 450, 204}, {23, true, 23, 400, 300},
  };
  for (const auto& c : cases) {
    scene.attacks.clear();
    scene.attackRequest = c.request;
    player.facingLeft = c.left ? 0 : 1;
    CreatePlayerAttack(&scene, &player, c.left ? 1 : 0, 400, 300, 30);
    EXPECT_EQ(scene.attackRequest, 0) << c.request;
    if (c.kind < 0) {
      EXPECT_TRUE(scene.attacks.empty());
      continue;
    }
    ASSERT_EQ(scene.attacks.size(), 1u) << c.request;
    const Attack& a = scene.attacks[0];
    EXPECT_EQ(a.kind, c.kind) << c.request;
    EXPECT_EQ(a.type, 1) << c.request;
    EXPECT_EQ(a.facingLeft, c.left ? 1 : 0) << c.request;
    EXPECT_EQ(a.fx, c.fx) << c.request << " " << c.left;
    EXPECT_EQ(a.fy, c.fy) << c.request << " " << c.left;
    EXPECT_EQ(a.damage, 3.0f) << c.request;
    EXPECT_EQ(a.age, 0) << c.request;
  }
  // A request made in the frame the player dies still makes its attack.
  player.hp = 0;
  scene.attacks.clear();
  scene.attackRequest = 23;
  CreatePlayerAttack(&scene, &player, 0, 400, 300, 30);
  EXPECT_EQ(scene.attacks.size(), 1u);
}

TEST_F(PlayAttacks, EachActiveEnemysRequestMakesOneAttack) {
  KindOfSize(1, 16, 12);
  KindOfSize(24, 30, 30);
  enemyWidth[4] = 50;
  scene.enemies = {EnemyAt(500, 200), EnemyAt(520, 210), EnemyAt(540, 220), EnemyAt(700, 230),
                   EnemyAt(800, 240)};
  scene.enemies[0].attackRequest = 1;
  scene.enemies[0].facingLeft = 1;
  scene.enemies[0].attackPower = 2.5f;
  // [1] asks for nothing; [2] is not active.
  scene.enemies[2].attackRequest = 1;
  scene.enemies[2].active = 0;
  scene.enemies[3].attackRequest = 24;
  scene.enemies[3].graphicId = 4;
  scene.enemies[3].attackPower = 4.0f;
  scene.enemies[4].attackRequest = 1;  // waits beyond the activated part
  scene.activeEnemies = 4;
  CreateEnemyAttacks(&scene, &player);
  ASSERT_EQ(scene.attacks.size(), 2u);
  const Attack& a = scene.attacks[0];
  EXPECT_EQ(a.kind, 1);
  EXPECT_EQ(a.type, 2);
  EXPECT_EQ(a.facingLeft, 1);
  EXPECT_EQ(a.fx, 500.0f);  // facing left: its own x
  EXPECT_EQ(a.fy, 200.0f);
  EXPECT_EQ(a.damage, 2.5f);
  const Attack& b = scene.attacks[1];
  EXPECT_EQ(b.kind, 24);
  EXPECT_EQ(b.type, 2);
  EXPECT_EQ(b.facingLeft, 0);
  EXPECT_EQ(b.fx, 750.0f);  // facing right: x + enemyWidth of its picture
  EXPECT_EQ(b.fy, 230.0f);
  EXPECT_EQ(b.damage, 4.0f);
}

TEST_F(PlayAttacks, PlayersAttackHitsOnlyActiveEnemiesOutOfHitStun) {
  // A thrown ice (kind 6) covering everyone, the player included.
  KindOfSize(6, 1000, 470);
  scene.attacks.push_back(MakeAttack(6, 1, 1, 0, 3, 2.0f));
  scene.enemies = {EnemyAt(100, 100), EnemyAt(100, 100), EnemyAt(100, 100), EnemyAt(100, 100)};
  scene.enemies[1].hitStun = 1;
  scene.enemies[2].hitStun = -3;
  scene.activeEnemies = 3;
  player.x = 100;
  player.y = 100;
  ResolveAttackHits(&scene, &player);
  const float hp[] = {48, 50, 48, 50};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(scene.enemies[i].hp, hp[i]) << i;
  EXPECT_EQ(player.hp, 20.0f);
}

TEST_F(PlayAttacks, ClawBreaksTwoBlocksReleasingPickupsAfterTheActivatedItems) {
  scene.items = {CreateStageItem(&scene.stage, 320, 96, -1), CreateStageItem(&scene.stage, 352, 96, -2),
                 CreateStageItem(&scene.stage, 900, 96, -101)};
  for (const StageItem& item : scene.items) {
    itemWidth[item.slot] = 32;
    itemHeight[item.slot] = 32;
  }
  scene.items[0].active = scene.items[1].active = 1;
  scene.activeItems = 2;
  // The claw at age 9 sweeps [320, 383) x [83, 140). An enemy's claw over the same blocks breaks none.
  KindOfSize(0, 64, 40);
  scene.attacks.push_back(MakeAttack(0, 2, 320, 100, 9));
  scene.attacks.push_back(MakeAttack(0, 1, 320, 100, 9));
  ResolveAttackHits(&scene, &player);
  ASSERT_EQ(scene.items.size(), 5u);
  EXPECT_EQ(scene.activeItems, 4);
  EXPECT_EQ(scene.items[0].life, -2);
  EXPECT_EQ(scene.items[1].life, -2);
  const struct { int32_t type, x; } released[] = {{ItemHpPickup, 320}, {ItemSpPickup, 352}};
  for (int k = 0; k < 2; ++k) {
    const StageItem& pickup = scene.items[2 + k];
    EXPECT_EQ(pickup.type, released[k].type) << k;
    EXPECT_EQ(pickup.x, released[k].x) << k;
    EXPECT_EQ(pickup.y, 96) << k;
    EXPECT_EQ(pickup.active, 1) << k;
    EXPECT_EQ(pickup.fallSpeed, 3.0f) << k;
  }
  // The waiting item stays behind the activated part.
  EXPECT_EQ(scene.items[4].x, 900);
  EXPECT_EQ(scene.items[4].active, 0);
}

TEST_F(PlayAttacks, EnemyAttacksTestThePlayerOnlyWhileItIsNotInvincible) {
  // Shots of kind 1 cover the player; kind 10 leaves it without invincibility after its hit.
  KindOfSize(1, 1000, 470);
  KindOfSize(10, 1000, 470);
  const struct {
    const char* what;
    std::vector<Attack> attacks;
    int32_t invincible;
    float hp;
  } cases[] = {
      {"the first hit shields from the second",
       {MakeAttack(1, 2, 1, 0, 3), MakeAttack(1, 2, 1, 0, 3)},
       0,
       19},
      {"a hit that leaves no invincibility lets the next hit",
       {MakeAttack(10, 2, 1, 0, 3), MakeAttack(1, 2, 1, 0, 3)},
       0,
       18},
      {"invincible before the pass", {MakeAttack(1, 2, 1, 0, 3)}, 1, 20},
      {"neither the player's attack nor an untyped one",
       {MakeAttack(1, 1, 1, 0, 3), MakeAttack(1, 0, 1, 0, 3)},
       0,
       20},
  };
  for (const auto& c : cases) {
    scene.attacks = c.attacks;
    player.hp = 20.0f;
    player.invincible = c.invincible;
    ResolveAttackHits(&scene, &player);
    EXPECT_EQ(player.hp, c.hp) << c.what;
  }
}

TEST_F(PlayAttacks, DrawsOnlyLiveAttacksWithin640PixelsOfTheCamera) {
  scene.camX = 1000;
  scene.camY = 240;
  // A shot (kind 1) past age 600 is ended by its drawing, which tells whether it was drawn.
  KindOfSize(1, 16, 12);
  const struct {
    float fx;
    bool drawn;
  } cases[] = {{360.0f, false}, {360.5f, true}, {1639.5f, true}, {1640.0f, false}};
  for (const auto& c : cases) {
    scene.attacks = {MakeAttack(1, 2, c.fx, 240, 601)};
    DrawAttacks(&scene);
    EXPECT_EQ(scene.attacks[0].age, c.drawn ? -1 : 601) << c.fx;
  }
  // A finished attack in the middle of the view is not drawn.
  test::WriteSolidPng("ring.png", 8, 8, 0xFF00FF00);
  attackGraph[32] = LoadImageFromFile("ring.png", 0);
  attackWidth[32] = attackHeight[32] = 8;
  for (const int32_t age : {0, -1}) {
    ClearScreen();
    scene.attacks = {MakeAttack(32, 2, 1000, 240, age)};
    DrawAttacks(&scene);
    EXPECT_EQ(test::PixelAt(323, 243) == 0x00FF00u, age == 0) << age;
  }
}

}  // namespace
