// The player's frame and moves on small hand-made maps: running, jumping, clawing, casting, walls,
// spikes, conveyors, doors, the bridge, falls; damage, placement and pickups.
#include "stage/player_movement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shell/key_counters.h"
#include "shell/shared_resources.h"
#include "stage/player.h"
#include "stage/stage_data.h"
#include "stage/stage_items.h"
#include "stage/tile_map.h"
#include "test_support.h"

namespace {

// The floor's top row is 320; a 40-pixel-high player stands with its bottom row at 318, so the row just
// below it (319) is free.
constexpr int kFloorRow = 10;
constexpr int kStandY = 279;

bool IsHeld(int32_t r) { return r != 0 && r != 1; }

class PlayerMovement : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    savedHurtSound = soundPlayerHurt;
    soundPlayerHurt = test::LoadEmptySound("hurt.wav");
    ReleaseKeys();

    // A 40 x 15 map of 32-pixel tiles with a floor across row 10.
    MakeTileMap(&stage, 40, 15);
    Row(kFloorRow, kTileBlock);

    player = PlayerState{};
    for (int pose = 0; pose < 3; ++pose) {
      player.width[pose] = 32;
      player.height[pose] = 40;
      player.graph[pose] = -1;
    }
    player.maxHp = player.hp = 10.0f;
    player.attackPower = 2.0f;
    player.mapPixelW = 40 * 32;
    player.mapPixelH = 15 * 32;
    player.inMap = 1;
    player.airborne = 1;
  }
  void TearDown() override {
    soundPlayerHurt = savedHurtSound;
    ReleaseKeys();
    ShutdownPlatform();
  }

  void Row(int r, int32_t tile) {
    for (int c = 0; c < stage.mapW; ++c) stage.tiles[c][r] = tile;
  }
  void ReleaseKeys() { std::fill(std::begin(keyHoldFrames), std::end(keyHoldFrames), 0); }
  void StandAt(float fx) {
    player.fx = fx;
    player.x = static_cast<int32_t>(fx);
    player.fy = kStandY;
    player.y = kStandY;
    player.vx = player.vy = 0.0f;
    player.airborne = 0;
  }
  void PutAt(float fx, float fy) {
    player.fx = fx;
    player.x = static_cast<int32_t>(fx);
    player.fy = fy;
    player.y = static_cast<int32_t>(fy);
  }
  // One frame with these keys down, counted the way UpdateKeyCounters counts them.
  int32_t Step(const std::vector<int>& keys = {}) {
    for (int key : {kKeyLeft, kKeyRight, kKeyZ, kKeyX, kKeyC}) {
      const bool down = std::find(keys.begin(), keys.end(), key) != keys.end();
      keyHoldFrames[key] = down ? keyHoldFrames[key] + 1 : 0;
    }
    return UpdatePlayer(&player, &stage);
  }
  int HurtSounds() const {
    int n = 0;
    for (const HeadlessSoundEvent& e : HeadlessSoundLog()) n += e.started && e.name == "hurt.wav";
    return n;
  }

  test::ScratchDir dir;
  StageData stage;
  PlayerState player{};
  int savedHurtSound = 0;
};

TEST_F(PlayerMovement, LandsOnTheRowAboveTheGroundAndStandsStill) {
  PutAt(100.0f, 200.0f);
  for (int i = 0; i < 30 && player.airborne == 1; ++i) Step();
  ASSERT_EQ(player.airborne, 0);
  EXPECT_EQ(player.y, kStandY);
  EXPECT_EQ(player.fy, 279.0f);  // a landing puts the player on a whole pixel
  // Gravity tries 4.5 pixels down every frame and the ground answers every time.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Step(), kRequestNone);
    EXPECT_EQ(player.vy, 0.0f);
    EXPECT_EQ(player.airborne, 0);
    EXPECT_EQ(player.y, kStandY);
    EXPECT_EQ(player.fy, 279.0f);
    EXPECT_EQ(player.pose, 0);
  }
}

