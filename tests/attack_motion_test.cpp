// The attacks' frame on a small open map: the chains of kinds with their ages, the straight, ballistic and
// homing moves, the moves against tiles and the map's edges, the children each kind asks for, the sounds
// at fixed ages, and the one attack that moves the player.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "shell/shared_resources.h"
#include "stage/attacks/attack.h"
#include "stage/player.h"
#include "stage/stage_data.h"
#include "stage/tile_map.h"
#include "test_support.h"

namespace {

constexpr int kFloorRow = 10;  // top row 320

// A stretch of a kind's life: the ages (after the update) during which the attack was that kind.
struct Held {
  int32_t kind, from, to;
  bool operator==(const Held& o) const { return kind == o.kind && from == o.from && to == o.to; }
};
std::ostream& operator<<(std::ostream& os, const Held& h) {
  return os << h.kind << " for " << h.from << ".." << h.to;
}

// One child asked for with result 1: at which age, which kind, where relative to the parent, which width.
struct Child {
  int32_t age, kind;
  float dx, dy;
  int32_t width;
  bool operator==(const Child& o) const {
    return age == o.age && kind == o.kind && dx == o.dx && dy == o.dy && width == o.width;
  }
};
std::ostream& operator<<(std::ostream& os, const Child& c) {
  return os << "age " << c.age << ": kind " << c.kind << " at (" << c.dx << ", " << c.dy << ") width "
            << c.width;
}

class AttackMotion : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    ResetAttackTables();
    saved = {soundSword2, soundSe02, soundFire01, soundIce05, soundDecide4};
    soundSword2 = test::LoadEmptySound("sword2.wav");
    soundSe02 = test::LoadEmptySound("se02.wav");
    soundFire01 = test::LoadEmptySound("fire01.wav");
    soundIce05 = test::LoadEmptySound("ice05.wav");
    soundDecide4 = test::LoadEmptySound("decide4.wav");
    HeadlessClearSoundLog();

    // A 20 x 15 map of 32-pixel tiles (640 x 480), all open.
    MakeTileMap(&stage, 20, 15);
    player = PlayerState{};
    PlayerAt(500, 100);
  }
  void TearDown() override {
    soundSword2 = saved[0];
    soundSe02 = saved[1];
    soundFire01 = saved[2];
    soundIce05 = saved[3];
    soundDecide4 = saved[4];
    ResetAttackTables();
    ShutdownPlatform();
  }

  void Floor() {
    for (int c = 0; c < stage.mapW; ++c) stage.tiles[c][kFloorRow] = kTileBlock;
  }
  // The player's integer corner is what attacks aim at; fx, fy lie a little off to catch a wrong read.
  void PlayerAt(int32_t x, int32_t y) {
    player.x = x;
    player.y = y;
    player.fx = static_cast<float>(x) + 0.75f;
    player.fy = static_cast<float>(y) + 0.75f;
  }
  static void SetSize(int32_t kind, int32_t w, int32_t h) {
    attackWidth[kind] = w;
    attackHeight[kind] = h;
  }
  static Attack Make(int32_t kind, float fx, float fy, uint8_t facingLeft = 0, int32_t age = 0) {
    Attack a{};
    a.kind = kind;
    a.fx = fx;
    a.fy = fy;
    a.facingLeft = facingLeft;
    a.age = age;
    a.type = kAttackByEnemy;
    a.damage = 3.0f;
    return a;
  }
  int32_t Step(Attack* a) { return UpdateAttack(a, &player, &stage); }

  // Updates until the attack ends (or `limit` updates) and returns the kinds it was held as.
  std::vector<Held> Life(Attack* a, int limit = 2000) {
    std::vector<Held> held;
    for (int i = 0; i < limit; ++i) {
      Step(a);
      if (a->age < 0) break;
      if (!held.empty() && held.back().kind == a->kind && held.back().to + 1 == a->age) {
        held.back().to = a->age;
      } else {
        held.push_back({a->kind, a->age, a->age});
      }
    }
    return held;
  }
  // Updates until the attack ends and returns every single child it asked for; *endAge is the age it had
  // reached at the update that ended it.
  std::vector<Child> Children(Attack* a, int32_t* endAge, int limit = 2000) {
    std::vector<Child> children;
    for (int i = 0; i < limit; ++i) {
      const int32_t age = a->age + 1;
      const int32_t result = Step(a);
      if (result == 1) {
        const float* r = a->spawnRequest;
        EXPECT_EQ(r[2], 2.0f) << "age " << age;
        EXPECT_EQ(r[5], 0.0f) << "age " << age;
        EXPECT_EQ(a->spawnFacing, a->facingLeft) << "age " << age;
        children.push_back(
            {age, static_cast<int32_t>(r[3]), r[0] - a->fx, r[1] - a->fy, static_cast<int32_t>(r[4])});
      } else {
        EXPECT_EQ(result, 0) << "age " << age;
      }
      if (a->age < 0) {
        *endAge = age;
        break;
      }
    }
    return children;
  }
  static int Played(const std::string& name) {
    int n = 0;
    for (const HeadlessSoundEvent& e : HeadlessSoundLog()) n += e.started && e.name == name;
    return n;
  }

  test::ScratchDir dir;
  StageData stage;
  PlayerState player{};
  std::vector<int> saved;
};

