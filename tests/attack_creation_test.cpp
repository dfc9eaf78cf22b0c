// Creating attacks: the pictures each kind loads on its first use (sheets cut into the cells of the later
// kinds), where an attack starts beside its owner, its damage, the aimed and thrown starts, and the sounds
// of creation.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/shared_resources.h"
#include "stage/attacks/attack.h"
#include "stage/player.h"
#include "test_support.h"

namespace {

// A sheet whose cells are each one colour: red 8 × (cell + 1), so a drawn cell tells its number.
void WriteSheet(const std::string& path, int columns, int rows, int cellW, int cellH) {
  const int w = columns * cellW, h = rows * cellH;
  std::vector<uint32_t> pixels(w * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int cell = (y / cellH) * columns + x / cellW;
      pixels[y * w + x] = 0xFF000000u | static_cast<uint32_t>(8 * (cell + 1)) << 16 | 0x2040;
    }
  }
  test::WritePng(path, w, h, pixels);
}

class AttackCreation : public ::testing::Test {
 protected:
  // The pictures of every kind are written once and copied into each test's folder (a test may remove
  // some).
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/perukatora-attack-pictures-XXXXXX";
    pictures = new std::filesystem::path(mkdtemp(pattern));
    const std::string dir = pictures->string() + "/";
    const struct {
      const char* name;
      int w, h;
    } wholes[] = {
        {"hikkaki.png", 64, 40},     {"tama1.png", 16, 12},      {"tama2.png", 14, 14},
        {"tama3long2.png", 200, 20}, {"honoo.png", 40, 30},      {"koori.png", 36, 34},
        {"syake.png", 20, 10},       {"mahoujinA.png", 100, 50}, {"mahoujinS.png", 90, 70},
        {"tama-pin.png", 10, 10},    {"tama-hosi.png", 12, 12},  {"tamalong2.png", 300, 16},
        {"tamalong3.png", 310, 18},  {"mahoujinB.png", 80, 80},  {"mahoujinS2.png", 60, 60},
        {"icewave.png", 50, 30},     {"nikukyu.png", 30, 30},    {"counter.png", 48, 32},
        {"tama4.png", 22, 22},       {"misile.png", 31, 15},     {"tama5.png", 26, 26},
        {"ring.png", 70, 70},        {"toumei.png", 10, 10},     {"nuclear.png", 64, 64},
        {"fire2.png", 18, 18},
    };
    for (const auto& p : wholes) test::WriteSolidPng(dir + p.name, p.w, p.h, 0xFF808080);
    WriteSheet(dir + "honooanime.png", 5, 1, 96, 80);
    WriteSheet(dir + "koorianime.png", 5, 5, 96, 96);
    WriteSheet(dir + "efe_ice01.png", 8, 1, 96, 96);
    WriteSheet(dir + "infe.png", 5, 5, 96, 96);
    WriteSheet(dir + "fire.png", 5, 5, 96, 96);
    WriteSheet(dir + "frez2.png", 5, 5, 96, 96);
    WriteSheet(dir + "tamay.png", 4, 2, 24, 24);
    WriteSheet(dir + "stack.png", 5, 5, 96, 96);
    WriteSheet(dir + "efe_wind02.png", 8, 1, 96, 128);
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    std::filesystem::remove_all(*pictures, ignored);
    delete pictures;
    pictures = nullptr;
  }

  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    ResetAttackTables();
    std::filesystem::copy(*pictures, "sozai", std::filesystem::copy_options::recursive);

    saved = {soundStatus5, soundQuiz1, soundQuiz2, soundExplosion};
    soundStatus5 = test::LoadEmptySound("status5.wav");
    soundQuiz1 = test::LoadEmptySound("quiz1.wav");
    soundQuiz2 = test::LoadEmptySound("quiz2.wav");
    soundExplosion = test::LoadEmptySound("bigshot4.wav");

    player = PlayerState{};
    player.attackPower = 2.0f;
  }
  void TearDown() override {
    soundStatus5 = saved[0];
    soundQuiz1 = saved[1];
    soundQuiz2 = saved[2];
    soundExplosion = saved[3];
    ResetAttackTables();
    ShutdownPlatform();
  }

  // The player's integer corner is what attacks aim at; fx, fy lie a little off to catch a wrong read.
  void PlayerAt(int32_t x, int32_t y) {
    player.x = x;
    player.y = y;
    player.fx = static_cast<float>(x) + 0.75f;
    player.fy = static_cast<float>(y) + 0.75f;
  }
  Attack Create(int32_t kind, uint8_t facingLeft, int32_t x, int32_t y, int32_t width, int32_t type = 2,
                float power = 3.0f) {
    Attack a{};
    CreateAttack(facingLeft, &a, x, y, type, kind, width, &player, power);
    return a;
  }
  // The cell of a sheet (as WriteSheet coloured it) that a picture handle shows.
  static int CellShown(int32_t handle) {
    ClearScreen();
    DrawImage(0, 0, handle, 1);
    return static_cast<int>((test::PixelAt(0, 0) >> 16) & 0xFF) / 8 - 1;
  }

  static std::filesystem::path* pictures;
  test::ScratchDir dir;
  PlayerState player{};
  std::vector<int> saved;
};
std::filesystem::path* AttackCreation::pictures = nullptr;

