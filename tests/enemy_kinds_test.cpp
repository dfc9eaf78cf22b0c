// The enemy kinds: what each kind's values do (its fall, its power, its leaving, its form's fall and
// speed limit), the pictures in their slots, the two sheets, and the first-use loading that later stages
// and kinds rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "stage/attacks/attack.h"
#include "stage/bosses/boss.h"
#include "stage/enemies.h"
#include "stage/player.h"
#include "stage/stage_data.h"
#include "test_support.h"

namespace {

class EnemyKinds : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    ResetEnemyTables();
  }
  void TearDown() override {
    ResetEnemyTables();
    ShutdownPlatform();
  }

  Enemy Make(int32_t kind, int32_t x = 100, int32_t y = 50) {
    Enemy e;
    CreateEnemy(&e, x, y, kind);
    return e;
  }

  // A sheet of twelve cells in a row, cell i filled with colour 0xFF000000 | (i + 1) * 16.
  static void WriteSheet(const std::string& path, int cellW, int cellH) {
    std::vector<uint32_t> pixels(12 * cellW * cellH);
    for (int y = 0; y < cellH; ++y) {
      for (int x = 0; x < 12 * cellW; ++x) pixels[y * 12 * cellW + x] = CellColour(x / cellW);
    }
    test::WritePng(path, 12 * cellW, cellH, pixels);
  }
  static uint32_t CellColour(int i) { return 0xFF000000u | static_cast<uint32_t>((i + 1) * 16); }

  // The colour a picture shows at its top-left pixel, drawn on a cleared frame.
  static uint32_t ColourOf(int picture) {
    ClearScreen();
    DrawImage(0, 0, picture, 1);
    return test::PixelAt(0, 0) & 0xFFFFFF;
  }

  test::ScratchDir dir;
};

TEST_F(EnemyKinds, EveryKindStartsInTheAirFacingLeftWithNothingFromBefore) {
  for (int32_t kind = 1; kind <= 600; ++kind) {
    if (!IsEnemyKind(kind)) continue;
    SCOPED_TRACE(kind);
    Enemy e;
    e.aiState = 7;  // the constructor leaves nothing from before
    e.stateFrames = 9;
    EXPECT_EQ(CreateEnemy(&e, 123, -45, kind), &e);
    EXPECT_EQ(e.graphicId, kind - 1);
    EXPECT_EQ(e.aiState, 0);
    EXPECT_LE(e.stateFrames, 0);  // the bear's count starts further back (its first throw waits for a claw)
    EXPECT_EQ(e.x, 123);
    EXPECT_EQ(e.y, -45);
    EXPECT_EQ(e.fx, 123.0f);
    EXPECT_EQ(e.fy, -45.0f);
    EXPECT_EQ(e.airborne, 1);
    EXPECT_EQ(e.facingLeft, 1);
    EXPECT_EQ(e.active, 0);
    EXPECT_EQ(e.eventId, 0);
    EXPECT_EQ(e.frameCounter, 0);
    EXPECT_EQ(e.vx, 0.0f);
    EXPECT_EQ(e.vy, 0.0f);
  }
  // The 42 rows of the kinds table and nothing else.
  int kinds = 0;
  for (int32_t k = -5; k <= 1100; ++k) kinds += IsEnemyKind(k);
  EXPECT_EQ(kinds, 42);
}

