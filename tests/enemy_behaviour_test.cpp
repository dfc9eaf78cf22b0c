// Regular enemy behaviour, kind by kind, on a hand-made map with pictures of the real sizes: the mouse,
// rabbit, chick, snake, fox, penguin, polar bear, wolf, dogs, cats, people and cars, and the speed step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stage/enemies.h"
#include "stage/player.h"
#include "stage/stage_data.h"
#include "stage/tile_map.h"
#include "test_support.h"

namespace {

constexpr int kFloorRow = 10;  // top row 320
constexpr int kMapW = 40;

class EnemyBehaviour : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    ResetEnemyTables();
    const struct {
      const char* name;
      int w, h;
    } pictures[] = {
        {"mouse.PNG", 24, 16},    {"usagi.PNG", 24, 28},   {"hiyoko.PNG", 20, 18},  {"kitune1.PNG", 44, 32},
        {"kitune2.PNG", 44, 32},  {"hebi.PNG", 40, 20},    {"pengin.PNG", 32, 32},  {"pengin2.PNG", 32, 32},
        {"sirokuma.PNG", 64, 44}, {"ookami1.PNG", 52, 36}, {"ookami2.PNG", 52, 36}, {"inuset.png", 600, 38},
        {"nekoset.png", 492, 26}, {"car1.PNG", 112, 44},   {"car2.PNG", 120, 56},   {"car3.PNG", 128, 60},
        {"tyuu.PNG", 48, 48},
    };
    for (const auto& p : pictures) test::WriteSolidPng(std::string("sozai/") + p.name, p.w, p.h, 0xFF808080);
    for (int i = 1; i <= 14; ++i)
      test::WriteSolidPng("sozai/hito" + std::to_string(i) + ".PNG", 32, 64, 0xFF808080);

    // A 40 x 15 map of 32-pixel tiles with a floor across row 10.
    MakeTileMap(&stage, kMapW, 15);
    for (int c = 0; c < kMapW; ++c) stage.tiles[c][kFloorRow] = kTileBlock;
    player = PlayerState{};
  }
  void TearDown() override {
    ResetEnemyTables();
    ShutdownPlatform();
  }

  // An active enemy of the kind standing on the floor at x: the row under its picture free, as after a
  // landing.
  Enemy Standing(int32_t kind, int32_t x) { return test::StandingEnemy(kind, x, kFloorRow, kMapW, 15); }
  static int32_t Cx(const Enemy& e) { return e.x + enemyWidth[e.graphicId] / 2; }
  static int32_t Cy(const Enemy& e) { return e.y + enemyHeight[e.graphicId] / 2; }
  void PlayerAt(int32_t x, int32_t y) {
    player.x = x;
    player.y = y;
  }
  void Wall(int c) {
    for (int r = 0; r < kFloorRow; ++r) stage.tiles[c][r] = kTileBlock;
  }
  void Step(Enemy* e) { UpdateEnemy(e, &player, &stage); }
  // Runs n updates and returns the updates (0-based) that left this attack request.
  std::vector<int> Requests(Enemy* e, int n, int32_t request) {
    std::vector<int> at;
    for (int i = 0; i < n; ++i) {
      Step(e);
      if (e->attackRequest == request) at.push_back(i);
    }
    return at;
  }

  test::ScratchDir dir;
  StageData stage;
  PlayerState player{};
};

TEST_F(EnemyBehaviour, MouseCreepsFasterAndFasterAndShootsEvery120Frames) {
  Enemy mouse = Standing(1, 600);
  PlayerAt(100, 100);
  Step(&mouse);
  EXPECT_EQ(mouse.attackRequest, 1);
  EXPECT_EQ(mouse.actionTimer, 30);
  EXPECT_FLOAT_EQ(mouse.vx, -0.1f);
  EXPECT_EQ(mouse.x, 599);  // a step left of a tenth still moves a pixel
  for (int i = 1; i < 10; ++i) Step(&mouse);
  EXPECT_FLOAT_EQ(mouse.vx, -1.0f);
  EXPECT_EQ(mouse.facingLeft, 1);

  // Into a wall: it stops, turns, and creeps right again, which moves nothing until the speed is whole.
  Wall(15);  // x 480 to 511
  int turn = 0;
  while (mouse.facingLeft == 1 && turn < 100) {
    Step(&mouse);
    ++turn;
  }
  ASSERT_EQ(mouse.facingLeft, 0);
  EXPECT_EQ(mouse.vx, 0.0f);
  EXPECT_EQ(mouse.x, 512);
  for (int i = 0; i < 9; ++i) {
    Step(&mouse);
    EXPECT_EQ(mouse.x, 512) << i;
  }
  for (int i = 0; i < 3; ++i) Step(&mouse);
  EXPECT_GT(mouse.x, 512);

  Enemy shooter = Standing(501, 600);
  EXPECT_EQ(Requests(&shooter, 250, 1), (std::vector<int>{0, 120, 240}));
}

