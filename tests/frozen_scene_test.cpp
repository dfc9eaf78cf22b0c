// The frozen scene on a hand-built scene: what it draws and how dimmed, and the dying enemies that go on
// and leave only when asked to.
#include "stage/frozen_scene.h"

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

constexpr int32_t kEnemySlot = 3;
constexpr int32_t kItemSlot = 4;
constexpr int32_t kAttackKind = 32;  // a ring, drawn whole from its point

// Full colours as the frozen scene's tint of 128 leaves them.
constexpr uint32_t kDimRed = 0x800000, kDimGreen = 0x008000, kDimBlue = 0x000080, kDimCyan = 0x008080;

class FrozenScene : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    ResetAttackTables();
    ResetEnemyTables();
    ResetItemPictures();
    MakeTileMap(&scene.stage, 40, 15);  // all open; the camera at (320, 240) puts map and screen together
    // The enemy's left half red and its right half green, so that a mirrored picture shows.
    std::vector<uint32_t> halves(20 * 20);
    for (int i = 0; i < 20 * 20; ++i) halves[i] = i % 20 < 10 ? 0xFFFF0000 : 0xFF00FF00;
    test::WritePng("enemy.png", 20, 20, halves);
    enemyGraph[kEnemySlot] = LoadImageFromFile("enemy.png");
    enemyWidth[kEnemySlot] = enemyHeight[kEnemySlot] = 20;
    test::WriteSolidPng("item.png", 16, 16, 0xFF0000FF);
    itemGraph[kItemSlot] = LoadImageFromFile("item.png");
    test::WriteSolidPng("ring.png", 8, 8, 0xFF00FF00);
    attackGraph[kAttackKind] = LoadImageFromFile("ring.png");
    attackWidth[kAttackKind] = attackHeight[kAttackKind] = 8;
    test::WriteSolidPng("player.png", 20, 20, 0xFFFFFFFF);
    player.graph[0] = player.graph[1] = player.graph[2] = LoadImageFromFile("player.png");
    player.width[0] = player.height[0] = 20;
    player.x = 600;
    player.y = 300;
    player.hp = 3.0f;
    player.spGaugeGraph = -1;
  }
  void TearDown() override {
    ResetAttackTables();
    ResetEnemyTables();
    ResetItemPictures();
    ShutdownPlatform();
  }

  static Enemy EnemyAt(int32_t x, int32_t y) {
    Enemy e{};
    e.graphicId = kEnemySlot;
    e.x = x;
    e.y = y;
    e.fx = static_cast<float>(x);
    e.fy = static_cast<float>(y);
    e.hp = e.maxHp = 10.0f;
    e.active = 1;
    return e;
  }
  static Enemy DyingAt(int32_t x, int32_t frameCounter, int32_t eventId) {
    Enemy e = EnemyAt(x, 300);
    e.frameCounter = frameCounter;
    e.eventId = eventId;
    return e;
  }

  test::ScratchDir dir;
  PlayScene scene;
  PlayerState player{};
};

