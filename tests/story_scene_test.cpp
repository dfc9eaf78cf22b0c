// The story scene run headlessly: each story's script, picture and what follows it, story 4's first
// skill, lit portraits and the window, when Z turns a page, level-up pages, a story index the game does
// not have, missing files and a closed window.
#include "scenes/story_scene.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame.h"
#include "shell/dialogue_page.h"
#include "shell/key_counters.h"
#include "shell/navigation.h"
#include "shell/shared_resources.h"
#include "stage/player.h"
#include "test_support.h"

namespace {

constexpr uint32_t kRed = 0xFF0000, kLit = 0x00FF00, kDim = 0x008000;

constexpr const char* kOnePage = "<#1 #2 #0>\r\nHello\r\n";
constexpr const char* kTwoPages = "<#1 #0 #0>\r\nOne\r\n<#0 #2 #1>\r\nTwo\r\n";
// The first page is drawn on frame 1 and turned by a press on frame 2.
constexpr const char* kTurnOnePage = "1 -\n1 Z\n";

// Portraits 1 and 2 are green pictures, portrait 7 (the level-up screen's) blue, the window white; a
// story's picture is red in its top-left 100 x 100 pixels.
class StoryScene : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    for (int32_t& counter : keyHoldFrames) counter = 0;
    savedWindow = messageWindowGraph;
    for (int i : {0, 1, 6}) {
      savedGraph[i] = portraitGraph[i];
      savedOffset[i] = portraitOffsetY[i];
      portraitOffsetY[i] = 0;
    }
    test::WriteSolidPng("portrait.png", 20, 20, 0xFF00FF00);
    portraitGraph[0] = portraitGraph[1] = LoadImageFromFile("portrait.png", 0);
    test::WriteSolidPng("portrait7.png", 20, 20, 0xFF0000FF);
    portraitGraph[6] = LoadImageFromFile("portrait7.png", 0);
    test::WriteSolidPng("window.png", 8, 8, 0xFFFFFFFF);
    messageWindowGraph = LoadImageFromFile("window.png", 0);
    InitPlayer(&player);
  }
  void TearDown() override {
    messageWindowGraph = savedWindow;
    for (int i : {0, 1, 6}) {
      portraitGraph[i] = savedGraph[i];
      portraitOffsetY[i] = savedOffset[i];
    }
    for (int32_t& counter : keyHoldFrames) counter = 0;
    ShutdownPlatform();
  }

  // A content folder with only this script and picture.
  static void WriteStory(const std::string& script, const std::string& text,
                         const char* background = "mori.jpg") {
    std::filesystem::remove_all("sozai");
    test::WriteText("sozai/" + script, text);
    if (background) test::WriteSolidPng(std::string("sozai/") + background, 100, 100, 0xFFFF0000, false);
  }

  // Plays story `index` as the scene loop would start it. Empty when it was stopped for running on,
  // which no story should need.
  std::optional<int32_t> Run(int32_t index, const std::string& input,
                             const std::function<void(int)>& look = nullptr) {
    HeadlessReset();
    HeadlessSetInput(test::Script(input));
    // A story or screen that never ends is stopped rather than left hanging.
    HeadlessSetPresentHook([look](int present) {
      if (look) look(present);
      return present < 1000;
    });
    sceneId = SceneStory;
    stageNumber = index;
    try {
      return PlayStoryScene(&player);
    } catch (const HeadlessStop&) {
      return std::nullopt;
    }
  }

  test::ScratchDir dir;
  PlayerState player{};
  int savedWindow = 0;
  int savedGraph[16] = {};
  int savedOffset[16] = {};
};