// What a kind's hit points, attack power and boss flag do: the damage it takes to fall (the last two
// bosses feel only the claw, a third of it), what its attacks cost the player, and how it leaves.
TEST_F(EnemyKinds, EveryKindFallsAtItsHitPointsHurtsByItsPowerAndLeavesAsABossOrNot) {
  test::WriteSolidPng("sozai/tama1.png", 16, 16, 0xFFFFFFFF);  // the shot that carries the power
  const struct {
    int32_t kind;
    float hp, attackPower;
    bool isBoss;
  } cases[] = {
      {1, 2.5f, 2, false},   {2, 3, 1, false},    {3, 1, 3, false},      {4, 7, 5, false},
      {6, 2, 4, false},      {7, 4, 4, false},    {9, 8, 8, false},      {10, 6, 9999, false},
      {12, 8, 3, false},     {15, 6, 4, false},   {18, 4.5f, 5, false},  {21, 3, 6, false},
      {24, 12, 1, false},    {27, 10, 2, false},  {30, 8, 3, false},     {33, 6, 4, false},
      {36, 99, 20, false},   {42, 99, 20, false}, {49, 99, 20, false},   {50, 99, 30, false},
      {51, 99, 30, false},   {52, 99, 30, false}, {501, 1, 2, false},    {502, 7, 5, false},
      {504, 15, 2, true},    {508, 8, 8, false},  {509, 22, 2.5f, true}, {512, 23, 2.5f, true},
      {514, 33, 2.5f, true}, {516, 3, 1, true},   {520, 40, 2.5f, true},
  };
  PlayerState player{};
  for (int pose = 0; pose < 3; ++pose) {
    player.width[pose] = 32;
    player.height[pose] = 40;
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_TRUE(IsEnemyKind(c.kind));
    Enemy e = Make(c.kind);
    const bool clawOnly = e.graphicId >= kSlotGunnerBomb1 && e.graphicId <= kSlotFighterDash;
    const float share = clawOnly ? 3.0f : 1.0f;
    DamageEnemy(&e, (c.hp - 0.25f) * share, clawOnly);
    EXPECT_NE(e.frameCounter, -2);
    DamageEnemy(&e, 0.25f * share, clawOnly);
    EXPECT_EQ(e.frameCounter, -2);
    EXPECT_EQ(e.hp, 0.0f);
    // Spikes take the whole strength at once.
    Enemy spiked = Make(c.kind);
    DamageEnemy(&spiked, spiked.maxHp * share, clawOnly);
    EXPECT_EQ(spiked.frameCounter, -2);

    player.hp = 10000.0f;
    Attack shot{};
    CreateAttack(1, &shot, 0, 0, kAttackByEnemy, kStraightShot, 0, &player, Make(c.kind).attackPower);
    EXPECT_EQ(HitPlayerWithAttack(&shot, &player), 1);
    EXPECT_EQ(player.hp, 10000.0f - c.attackPower);

    // A boss leaves at once; anyone else is squeezed away frame by frame.
    e.frameCounter = -2;
    DrawDyingEnemy(&e, 0, 0);
    EXPECT_EQ(e.frameCounter, c.isBoss ? -62 : -3);
  }
  ResetAttackTables();
}

TEST_F(EnemyKinds, KindsWithoutARowGetOnlyTheCommonValuesAndStayInsideTheTables) {
  test::WriteSolidPng("sozai/tyuu.PNG", 48, 48, 0xFFFFFFFF);
  for (int32_t kind : {5, 8, 13, 35, 53, 503, 600, 0, -7, 601, 100000}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(IsEnemyKind(kind));
    const Enemy e = Make(kind);
    EXPECT_EQ(e.hp, 0.0f);
    EXPECT_EQ(e.attackPower, 0.0f);
    EXPECT_EQ(e.isBoss, 0);
    EXPECT_EQ(e.stateFrames, 0);
    EXPECT_EQ(e.airborne, 1);
    EXPECT_GE(e.graphicId, 0);
    EXPECT_LT(e.graphicId, kEnemySlots);
    if (kind >= 1 && kind <= 600) {
      EXPECT_EQ(e.graphicId, kind - 1);
    }
  }
  // Nothing was loaded but the cloud.
  for (int s = 0; s < kEnemySlots; ++s) ASSERT_EQ(enemyGraph[s], 0) << s;
  EXPECT_GT(puffGraph, 0);
}

