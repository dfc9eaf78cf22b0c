// The stage-clear effect run headlessly: where the letters stand frame by frame, the length of the effect,
// the wait for a new Z press, a closed window, and the frozen scene behind it left as it was.
#include "stage/stage_clear_effect.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "shell/key_counters.h"
#include "shell/shared_resources.h"
#include "stage/enemies.h"
#include "stage/play_scene.h"
#include "stage/player.h"
#include "test_support.h"

namespace {

constexpr int kLetters = 7;

// Letter k is a single pixel of its own colour, which nothing of the dimmed scene can show (red 255).
uint32_t LetterColour(int k) { return 0xFF0000u | static_cast<uint32_t>(k * 0x20) << 8; }

struct Point {
  int x = -1, y = -1;
  bool operator==(const Point&) const = default;
};

// A 20 x 15 empty map with the camera at its first screen; no stage pictures.
class StageClear : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    for (int k = 0; k < kLetters; ++k) {
      const std::string path = "sozai/letter" + std::to_string(k) + ".png";
      test::WriteSolidPng(path, 1, 1, 0xFF000000u | LetterColour(k));
      savedGlyphs[k] = clearGlyphs[k];
      clearGlyphs[k] = LoadImageFromFile(path.c_str(), 0);
    }
    for (int32_t& counter : keyHoldFrames) counter = 0;
    InitPlayer(&player);
    MakeTileMap(&scene.stage, 20, 15);
  }
  void TearDown() override {
    if (savedEnemyGraph) enemyGraph[kEnemySlot] = *savedEnemyGraph;
    for (int k = 0; k < kLetters; ++k) clearGlyphs[k] = savedGlyphs[k];
    for (int32_t& counter : keyHoldFrames) counter = 0;
    ShutdownPlatform();
  }

  // Runs the effect on a script; the hook sees each present (1-based). Empty when the hook stopped it.
  std::optional<int32_t> Run(const std::string& script, const std::function<bool(int)>& hook = nullptr) {
    HeadlessSetInput(test::Script(script));
    HeadlessSetPresentHook(hook ? hook : [](int present) { return present < 2000; });
    try {
      return PlayStageClear(&scene, &player);
    } catch (const HeadlessStop&) {
      return std::nullopt;
    }
  }

  // Where each letter's pixel is on screen; (-1, -1) when it is missing or shows more than once.
  static std::vector<Point> LetterPositions() {
    std::vector<Point> found(kLetters);
    std::vector<int> seen(kLetters, 0);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        for (int k = 0; k < kLetters; ++k) {
          if (test::PixelAt(x, y) == LetterColour(k) && ++seen[k] == 1) found[k] = {x, y};
        }
      }
    }
    for (int k = 0; k < kLetters; ++k) {
      if (seen[k] != 1) found[k] = {};
    }
    return found;
  }

  // An active enemy standing at (300, 300) with a green 20 x 20 picture, put in the scene.
  Enemy& AddGreenEnemy() {
    if (!savedEnemyGraph) savedEnemyGraph = enemyGraph[kEnemySlot];
    test::WriteSolidPng("sozai/enemy.png", 20, 20, 0xFF00FF00u);
    enemyGraph[kEnemySlot] = LoadImageFromFile("sozai/enemy.png", 0);
    Enemy enemy{};
    enemy.x = 300;
    enemy.y = 300;
    enemy.graphicId = kEnemySlot;
    enemy.active = 1;
    scene.enemies.push_back(enemy);
    scene.activeEnemies = static_cast<int32_t>(scene.enemies.size());
    return scene.enemies.back();
  }

  static constexpr int kEnemySlot = 1;
  test::ScratchDir dir;
  std::optional<int> savedEnemyGraph;
  int savedGlyphs[kLetters] = {};
  PlayerState player{};
  PlayScene scene;
};

TEST_F(StageClear, LettersWhirlInToTheirRowAndStayOnePixelOffSome) {
  // Frame f is shown by present f + 2 (present 1 comes before the first frame is drawn).
  const struct {
    int frame;
    int x[kLetters];
    int y;
  } cases[] = {
      {0, {209, 32, 286, 188, 475, 427, 444}, 154},
      // The angle falls by a tenth of a radian per frame, not by whole radians every ten frames.
      {1, {206, 31, 278, 181, 470, 439, 438}, 143},
      {120, {90, 150, 190, 270, 360, 450, 540}, 100},
      {121, {90, 149, 190, 269, 360, 449, 539}, 100},
      {180, {90, 149, 190, 269, 360, 449, 539}, 100},
  };
  std::map<int, std::vector<Point>> seen;
  Run("", [&](int present) {
    seen[present - 2] = LetterPositions();
    return present < 182;
  });
  for (const auto& c : cases) {
    std::vector<Point> expected;
    for (int k = 0; k < kLetters; ++k) expected.push_back({c.x[k], c.y});
    EXPECT_EQ(seen[c.frame], expected) << "frame " << c.frame;
  }
}