// Stories 17 and 19 go on to a second story, which the scene loop plays at once; story 1 ends the game.
TEST_F(StoryScene, EachStoryPlaysItsScriptOverItsPictureAndSetsWhatFollows) {
  const struct {
    int32_t index;
    const char* script;
    const char* background;
    int32_t nextScene, nextStage;
  } cases[] = {
      {0, "Ssinario0.txt", "mori.jpg", SceneIntermission, 3},
      {1, "otamesinario.txt", "mori.jpg", SceneReset, 3},
      {2, "Ssinario1.txt", "mori.jpg", SceneIntermission, 4},
      {3, "Ssinario2.txt", "mori.jpg", SceneIntermission, 5},
      {4, "Ssinario3.txt", "mori.jpg", SceneIntermission, 6},
      {5, "Ssinario4.txt", "yukiyama.jpg", SceneIntermission, 7},
      {6, "Ssinario5.txt", "yukiyama.jpg", SceneIntermission, 8},
      {7, "Ssinario6.txt", "yukiyama.jpg", SceneIntermission, 9},
      {8, "Ssinario7.txt", "yukiyama.jpg", SceneIntermission, 10},
      {9, "Ssinario8.txt", "yukiyama.jpg", SceneIntermission, 11},
      {10, "Ssinario9.txt", "sougen1.jpg", SceneIntermission, 12},
      {11, "Ssinario10.txt", "sougen3.jpg", SceneIntermission, 13},
      {12, "Ssinario11.txt", "sougen3.jpg", SceneIntermission, 14},
      {13, "Ssinario12.txt", "sougen3.jpg", SceneIntermission, 15},
      {14, "Ssinario13.txt", "pano2.jpg", SceneIntermission, 16},
      {15, "Ssinario14.txt", "hatsudensyo_007_S2.jpg", SceneIntermission, 17},
      {16, "Ssinario15.txt", "hatsudensyo_007_S2.jpg", SceneIntermission, 18},
      {17, "Ssinario16.txt", "mansyon.jpg", SceneStory, 18},
      {18, "Ssinario17.txt", "s_tv.jpg", SceneIntermission, 19},
      {19, "Ssinario18.txt", "eki.jpg", SceneStory, 20},
      {20, "Ssinario19.txt", "hatsudensyo_007_S2.jpg", SceneIntermission, 20},
  };
  for (const auto& c : cases) {
    WriteStory(c.script, kOnePage, c.background);
    InitPlayer(&player);
    uint32_t picture = 0;
    EXPECT_EQ(Run(c.index, kTurnOnePage,
                  [&](int present) {
                    if (present == 2) picture = test::PixelAt(5, 5);
                  }),
              1)
        << c.index;
    // The page was shown and turned: the script and the picture were found under their names.
    EXPECT_EQ(HeadlessInputFrameCount(), 2) << c.index;
    EXPECT_EQ(picture, kRed) << c.index;
    EXPECT_EQ(sceneId, c.nextScene) << c.index;
    EXPECT_EQ(stageNumber, c.nextStage) << c.index;
    // Only story 4 grants a skill (its own test follows).
    EXPECT_EQ(player.skill, c.index == 4 ? 1 : 0) << c.index;
  }
}

TEST_F(StoryScene, StoryFourGrantsTheFirstSkillBeforeItsFirstPage) {
  const struct {
    const char* what;
    bool script;
    const char* input;
    int32_t result;
  } cases[] = {
      {"played to its end", true, kTurnOnePage, 1},
      {"cut short by a closed window", true, "1 Close\n", 0},
      {"without its script", false, "", 1},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all("sozai");
    if (c.script) WriteStory("Ssinario3.txt", kOnePage);
    InitPlayer(&player);
    player.maxSp = 1.5f;
    player.sp = 0.5f;
    int32_t skillOnFirstPresent = -1;
    EXPECT_EQ(Run(4, c.input,
                  [&](int present) {
                    if (present == 1) skillOnFirstPresent = player.skill;
                  }),
              c.result)
        << c.what;
    EXPECT_EQ(player.skill, 1) << c.what;
    EXPECT_EQ(player.maxSp, 2.5f) << c.what;
    EXPECT_EQ(player.sp, 2.5f) << c.what;
    // Without a script nothing is shown.
    EXPECT_EQ(skillOnFirstPresent, c.script ? 1 : -1) << c.what;
  }
}

