// The intermission menu and the skill screen run headlessly with scripted keys: the rows with and without
// the skill row, the walking player, the skills by stage number, the row the skill screen leaves for the
// menu, and where each row leads.
#include "scenes/intermission_menu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform.h"
#include "scenes/save_screens.h"
#include "shell/key_counters.h"
#include "shell/menu.h"
#include "shell/navigation.h"
#include "shell/shared_resources.h"
#include "stage/player.h"
#include "test_support.h"

namespace {

constexpr uint32_t kStanding = 0xFFFF00, kStandingDim = 0x808000;  // pose 0 at tint 255 and 128
constexpr uint32_t kWalking = 0x00FFFF, kWalkingDim = 0x008080;    // pose 1
constexpr uint32_t kArrow = 0xFFFF00;
constexpr int kWalkerRow = 230;  // a screen row the player's picture crosses and no menu text does

std::vector<uint32_t> ShownFrame() {
  return std::vector<uint32_t>(FramePixels(), FramePixels() + kScreenWidth * kScreenHeight);
}

// The frame of a menu as the rules draw it, on black: the rows (text and y) at x 300 and the arrow.
std::vector<uint32_t> ExpectedMenu(const std::vector<std::pair<const char*, int>>& rows, int arrowX,
                                   int arrowY) {
  SetTintColor(255, 255, 255);
  ClearScreen();
  for (const auto& [text, y] : rows) DrawTextAt(300, y, text, PackColor(255, 255, 255));
  DrawTextAt(arrowX, arrowY, "→", PackColor(255, 255, 0));
  return ShownFrame();
}

// The leftmost lit pixel of the walker's row: its x and colour, or x -1.
std::pair<int, uint32_t> WalkerEdge() {
  for (int x = 0; x < kScreenWidth; ++x) {
    if (test::PixelAt(x, kWalkerRow) != 0) return {x, test::PixelAt(x, kWalkerRow)};
  }
  return {-1, 0};
}

// The intermission row the arrow stands on, or -1.
int ArrowRow() {
  for (int y = 200; y < 366; ++y) {
    for (int x = 250; x < 266; ++x) {
      if (test::PixelAt(x, y) == kArrow) return (y - 200) / 50;
    }
  }
  return -1;
}

PlayerState Progress(int32_t skill) {
  PlayerState player{};
  player.maxHp = 12.0f;
  player.hp = 12.0f;
  player.maxSp = 1.5f;
  player.attackPower = 2.5f;
  player.skill = skill;
  player.graph[0] = player.graph[1] = player.graph[2] = -1;
  return player;
}

// The result of a screen (-1 when it was still open at the last present) and the frames whose keys it read.
struct ScreenEnd {
  int32_t result;
  int frames;
};

class MenuScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    previousWindow = messageWindowGraph;
    previousSound = soundSaved;
    previousStage = stageNumber;
    previousScene = sceneId;
    HeadlessReset();
    InitializePlatform();
    messageWindowGraph = -1;
    soundSaved = -1;
    test::WriteSolidPng("stand.png", 24, 32, 0xFF000000 | kStanding);
    test::WriteSolidPng("walk.png", 24, 32, 0xFF000000 | kWalking);
    standingGraph = LoadImageFromFile("stand.png", 0);
    walkingGraph = LoadImageFromFile("walk.png", 0);
  }
  void TearDown() override {
    for (int32_t& counter : keyHoldFrames) counter = 0;
    ShutdownPlatform();
    messageWindowGraph = previousWindow;
    soundSaved = previousSound;
    stageNumber = previousStage;
    sceneId = previousScene;
  }

  void GivePictures(PlayerState* player) const {
    player->graph[0] = standingGraph;
    player->graph[1] = walkingGraph;
  }

  // Runs a screen with the script as input; look sees the frame of every present, and the run stops at
  // the given present. Frame k of the intermission menu is shown by present k + 1. The screen opens as
  // from the scene loop: the tint at 255, the cursor where an earlier menu left it. zHeld: Z still down
  // from the scene or menu before.
  static ScreenEnd Run(int32_t (*screen)(PlayerState*), PlayerState* player, const std::string& script,
                       const std::function<void(int)>& look = {}, int lastPresent = 60, bool zHeld = false) {
    HeadlessReset();
    for (int32_t& counter : keyHoldFrames) counter = 0;
    if (zHeld) keyHoldFrames[kKeyZ] = 1;
    SetTintColor(255, 255, 255);
    menuCursor = 2;
    sceneId = SceneIntermission;
    HeadlessSetInput(test::Script(script));
    HeadlessSetPresentHook([&](int present) {
      if (look) look(present);
      return present < lastPresent;
    });
    int32_t result = -1;
    try {
      result = screen(player);
    } catch (const HeadlessStop&) {
    }
    return {result, HeadlessInputFrameCount()};
  }

  test::ScratchDir dir;
  int standingGraph = -1, walkingGraph = -1;
  int previousWindow = 0, previousSound = 0;
  int32_t previousStage = 0, previousScene = 0;
};

