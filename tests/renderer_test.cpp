// The software renderer and the picture store: pixel-exact draws of small pictures written as PNG files
// by the test, tint and blend, boxes, clipping, and loading pictures and sheets.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "frame.h"
#include "images.h"
#include "platform.h"
#include "test_support.h"

namespace {

constexpr uint32_t kBackground = 0x404040;

// Picture and frame pixels named by letters; '.' is the background. In pictures, 't' is a fully
// transparent red and 'h' a red at alpha 128 (pictures with an alpha channel only).
uint32_t Colour(char c) {
  static const std::pair<char, uint32_t> kNamed[] = {
      {'A', 0xFF0000}, {'B', 0x00FF00}, {'C', 0x0000FF}, {'D', 0xFFFF00},   {'E', 0x00FFFF},
      {'F', 0xFF00FF}, {'K', 0x000000}, {'W', 0xFFFFFF}, {'t', 0x00FF0000}, {'h', 0x80FF0000},
  };
  for (const auto& [name, colour] : kNamed) {
    if (name == c) return colour;
  }
  return kBackground;
}

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitializePlatform();
    DrawRect(0, 0, kScreenWidth, kScreenHeight, kBackground, 1);
  }
  void TearDown() override {
    ReleaseAllImages();
    ResetRenderer();
  }

  // Writes the picture as a PNG (with or without an alpha channel) and loads it.
  int MakePicture(const std::vector<std::string>& rows, bool alpha = false) {
    std::vector<uint32_t> pixels;
    for (const std::string& row : rows) {
      for (char c : row) pixels.push_back(alpha && c != 't' && c != 'h' ? 0xFF000000 | Colour(c) : Colour(c));
    }
    const std::string path = "picture" + std::to_string(++written_) + ".png";
    test::WritePng(path, static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), pixels, alpha);
    return LoadImageFromFile(path.c_str());
  }

  // The frame from (x, y) on, as letters where a pixel has a named colour.
  static std::vector<std::string> Region(int x, int y, int w, int h) {
    std::vector<std::string> rows;
    for (int j = 0; j < h; ++j) {
      std::string row;
      for (int i = 0; i < w; ++i) {
        uint32_t pixel = test::PixelAt(x + i, y + j);
        char name = '?';
        for (char c : std::string(".ABCDEFKW")) {
          if (Colour(c) == pixel) name = c;
        }
        row += name;
      }
      rows.push_back(row);
    }
    return rows;
  }

  static void ClearToBackground() { DrawRect(0, 0, kScreenWidth, kScreenHeight, kBackground, 1); }

  test::ScratchDir dir_;
  int written_ = 0;
};

using Rows = std::vector<std::string>;

TEST_F(RendererTest, DrawsPicturesPlainAndMirrored) {
  const int picture = MakePicture({"ABC", "DEF"});
  ASSERT_GT(picture, 0);
  EXPECT_EQ(DrawImage(2, 3, picture, 1), 0);
  EXPECT_EQ(Region(1, 2, 5, 4), (Rows{".....", ".ABC.", ".DEF.", "....."}));
  EXPECT_EQ(DrawImageMirrored(10, 3, picture, 1), 0);
  EXPECT_EQ(Region(9, 2, 5, 4), (Rows{".....", ".CBA.", ".FED.", "....."}));
}

TEST_F(RendererTest, TransparencySkipsBlackWithoutAlphaAndHonoursAlphaChannels) {
  const int keyed = MakePicture({"AK"});
  const int withAlpha = MakePicture({"AKth"}, true);
  DrawImage(0, 0, keyed, 1);
  DrawImage(0, 1, keyed, 0);
  EXPECT_EQ(Region(0, 0, 2, 2), (Rows{"A.", "AK"}));

  // Alpha 255 black is drawn, alpha 0 is skipped, alpha 128 mixes: 255 * 128 / 255 + 64 * 127 / 255.
  DrawImage(0, 2, withAlpha, 1);
  EXPECT_EQ(Region(0, 2, 3, 1), (Rows{"AK."}));
  EXPECT_EQ(test::PixelAt(3, 2), 0x9F1F1Fu);
  // Opaque, every pixel shows its own colour.
  DrawImage(0, 3, withAlpha, 0);
  EXPECT_EQ(Region(0, 3, 4, 1), (Rows{"AKAA"}));
}