TEST_F(EnemyBehaviour, RabbitHopsEvery80FramesTheWayItFaces) {
  Enemy rabbit = Standing(2, 600);
  PlayerAt(900, 280);  // behind it: the rabbit never turns to the player
  std::vector<int> hops, shots;
  for (int i = 0; i < 250; ++i) {
    const bool grounded = rabbit.airborne == 0;
    const int32_t x = rabbit.x;
    Step(&rabbit);
    if (grounded && rabbit.vy < 0) {
      hops.push_back(i);
      EXPECT_EQ(rabbit.vx, -3.0f);
    }
    if (rabbit.airborne == 1) {
      EXPECT_EQ(rabbit.x, x - 3) << i;
    }
    if (rabbit.attackRequest == 2) shots.push_back(i);
    EXPECT_EQ(rabbit.facingLeft, 1);
  }
  EXPECT_EQ(hops, (std::vector<int>{0, 80, 160, 240}));
  EXPECT_EQ(shots, (std::vector<int>{0, 120, 240}));
}

TEST_F(EnemyBehaviour, ChickTakesOffAndBobsAlongAPixelAFrame) {
  Enemy chick = Standing(3, 600);
  const int32_t ground = chick.y;
  Step(&chick);
  EXPECT_EQ(chick.y, ground - 30);
  EXPECT_EQ(chick.x, 600);
  EXPECT_EQ(chick.airborne, 1);

  // In the air its fall speed is the cosine of the frame count over ten, a tenth of a radian more each
  // frame (not a step every ten frames).
  for (int32_t f = 1; f <= 39; ++f) {
    SCOPED_TRACE(f);
    ASSERT_EQ(chick.frameCounter, f);
    const int32_t x = chick.x;
    Step(&chick);
    EXPECT_EQ(chick.vy, static_cast<float>(std::cos(f / 10.0)));
    EXPECT_EQ(chick.vx, -1.0f);
    EXPECT_EQ(chick.x, x - 1);
    EXPECT_EQ(chick.airborne, 1);
  }

  // It turns at a wall.
  Wall(16);  // x 512 to 543
  for (int i = 0; i < 40 && chick.facingLeft == 1; ++i) Step(&chick);
  EXPECT_EQ(chick.facingLeft, 0);
  EXPECT_EQ(chick.x, 544);
  Step(&chick);
  EXPECT_EQ(chick.vx, 1.0f);
}

TEST_F(EnemyBehaviour, SnakeCrawlsInBurstsAndLeapsAtANearPlayer) {
  Enemy snake = Standing(6, 600);
  PlayerAt(100, 280);
  for (int i = 0; i < 30; ++i) Step(&snake);
  EXPECT_EQ(snake.x, 570);
  for (int i = 0; i < 30; ++i) Step(&snake);
  EXPECT_EQ(snake.x, 570);
  EXPECT_EQ(snake.vy, 0.0f);

  for (const int d : {199, 200, -199, -200}) {
    SCOPED_TRACE(d);
    Enemy s = Standing(6, 600);
    PlayerAt(Cx(s) + d, 280);
    Step(&s);
    const bool leaps = d == 199 || d == -199;
    EXPECT_EQ(s.airborne, leaps ? 1 : 0);
    EXPECT_EQ(s.vx, leaps ? (d > 0 ? 10.0f : -10.0f) : -1.0f);
  }
}