TEST_F(PlayerMovement, RunSettlesAt9Point3AndFrictionStopsAtZero) {
  const struct {
    std::vector<int> keys;
    float sign;
    uint8_t facingLeft;
  } cases[] = {{{kKeyRight}, 1.0f, 0}, {{kKeyRight, kKeyLeft}, 1.0f, 0}, {{kKeyLeft}, -1.0f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sign);
    StandAt(640.0f);
    player.facingLeft = 1 - c.facingLeft;
    for (int frame = 1; frame <= 47; ++frame) {
      const float before = player.fx;
      Step(c.keys);
      EXPECT_EQ(player.fx, before + player.vx);  // the move uses this frame's speed
      if (frame == 1) {
        EXPECT_FLOAT_EQ(player.vx, c.sign * 0.2f);
      }
      if (frame == 46) {
        EXPECT_LT(player.vx * c.sign, 9.3f);
      }
    }
    EXPECT_EQ(player.facingLeft, c.facingLeft);
    // Capped at 10 by the acceleration, then 0.7 of friction.
    int runningPictures = 0;
    for (int frame = 0; frame < 20; ++frame) {
      Step(c.keys);
      EXPECT_EQ(player.vx, c.sign * (10.0f - 0.7f));
      runningPictures += player.pose == 1;
    }
    EXPECT_EQ(runningPictures, 14);  // picture 1 while walkFrames mod 20 is 6 to 19
    // Released: 0.7 less each frame, ending at exactly 0 without turning round.
    for (int frame = 1; frame <= 16; ++frame) {
      const float before = player.vx;
      Step();
      EXPECT_GE(player.vx * c.sign, 0.0f);
      EXPECT_LE(before * c.sign - player.vx * c.sign, 0.7f + 1e-5f);
    }
    EXPECT_EQ(player.vx, 0.0f);
    EXPECT_EQ(player.pose, 0);
  }
}

TEST_F(PlayerMovement, JumpHeightDependsOnHoldingZ) {
  const struct {
    int zFrames;
    float rise;
    int risingFrames;
  } cases[] = {{100, 175.5f, 13}, {1, 85.5f, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zFrames);
    ReleaseKeys();
    StandAt(200.0f);
    float top = player.fy;
    int topFrame = 0;
    for (int frame = 1; frame <= 40; ++frame) {
      Step(frame <= c.zFrames ? std::vector<int>{kKeyZ} : std::vector<int>{});
      if (player.fy < top) {
        top = player.fy;
        topFrame = frame;
      }
    }
    EXPECT_EQ(top, kStandY - c.rise);
    EXPECT_EQ(topFrame, c.risingFrames);
    // Back on the ground; Z still held since the take-off does not jump again.
    EXPECT_EQ(player.airborne, 0);
    EXPECT_EQ(player.y, kStandY);
  }
}

TEST_F(PlayerMovement, ZPressedJustBeforeTheLandingJumpsAgain) {
  // The Z counter in the first update on the ground decides.
  const struct {
    int counterOnGround;
    bool jumps;
  } cases[] = {{1, true}, {2, true}, {5, true}, {6, false}, {9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counterOnGround);
    StandAt(200.0f);
    player.airborne = 1;  // the frame of the landing
    keyHoldFrames[kKeyZ] = std::max(c.counterOnGround - 2, 0);
    Step(c.counterOnGround >= 2 ? std::vector<int>{kKeyZ} : std::vector<int>{});
    ASSERT_EQ(player.airborne, 0);
    Step({kKeyZ});
    ASSERT_EQ(keyHoldFrames[kKeyZ], c.counterOnGround);
    EXPECT_EQ(player.airborne, c.jumps ? 1 : 0);
    EXPECT_EQ(player.fy, c.jumps ? 279.0f - 25.5f : 279.0f);
  }
}

