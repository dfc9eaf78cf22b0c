// The in-stage dialogue run headlessly over a hand-built scene: which script a scenario plays, its reward
// and seen flag, what it returns, when Z turns a page, what a page looks like over the frozen scene, and
// missing or malformed scripts and ids.
#include "stage/in_stage_dialogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <numeric>
#include <optional>

#include "shell/dialogue_page.h"
#include "shell/key_counters.h"
#include "shell/shared_resources.h"
#include "stage/enemies.h"
#include "stage/play_scene.h"
#include "stage/player.h"
#include "test_support.h"

namespace {

constexpr const char* kOnePage = "<#1 #2 #0>\r\nHello\r\n";
constexpr const char* kTwoPages = "<#1 #0 #0>\r\nOne\r\n<#0 #2 #1>\r\nTwo\r\n";
// The one-page script's Z: a fresh press on the dialogue's 32nd frame, the page's 31st waiting frame.
constexpr const char* kTurnOnePage = "31 -\n1 Z\n";

// A 20 x 15 empty map with the camera at its first screen; portraits 1 and 2 are green pictures.
class PlayScenarios : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    ResetEnemyTables();
    for (int32_t& counter : keyHoldFrames) counter = 0;
    savedWindow = messageWindowGraph;
    for (int i = 0; i < 2; ++i) {
      savedGraph[i] = portraitGraph[i];
      savedOffset[i] = portraitOffsetY[i];
    }
    test::WriteSolidPng("portrait.png", 20, 20, 0xFF00FF00);
    portraitGraph[0] = portraitGraph[1] = LoadImageFromFile("portrait.png", 0);
    portraitOffsetY[0] = portraitOffsetY[1] = 0;
    test::WriteSolidPng("window.png", 8, 8, 0xFFFFFFFF);
    messageWindowGraph = LoadImageFromFile("window.png", 0);
    InitPlayer(&player);
    MakeTileMap(&scene.stage, 20, 15);
  }
  void TearDown() override {
    messageWindowGraph = savedWindow;
    for (int i = 0; i < 2; ++i) {
      portraitGraph[i] = savedGraph[i];
      portraitOffsetY[i] = savedOffset[i];
    }
    ResetEnemyTables();
    for (int32_t& counter : keyHoldFrames) counter = 0;
    ShutdownPlatform();
  }

  // Runs the scenario on an input script; the hook sees each present (1-based). Empty when the hook
  // stopped it, which no dialogue should need.
  std::optional<int32_t> Run(int32_t id, const std::string& input,
                             const std::function<bool(int)>& hook = nullptr) {
    HeadlessSetInput(test::Script(input));
    HeadlessSetPresentHook(hook ? hook : [](int present) { return present < 2000; });
    try {
      return PlayScenario(&scene, &player, id);
    } catch (const HeadlessStop&) {
      return std::nullopt;
    }
  }

  static int SeenCount(const PlayerState& p) {
    return std::accumulate(std::begin(p.seen), std::end(p.seen), 0);
  }

  test::ScratchDir dir;
  PlayScene scene;
  PlayerState player{};
  int savedWindow = 0;
  int savedGraph[2] = {};
  int savedOffset[2] = {};
};

TEST_F(PlayScenarios, ScenariosPlayTheirScriptsGiveTheirRewardsAndEndTheStage) {
  const struct {
    int32_t id;
    const char* script;
    float maxHpGain, maxSpGain;
    int32_t result;
  } cases[] = {
      {0, "sinario0.txt", 0, 0, 0},      {8, "sinario8.txt", 2, 0, 0},   {12, "sinario12.txt", 0, 0, 1},
      {14, "sinario14.txt", 0, 0.5f, 0}, {27, "sinario27.txt", 2, 1, 0}, {35, "sinario33.txt", 0, 0, 0},
      {36, "sinario34.txt", 0, 0, 1},    {37, "sinario35.txt", 0, 0, 0}, {38, "sinario36.txt", 0, 0, 1},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all("sozai");
    test::WriteText(std::string("sozai/") + c.script, kOnePage);
    HeadlessReset();
    InitPlayer(&player);
    player.hp = 4.0f;
    player.sp = 0.5f;
    EXPECT_EQ(Run(c.id, kTurnOnePage), c.result) << c.id;
    // The page was shown and turned: the script was there under its name.
    EXPECT_EQ(HeadlessInputFrameCount(), 32) << c.id;
    EXPECT_EQ(player.seen[c.id], 1) << c.id;
    EXPECT_EQ(SeenCount(player), 1) << c.id;
    EXPECT_EQ(player.maxHp, 10.0f + c.maxHpGain) << c.id;
    EXPECT_EQ(player.maxSp, 0.0f + c.maxSpGain) << c.id;
    EXPECT_EQ(player.hp, 4.0f) << c.id;
    EXPECT_EQ(player.sp, 0.5f) << c.id;
  }
}