TEST_F(AttackMotion, ChainsHoldEachKindForItsAges) {
  Floor();
  SetSize(16, 96, 96);
  SetSize(315, 96, 96);
  // clang-format off
  const struct {
    const char* what;
    int32_t kind;
    float fy, vy;
    float fall;  // how far it went down over its life
    std::vector<Held> held;
  } cases[] = {
      {"thrown fire after landing", 301, 200, 0, 0,
       {{301, 1, 60}, {302, 1, 60}, {303, 1, 60}, {304, 1, 60}, {305, 1, 60}}},
      {"thrown ice after landing", 306, 200, 0, 0, {{306, 1, 60}, {307, 1, 60}, {308, 1, 120}}},
      // The burst's last cell falls from 100 on a 20-pixel body: it lands at 299, just above the floor at
      // 320, at its age 25 (the 20th fall), and melts sixty frames later.
      {"ice burst", 14, 100, 0, 199,
       {{14, 1, 4}, {309, 1, 4}, {310, 1, 4}, {311, 1, 4}, {312, 1, 4}, {313, 1, 4}, {314, 1, 4}, {315, 5, 84}}},
      // It falls only as kind 16: at ages 1 to 30 and 251 to 260, 3 pixels each.
      {"falling flame", 16, 0, 3, 120,
       {{16, 1, 29}, {316, 30, 59}, {317, 60, 89}, {318, 90, 119}, {319, 120, 149}, {318, 150, 189},
        {317, 190, 219}, {316, 220, 249}, {16, 250, 259}}},
      {"freeze", 20, 100, 0, 0, {{20, 1, 19}, {320, 20, 39}, {321, 40, 59}, {322, 60, 79}}},
      {"stack", 31, 100, 0, 0, {{31, 1, 7}, {337, 8, 14}, {338, 15, 21}, {339, 22, 28}, {340, 29, 40}}},
      {"wind", 33, 100, 0, 0, {{33, 1, 5}, {341, 6, 10}, {342, 11, 15}, {343, 16, 20}, {344, 21, 50}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Attack a = Make(c.kind, 100, c.fy);
    a.vy = c.vy;
    EXPECT_EQ(Life(&a), c.held);
    EXPECT_LT(a.age, 0) << "ended right after its last stretch";
    EXPECT_FLOAT_EQ(a.fy - c.fy, c.fall);
  }

  // A step cascade passes every step the age allows in one call.
  Attack stack = Make(31, 100, 100, 0, 29);
  Step(&stack);
  EXPECT_EQ(stack.kind, 340);
  Attack wind = Make(33, 100, 100, 0, 20);
  Step(&wind);
  EXPECT_EQ(wind.kind, 344);
}

TEST_F(AttackMotion, StraightAndBallisticMoves) {
  const struct {
    int32_t kind, age;
    float vx, vy, ay, param4, param6;
    float toFx, toFy, toVx, toVy;  // from (100, 200)
  } cases[] = {
      {0, 0, 2.5f, 0, 0, 0, 0, 102.5f, 200, 1.5f, 0},   // the claw slows by 1 a frame
      {0, 4, 0.5f, 0, 0, 0, 0, 100.5f, 200, 0, 0},      // and stops at 0, not beyond
      {0, 4, -0.5f, 0, 0, 0, 0, 99.5f, 200, 0, 0},      //
      {3, 0, -2.5f, 4, 0, 0, 0, 97.5f, 204, -1.5f, 4},  // the enemy sweep keeps its vertical speed
      {1, 0, 9, 9, 0, 0, 0, 102, 200, 9, 9},            // the plain shot ignores its speeds
      {4, 0, -10, 0, 0, 0, 0, 90, 200, -10, 0},         //
      {7, 0, 17, -11, 1, 0, 0, 117, 190, 17, -10},      // the new vertical speed moves
      {18, 0, 4, 0, -0.1f, 0, 0, 104, 199.9f, 4, -0.1f},
      {24, 0, 10, 0, 0, 0, -0.1f, 109.9f, 200, 9.9f, 0},  // accelerates, then moves
      {25, 5, 0, -1, -0.3f, 0, 0, 100, 198.7f, 0, -1.3f},
      {31, 0, 8, 0, 0, 0, 0, 108, 200, 8, 0},
      {33, 0, 1, 2, -0.1f, 0.5f, 0, 101.5f, 201.9f, 1.5f, 1.9f},
      {323, 0, -3, 3, 0, 0, 0, 97, 203, -3, 3},
      {327, 0, 10, 5, 0, 0, 0, 110, 200, 10, 5},  // the small bullets fly level
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " vx " << c.vx);
    Attack a = Make(c.kind, 100, 200, 0, c.age);
    a.vx = c.vx;
    a.vy = c.vy;
    a.ay = c.ay;
    a.param[4] = c.param4;
    a.param[6] = c.param6;
    Step(&a);
    EXPECT_FLOAT_EQ(a.fx, c.toFx);
    EXPECT_FLOAT_EQ(a.fy, c.toFy);
    EXPECT_FLOAT_EQ(a.vx, c.toVx);
    EXPECT_FLOAT_EQ(a.vy, c.toVy);
    EXPECT_EQ(a.age, c.age + 1);
  }
}

TEST_F(AttackMotion, KindsEndAtTheirAge) {
  // The last age at which each kind is still there; the next update ends it.
  // clang-format off
  const struct {
    int32_t kind, lastAge;
  } cases[] = {
      {4, 310},   {12, 510},  {13, 510},  {7, 299},   {11, 299},  {18, 60},  {10, 299}, {305, 60},
      {308, 120}, {323, 120}, {326, 120}, {327, 180}, {334, 180}, {24, 100}, {32, 60},  {35, 90},
      {29, 90},   {335, 60},  {8, 69},    {9, 169},   {17, 80},   {19, 90},  {25, 90},  {28, 90},
      {322, 79},  {34, 2},    {31, 40},   {340, 40},  {33, 50},   {344, 50},
      {30, 47},   {21, 119},  {16, 259},  {324, 120}, {325, 120}, {328, 180}, {329, 180}, {330, 180},
      {331, 180}, {332, 180}, {333, 180}, {337, 40},  {338, 40},  {339, 40},  {341, 50},  {342, 50},
      {343, 50},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Attack a = Make(c.kind, 300, 200, 0, c.lastAge - 1);
    a.param[6] = 1.0f;
    Step(&a);
    EXPECT_EQ(a.age, c.lastAge);
    Step(&a);
    EXPECT_LT(a.age, 0);
  }
  // The claws and the two plain shots are ended by their drawing, never by age here; a kind without a rule
  // only ages.
  for (int32_t kind : {0, 1, 2, 3, 22, 100}) {
    SCOPED_TRACE(kind);
    Attack a = Make(kind, 300, 200, 0, 10000);
    EXPECT_EQ(Step(&a), 0);
    EXPECT_EQ(a.age, 10001);
    if (kind >= 22) {
      EXPECT_FLOAT_EQ(a.fx, 300);
    }
  }
}

TEST_F(AttackMotion, PlainShotEndsOnceOffTheMap) {
  SetSize(1, 16, 12);
  const struct {
    float fx;
    uint8_t left;
    bool ended;
  } cases[] = {
      {637, 0, false},  // at 639 it still lies on the 640-pixel map
      {638, 0, true},   // at 640 it is past the right edge
      {-13, 1, false},  // its right edge at 1
      {-14, 1, true},   // its right edge at 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fx);
    Attack a = Make(1, c.fx, 200, c.left, 5);
    Step(&a);
    EXPECT_EQ(a.age < 0, c.ended);
  }
}

TEST_F(AttackMotion, MapSizeComesFromTheStageOfEachUpdate) {
  StageData wide;
  MakeTileMap(&wide, 25, 12);
  Attack a = Make(32, 100, 100);
  UpdateAttack(&a, &player, &wide);
  EXPECT_EQ(attackMapWidth, 800);
  EXPECT_EQ(attackMapHeight, 384);
  Step(&a);
  EXPECT_EQ(attackMapWidth, 640);
  EXPECT_EQ(attackMapHeight, 480);
}

TEST_F(AttackMotion, HomingShotStepsFivePixelsTowardThePlayersCorner) {
  PlayerAt(100, 100);
  const float k = 5.0f / 11.0f, m = 50.0f / 11.0f;  // level: the vertical distance counts as 1
  const struct {
    float fx, fy, dx, dy;
  } cases[] = {
      {110, 100, -m, k},           // level and at the player's y: down
      {110, 100.5f, -m, -k},       // level but below it: up
      {90, 99.5f, m, k},           //
      {130, 110, -3.75f, -1.25f},  // 3 : 1
      {80, 140, 5.0f / 3, -10.0f / 3},
      {100, 80, 0, 5},  // straight below the shot
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.fx << ", " << c.fy << ")");
    Attack a = Make(2, c.fx, c.fy);
    Step(&a);
    EXPECT_NEAR(a.fx - c.fx, c.dx, 1e-4);
    EXPECT_NEAR(a.fy - c.fy, c.dy, 1e-4);
  }
}