TEST_F(PlayerMovement, ClawOnTheGroundLungesPastTheRunCap) {
  StandAt(100.0f);
  for (int i = 0; i < 47; ++i) Step({kKeyRight});
  ASSERT_EQ(player.vx, 10.0f - 0.7f);
  EXPECT_EQ(Step({kKeyRight, kKeyX}), kRequestClaw);
  EXPECT_FLOAT_EQ(player.vx, 16.3f);
  EXPECT_EQ(player.pose, 2);
  EXPECT_EQ(player.actionLock, 29);
  // While locked the run does not accelerate; friction alone works.
  Step({kKeyRight});
  EXPECT_FLOAT_EQ(player.vx, 15.6f);

  // Facing left from a standstill, X held: a claw now and the next one in frame 30, when the lock,
  // whose last ten frames run down on the ground, is over.
  StandAt(600.0f);
  player.facingLeft = 1;
  player.actionLock = 0;
  std::vector<int> clawFrames;
  for (int frame = 1; frame <= 40; ++frame) {
    const float before = player.fx;
    if (Step({kKeyX}) == kRequestClaw) clawFrames.push_back(frame);
    if (frame == 1) {
      EXPECT_EQ(player.vx, -7.0f);
      EXPECT_EQ(player.fx, before - 7.0f);
    }
    EXPECT_EQ(player.pose, 2);
  }
  EXPECT_EQ(clawFrames, (std::vector<int>{1, 30}));

  // A tapped claw shows the attack picture for 29 frames.
  StandAt(300.0f);
  player.actionLock = 0;
  ReleaseKeys();
  Step({kKeyX});
  for (int frame = 2; frame <= 29; ++frame) {
    Step();
    EXPECT_EQ(player.pose, 2) << frame;
  }
  Step();
  EXPECT_EQ(player.actionLock, 0);
  EXPECT_EQ(player.pose, 0);
}

TEST_F(PlayerMovement, ClawInTheAirHoversThenTheLockWaitsForTheLanding) {
  PutAt(200.0f, 20.0f);
  std::vector<float> drops;
  for (int frame = 1; frame <= 25; ++frame) {
    const float before = player.fy;
    EXPECT_EQ(Step(frame == 1 ? std::vector<int>{kKeyX} : std::vector<int>{}),
              frame == 1 ? kRequestClaw : kRequestNone);
    drops.push_back(player.fy - before);
  }
  // Gravity in the claw frame, nine frames of hover (-2 + 4.5), then a free fall.
  const std::vector<float> expected = {4.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f,
                                       2.5f, 2.5f, 2.5f, 2.5f, 7.0f, 10.0f};
  EXPECT_EQ(std::vector<float>(drops.begin(), drops.begin() + expected.size()), expected);
  EXPECT_EQ(player.airborne, 1);
  EXPECT_EQ(player.actionLock, 10);
  EXPECT_EQ(player.pose, 2);
}