TEST_F(FrozenScene, DrawsEnemiesItemsAttacksAndBarsDimmedButNotThePlayer) {
  const struct {
    int32_t hitStun;
    uint8_t facingLeft;
    int32_t active;
    uint32_t leftPixel;  // the picture's first column on the screen
  } enemies[] = {
      {0, 0, 1, kDimRed}, {0, 1, 1, kDimGreen},   // mirrored when facing left
      {12, 0, 1, 0},      {5, 0, 1, 0},           // the blinking half of the hit stun
      {6, 0, 1, kDimRed}, {11, 1, 1, kDimGreen},  // the shown half
      {0, 0, 0, 0},                               // not active
  };
  for (size_t i = 0; i < std::size(enemies); ++i) {
    Enemy e = EnemyAt(40 + 40 * static_cast<int32_t>(i), 100);
    e.hitStun = enemies[i].hitStun;
    e.facingLeft = enemies[i].facingLeft;
    e.active = enemies[i].active;
    scene.enemies.push_back(e);
  }
  scene.enemies.push_back(EnemyAt(40, 200));  // waiting behind the activated ones
  scene.activeEnemies = static_cast<int32_t>(std::size(enemies));

  StageItem item{};
  item.slot = kItemSlot;
  item.y = 300;
  for (const int32_t x : {100, 140, 180}) {
    item.x = x;
    item.active = x != 140;
    scene.items.push_back(item);
  }
  scene.activeItems = 2;  // the item at 180 waits

  for (const int32_t age : {0, -1}) {
    Attack a{};
    a.kind = kAttackKind;
    a.type = kAttackByPlayer;
    a.fx = age == 0 ? 300.0f : 340.0f;
    a.fy = 300.0f;
    a.age = age;
    scene.attacks.push_back(a);
  }

  DrawFrozenScene(&player, &scene, DyingEnemies::kAsPictures);
  for (size_t i = 0; i < std::size(enemies); ++i) {
    EXPECT_EQ(test::PixelAt(40 + 40 * static_cast<int>(i) + 2, 105), enemies[i].leftPixel) << "enemy " << i;
  }
  EXPECT_EQ(test::PixelAt(42, 205), 0u);
  EXPECT_EQ(test::PixelAt(105, 305), kDimBlue);
  EXPECT_EQ(test::PixelAt(145, 305), 0u);
  EXPECT_EQ(test::PixelAt(185, 305), 0u);
  EXPECT_EQ(test::PixelAt(303, 303), kDimGreen);
  EXPECT_EQ(test::PixelAt(343, 303), 0u);
  EXPECT_EQ(test::PixelAt(15, 15), kDimCyan);  // the hit-point bar
  EXPECT_EQ(test::PixelAt(605, 305), 0u);      // no player
  // The tint stays for the caller to set.
  DrawImage(500, 400, itemGraph[kItemSlot], 1);
  EXPECT_EQ(test::PixelAt(505, 405), kDimBlue);
}

TEST_F(FrozenScene, WithoutAdvanceDyingNothingChanges) {
  scene.enemies = {DyingAt(100, -61, 1), DyingAt(200, -10, 2)};
  scene.activeEnemies = 2;
  DrawFrozenScene(&player, &scene, DyingEnemies::kAsPictures);
  ASSERT_EQ(scene.enemies.size(), 2u);
  EXPECT_EQ(scene.activeEnemies, 2);
  EXPECT_EQ(scene.enemies[0].frameCounter, -61);
  EXPECT_EQ(scene.enemies[1].frameCounter, -10);
  EXPECT_EQ(scene.stage.eventFlag[0], 0);
}

TEST_F(FrozenScene, NeighboursFinishingInOneFrameBothLeaveWithTheirEvents) {
  Enemy alive = EnemyAt(50, 300);
  Enemy boss = DyingAt(400, -1, 0);
  boss.isBoss = 1;  // a boss skips the squeeze and leaves at once
  scene.enemies = {alive, DyingAt(100, -60, 1), DyingAt(150, -60, 3), DyingAt(200, -59, 2),
                   boss,  DyingAt(250, -61, 0), EnemyAt(600, 300)};
  scene.activeEnemies = 6;  // the enemy at 600 waits
  DrawFrozenScene(&player, &scene, DyingEnemies::kGoOn);

  std::vector<int32_t> xs;
  for (const Enemy& e : scene.enemies) xs.push_back(e.x);
  EXPECT_EQ(xs, (std::vector<int32_t>{50, 200, 600}));
  EXPECT_EQ(scene.activeEnemies, 2);
  EXPECT_EQ(scene.enemies[0].frameCounter, 0);    // the living are left alone
  EXPECT_EQ(scene.enemies[1].frameCounter, -60);  // one more step of the squeeze
  EXPECT_EQ(scene.stage.eventFlag[0], 1);
  EXPECT_EQ(scene.stage.eventFlag[1], 0);
  EXPECT_EQ(scene.stage.eventFlag[2], 1);
}

}  // namespace