TEST_F(StageClear, DrawsFrames0To180AndConfirmsOnTheFirstWaitingFrame) {
  // Z in the first waiting frame: 1 present before the loop, frames 0 to 179 presented by the loop, and
  // frame 180 presented by the wait before it reads the keys.
  EXPECT_EQ(Run("181 -\n1 Z\n"), 0);
  EXPECT_EQ(HeadlessInputFrameCount(), 182);
  EXPECT_EQ(HeadlessPresentCount(), 182);
  // The letters are drawn at full brightness over the dimmed scene, and the tint is left so.
  ClearScreen();
  DrawImage(10, 10, clearGlyphs[0], 1);
  EXPECT_EQ(test::PixelAt(10, 10), LetterColour(0));
}

TEST_F(StageClear, OnlyANewPressDuringTheWaitConfirms) {
  const struct {
    const char* name;
    int heldBefore;  // the Z counter when the effect starts
    const char* script;
    int confirmFrame;  // the input frame whose press ends the wait
  } cases[] = {
      {"pressed on the last drawn frame", 0, "180 -\n1 Z\n9 -\n1 Z\n", 191},
      {"held since before the clear", 10, "200 Z\n1 -\n1 Z\n", 202},
      {"held from during the whirl", 0, "100 -\n150 Z\n1 -\n1 Z\n", 252},
  };
  for (const auto& c : cases) {
    HeadlessReset();
    keyHoldFrames[kKeyZ] = c.heldBefore;
    EXPECT_EQ(Run(c.script), 0) << c.name;
    EXPECT_EQ(HeadlessInputFrameCount(), c.confirmFrame) << c.name;
    // Every waiting frame presents once.
    EXPECT_EQ(HeadlessPresentCount(), c.confirmFrame) << c.name;
  }
}

TEST_F(StageClear, ClosedWindowEndsTheEffectWithItsFailure) {
  const struct {
    const char* name;
    const char* script;
    int presents;
  } cases[] = {
      // Closed before frame 50 reads its keys: frames 0 to 49 were presented.
      {"while drawing", "50 -\n1 Close\n", 51},
      // The failed wait presents once more, and that present reports the closed window.
      {"while waiting", "200 -\n1 Close\n", 202},
  };
  for (const auto& c : cases) {
    HeadlessReset();
    EXPECT_EQ(Run(c.script), -1) << c.name;
    EXPECT_EQ(HeadlessPresentCount(), c.presents) << c.name;
  }
}

TEST_F(StageClear, DyingEnemyShowsItsOrdinaryPictureAndStays) {
  // One frame short of finishing its squeeze, carrying event 1.
  Enemy& enemy = AddGreenEnemy();
  enemy.frameCounter = -60;
  enemy.eventId = 1;

  bool fullPicture = false;
  EXPECT_EQ(Run("200 -\n1 Z\n",
                [&](int) {
                  // The camera shows the map as the screen: the picture spans x 300..319, dimmed to 128.
                  fullPicture = test::PixelAt(300, 300) == 0x008000u && test::PixelAt(319, 319) == 0x008000u;
                  return true;
                }),
            0);
  EXPECT_TRUE(fullPicture);
  ASSERT_EQ(scene.enemies.size(), 1u);
  EXPECT_EQ(scene.activeEnemies, 1);
  EXPECT_EQ(scene.enemies[0].frameCounter, -60);
  EXPECT_EQ(scene.stage.eventFlag[0], 0);
}

// The effect opens in a frame whose screen the play scene has cleared: its first frame shows the dimmed
// scene it draws over, without the letters, not black.
TEST_F(StageClear, FirstFrameShowsTheDimmedScene) {
  AddGreenEnemy();
  ClearScreen();
  EXPECT_EQ(Run("", [](int present) { return present < 1; }), std::nullopt);
  EXPECT_EQ(test::PixelAt(305, 305), 0x008000u);
  EXPECT_EQ(LetterPositions(), std::vector<Point>(kLetters));
}

}  // namespace
