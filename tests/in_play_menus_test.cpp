// The pause and game-over menus run headlessly with scripted keys: which keys choose which row, keys
// held from before the menu, the game-over fade and its Z, the menu without a save point, and the dying
// enemies that finish behind the pause.
#include "stage/in_play_menus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform.h"
#include "shell/key_counters.h"
#include "shell/menu.h"
#include "stage/enemies.h"
#include "stage/play_scene.h"
#include "stage/player.h"
#include "stage/stage_data.h"
#include "test_support.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00;

// Whether any pixel of the box [x, x + w) x [y, y + h) has the colour.
bool BoxHas(int x, int y, int w, int h, uint32_t colour) {
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) {
      if (test::PixelAt(col, row) == colour) return true;
    }
  }
  return false;
}

// How a menu ended: its result (-1: still open when the run was stopped), menuCursor and the frames whose
// keys it read.
struct MenuEnd {
  int32_t result;
  int32_t cursor;
  int frames;
};

class InPlayMenus : public ::testing::Test {
 protected:
  void SetUp() override { Begin(""); }
  void TearDown() override {
    for (int32_t& counter : keyHoldFrames) counter = 0;
    ResetEnemyTables();
    ShutdownPlatform();
  }

  // A fresh platform with the script as input and no key held; the run stops at the given present.
  static void Begin(const std::string& script, int lastPresent = 100) {
    HeadlessReset();
    InitializePlatform();
    for (int32_t& counter : keyHoldFrames) counter = 0;
    HeadlessSetInput(test::Script(script));
    HeadlessSetPresentHook([lastPresent](int present) { return present < lastPresent; });
  }

  template <typename Menu>
  static MenuEnd Run(Menu menu) {
    int32_t result = -1;
    try {
      result = menu();
    } catch (const HeadlessStop&) {
    }
    return {result, menuCursor, HeadlessInputFrameCount()};
  }

  test::ScratchDir dir;
  PlayScene scene;
  PlayerState player{};
};

class PauseMenu : public InPlayMenus {
 protected:
  void SetUp() override {
    InPlayMenus::SetUp();
    MakeTileMap(&scene.stage, 40, 15);
    player.spGaugeGraph = -1;
  }

  // An active enemy standing at (x, 300) with a red 20 x 20 picture.
  static Enemy RedEnemyAt(int x) {
    test::WriteSolidPng("enemy.png", 20, 20, 0xFFFF0000);
    enemyGraph[3] = LoadImageFromFile("enemy.png");
    Enemy enemy{};
    enemy.graphicId = 3;
    enemy.x = x;
    enemy.y = 300;
    enemy.active = 1;
    return enemy;
  }

  // Opens the pause as the play scene does: in the frame in which S was pressed.
  MenuEnd Pause(const std::string& script, int lastPresent = 100) {
    Begin(script, lastPresent);
    keyHoldFrames[kKeyS] = 1;
    return Run([this] { return RunPauseMenu(&player, &scene); });
  }
};

TEST_F(PauseMenu, KeysChooseRowsOnFreshPressesOnly) {
  const struct {
    const char* script;
    MenuEnd end;
  } cases[] = {
      {"3 S\n1 -\n", {-1, kPauseContinue, 0}},               // the opening S held on does not close it
      {"3 S\n1 -\n1 S\n", {1, kPauseContinue, 5}},           // a new press does
      {"1 Down\n1 Z+X\n", {1, kPauseRestart, 2}},            // Z with X takes the row under the cursor
      {"1 Down\n1 X\n", {1, kPauseContinue, 2}},             // X alone continues
      {"1 Down\n1 -\n1 S\n", {1, kPauseContinue, 3}},        // S alone continues
      {"1 Up\n1 Z\n", {1, kPauseTitle, 2}},                  // Up on row 0 wraps to row 2
      {"1 Up\n1 -\n1 Down\n1 Z\n", {1, kPauseContinue, 4}},  // Down on row 2 wraps to row 0
      {"1 Down\n1 Close\n", {0, kPauseRestart, 1}},          // a failing loop head keeps the cursor
  };
  for (const auto& c : cases) {
    const MenuEnd end = Pause(c.script, 40);
    EXPECT_EQ(end.result, c.end.result) << c.script;
    EXPECT_EQ(end.cursor, c.end.cursor) << c.script;
    if (c.end.result >= 0) {
      EXPECT_EQ(end.frames, c.end.frames) << c.script;
    }
  }
}

TEST_F(PauseMenu, DrawsRowsAndArrowOverTheDimmedScene) {
  scene.enemies = {RedEnemyAt(400)};
  scene.activeEnemies = 1;
  // Present 1 shows the scene the menu opens over; present 2 the menu's first frame, with Down pressed.
  Pause("1 Down\n", 2);
  EXPECT_EQ(test::PixelAt(405, 305), 0x800000u);
  for (const int y : {100, 150, 200}) EXPECT_TRUE(BoxHas(120, y, 64, 16, kWhite)) << y;
  EXPECT_TRUE(BoxHas(80, 150, 16, 16, kYellow));
  EXPECT_FALSE(BoxHas(80, 100, 16, 16, kYellow));
}

// The pause opens in a frame whose screen the play scene has cleared: the frame it shows first is the
// dimmed scene it draws over, not black, and a dying enemy behind it takes no step.
TEST_F(PauseMenu, FirstFrameShowsTheDimmedSceneAndChangesNothing) {
  Enemy dying = RedEnemyAt(100);
  dying.frameCounter = -30;
  scene.enemies = {RedEnemyAt(400), dying};
  scene.activeEnemies = 2;
  ClearScreen();
  Pause("", 1);
  EXPECT_EQ(test::PixelAt(405, 305), 0x800000u);
  EXPECT_EQ(scene.enemies[1].frameCounter, -30);
  EXPECT_FALSE(BoxHas(120, 100, 64, 16, kWhite));
}

