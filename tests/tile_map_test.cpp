// The tile map: the collision query with its bridge and door rules, the drawing of the background and
// the cells in view, and the time bar.
#include "stage/tile_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "stage/stage_data.h"
#include "stage/stage_drawing.h"
#include "test_support.h"

namespace {

TEST(TileMap, QueryAnswersByCellAndProbe) {
  StageData stage;
  MakeTileMap(&stage, 20, 15);
  stage.tiles[1][0] = -1;
  stage.tiles[2][0] = kTileBridge;
  stage.tiles[3][0] = kTileDoorTop;
  stage.tiles[4][0] = kTileDoorBottom;
  stage.tiles[5][0] = 4;
  stage.tiles[6][0] = kTileBlock;
  stage.tiles[7][0] = 205;
  stage.tiles[19][14] = 1;
  stage.tiles[0][1] = 2;  // catches a map read as [row][column]
  const struct {
    int32_t x, y;
    float refY, vy;
    int32_t want;
  } cases[] = {
      {0, 0, 0, 0, 1},           // empty
      {32, 5, 0, 0, 1},          // the decoration is free
      {40, 31, 20, 3, 1},        // ... to vertical probes too
      {64, 10, 5, 4.5f, 0},      // a falling probe below the old top edge lands on the bridge
      {64, 10, 10, 4.5f, 0},     // ... also exactly at it
      {64, 10, 10.5f, 4.5f, 1},  // above the old top edge it passes
      {64, 10, 11, -7, 1},       // a rising probe passes up through it
      {64, 10, 5, -7, 0},        // the rule is the probe's place, not the direction
      {64, 10, 0, 0, 1},         // horizontal probes pass
      {96, 0, 0, 0, -351},       // the door's top cell, horizontally
      {128, 31, 0, 0, -351},     // its bottom cell answers the same
      {128, 31, 20, 3, 1},       // vertical probes pass through doors
      {96, 0, 40, -2, 1},        //
      {160, 0, 0, 0, -4},        // tile 4 is solid whatever it draws
      {191, 31, 0, 0, -4},       // the last pixel of the cell
      {192, 0, 0, 0, -3},        // the first pixel of the next one
      {224, 0, 0, 0, -205},      // spikes
      {0, 32, 0, 0, -2},         // column 0, row 1
      {639, 479, 0, 0, -1},      // the last pixel of the map
      {640, 0, 0, 0, 0},         // right of the map
      {0, 480, 0, 0, 0},         // below it
      {640, 480, 10, 5, 0},      //
      {-1, 0, 0, 0, 0},          // left of the map: blocked, never read
      {-40, 10, 0, 0, 0},        //
      {0, -1, 0, 4, 0},          // above it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QueryMapTile(c.x, c.y, c.refY, c.vy, &stage), c.want)
        << "(" << c.x << ", " << c.y << ") refY " << c.refY << " vy " << c.vy;
  }
}

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000C0, kBrown = 0x804000, kWhite = 0xFFFFFF;

class TileMapDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
  }
  void TearDown() override { ShutdownPlatform(); }

  // A 32 x 32 picture, transparent except for its top-left and bottom-right pixels.
  static int LoadCornerMarker() {
    std::vector<uint32_t> pixels(32 * 32, 0);
    pixels[0] = pixels[32 * 32 - 1] = 0xFF000000 | kRed;
    test::WritePng("marker.png", 32, 32, pixels);
    return LoadImageFromFile("marker.png", 0);
  }

  test::ScratchDir dir;
  StageData stage;
};

