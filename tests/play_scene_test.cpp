// The play scene's frame on a small stage written by the test: activation, camera, item touches, the
// clear at the goal, the death sequence's sounds and Escape.
#include "stage/play_scene.h"

#include <gtest/gtest.h>

#include "shell/key_counters.h"
#include "shell/shared_resources.h"
#include "stage/player.h"
#include "stage/player_movement.h"
#include "test_support.h"

namespace {

// Stage 2 of the table reads stage1.txt, tekist1.txt and evst1.txt and starts the player at (100, 100).
// The map is 60 x 15 tiles with a floor of tile 1 on row 13 (y 416).
class PlayScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteText("sozai/stage1.txt",
                    test::MapText(60, 15, 15, [](int, int r) { return r == 13 ? 1 : 0; }));
    test::WriteSolidPng("sozai/tarpi1.PNG", 32, 40, 0xFFC08040);
    test::WriteSolidPng("sozai/apple.png", 24, 24, 0xFFFF0000);
    test::WriteSolidPng("sozai/goal1.png", 32, 64, 0xFF00FF00);
    test::WriteSolidPng("sozai/eventob.png", 16, 16, 0xFF0000FF);
    HeadlessReset();
    InitializePlatform();
    ResetItemPictures();
    InitPlayer(&player);
    player.inMap = 1;
    stageNumber = 2;
  }
  void TearDown() override {
    for (int32_t& counter : keyHoldFrames) counter = 0;
    ShutdownPlatform();
  }

  void Load(const std::string& placements, const std::string& events = "0\r\n") {
    test::WriteText("sozai/tekist1.txt", placements);
    test::WriteText("sozai/evst1.txt", events);
    SetUpPlayScene(&scene, &player);
  }

  PlayFrameResult Frame() { return RunPlayFrame(&scene, &player); }

  test::ScratchDir dir;
  PlayerState player{};
  PlayScene scene;
};

TEST_F(PlayScenes, SetUpPlacesThePlayerAndBuildsWaitingItems) {
  Load("700 300 1101\r\n300 300 1102\r\n");
  EXPECT_EQ(player.x, 100);
  EXPECT_EQ(player.fy, 100.0f);
  EXPECT_EQ(player.mapPixelW, 60 * 32);
  EXPECT_EQ(player.mapPixelH, 15 * 32);
  EXPECT_EQ(scene.camMaxX, 60 * 32 - 320);
  EXPECT_EQ(scene.camMaxY, 15 * 32 - 240);
  ASSERT_EQ(scene.items.size(), 2u);
  // In x order, inactive until activated.
  EXPECT_EQ(scene.items[0].type, ItemSpPickup);
  EXPECT_EQ(scene.items[1].type, ItemHpPickup);
  EXPECT_EQ(scene.items[0].active, 0);
  EXPECT_EQ(scene.activeItems, 0);
}

TEST_F(PlayScenes, ActivationReachesPxPlus520AndTheFirstScreen) {
  Load("639 300 1101\r\n819 300 1101\r\n820 300 1101\r\n2000 300 1101\r\n");
  ActivateObjects(&scene, 100);
  EXPECT_EQ(scene.activeItems, 1);  // below 640 from the first frame
  ActivateObjects(&scene, 300);
  EXPECT_EQ(scene.activeItems, 2);  // 819 = px + 519; 820 = px + 520 waits
  EXPECT_EQ(scene.spawnCursor, 2);
  EXPECT_EQ(scene.items[1].active, 1);
  EXPECT_EQ(scene.items[2].active, 0);
  ActivateObjects(&scene, 100);  // walking back undoes nothing
  EXPECT_EQ(scene.activeItems, 2);
}

TEST_F(PlayScenes, EnemiesAndItemsActivateInListOrderEachInItsOwnList) {
  Load("2000 300 1101\r\n100 300 1\r\n5000 300 1102\r\n3000 300 1\r\n");
  ActivateObjects(&scene, 100);
  EXPECT_EQ(scene.activeEnemies, 1);  // only the enemy at x 100 lies in the first screen
  EXPECT_EQ(scene.activeItems, 0);
  EXPECT_EQ(scene.spawnCursor, 1);
  // With spawnAll every waiting object is activated at once, whatever its x.
  scene.stage.spawnAll = 1;
  ActivateObjects(&scene, 100);
  EXPECT_EQ(scene.spawnCursor, 4);
  EXPECT_EQ(scene.activeEnemies, 2);
  EXPECT_EQ(scene.activeItems, 2);
  for (const Enemy& enemy : scene.enemies) EXPECT_EQ(enemy.active, 1);
  for (const StageItem& item : scene.items) EXPECT_EQ(item.active, 1);
}