class IntermissionMenu : public MenuScreens {};
class SkillScreen : public MenuScreens {};

TEST_F(IntermissionMenu, TheSkillRowShowsOnceThePlayerOwnsASkill) {
  struct Case {
    int32_t skill;
    std::vector<std::pair<const char*, int>> rows;
  };
  const Case cases[] = {
      {0, {{"つづける", 200}, {"セーブする", 250}, {"タイトルへ", 300}}},
      {3, {{"つづける", 200}, {"スキルセット", 250}, {"セーブする", 300}, {"タイトルへ", 350}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    PlayerState player = Progress(c.skill);
    std::vector<uint32_t> shown;
    Run(
        RunIntermissionMenu, &player, "",
        [&](int present) {
          if (present == 2) shown = ShownFrame();
        },
        2);
    EXPECT_TRUE(shown == ExpectedMenu(c.rows, 250, 200));
  }
}

TEST_F(IntermissionMenu, ThePlayerWalksOffToTheLeftDimmedAfterTheFirstFrame) {
  PlayerState player = Progress(0);
  GivePictures(&player);
  player.x = 55;
  player.fy = 7.0f;
  player.facingLeft = 1;
  std::vector<std::pair<int, uint32_t>> shown;
  Run(
      RunIntermissionMenu, &player, "",
      [&](int present) {
        if (present >= 2) shown.push_back(WalkerEdge());
      },
      26);

  // Frame k shows the pose that frame k - 1 set, one pixel further left each frame.
  std::vector<std::pair<int, uint32_t>> expected;
  for (int k = 1; k <= 25; ++k) {
    const bool walking = (k - 1) % 20 > 5;
    const uint32_t colour = k == 1 ? kStanding : walking ? kWalkingDim : kStandingDim;
    expected.push_back({320 - k, colour});
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(player.x, 320);
  EXPECT_EQ(player.y, 320);
  EXPECT_EQ(player.fx, 320.0f);
  EXPECT_EQ(player.fy, 320.0f);
  EXPECT_EQ(player.facingLeft, 0);
}

TEST_F(SkillScreen, OffersMoreSkillsAsTheStagesAdvance) {
  using Rows = std::vector<std::pair<const char*, int>>;
  const Rows skills = {{"氷の魔弾", 200}, {"つらら落とし(威力＋２)", 250}, {"アイスウェイブ(威力－１)", 300}};
  struct Case {
    int32_t stage;
    int rows;
  };
  for (const Case& c : {Case{2, 1}, Case{9, 1}, Case{10, 2}, Case{14, 2}, Case{15, 3}, Case{20, 3}}) {
    SCOPED_TRACE(c.stage);
    stageNumber = c.stage;
    PlayerState player = Progress(0);
    std::vector<uint32_t> shown;
    // Up on the first skill wraps to the last one offered, and Z takes it.
    const ScreenEnd end = Run(RunSkillScreen, &player, "1 -\n1 Up\n1 Z\n", [&](int present) {
      if (present == 2) shown = ShownFrame();
    });
    EXPECT_EQ(end.result, 1);
    EXPECT_EQ(end.frames, 3);
    EXPECT_EQ(player.skill, c.rows);
    EXPECT_EQ(menuCursor, c.rows - 1);
    EXPECT_TRUE(shown == ExpectedMenu(Rows(skills.begin(), skills.begin() + c.rows), 270, 200));
  }
}

TEST_F(SkillScreen, XKeepsTheSkillAndOnlyAFreshZChooses) {
  struct Case {
    const char* script;
    bool zHeld;
    int32_t result;
    int frames;
    int32_t skill;
  };
  const Case cases[] = {
      {"1 Down\n1 X\n", false, 1, 2, 3},
      // Z held from the press that opened the screen waits for the next press.
      {"3 Z\n1 Down\n1 Z\n", true, 1, 5, 2},
      {"1 -\n1 Close\n", false, 0, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    stageNumber = 20;
    PlayerState player = Progress(3);
    const ScreenEnd end = Run(RunSkillScreen, &player, c.script, {}, 60, c.zHeld);
    EXPECT_EQ(end.result, c.result);
    EXPECT_EQ(end.frames, c.frames);
    EXPECT_EQ(player.skill, c.skill);
  }
}

TEST_F(IntermissionMenu, GoesOnFromTheRowTheSkillScreenLeft) {
  struct Case {
    const char* skillKeys;  // in the skill screen, after the Z that opened it
    int skillFrames;
    int32_t skillBefore, skillAfter;
    int arrowRow;
  };
  const Case cases[] = {
      {"1 X\n", 1, 3, 3, 0},          // back from the first skill: "つづける"
      {"1 Down\n1 Z\n", 2, 1, 2, 1},  // the second skill: "スキルセット"
      {"1 Up\n1 Z\n", 2, 1, 3, 2},    // the third: "セーブする"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skillKeys);
    stageNumber = 20;
    PlayerState player = Progress(c.skillBefore);
    GivePictures(&player);
    // The menu's frame after the skill screen read its keys.
    const int framesBefore = 2 + c.skillFrames + 1;
    int arrowRow = -2;
    uint32_t walker = 0;
    const ScreenEnd end =
        Run(RunIntermissionMenu, &player, std::string("1 Down\n1 Z\n") + c.skillKeys, [&](int) {
          if (HeadlessInputFrameCount() == framesBefore && arrowRow == -2) {
            arrowRow = ArrowRow();
            walker = WalkerEdge().second;
          }
        });
    EXPECT_EQ(end.result, -1);
    EXPECT_EQ(player.skill, c.skillAfter);
    EXPECT_EQ(arrowRow, c.arrowRow);
    EXPECT_EQ(walker, kStanding);  // the tint the skill screen kept: full brightness for one frame
  }
}

TEST_F(IntermissionMenu, EachRowLeadsOnAndEveryFailureEndsTheProgram) {
  struct Case {
    const char* what;
    int32_t skill;
    const char* script;
    bool zHeld;
    int32_t result;
    int32_t scene;
    int frames;
    bool saved;
  };
  const Case cases[] = {
      // The cursor starts on the first row, whatever an earlier menu left in it.
      {"go on", 0, "1 Z\n", false, 1, SceneStage, 1, false},
      {"title without a skill", 0, "1 Up\n1 Z\n", false, 1, SceneReset, 2, false},
      {"title with a skill", 2, "1 Up\n1 Z\n", false, 1, SceneReset, 2, false},
      {"save screen, back", 0, "1 Down\n1 Z\n1 X\n", false, 1, SceneIntermission, 3, false},
      {"save screen, saved", 2, "1 Down\n1 -\n1 Down\n1 Z\n1 -\n1 Z\n", false, 1, SceneIntermission, 6, true},
      {"Z held from the scene before", 0, "30 Z\n", true, -1, SceneIntermission, 59, false},
      {"closed in the menu", 2, "2 -\n1 Close\n", false, 0, SceneIntermission, 2, false},
      {"closed in the skill screen", 2, "1 Down\n1 Z\n1 Close\n", false, 0, SceneIntermission, 2, false},
      {"closed in the save screen", 0, "1 Down\n1 Z\n1 Close\n", false, 0, SceneIntermission, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("save_data1.dat");
    stageNumber = 12;
    PlayerState player = Progress(c.skill);
    const ScreenEnd end = Run(RunIntermissionMenu, &player, c.script, {}, 60, c.zHeld);
    EXPECT_EQ(end.result, c.result);
    EXPECT_EQ(sceneId, c.scene);
    EXPECT_EQ(end.frames, c.frames);
    EXPECT_EQ(stageNumber, 12);
    EXPECT_EQ(player.skill, c.skill);
    SaveRecord saved{};
    EXPECT_EQ(ReadSaveFile("save_data1.dat", &saved) == SaveFileState::Valid, c.saved);
    if (c.saved) {
      EXPECT_EQ(saved.stage, 12);
    }
  }
}

}  // namespace