TEST_F(PlayScenarios, MissingScriptShowsNoPageButKeepsRewardSeenAndEnd) {
  for (const int32_t id : {8, 12, 36}) {
    HeadlessReset();
    InitPlayer(&player);
    const int32_t expected = id == 8 ? 0 : 1;
    EXPECT_EQ(Run(id, ""), expected) << id;
    EXPECT_EQ(HeadlessPresentCount(), 0) << id;
    EXPECT_EQ(player.seen[id], 1) << id;
    EXPECT_EQ(player.maxHp, id == 8 ? 12.0f : 10.0f) << id;
  }
  // An empty script is shown as no page either.
  test::WriteText("sozai/sinario0.txt", "");
  HeadlessReset();
  EXPECT_EQ(Run(0, ""), 0);
  EXPECT_EQ(HeadlessPresentCount(), 0);
}

TEST_F(PlayScenarios, IdsOutsideTheTablePlayNothing) {
  test::WriteText("sozai/sinario0.txt", kOnePage);
  for (const int32_t id : {-1, 39, 49, 50, INT_MIN, INT_MAX}) {
    HeadlessReset();
    InitPlayer(&player);
    EXPECT_EQ(Run(id, kTurnOnePage), 0) << id;
    EXPECT_EQ(HeadlessPresentCount(), 0) << id;
    EXPECT_EQ(SeenCount(player), 0) << id;
    EXPECT_EQ(player.maxHp, 10.0f) << id;
  }
}

// The dialogue's frames are counted as UpdateKeyCounters reads them: frame 1 draws the first page, the
// waiting frames follow. The count at the return shows the frame whose Z turned the last page.
TEST_F(PlayScenarios, ZTurnsThePageOnlyOnceTheDialogueIsThirtyFramesOld) {
  const struct {
    const char* what;
    const char* script;
    const char* input;
    int lastFrame;
  } cases[] = {
      {"a press on the 31st frame counts", kOnePage, "31 -\n1 Z\n", 32},
      {"a press in the first 30 waiting frames does not", kOnePage, "30 -\n1 Z\n1 -\n1 Z\n", 33},
      {"Z held from the start never counts", kOnePage, "40 Z\n1 -\n1 Z\n", 42},
      {"on the second page a press counts at once", kTwoPages, "31 -\n1 Z\n1 -\n1 Z\n", 34},
      {"Z held over the turn does not turn the next page", kTwoPages, "31 -\n3 Z\n1 -\n1 Z\n", 36},
  };
  for (const auto& c : cases) {
    test::WriteText("sozai/sinario0.txt", c.script);
    HeadlessReset();
    for (int32_t& counter : keyHoldFrames) counter = 0;
    EXPECT_EQ(Run(0, c.input), 0) << c.what;
    EXPECT_EQ(HeadlessInputFrameCount(), c.lastFrame) << c.what;
  }
}

TEST_F(PlayScenarios, PageOverTheFrozenSceneLightsTheSpeakerOnly) {
  constexpr uint32_t kLit = 0x00FF00, kDim = 0x008000, kWhite = 0xFFFFFF;
  const struct {
    int32_t mode;
    uint32_t left, right;
  } cases[] = {{kPageLeftSpeaks, kLit, kDim},
               {kPageRightSpeaks, kDim, kLit},
               {kPageBothLit, kDim, kDim},
               {kPageLevelUp, kDim, kDim}};
  for (const auto& c : cases) {
    // The fifth line stands under the window at y 450; the sixth would stand at y 480, off the screen.
    test::WriteText("sozai/sinario0.txt",
                    "<#1 #2 #" + std::to_string(c.mode) + ">\r\nHello\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
    HeadlessReset();
    bool checked = false;
    // Present 1 comes before the page; present 2 shows it.
    Run(0, kTurnOnePage, [&](int present) {
      if (present != 2) return true;
      checked = true;
      EXPECT_EQ(test::PixelAt(35, 105), c.left) << c.mode;
      EXPECT_EQ(test::PixelAt(345, 105), c.right) << c.mode;
      EXPECT_EQ(test::PixelAt(30, 290), 0x323232u) << c.mode;  // the window at opacity 100 over black
      bool helloShown = false, fifthShown = false, outsideTheRows = false;
      for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 40; x < 100; ++x) {
          if (test::PixelAt(x, y) != kWhite) continue;
          if (y >= 330 && y < 346) helloShown = true;
          if (y >= 450 && y < 466) fifthShown = true;
          if ((y >= 436 && y < 450) || y >= 466) outsideTheRows = true;
        }
      }
      EXPECT_TRUE(helloShown) << c.mode;
      EXPECT_TRUE(fifthShown) << c.mode;
      EXPECT_FALSE(outsideTheRows) << c.mode;
      return true;
    });
    EXPECT_TRUE(checked) << c.mode;
  }
  // The tint is full again after the dialogue.
  ClearScreen();
  DrawImage(0, 0, portraitGraph[0], 1);
  EXPECT_EQ(test::PixelAt(0, 0), kLit);
}

