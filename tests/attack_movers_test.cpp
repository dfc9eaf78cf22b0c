// The attacks' moves against a small hand-made map: the map's sides, doors both ways, walls closed in on
// a pixel at a time, special tiles met from the side, the vertical clamp, landings that keep the
// fraction, the bridge, conveyors, the bottom edge and probes outside the map.
#include <gtest/gtest.h>

#include "stage/attacks/attack.h"
#include "stage/stage_data.h"
#include "stage/tile_map.h"

namespace {

constexpr int32_t kKind = 7;
constexpr int32_t kHeld = 2;     // stands for "neither 0 nor 1" in the tables below
constexpr int kProbeColumn = 5;  // x 160 to 191
constexpr int kFloorRow = 10;    // y 320 to 351

class AttackMovers : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAttackTables();
    attackWidth[kKind] = 32;
    attackHeight[kKind] = 16;
    // A 20 x 15 map of 32-pixel tiles.
    MakeTileMap(&stage, 20, 15);
    attackMapWidth = MapPixelWidth(&stage);
    attackMapHeight = MapPixelHeight(&stage);
  }
  void TearDown() override { ResetAttackTables(); }

  static Attack At(float fx, float fy, float vx = 0.0f) {
    Attack a{};
    a.kind = kKind;
    a.fx = fx;
    a.fy = fy;
    a.vx = vx;
    a.age = 37;
    return a;
  }
  void Row(int r, int32_t tile) {
    for (int c = 0; c < 20; ++c) stage.tiles[c][r] = tile;
  }
  static void ExpectResult(int32_t got, int32_t expected) {
    if (expected == kHeld) {
      EXPECT_TRUE(got != 0 && got != 1) << got;
    } else {
      EXPECT_EQ(got, expected);
    }
  }

  StageData stage;
};

TEST_F(AttackMovers, Sideways) {
  // The attack is 32 x 16; its probe row is its middle (fy 100: row 108). The tile fills column 5 from
  // the top down to the floor row.
  const struct {
    const char* what;
    int32_t tile;
    float fx, fy, vx, dx;
    int32_t result;
    float fxAfter;
  } cases[] = {
      {"left to 0 exactly: not moved", 0, 3.0f, 100.0f, -3.0f, -3.0f, 0, 3.0f},
      {"right to the map's width: not moved", 0, 600.0f, 100.0f, 8.0f, 8.0f, 0, 600.0f},
      {"free, keeping the fraction", 0, 100.25f, 100.0f, 2.5f, 2.5f, 1, 102.75f},
      {"a door going right lets it through", 351, 120.0f, 100.0f, 10.0f, 10.0f, 1, 130.0f},
      {"the door's lower cell too", 352, 120.0f, 100.0f, 10.0f, 10.0f, 1, 130.0f},
      // nx 189.5 lies in the door's cell (160 to 191): set back to 192, with its fraction.
      {"a door going left sets it back", 351, 200.0f, 100.0f, -10.5f, -10.5f, 0, 192.5f},
      {"standing still, a door lets it through", 351, 120.0f, 100.0f, 0.0f, 10.0f, 1, 130.0f},
      {"0.4 pixel into a touched wall is held", kTileBlock, 128.2f, 100.0f, 0.4f, 0.4f, kHeld, 128.2f},
      {"5 pixels toward a wall 2 away: up to it", kTileBlock, 126.0f, 100.0f, 5.0f, 5.0f, 0, 127.0f},
      {"1 pixel into a touched wall: stopped, not moved", kTileBlock, 128.0f, 100.0f, 1.0f, 1.0f, 0, 128.0f},
      // Back within its own pixel, unlike the player, it counts as stopped (a thrown fire turns).
      {"1 pixel into a touched wall from a fraction: stopped", kTileBlock, 128.5f, 100.0f, 1.0f, 1.0f, 0,
       128.5f},
      {"spikes from the side hold it", 202, 120.0f, 100.0f, 10.0f, 10.0f, kHeld, 120.0f},
      {"a conveyor from the side holds it", 208, 120.0f, 100.0f, 10.0f, 10.0f, kHeld, 120.0f},
      {"a slope from the side holds it", 216, 120.0f, 100.0f, 10.0f, 10.0f, kHeld, 120.0f},
      {"a bridge from the side is free", kTileBridge, 120.0f, 100.0f, 10.0f, 10.0f, 1, 130.0f},
      // The probe row lies above the map: blocked, so the attack closes in back to where it was.
      {"a probe above the map is blocked", 0, 100.0f, -40.0f, 5.0f, 5.0f, 0, 100.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int r = 0; r < kFloorRow; ++r) stage.tiles[kProbeColumn][r] = c.tile;
    Attack a = At(c.fx, c.fy, c.vx);
    ExpectResult(MoveAttackX(&a, c.dx, &stage), c.result);
    EXPECT_EQ(a.fx, c.fxAfter);
    EXPECT_EQ(a.fy, c.fy);
  }
}