TEST_F(AttackMotion, TurningHomingBuildsUpItsTurnAndHalvesItNearTheTarget) {
  PlayerAt(400, 100);  // straight right of the shot at (100, 100): the target angle is 0
  const struct {
    float heading, rate, toRate;
  } cases[] = {
      {0.05f, 0.04f, 0.02f},     // a difference exactly at the limit halves the rate
      {-0.05f, 0.04f, 0.02f},    //
      {0.01f, -0.03f, -0.015f},  // inside the band
      {0.2f, 0.02f, 0.01f},      // past the target clockwise: the rate falls
      {-0.2f, 0.02f, 0.03f},     // short of it: the rate rises
      {0.2f, -0.045f, -0.05f},   // clamped to the limit
      {-0.2f, 0.045f, 0.05f},    //
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "heading " << c.heading << " rate " << c.rate);
    Attack a = Make(10, 100, 100);
    a.damage = 7.0f;
    a.param[0] = 0.01f;
    a.param[1] = c.rate;
    a.param[2] = 0.05f;
    a.param[3] = c.heading;
    a.param[6] = 2.0f;
    Step(&a);
    EXPECT_NEAR(a.param[1], c.toRate, 1e-6);
    const float heading = c.heading + c.toRate;
    EXPECT_NEAR(a.param[3], heading, 1e-6);
    EXPECT_FLOAT_EQ(a.param[6], 2.1f);
    EXPECT_NEAR(a.fx, 100 + std::cos(heading) * 2.1f, 1e-4);
    EXPECT_NEAR(a.fy, 100 + std::sin(heading) * 2.1f, 1e-4);
    EXPECT_FLOAT_EQ(a.damage, 1.0f) << "the pink shot always hits for 1";
  }
}