TEST_F(PlayerMovement, SkillCasts) {
  const struct {
    int32_t skill;
    float sp;
    int32_t request;
    float spAfter;
    float powerInCastFrame;
  } cases[] = {
      {1, 1.0f, kRequestSkill1, 0.0f, 2.0f}, {2, 1.0f, kRequestSkill2, 0.0f, 4.0f},
      {3, 2.5f, kRequestSkill3, 1.5f, 1.0f}, {2, 0.99f, kRequestNone, 0.99f, 2.0f},
      {0, 3.0f, kRequestNone, 3.0f, 2.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skill);
    StandAt(200.0f);
    player.actionLock = player.skillCooldown = 0;
    player.skill = c.skill;
    player.sp = c.sp;
    player.maxSp = 5.0f;
    player.attackPower = 2.0f;
    ReleaseKeys();
    EXPECT_EQ(Step({kKeyC}), c.request);
    EXPECT_EQ(player.sp, c.spAfter);
    EXPECT_EQ(player.attackPower, c.powerInCastFrame);
    const bool cast = c.request != kRequestNone;
    EXPECT_EQ(player.skillCooldown, cast ? 29 : 0);
    EXPECT_EQ(player.actionLock, cast ? 29 : 0);
    EXPECT_EQ(player.pose, cast ? 2 : 0);
    Step();
    EXPECT_EQ(player.attackPower, 2.0f);  // the power change lasts for the cast frame only
  }

  // C held: the next cast waits for both the lock and the cooldown.
  StandAt(200.0f);
  player.actionLock = player.skillCooldown = 0;
  player.skill = 1;
  player.sp = 5.0f;
  ReleaseKeys();
  std::vector<int> castFrames;
  for (int frame = 1; frame <= 40; ++frame) {
    if (Step({kKeyC}) == kRequestSkill1) castFrames.push_back(frame);
  }
  EXPECT_EQ(castFrames, (std::vector<int>{1, 31}));
  EXPECT_EQ(player.sp, 3.0f);
}

TEST_F(PlayerMovement, ConveyorsCarryAStandingPlayer) {
  const struct {
    int32_t tile;
    int dx;
  } cases[] = {{206, 1}, {208, 3}, {210, 5}, {211, -1}, {213, -3}, {215, -5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tile);
    Row(kFloorRow, c.tile);
    StandAt(400.0f);
    for (int frame = 0; frame < 5; ++frame) Step();
    EXPECT_EQ(player.fx, 400.0f + 5 * c.dx);
    EXPECT_EQ(player.y, kStandY);
    EXPECT_EQ(player.airborne, 0);
    EXPECT_EQ(player.vx, 0.0f);
  }
}

TEST_F(PlayerMovement, SpikesKillFromEverySide) {
  const struct {
    const char* side;
    int c, r;
    int32_t tile;
    float fx, fy;
    bool vertical;
    float d;
    int32_t result;
  } cases[] = {
      {"below", 6, kFloorRow, 202, 200.0f, 270.0f, true, 10.0f, 0},
      {"above", 6, 5, 203, 200.0f, 200.0f, true, -10.0f, -1},
      {"right", 8, 8, 204, 220.0f, 240.0f, false, 10.0f, 2},
      {"left", 3, 8, 205, 130.0f, 240.0f, false, -10.0f, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    HeadlessClearSoundLog();
    Row(kFloorRow, kTileBlock);
    stage.tiles[c.c][c.r] = c.tile;
    PutAt(c.fx, c.fy);
    player.hp = 10.0f;
    player.invincible = 0;
    player.vx = c.vertical ? 0.0f : c.d;
    const int32_t r = c.vertical ? MovePlayerY(&player, c.d, &stage) : MovePlayerX(&player, c.d, &stage);
    if (c.vertical) {
      EXPECT_EQ(r, c.result);
    } else {
      EXPECT_TRUE(IsHeld(r)) << r;
      EXPECT_EQ(player.fx, c.fx);  // held: not moved
    }
    EXPECT_EQ(player.hp, 0.0f);
    EXPECT_EQ(player.invincible, 120);
    EXPECT_EQ(player.vx, 0.0f);
    EXPECT_EQ(HurtSounds(), 1);
    stage.tiles[c.c][c.r] = 0;
  }
}

TEST_F(PlayerMovement, WallsStopHoldAndLetGoAfterAJump) {
  // A one-tile step on the floor: cell (5, 9) spans x 160..191, y 288..319; the standing player's probe
  // row, 299, meets it.
  stage.tiles[5][9] = kTileBlock;
  const struct {
    float fx, dx;
    int32_t result;  // 2: held
    float fxAfter;
  } cases[] = {
      {120.0f, 20.0f, 0, 132.0f},  // the gap closes: the probe column 159 is the last free one
      {131.5f, 0.4f, 1, 131.9f},   // still short of it
      {135.5f, 0.4f, 2, 135.5f},   // the probe is in the step and the target in the same pixel
      {135.5f, 5.0f, 2, 135.5f},   // backing off stays blocked down to the player's own pixel
      {135.0f, 5.0f, 0, 135.0f},   // ... and landing on it exactly from a whole pixel stops
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fx);
    StandAt(c.fx);
    const int32_t r = MovePlayerX(&player, c.dx, &stage);
    if (c.result == 2) {
      EXPECT_TRUE(IsHeld(r)) << r;
    } else {
      EXPECT_EQ(r, c.result);
    }
    EXPECT_FLOAT_EQ(player.fx, c.fxAfter);
    EXPECT_EQ(player.x, static_cast<int32_t>(c.fxAfter));
  }
  // Moving left the probe is 5 pixels inside the left edge: a wall ending at x 63 stops the player at 59.
  stage.tiles[1][9] = kTileBlock;
  StandAt(80.0f);
  EXPECT_EQ(MovePlayerX(&player, -30.0f, &stage), 0);
  EXPECT_EQ(player.fx, 59.0f);

  // Running into the step: the player closes the gap and never gets in; pressed against it, it is held
  // and the speed builds up to 9.3 without a move.
  StandAt(40.0f);
  for (int frame = 0; frame < 120; ++frame) {
    Step({kKeyRight});
    EXPECT_LE(player.x, 132);
  }
  EXPECT_EQ(player.vx, 10.0f - 0.7f);
  EXPECT_EQ(player.x, 132);

  // Pressed against it with the probe inside: held, the speed builds up to 9.3 without a move, and the
  // jump that lifts the probe row above the step carries the player on at that speed.
  StandAt(135.5f);
  for (int frame = 0; frame < 60; ++frame) {
    Step({kKeyRight});
    ASSERT_EQ(player.fx, 135.5f) << frame;
  }
  EXPECT_EQ(player.vx, 10.0f - 0.7f);
  Step({kKeyRight, kKeyZ});
  EXPECT_EQ(player.fy, 279.0f - 25.5f);
  EXPECT_EQ(player.fx, 135.5f + (10.0f - 0.7f));
  EXPECT_EQ(player.vx, 10.0f - 0.7f);
}

