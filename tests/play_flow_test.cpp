// How an attempt at a stage ends, run frame by frame through the play scene on small stages written by
// the test: the death sequence and its game-over menu, the pause menu's choices, the restart and the
// resume, event and time-up dialogues, and the stage clear that a dialogue brings, also to a dying player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/key_counters.h"
#include "shell/menu.h"
#include "shell/shared_resources.h"
#include "stage/enemies.h"
#include "stage/play_scene.h"
#include "stage/player.h"
#include "stage/stage_items.h"
#include "test_support.h"

namespace {

constexpr uint32_t kPlayerColour = 0xC08040;

// The files of the stages played here: stage 2; stage 4, whose second event gives maxHp + 2; stage 5, a
// boss stage whose second event ends it; stage 19, timed at 3600 frames, whose time-up ends it.
struct StageFiles {
  int stage;
  const char* map;
  const char* placements;
  const char* events;
};
constexpr StageFiles kStageFiles[] = {
    {2, "stage1.txt", "tekist1.txt", "evst1.txt"},
    {4, "stage3.txt", "tekist3.txt", "evst3.txt"},
    {5, "bossst1.txt", "tekinone.txt", "evboss1.txt"},
    {19, "stage13.txt", "tekist13.txt", "evst13.txt"},
};

// A dialogue of one page; "31 -\n1 Z\n" turns it (its 32 frames of input).
constexpr const char* kTurnPage = "31 -\n1 Z\n";
// The clear's letters whirl in for 181 frames, then a press of Z ends its wait.
constexpr const char* kConfirmClear = "185 -\n1 Z\n";

void WriteScenario(int file) {
  test::WriteText("sozai/sinario" + std::to_string(file) + ".txt", "<#0 #0 #0>\r\nHello\r\n");
}

class PlayFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = {soundDeath, soundFallDeath, soundStageClear};
    std::copy(std::begin(musicHandles), std::end(musicHandles), savedMusic);
    for (const char* pose : {"1", "2", "3"}) {
      test::WriteSolidPng(std::string("sozai/tarpi") + pose + ".PNG", 32, 40, 0xFF000000 | kPlayerColour);
    }
    test::WriteSolidPng("sozai/apple.png", 24, 24, 0xFFFF0000);
    test::WriteSolidPng("sozai/eventob.png", 16, 16, 0xFF0000FF);
    test::WriteSolidPng("sozai/mouse.PNG", 24, 16, 0xFF808080);
    InitializePlatform();
    ResetItemPictures();
    ResetEnemyTables();
    Begin("");
    NewPlayer();
  }
  void TearDown() override {
    for (int32_t& counter : keyHoldFrames) counter = 0;
    soundDeath = saved[0];
    soundFallDeath = saved[1];
    soundStageClear = saved[2];
    std::copy(std::begin(savedMusic), std::end(savedMusic), musicHandles);
    ResetItemPictures();
    ResetEnemyTables();
    ShutdownPlatform();
  }

  // A fresh run of the headless platform on this input, with the sounds the scene plays. A run that
  // hangs in a menu is stopped at the 5000th present.
  static void Begin(const std::string& script) {
    HeadlessReset();
    HeadlessSetInput(test::Script(script));
    HeadlessSetPresentHook([](int present) { return present < 5000; });
    soundDeath = test::LoadEmptySound("sozai/death.wav");
    soundFallDeath = test::LoadEmptySound("sozai/fall.wav");
    soundStageClear = test::LoadEmptySound("sozai/clear.wav");
    const int bgm = test::LoadEmptySound("sozai/bgm.wav");
    for (int& music : musicHandles) music = bgm;
    for (int32_t& counter : keyHoldFrames) counter = 0;
  }

  void NewPlayer() {
    InitPlayer(&player);
    player.inMap = 1;
  }

  // The stage's map (60 x 15 tiles, a floor on row 13 at y 416), placements and events, then the
  // play scene's set-up; the sound log starts after the music.
  void Load(int stage, const std::string& placements, const std::string& events) {
    const StageFiles* files = std::find_if(std::begin(kStageFiles), std::end(kStageFiles),
                                           [stage](const StageFiles& f) { return f.stage == stage; });
    test::WriteText(std::string("sozai/") + files->map,
                    test::MapText(60, 15, 15, [](int, int r) { return r == 13 ? 1 : 0; }));
    test::WriteText(std::string("sozai/") + files->placements, placements);
    test::WriteText(std::string("sozai/") + files->events, events);
    sceneId = SceneStage;
    stageNumber = stage;
    scene = PlayScene();
    SetUpPlayScene(&scene, &player);
    HeadlessClearSoundLog();
  }

  // One pass of the play scene's loop: its head, then the frame.
  PlayFrameResult Step() {
    PresentFrame();
    PumpMessages();
    ClearScreen();
    UpdateKeyCounters();
    return RunPlayFrame(&scene, &player);
  }

  static int Reads() { return HeadlessInputFrameCount(); }

  // The sound log as "+name" (started) and "-name" (stopped).
  static std::vector<std::string> Sounds() {
    std::vector<std::string> log;
    for (const HeadlessSoundEvent& event : HeadlessSoundLog())
      log.push_back((event.started ? "+" : "-") + event.name);
    return log;
  }

  static bool PlayerOnScreen() {
    const uint32_t* pixels = FramePixels();
    return std::find(pixels, pixels + kScreenWidth * kScreenHeight, kPlayerColour) !=
           pixels + kScreenWidth * kScreenHeight;
  }

  // The red of the middle of the first item, an apple, as the frame shows it.
  uint32_t AppleRed() const {
    const StageItem& apple = scene.items[0];
    return test::PixelAt(apple.x - scene.camX + 320 + 12, apple.y - scene.camY + 240 + 12) >> 16;
  }

  test::ScratchDir dir;
  PlayerState player{};
  PlayScene scene;
  std::vector<int> saved;
  int savedMusic[6] = {};
};

