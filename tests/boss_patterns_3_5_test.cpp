// The ice witch, the gunner and the fighter with the steel arm, built from the sample content and driven
// through UpdateBoss on a tall open map: their cycles, the timings their hit points set, the counters
// that answer a hit, and the fighter's guard, arm and hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <map>
#include <vector>

#include "shell/shared_resources.h"
#include "stage/bosses/boss.h"
#include "stage/enemies.h"
#include "stage/player.h"
#include "stage/stage_data.h"
#include "stage/tile_map.h"
#include "test_support.h"

namespace {

constexpr int kMapW = 40;  // 1280 pixels
constexpr int kMapH = 30;  // 960 pixels
constexpr int kFloorRow = 28;
constexpr int32_t kFloorTop = kFloorRow * 32;

// What one update saw and left: the stateFrames it ran with, its request, picture and power.
struct Tick {
  int32_t frame;
  int32_t request;
  int32_t graphic;
  float power;
  int32_t x, y;
};

class Bosses : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    ResetEnemyTables();
    dir.LinkSampleContent();
    savedStatus1 = soundStatus1;
    soundStatus1 = test::LoadEmptySound("status1.wav");
    MakeTileMap(&stage, kMapW, kMapH);
    for (int c = 0; c < kMapW; ++c) stage.tiles[c][kFloorRow] = kTileBlock;
    player = PlayerState{};
    for (int pose = 0; pose < 3; ++pose) {
      player.width[pose] = 32;
      player.height[pose] = 40;
    }
    player.maxHp = player.hp = 50.0f;
  }
  void TearDown() override {
    soundStatus1 = savedStatus1;
    ResetEnemyTables();
    ShutdownPlatform();
  }

  Enemy InTheAir(int32_t kind, int32_t x, int32_t y) {
    Enemy e;
    CreateEnemy(&e, x, y, kind);
    e.mapPixelW = kMapW * 32;
    e.mapPixelH = kMapH * 32;
    e.active = 1;
    return e;
  }
  // On the floor, as after a landing.
  Enemy Standing(int32_t kind, int32_t x) { return test::StandingEnemy(kind, x, kFloorRow, kMapW, kMapH); }
  // Puts the boss at the start of a state, as a transition leaves it.
  static void Enter(Enemy* e, int32_t state, int32_t frames = 0) {
    e->aiState = state;
    e->stateFrames = frames;
  }
  static int32_t Cx(const Enemy& e) { return e.x + enemyWidth[e.graphicId] / 2; }
  static int32_t Cy(const Enemy& e) { return e.y + enemyHeight[e.graphicId] / 2; }
  void PlayerAt(int32_t x, int32_t y) {
    player.x = x;
    player.y = y;
  }

  Tick Step(Enemy* e) {
    const int32_t frame = e->stateFrames + 1;
    UpdateBoss(e, &stage, &player);
    return {frame, e->attackRequest, e->graphicId, e->attackPower, e->x, e->y};
  }
  // Runs the boss's present state until it leaves it, or for at most cap updates.
  std::vector<Tick> RunState(Enemy* e, int cap) {
    const int32_t state = e->aiState;
    std::vector<Tick> ticks;
    while (static_cast<int>(ticks.size()) < cap) {
      ticks.push_back(Step(e));
      if (e->aiState != state || e->stateFrames != ticks.back().frame) break;
    }
    return ticks;
  }
  // The requests of the run by the stateFrames they came at, up to frame `upTo`.
  static std::map<int32_t, int32_t> Requests(const std::vector<Tick>& ticks, int32_t upTo = 1 << 30) {
    std::map<int32_t, int32_t> at;
    for (const Tick& t : ticks) {
      if (t.request != 0 && t.frame <= upTo) at[t.frame] = t.request;
    }
    return at;
  }

  // Claws of the given damages, without the hit stun they leave (that is tested on its own).
  static void Claw(Enemy* e, std::initializer_list<float> damages) {
    for (float d : damages) DamageEnemy(e, d, true);
    e->hitStun = 0;
  }

  int StatusSounds() const {
    int n = 0;
    for (const HeadlessSoundEvent& s : HeadlessSoundLog()) n += s.started && s.name == "status1.wav";
    return n;
  }

  test::ScratchDir dir;
  StageData stage;
  PlayerState player{};
  int savedStatus1 = -1;
};

