// The level-up screen run headlessly: which row raises what, the cursor and its keys, what the screen
// shows, and a closed window leaving the player record as it was.
#include "scenes/level_up_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/key_counters.h"
#include "shell/menu.h"
#include "shell/shared_resources.h"
#include "stage/player.h"
#include "test_support.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00;

// Portrait 7 is a green picture tall enough to show below the window; the window is white.
class LevelUpScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    for (int32_t& counter : keyHoldFrames) counter = 0;
    savedWindow = messageWindowGraph;
    savedPortrait = portraitGraph[6];
    test::WriteSolidPng("portrait.png", 20, 220, 0xFF00FF00);
    portraitGraph[6] = LoadImageFromFile("portrait.png", 0);
    test::WriteSolidPng("window.png", 8, 8, 0xFFFFFFFF);
    messageWindowGraph = LoadImageFromFile("window.png", 0);
    InitPlayer(&player);
    Fresh();
  }
  void TearDown() override {
    messageWindowGraph = savedWindow;
    portraitGraph[6] = savedPortrait;
    for (int32_t& counter : keyHoldFrames) counter = 0;
    ShutdownPlatform();
  }

  // No input or keys held yet, and the player's values before a choice.
  void Fresh() {
    HeadlessReset();
    for (int32_t& counter : keyHoldFrames) counter = 0;
    player.maxHp = 10.0f;
    player.hp = 4.0f;
    player.attackPower = 2.0f;
    player.maxSp = 1.0f;
    player.sp = 0.5f;
  }

  // Empty when the screen was stopped for running on, which no case should need.
  std::optional<int32_t> Run(const std::string& input, const std::function<void(int)>& look = nullptr) {
    HeadlessSetInput(test::Script(input));
    // A story or screen that never ends is stopped rather than left hanging.
    HeadlessSetPresentHook([look](int present) {
      if (look) look(present);
      return present < 1000;
    });
    try {
      return RunLevelUpScreen(&player);
    } catch (const HeadlessStop&) {
      return std::nullopt;
    }
  }

  // The positions of the given colour in the 16-pixel band of text at y.
  static std::vector<int> PixelsInBand(int y, uint32_t colour) {
    std::vector<int> found;
    for (int row = y; row < y + 16; ++row) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (test::PixelAt(x, row) == colour) found.push_back(row * kScreenWidth + x);
      }
    }
    return found;
  }

  test::ScratchDir dir;
  PlayerState player{};
  int savedWindow = 0;
  int savedPortrait = 0;
};

TEST_F(LevelUpScreen, TheChosenRowRaisesItsValue) {
  const struct {
    const char* what;
    bool zHeldBefore;
    const char* input;
    int32_t row;
    float maxHp, hp, attackPower, maxSp, sp;
    int frames;
  } cases[] = {
      {"Z on the first row refills hit points", false, "1 Z\n", 0, 12, 12, 2, 1, 0.5f, 1},
      {"Down, then Z", false, "1 Down\n1 Z\n", 1, 10, 4, 2.5f, 1, 0.5f, 2},
      {"Up on the first row wraps to the last; sp stays", false, "1 Up\n1 Z\n", 2, 10, 4, 2, 1.5f, 0.5f, 2},
      {"Down on the last row wraps to the first", false, "1 Up\n1 Down\n1 Z\n", 0, 12, 12, 2, 1, 0.5f, 3},
      {"X does not close the screen", false, "1 X\n1 -\n1 X\n1 Down+Z\n", 1, 10, 4, 2.5f, 1, 0.5f, 4},
      {"Z held from before the screen does not choose", true, "3 Z\n1 -\n1 Z\n", 0, 12, 12, 2, 1, 0.5f, 5},
  };
  for (const auto& c : cases) {
    Fresh();
    if (c.zHeldBefore) keyHoldFrames[kKeyZ] = 5;
    menuCursor = 1;  // the screen starts on the first row whatever the cursor held
    EXPECT_EQ(Run(c.input), 1) << c.what;
    EXPECT_EQ(HeadlessInputFrameCount(), c.frames) << c.what;
    EXPECT_EQ(menuCursor, c.row) << c.what;
    EXPECT_EQ(player.maxHp, c.maxHp) << c.what;
    EXPECT_EQ(player.hp, c.hp) << c.what;
    EXPECT_EQ(player.attackPower, c.attackPower) << c.what;
    EXPECT_EQ(player.maxSp, c.maxSp) << c.what;
    EXPECT_EQ(player.sp, c.sp) << c.what;
  }
}

