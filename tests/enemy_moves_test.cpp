// Enemy moves against a small hand-made map (the dropped fraction, walls, doors, spikes, the vertical
// clamp, the map's top and bottom), damage by form, hit boxes, body contact and the dying squeeze.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/shared_resources.h"
#include "stage/enemies.h"
#include "stage/player.h"
#include "stage/stage_data.h"
#include "stage/tile_map.h"
#include "test_support.h"

namespace {

constexpr int kFloorRow = 10;  // top row 320

class EnemyMoves : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    ResetEnemyTables();
    savedHit = soundEnemyHit;
    savedContact = soundEnemyContact;
    soundEnemyHit = test::LoadEmptySound("hit.wav");
    soundEnemyContact = test::LoadEmptySound("touch.wav");

    // A 20 x 15 map of 32-pixel tiles with a floor across row 10.
    MakeTileMap(&stage, 20, 15);
    for (int c = 0; c < 20; ++c) stage.tiles[c][kFloorRow] = kTileBlock;
    SetSize(0, 20, 16);

    player = PlayerState{};
    for (int pose = 0; pose < 3; ++pose) {
      player.width[pose] = 32;
      player.height[pose] = 40;
      player.graph[pose] = -1;
    }
    player.maxHp = player.hp = 50.0f;
  }
  void TearDown() override {
    soundEnemyHit = savedHit;
    soundEnemyContact = savedContact;
    ResetEnemyTables();
    ShutdownPlatform();
  }

  static void SetSize(int32_t slot, int32_t w, int32_t h) {
    enemyWidth[slot] = w;
    enemyHeight[slot] = h;
  }
  // A live, active enemy on the given slot at (fx, fy), with 5 hit points.
  static Enemy At(int32_t slot, float fx, float fy) {
    Enemy e{};
    e.graphicId = slot;
    e.fx = fx;
    e.fy = fy;
    e.x = static_cast<int32_t>(fx);
    e.y = static_cast<int32_t>(fy);
    e.mapPixelW = 640;
    e.mapPixelH = 480;
    e.hp = e.maxHp = 5.0f;
    e.active = 1;
    e.facingLeft = 1;
    return e;
  }
  void Column(int c, int r0, int r1, int32_t tile) {
    for (int r = r0; r <= r1; ++r) stage.tiles[c][r] = tile;
  }
  static int Sounds(const std::string& name) {
    int n = 0;
    for (const HeadlessSoundEvent& e : HeadlessSoundLog()) n += e.started && e.name == name;
    return n;
  }

  test::ScratchDir dir;
  StageData stage;
  PlayerState player{};
  int savedHit = 0, savedContact = 0;
};

TEST_F(EnemyMoves, HorizontalStepsKeepWholePixelsOnly) {
  // In open air, slot 0 is 20 x 16.
  const struct {
    float fx, dx, toFx;
  } cases[] = {{100, 2.5f, 102}, {100, 0.5f, 100}, {100, -0.5f, 99}, {100, -2.5f, 97}, {100, 3, 103}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx);
    Enemy e = At(0, c.fx, 200);
    e.vx = c.dx;
    EXPECT_EQ(MoveEnemyX(&e, c.dx, &stage), 1);
    EXPECT_EQ(e.fx, c.toFx);
    EXPECT_EQ(e.x, static_cast<int32_t>(c.toFx));
  }
  // Creeping right at half a pixel goes nowhere; creeping left moves a pixel every time.
  Enemy right = At(0, 100, 200), left = At(0, 100, 200);
  for (int i = 0; i < 5; ++i) {
    MoveEnemyX(&right, 0.5f, &stage);
    MoveEnemyX(&left, -0.5f, &stage);
  }
  EXPECT_EQ(right.fx, 100.0f);
  EXPECT_EQ(left.fx, 95.0f);
  EXPECT_EQ(left.x, 95);
}