TEST_F(PlayFlow, DeathShowsTheBodyThenTheHopThenFadesAndOpensTheMenuAtFrame308) {
  for (const uint8_t inMap : {1, 0}) {
    SCOPED_TRACE(inMap ? "dead inside the map" : "fallen out of the map");
    Begin("308 -\n1 Z\n");
    NewPlayer();
    Load(2, "300 392 1101\r\n", "0\r\n");  // an apple on the floor, to watch the fade by
    player.hp = 0;
    player.inMap = inMap;
    int bodyFrames = 0, hopFrames = 0, fadeFrames = 0;
    for (int frame = 1; frame <= 307; ++frame) {
      ASSERT_EQ(Step(), kFrameGoesOn);
      ASSERT_EQ(scene.deathFrames, frame);
      ASSERT_EQ(Reads(), frame) << "the menu opened in frame " << frame;
      if (frame == 1) {
        EXPECT_TRUE(Sounds().empty());
      } else if (frame == 2) {
        EXPECT_EQ(Sounds(), std::vector<std::string>{inMap ? "+death.wav" : "+fall.wav"});
      }
      const bool shown = PlayerOnScreen();
      (frame < 60 ? bodyFrames : frame < 180 ? hopFrames : fadeFrames) += shown ? 1 : 0;
      // From frame 180 on each frame darkens the next one by 2; the last fade frame is drawn at 3.
      const int brightness = frame <= 180 ? 255 : 255 - (2 * (frame - 1) - 360);
      ASSERT_EQ(AppleRed(), static_cast<uint32_t>(brightness)) << "frame " << frame;
    }
    EXPECT_EQ(bodyFrames, inMap ? 59 : 0);
    EXPECT_EQ(hopFrames > 0, inMap == 1);
    EXPECT_EQ(fadeFrames, 0);
    EXPECT_EQ(Sounds().size(), 1u);

    // Frame 308 opens the menu: without a save point the cursor starts on the restart.
    EXPECT_EQ(Step(), kFrameGoesOn);
    EXPECT_EQ(Reads(), 309);
    EXPECT_EQ(scene.deathFrames, 0);
    EXPECT_EQ(player.hp, player.maxHp);
    EXPECT_EQ(player.inMap, 1);
  }
}