using BossPattern3 = Bosses;
using BossPattern4 = Bosses;
using BossPattern5 = Bosses;

// ---- The ice witch ----

TEST_F(BossPattern3, JumpOpensWithAnIceWaveAndStarShotsThenTheBarrageKeepsItsCounts) {
  // High in the air over a far floor: the jump lasts long enough for two star shots.
  Enemy witch = InTheAir(514, 700, 300);
  PlayerAt(100, kFloorTop - 40);
  const std::vector<Tick> jump = RunState(&witch, 200);
  EXPECT_EQ(Requests(jump), (std::map<int32_t, int32_t>{{1, 23}, {21, 11}, {41, 11}}));
  EXPECT_EQ(jump[0].power, 4.0f);
  EXPECT_EQ(jump[20].power, 2.5f);
  EXPECT_EQ(jump[0].graphic, 513);
  EXPECT_EQ(jump[0].y, 300 - 27);  // up at the jump speed less one step of gravity
  EXPECT_EQ(jump[0].x, 705);       // 5 pixels a frame away from the player
  ASSERT_EQ(witch.aiState, 1);
  EXPECT_EQ(witch.airborne, 0);

  // The player stays away and nothing hits her: the barrage goes on with its own counts.
  const std::vector<Tick> barrage = RunState(&witch, 150);
  EXPECT_EQ(witch.aiState, 1);
  EXPECT_EQ(Requests(barrage),
            (std::map<int32_t, int32_t>{
                {1, 21}, {2, 6}, {22, 23}, {42, 6}, {62, 6}, {82, 23}, {102, 6}, {122, 6}, {142, 23}}));
  EXPECT_EQ(barrage[0].power, 1.5f);
  EXPECT_EQ(barrage[1].power, 2.5f);
}

TEST_F(BossPattern3, BarrageEndsWhenThePlayerComesNearOrWhenAHitHasNearlyWornOff) {
  const struct {
    const char* what;
    int32_t playerDx;  // from her centre
    int32_t hitAfter;  // updates of the barrage before a hit, -1 for none
    int32_t endFrame;  // the stateFrames of her last barrage update
  } cases[] = {
      {"player near", -199, -1, 1},
      {"player just too far", -200, 5, 5 + 91},  // the 91st update after the hit reads hitStun 30
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Enemy witch = Standing(514, 600);
    Enter(&witch, 1);
    PlayerAt(Cx(witch) + c.playerDx, Cy(witch));
    std::vector<Tick> ticks;
    if (c.hitAfter >= 0) {
      for (int i = 0; i < c.hitAfter; ++i) ticks.push_back(Step(&witch));
      DamageEnemy(&witch, 1.0f, true);
    }
    for (const Tick& t : RunState(&witch, 300)) ticks.push_back(t);
    EXPECT_EQ(ticks.back().frame, c.endFrame);
    EXPECT_EQ(witch.aiState, 2);
    EXPECT_EQ(witch.stateFrames, 0);
  }
}