TEST_F(RendererTest, DrawsPartsClippedToThePicture) {
  const int picture = MakePicture({"ABCD", "EFWK", "DCBA"});
  struct Case {
    int sx, sy, w, h, mirror;
    Rows expected;  // the frame from (1, 1), the part drawn at (2, 2)
  };
  const Case cases[] = {
      {1, 0, 2, 2, 0, {"....", ".BC.", ".FW.", "...."}},
      {1, 0, 2, 2, 1, {"....", ".CB.", ".WF.", "...."}},
      // Reaching past the right and bottom edges: only what exists.
      {2, 1, 5, 5, 0, {"....", ".WK.", ".BA.", "...."}},
      // Starting left of the picture: the part keeps its place, and what remains is flipped in place.
      {-1, 0, 2, 1, 0, {"....", "..A.", "....", "...."}},
      {-1, 0, 3, 1, 1, {"....", "..BA", "....", "...."}},
      {0, 0, 0, 2, 0, {"....", "....", "....", "...."}},
      {0, 0, 2, -1, 0, {"....", "....", "....", "...."}},
      {4, 0, 2, 2, 0, {"....", "....", "....", "...."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy << " " << c.w << "x" << c.h << " m" << c.mirror);
    ClearToBackground();
    EXPECT_EQ(DrawImagePart(2, 2, c.sx, c.sy, c.w, c.h, picture, 0, c.mirror), 0);
    EXPECT_EQ(Region(1, 1, 4, 4), c.expected);
  }
}

TEST_F(RendererTest, StretchesOverTheBoxLessItsRightAndBottomEdges) {
  const int square = MakePicture({"AB", "CD"});
  const int row = MakePicture({"ABC"});
  const int wide = MakePicture({"ABCD"});
  struct Case {
    int x1, y1, x2, y2, picture;
    Rows expected;  // the frame from (1, 1)
  };
  const Case cases[] = {
      {2, 2, 6, 6, square, {"......", ".AABB.", ".AABB.", ".CCDD.", ".CCDD.", "......"}},
      // Corners the wrong way round flip the picture over the box between them.
      {6, 2, 2, 6, square, {"......", ".BBAA.", ".BBAA.", ".DDCC.", ".DDCC.", "......"}},
      {2, 6, 6, 2, square, {"......", ".CCDD.", ".CCDD.", ".AABB.", ".AABB.", "......"}},
      {2, 2, 2, 6, square, {"......", "......", "......", "......", "......", "......"}},
      {2, 2, 6, 2, square, {"......", "......", "......", "......", "......", "......"}},
      // Nearest neighbour by pixel centres, growing and shrinking.
      {2, 2, 7, 3, row, {"......", ".AABCC", "......", "......", "......", "......"}},
      {2, 2, 4, 3, wide, {"......", ".BD...", "......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    ClearToBackground();
    EXPECT_EQ(DrawImageStretched(c.x1, c.y1, c.x2, c.y2, c.picture, 1), 0);
    EXPECT_EQ(Region(1, 1, 6, 6), c.expected);
  }
}

TEST_F(RendererTest, RotatesClockwiseAboutThePictureCentre) {
  const int picture = MakePicture({"ABC", "DEF"});
  const double pi = std::numbers::pi;
  struct Case {
    double scale, angle;
    int mirror;
    Rows expected;  // the frame from (6, 6), the centre at (10, 10): unturned, as DrawImage(9, 9)
  };
  const Case cases[] = {
      {1, 0, 0, {"........", "........", "........", "...ABC..", "...DEF..", "........"}},
      {1, pi / 2, 0, {"........", "........", "........", "...DA...", "...EB...", "...FC..."}},
      {1, pi, 0, {"........", "........", "........", "...FED..", "...CBA..", "........"}},
      {1, -pi / 2, 0, {"........", "........", "........", "...CF...", "...BE...", "...AD..."}},
      {1, 2 * pi, 0, {"........", "........", "........", "...ABC..", "...DEF..", "........"}},
      // Mirrored first, then turned.
      {1, 0, 1, {"........", "........", "........", "...CBA..", "...FED..", "........"}},
      {1, pi / 2, 1, {"........", "........", "........", "...FC...", "...EB...", "...DA..."}},
      {2, 0, 0, {"........", "........", ".AABBCC.", ".AABBCC.", ".DDEEFF.", ".DDEEFF."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " angle " << c.angle << " mirror " << c.mirror);
    ClearToBackground();
    EXPECT_EQ(DrawImageRotated(10, 10, c.scale, c.angle, picture, 1, c.mirror), 0);
    EXPECT_EQ(Region(6, 6, 8, 6), c.expected);
  }
}

TEST_F(RendererTest, RotatedPicturesAreNotCutOff) {
  // A 40 x 2 bar turned by 45 degrees reaches about 14 pixels from its centre along both axes.
  const int bar = MakePicture({std::string(40, 'W'), std::string(40, 'W')});
  DrawImageRotated(100, 100, 1.0, std::numbers::pi / 4, bar, 1, 0);
  int count = 0, minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
  for (int y = 60; y < 140; ++y) {
    for (int x = 60; x < 140; ++x) {
      if (test::PixelAt(x, y) != 0xFFFFFF) continue;
      ++count;
      minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  EXPECT_NEAR(count, 80, 8);
  EXPECT_NEAR(minX, 85, 1);
  EXPECT_NEAR(maxX, 114, 1);
  EXPECT_NEAR(minY, 85, 1);
  EXPECT_NEAR(maxY, 114, 1);
  // The bar runs from the upper left to the lower right.
  EXPECT_EQ(test::PixelAt(90, 90), 0xFFFFFFu);
  EXPECT_EQ(test::PixelAt(110, 90), kBackground);
}

TEST_F(RendererTest, BoxesAreFilledOrOutlinedWithoutTheirRightAndBottomEdges) {
  struct Case {
    int x1, y1, x2, y2, filled;
    Rows expected;  // the frame from (1, 1)
  };
  const Case cases[] = {
      {2, 2, 6, 5, 1, {"......", ".WWWW.", ".WWWW.", ".WWWW.", "......"}},
      {2, 2, 6, 6, 0, {"......", ".WWWW.", ".W..W.", ".W..W.", ".WWWW."}},
      {2, 2, 3, 5, 0, {"......", ".W....", ".W....", ".W....", "......"}},
      {2, 2, 5, 3, 0, {"......", ".WWW..", "......", "......", "......"}},
      {2, 2, 2, 6, 1, {"......", "......", "......", "......", "......"}},
      {2, 2, 6, 2, 0, {"......", "......", "......", "......", "......"}},
      {6, 2, 2, 6, 1, {"......", "......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2 << " "
                                    << c.filled);
    ClearToBackground();
    EXPECT_EQ(DrawRect(c.x1, c.y1, c.x2, c.y2, 0xFFFFFF, c.filled), 0);
    EXPECT_EQ(Region(1, 1, 6, 5), c.expected);
  }
  // A blended outline covers each pixel once, corners included.
  ClearToBackground();
  SelectBlendMode(1, 100);
  DrawRect(2, 2, 5, 5, 0xFFFFFF, 0);
  for (auto [x, y] : {std::pair{2, 2}, {3, 2}, {4, 2}, {2, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}}) {
    EXPECT_EQ(test::PixelAt(x, y), 0x8A8A8Au) << x << "," << y;
  }
  EXPECT_EQ(test::PixelAt(3, 3), kBackground);
}

// Every draw, on each of its paths (opaque picture, black-keyed, alpha channel), goes through tint and
// blend: a white pixel at (10, 10) against the background.
TEST_F(RendererTest, TintAndBlendApplyToEveryDraw) {
  const int pictures[] = {MakePicture({"WW", "WW"}), MakePicture({"WW", "WK"}),
                          MakePicture({"WW", "Wh"}, true)};
  const std::vector<std::pair<const char*, std::function<void(int, int)>>> draws = {
      {"plain", [](int p, int t) { DrawImage(10, 10, p, t); }},
      {"mirrored", [](int p, int t) { DrawImageMirrored(10, 10, p, t); }},
      {"part", [](int p, int t) { DrawImagePart(10, 10, 0, 0, 2, 1, p, t, 0); }},
      {"part mirrored", [](int p, int t) { DrawImagePart(10, 10, 0, 0, 2, 1, p, t, 1); }},
      {"stretched", [](int p, int t) { DrawImageStretched(10, 10, 14, 12, p, t); }},
      {"rotated", [](int p, int t) { DrawImageRotated(11, 11, 1.0, 0.0, p, t, 0); }},
      {"box", [](int, int) { DrawRect(10, 10, 12, 12, 0xFFFFFF, 1); }},
      {"outline", [](int, int) { DrawRect(10, 10, 12, 12, 0xFFFFFF, 0); }},
      {"pixel", [](int, int) { PlotPixel(10, 10, 0xFFFFFF); }},
  };
  struct Mode {
    int tintR, tintG, tintB, blend;
    uint32_t expected;
  };
  const Mode modes[] = {
      {255, 255, 255, 0, 0xFFFFFF},
      {128, 64, 0, 0, 0x804000},       // v * t / 255 per channel
      {255, 255, 255, 100, 0x8A8A8A},  // 255 * 100 / 255 + 64 * 155 / 255
      {128, 64, 0, 100, 0x583F26},     // tinted first, then mixed
  };
  for (const Mode& mode : modes) {
    for (int picture : pictures) {
      for (int transparent : {0, 1}) {
        for (const auto& [name, draw] : draws) {
          SCOPED_TRACE(testing::Message() << name << ", tint " << mode.tintR << "," << mode.tintG << ","
                                          << mode.tintB << ", blend " << mode.blend << ", picture " << picture
                                          << ", transparent " << transparent);
          ResetRenderer();
          ClearToBackground();
          SetTintColor(mode.tintR, mode.tintG, mode.tintB);
          SelectBlendMode(mode.blend != 0 ? 1 : 0, mode.blend);
          draw(picture, transparent);
          EXPECT_EQ(test::PixelAt(10, 10), mode.expected);
        }
      }
    }
  }
}

TEST_F(RendererTest, BlendCombinesWithThePicturesOwnAlpha) {
  const int half = MakePicture({"h"}, true);
  // e = 100 * 128 / 255 = 50: 255 * 50 / 255 + 64 * 205 / 255.
  SelectBlendMode(1, 100);
  DrawImage(0, 0, half, 1);
  EXPECT_EQ(test::PixelAt(0, 0), 0x653333u);
  // Blending off again draws at the picture's own alpha.
  SelectBlendMode(0, 0);
  DrawImage(1, 0, half, 1);
  EXPECT_EQ(test::PixelAt(1, 0), 0x9F1F1Fu);

  // Blended, black-keyed pictures still leave out their black, tinted or not.
  const int keyed = MakePicture({"AK"});
  SelectBlendMode(1, 100);
  DrawImage(0, 1, keyed, 1);
  EXPECT_EQ(test::PixelAt(0, 1), 0x8A2626u);
  EXPECT_EQ(test::PixelAt(1, 1), kBackground);
  SetTintColor(128, 128, 128);
  DrawImage(0, 2, keyed, 1);
  EXPECT_EQ(test::PixelAt(0, 2), 0x582626u);
  EXPECT_EQ(test::PixelAt(1, 2), kBackground);
}

// A frame that is different at every pixel, so that a draw that reads or leaves the wrong pixel shows.
void PaintPattern() {
  uint32_t* frame = FramePixels();
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) frame[i] = (i * 2654435761u >> 8) & 0xFFFFFF;
}

std::vector<uint32_t> FrameCopy() { return {FramePixels(), FramePixels() + kScreenWidth * kScreenHeight}; }

// What the picture's pixels do to the frame put one at a time through PlotPixel, the per-pixel path: at
// (x, y), columns reversed when mirrored, at each pixel's own coverage when drawn transparent.
void PlotEachPixel(int x, int y, const std::vector<uint32_t>& pixels, int width, bool transparent,
                   bool mirror) {
  const int height = static_cast<int>(pixels.size()) / width;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const uint32_t p = pixels[row * width + (mirror ? width - 1 - column : column)];
      PlotPixel(x + column, y + row, p & 0xFFFFFF, transparent ? static_cast<int>(p >> 24) : 255);
    }
  }
}

// Writes the pixels (0xAARRGGBB) as a PNG with alpha and loads it.
int LoadPixels(const std::string& name, int width, const std::vector<uint32_t>& pixels) {
  test::WritePng(name, width, static_cast<int>(pixels.size()) / width, pixels);
  return LoadImageFromFile(name.c_str());
}

// A 32-pixel-wide picture whose rows are solid, clear, colour-keyed and (with partial) partly covering.
std::vector<uint32_t> CellPixels(int height, bool partial) {
  std::vector<uint32_t> pixels;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < 32; ++column) {
      const uint32_t rgb = (row * 37 + column * 11) << 16 | (column * 53 + 7) << 8 | (row * 19 + column);
      uint32_t alpha = 255;
      if (row % 4 == 1) alpha = 0;
      if (row % 4 == 2) alpha = (row + column) % 3 == 0 ? 0 : 255;
      if (row % 4 == 3 && partial) alpha = (row * 29 + column * 41) % 256;
      pixels.push_back(alpha << 24 | (rgb & 0xFFFFFF));
    }
  }
  return pixels;
}

// Whole map cells (32 pixels wide, wholly across the frame) go row by row at a fixed width: they must
// draw what the pixel-by-pixel path draws, for opaque, colour-keyed and alpha pictures, plain and
// mirrored, tinted or blended, cut off at the top and bottom of the frame, and for one half of a wider
// picture whose other half is off it.
TEST_F(RendererTest, WholeCellsDrawAsEachPixelWould) {
  const std::vector<uint32_t> keyed = CellPixels(40, false), alpha = CellPixels(40, true);
  std::vector<uint32_t> opaque = keyed, wide;
  for (uint32_t& p : opaque) p |= 0xFF000000;
  for (int row = 0; row < 40; ++row) {
    wide.insert(wide.end(), keyed.begin() + row * 32, keyed.begin() + row * 32 + 32);
    wide.insert(wide.end(), alpha.begin() + row * 32, alpha.begin() + row * 32 + 32);
  }
  struct Case {
    const char* name;
    const std::vector<uint32_t>& pixels;
    int width, x, y;
  };
  const Case cases[] = {
      {"opaque", opaque, 32, 64, 64},    {"keyed", keyed, 32, 64, 64},
      {"alpha", alpha, 32, 64, 64},      {"top cut", alpha, 32, 96, -13},
      {"bottom cut", keyed, 32, 0, 455}, {"right half", wide, 64, -32, 100},
      {"right edge", alpha, 32, 608, 7},
  };
  for (const Case& c : cases) {
    const int handle = LoadPixels(std::string(c.name) + ".png", c.width, c.pixels);
    for (int transparent : {0, 1}) {
      for (bool mirror : {false, true}) {
        for (int mode = 0; mode < 3; ++mode) {
          SCOPED_TRACE(testing::Message() << c.name << ", transparent " << transparent << ", mirror "
                                          << mirror << ", mode " << mode);
          mode == 1 ? SetTintColor(128, 64, 200) : SetTintColor(255, 255, 255);
          mode == 2 ? SelectBlendMode(kBlendAlpha, 100) : SelectBlendMode(kBlendNone, 0);
          PaintPattern();
          mirror ? DrawImageMirrored(c.x, c.y, handle, transparent)
                 : DrawImage(c.x, c.y, handle, transparent);
          const std::vector<uint32_t> drawn = FrameCopy();
          PaintPattern();
          PlotEachPixel(c.x, c.y, c.pixels, c.width, transparent != 0, mirror);
          EXPECT_TRUE(drawn == FrameCopy());
        }
      }
    }
  }
}

// Rows that cover whole are tinted and blended as rows, the others pixel by pixel: every way must put
// exactly the pixels that PlotPixel puts, for every channel value, under every tint and blend, plain,
// mirrored, stretched to its own size and drawn as a part.
TEST_F(RendererTest, RowsTintAndBlendAsEachPixelWould) {
  constexpr int kWidth = 256;
  std::vector<uint32_t> pixels;
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < kWidth; ++i) {
      const uint32_t rgb = static_cast<uint32_t>(i) << 16 | (255 - i) << 8 | ((i * 7 + row * 50) & 255);
      const uint32_t alpha = row == 0 ? 255 : row == 1 ? (i % 5 == 0 ? 0 : 255) : row == 2 ? i : 0;
      pixels.push_back(alpha << 24 | rgb);
    }
  }
  const int handle = LoadPixels("channels.png", kWidth, pixels);
  const std::vector<std::pair<const char*, std::function<void(int)>>> draws = {
      {"plain", [&](int t) { DrawImage(100, 200, handle, t); }},
      {"mirrored", [&](int t) { DrawImageMirrored(100, 200, handle, t); }},
      {"stretched", [&](int t) { DrawImageStretched(100, 200, 100 + kWidth, 204, handle, t); }},
      {"part", [&](int t) { DrawImagePart(100, 200, 0, 0, kWidth, 4, handle, t, 0); }},
  };
  const int tints[][3] = {{255, 255, 255}, {128, 128, 128}, {0, 255, 17}, {200, 3, 254}};
  for (const auto& tint : tints) {
    for (int blend : {0, 1, 100, 254, 255}) {
      for (int transparent : {0, 1}) {
        for (const auto& [name, draw] : draws) {
          SCOPED_TRACE(testing::Message() << name << ", tint " << tint[0] << "," << tint[1] << "," << tint[2]
                                          << ", blend " << blend << ", transparent " << transparent);
          SetTintColor(tint[0], tint[1], tint[2]);
          SelectBlendMode(blend != 0 ? kBlendAlpha : kBlendNone, blend);
          PaintPattern();
          draw(transparent);
          const std::vector<uint32_t> drawn = FrameCopy();
          PaintPattern();
          PlotEachPixel(100, 200, pixels, kWidth, transparent != 0, std::string(name) == "mirrored");
          EXPECT_TRUE(drawn == FrameCopy());
        }
      }
    }
  }
}

