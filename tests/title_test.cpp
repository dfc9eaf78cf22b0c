// The title scene run headlessly: the scrolling strip, the blinking prompt, the walking figure and the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "scenes/title_scene.h"
#include "shell/key_counters.h"
#include "stage/player.h"
#include "test_support.h"

namespace {

// Title frame k is shown by present k + 2: present 1 shows the loading text, present 2 the title's
// own first present, before it has drawn anything.
constexpr int kFirstTitlePresent = 3;

// A small content folder: a 300-pixel background whose first column is red, the rest blue; a small
// title picture out of the prompt's way; a player picture.
class TitleScene : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<uint32_t> background(300 * 480, 0xFF0000C0);
    for (int y = 0; y < 480; ++y) background[y * 300] = 0xFFFF0000;
    test::WritePng("sozai/bg_tate_yama2.jpg", 300, 480, background, false);
    test::WriteSolidPng("sozai/title.png", 40, 20, 0xFF00FF00);
    test::WriteSolidPng("sozai/tarpi1.PNG", 24, 32, 0xFFFFFF00);
    test::WriteSolidPng("sozai/tarpi2.PNG", 24, 32, 0xFFFFFF80);
  }

  // Whether the prompt's grey is in its box (260..400, 240..255): the strip there is blue.
  static bool PromptShown() {
    for (int y = 240; y < 256; ++y) {
      for (int x = 260; x < 400; ++x) {
        if (test::PixelAt(x, y) == 0x808080u) return true;
      }
    }
    return false;
  }

  test::ScratchDir dir;
  PlayerState player{};
};

TEST_F(TitleScene, StripScrollsThreePixelsPerFrameFromCopiesAtMultiplesOfItsWidth) {
  std::vector<int> firstRed, secondRed;
  test::RunGame(
      "",
      [&](int present) {
        std::vector<int>* reds = present == kFirstTitlePresent       ? &firstRed
                                 : present == kFirstTitlePresent + 1 ? &secondRed
                                                                     : nullptr;
        if (reds) {
          for (int x = 0; x < kScreenWidth; ++x) {
            if (test::PixelAt(x, 5) == 0xFF0000u) reds->push_back(x);
          }
        }
        return present < kFirstTitlePresent + 1;
      },
      &player);
  EXPECT_EQ(firstRed, (std::vector<int>{0, 300, 600}));
  EXPECT_EQ(secondRed, (std::vector<int>{297, 597}));
}

TEST_F(TitleScene, PromptBlinksOnFrames61To119OfEvery120) {
  std::vector<int> shownFrames;
  test::RunGame(
      "",
      [&](int present) {
        const int frame = present - kFirstTitlePresent + 1;
        if (frame >= 1 && PromptShown()) shownFrames.push_back(frame);
        return frame < 250;
      },
      &player);
  std::vector<int> expected;
  for (int f = 61; f <= 119; ++f) expected.push_back(f);
  for (int f = 181; f <= 239; ++f) expected.push_back(f);
  EXPECT_EQ(shownFrames, expected);
}

TEST_F(TitleScene, FigureWalksFacingRightAtTheScreenCentre) {
  std::vector<int> poses;
  bool standsThere = false;
  test::RunGame(
      "",
      [&](int present) {
        const int frame = present - kFirstTitlePresent + 1;
        if (frame >= 1 && frame <= 20) poses.push_back(player.pose);
        if (frame == 1)
          standsThere = test::PixelAt(320, 320) == 0xFFFF00u && test::PixelAt(343, 351) == 0xFFFF00u;
        return frame < 20;
      },
      &player);
  // The pose is set after the drawing, so the frame shows the pose of the frame before.
  std::vector<int> expected;
  for (int f = 1; f <= 20; ++f) expected.push_back(f % 20 > 5 ? 1 : 0);
  EXPECT_EQ(poses, expected);
  EXPECT_TRUE(standsThere);
  EXPECT_EQ(player.facingLeft, 0);
  EXPECT_EQ(player.x, 320);
  EXPECT_EQ(player.fy, 320.0f);
}

TEST_F(TitleScene, ZOnAHiddenPromptOpensTheMenuDimmingTheWorld) {
  uint32_t stripPixel = 0;
  bool arrowOnFirstRow = false;
  test::RunGame(
      "9 -\n1 Z\n3 -\n",
      [&](int present) {
        const int frame = present - kFirstTitlePresent + 1;
        if (frame == 11) {
          stripPixel = test::PixelAt(5, 5);
          for (int x = 250; x < 266 && !arrowOnFirstRow; ++x) {
            for (int y = 200; y < 216; ++y) arrowOnFirstRow |= test::PixelAt(x, y) == 0xFFFF00u;
          }
        }
        return frame < 12;
      },
      &player);
  EXPECT_EQ(stripPixel, 0x000060u);  // blue 0xC0 at tint 128
  EXPECT_TRUE(arrowOnFirstRow);
}

