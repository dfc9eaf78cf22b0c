// The first three bosses run through their cycles on the sample content's pictures and a floored map: the
// fox's leap, beam and chase, the sky-blue mage's watch, flight and descent, and the fire mage's opening,
// casting and flight.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "stage/bosses/boss.h"
#include "stage/enemies.h"
#include "stage/player.h"
#include "stage/stage_data.h"
#include "stage/tile_map.h"
#include "test_support.h"

namespace {

constexpr int kMapW = 40, kMapH = 15;  // 1280 x 480
constexpr int kFloorRow = 13;          // top 416

// What one update left.
struct Tick {
  int32_t aiState, stateFrames, attackRequest, graphicId;
};

class BossFixture : public ::testing::Test {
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

  // A boss of the placement kind, active, standing on the floor at x.
  Enemy Standing(int32_t kind, int32_t x) { return test::StandingEnemy(kind, x, kFloorRow, kMapW, kMapH); }
  void PlayerAt(int32_t x, int32_t y) {
    player.x = x;
    player.y = y;
  }
  // What the play scene's hit pass leaves on a boss of the first three patterns.
  static void Hit(Enemy* e) { e->hitStun = 120; }

  Tick Step(Enemy* e) {
    UpdateBoss(e, &stage, &player);
    return {e->aiState, e->stateFrames, e->attackRequest, e->graphicId};
  }
  // Updates until `done` holds after an update (at most `limit` updates); every update's tick.
  std::vector<Tick> RunUntil(Enemy* e, const std::function<bool(const Enemy&)>& done, int limit = 2000) {
    std::vector<Tick> ticks;
    for (int i = 0; i < limit; ++i) {
      ticks.push_back(Step(e));
      if (done(*e)) break;
    }
    return ticks;
  }
  std::vector<Tick> Run(Enemy* e, int n) {
    return RunUntil(
        e, [](const Enemy&) { return false; }, n);
  }
  // The stateFrames of the ticks in the state that requested the kind.
  static std::vector<int32_t> RequestsAt(const std::vector<Tick>& ticks, int32_t state, int32_t kind) {
    std::vector<int32_t> at;
    for (const Tick& t : ticks) {
      if (t.aiState == state && t.attackRequest == kind) at.push_back(t.stateFrames);
    }
    return at;
  }
  static std::vector<int32_t> States(const std::vector<Tick>& ticks) {
    std::vector<int32_t> states;
    for (const Tick& t : ticks) {
      if (states.empty() || states.back() != t.aiState) states.push_back(t.aiState);
    }
    return states;
  }