// Text reaching past the left edge keeps the columns that are on the frame, and nothing else.
TEST_F(RendererTest, TextCutAtTheLeftEdgeKeepsItsColumns) {
  DrawTextAt(13, 100, "Aあ", 0xFFFFFF);
  const std::vector<uint32_t> whole = FrameCopy();
  ClearToBackground();
  DrawTextAt(-3, 100, "Aあ", 0xFFFFFF);  // 16 pixels further left
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint32_t expected = x + 16 < kScreenWidth ? whole[y * kScreenWidth + x + 16] : kBackground;
      ASSERT_EQ(test::PixelAt(x, y), expected) << x << "," << y;
    }
  }
}

// A cleared frame is black wherever the draws after the clear leave it, whichever draws they are: a
// picture across the whole width (opaque, with see-through pixels, blended), a box, a turned picture, a
// stretched one, text and single pixels.
TEST_F(RendererTest, ClearedFrameIsBlackWhereverTheDrawsLeaveIt) {
  std::vector<uint32_t> band(640 * 20), holes(640 * 20);
  for (size_t i = 0; i < band.size(); ++i) {
    band[i] = 0xFF000000 | static_cast<uint32_t>(i * 2654435761u >> 8);
    holes[i] = i % 7 == 0 ? 0 : band[i];
  }
  const int solid = LoadPixels("band.png", 640, band);
  const int seeThrough = LoadPixels("holes.png", 640, holes);
  const int small = MakePicture({"AB", "CD"});
  const std::function<void()> draws[] = {
      [&] { DrawImage(0, 10, solid, 0); },
      [&] { DrawImage(0, 40, seeThrough, 1); },
      [&] {
        SelectBlendMode(kBlendAlpha, 100);
        DrawImage(0, 70, solid, 1);
        SelectBlendMode(kBlendNone, 0);
      },
      [&] { DrawImagePart(-5, 100, 0, 0, 650, 20, solid, 1, 1); },
      [&] { DrawRect(0, 130, 640, 140, 0x123456, 1); },
      [&] { DrawRect(10, 150, 600, 160, 0x123456, 1); },
      [&] { DrawRect(-5, 165, 700, 175, 0x123456, 0); },
      [&] { DrawImageRotated(320, 180, 3.0, 0.5, small, 1, 0); },
      [&] { DrawImageStretched(0, 200, 640, 230, small, 1); },
      [&] { DrawImageStretched(0, 240, 640, 260, seeThrough, 1); },
      [&] {
        // Pieces of rows covered in turn: the middle, the left, a see-through picture, a blended one, the
        // right.
        DrawImagePart(100, 400, 0, 0, 100, 20, solid, 0, 0);
        DrawImage(-500, 400, solid, 0);
        DrawImagePart(300, 405, 0, 0, 50, 5, seeThrough, 1, 0);
        SelectBlendMode(kBlendAlpha, 100);
        DrawImagePart(200, 410, 0, 0, 50, 20, solid, 1, 0);
        SelectBlendMode(kBlendNone, 0);
        DrawImage(500, 398, solid, 0);
        DrawImage(-600, 430, solid, 0);
        DrawImage(600, 430, solid, 0);
      },
      [&] { DrawTextAt(-3, 300, "Aあ", 0xFFFFFF); },
      [&] { PlotPixel(5, 330, 0xFFFFFF); },
  };
  for (size_t k = 0; k < std::size(draws); ++k) {
    SCOPED_TRACE(k);
    // The same draw on a frame made black pixel by pixel, and on one cleared by ClearScreen.
    PaintPattern();
    std::fill(FramePixels(), FramePixels() + kScreenWidth * kScreenHeight, 0u);
    draws[k]();
    const std::vector<uint32_t> expected = FrameCopy();
    PaintPattern();
    ClearScreen();
    draws[k]();
    EXPECT_TRUE(FrameCopy() == expected);
  }
}