TEST_F(PlayScenes, CameraStaysWithinTheMap) {
  Load("");
  const struct {
    int px, py, camX, camY;
  } cases[] = {{100, 100, 320, 240},
               {319, 239, 320, 240},
               {900, 300, 900, 240},
               {1700, 100, 60 * 32 - 320, 240},
               {600, 5000, 600, 15 * 32 - 240}};
  for (const auto& c : cases) {
    UpdateCamera(&scene, c.px, c.py);
    EXPECT_EQ(scene.camX, c.camX) << c.px;
    EXPECT_EQ(scene.camY, c.camY) << c.py;
  }
}

TEST_F(PlayScenes, TheGoalClearsTheStageWithTheMaximaBack) {
  // The goal stands where the player lands.
  Load("96 352 1211\r\n");
  player.hp = 4;
  player.savePointReached = 1;
  // The clear's letters whirl in for 181 frames, then a press of Z ends the wait.
  HeadlessSetInput(test::Script("185 -\n1 Z\n"));
  PlayFrameResult result = kFrameGoesOn;
  for (int frame = 0; frame < 60 && result == kFrameGoesOn; ++frame) result = Frame();
  EXPECT_EQ(result, kFrameCleared);
  EXPECT_EQ(sceneId, SceneStory);
  EXPECT_EQ(stageNumber, 0);  // the story that follows stage 2
  EXPECT_EQ(player.hp, player.maxHp);
  EXPECT_EQ(player.x, 0);
  EXPECT_EQ(player.savePointReached, 0);
}

TEST_F(PlayScenes, DeadBodyTakesNoPickupAndReachesNoSavePoint) {
  // An apple and a save point where the player starts; dead, the body does not move.
  Load("96 100 1101\r\n100 100 1201\r\n");
  player.hp = 0;
  for (int frame = 0; frame < 5; ++frame) Frame();
  EXPECT_EQ(player.hp, 0.0f);
  EXPECT_EQ(player.savePointReached, 0);
  EXPECT_EQ(scene.activeItems, 2);
  // Alive, the same touches take the apple and reach the save point.
  player.hp = 5;
  Frame();
  EXPECT_EQ(player.hp, 8.0f);
  EXPECT_EQ(player.savePointReached, 1);
  EXPECT_EQ(player.saveHp, 8);
}

TEST_F(PlayScenes, EventTriggersFireAtTheirFirstUpdate) {
  // Two neighbours that finish in the same frame both leave in that frame's item step.
  Load("", "2\r\n2 x300\r\n2 x310\r\n");
  EXPECT_EQ(scene.stage.eventFlag[0], 0);
  Frame();  // activated in this frame
  EXPECT_EQ(scene.stage.eventFlag[0], 0);
  EXPECT_EQ(scene.activeItems, 2);
  Frame();  // updated, finished, removed
  EXPECT_EQ(scene.stage.eventFlag[0], 1);
  EXPECT_EQ(scene.stage.eventFlag[1], 1);
  EXPECT_EQ(scene.activeItems, 0);
  EXPECT_TRUE(scene.items.empty());
}

TEST_F(PlayScenes, EnemyHitBlinkHidesItInSixFramesOfTwelve) {
  test::WriteSolidPng("sozai/mouse.PNG", 24, 16, 0xFF808080);
  Load("", "1\r\n0 x500 y300 b0\r\n");
  Frame();  // activated
  ASSERT_EQ(scene.activeEnemies, 1);
  // hitStun before the frame; the enemy's update takes one off before it is drawn.
  const struct {
    int32_t hitStun;
    bool drawn;
  } cases[] = {{121, false}, {120, true}, {7, true}, {6, false}, {1, true}, {0, true}};
  for (const auto& c : cases) {
    Enemy& enemy = scene.enemies[0];
    enemy.hitStun = c.hitStun;
    ClearScreen();
    Frame();
    const uint32_t middle = test::PixelAt(enemy.x - scene.camX + 320 + 12, enemy.y - scene.camY + 240 + 8);
    EXPECT_EQ(middle == 0x808080u, c.drawn) << "hitStun " << c.hitStun;
  }
}