TEST_F(AttackCreation, EnemySweepLoadsItsOwnClawPictureOnlyBeforeTheClawHas) {
  Create(3, 0, 100, 100, 20);
  EXPECT_GT(attackGraph[3], 0);
  EXPECT_EQ(attackGraph[0], 0) << "the claw stays not loaded";
  EXPECT_EQ(attackWidth[3], 64);
  EXPECT_EQ(attackHeight[3], 40);
  Create(0, 0, 100, 100, 20, 1);
  EXPECT_GT(attackGraph[0], 0);
  EXPECT_NE(attackGraph[0], attackGraph[3]) << "each loaded the picture for itself";

  ResetAttackTables();
  Create(0, 0, 100, 100, 20, 1);
  Create(3, 0, 100, 100, 20);
  EXPECT_EQ(attackGraph[3], attackGraph[0]) << "after a claw the sweep shares its picture";
  EXPECT_EQ(attackWidth[3], 64);
}

TEST_F(AttackCreation, SheetsGiveTheirCellsToTheLaterKinds) {
  const struct {
    int32_t create;  // the base kind created
    int32_t kind;    // a kind whose entry it fills
    int cell, w, h;
  } cases[] = {
      {5, 301, 0, 96, 80},   {5, 305, 4, 96, 80},   {6, 306, 15, 96, 96},  {6, 308, 17, 96, 96},
      {14, 14, 0, 96, 96},   {14, 309, 1, 96, 96},  {14, 315, 7, 96, 96},  {16, 16, 5, 96, 96},
      {16, 316, 6, 96, 96},  {16, 319, 9, 96, 96},  {18, 18, 5, 96, 96},   {20, 20, 0, 96, 96},
      {20, 322, 3, 96, 96},  {20, 323, 15, 96, 96}, {20, 326, 18, 96, 96}, {31, 31, 19, 96, 96},
      {31, 337, 18, 96, 96}, {31, 340, 15, 96, 96}, {33, 33, 0, 96, 128},  {33, 341, 1, 96, 128},
      {33, 344, 4, 96, 128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.create << " fills kind " << c.kind);
    Create(c.create, 0, 300, 200, 40);
    ASSERT_GT(attackGraph[c.kind], 0);
    EXPECT_EQ(CellShown(attackGraph[c.kind]), c.cell);
    EXPECT_EQ(attackWidth[c.kind], c.w);
    EXPECT_EQ(attackHeight[c.kind], c.h);
  }
  // The thrown fire and ice fly as their own whole pictures.
  EXPECT_EQ(attackWidth[5], 40);
  EXPECT_EQ(attackHeight[5], 30);
  EXPECT_EQ(attackWidth[6], 36);
  EXPECT_EQ(attackHeight[6], 34);
  // Only the base kind's creation loads; a kind it does not fill stays empty.
  EXPECT_EQ(attackGraph[17], 0);
  EXPECT_EQ(attackGraph[335], 0);
}

TEST_F(AttackCreation, ColumnBulletBecomesTheKindItsWidthNames) {
  Attack a = Create(22, 0, 300, 200, 330);
  EXPECT_EQ(a.kind, 330);
  EXPECT_EQ(CellShown(attackGraph[330]), 3);
  EXPECT_EQ(attackWidth[330], 24);
  EXPECT_EQ(attackHeight[330], 24);
  EXPECT_EQ(CellShown(attackGraph[22]), 0) << "kind 22 itself is loaded before it changes";
  EXPECT_EQ(attackWidth[22], 24);

  a = Create(22, 1, 300, 200, 327);
  EXPECT_EQ(a.kind, 327);
  EXPECT_EQ(attackGraph[327], attackGraph[22]);
  EXPECT_EQ(attackWidth[327], 24);
  EXPECT_EQ(a.age, 0);
}