TEST_F(RendererTest, ClipsAtTheFrameEdges) {
  const int picture = MakePicture({"ABC", "DEF"});
  const int square = MakePicture({"AB", "CD"});
  DrawImage(-1, -1, picture, 1);
  EXPECT_EQ(Region(0, 0, 3, 2), (Rows{"EF.", "..."}));
  DrawImage(638, 478, picture, 1);
  EXPECT_EQ(Region(637, 478, 3, 2), (Rows{".AB", ".DE"}));
  DrawImageMirrored(-1, 10, picture, 1);
  EXPECT_EQ(Region(0, 10, 3, 1), (Rows{"BA."}));
  DrawImageMirrored(638, 10, picture, 1);
  EXPECT_EQ(Region(637, 10, 3, 1), (Rows{".CB"}));
  DrawImagePart(-1, 20, 0, 0, 3, 2, picture, 1, 1);
  EXPECT_EQ(Region(0, 20, 3, 1), (Rows{"BA."}));

  // A stretch far past every edge: each quarter of the picture covers 420 x 340 pixels of its box.
  DrawImageStretched(-100, -100, 740, 580, square, 1);
  EXPECT_EQ(Region(319, 239, 2, 2), (Rows{"AB", "CD"}));
  EXPECT_EQ(Region(0, 0, 1, 1), (Rows{"A"}));
  EXPECT_EQ(Region(639, 479, 1, 1), (Rows{"D"}));
  DrawImageRotated(639, 479, 1.0, std::numbers::pi, picture, 1, 0);
  EXPECT_EQ(Region(638, 478, 2, 2), (Rows{"FE", "CB"}));

  // Extreme places and sizes neither crash nor wrap around.
  ClearToBackground();
  DrawImage(INT_MIN, INT_MAX, picture, 1);
  DrawImage(INT_MAX, INT_MIN, picture, 1);
  DrawImageMirrored(INT_MAX, 0, picture, 1);
  DrawImagePart(INT_MIN, 0, INT_MAX, INT_MAX, INT_MAX, INT_MAX, picture, 1, 1);
  DrawImagePart(0, 0, INT_MIN, INT_MIN, INT_MAX, INT_MAX, picture, 1, 1);
  DrawImageStretched(INT_MIN, INT_MIN, INT_MIN + 1, INT_MAX, picture, 1);
  DrawImageRotated(INT_MIN, INT_MAX, 1.0, 1.0, picture, 1, 0);
  DrawImageRotated(320, 240, 0.0, 1.0, picture, 1, 0);
  DrawImageRotated(320, 240, -1.0, 1.0, picture, 1, 0);
  DrawImageRotated(320, 240, 1e-300, 1.0, picture, 1, 0);
  DrawImageRotated(320, 240, 1.0, std::nan(""), picture, 1, 0);
  DrawImageRotated(320, 240, HUGE_VAL, 1.0, picture, 1, 0);
  PlotPixel(-1, 0, 0xFFFFFF);
  PlotPixel(kScreenWidth, 0, 0xFFFFFF);
  PlotPixel(0, kScreenHeight, 0xFFFFFF);
  DrawRect(INT_MIN, INT_MIN, INT_MIN + 5, INT_MAX, 0xFFFFFF, 0);
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) ASSERT_EQ(FramePixels()[i], kBackground) << i;
  // A huge turn or stretch covers the frame with the pixels around the picture's centre.
  DrawImageRotated(320, 240, 1e9, 0.3, square, 1, 0);
  EXPECT_EQ(Region(0, 0, 1, 1), (Rows{"A"}));
  EXPECT_EQ(Region(639, 479, 1, 1), (Rows{"D"}));
  DrawRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0xFFFFFF, 0);
  DrawImageStretched(INT_MIN, INT_MIN, INT_MAX, INT_MAX, square, 1);  // the box's centre is at -0.5
  EXPECT_EQ(Region(0, 0, 1, 1), (Rows{"D"}));
  DrawRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0xFFFFFF, 1);
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) ASSERT_EQ(FramePixels()[i], 0xFFFFFFu) << i;
}