TEST_F(BossPattern3, ClimbsFliesAcrossTheTopDescendsToMidHeightAndDecides) {
  Enemy witch = Standing(514, 900);
  Enter(&witch, 2);
  PlayerAt(100, kFloorTop - 40);

  // The climb: straight up at 5 pixels a frame, drifting away from the player, throwing ice.
  const int32_t y0 = witch.y;
  const std::vector<Tick> climb = RunState(&witch, 400);
  ASSERT_EQ(witch.aiState, 3);
  // She leaves on the first update that sees her above 15, and rises on in it.
  EXPECT_LT(climb.back().y + 5, 15);
  EXPECT_GE(climb.back().y + 5, 10);
  EXPECT_EQ(climb[0].y, y0 - 5);
  EXPECT_EQ(climb[0].graphic, 514);
  EXPECT_EQ(climb[0].power, 2.0f);
  for (const auto& [frame, kind] : Requests(climb)) {
    EXPECT_EQ(frame % 12, 3);
    EXPECT_EQ(kind, 6);
  }
  // Pushed against the right edge, she picks the left side; the flight goes on counting the frames.
  EXPECT_EQ(witch.targetX, 60);
  EXPECT_EQ(witch.moveDir, -1);
  EXPECT_EQ(witch.targetY, kMapH * 32 / 2);
  EXPECT_EQ(witch.stateFrames, climb.back().frame);

  // The flight: level, speeding up leftward, ice bursts on the frames 20k + 1.
  const int32_t flightY = witch.y;
  const std::vector<Tick> flight = RunState(&witch, 400);
  ASSERT_EQ(witch.aiState, 4);
  EXPECT_EQ(witch.phaseFlag, 0);
  EXPECT_LT(std::abs(witch.targetX - Cx(witch)), 60 + 15);
  EXPECT_EQ(witch.vx, -15.0f);
  for (const Tick& t : flight) {
    EXPECT_EQ(t.y, flightY);
    EXPECT_EQ(t.power, 3.0f);
    EXPECT_EQ(t.request, t.frame % 20 == 1 ? 14 : 0) << t.frame;
  }

  // The descent to mid-height, the freezing circle, and 30 frames of waiting in place.
  const std::vector<Tick> descent = RunState(&witch, 400);
  ASSERT_EQ(witch.aiState, 5);
  const std::map<int32_t, int32_t> circles = Requests(descent);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles.begin()->second, 19);
  EXPECT_EQ(descent.back().frame, circles.begin()->first + 30);
  EXPECT_LT(witch.targetY, Cy(witch) + 10);
  EXPECT_EQ(descent[0].y, flightY + 5);
  EXPECT_EQ(witch.vx, 0.0f);
  EXPECT_EQ(descent.back().power, 4.0f);

  // The decision: back to the barrage when the player is within 500, to the jump with a circle when not.
  const struct {
    int32_t playerDx;
    int32_t next, request;
  } decisions[] = {{499, 1, 0}, {500, 0, 19}};
  for (const auto& d : decisions) {
    SCOPED_TRACE(d.playerDx);
    Enemy e = witch;
    PlayerAt(Cx(e) + d.playerDx, Cy(e));
    const Tick t = Step(&e);
    EXPECT_EQ(e.aiState, d.next);
    EXPECT_EQ(e.stateFrames, 0);
    EXPECT_EQ(t.request, d.request);
    EXPECT_EQ(e.vy, 3.0f);  // no hover: she starts to fall
    EXPECT_EQ(t.power, 4.0f);
  }
}

// ---- The gunner ----

TEST_F(BossPattern4, TheSecondUpdateAfterAHitAnswersWithACounterAndStandsStill) {
  const struct {
    bool claw;
    int32_t counter, stunAfter;
    float hp;
  } cases[] = {{false, 28, 99, 3.0f}, {true, 29, 117, 2.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.claw);
    Enemy gunner = InTheAir(516, 600, 100);
    PlayerAt(1100, kFloorTop - 40);  // on her right, yet she faces left
    for (int i = 0; i < 18; ++i) Step(&gunner);
    EXPECT_EQ(gunner.y, 100 + 18 * 3);  // she sinks at a steady G
    DamageEnemy(&gunner, 3.0f, c.claw);
    EXPECT_EQ(gunner.hp, c.hp);

    Step(&gunner);  // the first update after the hit runs as usual
    // The second: the counter in place of the missile due at 20, no move, no fall, the clock still going.
    const int32_t y = gunner.y;
    const Tick counter = Step(&gunner);
    EXPECT_EQ(counter.frame, 20);
    EXPECT_EQ(gunner.stateFrames, 20);
    EXPECT_EQ(counter.request, c.counter);
    EXPECT_EQ(counter.y, y);
    EXPECT_EQ(gunner.hitStun, c.stunAfter);
    EXPECT_EQ(gunner.facingLeft, 1);

    const Tick after = Step(&gunner);
    EXPECT_EQ(after.y, y + 3);
    EXPECT_EQ(gunner.hitStun, c.stunAfter - 1);
  }
}