TEST_F(AttackCreation, EachKindLoadsOnceAndKeepsAFailedLoad) {
  Create(8, 0, 0, 0, 0);
  Create(17, 0, 0, 0, 0);
  Create(19, 0, 0, 0, 0);
  const int32_t first = attackGraph[8];
  EXPECT_GT(first, 0);
  EXPECT_NE(attackGraph[17], first) << "the three circles each load the picture for themselves";
  EXPECT_NE(attackGraph[19], first);
  EXPECT_EQ(attackWidth[19], 100);
  EXPECT_EQ(attackHeight[19], 50);
  Create(8, 0, 0, 0, 0);
  EXPECT_EQ(attackGraph[8], first);

  // A picture that fails keeps -1 and is never tried again; a failed sheet still sizes the later kinds.
  std::filesystem::remove("sozai/tama4.png");
  std::filesystem::remove("sozai/efe_ice01.png");
  Create(26, 0, 0, 0, 0);
  Create(14, 0, 0, 0, 0);
  EXPECT_EQ(attackGraph[26], -1);
  EXPECT_EQ(attackWidth[26], 0);
  EXPECT_EQ(attackGraph[14], -1);
  EXPECT_EQ(attackGraph[313], -1);
  EXPECT_EQ(attackWidth[14], 0);
  EXPECT_EQ(attackWidth[313], 96);
  EXPECT_EQ(attackHeight[315], 96);
  test::WriteSolidPng("sozai/tama4.png", 22, 22, 0xFF808080);
  Create(26, 0, 0, 0, 0);
  EXPECT_EQ(attackGraph[26], -1);
}

TEST_F(AttackCreation, StartsBesideItsOwnerByFacing) {
  // The owner's corner is (300, 200) and it is 40 wide. Facing right an attack starts at the owner's right
  // edge, facing left at its left edge, then each kind moves from there.
  const struct {
    int32_t kind;
    uint8_t left;
    int32_t type, width;
    float fx, fy;
  } cases[] = {
      {1, 0, 2, 40, 340, 200},   {1, 1, 2, 40, 300, 200},
      {25, 0, 2, 40, 340, 150},  {28, 0, 2, 40, 240, 150},  // 100 back from the right edge, 50 up
      {28, 1, 2, 40, 200, 150},  {29, 1, 2, 40, 200, 150},
      {26, 0, 2, 40, 340, 250},  {27, 1, 2, 40, 300, 250},
      {31, 0, 2, 40, 210, 260},  {31, 1, 2, 40, 390, 260},  // the stack rises 90 behind the owner's x
      {32, 0, 2, 40, 300, 280},  {33, 0, 2, 40, 300, 200},  // these start at x whichever way they face
      {34, 0, 2, 40, 300, 200},  {22, 0, 2, 327, 300, 200},
      {22, 1, 2, 327, 300, 200}, {336, 0, 2, 6, 300, 200},
      {6, 0, 1, 40, 340, 165},   {6, 0, 2, 40, 340, 200},   // the player's ice hops from 35 above
      {14, 0, 1, 40, 360, 104},  {14, 1, 1, 40, 204, 104},  // the player's ice burst: a whole cell up
      {14, 1, 2, 40, 300, 200},
  };
  PlayerAt(500, 200);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.left ? " left" : " right") << " type "
                                    << c.type);
    const Attack a = Create(c.kind, c.left, 300, 200, c.width, c.type);
    EXPECT_FLOAT_EQ(a.fx, c.fx);
    EXPECT_FLOAT_EQ(a.fy, c.fy);
    EXPECT_EQ(a.age, 0);
    EXPECT_EQ(a.facingLeft, c.left);
  }
}

TEST_F(AttackCreation, SpeedsFollowTheFacing) {
  // Facing right; facing left every horizontal speed and acceleration changes sign, the rest stays.
  const struct {
    int32_t kind, type, width;
    float vx, vy, ay, param4, param6;
  } cases[] = {
      {4, 2, 0, 10, 0, 0, 0, 0},   {12, 2, 0, 5, 0, 0, 0, 0},        {13, 2, 0, 15, 0, 0, 0, 0},
      {15, 2, 0, 3, 5, 0, 0, 0},   {16, 2, 0, 0, 3, 0, 0, 0},        {18, 2, 0, 4, 0, -0.1f, 0, 0},
      {23, 1, 0, 10, 10, 0, 0, 0}, {24, 2, 0, 10, 0, 0, 0, -0.1f},   {30, 2, 0, 8, -30, 3, 0, 0},
      {31, 2, 0, 8, 0, 0, 0, 0},   {33, 2, 0, 0, 0, -0.1f, 0.5f, 0}, {336, 2, 6, 6, 0, 3, 0, 0},
      {6, 1, 0, 7, -15, 1, 0, 0},  {25, 2, 0, 0, 0, -0.3f, 0, 0},    {35, 2, 0, 0, 0, -0.3f, 0, 0},
  };
  for (const auto& c : cases) {
    for (uint8_t left = 0; left <= 1; ++left) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << (left ? " left" : " right"));
      const float s = left ? -1.0f : 1.0f;
      const Attack a = Create(c.kind, left, 300, 200, c.width, c.type);
      EXPECT_FLOAT_EQ(a.vx, s * c.vx);
      EXPECT_FLOAT_EQ(a.vy, c.vy);
      EXPECT_FLOAT_EQ(a.ay, c.ay);
      EXPECT_FLOAT_EQ(a.param[4], s * c.param4);
      EXPECT_FLOAT_EQ(a.param[6], s * c.param6);
    }
  }
}