TEST_F(PlayerMovement, SpecialTilesMetFromTheSide) {
  // The same step cell as above, (5, 9) over x 160..191; a move from 120 by 20 probes column 167.
  const struct {
    int32_t tile;
    int32_t result;  // 2: held
    float fxAfter;
  } cases[] = {
      {4, 0, 132.0f},    // ordinary solid tiles are walls
      {200, 0, 132.0f},  //
      {206, 2, 120.0f},  // a conveyor's side holds the player
      {215, 2, 120.0f},  //
      {350, 2, 120.0f},  //
      {400, 2, 120.0f},  // so does anything above the doors
      {301, 1, 140.0f},  // the bridge lets a sideways move through
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tile);
    stage.tiles[5][9] = c.tile;
    StandAt(120.0f);
    const int32_t r = MovePlayerX(&player, 20.0f, &stage);
    if (c.result == 2) {
      EXPECT_TRUE(IsHeld(r)) << r;
    } else {
      EXPECT_EQ(r, c.result);
    }
    EXPECT_EQ(player.fx, c.fxAfter);
    EXPECT_EQ(player.hp, 10.0f);
  }
}

TEST_F(PlayerMovement, HeadBumpStopsTheRiseButNotTheFlight) {
  stage.tiles[6][6] = kTileBlock;  // a ceiling cell over x 192..223, y 192..223
  StandAt(200.0f);
  // Z held: up 25.5 and 23.5, then the top meets the ceiling and the player stops under it.
  for (int frame = 1; frame <= 3; ++frame) Step({kKeyZ});
  EXPECT_EQ(player.fy, 224.0f);
  EXPECT_EQ(player.vy, 0.0f);
  EXPECT_EQ(player.airborne, 1);
  // Still in the air with Z held at 4 frames: no new jump, gravity pulls it down.
  Step({kKeyZ});
  EXPECT_EQ(player.fy, 228.5f);
  EXPECT_EQ(player.pose, 1);
}