TEST_F(AttackMotion, OnlyTheMissileTurnsTheShortWayRound) {
  SetSize(27, 31, 15);
  // Heading 3.0 with the target near -3.0 (up and to the left), and the other way round.
  const struct {
    float heading;
    int32_t playerY;
    float toHeading10, toHeading27;
  } cases[] = {
      {3.0f, 186, 3.0f - 0.01f, 3.0f - 6.283f + 0.01f},
      {-3.0f, 214, -3.0f + 0.01f, -3.0f + 6.283f - 0.01f},
  };
  PlayerAt(200, 0);
  for (const auto& c : cases) {
    for (int32_t kind : {10, 27}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " heading " << c.heading);
      player.y = c.playerY;
      Attack a = Make(kind, 300, 200);
      a.param[0] = 0.01f;
      a.param[2] = 0.05f;
      a.param[3] = c.heading;
      a.param[4] = 1.0f;
      a.param[6] = 1.0f;
      Step(&a);
      EXPECT_NEAR(a.param[3], kind == 10 ? c.toHeading10 : c.toHeading27, 1e-5);
      EXPECT_GE(a.age, 0);
    }
  }
}

TEST_F(AttackMotion, MissileExplodesWhenBlockedOrTooOld) {
  Floor();
  SetSize(27, 31, 15);  // the explosion starts at its centre: (fx + 15, fy + 7)
  PlayerAt(0, 0);
  const struct {
    const char* what;
    float fx, fy, heading;
    int32_t age;
    bool explodes, movedY;
  } cases[] = {
      {"in the open", 300, 100, 0.0f, 5, false, true},
      {"too old", 300, 100, 0.0f, 9999, true, true},
      {"past the map's left edge", 4, 100, -2.356f, 5, true, false},  // the vertical move is never tried
      {"onto the floor", 300, 300, 1.5708f, 5, true, true},           // comes to rest at 304
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Attack a = Make(27, c.fx, c.fy, 1, c.age);
    a.param[0] = 0.01f;
    a.param[2] = 0.05f;
    a.param[3] = c.heading;
    a.param[4] = 1.0f;
    a.param[6] = 10.0f;
    const int32_t result = Step(&a);
    EXPECT_EQ(a.fy != c.fy, c.movedY);
    if (!c.explodes) {
      EXPECT_EQ(result, 0);
      EXPECT_GE(a.age, 0);
      continue;
    }
    EXPECT_LT(a.age, 0);
    ASSERT_EQ(result, 1);
    EXPECT_FLOAT_EQ(a.spawnRequest[0], a.fx + 15);
    EXPECT_FLOAT_EQ(a.spawnRequest[1], a.fy + 7);
    EXPECT_EQ(a.spawnRequest[2], 2.0f);
    EXPECT_EQ(a.spawnRequest[3], 335.0f);
    EXPECT_EQ(a.spawnRequest[4], 0.0f);
    EXPECT_EQ(a.spawnFacing, 1);
  }
}