TEST_F(RendererTest, UnknownPicturesDrawNothing) {
  const int picture = MakePicture({"A"});
  for (int handle : {-1, 0, picture + 1, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(handle);
    EXPECT_EQ(DrawImage(0, 0, handle, 1), -1);
    EXPECT_EQ(DrawImageMirrored(0, 0, handle, 1), -1);
    EXPECT_EQ(DrawImagePart(0, 0, 0, 0, 1, 1, handle, 1, 0), -1);
    EXPECT_EQ(DrawImageStretched(0, 0, 9, 9, handle, 1), -1);
    EXPECT_EQ(DrawImageRotated(5, 5, 1.0, 0.0, handle, 1, 0), -1);
    int w = 7, h = 7;
    EXPECT_EQ(QueryImageSize(handle, &w, &h), -1);
    EXPECT_EQ(w + h, 14);
  }
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) ASSERT_EQ(FramePixels()[i], kBackground) << i;
}

TEST_F(RendererTest, ClearScreenAndResetStartFromBlack) {
  SetTintColor(10, 10, 10);
  SelectBlendMode(1, 10);
  EXPECT_EQ(ClearScreen(), 0);
  EXPECT_EQ(test::PixelAt(639, 479), 0u);
  ResetRenderer();
  DrawRect(0, 0, 1, 1, 0x123456, 1);
  EXPECT_EQ(test::PixelAt(0, 0), 0x123456u);
  EXPECT_EQ(PackColor(255, 215, 0), 0xFFD700u);
  EXPECT_EQ(SelectDrawTarget(-2), 0);
}