TEST_F(EnemyMoves, WallsAndTheMapsEnds) {
  // A wall in column 10 (x 320 to 351) at the probe's height (y + 12 = 212).
  Column(10, 5, 9, kTileBlock);
  const struct {
    float fx, dx;
    float toFx;
    int32_t result;
  } cases[] = {
      {297, 5, 299, 0},       // 3 pixels short: up to the wall, with the column before it free; stop
      {300, 3, 300, 0},       // flush (the probe column is the wall), a whole step: stop
      {300, 2.5f, 300, 300},  // flush, a step with a fraction: held, the result is x
      {300, 0.5f, 300, -3},   // flush, less than a pixel: the wall's tile code
      {355, -5, 352, 0},      // from the right: back to the first free column
      {3, -3, 3, 0},          // the map's left end: x may not reach 0
      {615, 5, 615, 0},       // the map's right end: the probe may not reach 640
      {614, 5, 619, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fx << " " << c.dx);
    Enemy e = At(0, c.fx, 200);
    e.vx = c.dx;
    EXPECT_EQ(MoveEnemyX(&e, c.dx, &stage), c.result);
    EXPECT_EQ(e.fx, c.toFx);
    EXPECT_EQ(e.x, static_cast<int32_t>(c.toFx));
  }
  // Only a result of 0 turns an enemy (slot 52: no behaviour, no gravity).
  SetSize(52, 20, 16);
  for (const float vx : {3.0f, 2.5f}) {
    Enemy e = At(52, 300, 200);
    e.vx = vx;
    e.facingLeft = 0;
    UpdateEnemy(&e, &player, &stage);
    EXPECT_EQ(e.facingLeft, vx == 3.0f ? 1 : 0) << vx;
    EXPECT_EQ(e.vx, vx == 3.0f ? 0.0f : vx) << vx;
  }
}

TEST_F(EnemyMoves, SpikesAndOtherTilesMetFromTheSide) {
  const struct {
    int32_t tile;
    bool kills;
  } cases[] = {{201, true}, {205, true}, {206, false}, {215, false}, {301, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tile);
    HeadlessClearSoundLog();
    Column(10, 5, 9, c.tile);
    Enemy e = At(0, 297, 200);
    e.vx = 5;
    const int32_t r = MoveEnemyX(&e, 5, &stage);
    if (c.tile == 301) {
      EXPECT_EQ(r, 1);  // a bridge is no wall from the side
      continue;
    }
    EXPECT_NE(r, 0);  // the enemy does not turn
    EXPECT_EQ(e.x, 297);
    EXPECT_EQ(e.fx, 297.0f);
    EXPECT_EQ(e.hp, c.kills ? 0.0f : 5.0f);
    EXPECT_EQ(e.frameCounter, c.kills ? -2 : 0);
    EXPECT_EQ(Sounds("hit.wav"), c.kills ? 1 : 0);
    if (!c.kills) {
      EXPECT_EQ(r, -c.tile);
    }
  }
}

TEST_F(EnemyMoves, DoorsLetEnemiesThroughGoingRightAndPushThemBackGoingLeft) {
  Column(10, 5, 9, kTileDoorTop);
  Column(11, 5, 9, kTileDoorBottom);
  Enemy right = At(0, 300, 200);
  right.vx = 2.5f;
  EXPECT_EQ(MoveEnemyX(&right, 2.5f, &stage), 1);
  EXPECT_EQ(right.fx, 302.5f);  // through a door the fraction is kept
  right.vx = 20;
  EXPECT_EQ(MoveEnemyX(&right, 20, &stage), 1);
  EXPECT_EQ(MoveEnemyX(&right, 20, &stage), 1);
  EXPECT_EQ(right.fx, 342.5f);
  EXPECT_EQ(right.x, 342);

  // Going left into the door cell the enemy is put back at the cell's right edge, and turns.
  for (const float fx : {360.0f, 387.5f}) {
    SCOPED_TRACE(fx);
    Enemy left = At(0, fx, 200);
    left.vx = -10;
    EXPECT_EQ(MoveEnemyX(&left, -10, &stage), 0);
    const float newX = fx - 10;
    const int32_t ix = static_cast<int32_t>(newX);
    EXPECT_EQ(left.fx, newX + 32 - (ix % 32));
    EXPECT_EQ(left.x, static_cast<int32_t>(left.fx));
    EXPECT_EQ(left.x % 32, 0);
  }
}

