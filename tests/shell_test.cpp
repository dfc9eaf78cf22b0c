// The program's start, the scene loop, the key-hold counters and the shared resources.
#include <gtest/gtest.h>

#include "shell/key_counters.h"
#include "shell/shared_resources.h"
#include "stage/player.h"
#include "test_support.h"

namespace {

// The script holds Z and A for three frames, then D and Q for one, then nothing. Each counter
// climbs by one per held frame and drops straight back to 0 on the first frame without its key, so
// Z reads 1, 2, 3, 0, 0 and D reads 0, 0, 0, 1, 0.
TEST(KeyCounters, CountHeldFramesAndResetOnRelease) {
  HeadlessReset();
  HeadlessSetInput(test::Script("3 Z+A\n1 D+Q\n1 -\n"));
  std::vector<int> z, a, d, q;
  for (int i = 0; i < 5; ++i) {
    // Every frame of this script reads its keys without error, so the update returns 0 each time.
    EXPECT_EQ(UpdateKeyCounters(), 0);
    z.push_back(keyHoldFrames[kKeyZ]);
    a.push_back(keyHoldFrames[kKeyA]);
    d.push_back(keyHoldFrames[kKeyD]);
    q.push_back(keyHoldFrames[kKeyQ]);
  }
  EXPECT_EQ(z, (std::vector<int>{1, 2, 3, 0, 0}));
  EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 0, 0}));
  EXPECT_EQ(d, (std::vector<int>{0, 0, 0, 1, 0}));
  EXPECT_EQ(q, (std::vector<int>{0, 0, 0, 1, 0}));
}

// All eleven key names are held in one frame. The 256 counters summing to exactly 11, with each
// named index at 1, shows that no two names share a counter and that no other counter moves.
TEST(KeyCounters, EveryFedKeyUsesItsOwnIndex) {
  HeadlessReset();
  HeadlessSetInput(test::Script("1 Down+Left+Right+Up+Z+X+C+A+S+D+Q\n"));
  UpdateKeyCounters();
  int fed = 0;
  for (int i = 0; i < 256; ++i) fed += keyHoldFrames[i];
  EXPECT_EQ(fed, 11);
  for (int key : {kKeyDown, kKeyLeft, kKeyRight, kKeyUp, kKeyZ, kKeyX, kKeyC, kKeyA, kKeyS, kKeyD, kKeyQ}) {
    EXPECT_EQ(keyHoldFrames[key], 1) << key;
  }
  // A frame past the end of the one-step script leaves Z counted as released.
  UpdateKeyCounters();
  EXPECT_EQ(keyHoldFrames[kKeyZ], 0);
}

// Comment and blank lines yield no step, so five lines give three steps. Key names combine into
// bit flags, while Esc and Close set their own flags. An unknown key name fails the parse with its
// line number in the error, and so does a count that is not a non-negative integer.
TEST(InputScript, RejectsMalformedLinesByNumber) {
  std::vector<HeadlessStep> steps;
  std::string error;
  EXPECT_TRUE(ParseInputScript("# comment\n\n2 Left+Z\n1 Esc\n1 Close\n", &steps, &error));
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].bits, static_cast<uint32_t>(kInputLeft | kInputZ));
  EXPECT_TRUE(steps[1].escape);
  EXPECT_TRUE(steps[2].close);
  EXPECT_FALSE(ParseInputScript("1 -\n2 Jump\n", &steps, &error));
  EXPECT_NE(error.find("line 2"), std::string::npos);
  EXPECT_FALSE(ParseInputScript("x Z\n", &steps, &error));
  EXPECT_FALSE(ParseInputScript("-1 Z\n", &steps, &error));
}

// On frame 1, every non-black pixel must lie in the box x >= 260, y 240..255, and at least one of
// them must be grey 0x808080.
TEST(SceneLoop, LoadingTextIsGreyAtItsPlaceUntilTheTitle) {
  test::ScratchDir dir;
  dir.LinkSampleContent();
  static PlayerState player;
  bool grey = false, elsewhere = false;
  test::RunGame(
      "",
      [&](int frame) {
        if (frame == 1) {
          for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
              const uint32_t pixel = test::PixelAt(x, y);
              if (pixel == 0) continue;
              const bool inside = x >= 260 && y >= 240 && y < 256;
              if (inside && pixel == 0x808080u) grey = true;
              if (!inside) elsewhere = true;
            }
          }
        }
        // The run goes on while the hook returns true, so it stops once the hook has looked at
        // frame 1.
        return frame < 1;
      },
      &player);
  EXPECT_TRUE(grey);
  EXPECT_FALSE(elsewhere);
}

TEST(SceneLoop, ClosingTheWindowEndsWithZero) {
  test::ScratchDir dir;
  dir.LinkSampleContent();
  static PlayerState player;
  EXPECT_EQ(test::RunGame("10 -\n1 Close\n", nullptr, &player), 0);
  // The close is seen before the eleventh frame reads its keys.
  EXPECT_EQ(HeadlessInputFrameCount(), 10);
}