TEST_F(AttackMovers, Vertically) {
  // The attack is 16 high; row 10 (y 320 to 351) holds the tile.
  const struct {
    const char* what;
    int32_t tile;
    float fx, fy, dy;
    int32_t result;
    float fyAfter;
  } cases[] = {
      {"at most one tile per move", 0, 100.0f, 100.0f, 50.0f, 1, 132.0f},
      {"above the top: held at 0", 0, 100.0f, 10.0f, -20.0f, 1, 0.0f},
      {"up to exactly 0: not moved", 0, 100.0f, 10.0f, -10.0f, -1, 10.0f},
      // The row below it (319) is the last one above the ground; the fraction stays.
      {"lands keeping its fraction", kTileBlock, 100.0f, 300.5f, 10.0f, 0, 303.5f},
      {"bumps a ceiling on the row below it", kTileBlock, 100.0f, 360.0f, -20.0f, -1, 352.0f},
      {"lands on a bridge as on the ground", kTileBridge, 100.0f, 300.5f, 10.0f, 0, 303.5f},
      {"rises through a bridge", kTileBridge, 100.0f, 360.0f, -20.0f, 1, 340.0f},
      {"a door does not stop it", 351, 100.0f, 300.5f, 10.0f, 1, 310.5f},
      // Its middle column lies left of the map: blocked at once, and it closes in back to where it was.
      {"a probe left of the map is blocked", 0, -40.0f, 100.0f, 5.0f, 0, 100.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Row(kFloorRow, c.tile);
    Attack a = At(c.fx, c.fy);
    EXPECT_EQ(MoveAttackY(&a, c.dy, &stage), c.result);
    EXPECT_EQ(a.fy, c.fyAfter);
    EXPECT_EQ(a.fx, c.fx);
    EXPECT_EQ(a.age, 37);
  }
}

TEST_F(AttackMovers, RestsOnTheBridgeWithoutSinking) {
  Row(kFloorRow, kTileBridge);
  Attack a = At(100.0f, 300.0f);
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(MoveAttackY(&a, 10.0f, &stage), 0);
  EXPECT_EQ(a.fy, 303.0f);
}

TEST_F(AttackMovers, MiddleColumnIsTheTruncatedMiddleOfTheFloatPosition) {
  // 64 wide at fx -0.5: the middle is trunc(31.5) = 31, over column 0, which has no floor; column 1 has.
  attackWidth[kKind] = 64;
  stage.tiles[1][kFloorRow] = kTileBlock;
  Attack a = At(-0.5f, 300.0f);
  EXPECT_EQ(MoveAttackY(&a, 10.0f, &stage), 1);
  EXPECT_EQ(a.fy, 310.0f);
}

TEST_F(AttackMovers, ConveyorCarriesWhatPressesOnIt) {
  const struct {
    int32_t tile;
    float fxAfter;
  } cases[] = {{208, 103.0f}, {213, 97.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tile);
    Row(kFloorRow, c.tile);
    // Resting on the conveyor: the row just below it is the conveyor's top row.
    Attack a = At(100.0f, 303.0f);
    EXPECT_EQ(MoveAttackY(&a, 1.0f, &stage), 0);
    EXPECT_EQ(a.fx, c.fxAfter);
    EXPECT_EQ(a.fy, 303.0f);
  }
}

TEST_F(AttackMovers, BottomEdgeRestartsTheAgeEachTime) {
  // Its leading row would be 481, beyond the map's 480 rows.
  Attack a = At(100.0f, 460.0f);
  for (int frame = 0; frame < 2; ++frame) {
    a.age = 37;
    EXPECT_EQ(MoveAttackY(&a, 5.0f, &stage), 0);
    EXPECT_EQ(a.age, 0);
    EXPECT_EQ(a.fy, 460.0f);
  }
}

}  // namespace