TEST_F(PlayFlow, ZOpensTheGameOverMenuInTheNextFrame) {
  const struct {
    int zFrame;
    int32_t deathFramesAfterZ;
    uint32_t lastBrightness;  // the scene's last frame before the menu
  } cases[] = {{10, 435, 255}, {100, 435, 255}, {200, 434, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("Z in death frame " + std::to_string(c.zFrame));
    Begin(std::to_string(c.zFrame - 1) + " -\n1 Z\n1 -\n1 Z\n");
    NewPlayer();
    Load(2, "300 392 1101\r\n", "0\r\n");
    player.hp = 0;
    std::vector<uint32_t> shown;  // the apple's red at each present
    HeadlessSetPresentHook([&](int present) {
      shown.push_back(scene.items.empty() ? 0 : AppleRed());
      return present < 5000;
    });
    for (int frame = 1; frame <= c.zFrame; ++frame) ASSERT_EQ(Step(), kFrameGoesOn);
    EXPECT_EQ(scene.deathFrames, c.deathFramesAfterZ);
    EXPECT_EQ(Reads(), c.zFrame);
    // The next frame draws the scene, then the menu takes its own Z: the restart.
    EXPECT_EQ(Step(), kFrameGoesOn);
    EXPECT_EQ(Reads(), c.zFrame + 2);
    EXPECT_EQ(scene.deathFrames, 0);
    EXPECT_EQ(player.hp, player.maxHp);
    // Present zFrame + 2 is the menu's first: it shows the play scene's frame zFrame + 1.
    ASSERT_GE(shown.size(), static_cast<size_t>(c.zFrame + 2));
    EXPECT_EQ(shown[c.zFrame + 1], c.lastBrightness);
  }
}

TEST_F(PlayFlow, MenuChoicesRestartResumeGoOnOrLeaveForTheTitle) {
  enum Outcome { kContinue, kRestart, kResume, kTitle };
  const struct {
    const char* name;
    bool pause;  // the pause menu, else the game-over menu (opening at death frame 308)
    bool dead;
    uint8_t inMap;
    uint8_t savePoint;
    const char* menuKeys;
    Outcome outcome;
  } cases[] = {
      {"game over, no save point: the cursor starts on the restart", false, true, 1, 0, "1 Z\n", kRestart},
      {"game over, no save point: Down reaches the title", false, true, 1, 0, "1 Down\n1 Z\n", kTitle},
      {"game over, no save point: Down twice skips the resume", false, true, 1, 0,
       "1 Down\n1 -\n1 Down\n1 Z\n", kRestart},
      {"game over, no save point: Up from the restart wraps to the title", false, true, 1, 0, "1 Up\n1 Z\n",
       kTitle},
      {"game over after a save point: the resume first", false, true, 1, 1, "1 Z\n", kResume},
      {"game over after a save point: Down, the restart", false, true, 1, 1, "1 Down\n1 Z\n", kRestart},
      {"game over after a fall: the resume brings the player into the map", false, true, 0, 1, "1 Z\n",
       kResume},
      {"pause while fallen out of the map: the restart", true, true, 0, 1, "1 -\n1 Down\n1 Z\n", kRestart},
      {"pause: Up wraps to the title", true, false, 1, 1, "1 -\n1 Up\n1 Z\n", kTitle},
      {"pause: Z on the first row goes on", true, false, 1, 0, "1 -\n1 Z\n", kContinue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Frame 2 swings the claw; frame 3 opens the menu.
    Begin(std::string("1 -\n1 X\n") + (c.pause ? "1 S\n" : "1 -\n") + c.menuKeys);
    NewPlayer();
    player.maxSp = 1.0f;
    player.sp = 0.25f;
    // Event 1's trigger at x 200, apples at 300 and 2000, a skill pickup at 1500.
    Load(2, "300 392 1101\r\n1500 392 1102\r\n2000 392 1101\r\n", "1\r\n2 x200\r\n");
    player.seen[0] = 1;  // event 1's dialogue was played on an earlier visit
    ASSERT_EQ(Step(), kFrameGoesOn);
    ASSERT_EQ(Step(), kFrameGoesOn);
    ASSERT_EQ(scene.stage.eventFlag[0], 1);  // the trigger fired and left
    ASSERT_EQ(scene.activeItems, 1);
    ASSERT_EQ(scene.spawnCursor, 2);
    ASSERT_FALSE(scene.attacks.empty());
    player.savePointReached = c.savePoint;
    player.saveX = 1200;
    player.saveY = 300;
    player.saveHp = 3;
    player.saveSp = 0.5f;
    player.actionLock = 4;  // a new attempt frees the player
    if (c.dead) {
      player.hp = 0;
      player.inMap = c.inMap;
      scene.deathFrames = c.pause ? 5 : 307;
    }
    const float hpBefore = player.hp;

    const PlayFrameResult result = Step();

    const bool newAttempt = c.outcome == kRestart || c.outcome == kResume;
    EXPECT_EQ(result, c.outcome == kTitle ? kFrameLeftForTitle : kFrameGoesOn);
    if (c.outcome == kTitle) {
      EXPECT_EQ(sceneId, SceneReset);
      EXPECT_EQ(player.hp, player.maxHp);
      EXPECT_EQ(player.savePointReached, 0);
      EXPECT_EQ(Sounds(), std::vector<std::string>{"-bgm.wav"});
      continue;
    }
    EXPECT_EQ(sceneId, SceneStage);
    EXPECT_TRUE(Sounds().empty());  // the music plays on
    if (!newAttempt) {
      EXPECT_EQ(scene.frameCount, 3);
      EXPECT_EQ(scene.spawnCursor, 2);
      EXPECT_EQ(player.hp, hpBefore);
      continue;
    }
    // A new attempt: everything of the stage built anew and waiting, the clock at 0.
    EXPECT_EQ(scene.frameCount, 0);
    EXPECT_EQ(scene.deathFrames, 0);
    EXPECT_EQ(scene.spawnCursor, 0);
    EXPECT_EQ(scene.activeEnemies, 0);
    EXPECT_EQ(scene.activeItems, 0);
    EXPECT_TRUE(scene.attacks.empty());
    ASSERT_EQ(scene.items.size(), 4u);
    for (const StageItem& item : scene.items) EXPECT_EQ(item.active, 0);
    EXPECT_EQ(scene.items[0].life, -3);  // the seen event's trigger leaves at its first update
    // The events, the dialogues seen, the save point and the maxima stay.
    EXPECT_EQ(scene.stage.eventFlag[0], 1);
    EXPECT_EQ(player.seen[0], 1);
    EXPECT_EQ(player.savePointReached, c.savePoint);
    EXPECT_EQ(player.maxHp, 10.0f);
    EXPECT_EQ(player.maxSp, 1.0f);
    EXPECT_EQ(player.vx, 0.0f);
    EXPECT_EQ(player.vy, 0.0f);
    EXPECT_EQ(player.invincible, 0);
    EXPECT_EQ(player.actionLock, 0);
    EXPECT_EQ(player.airborne, 1);
    EXPECT_EQ(player.inMap, 1);
    if (c.outcome == kRestart) {
      EXPECT_EQ(player.x, 100);
      EXPECT_EQ(player.fx, 100.0f);
      EXPECT_EQ(player.y, 100);
      EXPECT_EQ(player.fy, 100.0f);
      EXPECT_EQ(player.hp, 10.0f);
      EXPECT_EQ(player.sp, 1.0f);
    } else {
      EXPECT_EQ(player.x, 1200);
      EXPECT_EQ(player.fx, 1200.0f);
      EXPECT_EQ(player.y, 300);
      EXPECT_EQ(player.fy, 300.0f);
      EXPECT_EQ(player.hp, 3.0f);
      EXPECT_EQ(player.sp, 0.5f);
      // The first frame activates everything left of the save point's x + 520, behind it too.
      Step();
      EXPECT_EQ(scene.spawnCursor, 3);
    }
  }
}

TEST_F(PlayFlow, EventDialoguePlaysInTheFrameItFiresOnceWithItsReward) {
  // Stage 4's second event plays scenario 8. After it: three frames, a restart from the pause, three
  // frames.
  Begin(std::string("1 -\n1 -\n") + kTurnPage + "3 -\n1 S\n1 Down\n1 Z\n3 -\n");
  WriteScenario(8);
  Load(4, "", "2\r\n2 x5000\r\n2 x300\r\n");
  player.hp = 7.0f;
  Step();
  EXPECT_EQ(scene.stage.eventFlag[1], 0);
  EXPECT_EQ(Reads(), 1);
  Step();  // the trigger fires in the item step, the dialogue plays in the event step
  EXPECT_EQ(scene.stage.eventFlag[1], 1);
  EXPECT_EQ(player.seen[8], 1);
  EXPECT_EQ(Reads(), 2 + 32);
  EXPECT_EQ(player.maxHp, 12.0f);
  EXPECT_EQ(player.hp, 7.0f);
  for (int frame = 0; frame < 3; ++frame) Step();
  EXPECT_EQ(Reads(), 37);  // it does not play again

  // The restart keeps the event fired and the dialogue seen: its trigger leaves without a dialogue.
  Step();
  EXPECT_EQ(Reads(), 40);
  EXPECT_EQ(player.hp, 12.0f);
  for (int frame = 0; frame < 3; ++frame) Step();
  EXPECT_EQ(Reads(), 43);
  EXPECT_EQ(scene.stage.eventFlag[1], 1);
  EXPECT_EQ(scene.activeItems, 0);
  EXPECT_EQ(player.maxHp, 12.0f);
}

TEST_F(PlayFlow, EnemyFinishingBehindThePauseHasItsDialogueInTheNextFrame) {
  const struct {
    const char* name;
    const char* menuKeys;
    size_t enemiesAfter;
  } cases[] = {{"go on", "1 -\n1 Z\n", 0}, {"restart", "1 Down\n1 Z\n", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Begin(std::string("1 -\n1 S\n") + c.menuKeys + "1 -\n" + kTurnPage + "1 -\n");
    NewPlayer();
    WriteScenario(0);
    Load(2, "", "1\r\n0 x500 y400 b0\r\n");  // event 1's mouse
    Step();
    ASSERT_EQ(scene.activeEnemies, 1);
    scene.enemies[0].frameCounter = -60;  // the last step of its dying squeeze
    Step();                               // S: the pause, behind which the mouse finishes
    EXPECT_EQ(scene.stage.eventFlag[0], 1);
    EXPECT_EQ(scene.activeEnemies, 0);
    EXPECT_EQ(scene.enemies.size(), c.enemiesAfter);
    EXPECT_EQ(player.seen[0], 0);
    EXPECT_EQ(Reads(), 4);
    Step();
    EXPECT_EQ(player.seen[0], 1);
    EXPECT_EQ(Reads(), 5 + 32);
    Step();
    EXPECT_EQ(Reads(), 38);
  }
}

TEST_F(PlayFlow, DialogueThatEndsTheStageClearsADyingPlayer) {
  const struct {
    const char* name;
    int stage;
    const char* events;
    uint8_t inMap;
    int32_t deathFrames;
    std::vector<int> scenarios;  // the dialogues of the clearing frame, in order
    int32_t nextStage;
  } cases[] = {
      {"time-up during the hop", 19, "1\r\n2 x5000\r\n", 1, 100, {36}, 19},
      {"time-up in the fade, fallen out of the map", 19, "1\r\n2 x5000\r\n", 0, 290, {36}, 19},
      {"events while fallen out of the map", 5, "2\r\n2 x5000\r\n2 x300\r\n", 0, 0, {11, 12}, 4},
  };
  WriteScenario(11);
  WriteScenario(12);
  WriteScenario(34);  // scenario 36's script
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string script = "1 -\n1 -\n";
    for (size_t i = 0; i < c.scenarios.size(); ++i) script += kTurnPage;
    Begin(script + kConfirmClear);
    NewPlayer();
    player.maxSp = 1.0f;
    Load(c.stage, "", c.events);
    if (c.stage == 19) {
      ASSERT_EQ(scene.stage.timed, 1);
      ASSERT_EQ(scene.stage.eventCount, 1);
      scene.frameCount = scene.stage.timeLimit - 2;
      player.seen[36] = 1;  // the time-up plays whatever was seen
    }
    player.hp = 0;
    player.inMap = c.inMap;
    player.savePointReached = 1;
    scene.deathFrames = c.deathFrames;
    ASSERT_EQ(Step(), kFrameGoesOn);
    ASSERT_EQ(Reads(), 1);
    // The sounds as the last present of the clear effect's wait found them.
    std::vector<std::string> soundsInTheEffect;
    HeadlessSetPresentHook([&](int present) {
      soundsInTheEffect = Sounds();
      return present < 5000;
    });
    EXPECT_EQ(Step(), kFrameCleared);
    HeadlessSetPresentHook([](int present) { return present < 5000; });
    EXPECT_EQ(Reads(), 2 + 32 * static_cast<int>(c.scenarios.size()) + 186);
    for (const int id : c.scenarios) EXPECT_EQ(player.seen[id], 1) << id;
    // The music plays on under the whole effect and stops once the player has confirmed.
    EXPECT_EQ(soundsInTheEffect, std::vector<std::string>{"+clear.wav"});
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"+clear.wav", "-bgm.wav"}));
    EXPECT_EQ(sceneId, SceneStory);
    EXPECT_EQ(stageNumber, c.nextStage);
    EXPECT_EQ(player.hp, player.maxHp);
    EXPECT_EQ(player.sp, 1.0f);
    EXPECT_EQ(player.inMap, 1);
    EXPECT_EQ(player.x, 0);
    EXPECT_EQ(player.y, 0);
    EXPECT_EQ(player.savePointReached, 0);
  }
}

TEST_F(PlayFlow, FrameThatOpensThePauseDrawsNothingAndLeavesEscapeAlone) {
  // Frame 2 opens the pause with S and Escape held; the held S does not close it, Z does, Escape still
  // down. Frame 3 pauses the dead player; a new S closes the menu.
  Begin("1 -\n1 S+Esc\n3 S+Esc\n1 Esc\n1 Esc+Z\n1 S\n1 -\n1 S\n1 -\n");
  Load(2, "", "0\r\n");
  Step();
  ASSERT_TRUE(PlayerOnScreen());
  EXPECT_EQ(Step(), kFrameGoesOn);  // no exit: Escape is not tested
  EXPECT_EQ(Reads(), 2 + 5);
  EXPECT_EQ(menuCursor, 0);
  EXPECT_FALSE(PlayerOnScreen());  // the menu's frozen scene is what the next present shows
  EXPECT_EQ(scene.frameCount, 2);

  player.hp = 0;
  Step();
  EXPECT_EQ(Reads(), 10);
  EXPECT_EQ(scene.deathFrames, 0);  // the pause frame does not run the death sequence
  Step();
  EXPECT_EQ(scene.deathFrames, 1);
}

}  // namespace
