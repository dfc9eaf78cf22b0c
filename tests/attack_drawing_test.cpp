// Drawing attacks on the headless frame: the claw's reveal and wipe, the beams growing from their head,
// the shots' age limits, the explosion's square, the turned kinds, mirroring and the screen point.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "stage/attacks/attack.h"
#include "test_support.h"

namespace {

// The camera that maps a map point to the same screen point.
constexpr int32_t kCamX = 320, kCamY = 240;

// Which column of a column-coded picture the frame shows at (x, y), or -1 for none.
int ColumnAt(int x, int y) {
  const uint32_t p = test::PixelAt(x, y);
  return p == 0 ? -1 : static_cast<int>((p >> 8) & 0xFF) - 1;
}
int RowAt(int x, int y) {
  const uint32_t p = test::PixelAt(x, y);
  return p == 0 ? -1 : static_cast<int>(p & 0xFF) - 1;
}

struct Bounds {
  int left = kScreenWidth, top = kScreenHeight, right = 0, bottom = 0;  // right and bottom exclusive
  int lit = 0;
};
Bounds LitBounds() {
  Bounds b;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (test::PixelAt(x, y) == 0) continue;
      ++b.lit;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x + 1);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y + 1);
    }
  }
  return b;
}

class AttackDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    ResetAttackTables();
  }
  void TearDown() override {
    ResetAttackTables();
    ShutdownPlatform();
  }

  // Gives the kind a w x h picture whose pixel in column c and row r is green c + 1 and blue r + 1.
  void UseCodedPicture(int32_t kind, int w, int h) {
    std::vector<uint32_t> pixels;
    for (int r = 0; r < h; ++r) {
      for (int c = 0; c < w; ++c) pixels.push_back(0xFF000000u | (c + 1) << 8 | (r + 1));
    }
    const std::string path = "kind" + std::to_string(kind) + ".png";
    test::WritePng(path, w, h, pixels);
    Use(kind, path, w, h);
  }
  void UseSolidPicture(int32_t kind, int w, int h) {
    const std::string path = "solid" + std::to_string(kind) + ".png";
    test::WriteSolidPng(path, w, h, 0xFF808080);
    Use(kind, path, w, h);
  }
  static void Use(int32_t kind, const std::string& path, int w, int h) {
    attackGraph[kind] = LoadImageFromFile(path.c_str(), 0);
    attackWidth[kind] = w;
    attackHeight[kind] = h;
  }

  static Attack At(int32_t kind, float fx, float fy, int32_t age, bool facingLeft = false) {
    Attack a{};
    a.kind = kind;
    a.fx = fx;
    a.fy = fy;
    a.age = age;
    a.facingLeft = facingLeft ? 1 : 0;
    return a;
  }
  static void Draw(Attack* a) {
    ClearScreen();
    DrawAttack(a, kCamX, kCamY);
  }

  test::ScratchDir dir;
};

TEST_F(AttackDrawing, ClawRevealsEightColumnsPerFrameThenWipesAwayAndEndsAtAge17) {
  // A claw 64 wide and 15 high anchored at (300, 100): its rows run from 100 - 7 to 107.
  for (int32_t kind : {0, 3}) {
    UseCodedPicture(kind, 64, 15);
    for (bool facingLeft : {false, true}) {
      for (int32_t age = 0; age <= 17; ++age) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << kind << (facingLeft ? " left" : " right") << " age " << age);
        Attack a = At(kind, 300, 100, age, facingLeft);
        Draw(&a);
        // The columns shown, each where it lies in the whole picture: facing right column c at 300 + c,
        // facing left (mirrored) at 299 - c.
        const int p = 8 * age;
        const int first = p < 64 ? 0 : p <= 128 ? p - 64 : 64;
        const int end = p < 64 ? p : 64;
        for (int x = 200; x < 400; ++x) {
          const int c = facingLeft ? 299 - x : x - 300;
          const int want = c >= first && c < end ? c : -1;
          ASSERT_EQ(ColumnAt(x, 100), want) << "x " << x;
        }
        EXPECT_EQ(a.age, age == 17 ? -1 : age);
      }
    }
  }
  // Vertically centred on fy, with the integer half of an odd height.
  Attack whole = At(0, 300, 100, 8);
  Draw(&whole);
  EXPECT_EQ(RowAt(300, 93), 0);
  EXPECT_EQ(RowAt(300, 107), 14);
  EXPECT_EQ(RowAt(300, 92), -1);
  EXPECT_EQ(RowAt(300, 108), -1);
}

TEST_F(AttackDrawing, BeamGrowsTenColumnsPerFrameBackFromItsHead) {
  // A beam 200 wide and 10 high with its head at (400, 100). Facing right column c shows at 200 + c,
  // facing left at 400 + c; the last row is never shown.
  const struct {
    int32_t kind;
    bool facingLeft;
    int32_t age;
    int first, end;  // the columns shown
  } cases[] = {
      {4, false, 0, 0, 0},    {4, false, 5, 150, 200},  {4, false, 20, 0, 199},
      {4, false, 25, 0, 199}, {4, true, 5, 0, 50},      {4, true, 20, 0, 200},
      {4, true, 21, 0, 199},  {13, false, 5, 150, 200}, {12, true, 30, 0, 199},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.facingLeft ? " left" : " right") << " age "
                                    << c.age);
    UseCodedPicture(c.kind, 200, 10);
    Attack a = At(c.kind, 400, 100, c.age, c.facingLeft);
    Draw(&a);
    const int origin = c.facingLeft ? 400 : 200;
    for (int x = 150; x < kScreenWidth; ++x) {
      const int col = x - origin;
      ASSERT_EQ(ColumnAt(x, 100), col >= c.first && col < c.end ? col : -1) << "x " << x;
    }
    if (c.end > c.first) {
      EXPECT_EQ(RowAt(origin + c.first, 108), 8);
      EXPECT_EQ(RowAt(origin + c.first, 109), -1);
    }
    EXPECT_EQ(a.age, c.age);
  }
}