TEST_F(EnemyMoves, VerticalMoves) {
  stage.tiles[5][2] = kTileBlock;             // a ceiling over column 5 (x 160 to 191), rows 64 to 95
  stage.tiles[8][7] = kTileBridge;            // a bridge in column 8 (x 256 to 287), rows 224 to 255
  stage.tiles[12][kFloorRow] = kTileDoorTop;  // a door in the floor
  const struct {
    const char* what;
    float fx, fy, dy;
    int32_t result;
    float toFy;
    int32_t toY;
  } cases[] = {
      {"40 a frame is cut to a tile", 100, 100, 40, 1, 132, 132},
      {"up is cut too", 100, 200, -40, 1, 168, 168},
      {"landing leaves the row under the picture free", 100, 290, 20, 0, 303, 303},
      {"a landing from a fraction rests on a whole pixel", 100, 290.5f, 20, 0, 303, 303},
      {"standing stays", 100, 303, 3, 0, 303, 303},
      {"a free fall keeps its fraction", 100, 100.25f, 3, 1, 103.25f, 103},
      {"above the map's top: y is 0 and fy stays", 100, 10, -20, 1, 10, 0},
      {"the top edge itself", 100, 5, -5, -1, 5, 5},
      {"a ceiling stops a rise under it", 166, 100, -10, -1, 96, 96},
      {"the bridge stops a fall onto it", 262, 200, 20, 0, 207, 207},
      {"and lets a rise through", 262, 250, -10, 1, 240, 240},
      {"a door in the floor lets a fall through", 390, 300, 10, 1, 310, 310},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Enemy e = At(0, c.fx, c.fy);
    EXPECT_EQ(MoveEnemyY(&e, c.dy, &stage), c.result);
    EXPECT_EQ(e.fy, c.toFy);
    EXPECT_EQ(e.y, c.toY);
    EXPECT_EQ(e.hp, 5.0f);
  }
}

TEST_F(EnemyMoves, FallingOutOfTheMapCosts999WithoutTheSound) {
  SetSize(514, 40, 60);
  SetSize(519, 40, 60);
  SetSize(525, 40, 60);
  const struct {
    int32_t slot;
    float hp, toHp;
    int32_t hitStun, frameCounter;
  } cases[] = {
      {0, 5, 0, 120, -2},    {0, 2000, 1001, 120, 0},  // regular enemies lose 999
      {514, 33, 0, 120, -2},                           // so does every boss form before 515
      {519, 40, 40, 125, 0}, {525, 40, 40, 125, 0},    // the last two bosses take nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << " " << c.hp);
    Enemy e = At(c.slot, 100, 470 - enemyHeight[c.slot]);
    e.hp = c.hp;
    EXPECT_EQ(MoveEnemyY(&e, 15, &stage), 0);
    EXPECT_EQ(e.hp, c.toHp);
    EXPECT_EQ(e.hitStun, c.hitStun);
    EXPECT_EQ(e.frameCounter, c.frameCounter);
    EXPECT_EQ(e.active, 0);
    EXPECT_EQ(e.fy, 470.0f - enemyHeight[c.slot]);  // no move
  }
  EXPECT_EQ(Sounds("hit.wav"), 0);
}

TEST_F(EnemyMoves, SpikesUnderfootDealMaxHpWithTheSound) {
  for (int c = 0; c < 20; ++c) stage.tiles[c][kFloorRow] = 203;
  SetSize(516, 20, 16);
  Enemy mouse = At(0, 100, 295);
  EXPECT_EQ(MoveEnemyY(&mouse, 10, &stage), 0);
  EXPECT_EQ(mouse.y, 303);  // it lands all the same
  EXPECT_EQ(mouse.hp, 0.0f);
  EXPECT_EQ(mouse.frameCounter, -2);
  EXPECT_EQ(Sounds("hit.wav"), 1);

  // A boss form from 515 on ignores them, with the sound.
  Enemy boss = At(516, 100, 295);
  boss.hp = boss.maxHp = 3;
  MoveEnemyY(&boss, 10, &stage);
  EXPECT_EQ(boss.hp, 3.0f);
  EXPECT_EQ(boss.hitStun, 125);
  EXPECT_EQ(boss.frameCounter, 0);
  EXPECT_EQ(Sounds("hit.wav"), 2);
}

