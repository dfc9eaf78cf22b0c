// The frame every boss update shares, on the sample content's boss pictures and a floored map: the choice
// of pattern by picture, the pattern start, the pattern's own gravity, the speed limits, the moves and the
// hit-stun countdown.
#include <gtest/gtest.h>

#include <cstdint>

#include "stage/bosses/boss.h"
#include "stage/enemies.h"
#include "stage/player.h"
#include "stage/stage_data.h"
#include "stage/tile_map.h"
#include "test_support.h"

namespace {

constexpr int kMapW = 40, kMapH = 15;
constexpr int kFloorRow = 13;  // top 416

class BossFrameUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.LinkSampleContent();
    HeadlessReset();
    InitializePlatform();
    ResetEnemyTables();
    MakeTileMap(&stage, kMapW, kMapH);
    for (int c = 0; c < kMapW; ++c) stage.tiles[c][kFloorRow] = kTileBlock;
  }
  void TearDown() override {
    ResetEnemyTables();
    ShutdownPlatform();
  }

  // A boss of the placement kind, active, standing on the floor at x (the row under it free, as after a
  // landing).
  Enemy Standing(int32_t kind, int32_t x) { return test::StandingEnemy(kind, x, kFloorRow, kMapW, kMapH); }
  // The same boss high in the air.
  Enemy Flying(int32_t kind, int32_t x) {
    Enemy e = Standing(kind, x);
    e.y = 100;
    e.fy = 100.0f;
    e.airborne = 1;
    return e;
  }
  void PlayerAt(int32_t x, int32_t y) {
    player.x = x;
    player.y = y;
  }
  void Step(Enemy* e) { UpdateBoss(e, &stage, &player); }

  test::ScratchDir dir;
  StageData stage;
  PlayerState player{};
};

TEST_F(BossFrameUpdate, PicturesOutsideEveryPatternOnlyCountTheStunDown) {
  Enemy bear;
  CreateEnemy(&bear, 300, 100, 508);  // the event's polar bear, 507
  ASSERT_EQ(bear.graphicId, 507);
  Enemy fox = Flying(504, 300);
  for (int32_t g : {507, 502, 526, 599, -1, 100000}) {
    Enemy e = g == 507 ? bear : fox;
    e.graphicId = g;
    e.vx = 4.0f;
    e.vy = 2.0f;
    e.hitStun = 7;
    e.stateFrames = 12;
    e.attackRequest = 5;
    const Enemy before = e;
    Step(&e);
    EXPECT_EQ(e.hitStun, 6) << g;
    EXPECT_EQ(e.x, before.x) << g;
    EXPECT_EQ(e.y, before.y) << g;
    EXPECT_EQ(e.vx, before.vx) << g;
    EXPECT_EQ(e.vy, before.vy) << g;
    EXPECT_EQ(e.stateFrames, 12) << g;
    EXPECT_EQ(e.attackRequest, 5) << g;
  }
}

TEST_F(BossFrameUpdate, StartCountsTheFrameClearsTheRequestAndFacesByTheLeftEdge) {
  // Facing left whenever the player's left edge is not right of the boss's, though the boss's centre is
  // 32 pixels further right.
  const struct {
    int32_t px;
    uint8_t facingLeft;
  } cases[] = {{400, 1}, {399, 1}, {401, 0}, {420, 0}};
  for (const auto& c : cases) {
    Enemy fox = Standing(504, 400);
    fox.stateFrames = 5;
    fox.attackRequest = 4;
    fox.facingLeft = 1 - c.facingLeft;
    PlayerAt(c.px, 0);
    Step(&fox);
    EXPECT_EQ(fox.facingLeft, c.facingLeft) << c.px;
    EXPECT_EQ(fox.stateFrames, 6) << c.px;
    EXPECT_EQ(fox.attackRequest, 0) << c.px;
  }
}

TEST_F(BossFrameUpdate, GravityIsThePatternsFirstSlotsAndTheSpeedLimitsArePerPicture) {
  PlayerAt(0, 0);
  // A fox in a state its pattern lacks, with its chase picture, whose own gravity is 0: it still falls at
  // the pattern's 3, capped at 15, and keeps a sideways speed no state sets.
  Enemy fox = Flying(504, 400);
  fox.graphicId = 505;
  fox.aiState = 7;
  fox.vx = -7.0f;
  Step(&fox);
  EXPECT_EQ(fox.graphicId, 505);
  EXPECT_FLOAT_EQ(fox.vy, 3.0f);
  EXPECT_EQ(fox.y, 103);
  EXPECT_FLOAT_EQ(fox.vx, -7.0f);
  EXPECT_EQ(fox.x, 393);
  fox.vy = 14.0f;
  fox.vx = -30.0f;
  Step(&fox);
  EXPECT_FLOAT_EQ(fox.vy, 15.0f);
  EXPECT_FLOAT_EQ(fox.vx, -15.0f);
  EXPECT_EQ(fox.y, 118);
  EXPECT_EQ(fox.x, 378);

  // The fire mage falls at its own 2; the last boss's limit is 22; nothing bounds a rise.
  Enemy mage = Flying(512, 400);
  mage.aiState = 9;
  mage.vy = -50.0f;
  Step(&mage);
  EXPECT_FLOAT_EQ(mage.vy, -48.0f);
  Enemy koyomi = Flying(520, 400);
  koyomi.aiState = 9;
  koyomi.vy = 30.0f;
  koyomi.vx = 30.0f;
  Step(&koyomi);
  EXPECT_FLOAT_EQ(koyomi.vy, 22.0f);
  EXPECT_FLOAT_EQ(koyomi.vx, 22.0f);
}