TEST_F(AttackDrawing, ShotsLoseTheirLastColumnAndRowAndEndPastTheirAgeLimit) {
  const struct {
    int32_t kind, age;
    bool ends;
  } cases[] = {{1, 600, false}, {1, 601, true}, {2, 120, false}, {2, 121, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " age " << c.age);
    UseCodedPicture(c.kind, 20, 10);
    Attack a = At(c.kind, 100, 100, c.age, true);
    Draw(&a);
    EXPECT_EQ(ColumnAt(100, 100), 0);  // never mirrored
    EXPECT_EQ(ColumnAt(118, 100), 18);
    EXPECT_EQ(ColumnAt(119, 100), -1);
    EXPECT_EQ(RowAt(100, 108), 8);
    EXPECT_EQ(RowAt(100, 109), -1);
    EXPECT_EQ(a.age, c.ends ? -1 : c.age);
  }
}

TEST_F(AttackDrawing, ExplosionIsASquareOfSideTwiceItsRadiusPlusOne) {
  UseSolidPicture(335, 16, 16);
  const struct {
    int32_t radius;
    Bounds want;
  } cases[] = {{0, {300, 200, 301, 201, 1}}, {40, {260, 160, 341, 241, 81 * 81}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.radius);
    Attack a = At(335, 300, 200, 5);
    SetAttackParamInt(&a, c.radius);
    Draw(&a);
    const Bounds b = LitBounds();
    EXPECT_EQ(b.left, c.want.left);
    EXPECT_EQ(b.top, c.want.top);
    EXPECT_EQ(b.right, c.want.right);
    EXPECT_EQ(b.bottom, c.want.bottom);
    EXPECT_EQ(b.lit, c.want.lit);
  }
}

TEST_F(AttackDrawing, TurnedKindsTurnAboutTheMiddleOfTheirBox) {
  const struct {
    int32_t kind;
    float heading;
    Bounds want;
  } cases[] = {
      {26, 0.0f, {300, 200, 320, 210, 200}},
      {26, static_cast<float>(std::numbers::pi / 2), {305, 195, 315, 215, 200}},
      {336, static_cast<float>(std::numbers::pi), {300, 200, 320, 210, 200}},
      {10, static_cast<float>(-std::numbers::pi / 2), {305, 195, 315, 215, 200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " heading " << c.heading);
    UseCodedPicture(c.kind, 20, 10);
    Attack a = At(c.kind, 300, 200, 5, true);
    a.param[3] = c.heading;
    Draw(&a);
    if (c.heading == 0.0f) {
      EXPECT_EQ(ColumnAt(300, 200), 0);  // never mirrored
    }
    const Bounds b = LitBounds();
    EXPECT_EQ(b.left, c.want.left);
    EXPECT_EQ(b.top, c.want.top);
    EXPECT_EQ(b.right, c.want.right);
    EXPECT_EQ(b.bottom, c.want.bottom);
    EXPECT_EQ(b.lit, c.want.lit);
  }
}

TEST_F(AttackDrawing, WholePictureMirroredFacingLeftExceptTheCounters) {
  const struct {
    int32_t kind;
    bool facingLeft;
    int leftColumn;  // the column shown at the attack's x
  } cases[] = {{5, false, 0}, {5, true, 19}, {308, true, 19}, {25, true, 0}, {35, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.facingLeft ? " left" : " right"));
    UseCodedPicture(c.kind, 20, 10);
    Attack a = At(c.kind, 100, 100, 3, c.facingLeft);
    Draw(&a);
    EXPECT_EQ(ColumnAt(100, 100), c.leftColumn);
    EXPECT_EQ(ColumnAt(119, 109), 19 - c.leftColumn);  // the whole picture, last row and column too
    EXPECT_EQ(RowAt(119, 109), 9);
    EXPECT_EQ(ColumnAt(120, 100), -1);
    EXPECT_EQ(a.age, 3);
  }
}

TEST_F(AttackDrawing, ScreenPointTruncatesTowardZero) {
  // At map (-3.5, -2.5) the screen point is (-3, -2), not (-4, -3).
  UseCodedPicture(5, 20, 10);
  Attack a = At(5, -3.5f, -2.5f, 3);
  Draw(&a);
  EXPECT_EQ(ColumnAt(0, 0), 3);
  EXPECT_EQ(RowAt(0, 0), 2);
  // The same through the camera: map x 96.5 with the camera at 420 is screen -3.5.
  a.fx = 96.5f;
  ClearScreen();
  DrawAttack(&a, 420, kCamY);
  EXPECT_EQ(ColumnAt(0, 0), 3);
}

TEST_F(AttackDrawing, KindsBeyondTheTablesDrawNothing) {
  for (int32_t kind : {-1, 600, 100000}) {
    SCOPED_TRACE(kind);
    Attack a = At(kind, 100, 100, 5);
    Draw(&a);
    EXPECT_EQ(LitBounds().lit, 0);
    EXPECT_EQ(a.age, 5);
  }
}

}  // namespace