// Scene 7 is outside the scenes and no content is linked, yet the loop still ends with 0 after a
// single present.
TEST(SceneLoop, SceneNumberOutsideTheScenesEndsWithZero) {
  test::ScratchDir dir;
  static PlayerState player;
  ProgramStart start;
  start.override = true;
  start.sceneId = 7;
  start.stageNumber = 3;
  EXPECT_EQ(test::RunGame("", nullptr, &player, start), 0);
  EXPECT_EQ(HeadlessPresentCount(), 1);  // only the loading text
}

// The player starts with values that differ from the start values. Within five frames the reset
// scene puts them back, clears the seen flags, sets stage 1 and moves on to the title.
TEST(SceneLoop, ResetGivesTheStartValuesAndTheTitle) {
  test::ScratchDir dir;
  dir.LinkSampleContent();
  static PlayerState player;
  player.hp = 3;
  player.attackPower = 9;
  player.skill = 2;
  player.seen[5] = 1;
  ProgramStart start;
  start.override = true;
  start.sceneId = SceneReset;
  start.stageNumber = 9;
  EXPECT_EQ(test::RunGame(
                "5 -\n", [](int frame) { return frame < 5; }, &player, start),
            0);
  EXPECT_EQ(sceneId, SceneTitle);
  EXPECT_EQ(stageNumber, 1);
  EXPECT_EQ(player.hp, 10.0f);
  EXPECT_EQ(player.maxHp, 10.0f);
  EXPECT_EQ(player.attackPower, 2.0f);
  EXPECT_EQ(player.skill, 0);
  EXPECT_EQ(player.seen[5], 0);
  EXPECT_EQ(player.inMap, 1);
}

// The start values are fixed numbers, while each pose's width and height come from the size of the
// 30 x 44 picture, the only player picture written.
TEST(InitPlayer, StartValues) {
  test::ScratchDir dir;
  test::WriteSolidPng("sozai/tarpi1.PNG", 30, 44, 0xFF336699);
  HeadlessReset();
  InitializePlatform();
  PlayerState player{};
  player.seen[38] = 1;
  player.savePointReached = 1;
  player.sp = 2;
  InitPlayer(&player);
  EXPECT_EQ(player.hp, 10.0f);
  EXPECT_EQ(player.maxHp, 10.0f);
  EXPECT_EQ(player.attackPower, 2.0f);
  EXPECT_EQ(player.sp, 0.0f);
  EXPECT_EQ(player.maxSp, 0.0f);
  EXPECT_EQ(player.skill, 0);
  EXPECT_EQ(player.seen[38], 0);
  EXPECT_EQ(player.savePointReached, 0);
  EXPECT_EQ(player.x, 100);
  EXPECT_EQ(player.y, 100);
  EXPECT_EQ(player.airborne, 1);
  for (int pose = 0; pose < 3; ++pose) {
    EXPECT_EQ(player.width[pose], 30);
    EXPECT_EQ(player.height[pose], 44);
  }
  EXPECT_GT(player.graph[0], 0);
  EXPECT_EQ(player.graph[1], -1);  // missing pictures draw as nothing
  ShutdownPlatform();
}

// Only the first portrait file exists, so it alone gets a positive handle, and the other
// portraits, sounds and music hold -1. The portrait offsets do not depend on files: 0 for index 7
// and -60 for 8 and 15.
TEST(SharedResources, MissingFilesLeaveMinusOneAndVolumesAreSet) {
  test::ScratchDir dir;
  test::WriteSolidPng("sozai/tachie1.png", 10, 10, 0xFFFFFFFF);
  HeadlessReset();
  InitializePlatform();
  LoadSharedResources();
  EXPECT_GT(portraitGraph[0], 0);
  EXPECT_EQ(portraitGraph[11], -1);
  EXPECT_EQ(soundDeath, -1);
  EXPECT_EQ(musicHandles[5], -1);
  EXPECT_EQ(portraitOffsetY[7], 0);
  EXPECT_EQ(portraitOffsetY[8], -60);
  EXPECT_EQ(portraitOffsetY[15], -60);
  ShutdownPlatform();
}

// With the sample content every glyph and music handle loads, and each handle gets its own volume:
// 120 for the death and quiz2 sounds, 255 for the fall death, 250 for music 5 and 120 for music 3.
TEST(SharedResources, SampleContentLoadsWithItsVolumes) {
  test::ScratchDir dir;
  dir.LinkSampleContent();
  HeadlessReset();
  InitializePlatform();
  LoadSharedResources();
  EXPECT_GT(messageWindowGraph, 0);
  for (int glyph : clearGlyphs) EXPECT_GT(glyph, 0);
  for (int music : musicHandles) EXPECT_GT(music, 0);
  EXPECT_EQ(HeadlessSoundVolume(soundDeath), 120);
  EXPECT_EQ(HeadlessSoundVolume(soundQuiz2), 120);
  EXPECT_EQ(HeadlessSoundVolume(soundFallDeath), 255);
  EXPECT_EQ(HeadlessSoundVolume(musicHandles[5]), 250);
  EXPECT_EQ(HeadlessSoundVolume(musicHandles[3]), 120);
  ShutdownPlatform();
}

}  // namespace