TEST_F(PlayerMovement, FallingOutOfTheMapKillsSilently) {
  stage.tiles[6][kFloorRow] = stage.tiles[7][kFloorRow] = 0;  // a pit under x 192..255
  PutAt(200.0f, 279.0f);
  for (int frame = 0; frame < 40 && player.inMap == 1; ++frame) Step();
  EXPECT_EQ(player.inMap, 0);
  EXPECT_EQ(player.hp, 0.0f);
  EXPECT_EQ(player.invincible, 119);
  EXPECT_EQ(HurtSounds(), 0);
  EXPECT_LT(player.y + 40, 480);  // the move that would leave the map is not made
}

TEST_F(PlayerMovement, DoorsLetThePlayerThroughGoingRightOnly) {
  const struct {
    const char* what;
    int doorColumn;
    float fx, vx, dx;
    int32_t result;
    float fxAfter;
  } cases[] = {
      {"walking right passes", 5, 130.0f, 9.3f, 9.3f, 1, 139.3f},
      // The door cell spans x 96..127: the player is put just right of it.
      {"walking left is pushed back", 3, 110.5f, -10.0f, -10.0f, 0, 128.5f},
      // A conveyor's push is judged by the player's own speed.
      {"pushed right while walking left", 5, 130.0f, -2.0f, 3.0f, 0, 160.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int col : {3, 5}) stage.tiles[col][8] = stage.tiles[col][9] = 0;
    stage.tiles[c.doorColumn][8] = kTileDoorTop;
    stage.tiles[c.doorColumn][9] = kTileDoorBottom;
    StandAt(c.fx);
    player.vx = c.vx;
    EXPECT_EQ(MovePlayerX(&player, c.dx, &stage), c.result);
    EXPECT_FLOAT_EQ(player.fx, c.fxAfter);
    EXPECT_EQ(player.x, static_cast<int32_t>(player.fx));
  }
  // Doors never stop a vertical move.
  stage.tiles[6][kFloorRow] = kTileDoorBottom;
  PutAt(200.0f, 270.0f);
  EXPECT_EQ(MovePlayerY(&player, 10.0f, &stage), 1);
  EXPECT_EQ(player.fy, 280.0f);
}

TEST_F(PlayerMovement, BridgeIsPassedFromBelowAndCarriesFromAbove) {
  Row(6, 301);  // rows 192..223
  StandAt(200.0f);
  float top = player.fy;
  for (int frame = 0; frame < 40; ++frame) {
    Step({kKeyZ});
    top = std::min(top, player.fy);
  }
  EXPECT_EQ(top, 103.5f);
  EXPECT_EQ(player.airborne, 0);
  EXPECT_EQ(player.y, 192 - 41);
}