TEST_F(AttackMotion, ThrownFireAndIceBounceOffWallsAndLandWhereTheyAreStopped) {
  Floor();
  SetSize(5, 40, 30);
  SetSize(6, 36, 34);
  SetSize(301, 96, 80);
  SetSize(306, 96, 96);

  // Falling onto the floor: it burns, still, from age 1, and its fire sounds one update later.
  Attack fire = Make(5, 100, 200);
  fire.vx = 5;
  fire.ay = 1;
  int updates = 0;
  while (fire.kind == 5 && updates < 100) {
    Step(&fire);
    ++updates;
  }
  ASSERT_EQ(fire.kind, 301);
  EXPECT_EQ(fire.age, 1);
  EXPECT_FLOAT_EQ(fire.vx, 0);
  EXPECT_FLOAT_EQ(fire.vy, 0);
  EXPECT_LE(fire.fy + 30, 320);
  EXPECT_GT(fire.fy + 30, 318);
  EXPECT_EQ(Played("fire01.wav"), 0);
  Step(&fire);
  EXPECT_EQ(Played("fire01.wav"), 1);

  // Against the map's left side it turns round.
  Attack bounce = Make(5, 3, 100, 1);
  bounce.vx = -5;
  bounce.ay = 1;
  Step(&bounce);
  EXPECT_FLOAT_EQ(bounce.vx, 5);
  EXPECT_EQ(bounce.facingLeft, 0);
  EXPECT_FLOAT_EQ(bounce.fx, 3);
  EXPECT_EQ(bounce.kind, 5);

  // Held by a spike beside it, it keeps its way.
  stage.tiles[4][6] = 201;  // x 128..159, y 192..223; the shot's middle row is 215
  Attack held = Make(5, 100, 200);
  held.vx = 5;
  held.vy = -1;
  held.ay = 1;
  Step(&held);
  EXPECT_FLOAT_EQ(held.vx, 5);
  EXPECT_EQ(held.facingLeft, 0);
  EXPECT_FLOAT_EQ(held.fx, 100);

  // Bumping a ceiling while rising freezes it on the spot.
  for (int c = 0; c < stage.mapW; ++c) stage.tiles[c][5] = kTileBlock;  // y 160..191
  Attack ice = Make(6, 300, 200);
  ice.vy = -10;
  ice.ay = 1;
  Step(&ice);
  EXPECT_EQ(ice.kind, 306);
  EXPECT_EQ(ice.age, 1);
  EXPECT_EQ(Played("ice05.wav"), 0);
  Step(&ice);
  EXPECT_EQ(Played("ice05.wav"), 1);
}

TEST_F(AttackMotion, IceShardFallsOnAShortBodyAndLiesSixtyFrames) {
  Floor();
  SetSize(315, 96, 96);
  Attack a = Make(315, 100, 260, 0, 10);
  a.ay = 1;
  SetAttackParamInt(&a, 0);
  for (int i = 0; i < 100 && AttackParamInt(&a) == 0 && a.age >= 0; ++i) {
    Step(&a);
    EXPECT_EQ(attackHeight[315], 96) << "the short body is only for the fall test";
  }
  const int32_t landed = AttackParamInt(&a);
  EXPECT_EQ(landed, a.age);
  EXPECT_FLOAT_EQ(a.fy, 299) << "lands with its 20-pixel body just above the floor at 320";
  const float vy = a.vy;
  Step(&a);
  EXPECT_FLOAT_EQ(a.vy, vy + 1) << "its speed grows on";
  EXPECT_FLOAT_EQ(a.fy, 299) << "but it no longer moves";
  // It melts at the update that brings its age to sixty past the landing.
  int32_t before = a.age;
  for (int i = 0; i < 200 && a.age >= 0; ++i) {
    before = a.age;
    Step(&a);
  }
  EXPECT_EQ(before + 1, landed + 60);
}