TEST_F(EnemyMoves, ProbesNeverLeaveTheMap) {
  // An enemy placed left of or above the map meets the outside as a wall, not as cells.
  Enemy left = At(0, -100, 100);
  EXPECT_EQ(MoveEnemyY(&left, 5, &stage), 0);
  EXPECT_EQ(left.y, 100);
  EXPECT_EQ(MoveEnemyX(&left, 5, &stage), 0);
  for (int c = 0; c <= 2; ++c) stage.tiles[c][3] = kTileBlock;  // at the probe's height (y + 12)
  EXPECT_EQ(MoveEnemyX(&left, 150, &stage), 0);  // steps back through x below 0 to where it was
  EXPECT_EQ(left.x, -100);

  // Held at the map's top with fy lower down, a rise into a column solid to the map's bottom walks its
  // step back down the column; it ends there without a move.
  for (int r = 0; r < 15; ++r) stage.tiles[3][r] = kTileBlock;
  Enemy stuck = At(0, 86, 20);
  stuck.y = 0;
  EXPECT_EQ(MoveEnemyY(&stuck, -10, &stage), -1);
  EXPECT_EQ(stuck.y, 0);
  EXPECT_EQ(stuck.fy, 20.0f);
}

TEST_F(EnemyMoves, DamageByForm) {
  const struct {
    int32_t slot;
    uint8_t phaseFlag;
    bool flagged;
    float amount, hp;
    float toHp;
    int32_t hitStun;
    uint8_t guardHit;
    int32_t frameCounter, sounds;
  } cases[] = {
      {3, 0, true, 3, 7, 4, 120, 0, 0, 1},
      {3, 0, false, 2.5f, 2.5f, 0, 120, 0, -2, 1},  // exactly 0 is dead
      {3, 0, false, 999, 99, 0, 120, 0, -2, 0},     // 999 kills without the sound
      {3, 0, false, 998.9f, 9999, 9999 - 998.9f, 120, 0, 0, 1},
      {514, 1, false, 6, 33, 27, 120, 0, 0, 1},  // forms before 515 take any hit
      {519, 1, true, 6, 40, 40, 30, 1, 0, 1},    // the guard parries the claw
      {519, 1, false, 6, 40, 40, 125, 0, 0, 1},  // and ignores the rest
      {519, 0, true, 6, 40, 38, 120, 0, 0, 1},   // off guard: a third of the claw
      {520, 1, true, 6, 40, 38, 120, 0, 0, 1},   // the guard is 519's alone
      {515, 0, false, 6, 3, 3, 125, 0, 0, 1},
      {525, 0, false, 999, 3, 3, 125, 0, 0, 0},
      {516, 0, true, 9, 3, 0, 120, 0, -2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << " " << c.amount << " " << c.flagged);
    HeadlessClearSoundLog();
    Enemy e = At(c.slot, 100, 100);
    e.hp = c.hp;
    e.phaseFlag = c.phaseFlag;
    DamageEnemy(&e, c.amount, c.flagged);
    EXPECT_EQ(e.hp, c.toHp);
    EXPECT_EQ(e.hitStun, c.hitStun);
    EXPECT_EQ(e.guardHit, c.guardHit);
    EXPECT_EQ(e.frameCounter, c.frameCounter);
    EXPECT_EQ(Sounds("hit.wav"), c.sounds);
  }
}