// The dying enemies behind the dialogue go on one step per page, not per frame: one that has a step
// left finishes on the second page and fires its event.
TEST_F(PlayScenarios, DyingEnemiesStepOncePerPage) {
  const struct {
    const char* script;
    const char* input;
    size_t enemiesLeft;
    uint8_t eventFired;
  } cases[] = {{kOnePage, kTurnOnePage, 1, 0}, {kTwoPages, "31 -\n1 Z\n1 -\n1 Z\n", 0, 1}};
  for (const auto& c : cases) {
    test::WriteText("sozai/sinario0.txt", c.script);
    HeadlessReset();
    Enemy dying{};
    dying.active = 1;
    dying.x = 100;
    dying.y = 300;
    dying.frameCounter = -59;
    dying.eventId = 1;
    scene.enemies = {dying};
    scene.activeEnemies = 1;
    scene.stage.eventFlag[0] = 0;
    EXPECT_EQ(Run(0, c.input), 0);
    EXPECT_EQ(scene.enemies.size(), c.enemiesLeft);
    EXPECT_EQ(scene.activeEnemies, static_cast<int32_t>(c.enemiesLeft));
    EXPECT_EQ(scene.stage.eventFlag[0], c.eventFired);
  }
}

// A dialogue opens in a frame whose screen the play scene has cleared: its first frame shows the dimmed
// scene behind it, not black, and steps no dying enemy.
TEST_F(PlayScenarios, FirstFrameShowsTheDimmedSceneAndStepsNothing) {
  test::WriteText("sozai/sinario0.txt", kOnePage);
  Enemy dying{};
  dying.active = 1;
  dying.x = 100;
  dying.y = 300;
  dying.frameCounter = -30;
  scene.enemies = {dying};
  scene.activeEnemies = 1;
  test::WriteSolidPng("enemy.png", 20, 20, 0xFFFF0000);
  const int savedGraph = enemyGraph[0];
  enemyGraph[0] = LoadImageFromFile("enemy.png", 0);
  ClearScreen();
  EXPECT_EQ(Run(0, kTurnOnePage, [](int present) { return present < 1; }), std::nullopt);
  EXPECT_EQ(test::PixelAt(110, 305), 0x800000u);
  EXPECT_EQ(scene.enemies[0].frameCounter, -30);
  enemyGraph[0] = savedGraph;
}

TEST_F(PlayScenarios, ClosedWindowEndsItWithTheEndsStageFlag) {
  test::WriteText("sozai/sinario12.txt", kTwoPages);
  for (const char* input : {"5 -\n1 Close\n", "1 Close\n"}) {
    HeadlessReset();
    EXPECT_EQ(Run(12, input), 1) << input;
  }
}

// A script without proper headers still reaches its end page by page: it neither hangs nor reads past
// its bytes.
TEST_F(PlayScenarios, MalformedScriptEndsAfterItsPages) {
  test::WriteText("sozai/sinario0.txt", "no header\r\n<#x>\r\n<<\r\n<#99 #-5 #7>" + std::string(200, 'x'));
  std::string input = "31 -\n";
  for (int i = 0; i < 20; ++i) input += "1 Z\n1 -\n";
  EXPECT_EQ(Run(0, input), 0);
  // Five pages: the headerless line, "<#" with "x>", a lone "<", "<" with an empty row, and the last
  // header with its long row; each later page is drawn on one frame and turned on the next.
  EXPECT_EQ(HeadlessInputFrameCount(), 32 + 4 * 2);
}

}  // namespace
