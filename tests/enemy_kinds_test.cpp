// The enemy kinds: the constructor's values per kind, the pictures in their slots, the two sheets, the
// first-use loading that later stages and kinds rely on, and the motion values per slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "stage/enemies.h"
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

TEST_F(EnemyKinds, EveryKindGetsItsValuesAndStartsInTheAirFacingLeft) {
  const struct {
    int32_t kind;
    float hp, attackPower;
    uint8_t isBoss;
    int32_t stateFrames;
  } cases[] = {
      {1, 2.5f, 2, 0, 0},    {2, 3, 1, 0, 0},      {3, 1, 3, 0, 0},       {4, 7, 5, 0, 0},
      {6, 2, 4, 0, 0},       {7, 4, 4, 0, 0},      {9, 8, 8, 0, -300},    {10, 6, 9999, 0, 0},
      {12, 8, 3, 0, 0},      {15, 6, 4, 0, 0},     {18, 4.5f, 5, 0, 0},   {21, 3, 6, 0, 0},
      {24, 12, 1, 0, 0},     {27, 10, 2, 0, 0},    {30, 8, 3, 0, 0},      {33, 6, 4, 0, 0},
      {36, 99, 20, 0, 0},    {42, 99, 20, 0, 0},   {49, 99, 20, 0, 0},    {50, 99, 30, 0, 0},
      {51, 99, 30, 0, 0},    {52, 99, 30, 0, 0},   {501, 1, 2, 0, 0},     {502, 7, 5, 0, 0},
      {504, 15, 2, 1, 0},    {508, 8, 8, 0, -300}, {509, 22, 2.5f, 1, 0}, {512, 23, 2.5f, 1, 0},
      {514, 33, 2.5f, 1, 0}, {516, 3, 1, 1, 0},    {520, 40, 2.5f, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_TRUE(IsEnemyKind(c.kind));
    Enemy e;
    e.aiState = 7;  // the constructor leaves nothing from before
    e.stateFrames = 9;
    EXPECT_EQ(CreateEnemy(&e, 123, -45, c.kind), &e);
    EXPECT_EQ(e.graphicId, c.kind - 1);
    EXPECT_EQ(e.hp, c.hp);
    EXPECT_EQ(e.maxHp, c.hp);
    EXPECT_EQ(e.attackPower, c.attackPower);
    EXPECT_EQ(e.isBoss, c.isBoss);
    EXPECT_EQ(e.stateFrames, c.stateFrames);
    EXPECT_EQ(e.aiState, 0);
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

TEST_F(EnemyKinds, MotionValuesPerSlot) {
  for (int32_t kind = 1; kind <= 600; ++kind) {
    if (IsEnemyKind(kind)) Make(kind);
  }
  const struct {
    int32_t slot;
    float gravity, jumpSpeed, accel, maxSpeed;
  } cases[] = {
      {0, 3, -30, 2, 15},      {1, 3, -30, 2, 15},      {500, 3, -30, 2, 15},    {2, 0, -30, 1, 3},
      {3, 4, -30, 2, 15},      {4, 4, -30, 2, 15},      {501, 4, -30, 2, 15},    {502, 4, -30, 2, 15},
      {5, 2, -14, 0.1f, 3},    {6, 4, -30, 2, 15},      {7, 3, -30, 1, 20},      {8, 3, -14, 0.1f, 3},
      {507, 3, -14, 0.1f, 3},  {9, 3, -14, 2, 8},       {10, 3, -14, 1, 8},      {11, 3, -14, 0.1f, 10},
      {22, 3, -14, 0.1f, 10},  {23, 3, -14, 0.1f, 10},  {34, 3, -14, 0.1f, 10},  {35, 3, -10, 1, 10},
      {48, 3, -10, 1, 10},     {49, 3, -10, 5, 40},     {51, 3, -10, 5, 40},     {503, 3, -40, 0.2f, 15},
      {504, 0, -40, 0.2f, 15}, {505, 0, -30, 0.2f, 15}, {506, 0, -30, 0.2f, 15}, {508, 3, -40, 0.2f, 15},
      {509, 0, -40, 0.2f, 15}, {510, 0, -40, 0.2f, 15}, {511, 2, -40, 0.2f, 15}, {512, 2, -40, 0.2f, 15},
      {513, 3, -30, 0.2f, 15}, {514, 3, -30, 0.2f, 15}, {515, 3, -20, 0.2f, 15}, {516, 0, -20, 0.2f, 15},
      {518, 0, -20, 0.2f, 15}, {519, 3, -20, 0.5f, 22}, {520, 0, -20, 0.5f, 22}, {525, 0, -20, 0.5f, 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(enemyGravity[c.slot], c.gravity);
    EXPECT_EQ(enemyJumpSpeed[c.slot], c.jumpSpeed);
    EXPECT_EQ(enemyAccel[c.slot], c.accel);
    EXPECT_EQ(enemyMaxSpeed[c.slot], c.maxSpeed);
  }
  // Slots no kind owns stay empty.
  for (int32_t slot : {52, 499, 526, 599}) EXPECT_EQ(enemyMaxSpeed[slot], 0.0f) << slot;
}

}  // namespace