TEST_F(EnemyBehaviour, FoxClawsEvery30UpdatesNearThePlayerThenReturnsToItsFirstForm) {
  const struct { int32_t kind, first, second; } foxes[] = {{4, 3, 4}, {502, 501, 502}};
  for (const auto& f : foxes) {
    SCOPED_TRACE(f.kind);
    Enemy fox = Standing(f.kind, 600);
    fox.frameCounter = 1;  // past its hop
    PlayerAt(Cx(fox) + 50, Cy(fox) - 30);
    std::vector<int> claws;
    for (int i = 0; i < 100; ++i) {
      Step(&fox);
      if (fox.attackRequest == 3) claws.push_back(i);
      ASSERT_EQ(fox.graphicId, f.second) << i;
      ASSERT_EQ(fox.airborne, 0) << i;
    }
    EXPECT_EQ(claws, (std::vector<int>{0, 30, 60, 90}));
    EXPECT_EQ(fox.facingLeft, 0);

    // The player moves away: the fox keeps its second form until its timer has run out.
    PlayerAt(Cx(fox) + 300, Cy(fox));
    for (int i = 0; i < 40 && fox.graphicId == f.second; ++i) {
      const int32_t timer = fox.actionTimer;
      Step(&fox);
      EXPECT_EQ(fox.graphicId == f.first, timer == 0) << i;
      EXPECT_EQ(fox.attackRequest, 0);
    }
    EXPECT_EQ(fox.graphicId, f.first);
  }

  // The claw looks at the player's top-left corner against the fox's centre.
  const struct {
    int dx, dy;
    bool claws;
  } near[] = {{99, 0, true},    {100, 0, false}, {-99, 0, true},
              {-100, 0, false}, {0, 99, true},   {0, -100, false}};
  for (const auto& n : near) {
    SCOPED_TRACE(testing::Message() << n.dx << "," << n.dy);
    Enemy fox = Standing(4, 600);
    fox.frameCounter = 1;
    PlayerAt(Cx(fox) + n.dx, Cy(fox) + n.dy);
    Step(&fox);
    EXPECT_EQ(fox.attackRequest, n.claws ? 3 : 0);
    EXPECT_EQ(fox.graphicId, n.claws ? 4 : 3);
  }

  // Every 80 frames on the ground the fox hops at the player in its second form.
  Enemy hopper = Standing(4, 600);
  PlayerAt(Cx(hopper) - 300, 100);
  Step(&hopper);
  EXPECT_EQ(hopper.graphicId, 4);
  EXPECT_EQ(hopper.vx, -5.0f);
  EXPECT_EQ(hopper.airborne, 1);
}

TEST_F(EnemyBehaviour, PenguinSlidesAtAClosePlayerAndBrakesToAStop) {
  for (const int d : {50, -50}) {
    SCOPED_TRACE(d);
    Enemy penguin = Standing(7, 600);
    PlayerAt(Cx(penguin) + d, Cy(penguin) + 29);
    const float sign = d > 0 ? 1.0f : -1.0f;
    Step(&penguin);
    EXPECT_EQ(penguin.graphicId, 7);
    EXPECT_EQ(penguin.vx, 14.0f * sign);
    for (int i = 1; i <= 28; ++i) {
      Step(&penguin);
      EXPECT_EQ(penguin.vx, (14.0f - 0.5f * i) * sign) << i;
      EXPECT_EQ(penguin.graphicId, 7);
    }
    Step(&penguin);
    EXPECT_EQ(penguin.graphicId, 6);
  }
  Enemy penguin = Standing(7, 600);
  PlayerAt(Cx(penguin) + 50, Cy(penguin) - 30);
  Step(&penguin);
  EXPECT_EQ(penguin.graphicId, 6);
}