TEST_F(EnemyMoves, HitBoxes) {
  for (int32_t slot : {0, 502, 503, 506, 507, 508, 525}) SetSize(slot, 60, 90);
  const struct {
    int32_t slot;
    EnemyHitBox box;
  } cases[] = {
      // Regular enemies (the event's bear on 507 too): all but 5 columns on the right and 3 rows on top.
      {0, {100, 53, 155, 140}},
      {502, {100, 53, 155, 140}},
      {507, {100, 53, 155, 140}},
      // Bosses: the middle third.
      {503, {120, 55, 140, 140}},
      {506, {120, 55, 140, 140}},
      {508, {120, 55, 140, 140}},
      {525, {120, 55, 140, 140}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    const Enemy e = At(c.slot, 100, 50);
    const EnemyHitBox b = GetEnemyHitBox(&e);
    EXPECT_EQ(b.left, c.box.left);
    EXPECT_EQ(b.top, c.box.top);
    EXPECT_EQ(b.right, c.box.right);
    EXPECT_EQ(b.bottom, c.box.bottom);
  }
  SetSize(504, 25, 16);  // thirds truncate
  const Enemy narrow = At(504, 0, 0);
  EXPECT_EQ(GetEnemyHitBox(&narrow).left, 8);
  EXPECT_EQ(GetEnemyHitBox(&narrow).right, 16);
}

TEST_F(EnemyMoves, ContactBoxes) {
  SetSize(2, 60, 18);     // chick
  SetSize(7, 32, 32);     // sliding penguin
  SetSize(49, 112, 44);   // car
  SetSize(505, 60, 80);   // the first boss in its chase
  SetSize(524, 40, 100);  // the last boss's arm
  for (int32_t slot : {0, 8, 23, 25, 35, 500, 501, 507}) SetSize(slot, 60, 40);
  const struct {
    int32_t slot;
    uint8_t facingLeft;
    int32_t px, py;
    bool touches;
  } cases[] = {
      // The chick's front third: [300, 320) facing left, [340, 360) facing right; rows [101, 117).
      {2, 1, 316, 90, true},
      {2, 1, 317, 90, false},
      {2, 0, 309, 90, true},
      {2, 0, 308, 90, false},
      {2, 0, 356, 90, true},
      {2, 0, 357, 90, false},
      {2, 1, 300, 61, false},
      {2, 1, 300, 62, true},
      {2, 1, 300, 114, true},
      {2, 1, 300, 115, false},
      // The sliding penguin's: [300, 310).
      {7, 1, 306, 100, true},
      {7, 1, 307, 100, false},
      // Cars: [337, 412) whichever way they face; rows [105, 144).
      {49, 1, 306, 100, true},
      {49, 1, 305, 100, false},
      {49, 0, 305, 100, false},
      {49, 0, 408, 100, true},
      {49, 1, 330, 66, true},
      {49, 1, 330, 65, false},
      {49, 1, 330, 141, true},
      {49, 1, 330, 142, false},
      // The first boss's lower half: rows [140, 180).
      {505, 1, 300, 100, false},
      {505, 1, 300, 101, true},
      // The arm: [250, 390), from the map's top down to row 150.
      {524, 1, 218, 0, false},
      {524, 1, 219, 0, true},
      {524, 1, 386, 147, true},
      {524, 1, 387, 100, false},
      {524, 1, 300, 148, false},
      {524, 1, 300, -39, true},
      {524, 1, 300, -40, false},
      // Everyone else does no contact damage.
      {0, 1, 300, 100, false},
      {8, 1, 300, 100, false},
      {23, 1, 300, 100, false},
      {25, 1, 300, 100, false},
      {35, 1, 300, 100, false},
      {500, 1, 300, 100, false},
      {501, 1, 300, 100, false},
      {507, 1, 300, 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << " facing left " << int(c.facingLeft) << " at " << c.px << ","
                                    << c.py);
    Enemy e = At(c.slot, 300, 100);
    e.facingLeft = c.facingLeft;
    e.attackPower = 2;
    player.x = c.px;
    player.y = c.py;
    player.hp = 50;
    player.invincible = 0;
    EXPECT_EQ(TouchEnemy(&e, &player), c.touches ? 1 : 0);
    if (c.slot != 524) {
      EXPECT_EQ(player.hp, c.touches ? 48.0f : 50.0f);
    } else {
      EXPECT_EQ(player.hp, 50.0f);
      EXPECT_EQ(e.aiState, c.touches ? 5 : 0);
      EXPECT_EQ(e.stateFrames, c.touches ? 2 : 0);
    }
  }
}

TEST_F(EnemyMoves, WhatAContactDoesToThePlayer) {
  SetSize(2, 20, 18);
  SetSize(7, 32, 32);
  SetSize(49, 112, 44);
  SetSize(505, 60, 80);
  const struct {
    int32_t slot;
    uint8_t facingLeft;
    int32_t px;
    float enemyVx, power;
    float vx, vy;
    int32_t invincible;
    int32_t actionLock;
    float hp;
    int contactSounds;
  } cases[] = {
      {2, 1, 290, 0, 4, 0, -7, 120, 5, 46, 1},    // a bite of 4: stopped and thrown up by 7
      {7, 1, 290, -14, 4, -21, 0, 40, 0, 46, 0},  // the slide carries the player off at 1.5 times its speed
      {7, 0, 312, 10, 4, 15, 0, 40, 0, 46, 0},
      {49, 1, 330, -30, 4, 0, -7, 120, 5, 46, 0},  // a car hits silently
      {505, 1, 290, 0, 2, -20, 0, 120, 0, 48, 0},  // the boss throws the player the way it faces
      {505, 0, 340, 0, 2, 20, 0, 120, 0, 48, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slot << " " << int(c.facingLeft));
    HeadlessClearSoundLog();
    Enemy e = At(c.slot, 300, 100);
    e.facingLeft = c.facingLeft;
    e.vx = c.enemyVx;
    e.attackPower = c.power;
    player.x = c.px;
    player.y = 110;
    player.hp = 50;
    player.vx = 3;
    player.vy = 0;
    player.airborne = 0;
    player.actionLock = 5;
    player.invincible = 0;
    ASSERT_EQ(TouchEnemy(&e, &player), 1);
    EXPECT_EQ(player.hp, c.hp);
    EXPECT_EQ(player.vx, c.vx);
    EXPECT_EQ(player.vy, c.vy);
    EXPECT_EQ(player.invincible, c.invincible);
    EXPECT_EQ(player.airborne, 1);
    EXPECT_EQ(player.actionLock, c.actionLock);
    EXPECT_EQ(Sounds("touch.wav"), c.contactSounds);
  }
}

TEST_F(EnemyMoves, TheDyingEnemyIsSqueezedUnderACloud) {
  // The enemy: left half red, right half green, 50 x 20; the cloud blue.
  std::vector<uint32_t> pixels(50 * 20);
  for (int i = 0; i < 50 * 20; ++i) pixels[i] = i % 50 < 25 ? 0xFFFF0000 : 0xFF00FF00;
  test::WritePng("sozai/body.png", 50, 20, pixels);
  test::WriteSolidPng("sozai/puff.png", 48, 48, 0xFF0000FF);
  enemyGraph[0] = LoadImageFromFile("sozai/body.png");
  SetSize(0, 50, 20);
  puffGraph = LoadImageFromFile("sozai/puff.png");

  // With the camera at (320, 240) the enemy at (100, 200) is drawn at the same screen point.
  const int sx = 100, sy = 200, row = sy + 5;
  auto red = [](int x, int y) { return (test::PixelAt(x, y) >> 16) & 0xFF; };
  auto green = [](int x, int y) { return (test::PixelAt(x, y) >> 8) & 0xFF; };
  auto blue = [](int x, int y) { return test::PixelAt(x, y) & 0xFF; };
  const struct {
    int32_t f;
    int first, last;  // the columns the squeezed body covers; last < first: none
  } cases[] = {{2, sx - 1, sx + 48}, {3, sx, sx + 47}, {30, sx + 11, sx + 36}, {60, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.f);
    ClearScreen();
    Enemy e = At(0, sx, sy);
    e.facingLeft = 1;  // drawn unmirrored all the same
    e.frameCounter = -c.f;
    e.attackRequest = 3;
    EXPECT_EQ(DrawDyingEnemy(&e, 320, 240), 1);
    EXPECT_EQ(e.frameCounter, -c.f - 1);
    EXPECT_EQ(e.attackRequest, 0);
    for (int x = sx - 3; x < sx + 53; ++x) {
      const bool body = x >= c.first && x <= c.last;
      EXPECT_EQ(red(x, row) > 0 || green(x, row) > 0, body) << x;
    }
    if (c.first <= c.last) {
      EXPECT_GT(red(c.first, row), 0);  // the left half stays on the left
      EXPECT_GT(green(c.last, row), 0);
    }
    // The cloud, half transparent, over the enemy's width from h above it to its bottom.
    EXPECT_NEAR(blue(sx, sy - 20), 128, 2);
    EXPECT_NEAR(blue(sx + 49, sy + 19), 128, 2);
    EXPECT_EQ(blue(sx - 1, sy - 20), 0);
    EXPECT_EQ(blue(sx + 50, sy), 0);
    EXPECT_EQ(blue(sx, sy - 21), 0);
    EXPECT_EQ(blue(sx, sy + 20), 0);
  }
  // The blend is off again afterwards.
  ClearScreen();
  DrawImage(0, 0, puffGraph, 1);
  EXPECT_EQ(blue(0, 0), 0xFF);

  // A boss leaves at once and draws nothing.
  ClearScreen();
  Enemy boss = At(0, sx, sy);
  boss.isBoss = 1;
  boss.frameCounter = -2;
  DrawDyingEnemy(&boss, 320, 240);
  EXPECT_EQ(boss.frameCounter, -62);
  EXPECT_EQ(blue(sx, sy), 0);
  EXPECT_EQ(red(sx + 10, sy + 5), 0);
}

}  // namespace