TEST_F(AttackCreation, ShardsTakeTheirDirectionFromTheFlagAndClearIt) {
  const struct {
    int32_t kind;
    uint8_t flag;
    float vx, vy;
  } cases[] = {
      {323, 0, 3, 3}, {323, 1, -3, -3}, {324, 0, 3, -3}, {324, 1, -3, 3},
      {325, 0, 0, 3}, {325, 1, 0, -3},  {326, 0, 3, 0},  {326, 1, -3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " flag " << int{c.flag});
    const Attack a = Create(c.kind, c.flag, 250, 120, 0);
    EXPECT_FLOAT_EQ(a.vx, c.vx);
    EXPECT_FLOAT_EQ(a.vy, c.vy);
    EXPECT_EQ(a.facingLeft, 0);
    EXPECT_FLOAT_EQ(a.fx, 250);
  }
}

TEST_F(AttackCreation, DamageComesFromThePlayerOrTheOwnerByType) {
  // One scratch record for every creation, as the play scene does: what a kind does not set stays.
  Attack a{};
  a.damage = 55;
  a.vx = 9;
  a.param[2] = 4;
  player.attackPower = 4.0f;  // a skill cast this frame
  CreateAttack(0, &a, 100, 100, 1, 14, 20, &player, 1.0f);
  EXPECT_FLOAT_EQ(a.damage, 4.0f);
  player.attackPower = 2.0f;  // the next frame
  CreateAttack(0, &a, 100, 100, 1, 0, 20, &player, 1.0f);
  EXPECT_FLOAT_EQ(a.damage, 2.0f);
  CreateAttack(0, &a, 100, 100, 2, 1, 20, &player, 6.5f);
  EXPECT_FLOAT_EQ(a.damage, 6.5f);
  for (int32_t type : {0, 3}) {
    a.damage = 55;
    CreateAttack(1, &a, 100, 100, type, 1, 20, &player, 6.5f);
    EXPECT_FLOAT_EQ(a.damage, 55) << "type " << type;
    EXPECT_EQ(a.type, type);
  }
  EXPECT_FLOAT_EQ(a.param[2], 4) << "a shot sets no parameters";
  EXPECT_FLOAT_EQ(a.vx, 0) << "the claw took the player's speed";
}

TEST_F(AttackCreation, AimedKindsHeadForThePlayersCorner) {
  // Owner at (100, 100), 20 wide, facing right: the attack starts at (120, 100).
  PlayerAt(150, 140);  // 30 right and 40 down: a 3-4-5 triangle
  player.vx = 2.5f;

  Attack a = Create(3, 0, 100, 100, 20, 2, 5.0f);
  EXPECT_NEAR(a.vx, 3.0f, 1e-5);  // as fast as its damage
  EXPECT_NEAR(a.vy, 4.0f, 1e-5);
  a = Create(3, 1, 100, 100, 20, 2, 5.0f);  // from the left edge: 50 right, 40 down
  EXPECT_NEAR(a.vx, 5.0f * std::cos(std::atan2(40.0f, 50.0f)), 1e-5);

  a = Create(10, 0, 100, 100, 20);
  EXPECT_NEAR(a.param[3], std::atan2(4.0f, 3.0f), 1e-6);
  EXPECT_FLOAT_EQ(a.param[0], 0.01f);
  EXPECT_FLOAT_EQ(a.param[1], 0);
  EXPECT_FLOAT_EQ(a.param[2], 0.05f);
  EXPECT_FLOAT_EQ(a.param[6], 1.0f);

  // Kind 26 aims from 50 lower, with the horizontal distance shortened to 0.9.
  PlayerAt(220, 270);  // from (120, 150): 100 right (90 after shortening), 120 down
  a = Create(26, 0, 100, 100, 20);
  EXPECT_NEAR(a.param[3], std::atan2(120.0f, 90.0f), 1e-6);
  EXPECT_NEAR(a.vx, 10.8f, 1e-4);
  EXPECT_NEAR(a.vy, 14.4f, 1e-4);

  a = Create(27, 1, 100, 100, 20);
  EXPECT_FLOAT_EQ(a.param[3], -2.356125f);  // first up and to the left, whoever it aims at
  EXPECT_FLOAT_EQ(a.param[4], 1.0f);
  EXPECT_FLOAT_EQ(a.param[6], 10.0f);
  EXPECT_FLOAT_EQ(a.param[2], 0.05f);

  a = Create(0, 1, 100, 100, 20, 1);
  EXPECT_FLOAT_EQ(a.vx, 2.5f) << "the claw starts with the player's speed";
}