TEST_F(PauseMenu, DyingEnemiesFinishBehindItAndFireTheirEvents) {
  Enemy dying{};
  dying.active = 1;
  dying.frameCounter = -58;
  dying.eventId = 1;
  scene.enemies = {dying, Enemy{}};
  scene.activeEnemies = 1;
  const MenuEnd end = Pause("5 -\n1 S\n");
  EXPECT_EQ(end.result, 1);
  EXPECT_EQ(end.cursor, kPauseContinue);
  EXPECT_EQ(scene.enemies.size(), 1u);  // the waiting enemy stays
  EXPECT_EQ(scene.activeEnemies, 0);
  EXPECT_EQ(scene.stage.eventFlag[0], 1);
}

class GameOverMenu : public InPlayMenus {
 protected:
  MenuEnd Menu(const std::string& script, int32_t deathFrames, uint8_t savePointReached,
               int lastPresent = 100) {
    Begin(script, lastPresent);
    SetTintColor(1, 1, 1);  // as the fade left it
    return Run([&] { return RunGameOverMenu(&deathFrames, savePointReached); });
  }
};

TEST_F(GameOverMenu, FadeSetsTheTintAndZCutsItShort) {
  const struct {
    int32_t deathFrames;
    int32_t zCounter;
    int32_t deathFramesAfter;
    uint32_t brightness;
  } cases[] = {
      {180, 0, 180, 255},  // the fade's first frame
      {181, 0, 181, 253},  // two steps a frame
      {307, 0, 307, 1},    // its last
      {200, 1, 434, 1},    // a fresh Z: the next frame is drawn at brightness 1
      {200, 2, 200, 215},  // a held Z does nothing
  };
  for (const auto& c : cases) {
    Begin("");
    keyHoldFrames[kKeyZ] = c.zCounter;
    menuCursor = 2;
    int32_t deathFrames = c.deathFrames;
    EXPECT_EQ(RunGameOverMenu(&deathFrames, 1), 0);
    EXPECT_EQ(deathFrames, c.deathFramesAfter) << c.deathFrames;
    EXPECT_EQ(menuCursor, 0);
    EXPECT_EQ(HeadlessPresentCount(), 0);  // the fade runs in the play scene's frame, with no loop of its own
    DrawRect(0, 0, 4, 4, PackColor(255, 255, 255), 1);
    EXPECT_EQ(test::PixelAt(1, 1), c.brightness * 0x010101u) << c.deathFrames << " z " << c.zCounter;
  }
}

TEST_F(GameOverMenu, ChoosesOverAllRowsWithASavePointAndRowsOneAndTwoWithout) {
  const struct {
    const char* script;
    uint8_t savePoint;
    MenuEnd end;
  } cases[] = {
      {"1 Z\n", 1, {1, kGameOverResume, 1}},
      {"1 Up\n1 Z\n", 1, {1, kGameOverTitle, 2}},
      {"1 Down\n1 Z\n", 1, {1, kGameOverRestart, 2}},
      {"1 Z\n", 0, {1, kGameOverRestart, 1}},
      {"1 Down\n1 Z\n", 0, {1, kGameOverTitle, 2}},
      {"1 Down\n1 -\n1 Down\n1 Z\n", 0, {1, kGameOverRestart, 4}},
      {"1 Up\n1 Z\n", 0, {1, kGameOverTitle, 2}},
      {"1 Up\n1 -\n1 Up\n1 Z\n", 0, {1, kGameOverRestart, 4}},
      {"1 Down\n1 Close\n", 0, {0, kGameOverTitle, 1}},
  };
  for (const auto& c : cases) {
    const MenuEnd end = Menu(c.script, 435, c.savePoint);
    EXPECT_EQ(end.result, c.end.result) << c.script << " save point " << int{c.savePoint};
    EXPECT_EQ(end.cursor, c.end.cursor) << c.script << " save point " << int{c.savePoint};
    EXPECT_EQ(end.frames, c.end.frames) << c.script << " save point " << int{c.savePoint};
  }
}

TEST_F(GameOverMenu, ZHeldFromTheFadeDoesNotChoose) {
  // The fade's last frame is deathFrames 307; from 308 on the menu opens.
  Begin("3 Z\n1 -\n1 Down\n1 Z\n");
  keyHoldFrames[kKeyZ] = 1;
  int32_t deathFrames = 308;
  const MenuEnd end = Run([&] { return RunGameOverMenu(&deathFrames, 1); });
  EXPECT_EQ(end.result, 1);
  EXPECT_EQ(end.cursor, kGameOverRestart);
  EXPECT_EQ(end.frames, 6);
}

TEST_F(GameOverMenu, WithoutASavePointRowZeroIsNotDrawnAndTheRestIsFullBright) {
  Menu("", 435, 0, 2);
  EXPECT_FALSE(BoxHas(120, 100, 200, 16, kWhite));
  EXPECT_TRUE(BoxHas(120, 150, 64, 16, kWhite));
  EXPECT_TRUE(BoxHas(120, 200, 64, 16, kWhite));
  EXPECT_TRUE(BoxHas(80, 150, 16, 16, kYellow));
  EXPECT_FALSE(BoxHas(80, 100, 16, 16, kYellow));
}

}  // namespace