TEST_F(AttackMotion, AttacksThatReachTheMapsBottom) {
  // No floor: the bottom edge of the map is at 480.
  SetSize(5, 40, 30);
  SetSize(301, 96, 80);
  SetSize(15, 80, 80);
  SetSize(16, 96, 96);
  SetSize(315, 96, 96);

  // The falling flame and the ice shard are gone instead of starting their age again for ever.
  Attack flame = Make(16, 100, 382, 0, 5);  // 382 + 3 + 96 = 481
  flame.vy = 3;
  Step(&flame);
  EXPECT_LT(flame.age, 0);
  Attack shard = Make(315, 100, 459, 0, 10);  // 459 + 1 + 20 = 480
  shard.ay = 1;
  SetAttackParamInt(&shard, 0);
  Step(&shard);
  EXPECT_LT(shard.age, 0);

  // A thrown fire lands there as on the ground.
  Attack fire = Make(5, 100, 449, 0, 7);
  fire.vy = 4;
  fire.ay = 1;
  Step(&fire);
  EXPECT_EQ(fire.kind, 301);
  EXPECT_EQ(fire.age, 1);

  // The rolling circle rolls on with its age held at 0, and so asks for no flame.
  Attack circle = Make(15, 100, 396, 0, 40);  // 396 + 5 + 80 = 481
  circle.vx = 3;
  circle.vy = 5;
  EXPECT_EQ(Step(&circle), 0);
  EXPECT_EQ(circle.age, 0);
  EXPECT_FLOAT_EQ(circle.fx, 103);
}

TEST_F(AttackMotion, TileMoversEndWhenBlocked) {
  Floor();
  SetSize(23, 50, 30);
  SetSize(26, 22, 22);
  SetSize(336, 18, 18);

  // The ice wave stopped by the map's right side ends, but still takes its vertical step.
  Attack wave = Make(23, 585, 100);  // 585 + 10 + 50 = 645
  wave.vx = 10;
  wave.vy = 10;
  Step(&wave);
  EXPECT_LT(wave.age, 0);
  EXPECT_FLOAT_EQ(wave.fy, 110);
  // Kind 26 ends where it is stopped sideways, without its vertical step, or downward.
  Attack side = Make(26, 610, 100);  // 610 + 9 + 22 = 641
  side.vx = 9;
  side.vy = 5;
  Step(&side);
  EXPECT_LT(side.age, 0);
  EXPECT_FLOAT_EQ(side.fy, 100);
  Attack down = Make(26, 300, 290);  // 290 + 10 + 22 = 322: into the floor
  down.vx = 4;
  down.vy = 10;
  Step(&down);
  EXPECT_LT(down.age, 0);
  Attack open = Make(26, 300, 100);
  open.vx = 4;
  open.vy = 10;
  Step(&open);
  EXPECT_GE(open.age, 0);
  EXPECT_FLOAT_EQ(open.fx, 304);
  EXPECT_FLOAT_EQ(open.fy, 110);

  // The small flame moves across, falls through the mover, and turns to its way of flight.
  Attack flame = Make(336, 300, 100);
  flame.vx = 6;
  flame.ay = 3;
  Step(&flame);
  EXPECT_FLOAT_EQ(flame.fx, 306);
  EXPECT_FLOAT_EQ(flame.fy, 103);
  EXPECT_FLOAT_EQ(flame.param[3], std::atan2(6.0f, 3.0f));
  EXPECT_GE(flame.age, 0);
  flame.fy = 300;  // 300 + 6 + 18 = 324
  Step(&flame);
  EXPECT_LT(flame.age, 0);
}

TEST_F(AttackMotion, EightChildrenFromTheFireBallAndTheFreeze) {
  SetSize(30, 26, 26);
  // The fire ball moves twice a frame (the second fall through the mover), except at age 10, when it moves
  // once and bursts into eight small flames of growing speed.
  Attack ball = Make(30, 200, 300, 1);
  ball.vx = -8;
  ball.vy = -30;
  ball.ay = 3;
  EXPECT_EQ(Step(&ball), 0);
  EXPECT_FLOAT_EQ(ball.fx, 184);
  EXPECT_FLOAT_EQ(ball.fy, 249);
  EXPECT_FLOAT_EQ(ball.vy, -24);
  for (int i = 2; i < 10; ++i) EXPECT_EQ(Step(&ball), 0) << "age " << i;
  EXPECT_FLOAT_EQ(ball.fx, 56);
  EXPECT_FLOAT_EQ(ball.fy, 273);
  EXPECT_EQ(Step(&ball), 8);
  EXPECT_FLOAT_EQ(ball.fx, 48);
  EXPECT_FLOAT_EQ(ball.vy, 27);
  EXPECT_FLOAT_EQ(ball.fy, 300);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const float* row = ball.spawnSlots[i];
    EXPECT_FLOAT_EQ(row[0], 48);
    EXPECT_FLOAT_EQ(row[1], 300);
    EXPECT_EQ(row[2], 2.0f);
    EXPECT_EQ(row[3], 336.0f);
    EXPECT_EQ(row[4], 2.0f * i);
    EXPECT_EQ(row[5], 0.0f);
    EXPECT_EQ(ball.spawnSlotFacing[i], 1);
  }
  for (int i = 11; i < 60 && ball.age >= 0; ++i) EXPECT_NE(Step(&ball), 8);

  // The freeze bursts at age 70 into two shards of each direction kind, facing opposite ways.
  Attack freeze = Make(20, 150, 120);
  std::vector<int32_t> eights;
  for (int i = 0; i < 200 && freeze.age >= 0; ++i) {
    if (Step(&freeze) == 8) eights.push_back(freeze.age);
  }
  EXPECT_EQ(eights, std::vector<int32_t>{70});
  const int32_t kinds[8] = {323, 323, 324, 324, 325, 325, 326, 326};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const float* row = freeze.spawnSlots[i];
    EXPECT_FLOAT_EQ(row[0], 150);
    EXPECT_FLOAT_EQ(row[1], 120);
    EXPECT_EQ(row[2], 2.0f);
    EXPECT_EQ(row[3], static_cast<float>(kinds[i]));
    EXPECT_EQ(row[4], 0.0f);
    EXPECT_EQ(row[5], 0.0f);
    EXPECT_EQ(freeze.spawnSlotFacing[i], i % 2 == 0 ? 1 : 0);
  }
}