TEST_F(PlayScenes, EnemyDyingOnSpikesIsRemovedAfterItsPuffAndFiresItsEvent) {
  // Spikes under x 320..351: the event's mouse (kind 501) drops onto them.
  test::WriteText("sozai/stage1.txt",
                  test::MapText(60, 15, 15, [](int c, int r) { return r == 13 ? (c == 10 ? 201 : 1) : 0; }));
  test::WriteSolidPng("sozai/mouse.PNG", 24, 16, 0xFF808080);
  Load("", "1\r\n0 x324 y300 b0\r\n");
  ASSERT_EQ(scene.enemies.size(), 1u);
  EXPECT_EQ(scene.enemies[0].eventId, 1);
  int diedAt = -1;
  for (int frame = 1; frame <= 120 && !scene.enemies.empty(); ++frame) {
    Frame();
    if (diedAt < 0 && !scene.enemies.empty() && scene.enemies[0].frameCounter < 0) diedAt = frame;
    if (!scene.enemies.empty()) {
      EXPECT_EQ(scene.stage.eventFlag[0], 0);
    }
  }
  ASSERT_GT(diedAt, 0);
  EXPECT_TRUE(scene.enemies.empty());
  EXPECT_EQ(scene.activeEnemies, 0);
  EXPECT_EQ(scene.stage.eventFlag[0], 1);
}

TEST_F(PlayScenes, DeathSequenceSoundsInItsSecondFrame) {
  test::WriteText("sozai/se_zorvakeen_magical06.ogg", "OggS fake");
  test::WriteText("sozai/se_zorvakeen_magical08.ogg", "OggS fake");
  LoadSharedResources();
  Load("");
  for (const bool inMap : {true, false}) {
    HeadlessClearSoundLog();
    scene.deathFrames = 0;
    player.hp = 0;
    player.inMap = inMap ? 1 : 0;
    Frame();
    EXPECT_TRUE(HeadlessSoundLog().empty());
    Frame();
    ASSERT_EQ(HeadlessSoundLog().size(), 1u);
    EXPECT_EQ(HeadlessSoundLog()[0].name,
              inMap ? "se_zorvakeen_magical06.ogg" : "se_zorvakeen_magical08.ogg");
    EXPECT_EQ(scene.deathFrames, 2);
  }
  // Z in the body's frames jumps the count to 435.
  keyHoldFrames[kKeyZ] = 1;
  Frame();
  EXPECT_EQ(scene.deathFrames, 435);
}

TEST_F(PlayScenes, DeathSequenceShowsTheBodyThenTheHop) {
  // The body lies at (100, 100); its top-left corner is only lit while it lies, its middle (116, 120)
  // also in the first frame of the hop, which turns it about that point.
  const struct {
    bool inMap;
    int frames;
    bool corner, middle;
  } cases[] = {{true, 1, true, true},    {true, 59, true, true},    {true, 60, false, true},
               {true, 61, false, false}, {true, 180, false, false}, {false, 59, false, false},
               {false, 60, false, false}};
  for (const auto& c : cases) {
    scene = PlayScene();
    Load("");
    player.hp = 0;
    player.inMap = c.inMap ? 1 : 0;
    player.invincible = 24;  // would hide the body in the blink; the sequence clears it first
    for (int frame = 0; frame < c.frames; ++frame) {
      ClearScreen();
      Frame();
    }
    EXPECT_EQ(scene.deathFrames, c.frames);
    EXPECT_EQ(player.invincible, 0);
    EXPECT_EQ(test::PixelAt(101, 101) == 0xC08040u, c.corner) << c.inMap << " " << c.frames;
    EXPECT_EQ(test::PixelAt(116, 120) == 0xC08040u, c.middle) << c.inMap << " " << c.frames;
  }
  // Z cuts the hop short as it does the body's frames.
  keyHoldFrames[kKeyZ] = 1;
  scene.deathFrames = 99;
  Frame();
  EXPECT_EQ(scene.deathFrames, 435);
}

TEST_F(PlayScenes, EscapeEndsTheProgramAtTheEndOfTheFrame) {
  Load("");
  HeadlessSetInput(test::Script("1 Esc\n"));
  UpdateKeyCounters();
  try {
    Frame();
    FAIL() << "the frame went on";
  } catch (const HeadlessExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
}

}  // namespace