TEST_F(TitleScene, NewGameGoesToStageTwo) {
  test::RunGame("3 -\n1 Z\n1 -\n1 Z\n", nullptr, &player);
  EXPECT_EQ(sceneId, SceneStage);
  EXPECT_EQ(stageNumber, 2);
}

TEST_F(TitleScene, QuitEndsTheProgramWithZero) {
  // Up from the first row wraps to "やめる".
  EXPECT_EQ(test::RunGame("3 -\n1 Z\n1 -\n1 Up\n1 -\n1 Z\n600 -\n", nullptr, &player), 0);
  EXPECT_EQ(HeadlessInputFrameCount(), 8);
  EXPECT_EQ(sceneId, SceneTitle);
}

TEST_F(TitleScene, ACorruptSaveFoundByTheLoadRowShowsTheMessageAndEndsTheProgram) {
  test::WriteText("save_data2.dat", "not a save");
  // Down to "つづきから" and Z: the load screen finds the bad record before it draws anything.
  // A title that went on after it would be stopped at the 100th present, having read more keys.
  EXPECT_EQ(
      test::RunGame(
          "3 -\n1 Z\n1 -\n1 Down\n1 -\n1 Z\n600 -\n", [](int present) { return present < 100; }, &player),
      0);
  EXPECT_EQ(HeadlessMessageBoxes(), std::vector<std::string>{"error: セーブデータが正しくありません"});
  EXPECT_EQ(HeadlessInputFrameCount(), 8);
  EXPECT_EQ(sceneId, SceneTitle);
}

TEST_F(TitleScene, ConfirmActsOnTheRowTheCursorMovedToInTheSameFrame) {
  // Up and Z together on the first row: the cursor wraps to "やめる" first, and Z takes it.
  EXPECT_EQ(test::RunGame("3 -\n1 Z\n1 -\n1 Up+Z\n600 -\n", nullptr, &player), 0);
  EXPECT_EQ(HeadlessInputFrameCount(), 6);
  EXPECT_EQ(menuCursor, 2);
  EXPECT_EQ(sceneId, SceneTitle);
}

TEST_F(TitleScene, HeldZDoesNotConfirm) {
  // Z held from the press that opened the menu neither confirms nor moves anything.
  test::RunGame(
      "3 -\n40 Z\n", [](int present) { return present < 60; }, &player);
  EXPECT_EQ(sceneId, SceneTitle);
  EXPECT_EQ(menuCursor, 0);
}

TEST(TitleSceneContent, RunsOnTheSampleContentAndClosesWithZero) {
  test::ScratchDir dir;
  dir.LinkSampleContent();
  PlayerState player{};
  EXPECT_EQ(test::RunGame("100 -\n1 Close\n", nullptr, &player), 0);
  EXPECT_EQ(HeadlessInputFrameCount(), 100);
}

// The sample title gives the mid-grey prompt a dark ground wherever it is drawn, as the strip scrolls
// behind it: contrast of at least 4.5 to 1 (the common reading threshold for text) against every pixel
// of its box that is not the prompt itself.
TEST(TitleSceneContent, PromptReadsOnTheSampleTitle) {
  test::ScratchDir dir;
  dir.LinkSampleContent();
  PlayerState player{};
  auto luminance = [](uint32_t pixel) {
    double sum = 0;
    for (const auto& [shift, weight] : {std::pair{16, 0.2126}, {8, 0.7152}, {0, 0.0722}}) {
      const double c = ((pixel >> shift) & 0xFF) / 255.0;
      sum += weight * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
  };
  const double grey = luminance(0x808080u);
  double weakest = 21;
  int promptPixels = 0;
  test::RunGame(
      "",
      [&](int present) {
        const int frame = present - kFirstTitlePresent + 1;
        if (frame == 61 || frame == 100) {
          for (int y = 240; y < 256; ++y) {
            for (int x = 260; x < 356; ++x) {
              const uint32_t pixel = test::PixelAt(x, y);
              if (pixel == 0x808080u) {
                ++promptPixels;
                continue;
              }
              const double ground = luminance(pixel);
              weakest = std::min(weakest, (std::max(ground, grey) + 0.05) / (std::min(ground, grey) + 0.05));
            }
          }
        }
        return frame < 100;
      },
      &player);
  EXPECT_GT(promptPixels, 100);
  EXPECT_GE(weakest, 4.5);
}

}  // namespace