TEST_F(AttackMotion, CirclesAndCountersAskForTheirChildrenOnSchedule) {
  SetSize(8, 100, 50);
  SetSize(9, 90, 70);
  SetSize(17, 100, 50);  // its quarters are whole: 12 and 37
  SetSize(25, 48, 32);
  SetSize(28, 48, 32);
  std::vector<Child> flames;
  for (int age = 1; age <= 73; age += 3) {
    if (age < 30) flames.push_back({age, 18, 0, 25, 0});
    if (age >= 30 && age < 55) flames.push_back({age, 18, 0, 12, 0});
    if (age >= 55) flames.push_back({age, 18, 0, 37, 0});
  }
  // clang-format off
  const struct {
    int32_t kind;
    uint8_t left;
    int32_t endAge;
    std::vector<Child> children;
  } cases[] = {
      {8, 0, 70, {{10, 10, 0, 0, 0}, {20, 10, 0, 0, 0}, {30, 10, 0, 0, 0}, {40, 10, 0, 0, 0}, {50, 10, 0, 50, 0}}},
      {9, 0, 170, {{30, 13, 0, 0, 0}, {31, 13, 0, 60, 0}, {60, 12, 0, 0, 0}, {90, 11, 0, 0, 0}, {91, 11, 0, 0, 0},
                   {92, 11, 0, 0, 0}, {93, 11, 0, 0, 0}, {94, 11, 0, 0, 0}, {95, 11, 0, 60, 0}, {96, 11, 0, 60, 0}}},
      {17, 0, 81, flames},
      {19, 1, 91, {{20, 20, 0, 0, 0}}},
      {25, 0, 91, {{2, 12, 0, 0, 0}}},
      {28, 1, 91, {{2, 12, 0, 0, 0}, {3, 12, 0, -120, 0}}},
      {34, 0, 3, {{2, 335, 120, 30, 0}}},
      {34, 1, 3, {{2, 335, 30, 30, 0}}},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.left ? " left" : " right"));
    Attack a = Make(c.kind, 200, 200, c.left);
    a.ay = -0.3f;
    int32_t endAge = 0;
    EXPECT_EQ(Children(&a, &endAge), c.children);
    EXPECT_EQ(endAge, c.endAge);
  }
}