TEST_F(EnemyBehaviour, GravityComesFromTheFormTheStepsLeftAndACeilingCountsAsGround) {
  // A penguin in the air that starts its slide falls by the sliding form's gravity (3, capped at 20),
  // and one that stops sliding by the standing form's (4).
  const struct {
    int32_t form;
    float vx, vy;
    int32_t toForm;
    float toVy;
  } cases[] = {{6, 0, 0, 7, 3}, {7, -10, 18, 7, 20}, {7, 0, 0, 6, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.form << " " << c.vy);
    Enemy penguin = Standing(7, 600);
    penguin.graphicId = c.form;
    penguin.y = 100;
    penguin.fy = 100;
    penguin.airborne = 1;
    penguin.vx = c.vx;
    penguin.vy = c.vy;
    PlayerAt(Cx(penguin) - 50, Cy(penguin));
    Step(&penguin);
    EXPECT_EQ(penguin.graphicId, c.toForm);
    EXPECT_EQ(penguin.vy, c.toVy);
    EXPECT_EQ(penguin.y, 100 + static_cast<int32_t>(c.toVy));
  }

  // A rabbit hopping into a low ceiling stops under it and stands on the ground for the next update,
  // which takes its sideways speed away in mid-air.
  for (int col = 17; col <= 20; ++col) stage.tiles[col][8] = kTileBlock;  // rows 256 to 287
  Enemy rabbit = Standing(2, 600);
  ASSERT_EQ(rabbit.y, 291);
  PlayerAt(100, 100);
  Step(&rabbit);
  EXPECT_EQ(rabbit.y, 288);
  EXPECT_EQ(rabbit.x, 597);
  EXPECT_EQ(rabbit.airborne, 0);
  EXPECT_EQ(rabbit.vy, 0.0f);
  Step(&rabbit);
  EXPECT_EQ(rabbit.vx, 0.0f);
  EXPECT_EQ(rabbit.x, 597);
  EXPECT_EQ(rabbit.y, 291);
  EXPECT_EQ(rabbit.airborne, 1);
}

TEST_F(EnemyBehaviour, BearClawsThenThrows20UpdatesLater) {
  for (const int32_t kind : {9, 508}) {
    SCOPED_TRACE(kind);
    Enemy bear = Standing(kind, 600);
    PlayerAt(Cx(bear) - 350, Cy(bear) + 100);
    std::vector<std::pair<int, int32_t>> requests;
    for (int i = 0; i < 90; ++i) {
      Step(&bear);
      if (bear.attackRequest == 0) continue;
      requests.push_back({i, bear.attackRequest});
      // The claw's attack deals 8, the throw's 2.
      EXPECT_EQ(bear.attackPower, bear.attackRequest == 3 ? 8.0f : 2.0f) << i;
    }
    const std::vector<std::pair<int, int32_t>> expected = {{0, 3},  {20, 7}, {30, 3},
                                                           {50, 7}, {60, 3}, {80, 7}};
    EXPECT_EQ(requests, expected);
    EXPECT_EQ(bear.facingLeft, 1);
    EXPECT_EQ(bear.x, 600);

    // Out of reach it never claws, and so never throws.
    Enemy far = Standing(kind, 600);
    PlayerAt(Cx(far) + 400, Cy(far));
    EXPECT_TRUE(Requests(&far, 100, 7).empty());
    EXPECT_EQ(far.attackRequest, 0);
    EXPECT_EQ(far.facingLeft, 0);
  }
}

TEST_F(EnemyBehaviour, WolfLeapsAtThePlayerAgainAndAgain) {
  for (const int d : {199, 200}) {
    SCOPED_TRACE(d);
    Enemy wolf = Standing(10, 400);
    PlayerAt(Cx(wolf) + d, 100);
    for (int i = 0; i < 16; ++i) Step(&wolf);
    EXPECT_EQ(wolf.graphicId, 9);
    EXPECT_EQ(wolf.airborne, 0);
    Step(&wolf);  // frame 16
    EXPECT_EQ(wolf.graphicId, 10);
    EXPECT_EQ(wolf.vx, d == 199 ? 15.0f : 8.0f);
    int i = 0;
    while (wolf.graphicId == 10 && i++ < 40) Step(&wolf);
    // Landed: the first form again, counting anew.
    EXPECT_EQ(wolf.graphicId, 9);
    EXPECT_EQ(wolf.frameCounter, 2);
  }
}