TEST_F(StoryScene, IndexOutsideTheTableEndsTheProgramWithZeroBeforeDrawing) {
  WriteStory("Ssinario0.txt", kOnePage);
  for (const int32_t index : {-1, 21, 38, INT_MIN, INT_MAX}) {
    HeadlessReset();
    HeadlessSetInput(test::Script(kTurnOnePage));
    sceneId = SceneStory;
    stageNumber = index;
    int code = -1;
    try {
      PlayStoryScene(&player);
    } catch (const HeadlessExit& exit) {
      code = exit.code;
    }
    EXPECT_EQ(code, 0) << index;
    EXPECT_EQ(HeadlessPresentCount(), 0) << index;
    EXPECT_TRUE(HeadlessMessageBoxes().empty()) << index;
    EXPECT_EQ(sceneId, SceneStory) << index;
    EXPECT_EQ(stageNumber, index) << index;
  }
}

TEST_F(StoryScene, PageOverThePictureLightsTheSpeakerAndBothForModeTwo) {
  const struct {
    int32_t mode;
    uint32_t left, right;
  } cases[] = {{kPageLeftSpeaks, kLit, kDim},
               {kPageRightSpeaks, kDim, kLit},
               {kPageBothLit, kLit, kLit},
               {7, kDim, kDim}};
  for (const auto& c : cases) {
    WriteStory("Ssinario0.txt", "<#1 #2 #" + std::to_string(c.mode) + ">\r\nHello\r\n");
    bool checked = false;
    Run(0, kTurnOnePage, [&](int present) {
      if (present != 2) return;
      checked = true;
      EXPECT_EQ(test::PixelAt(5, 5), kRed) << c.mode;
      EXPECT_EQ(test::PixelAt(35, 105), c.left) << c.mode;
      EXPECT_EQ(test::PixelAt(345, 105), c.right) << c.mode;
      EXPECT_EQ(test::PixelAt(30, 290), 0x5A5A5Au) << c.mode;  // the window at opacity 180 over black
      bool helloShown = false;
      for (int y = 330; y < 346; ++y) {
        for (int x = 40; x < 80; ++x) helloShown |= test::PixelAt(x, y) == 0xFFFFFFu;
      }
      EXPECT_TRUE(helloShown) << c.mode;
    });
    EXPECT_TRUE(checked) << c.mode;
  }
}

// Rows go on below the window 30 pixels apart: a page of the header line and five text lines draws its
// fifth line at y 450, under the window, and differs from the page of its first three lines only in the
// rows at y 420 and 450.
TEST_F(StoryScene, APageOfSixLinesDrawsItsFifthTextLineBelowTheWindow) {
  const auto shownPage = [&](const std::string& lines) {
    WriteStory("Ssinario0.txt", "<#1 #2 #0>\r\n" + lines);
    std::vector<uint32_t> frame;
    Run(0, kTurnOnePage, [&](int present) {
      if (present == 2) frame.assign(FramePixels(), FramePixels() + kScreenWidth * kScreenHeight);
    });
    return frame;
  };
  const std::vector<uint32_t> three = shownPage("Row1\r\nRow2\r\nRow3\r\n");
  const std::vector<uint32_t> five = shownPage("Row1\r\nRow2\r\nRow3\r\nRow4\r\nRow5\r\n");
  ASSERT_EQ(five.size(), three.size());
  ASSERT_FALSE(five.empty());
  const auto inRow = [](int x, int y, int rowY) { return x >= 40 && x < 72 && y >= rowY && y < rowY + 16; };
  int changedInRows[2] = {0, 0};
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const size_t at = static_cast<size_t>(y) * kScreenWidth + x;
      if (five[at] == three[at]) continue;
      ASSERT_TRUE(inRow(x, y, 420) || inRow(x, y, 450)) << x << ", " << y;
      ASSERT_EQ(five[at], 0xFFFFFFu) << x << ", " << y;
      changedInRows[y >= 450] += 1;
    }
  }
  EXPECT_GT(changedInRows[0], 0);
  EXPECT_GT(changedInRows[1], 0);
  // Rows 1 to 3 stand where the page of three lines has them.
  for (int rowY : {330, 360, 390}) {
    bool lit = false;
    for (int y = rowY; y < rowY + 16; ++y) {
      for (int x = 40; x < 72; ++x) lit |= five[static_cast<size_t>(y) * kScreenWidth + x] == 0xFFFFFFu;
    }
    EXPECT_TRUE(lit) << rowY;
  }
}