TEST_F(TileMapDrawing, DrawsExactlyTheCellsInView) {
  MakeTileMap(&stage, 25, 20);
  for (auto& column : stage.tiles) std::fill(column.begin(), column.end(), 1);
  stage.tileGraph[1] = LoadCornerMarker();
  stage.background = -1;
  const struct { int32_t camX, camY; } cameras[] = {{320, 240}, {320, 256}, {337, 250}, {480, 400}};
  for (const auto& cam : cameras) {
    ClearScreen();
    EXPECT_EQ(DrawStage(&stage, cam.camX, cam.camY), 1);
    // Every cell's two marked corners at their mapped points, wherever they fall on the screen.
    std::vector<bool> marked(kScreenWidth * kScreenHeight, false);
    const auto mark = [&](int x, int y) {
      if (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) marked[y * kScreenWidth + x] = true;
    };
    for (int c = 0; c < 25; ++c) {
      for (int r = 0; r < 20; ++r) {
        const int x = c * 32 - cam.camX + 320, y = r * 32 - cam.camY + 240;
        mark(x, y);
        mark(x + 31, y + 31);
      }
    }
    int wrong = 0;
    for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) wrong += (FramePixels()[i] == kRed) != marked[i];
    EXPECT_EQ(wrong, 0) << cam.camX << ", " << cam.camY;
  }
  // With the camera at (320, 240) the screen holds cells (0, 0) .. (19, 14) whole.
  ClearScreen();
  DrawStage(&stage, 320, 240);
  EXPECT_EQ(test::PixelAt(0, 0), kRed);
  EXPECT_EQ(test::PixelAt(639, 479), kRed);
  // With camY 256 row 0 starts at y -16 (only its bottom corners show) and row 15 shows its top part.
  ClearScreen();
  DrawStage(&stage, 320, 256);
  EXPECT_EQ(test::PixelAt(31, 15), kRed);
  EXPECT_EQ(test::PixelAt(0, 464), kRed);
}

TEST_F(TileMapDrawing, CellsLandAtTheirMappedPoint) {
  test::WriteSolidPng("green.png", 32, 32, 0xFF00C000);
  test::WriteSolidPng("blue.png", 32, 32, 0xFF0000C0);
  MakeTileMap(&stage, 25, 20);
  stage.tiles[19][0] = 2;
  stage.tiles[0][14] = 3;
  stage.tiles[24][19] = 2;
  stage.tileGraph[2] = LoadImageFromFile("green.png", 0);
  stage.tileGraph[3] = LoadImageFromFile("blue.png", 0);
  ClearScreen();
  DrawStage(&stage, 320, 240);
  EXPECT_EQ(test::PixelAt(19 * 32 + 5, 5), 0x00C000u);
  EXPECT_EQ(test::PixelAt(5, 14 * 32 + 5), 0x0000C0u);
  // At the far corner of the map the last cell ends at the screen's last pixel.
  ClearScreen();
  DrawStage(&stage, 25 * 32 - 320, 20 * 32 - 240);
  EXPECT_EQ(test::PixelAt(639, 479), 0x00C000u);
  EXPECT_EQ(test::PixelAt(608, 448), 0x00C000u);
  EXPECT_EQ(test::PixelAt(607, 447), 0u);
}

TEST_F(TileMapDrawing, UndergroundBackdropBehindNonEmptyCellsFromItsRow) {
  // The background shows through the tile's transparent middle unless the backdrop lies behind it.
  test::WriteSolidPng("sky.png", 640, 480, 0xFF000000 | kBlue, false);
  test::WriteSolidPng("chicyu.png", 32, 32, 0xFF000000 | kBrown, false);
  std::vector<uint32_t> ring(32 * 32, 0);
  for (int i = 0; i < 32; ++i) ring[i] = ring[31 * 32 + i] = ring[i * 32] = ring[i * 32 + 31] = 0xFFFFFFFF;
  test::WritePng("ring.png", 32, 32, ring);
  MakeTileMap(&stage, 20, 15);
  stage.background = LoadImageFromFile("sky.png", 0);
  stage.tileGraph[1] = LoadImageFromFile("ring.png", 0);
  stage.tileGraph[kTileBackdrop] = LoadImageFromFile("chicyu.png", 0);
  stage.tiles[0][9] = 1;
  stage.tiles[0][10] = 1;
  stage.tiles[2][10] = -1;  // the decoration is the backdrop picture itself
  const auto middle = [](int c, int r) { return test::PixelAt(c * 32 + 16, r * 32 + 16); };
  const struct {
    int32_t undergroundRow;
    uint32_t row9, row10, decoration;
  } cases[] = {
      {10, kBlue, kBrown, kBrown},
      {0, kBrown, kBrown, kBrown},
      {15, kBlue, kBlue, kBrown},  // undergroundRow = mapH: no backdrop behind tiles
  };
  for (const auto& c : cases) {
    stage.undergroundRow = c.undergroundRow;
    ClearScreen();
    DrawStage(&stage, 320, 240);
    EXPECT_EQ(middle(0, 9), c.row9) << c.undergroundRow;
    EXPECT_EQ(middle(0, 10), c.row10) << c.undergroundRow;
    EXPECT_EQ(middle(2, 10), c.decoration) << c.undergroundRow;
    EXPECT_EQ(middle(1, 10), kBlue) << "an empty cell shows the background";
    EXPECT_EQ(test::PixelAt(0, 10 * 32), kWhite) << "the tile lies over the backdrop";
  }
}