TEST_F(EnemyBehaviour, DogsStandWalkAndLeapAtTheirThresholds) {
  for (const int32_t kind : {12, 15, 18, 21}) {
    SCOPED_TRACE(kind);
    const int32_t g = kind - 1;

    // Far from the player: 26 updates standing, 35 walking toward it, then standing again.
    Enemy dog = Standing(kind, 400);
    PlayerAt(Cx(dog) + 400, 100);
    for (int i = 0; i < 26; ++i) {
      Step(&dog);
      ASSERT_EQ(dog.graphicId, g) << i;
    }
    Step(&dog);
    EXPECT_EQ(dog.graphicId, g + 1);
    EXPECT_EQ(dog.vx, 1.0f);
    for (int i = 0; i < 34; ++i) {
      Step(&dog);
      ASSERT_EQ(dog.graphicId, g + 1) << i;
    }
    EXPECT_EQ(dog.x, 400 + 35);
    Step(&dog);
    EXPECT_EQ(dog.graphicId, g);
    EXPECT_EQ(dog.vx, 0.0f);

    // The leap: standing it turns to the player first; walking it keeps its facing.
    const struct {
      int32_t form, dx;
      uint8_t facingLeft;
      bool leaps;
      float vx;
    } leaps[] = {{g, 99, 1, true, 15},     {g, 100, 1, false, 0},    {g, -99, 0, true, -15},
                 {g, -100, 0, false, 0},   {g + 1, 99, 0, true, 15}, {g + 1, 100, 0, false, 1},
                 {g + 1, 50, 1, true, -15}};
    for (const auto& l : leaps) {
      SCOPED_TRACE(testing::Message() << l.form << " " << l.dx);
      Enemy d = Standing(kind, 400);
      d.graphicId = l.form;
      d.facingLeft = l.facingLeft;
      d.frameCounter = 5;
      if (l.form == g + 1) d.vx = l.facingLeft ? -1.0f : 1.0f;
      PlayerAt(Cx(d) + l.dx, 100);
      Step(&d);
      EXPECT_EQ(d.graphicId, l.leaps ? g + 2 : l.form);
      EXPECT_EQ(d.airborne, l.leaps ? 1 : 0);
      EXPECT_EQ(d.vx, l.vx);
      // A standing dog's leap counts anew, a walking dog's goes on counting.
      if (l.leaps) {
        EXPECT_EQ(d.frameCounter, l.form == g ? 2 : 6);
      }
    }

    // With the player staying near: a leap, a rest in the leap picture until frame 186, a stand, a leap.
    Enemy leaper = Standing(kind, 400);
    std::vector<int> leapsAt;
    for (int i = 0; i < 200; ++i) {
      PlayerAt(Cx(leaper), 100);
      const int32_t before = leaper.graphicId;
      Step(&leaper);
      if (before != g + 2 && leaper.graphicId == g + 2) leapsAt.push_back(i);
      if (i == 185) {
        EXPECT_EQ(leaper.graphicId, g);
      }
    }
    EXPECT_EQ(leapsAt, (std::vector<int>{0, 186}));
  }
}

TEST_F(EnemyBehaviour, CatsPawFor200UpdatesStandForOneAndPawAgain) {
  for (const int32_t kind : {24, 27, 30, 33}) {
    SCOPED_TRACE(kind);
    const int32_t g = kind - 1;
    Enemy cat = Standing(kind, 400);
    PlayerAt(Cx(cat), 100);
    std::vector<int> paws;
    for (int i = 0; i < 205; ++i) {
      Step(&cat);
      if (cat.attackRequest == 24) paws.push_back(i);
      if (i == 0) {
        EXPECT_EQ(cat.actionTimer, 199);
      }
      EXPECT_EQ(cat.graphicId, i == 200 ? g : g + 2) << i;
      EXPECT_EQ(cat.x, 400);
    }
    EXPECT_EQ(paws, (std::vector<int>{0, 201}));

    // A walking cat paws with its step still in it; far away it walks 4 updates and stands.
    Enemy walker = Standing(kind, 400);
    walker.graphicId = g + 1;
    walker.vx = -1;
    walker.frameCounter = 2;
    PlayerAt(Cx(walker) - 99, 100);
    Step(&walker);
    EXPECT_EQ(walker.graphicId, g + 2);
    EXPECT_EQ(walker.attackRequest, 24);
    EXPECT_EQ(walker.x, 399);

    Enemy idle = Standing(kind, 400);
    PlayerAt(Cx(idle) - 300, 100);
    for (int i = 0; i < 27; ++i) Step(&idle);
    EXPECT_EQ(idle.graphicId, g + 1);
    for (int i = 0; i < 4; ++i) {
      Step(&idle);
      ASSERT_EQ(idle.graphicId, g + 1) << i;
    }
    Step(&idle);
    EXPECT_EQ(idle.graphicId, g);
    EXPECT_EQ(idle.x, 400 - 5);
  }
}