TEST_F(BossPattern4, MissilesAndShotsFollowHerHitPointsByExactComparison) {
  const struct {
    const char* what;
    std::initializer_list<float> claws;
    float hp;
    std::map<int32_t, int32_t> missiles;
    std::map<int32_t, int32_t> shotsTo70;
    int32_t shotsEnd;  // the stateFrames that ends the shots, 0 when she waits for the player
  } cases[] = {
      {"untouched", {}, 3.0f, {{20, 27}}, {{1, 26}, {4, 26}}, 450},
      {"two",
       {3.0f},
       2.0f,
       {{20, 27}, {30, 27}},
       {{1, 26}, {4, 26}, {7, 26}, {10, 26}, {61, 26}, {64, 26}, {67, 26}, {70, 26}},
       300},
      {"one",
       {3.0f, 3.0f},
       1.0f,
       {{20, 27}, {25, 27}, {30, 27}},
       {{1, 26},
        {3, 26},
        {5, 26},
        {7, 26},
        {9, 26},
        {11, 26},
        {41, 26},
        {43, 26},
        {45, 26},
        {47, 26},
        {49, 26},
        {51, 26}},
       150},
      // Three thirds of a claw of 2 leave a hair less than 1: none of her measures.
      {"just under one", {2.0f, 2.0f, 2.0f}, 0.99999982f, {{20, 27}, {30, 27}}, {{1, 26}, {4, 26}}, 0},
      {"fraction", {2.0f}, 2.3333333f, {{20, 27}, {30, 27}}, {{1, 26}, {4, 26}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Enemy gunner = Standing(516, 600);
    Claw(&gunner, c.claws);
    ASSERT_EQ(gunner.hp, c.hp);
    PlayerAt(Cx(gunner) - 600, Cy(gunner));  // out of her band

    const std::vector<Tick> missiles = RunState(&gunner, 100);
    EXPECT_EQ(Requests(missiles), c.missiles);
    EXPECT_EQ(missiles.back().frame, 40);
    EXPECT_EQ(missiles[0].graphic, 518);
    EXPECT_EQ(missiles[0].power, 4.0f);
    ASSERT_EQ(gunner.aiState, 1);

    const std::vector<Tick> shots = RunState(&gunner, 1000);
    EXPECT_EQ(Requests(shots, 70), c.shotsTo70);
    EXPECT_EQ(shots[0].graphic, 517);
    EXPECT_EQ(shots[0].power, 2.0f);
    if (c.shotsEnd != 0) {
      EXPECT_EQ(shots.back().frame, c.shotsEnd);
      EXPECT_EQ(gunner.aiState, 0);
    } else {
      // She waits for the player, however long; stepping into the band sends her to the bombs.
      EXPECT_EQ(shots.size(), 1000u);
      EXPECT_EQ(gunner.aiState, 1);
      PlayerAt(Cx(gunner) - 250, Cy(gunner));
      Step(&gunner);
      EXPECT_EQ(gunner.aiState, 2);
    }
    EXPECT_EQ(gunner.x, 600);  // she never moves sideways
  }
}

TEST_F(BossPattern4, PlayerInTheBandBringsTheFireBombs) {
  const struct {
    int32_t dx, dy;
    bool bombs;
  } band[] = {{-100, 0, false}, {-101, 0, true},  {399, 0, true},
              {400, 0, false},  {250, 199, true}, {250, -200, false}};
  for (const auto& b : band) {
    SCOPED_TRACE(testing::Message() << b.dx << "," << b.dy);
    Enemy gunner = Standing(516, 600);
    Enter(&gunner, 1);
    PlayerAt(Cx(gunner) + b.dx, Cy(gunner) + b.dy);
    Step(&gunner);
    EXPECT_EQ(gunner.aiState, b.bombs ? 2 : 1);
  }

  const struct {
    std::initializer_list<float> claws;
    std::map<int32_t, int32_t> bombs;
  } cases[] = {
      {{}, {{7, 30}, {37, 30}, {67, 30}, {97, 30}}},
      {{3.0f, 3.0f}, {{7, 30}, {11, 30}, {37, 30}, {41, 30}, {67, 30}, {71, 30}, {97, 30}, {101, 30}}},
      {{2.0f, 2.0f, 2.0f}, {{7, 30}, {37, 30}, {67, 30}, {97, 30}}},
  };
  for (const auto& c : cases) {
    Enemy gunner = Standing(516, 600);
    Claw(&gunner, c.claws);
    Enter(&gunner, 2);
    const std::vector<Tick> ticks = RunState(&gunner, 200);
    EXPECT_EQ(Requests(ticks), c.bombs);
    EXPECT_EQ(ticks.back().frame, 120);
    EXPECT_EQ(gunner.aiState, 0);
    // Two pictures of the throw: the first for a third of every 30 frames.
    for (const Tick& t : ticks) EXPECT_EQ(t.graphic, t.frame % 30 < 10 ? 515 : 516) << t.frame;
    EXPECT_EQ(ticks[0].power, 5.0f);
  }
}

// ---- The fighter with the steel arm ----

TEST_F(BossPattern5, ReadyLastsThreeFramesForEveryHitPoint) {
  const struct {
    float hp;
    int32_t last;
  } cases[] = {{40.0f, 120}, {10.0f, 30}, {10.25f, 31}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hp);
    Enemy fighter = Standing(520, 600);
    fighter.hp = c.hp;
    PlayerAt(100, kFloorTop - 40);
    const std::vector<Tick> ready = RunState(&fighter, 500);
    EXPECT_EQ(ready.back().frame, c.last);
    EXPECT_EQ(fighter.aiState, 1);
    EXPECT_EQ(ready[0].graphic, 519);
    EXPECT_EQ(ready[0].power, 2.0f);
    EXPECT_EQ(fighter.x, 600);
  }
}

TEST_F(BossPattern5, DashRunsAtThePlayerAndChoosesTheMoveByItsHeight) {
  const struct {
    int32_t dy;  // the player's y less her centre's
    int32_t next;
  } cases[] = {{1, 2}, {149, 2}, {150, 3}, {0, 4}, {-300, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dy);
    Enemy fighter = Standing(520, 900);
    Enter(&fighter, 1);
    PlayerAt(300, Cy(fighter) + c.dy);
    int32_t x = fighter.x;
    std::vector<Tick> dash = RunState(&fighter, 100);
    for (size_t i = 0; i + 1 < dash.size(); ++i) {
      EXPECT_EQ(dash[i].x, x - 20);
      EXPECT_EQ(dash[i].graphic, 525);
      x = dash[i].x;
    }
    EXPECT_LT(std::abs(300 - Cx(fighter)), 100);
    EXPECT_EQ(fighter.aiState, c.next);
    EXPECT_EQ(fighter.stateFrames, 0);
    EXPECT_EQ(fighter.vx, 0.0f);
  }
}

TEST_F(BossPattern5, CloseAttacksThenReadyOrGuard) {
  const struct {
    int32_t dx;
    int32_t next;
  } cases[] = {{199, 0}, {200, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx);
    Enemy fighter = Standing(520, 600);
    Enter(&fighter, 2);
    fighter.graphicId = 525;  // as the dash leaves her
    PlayerAt(Cx(fighter) + c.dx, Cy(fighter));
    const std::vector<Tick> ticks = RunState(&fighter, 300);
    EXPECT_EQ(Requests(ticks), (std::map<int32_t, int32_t>{{10, 31}, {25, 31}, {40, 33}}));
    EXPECT_EQ(ticks[8].graphic, 525);
    EXPECT_EQ(ticks[9].graphic, 520);
    EXPECT_EQ(ticks[24].graphic, 522);
    EXPECT_EQ(ticks[39].graphic, 521);
    EXPECT_EQ(ticks.back().frame, 121);  // past 2 x 40 + 40
    EXPECT_EQ(fighter.aiState, c.next);
  }
}

TEST_F(BossPattern5, GuardRingsTwiceThenDashesAgain) {
  Enemy fighter = Standing(520, 600);
  Enter(&fighter, 3);
  PlayerAt(100, kFloorTop - 40);
  const std::vector<Tick> ticks = RunState(&fighter, 300);
  EXPECT_EQ(Requests(ticks), (std::map<int32_t, int32_t>{{1, 32}, {61, 32}}));
  EXPECT_EQ(ticks.back().frame, 121);
  EXPECT_EQ(fighter.aiState, 1);
  EXPECT_EQ(ticks[0].graphic, 519);
}

TEST_F(BossPattern5, HitsOnTheGuard) {
  // A claw is parried: the hold follows on the next update, its counter sign on the one after. Anything
  // else brings the beam counter on the second update, with no step and no move.
  Enemy fighter = Standing(520, 600);
  PlayerAt(100, kFloorTop - 40);
  Enter(&fighter, 3);
  Step(&fighter);
  ASSERT_EQ(fighter.phaseFlag, 1);
  const Enemy guarding = fighter;

  DamageEnemy(&fighter, 5.0f, true);
  EXPECT_EQ(fighter.hp, 40.0f);
  Step(&fighter);
  EXPECT_EQ(fighter.aiState, 5);
  EXPECT_EQ(fighter.stateFrames, 0);
  EXPECT_EQ(fighter.guardHit, 0);
  const Tick hold = Step(&fighter);
  EXPECT_EQ(hold.request, 35);
  EXPECT_EQ(hold.graphic, 523);

  fighter = guarding;
  fighter.y -= 30;  // in the air, so that a step without a move shows
  fighter.fy -= 30;
  fighter.airborne = 1;
  DamageEnemy(&fighter, 5.0f, false);
  Step(&fighter);
  const int32_t y = fighter.y;
  const int32_t frames = fighter.stateFrames;
  const Tick counter = Step(&fighter);
  EXPECT_EQ(counter.request, 28);
  EXPECT_EQ(counter.y, y);
  EXPECT_EQ(fighter.stateFrames, frames + 1);
  EXPECT_EQ(fighter.hitStun, 99);
  EXPECT_EQ(fighter.phaseFlag, 0);  // the guard step did not run
  EXPECT_EQ(fighter.aiState, 3);
}

TEST_F(BossPattern5, ArmCatchesOnlyWhileExtended) {
  Enemy fighter = Standing(520, 600);
  PlayerAt(Cx(fighter) - 16, 200);  // above her, under the arm's reach
  Enter(&fighter, 4);
  const std::vector<Tick> ticks = RunState(&fighter, 400);
  EXPECT_EQ(StatusSounds(), 1);
  for (const Tick& t : ticks) {
    const int32_t expected = t.frame > 120 ? 523 : t.frame > 100 ? 524 : 519;
    EXPECT_EQ(t.graphic, expected) << t.frame;
    EXPECT_EQ(t.request, 0);
  }
  EXPECT_EQ(ticks.back().frame, 221);
  EXPECT_EQ(fighter.aiState, 0);

  const struct {
    int32_t touchAt;
    bool caught;
  } touches[] = {{100, false}, {101, true}, {120, true}, {121, false}};
  for (const auto& c : touches) {
    SCOPED_TRACE(c.touchAt);
    Enemy e = Standing(520, 600);
    Enter(&e, 4);
    for (int i = 0; i < c.touchAt; ++i) Step(&e);
    EXPECT_EQ(TouchEnemy(&e, &player), c.caught ? 1 : 0);
    EXPECT_EQ(e.aiState, c.caught ? 5 : 4);
    if (c.caught) {
      EXPECT_EQ(e.stateFrames, 2);
      EXPECT_EQ(Step(&e).frame, 3);
    }
  }
}

TEST_F(BossPattern5, HoldPlacesThePlayerInFrontOfHerOnEveryUpdateWhileSheFires) {
  const struct {
    const char* from;
    int32_t startFrames;
    std::map<int32_t, int32_t> requests;
    size_t updates;
  } cases[] = {{"guard", 0, {{1, 35}, {80, 34}}, 301}, {"arm", 2, {{80, 34}}, 299}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    Enemy fighter = Standing(520, 600);
    Enter(&fighter, 5, c.startFrames);
    PlayerAt(100, kFloorTop - 40);
    const int32_t cx = Cx(fighter), cy = Cy(fighter);
    std::vector<Tick> ticks;
    bool leftSide = false, rightSide = false;
    while (fighter.aiState == 5 && ticks.size() < 400) {
      player.invincible = 50;
      player.actionLock = 0;
      player.vx = 7;
      ticks.push_back(Step(&fighter));
      if (fighter.aiState != 5) break;
      // Facing is measured from her left edge, so a player put on her left turns her to the right.
      const int32_t expectedX = fighter.facingLeft == 1 ? cx - 30 : cx + 30;
      leftSide |= fighter.facingLeft == 1;
      rightSide |= fighter.facingLeft == 0;
      EXPECT_EQ(player.x, expectedX);
      EXPECT_EQ(player.y, cy - 40);
      EXPECT_EQ(player.invincible, 0);
      EXPECT_EQ(player.actionLock, 10);
      EXPECT_EQ(player.vx, 0.0f);
      EXPECT_EQ(player.airborne, 1);
      EXPECT_EQ(ticks.back().graphic, 523);
    }
    EXPECT_TRUE(leftSide);
    EXPECT_TRUE(rightSide);
    EXPECT_EQ(Requests(ticks), c.requests);
    EXPECT_EQ(ticks.size(), c.updates);
    EXPECT_EQ(fighter.aiState, 0);
    EXPECT_EQ(fighter.stateFrames, 0);
  }
}

}  // namespace