TEST_F(BossFrameUpdate, TheLeapsTwentyBecomeFifteenInTheSameUpdate) {
  Enemy fox = Standing(504, 400);
  fox.aiState = 1;
  PlayerAt(100, 0);  // on the left: the leap goes right
  Step(&fox);
  EXPECT_FLOAT_EQ(fox.vx, 15.0f);
  EXPECT_EQ(fox.x, 415);
  EXPECT_FLOAT_EQ(fox.vy, -37.0f);  // the jump speed plus gravity, unbounded upward
  EXPECT_EQ(fox.airborne, 1);
}

TEST_F(BossFrameUpdate, WallsTakeTheSidewaysSpeedAndTheFloorTheFall) {
  for (int r = 0; r < kFloorRow; ++r) stage.tiles[15][r] = kTileBlock;  // x 480 to 511
  PlayerAt(0, 0);
  Enemy fox = Standing(504, 400);  // right edge at 463
  fox.aiState = 7;
  fox.vx = 10.0f;
  fox.vy = 0.0f;
  Step(&fox);
  Step(&fox);
  const int32_t x = fox.x;
  EXPECT_LT(x + enemyWidth[fox.graphicId], 480);
  EXPECT_EQ(fox.vx, 0.0f);
  Step(&fox);
  EXPECT_EQ(fox.x, x);
  EXPECT_EQ(fox.airborne, 0);
  EXPECT_EQ(fox.vy, 0.0f);
}

TEST_F(BossFrameUpdate, AStartThatEndsTheUpdateSkipsStateStepPhysicsAndMoves) {
  PlayerAt(600, 0);  // right of the bosses
  // Pattern 4 starts in place of the common start: the frame is counted once.
  Enemy kaori = Flying(516, 400);
  kaori.stateFrames = 10;
  kaori.hitStun = 124;
  Step(&kaori);
  EXPECT_EQ(kaori.stateFrames, 11);
  EXPECT_EQ(kaori.attackRequest, 28);
  EXPECT_EQ(kaori.hitStun, 99);
  EXPECT_EQ(kaori.y, 100);
  EXPECT_EQ(kaori.vy, 0.0f);

  // Pattern 5 starts after it: counted, facing the player, and hanging where it was.
  Enemy koyomi = Flying(520, 400);
  koyomi.stateFrames = 10;
  koyomi.hitStun = 124;
  koyomi.vx = 3.0f;
  Step(&koyomi);
  EXPECT_EQ(koyomi.stateFrames, 11);
  EXPECT_EQ(koyomi.facingLeft, 0);
  EXPECT_EQ(koyomi.attackRequest, 28);
  EXPECT_EQ(koyomi.hitStun, 99);
  EXPECT_EQ(koyomi.y, 100);
  EXPECT_EQ(koyomi.x, 400);
}

TEST_F(BossFrameUpdate, TheWordsOfTheStateSteps) {
  BossFrame f{
      .g = 503, .cx = 700, .cy = 300, .px = 560, .py = 401, .mapW = 1281, .mapH = 481, .gravity = 3.0f};
  EXPECT_FALSE(PlayerWithin(f, 140, 200));
  EXPECT_TRUE(PlayerWithin(f, 141, 102));
  EXPECT_FALSE(PlayerWithin(f, 141, 101));

  Enemy e{};
  e.facingLeft = 1;
  MoveAwayFromPlayer(&e, 5);
  EXPECT_EQ(e.vx, 5.0f);
  MoveTowardPlayer(&e, 5);
  EXPECT_EQ(e.vx, -5.0f);
  e.facingLeft = 0;
  MoveAwayFromPlayer(&e, 5);
  EXPECT_EQ(e.vx, -5.0f);

  Rise(&e, f);
  EXPECT_EQ(e.vy, -8.0f);
  Hover(&e, f);
  Descend(&e);
  EXPECT_EQ(e.vy, 2.0f);

  // Past the middle (640, halved down) the flight goes left, otherwise right; the height is halved down.
  PickFlightTarget(&e, f);
  EXPECT_EQ(e.targetX, 60);
  EXPECT_EQ(e.moveDir, -1);
  EXPECT_EQ(e.targetY, 240);
  f.cx = 640;
  PickFlightTarget(&e, f);
  EXPECT_EQ(e.targetX, 1221);
  EXPECT_EQ(e.moveDir, 1);
}

}  // namespace