TEST_F(AttackCreation, ThrownKindsArriveAfterWholeFrames) {
  const struct {
    const char* what;
    int32_t kind, type;
    uint8_t left;
    int32_t ownerX, ownerY, playerX, playerY;
    float playerVy, vx, vy;
  } cases[] = {
      // From (320, 200); the target (100 + 170, 210) lies behind: one frame, trunc(10 - 1/2).
      {"target behind", 7, 2, 0, 300, 200, 100, 210, 0, 17, 9},
      {"behind, star", 11, 2, 0, 300, 200, 100, 210, 0, 17, 12},
      // From (300, 200) facing left: target (340 - 50, 195), n = 2, t = trunc(-5 - 2) = -7, -7 div 2.
      {"negative t", 5, 2, 1, 300, 200, 340, 195, 0, -5, -3},
      // From (120, 200): target (317 + 170, 150 + 10 × 2) = (487, 170): n = 21, t = trunc(-30 - 220.5).
      {"lead", 7, 2, 0, 100, 200, 317, 150, 2, 17, -250 / 21},
      // The ice of a boss aims at the player's present corner: from (120, 300) to (170, 250): n = 10,
      // t = -50 - 50.
      {"ice, no lead", 6, 2, 0, 100, 300, 170, 250, 7, 5, -10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerAt(c.playerX, c.playerY);
    player.vy = c.playerVy;
    const Attack a = Create(c.kind, c.left, c.ownerX, c.ownerY, 20, c.type);
    EXPECT_FLOAT_EQ(a.vx, c.vx);
    EXPECT_FLOAT_EQ(a.vy, c.vy);
    EXPECT_FLOAT_EQ(a.ay, 1.0f);
  }
}

TEST_F(AttackCreation, SoundsOfCreation) {
  const struct {
    int32_t kind;
    const char* sound;  // nullptr: silent
  } cases[] = {
      {21, "status5.wav"}, {28, "quiz2.wav"}, {29, "quiz1.wav"}, {335, "bigshot4.wav"},
      {25, nullptr},       {35, nullptr},     {34, nullptr},     {0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    HeadlessClearSoundLog();
    Create(c.kind, 0, 300, 200, 40);
    if (c.sound == nullptr) {
      EXPECT_TRUE(HeadlessSoundLog().empty());
    } else {
      ASSERT_EQ(HeadlessSoundLog().size(), 1u);
      EXPECT_TRUE(HeadlessSoundLog()[0].started);
      EXPECT_EQ(HeadlessSoundLog()[0].name, c.sound);
    }
  }
}

TEST_F(AttackCreation, ExplosionStartsWithAnIntegerRadiusOfZero) {
  Attack a{};
  a.param[5] = 1.5f;  // left by an earlier creation
  a.param[6] = 9.0f;
  CreateAttack(0, &a, 400, 300, 2, 335, 0, &player, 3.0f);
  EXPECT_EQ(AttackParamInt(&a), 0);
  EXPECT_FLOAT_EQ(a.param[6], 2.0f);
  EXPECT_FLOAT_EQ(a.fx, 400);
  EXPECT_FLOAT_EQ(a.fy, 300);
}

TEST_F(AttackCreation, KindsBeyondTheTablesAreFinishedAtOnce) {
  for (int32_t kind : {600, 1000, -1}) {
    SCOPED_TRACE(kind);
    const Attack a = Create(kind, 0, 300, 200, 40);
    EXPECT_LT(a.age, 0);
  }
  for (int32_t width : {600, -5}) {
    SCOPED_TRACE(width);
    const Attack a = Create(22, 0, 300, 200, width);
    EXPECT_LT(a.age, 0);
  }
  const Attack fine = Create(22, 0, 300, 200, 334);
  EXPECT_EQ(fine.age, 0);
}

}  // namespace