// Frame k is the k-th read of the keys: frame 1 draws the first page, the waiting frames follow. The
// count at the return shows the frame whose Z turned the last page.
TEST_F(StoryScene, AFreshZPressTurnsThePageAtOnce) {
  const struct {
    const char* what;
    const char* script;
    int32_t zHeldBefore;
    const char* input;
    int lastFrame;
  } cases[] = {
      {"a press on the first waiting frame", kOnePage, 0, "1 -\n1 Z\n", 2},
      {"a press on the frame that draws the page is spent", kOnePage, 0, "1 Z\n1 -\n1 Z\n", 3},
      {"Z held from the previous scene", kOnePage, 4, "5 Z\n1 -\n1 Z\n", 7},
      {"Z held over a turn does not turn the next page", kTwoPages, 0, "1 -\n3 Z\n1 -\n1 Z\n", 6},
  };
  for (const auto& c : cases) {
    WriteStory("Ssinario0.txt", c.script);
    for (int32_t& counter : keyHoldFrames) counter = 0;
    keyHoldFrames[kKeyZ] = c.zHeldBefore;
    EXPECT_EQ(Run(0, c.input), 1) << c.what;
    EXPECT_EQ(HeadlessInputFrameCount(), c.lastFrame) << c.what;
  }
}

// A level-up page opens the level-up screen over the story's picture and its dimmed portraits and shows
// nothing of its own: no window, and its text is skipped; as the last page it ends the story.
TEST_F(StoryScene, LevelUpPageRunsTheScreenAndSkipsItsText) {
  const std::string levelUp = "<#1 #2 #9999>\r\nNever shown\r\nNor this\r\n";
  const std::string nextPage = "<#1 #0 #0>\r\nThree\r\n";
  // Two pages turned, then Down and Z on the level-up screen: half a point of attack power.
  const char* afterTwoPages = "1 -\n1 Z\n1 -\n1 Z\n1 -\n1 Down\n1 Z\n";
  const struct {
    const char* what;
    std::string script;
    std::string input;
    int lastFrame;
  } cases[] = {
      {"in the middle", kTwoPages + levelUp + nextPage, afterTwoPages + std::string("1 -\n1 Z\n"), 9},
      {"as the last page", kTwoPages + levelUp, afterTwoPages, 7},
      {"as the last page, its header alone", kTwoPages + std::string("<#1 #2 #9999>"), afterTwoPages, 7},
      {"as the first page", levelUp + nextPage, "1 -\n1 Down\n1 Z\n1 -\n1 Z\n", 5},
  };
  for (const auto& c : cases) {
    WriteStory("Ssinario0.txt", c.script);
    InitPlayer(&player);
    // Only the level-up screen's first present shows the picture without a window: every other page has
    // one, and the screen clears the picture away.
    int presentsWithoutWindow = 0;
    bool portraitsDimmed = false;
    const auto hook = [&](int) {
      if (test::PixelAt(5, 5) == kRed && test::PixelAt(30, 290) == 0) {
        presentsWithoutWindow += 1;
        portraitsDimmed = test::PixelAt(35, 105) == kDim && test::PixelAt(345, 105) == kDim;
      }
    };
    EXPECT_EQ(Run(0, c.input, hook), 1) << c.what;
    EXPECT_EQ(HeadlessInputFrameCount(), c.lastFrame) << c.what;
    EXPECT_EQ(presentsWithoutWindow, 1) << c.what;
    EXPECT_TRUE(portraitsDimmed) << c.what;
    EXPECT_EQ(player.attackPower, 2.5f) << c.what;
    EXPECT_EQ(player.maxHp, 10.0f) << c.what;
    EXPECT_EQ(sceneId, SceneIntermission) << c.what;
    EXPECT_EQ(stageNumber, 3) << c.what;
  }
}