  test::ScratchDir dir;
  StageData stage;
  PlayerState player{};
};

class BossPattern0 : public BossFixture {};
class BossPattern1 : public BossFixture {};
class BossPattern2 : public BossFixture {};

// The fox

TEST_F(BossPattern0, AHitWhileIdleStartsTheChaseOnThe31stUpdateAfterIt) {
  Enemy fox = Standing(504, 600);
  PlayerAt(100, 0);
  Step(&fox);
  Hit(&fox);
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(Step(&fox).aiState, 0) << i;
  const Tick t = Step(&fox);
  EXPECT_EQ(t.aiState, 2);
  EXPECT_EQ(t.stateFrames, 0);
  EXPECT_EQ(t.graphicId, 503);

  // A hit during the hover after the beam has counted past 90 by the time the fox is idle again: no chase,
  // and the next leap comes after the usual 120 updates.
  Enemy leaper = Standing(504, 600);
  leaper.y = 100;
  leaper.fy = 100.0f;
  leaper.aiState = 1;
  leaper.airborne = 1;
  leaper.actionTimer = 40;
  Hit(&leaper);
  bool idled = false;
  const std::vector<Tick> ticks = RunUntil(&leaper, [&idled](const Enemy& e) {
    idled = idled || e.aiState == 0;
    return idled && e.aiState == 1;
  });
  EXPECT_EQ(States(ticks), (std::vector<int32_t>{1, 0, 1}));
  EXPECT_EQ(ticks.size(), 40u + 121u);  // 39 still updates, the drop, then 121 idle ones
}

TEST_F(BossPattern0, LeapsAwayFiresTheBeamLevelWithThePlayerAndHangsFor59Updates) {
  Enemy fox = Standing(504, 600);
  fox.stateFrames = 120;
  PlayerAt(100, fox.y + 40);
  EXPECT_EQ(Step(&fox).aiState, 1);
  Tick t = Step(&fox);  // the leap: away from the player, clamped to 15
  EXPECT_EQ(t.graphicId, 504);
  EXPECT_EQ(fox.x, 615);
  EXPECT_EQ(t.attackRequest, 0);
  t = Step(&fox);  // in the air, level with the player
  EXPECT_EQ(t.attackRequest, 4);
  EXPECT_EQ(fox.actionTimer, 60);
  const int32_t x = fox.x, y = fox.y;
  for (int i = 1; i <= 59; ++i) {
    t = Step(&fox);
    EXPECT_EQ(t.aiState, 1) << i;
    EXPECT_EQ(t.attackRequest, 0) << i;
    EXPECT_EQ(fox.x, x) << i;
    EXPECT_EQ(fox.y, y) << i;
  }
  t = Step(&fox);
  EXPECT_EQ(t.aiState, 0);
  EXPECT_EQ(fox.actionTimer, 0);
  EXPECT_GT(fox.y, y);  // falls from here

  // Landing without having fired, it leaps again on the next update.
  Enemy blind = Standing(504, 600);
  blind.aiState = 1;
  PlayerAt(100, 0);  // far above the leap
  const std::vector<Tick> ticks = RunUntil(&blind, [](const Enemy& e) { return e.airborne == 0; });
  ASSERT_EQ(blind.airborne, 0);
  EXPECT_EQ(RequestsAt(ticks, 1, 4), std::vector<int32_t>{});
  Step(&blind);
  EXPECT_EQ(blind.airborne, 1);
  EXPECT_EQ(blind.aiState, 1);
}

TEST_F(BossPattern0, TheChaseThrowsIceAtAnHpDependentPaceAndEndsAt301) {
  const struct {
    float hp;
    std::vector<int32_t> fire, ice;
  } cases[] = {
      {15.0f, {120, 240}, {115, 230}},
      {2.0f, {}, {24, 48, 72, 96, 120, 144, 168, 192, 216, 240, 264, 288}},  // ice wins on 120 and 240
      {14.5f, {120, 240}, {111, 222}},                                       // 7 x 14.5 + 10 = 111.5
  };
  for (const auto& c : cases) {
    Enemy fox = Standing(504, 600);
    fox.hp = c.hp;
    PlayerAt(300, 300);
    fox.hitStun = 90;
    const std::vector<Tick> ticks = RunUntil(&fox, [](const Enemy& e) { return e.aiState == 0; });
    ASSERT_EQ(ticks.size(), 302u) << c.hp;  // the hit's update, then the chase's 301
    EXPECT_EQ(RequestsAt(ticks, 2, 5), c.fire) << c.hp;
    EXPECT_EQ(RequestsAt(ticks, 2, 6), c.ice) << c.hp;
    EXPECT_EQ(ticks.back().stateFrames, 0);
    // The picture: 503 up to 19, then the two dance pictures in turn every 20 updates.
    for (size_t i = 1; i + 1 < ticks.size(); ++i) {
      const int32_t frames = ticks[i].stateFrames;
      const int32_t want = frames < 20 ? 503 : (frames / 20) % 2 == 1 ? 505 : 506;
      ASSERT_EQ(ticks[i].graphicId, want) << c.hp << " at " << frames;
    }
  }
}

TEST_F(BossPattern0, TheChaseRunsAtThePlayerThenSwingsToTheFarSideMeasuredFromTheLeftEdge) {
  // The player 190 pixels left of the fox's left edge (222 from its centre): at once the target swings to
  // the right end, the fox being left of the middle.
  Enemy fox = Standing(504, 600);
  fox.aiState = 2;
  PlayerAt(410, 300);
  Step(&fox);
  EXPECT_EQ(fox.targetX, 1250);
  EXPECT_EQ(fox.targetY, 380);

  // 210 to the right of the left edge (178 from the centre): the fox runs at the player, speeding up by
  // 0.2 a frame, hopping from the ground whenever it has no speed.
  Enemy runner = Standing(504, 600);
  runner.aiState = 2;
  PlayerAt(810, 300);
  Step(&runner);
  EXPECT_EQ(runner.targetX, 810);
  EXPECT_EQ(runner.targetY, 300);
  EXPECT_FLOAT_EQ(runner.vx, 0.2f);
  EXPECT_EQ(runner.airborne, 1);
  EXPECT_FLOAT_EQ(runner.vy, -37.0f);  // the idle picture's jump
  Step(&runner);
  EXPECT_FLOAT_EQ(runner.vx, 0.4f);
  // Within 200 of the target, still left of the middle: off to the right end.
  while (runner.targetX == 810 && runner.stateFrames < 300) Step(&runner);
  EXPECT_GT(runner.x, 610);
  EXPECT_EQ(runner.targetX, 1250);
  EXPECT_EQ(runner.targetY, 380);

  // Right of the middle, the far side is the left end.
  Enemy right = Standing(504, 800);
  right.aiState = 2;
  PlayerAt(700, 0);
  Step(&right);
  EXPECT_EQ(right.targetX, 30);

  // The window is open at both ends: a target 199 from the left edge swings, one 200 away does not.
  for (const auto& [px, targetX] :
       {std::pair{400, 400}, std::pair{401, 1250}, std::pair{799, 1250}, std::pair{800, 800}}) {
    Enemy edge = Standing(504, 600);
    edge.aiState = 2;
    PlayerAt(px, 300);
    Step(&edge);
    EXPECT_EQ(edge.targetX, targetX) << px;
  }
}

// The sky-blue mage

TEST_F(BossPattern1, TheStunReading25CutsTheWatchShortOnThe96thUpdateAfterAHit) {
  Enemy mage = Standing(509, 300);
  PlayerAt(1000, 0);
  Step(&mage);
  Hit(&mage);
  std::vector<Tick> ticks = Run(&mage, 95);
  EXPECT_EQ(States(ticks), std::vector<int32_t>{0});
  EXPECT_EQ(RequestsAt(ticks, 0, 11), (std::vector<int32_t>{3, 63}));
  const Tick t = Step(&mage);
  EXPECT_EQ(t.aiState, 2);
  EXPECT_EQ(t.stateFrames, 0);
  EXPECT_EQ(t.attackRequest, 0);
  EXPECT_EQ(mage.phaseFlag, 0);

  // A near player wins over the stun.
  Enemy near = Standing(509, 300);
  PlayerAt(400, near.y);
  near.hitStun = 25;
  EXPECT_EQ(Step(&near).aiState, 1);
}

TEST_F(BossPattern1, ANearPlayerSendsItUpAcrossAndDownAndItWatchesLongerTheWeakerItIs) {
  Enemy mage = Standing(509, 200);
  PlayerAt(300, mage.y);
  std::vector<Tick> ticks =
      RunUntil(&mage, [](const Enemy& e) { return e.aiState == 0 && e.stateFrames > 200; });
  EXPECT_EQ(States(ticks), (std::vector<int32_t>{1, 3, 4, 0}));
  // Retreating, it shoots stars; along the top, ice bursts; at half the map's height, the pin circle.
  EXPECT_FALSE(RequestsAt(ticks, 1, 11).empty());
  for (int32_t frames : RequestsAt(ticks, 1, 11)) EXPECT_EQ(frames % 10, 3);
  // The flight goes on with the retreat's count (66 to 181 here): a burst on every count of 20k + 1.
  EXPECT_EQ(RequestsAt(ticks, 3, 14), (std::vector<int32_t>{81, 101, 121, 141, 161, 181}));
  EXPECT_EQ(mage.targetX, 1220);
  EXPECT_EQ(mage.targetY, 240);
  const std::vector<int32_t> pins = RequestsAt(ticks, 4, 8);
  ASSERT_EQ(pins.size(), 1u);
  // Down at half the map's height it stays 60 updates: the 59th after the pin circle is its last there.
  int32_t lastDown = 0;
  for (const Tick& t : ticks) {
    if (t.aiState == 4) lastDown = t.stateFrames;
  }
  EXPECT_EQ(lastDown, pins.front() + 59);
  EXPECT_EQ(mage.stateFrames, 220);  // trunc(300 - (30 - 22) x 10)
  EXPECT_GT(mage.y + enemyHeight[510] / 2 + 10, 240);

  // The player now far away: the watch fires its star at 243 and ends at 301.
  ticks = RunUntil(&mage, [](const Enemy& e) { return e.aiState == 2; });
  EXPECT_EQ(RequestsAt(ticks, 0, 11), std::vector<int32_t>{243});
  EXPECT_EQ(ticks.size(), 81u);

  // The restart of the watch at other hit points.
  for (const auto& [hp, frames] : {std::pair{7.5f, 75}, std::pair{29.0f, 290}, std::pair{0.5f, 5}}) {
    Enemy m = Standing(509, 200);
    m.hp = hp;
    m.aiState = 4;
    m.phaseFlag = 1;
    m.phaseStartFrame = 40;
    m.stateFrames = 99;
    Step(&m);
    EXPECT_EQ(m.aiState, 0) << hp;
    EXPECT_EQ(m.stateFrames, frames) << hp;
  }
}

TEST_F(BossPattern1, TheLevelShotLeapsUntilLevelThenCastsAndHangs) {
  Enemy mage = Standing(509, 600);
  mage.aiState = 2;
  PlayerAt(300, mage.y - 150);  // up on the left
  Tick t = Step(&mage);
  EXPECT_EQ(t.graphicId, 509);
  EXPECT_FLOAT_EQ(mage.vx, 15.0f);  // away, clamped
  EXPECT_EQ(mage.airborne, 1);
  const std::vector<Tick> ticks = RunUntil(&mage, [](const Enemy& e) { return e.phaseFlag == 1; });
  ASSERT_EQ(ticks.back().attackRequest, 9);
  EXPECT_LT(std::abs(player.y - (mage.y + enemyHeight[509] / 2)), 30);
  const int32_t y = mage.y;
  for (int i = 1; i < 60; ++i) {
    EXPECT_EQ(Step(&mage).aiState, 2) << i;
    EXPECT_EQ(mage.y, y) << i;
  }
  t = Step(&mage);
  EXPECT_EQ(t.aiState, 0);
  EXPECT_EQ(mage.stateFrames, 0);

  // On the ground with the player below its centre, it casts at once.
  Enemy low = Standing(509, 600);
  low.aiState = 2;
  PlayerAt(300, low.y + 41);
  const int32_t lowY = low.y;
  EXPECT_EQ(Step(&low).attackRequest, 9);
  EXPECT_EQ(low.vx, 0.0f);
  EXPECT_EQ(low.y, lowY);
}

// The fire mage

TEST_F(BossPattern2, OpensWithAHopThenCastsAndBackFromTheFlightStartsLate) {
  Enemy mage;
  CreateEnemy(&mage, 200, 200, 512);
  mage.mapPixelW = kMapW * 32;
  mage.mapPixelH = kMapH * 32;
  mage.active = 1;
  PlayerAt(640, 0);  // high up, never within 200 of the standing mage
  std::vector<Tick> ticks = RunUntil(&mage, [](const Enemy& e) { return e.aiState == 1; });
  EXPECT_EQ(ticks.front().graphicId, 512);
  const std::vector<int32_t> pins = RequestsAt(ticks, 0, 10);
  ASSERT_FALSE(pins.empty());
  EXPECT_EQ(pins.front(), 1);
  for (int32_t frames : pins) EXPECT_EQ(frames % 50, 1);
  EXPECT_EQ(mage.attackPower, 1.0f);

  ticks = Run(&mage, 60);
  EXPECT_EQ(ticks.front().graphicId, 511);
  EXPECT_EQ(mage.attackPower, 2.0f);
  EXPECT_EQ(RequestsAt(ticks, 1, 15), (std::vector<int32_t>{1}));
  EXPECT_EQ(RequestsAt(ticks, 1, 5), (std::vector<int32_t>{2, 42}));

  // A hit: on the 91st update after it, up and across the top.
  Hit(&mage);
  ticks = Run(&mage, 90);
  EXPECT_EQ(States(ticks), std::vector<int32_t>{1});
  EXPECT_EQ(Step(&mage).aiState, 2);
  ticks = RunUntil(&mage, [](const Enemy& e) { return e.aiState == 1; });
  EXPECT_EQ(States(ticks), (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(RequestsAt(ticks, 2, 17), (std::vector<int32_t>{1}));
  EXPECT_EQ(RequestsAt(ticks, 3, 14), (std::vector<int32_t>{81, 101, 121, 141, 161, 181}));
  EXPECT_EQ(mage.stateFrames, 2);

  // Back over the far side it drops with its flight's speed, and casts late.
  ticks = Run(&mage, 200);
  EXPECT_EQ(RequestsAt(ticks, 1, 15), (std::vector<int32_t>{181}));
  EXPECT_EQ(RequestsAt(ticks, 1, 5).front(), 42);
  EXPECT_EQ(mage.airborne, 0);
  EXPECT_GT(mage.x, 1000);
}

}  // namespace