TEST_F(EnemyKinds, PicturesGoIntoTheKindsRunOfSlotsWithTheirOwnSizes) {
  test::WriteSolidPng("sozai/kitune1.PNG", 44, 32, 0xFF000010);
  test::WriteSolidPng("sozai/kitune2.PNG", 46, 30, 0xFF000020);
  test::WriteSolidPng("sozai/car2.PNG", 120, 56, 0xFF000030);
  for (int i = 1; i <= 7; ++i) {
    test::WriteSolidPng("sozai/koyomi" + std::to_string(i) + ".PNG", 60 + i, 80 + i,
                        0xFF000000u | (0x40 + i));
  }
  Make(4);
  Make(51);
  Make(520);
  const struct {
    int32_t slot, w, h;
    uint32_t colour;
  } cases[] = {
      {3, 44, 32, 0x10}, {4, 46, 30, 0x20}, {50, 120, 56, 0x30}, {519, 61, 81, 0x41}, {525, 67, 87, 0x47}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(enemyWidth[c.slot], c.w);
    EXPECT_EQ(enemyHeight[c.slot], c.h);
    EXPECT_EQ(ColourOf(enemyGraph[c.slot]), c.colour);
  }
  // The neighbours of a run are untouched.
  EXPECT_EQ(enemyGraph[2], 0);
  EXPECT_EQ(enemyGraph[5], 0);
  EXPECT_EQ(enemyGraph[526], 0);
}

TEST_F(EnemyKinds, TheFirstDogOrCatBuiltCutsTheWholeSheetAndTheOthersLoadNothing) {
  WriteSheet("sozai/inuset.png", 50, 38);   // 600 x 38
  WriteSheet("sozai/nekoset.png", 41, 26);  // 492 x 26
  const Enemy second = Make(15);
  EXPECT_EQ(second.hp, 6.0f);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(enemyWidth[11 + i], 50);
    EXPECT_EQ(enemyHeight[11 + i], 38);
    EXPECT_EQ(ColourOf(enemyGraph[11 + i]), CellColour(i) & 0xFFFFFF);
  }
  std::vector<int32_t> dogs(enemyGraph + 11, enemyGraph + 23);

  // Kind 12's slot is filled already: it loads nothing, yet gets its own values.
  std::filesystem::remove("sozai/inuset.png");
  const Enemy first = Make(12);
  EXPECT_EQ(first.hp, 8.0f);
  EXPECT_EQ(first.attackPower, 3.0f);
  const Enemy third = Make(18);
  EXPECT_EQ(third.hp, 4.5f);
  EXPECT_EQ(third.attackPower, 5.0f);
  EXPECT_EQ(std::vector<int32_t>(enemyGraph + 11, enemyGraph + 23), dogs);
  EXPECT_EQ(enemyGraph[23], 0);  // the cats are another sheet

  Make(33);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(enemyWidth[23 + i], 41);
    EXPECT_EQ(enemyHeight[23 + i], 26);
    EXPECT_EQ(ColourOf(enemyGraph[23 + i]), CellColour(i) & 0xFFFFFF);
  }
}

TEST_F(EnemyKinds, LoadedKindsStayLoadedAcrossStagesUntilTheTablesAreReset) {
  test::WriteSolidPng("sozai/mouse.PNG", 24, 16, 0xFF0000FF);
  test::WriteSolidPng("sozai/tyuu.PNG", 48, 48, 0xFFFFFFFF);
  Make(1);
  const int32_t mouse = enemyGraph[0];
  const int32_t puff = puffGraph;
  ASSERT_GT(mouse, 0);
  ASSERT_GT(puff, 0);
  // A later stage's mice and clouds find them loaded, even with the files gone.
  std::filesystem::remove_all("sozai");
  Make(1);
  EXPECT_EQ(enemyGraph[0], mouse);
  EXPECT_EQ(puffGraph, puff);
  EXPECT_EQ(enemyWidth[0], 24);

  // The event's mouse has its own slot and loads the file again (now gone).
  Make(501);
  EXPECT_EQ(enemyGraph[500], -1);

  ResetEnemyTables();
  EXPECT_EQ(enemyGraph[0], 0);
  EXPECT_EQ(enemyWidth[0], 0);
  EXPECT_EQ(enemyGravity[0], 0.0f);
  EXPECT_EQ(puffGraph, 0);
  test::WriteSolidPng("sozai/mouse.PNG", 30, 20, 0xFF0000FF);
  Make(1);
  EXPECT_NE(enemyGraph[0], mouse);
  EXPECT_EQ(enemyWidth[0], 30);
}