TEST_F(TileMapDrawing, PanoramaWindowFollowsTheCamera) {
  // A 1280-pixel panorama whose every column tells its own x.
  std::vector<uint32_t> pixels(1280 * 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 1280; ++x) pixels[y * 1280 + x] = 0xFF000080 | (x & 0xFF) << 16 | (x >> 8) << 8;
  }
  test::WritePng("pano.png", 1280, 480, pixels, false);
  MakeTileMap(&stage, 40, 15);  // 1280 pixels wide
  stage.background = LoadImageFromFile("pano.png", 0);
  stage.bgWidth = 1280;
  const auto columnAt = [](int screenX) {
    const uint32_t p = test::PixelAt(screenX, 100);
    return static_cast<int>((p >> 16 & 0xFF) | (p >> 8 & 0xFF) << 8);
  };
  const struct {
    bool panorama;
    int32_t camX;
    int sx;
  } cases[] = {
      {true, 320, 160},  // 320 / 1280 of the 640 spare pixels
      {true, 333, 166},  // 166.5, truncated
      {true, 960, 480},  // the camera's right limit
      {false, 960, 0},   // a plain background stays at the top left
  };
  for (const auto& c : cases) {
    stage.panorama = c.panorama ? 1 : 0;
    ClearScreen();
    DrawStage(&stage, c.camX, 240);
    EXPECT_EQ(columnAt(0), c.sx) << c.camX;
    EXPECT_EQ(columnAt(639), c.sx + 639) << c.camX;
  }
}

TEST_F(TileMapDrawing, TimeGaugeBands) {
  constexpr uint32_t kCyan = 0x00FFFF, kGold = 0xFFD700, kMagenta = 0xFF00FF;
  stage.timeLimit = 7200;
  const struct {
    int32_t frameCount;
    int magentaEnd, goldEnd, cyanEnd;  // exclusive ends of each colour's visible part, from x 330
  } cases[] = {
      {1, 600, 630, 630},    // u 29: 270 magenta pixels
      {240, 600, 630, 630},  // u falls by one every 240 frames
      {241, 570, 630, 630},  //
      {2400, 0, 630, 630},   // u 20
      {2401, 0, 600, 630},   // u 19
      {4800, 0, 0, 630},     // u 10: a full band is the whole bar
      {4801, 0, 0, 600},     // u 9
      {7199, 0, 0, 0},       // u 0: only the frame
  };
  for (const auto& c : cases) {
    ClearScreen();
    EXPECT_EQ(DrawTimeGauge(&stage, c.frameCount), 1);
    for (int x = 320; x < 640; ++x) {
      uint32_t want = 0;
      if (x >= 330 && x < c.magentaEnd) {
        want = kMagenta;
      } else if (x >= 330 && x < c.goldEnd) {
        want = kGold;
      } else if (x >= 330 && x < c.cyanEnd) {
        want = kCyan;
      } else if (x == 330 || x == 629) {
        want = kCyan;  // the frame's sides
      }
      ASSERT_EQ(test::PixelAt(x, 15), want) << "frameCount " << c.frameCount << " x " << x;
    }
  }
  // At the last frame only the 300 x 10 outline is lit.
  int lit = 0;
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) lit += FramePixels()[i] != 0;
  EXPECT_EQ(lit, 2 * 300 + 2 * 8);
  EXPECT_EQ(test::PixelAt(330, 10), kCyan);
  EXPECT_EQ(test::PixelAt(629, 19), kCyan);
}

}  // namespace