TEST_F(LevelUpScreen, ShowsThePortraitTheWindowAndTheCurrentValuesOverBlack) {
  player.maxHp = 12.0f;
  player.attackPower = 2.5f;
  // What the story drew for its page is shown once, then cleared away.
  DrawRect(0, 0, 640, 480, PackColor(255, 0, 0), 1);
  uint32_t callersFrame = 0;
  std::vector<int> rowPixels[3], arrowOnFirstRow, arrowOnSecondRow;
  EXPECT_EQ(Run("1 -\n1 Down\n1 Z\n",
                [&](int present) {
                  if (present == 1) callersFrame = test::PixelAt(5, 5);
                  if (present == 2) {
                    EXPECT_EQ(test::PixelAt(5, 5), 0u);
                    EXPECT_EQ(test::PixelAt(35, 310), 0x008000u);  // portrait 7 dimmed, below the window
                    EXPECT_EQ(test::PixelAt(600, 60), 0x646464u);  // the window at opacity 100 over black
                    for (int row = 0; row < 3; ++row) rowPixels[row] = PixelsInBand(70 + 50 * row, kWhite);
                    arrowOnFirstRow = PixelsInBand(70, kYellow);
                  }
                  if (present == 3) arrowOnSecondRow = PixelsInBand(120, kYellow);
                }),
            1);
  EXPECT_EQ(callersFrame, 0xFF0000u);
  EXPECT_FALSE(arrowOnFirstRow.empty());
  EXPECT_FALSE(arrowOnSecondRow.empty());
  for (int p : arrowOnFirstRow) EXPECT_TRUE(p % kScreenWidth >= 50 && p % kScreenWidth < 66);

  // Hit points are shown whole; the ideographic space stands only in the first row.
  const char* expected[3] = {"HP最大値 2増加　(現在値12)", "攻撃力 0.5増加 (現在値2.5)",
                             "スキルポイント 0.5増加 (現在値1.0)"};
  for (int row = 0; row < 3; ++row) {
    ClearScreen();
    DrawTextFormatted(80, 70 + 50 * row, kWhite, "%s", expected[row]);
    EXPECT_EQ(rowPixels[row], PixelsInBand(70 + 50 * row, kWhite)) << expected[row];
  }
  // The tint is full again after the screen.
  ClearScreen();
  DrawImage(0, 0, portraitGraph[6], 1);
  EXPECT_EQ(test::PixelAt(0, 0), 0x00FF00u);
}

TEST_F(LevelUpScreen, ClosedWindowReturnsZeroWithTheRecordUnchanged) {
  const struct {
    const char* what;
    bool closedBefore;
    const char* input;
  } cases[] = {
      {"closed before the screen", true, "1 Z\n"},
      {"closed on its first frame", false, "1 Close\n1 Z\n"},
      {"closed after a move", false, "1 Down\n1 Close\n1 Z\n"},
  };
  for (const auto& c : cases) {
    Fresh();
    if (c.closedBefore) HeadlessRequestClose();
    EXPECT_EQ(Run(c.input), 0) << c.what;
    EXPECT_EQ(player.maxHp, 10.0f) << c.what;
    EXPECT_EQ(player.hp, 4.0f) << c.what;
    EXPECT_EQ(player.attackPower, 2.0f) << c.what;
    EXPECT_EQ(player.maxSp, 1.0f) << c.what;
  }
}

}  // namespace
