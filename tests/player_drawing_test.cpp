// Drawing the player: the invincibility blink, the status bars and the death hop.
#include <gtest/gtest.h>

#include <cmath>

#include "stage/player.h"
#include "test_support.h"

namespace {

constexpr uint32_t kCyan = 0x00FFFF, kGold = 0xFFD700, kMagenta = 0xFF00FF;

class PlayerDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    // A 20 x 30 player picture of one colour; a 100 x 28 gauge of another.
    test::WriteSolidPng("player.png", 20, 30, 0xFF40A040);
    test::WriteSolidPng("gauge.png", 100, 28, 0xFF2040C0);
    player = PlayerState{};
    const int graph = LoadImageFromFile("player.png", 0);
    for (int pose = 0; pose < 3; ++pose) {
      player.graph[pose] = graph;
      player.width[pose] = 20;
      player.height[pose] = 30;
    }
    player.spGaugeGraph = LoadImageFromFile("gauge.png", 0);
  }
  void TearDown() override { ShutdownPlatform(); }

  // The number of pixels of the frame that are not black.
  static int LitPixels() {
    int lit = 0;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) lit += FramePixels()[i] != 0;
    return lit;
  }

  test::ScratchDir dir;
  PlayerState player{};
};

TEST_F(PlayerDrawing, InvincibilityBlinksSixFramesHiddenSixShown) {
  const struct {
    int invincible;
    bool shown;
  } cases[] = {{120, false}, {119, true}, {114, true}, {113, false}, {108, false}, {1, false}, {0, true}};
  for (const auto& c : cases) {
    ClearScreen();
    player.x = 100;
    player.y = 50;
    player.invincible = c.invincible;
    EXPECT_EQ(DrawPlayer(&player, 320, 240), 1);
    EXPECT_EQ(LitPixels(), c.shown ? 20 * 30 : 0) << c.invincible;
  }
  // With the camera at (320, 240) the map point is the screen point.
  EXPECT_EQ(test::PixelAt(100, 50), 0x40A040u);
  EXPECT_EQ(test::PixelAt(119, 79), 0x40A040u);
  EXPECT_EQ(test::PixelAt(120, 50), 0u);
}

TEST_F(PlayerDrawing, HitPointBarTiers) {
  const struct {
    float hp;
    int cyanEnd, goldEnd, magentaEnd;  // exclusive ends of each colour's visible part on the bar's row
  } cases[] = {
      {9.9f, 280, 0, 0},      {10.0f, 310, 0, 0}, {25.0f, 310, 310, 160},
      {32.0f, 310, 310, 370}, {0.5f, 0, 0, 0},    {15.5f, 310, 160, 0},
  };
  for (const auto& c : cases) {
    ClearScreen();
    player.hp = c.hp;
    player.sp = 0;
    DrawStatusBars(&player);
    // Read the middle row of the bar from left to right: magenta over gold over cyan.
    for (int x = 11; x < 400; ++x) {
      uint32_t want = 0;
      if (x < c.magentaEnd) {
        want = kMagenta;
      } else if (x < c.goldEnd) {
        want = kGold;
      } else if (x < c.cyanEnd) {
        want = kCyan;
      } else if (x == 309) {
        want = kCyan;  // the outline's right edge
      }
      ASSERT_EQ(test::PixelAt(x, 15), want) << "hp " << c.hp << " x " << x;
    }
    if (c.cyanEnd > 0) continue;
    // Without fills the outline shows: a box of exclusive right and bottom edges.
    EXPECT_EQ(test::PixelAt(10, 15), kCyan);
    EXPECT_EQ(test::PixelAt(200, 10), kCyan);
    EXPECT_EQ(test::PixelAt(200, 19), kCyan);
    EXPECT_EQ(test::PixelAt(200, 20), 0u);
  }
}

TEST_F(PlayerDrawing, SkillGaugeShowsThirtyPixelsPerPoint) {
  for (float sp : {1.5f, 0.0f}) {
    ClearScreen();
    player.hp = 0;
    player.sp = sp;
    DrawStatusBars(&player);
    int width = 0;
    while (test::PixelAt(10 + width, 30) == 0x2040C0u) ++width;
    EXPECT_EQ(width, static_cast<int>(sp * 30));
    if (sp > 0) {
      EXPECT_EQ(test::PixelAt(10, 23), 0x2040C0u);
      EXPECT_EQ(test::PixelAt(10, 50), 0x2040C0u);
      EXPECT_EQ(test::PixelAt(10, 51), 0u);
    }
  }
}

// The centre of the lit pixels, or (-1, -1) when nothing is lit.
std::pair<double, double> LitCentre() {
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (test::PixelAt(x, y) != 0) {
        sx += x + 0.5;
        sy += y + 0.5;
        ++n;
      }
    }
  }
  if (n == 0) return {-1, -1};
  return {sx / n, sy / n};
}

TEST_F(PlayerDrawing, DeathHopRisesSixHundredPixelsAndFallsBack) {
  player.x = 300;
  player.y = 200;
  // The camera is moved down by the hop's height where needed, so the picture stays on screen.
  const struct {
    int t;
    int camY;
    double offset;  // expected vertical offset of the centre, seen through camY
  } cases[] = {{60, 240, 0}, {80, 240 - 600, -600}, {100, 240, 0}};
  for (const auto& c : cases) {
    ClearScreen();
    EXPECT_EQ(DrawPlayerDeath(&player, c.t, 320, c.camY), 1);
    const auto [cx, cy] = LitCentre();
    // The hop's centre is (x + w/2, y + h/2) of the map, moved by the camera and the offset.
    EXPECT_NEAR(cx, 300 + 10, 1.0) << c.t;
    EXPECT_NEAR(cy, 200 - c.camY + 240 + 15 + c.offset, 1.0) << c.t;
  }
  // f = 20 (t 80) turns the picture by 3.9268: a 20 x 30 box turned by ~225 degrees is wider than 20.
  ClearScreen();
  DrawPlayerDeath(&player, 80, 320, -360);
  int minX = kScreenWidth, maxX = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (test::PixelAt(x, y) != 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
    }
  }
  EXPECT_GT(maxX - minX + 1, 30);
  // t 435 (the hop cut short) puts the picture far below the screen.
  ClearScreen();
  DrawPlayerDeath(&player, 435, 320, 240);
  EXPECT_EQ(LitCentre().first, -1);
}

}  // namespace