TEST_F(StoryScene, MissingScriptGoesStraightOnAndMissingPictureIsBlack) {
  std::filesystem::remove_all("sozai");
  EXPECT_EQ(Run(2, kTurnOnePage), 1);
  EXPECT_EQ(HeadlessPresentCount(), 0);
  EXPECT_EQ(HeadlessInputFrameCount(), 0);
  EXPECT_EQ(sceneId, SceneIntermission);
  EXPECT_EQ(stageNumber, 4);

  WriteStory("Ssinario0.txt", kOnePage, nullptr);
  uint32_t picture = 1, leftPortrait = 0;
  EXPECT_EQ(Run(0, kTurnOnePage,
                [&](int present) {
                  if (present == 2) {
                    picture = test::PixelAt(5, 5);
                    leftPortrait = test::PixelAt(35, 105);
                  }
                  return present < 1000;
                }),
            1);
  EXPECT_EQ(picture, 0u);
  EXPECT_EQ(leftPortrait, kLit);
}

// A closed window ends the story with 0 and the scene and stage as they were, except in the wait of the
// last page, which only ends the wait: the script is over then. The script is closed either way.
TEST_F(StoryScene, ClosedWindowEndsTheStoryAndClosesTheScript) {
  const std::string levelUpInMiddle = std::string(kOnePage) + "<#1 #2 #9999>\r\n<#1 #0 #0>\r\nThree\r\n";
  const struct {
    const char* what;
    std::string script;
    const char* input;
    int32_t result;
  } cases[] = {
      {"before the first page", kTwoPages, "1 Close\n", 0},
      {"while a page before the last waits", kTwoPages, "1 -\n1 Close\n", 0},
      {"while the last page waits", kOnePage, "1 -\n1 Close\n", 1},
      {"in the level-up screen of a middle page", levelUpInMiddle, "1 -\n1 Z\n1 -\n1 Close\n", 0},
  };
  test::WriteText("probe.txt", "x");
  const int probe = OpenReadFile("probe.txt", 0);
  CloseReadFile(probe);
  for (const auto& c : cases) {
    WriteStory("Ssinario0.txt", c.script);
    InitPlayer(&player);
    EXPECT_EQ(Run(0, c.input), c.result) << c.what;
    EXPECT_EQ(sceneId, c.result == 1 ? SceneIntermission : SceneStory) << c.what;
    EXPECT_EQ(stageNumber, c.result == 1 ? 3 : 0) << c.what;
    EXPECT_EQ(player.attackPower, 2.0f) << c.what;
    // No file was left open: the next open gets the same handle as before the story.
    const int reopened = OpenReadFile("probe.txt", 0);
    EXPECT_EQ(reopened, probe) << c.what;
    CloseReadFile(reopened);
  }
}

// The sample content's stories, level-up pages included, play to their end with Z pressed again and
// again, whatever the level-ups choose.
TEST_F(StoryScene, SampleStoriesPlayToTheirEnd) {
  dir.LinkSampleContent();
  std::string input;
  for (int i = 0; i < 300; ++i) input += "1 Z\n1 -\n";
  for (int32_t index = 0; index < kStoryCount; ++index) {
    InitPlayer(&player);
    EXPECT_EQ(Run(index, input), 1) << index;
    EXPECT_LT(HeadlessInputFrameCount(), 600) << index;
    EXPECT_TRUE(sceneId == SceneIntermission || sceneId == SceneStory || sceneId == SceneReset) << index;
  }
}

}  // namespace