TEST_F(EnemyBehaviour, PeopleAnswerAHitTwoUpdatesLater) {
  const struct {
    int32_t kind;
    bool inTheAir;
  } cases[] = {{36, false}, {49, false}, {42, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Enemy person = Standing(c.kind, 400);
    if (c.inTheAir) {
      person.y = 100;
      person.fy = 100;
      person.airborne = 1;
    }
    PlayerAt(Cx(person) + 150, 100);
    if (!c.inTheAir) {
      EXPECT_TRUE(Requests(&person, 130, 25).empty());  // nothing without a hit
    }
    EXPECT_EQ(person.facingLeft, 1);
    person.hitStun = 120;  // a hit
    Step(&person);
    EXPECT_EQ(person.attackRequest, 0);
    EXPECT_EQ(person.facingLeft, 1);
    Step(&person);
    EXPECT_EQ(person.attackRequest, 25);
    EXPECT_EQ(person.facingLeft, 0);
    EXPECT_EQ(person.airborne, c.inTheAir ? 1 : 0);
    Step(&person);
    EXPECT_EQ(person.attackRequest, 0);
    EXPECT_EQ(person.hitStun, 117);
  }
}

TEST_F(EnemyBehaviour, CarsDriveAt30AndTurnAtWalls) {
  Wall(5);  // x 160 to 191
  for (const int32_t kind : {50, 51, 52}) {
    SCOPED_TRACE(kind);
    Enemy car = Standing(kind, 400);
    for (int i = 1; i <= 6; ++i) {
      Step(&car);
      EXPECT_EQ(car.x, 400 - 30 * i);
      EXPECT_EQ(car.vx, -30.0f);
    }
    Step(&car);  // 190 would be inside the wall
    EXPECT_EQ(car.x, 192);
    EXPECT_EQ(car.facingLeft, 0);
    EXPECT_EQ(car.vx, 0.0f);
    Step(&car);
    EXPECT_EQ(car.x, 222);
    EXPECT_EQ(car.vx, 30.0f);
  }
  // The map's right end turns them too, without a move.
  Enemy car = Standing(50, 1130);
  car.facingLeft = 0;
  Step(&car);
  EXPECT_EQ(car.x, 1160);
  Step(&car);
  EXPECT_EQ(car.x, 1160);
  EXPECT_EQ(car.facingLeft, 1);
}

TEST_F(EnemyBehaviour, AnEnemyKilledInItsOwnUpdateFinishesIt) {
  for (int c = 0; c < kMapW; ++c) stage.tiles[c][kFloorRow] = 202;
  Enemy mouse = Standing(1, 600);
  Step(&mouse);
  EXPECT_EQ(mouse.hp, 0.0f);
  EXPECT_EQ(mouse.hitStun, 119);
  EXPECT_EQ(mouse.frameCounter, -1);

  Enemy faller = Standing(1, 600);
  faller.y = 470;
  faller.fy = 470;
  Step(&faller);
  EXPECT_EQ(faller.hp, 0.0f);
  EXPECT_EQ(faller.active, 0);
  EXPECT_EQ(faller.hitStun, 119);
  EXPECT_EQ(faller.frameCounter, -1);
}

TEST_F(EnemyBehaviour, AccelerateStopsAPushAgainstTheMotionAndCapsAtTheMaximum) {
  enemyMaxSpeed[7] = 20;
  const struct {
    float vx;
    bool toLeft;
    float step, toVx;
  } cases[] = {
      {5, true, 2, 0},         {5, true, 10, -5},   {-19, true, 2, -20}, {-14, true, -0.5f, -13.5f},
      {-0.3f, true, -0.5f, 0}, {-5, false, 2, 0},   {19, false, 2, 20},  {14, false, -0.5f, 13.5f},
      {0.3f, false, -0.5f, 0}, {-25, true, 0, -20}, {25, false, 0, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vx << " " << c.toLeft << " " << c.step);
    Enemy e{};
    e.graphicId = 7;
    e.vx = c.vx;
    EXPECT_EQ(AccelerateEnemy(&e, c.toLeft, c.step), 1);
    EXPECT_EQ(e.vx, c.toVx);
  }
}

}  // namespace