TEST_F(PlayerMovement, VerticalMoveEdges) {
  stage.tiles[6][3] = kTileBlock;  // a ceiling cell over x 192..223, y 96..127
  const struct {
    const char* what;
    float fx, fy, d;
    int32_t result;
    int32_t y;
    float fyAfter;
  } cases[] = {
      {"above the top: y held at 0", 400.0f, 5.5f, -10.0f, 1, 0, 5.5f},
      {"up to exactly 0: no move", 400.0f, 10.0f, -10.0f, -1, 10, 10.0f},
      {"one tile at most per move", 400.0f, 150.0f, 50.0f, 1, 182, 182.0f},
      {"head bump: on the first free row", 200.0f, 140.0f, -20.0f, -1, 128, 128.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutAt(c.fx, c.fy);
    EXPECT_EQ(MovePlayerY(&player, c.d, &stage), c.result);
    EXPECT_EQ(player.y, c.y);
    EXPECT_EQ(player.fy, c.fyAfter);
  }
}

TEST_F(PlayerMovement, ProbesNeverLeaveTheMap) {
  // A player whose pictures failed to load has size 0: moving right its probe lies 5 pixels left of x.
  for (int pose = 0; pose < 3; ++pose) player.width[pose] = player.height[pose] = 0;
  PutAt(2.0f, 200.0f);
  EXPECT_EQ(MovePlayerX(&player, 1.0f, &stage), 0);
  EXPECT_EQ(player.fx, 2.0f);
  // Placed far above the map: the middle row lies above it.
  for (int pose = 0; pose < 3; ++pose) {
    player.width[pose] = 32;
    player.height[pose] = 40;
  }
  PlacePlayer(&player, 100, -100);
  EXPECT_EQ(MovePlayerX(&player, 5.0f, &stage), 0);
  EXPECT_EQ(player.x, 100);
}

TEST_F(PlayerMovement, DamagePlayer) {
  const struct {
    float damage;
    float hpAfter;
    bool knockedBack;
    int sounds;
  } cases[] = {
      {2.5f, 7.5f, false, 1}, {3.0f, 7.0f, true, 1}, {20.0f, 0.0f, true, 1}, {999.0f, 0.0f, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    HeadlessClearSoundLog();
    StandAt(200.0f);
    player.hp = 10.0f;
    player.vx = 5.0f;
    player.vy = 2.0f;
    player.invincible = 60;  // the damage does not look at it
    DamagePlayer(&player, c.damage);
    EXPECT_EQ(player.hp, c.hpAfter);
    EXPECT_EQ(player.invincible, 120);
    EXPECT_EQ(player.vx, c.knockedBack ? 0.0f : 5.0f);
    EXPECT_EQ(player.vy, c.knockedBack ? -5.0f : 2.0f);
    EXPECT_EQ(player.airborne, c.knockedBack ? 1 : 0);
    EXPECT_EQ(HurtSounds(), c.sounds);
  }
}

TEST_F(PlayerMovement, PlacePlayer) {
  player.vx = 4.0f;
  player.vy = -3.0f;
  player.invincible = 50;
  player.airborne = 0;
  EXPECT_EQ(PlacePlayer(&player, 321, 123), 1);
  EXPECT_EQ(player.x, 321);
  EXPECT_EQ(player.y, 123);
  EXPECT_EQ(player.fx, 321.0f);
  EXPECT_EQ(player.fy, 123.0f);
  EXPECT_EQ(player.vx, 0.0f);
  EXPECT_EQ(player.vy, 0.0f);
  EXPECT_EQ(player.actionLock, 10);
  EXPECT_EQ(player.airborne, 1);
  EXPECT_EQ(player.invincible, 0);
}

TEST_F(PlayerMovement, ApplyPickupIsCappedAtTheMaxima) {
  const struct {
    int32_t type;
    float hp, sp;
    float hpAfter, spAfter;
  } cases[] = {
      {ItemHpPickup, 9.0f, 0.0f, 10.0f, 0.0f}, {ItemHpPickup, 10.0f, 0.0f, 10.0f, 0.0f},
      {ItemHpPickup, 5.5f, 0.0f, 8.5f, 0.0f},  {ItemSpPickup, 5.0f, 1.0f, 5.0f, 4.0f},
      {ItemSpPickup, 5.0f, 4.5f, 5.0f, 5.0f},  {ItemSavePoint, 5.0f, 1.0f, 5.0f, 1.0f},
  };
  player.maxSp = 5.0f;
  for (const auto& c : cases) {
    player.hp = c.hp;
    player.sp = c.sp;
    ApplyPickup(&player, c.type);
    EXPECT_EQ(player.hp, c.hpAfter) << c.type;
    EXPECT_EQ(player.sp, c.spAfter) << c.type;
  }
}

}  // namespace