// Writes a JPEG of one colour.
void WriteJpeg(const std::string& path, int width, int height, uint32_t rgb) {
  std::vector<unsigned char> pixels;
  for (int i = 0; i < width * height; ++i) {
    pixels.insert(pixels.end(), {static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                                 static_cast<unsigned char>(rgb)});
  }
  tjhandle encoder = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  ASSERT_EQ(tjCompress2(encoder, pixels.data(), width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_444, 95, 0),
            0);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(jpeg), static_cast<long>(size));
  tjFree(jpeg);
  tjDestroy(encoder);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(RendererTest, LoadsPngAndJpegByTheirBytesFromUtf8Paths) {
  // The name does not decide the format.
  WriteJpeg("photo.png", 16, 8, 0xC86432);
  test::WriteSolidPng("./sozai/ス.jpg", 3, 5, 0xFF00FF00, false);
  const int jpeg = LoadImageFromFile("photo.png");
  const int png = LoadImageFromFile("./sozai/ス.jpg");
  ASSERT_GT(jpeg, 0);
  ASSERT_GT(png, 0);
  EXPECT_NE(jpeg, png);
  int w = 0, h = 0;
  EXPECT_EQ(QueryImageSize(jpeg, &w, &h), 0);
  EXPECT_EQ(w * 100 + h, 1608);
  EXPECT_EQ(QueryImageSize(png, &w, &h), 0);
  EXPECT_EQ(w * 100 + h, 305);
  EXPECT_FALSE(FindPicture(jpeg)->hasAlpha);
  DrawImage(0, 0, jpeg, 1);
  const uint32_t pixel = test::PixelAt(5, 5);
  EXPECT_NEAR(static_cast<int>(pixel >> 16), 0xC8, 3);
  EXPECT_NEAR(static_cast<int>((pixel >> 8) & 255), 0x64, 3);
  EXPECT_NEAR(static_cast<int>(pixel & 255), 0x32, 3);
}