TEST_F(EnemyKinds, TheEventKindsHaveSlotsOfTheirOwn) {
  test::WriteSolidPng("sozai/mouse.PNG", 24, 16, 0xFF0000FF);
  test::WriteSolidPng("sozai/kitune1.PNG", 44, 32, 0xFF0000FF);
  test::WriteSolidPng("sozai/kitune2.PNG", 44, 32, 0xFF0000FF);
  test::WriteSolidPng("sozai/sirokuma.PNG", 64, 44, 0xFF0000FF);
  const struct {
    int32_t regular, event;
    int32_t firstSlot, eventSlot, slots;
  } cases[] = {{1, 501, 0, 500, 1}, {4, 502, 3, 501, 2}, {9, 508, 8, 507, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    Make(c.regular);
    const Enemy e = Make(c.event);
    EXPECT_EQ(e.isBoss, 0);
    for (int i = 0; i < c.slots; ++i) {
      EXPECT_GT(enemyGraph[c.eventSlot + i], 0);
      EXPECT_NE(enemyGraph[c.eventSlot + i], enemyGraph[c.firstSlot + i]);  // loaded again
      EXPECT_EQ(enemyWidth[c.eventSlot + i], enemyWidth[c.firstSlot + i]);
      EXPECT_EQ(enemyHeight[c.eventSlot + i], enemyHeight[c.firstSlot + i]);
      EXPECT_EQ(enemyGravity[c.eventSlot + i], enemyGravity[c.firstSlot + i]);
      EXPECT_EQ(enemyJumpSpeed[c.eventSlot + i], enemyJumpSpeed[c.firstSlot + i]);
      EXPECT_EQ(enemyMaxSpeed[c.eventSlot + i], enemyMaxSpeed[c.firstSlot + i]);
    }
  }
}

TEST_F(EnemyKinds, FailedPicturesLeaveMinusOneAndAreNeverLoadedAgain) {
  Make(7);
  Make(24);
  EXPECT_EQ(enemyGraph[6], -1);
  EXPECT_EQ(enemyGraph[7], -1);
  EXPECT_EQ(enemyWidth[6], 0);
  EXPECT_EQ(enemyHeight[7], 0);
  EXPECT_EQ(puffGraph, -1);
  for (int s = 23; s <= 34; ++s) {
    EXPECT_EQ(enemyGraph[s], -1);
    EXPECT_EQ(enemyWidth[s], 41);  // a sheet's slots keep the cell size
    EXPECT_EQ(enemyHeight[s], 26);
  }
  // The values come with the kind even when its picture failed.
  EXPECT_EQ(enemyMaxSpeed[7], 20.0f);
  test::WriteSolidPng("sozai/pengin.PNG", 32, 32, 0xFF0000FF);
  test::WriteSolidPng("sozai/tyuu.PNG", 48, 48, 0xFFFFFFFF);
  Make(7);
  EXPECT_EQ(enemyGraph[6], -1);
  EXPECT_EQ(puffGraph, -1);
}

// Gravity and the fall limit as every form falls in open air: a regular enemy by its own form's gravity,
// a boss by its pattern's; the limit of every form caps a push sideways.
TEST_F(EnemyKinds, EveryFormFallsByItsGravityAndIsHeldToItsSpeedLimit) {
  for (int32_t kind = 1; kind <= 600; ++kind) {
    if (IsEnemyKind(kind)) Make(kind);
  }
  StageData stage;
  MakeTileMap(&stage, 40, 30);
  PlayerState player{};
  player.x = 1200;  // far from every form, so that nothing claws, slides or leaps
  player.y = 900;
  const struct {
    int32_t slot;
    float gravity, maxSpeed;
  } cases[] = {
      {0, 3, 15},   {1, 3, 15},   {500, 3, 15}, {3, 4, 15},   {4, 4, 15},   {501, 4, 15}, {502, 4, 15},
      {5, 2, 3},    {6, 4, 15},   {7, 3, 20},   {8, 3, 3},    {507, 3, 3},  {9, 3, 8},    {10, 3, 8},
      {11, 3, 10},  {22, 3, 10},  {23, 3, 10},  {34, 3, 10},  {35, 3, 10},  {48, 3, 10},  {49, 3, 40},
      {51, 3, 40},  {503, 3, 15}, {504, 3, 15}, {505, 3, 15}, {506, 3, 15}, {508, 3, 15}, {509, 3, 15},
      {510, 3, 15}, {511, 2, 15}, {512, 2, 15}, {513, 3, 15}, {514, 3, 15}, {515, 3, 15}, {516, 3, 15},
      {518, 3, 15}, {519, 3, 22}, {520, 3, 22}, {525, 3, 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    Enemy e;
    CreateEnemy(&e, 100, 100, c.slot + 1);
    e.graphicId = c.slot;
    e.mapPixelW = 40 * 32;
    e.mapPixelH = 30 * 32;
    e.active = 1;
    e.aiState = 99;  // a boss in no state of its pattern only falls
    // The sliding penguin stands once its slide has stopped; a car drives on at its own speed.
    if (c.slot == 7 || c.slot == 49 || c.slot == 51) e.vx = -1.0f;
    if (c.slot >= kSlotBlackFox && c.slot != kSlotEventBear) {
      UpdateBoss(&e, &stage, &player);
    } else {
      UpdateEnemy(&e, &player, &stage);
    }
    EXPECT_EQ(e.graphicId, c.slot);
    EXPECT_EQ(e.vy, c.gravity);
    EXPECT_EQ(e.y, 100 + static_cast<int32_t>(c.gravity));

    e.vx = 0.0f;
    AccelerateEnemy(&e, false, 1000.0f);
    EXPECT_EQ(e.vx, c.maxSpeed);
  }
}

// Where the leaps and the flights start from (the behaviour suites drive them).
TEST_F(EnemyKinds, JumpSpeedsAndAccelerationsPerSlot) {
  for (int32_t kind = 1; kind <= 600; ++kind) {
    if (IsEnemyKind(kind)) Make(kind);
  }
  const struct {
    int32_t slot;
    float jumpSpeed, accel;
  } cases[] = {
      {0, -30, 2},      {1, -30, 2},      {500, -30, 2},    {2, -30, 1},      {3, -30, 2},
      {4, -30, 2},      {501, -30, 2},    {502, -30, 2},    {5, -14, 0.1f},   {6, -30, 2},
      {7, -30, 1},      {8, -14, 0.1f},   {507, -14, 0.1f}, {9, -14, 2},      {10, -14, 1},
      {11, -14, 0.1f},  {22, -14, 0.1f},  {23, -14, 0.1f},  {34, -14, 0.1f},  {35, -10, 1},
      {48, -10, 1},     {49, -10, 5},     {51, -10, 5},     {503, -40, 0.2f}, {504, -40, 0.2f},
      {505, -30, 0.2f}, {506, -30, 0.2f}, {508, -40, 0.2f}, {509, -40, 0.2f}, {510, -40, 0.2f},
      {511, -40, 0.2f}, {512, -40, 0.2f}, {513, -30, 0.2f}, {514, -30, 0.2f}, {515, -20, 0.2f},
      {516, -20, 0.2f}, {518, -20, 0.2f}, {519, -20, 0.5f}, {520, -20, 0.5f}, {525, -20, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(enemyJumpSpeed[c.slot], c.jumpSpeed);
    EXPECT_EQ(enemyAccel[c.slot], c.accel);
  }
  // Slots no kind owns stay empty.
  for (int32_t slot : {52, 499, 526, 599}) EXPECT_EQ(enemyMaxSpeed[slot], 0.0f) << slot;
}

}  // namespace