TEST_F(AttackMotion, BulletColumnSweepsItsStartUpAndDown) {
  Attack a = Make(21, 400, 100, 1);
  std::vector<float> offsets(120, -1);
  int requests = 0;
  for (int age = 1; age <= 119; ++age) {
    ASSERT_EQ(Step(&a), 1) << "age " << age;
    ++requests;
    offsets[age] = a.spawnRequest[1] - 100;
    EXPECT_FLOAT_EQ(a.spawnRequest[0], 400);
    EXPECT_EQ(a.spawnRequest[2], 2.0f);
    EXPECT_EQ(a.spawnRequest[3], 22.0f);
    EXPECT_EQ(a.spawnRequest[4], static_cast<float>(327 + age % 8)) << "age " << age;
    EXPECT_EQ(a.spawnFacing, 1);
  }
  const struct {
    int age;
    float offset;
  } cases[] = {{1, 192},  {9, 0},    {10, 0}, {11, 24}, {19, 216},
               {20, 216}, {21, 192}, {29, 0}, {30, 0},  {119, 216}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(offsets[c.age], c.offset) << "age " << c.age;
  EXPECT_EQ(Step(&a), 0);
  EXPECT_LT(a.age, 0);
  EXPECT_EQ(requests, 119);
}

TEST_F(AttackMotion, RollingCircleDropsAFlameEveryFortyFramesUntilStopped) {
  Floor();
  SetSize(15, 80, 80);
  Attack a = Make(15, 100, 239);  // resting on the floor at 320
  a.vx = 3;
  a.vy = 5;
  std::vector<int32_t> ages;
  for (int i = 0; i < 90; ++i) {
    if (Step(&a) == 1) {
      ages.push_back(a.age);
      EXPECT_EQ(a.spawnRequest[3], 16.0f);
      EXPECT_FLOAT_EQ(a.spawnRequest[0], a.fx);
      EXPECT_FLOAT_EQ(a.spawnRequest[1], a.fy - 50);
    }
  }
  EXPECT_EQ(ages, (std::vector<int32_t>{1, 41, 81}));
  EXPECT_FLOAT_EQ(a.fx, 370);
  EXPECT_FLOAT_EQ(a.fy, 239);

  // Stopped at the map's right side it is gone, and the flame due that frame never comes.
  Attack stopped = Make(15, 558, 239, 0, 40);  // 558 + 3 + 80 = 641
  stopped.vx = 3;
  stopped.vy = 5;
  EXPECT_EQ(Step(&stopped), 0);
  EXPECT_LT(stopped.age, 0);
}

TEST_F(AttackMotion, SoundsPlayAtTheirAges) {
  const struct {
    int32_t kind;
    const char* sound;
    std::vector<int32_t> ages;
  } cases[] = {
      {0, "sword2.wav", {2}},      {3, "sword2.wav", {2}},   {4, "se02.wav", {2}},
      {12, "se02.wav", {2}},       {13, "se02.wav", {2}},    {301, "fire01.wav", {2}},
      {306, "ice05.wav", {2}},     {25, "decide4.wav", {2}}, {35, "decide4.wav", {2}},
      {28, "decide4.wav", {2, 3}}, {1, nullptr, {}},         {7, nullptr, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    HeadlessClearSoundLog();
    Attack a = Make(c.kind, 300, 200);
    std::vector<int32_t> ages;
    for (int i = 0; i < 6; ++i) {
      const size_t before = HeadlessSoundLog().size();
      Step(&a);
      if (HeadlessSoundLog().size() > before) ages.push_back(a.age);
    }
    EXPECT_EQ(ages, c.ages);
    if (c.sound != nullptr) {
      EXPECT_EQ(Played(c.sound), static_cast<int>(c.ages.size()));
    }
  }
}

TEST_F(AttackMotion, RingOutThrowsThePlayerUpThenSetsItDownAtTheMapsCorner) {
  Attack a = Make(29, 300, 200);
  a.ay = -0.3f;
  player.vx = 4;
  player.vy = 2;
  player.actionLock = 7;
  Step(&a);
  EXPECT_FLOAT_EQ(player.vy, 2) << "nothing yet at age 1";
  Step(&a);
  EXPECT_FLOAT_EQ(player.vx, 0);
  EXPECT_FLOAT_EQ(player.vy, -50);
  EXPECT_EQ(player.actionLock, 0);
  EXPECT_EQ(player.invincible, 120);
  EXPECT_EQ(player.airborne, 1);

  // Whatever the player does in between, at age 30 it is put at (50, 50).
  for (int age = 3; age < 30; ++age) Step(&a);
  PlayerAt(420, 300);
  player.vx = 6;
  player.vy = 9;
  player.actionLock = 3;
  player.airborne = 0;
  player.invincible = 100;
  Step(&a);
  EXPECT_EQ(a.age, 30);
  EXPECT_EQ(player.x, 50);
  EXPECT_EQ(player.y, 50);
  EXPECT_FLOAT_EQ(player.fx, 50);
  EXPECT_FLOAT_EQ(player.fy, 50);
  EXPECT_FLOAT_EQ(player.vx, 0);
  EXPECT_FLOAT_EQ(player.vy, 0);
  EXPECT_EQ(player.actionLock, 0);
  EXPECT_EQ(player.airborne, 1);
  EXPECT_EQ(player.invincible, 90);
  player.invincible = 5;
  Step(&a);
  EXPECT_EQ(player.invincible, 5) << "only the two ages touch the player";
}

TEST_F(AttackMotion, ExplosionRadiusGrowsAsAWholeNumber) {
  Attack a = Make(335, 300, 200);
  SetAttackParamInt(&a, 0);
  a.param[6] = 2.5f;  // each step drops the half pixel again
  std::vector<int32_t> radii;
  for (int i = 0; i < 3; ++i) {
    Step(&a);
    radii.push_back(AttackParamInt(&a));
  }
  EXPECT_EQ(radii, (std::vector<int32_t>{2, 4, 6}));
}

}  // namespace