TEST_F(RendererTest, RefusesWhatIsNotAWholePicture) {
  WriteJpeg("whole.jpg", 64, 64, 0x3080C0);
  test::WriteSolidPng("whole.png", 64, 64, 0xFF3080C0);
  const std::string jpeg = ReadBytes("whole.jpg"), png = ReadBytes("whole.png");
  test::WriteText("empty.png", "");
  test::WriteText("text.png", "just some text, not a picture\n");
  test::WriteText("signature.png", png.substr(0, 8));
  test::WriteText("half.png", png.substr(0, png.size() / 2));
  test::WriteText("half.jpg", jpeg.substr(0, jpeg.size() / 2));
  test::WriteText("header.jpg", jpeg.substr(0, 3));
  // A picture too wide to accept, from an otherwise sound file.
  test::WriteSolidPng("wide.png", kMaxPictureSide + 1, 1, 0xFF000000, false);
  WriteJpeg("wide.jpg", kMaxPictureSide + 1, 1, 0);
  std::filesystem::create_directory("folder.png");
  for (const char* path : {"missing.png", "empty.png", "text.png", "signature.png", "half.png", "half.jpg",
                           "header.jpg", "wide.png", "wide.jpg", "folder.png"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(LoadImageFromFile(path), -1);
  }
  EXPECT_EQ(LoadImageFromFile(nullptr), -1);
  EXPECT_GT(LoadImageFromFile("whole.png"), 0);
  EXPECT_GT(LoadImageFromFile("whole.jpg"), 0);
}

TEST_F(RendererTest, CutsSheetsIntoCellsRowMajor) {
  // 5 x 3 pixels cut into 2 x 2 cells, 3 to a row: the right column of cells reaches past the sheet.
  test::WritePng("sheet.png", 5, 3,
                 {Colour('A'), Colour('B'), Colour('C'), Colour('D'), Colour('E'),  //
                  Colour('F'), Colour('W'), Colour('A'), Colour('B'), Colour('C'),  //
                  Colour('D'), Colour('E'), Colour('F'), Colour('W'), Colour('A')},
                 false);
  int cells[6] = {};
  ASSERT_EQ(LoadImageTiles("sheet.png", 6, 3, 2, 2, 2, cells), 0);
  const Rows expected[6] = {{"AB", "FW"}, {"CD", "AB"}, {"E.", "C."},
                            {"DE", ".."}, {"FW", ".."}, {"A.", ".."}};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(cells[i], 0);
    for (int j = 0; j < i; ++j) EXPECT_NE(cells[i], cells[j]);
    int w = 0, h = 0;
    EXPECT_EQ(QueryImageSize(cells[i], &w, &h), 0);
    EXPECT_EQ(w * 10 + h, 22);
    // Where the cell lies outside the sheet it is transparent black.
    ClearToBackground();
    DrawImage(0, 0, cells[i], 1);
    EXPECT_EQ(Region(0, 0, 2, 2), expected[i]);
    DrawImage(0, 0, cells[i], 0);
    Rows opaque = expected[i];
    for (std::string& row : opaque) std::replace(row.begin(), row.end(), '.', 'K');
    EXPECT_EQ(Region(0, 0, 2, 2), opaque);
  }

  // A sheet that fails to load leaves every cell -1.
  int failed[3] = {5, 5, 5};
  EXPECT_EQ(LoadImageTiles("missing.png", 3, 3, 1, 2, 2, failed), -1);
  EXPECT_EQ(failed[0] + failed[1] + failed[2], -3);
  EXPECT_EQ(LoadImageTiles("sheet.png", 3, 0, 1, 2, 2, failed), -1);
  EXPECT_EQ(LoadImageTiles("sheet.png", 3, 3, 1, 0, 2, failed), -1);
}

TEST_F(RendererTest, ReleasedPicturesAreForgotten) {
  const int first = MakePicture({"A"});
  ASSERT_GE(first, 1);
  ReleaseAllImages();
  EXPECT_EQ(DrawImage(0, 0, first, 1), -1);
  const int second = MakePicture({"B"});
  EXPECT_GT(second, 0);
  EXPECT_NE(second, first);
  EXPECT_EQ(DrawImage(0, 0, second, 1), 0);
  EXPECT_EQ(Region(0, 0, 1, 1), (Rows{"B"}));
}

}  // namespace
