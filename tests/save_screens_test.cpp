// The load and save screens run headlessly with scripted keys: empty slots, a save loaded back, the slot
// texts and lit windows, corrupt slots in either screen, a save that cannot be written, and the ways back.
#include "scenes/save_screens.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform.h"
#include "shell/key_counters.h"
#include "shell/menu.h"
#include "shell/navigation.h"
#include "shell/shared_resources.h"
#include "stage/player.h"
#include "test_support.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kLitBlue = 0x0000FF, kDimBlue = 0x000064;  // the window at brightness 255 and 100

bool BoxHas(int x, int y, int w, int h, uint32_t colour) {
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) {
      if (test::PixelAt(col, row) == colour) return true;
    }
  }
  return false;
}

// The texts of slot i: its label, its two value lines, its "NO DATA".
bool LabelShown(int i) { return BoxHas(50, 30 + 140 * i, 56, 16, kWhite); }
bool ValuesShown(int i) {
  return BoxHas(80, 60 + 140 * i, 120, 16, kWhite) && BoxHas(80, 110 + 140 * i, 56, 16, kWhite);
}
bool NoDataShown(int i) { return BoxHas(250, 80 + 140 * i, 56, 16, kWhite); }

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

PlayerState Progress(float maxHp, float maxSp, float attackPower, int32_t skill) {
  PlayerState player{};
  player.maxHp = maxHp;
  player.hp = 1.0f;
  player.maxSp = maxSp;
  player.sp = 0.0f;
  player.attackPower = attackPower;
  player.skill = skill;
  return player;
}

void WriteSave(int slot, int32_t stage, const PlayerState& player) {
  ASSERT_TRUE(WriteSaveFile(SaveFilePath(slot), MakeSaveRecord(stage, player)));
}

// The permission bits of a file.
mode_t Permissions(const std::string& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// Runs `what` in a child process as a user who is not root, and hands back the text it returns. Root, as
// CI runs the tests, is let through where permissions say no; so a root parent gives the folder to the
// user nobody (65534) and the child becomes that user. Any other user runs it as itself.
std::string AsUserWhoIsNotRoot(const std::function<std::string()>& what) {
  constexpr uid_t kNobody = 65534;
  if (geteuid() == 0) {
    for (const auto& entry : std::filesystem::directory_iterator("."))
      chown(entry.path().c_str(), kNobody, kNobody);
    chown(".", kNobody, kNobody);
  }
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no child";
  if (child == 0) {
    close(pipeEnds[0]);
    std::string text = "still root";
    if (geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0)) {
      text = what();
    }
    if (write(pipeEnds[1], text.data(), text.size()) < 0) _exit(1);
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return text;
}

// The result of a screen (-1 when it was still open at the last present) and the frames whose keys it read.
struct ScreenEnd {
  int32_t result;
  int frames;
};

class SaveScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    previousWindow = messageWindowGraph;
    previousSound = soundSaved;
    previousStage = stageNumber;
    HeadlessReset();
    InitializePlatform();
    test::WriteSolidPng("mwindow.png", 30, 10, 0xFF0000FF);
    messageWindowGraph = LoadImageFromFile("mwindow.png", 0);
  }
  void TearDown() override {
    for (int32_t& counter : keyHoldFrames) counter = 0;
    ShutdownPlatform();
    messageWindowGraph = previousWindow;
    soundSaved = previousSound;
    stageNumber = previousStage;
  }

  // Runs a screen with the script as input; look sees the frame of every present, and the run stops at
  // the given present. Screen frame k is shown by present k + 1. zHeld: Z still down from the press that
  // opened the screen.
  static ScreenEnd Run(int32_t (*screen)(PlayerState*), PlayerState* player, const std::string& script,
                       const std::function<void(int)>& look = {}, int lastPresent = 50, bool zHeld = false) {
    HeadlessReset();
    soundSaved = test::LoadEmptySound("decide10.wav");
    for (int32_t& counter : keyHoldFrames) counter = 0;
    if (zHeld) keyHoldFrames[kKeyZ] = 1;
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
  int previousWindow = 0, previousSound = 0;
  int32_t previousStage = 0;
};

TEST_F(SaveScreens, WithoutSaveFilesEverySlotIsEmptyAndZGoesBack) {
  PlayerState player = Progress(10.0f, 0.0f, 2.0f, 0);
  bool labels = true, noData = true, values = false;
  const ScreenEnd end = Run(RunLoadScreen, &player, "1 -\n1 Z\n", [&](int present) {
    if (present != 2) return;
    for (int i = 0; i < 3; ++i) {
      labels &= LabelShown(i);
      noData &= NoDataShown(i);
      values |= ValuesShown(i);
    }
  });
  EXPECT_EQ(end.result, kSlotScreenBack);
  EXPECT_EQ(end.frames, 2);
  EXPECT_TRUE(labels);
  EXPECT_TRUE(noData);
  EXPECT_FALSE(values);
  EXPECT_EQ(player.maxHp, 10.0f);
  EXPECT_TRUE(HeadlessMessageBoxes().empty());
}

TEST_F(SaveScreens, ASaveLoadsBackWithFullHitAndSkillPoints) {
  PlayerState saved = Progress(14.0f, 2.5f, 3.5f, 2);
  stageNumber = 7;
  // Down and Z in one frame: Z takes the slot the cursor moved to.
  EXPECT_EQ(Run(RunSaveScreen, &saved, "1 Down+Z\n").result, kSlotScreenDone);
  ASSERT_EQ(HeadlessSoundLog().size(), 1u);
  EXPECT_EQ(HeadlessSoundLog()[0].name, "decide10.wav");
  EXPECT_TRUE(std::filesystem::exists("save_data2.dat"));

  PlayerState loaded = Progress(10.0f, 0.0f, 2.0f, 0);
  loaded.x = 55;
  loaded.seen[3] = 1;
  stageNumber = 2;
  bool slotShown = false;
  const ScreenEnd end = Run(RunLoadScreen, &loaded, "1 Down\n1 Z\n", [&](int present) {
    if (present == 2) slotShown = ValuesShown(1) && !NoDataShown(1) && NoDataShown(0) && NoDataShown(2);
  });
  EXPECT_EQ(end.result, kSlotScreenDone);
  EXPECT_TRUE(slotShown);
  EXPECT_EQ(stageNumber, 7);
  EXPECT_EQ(loaded.maxHp, 14.0f);
  EXPECT_EQ(loaded.hp, 14.0f);
  EXPECT_EQ(loaded.maxSp, 2.5f);
  EXPECT_EQ(loaded.sp, 2.5f);
  EXPECT_EQ(loaded.attackPower, 3.5f);
  EXPECT_EQ(loaded.skill, 2);
  // The rest of the record is not part of a save.
  EXPECT_EQ(loaded.x, 55);
  EXPECT_EQ(loaded.seen[3], 1);
}

TEST_F(SaveScreens, SlotTextsStandInTheirPlacesWithTheFormatsSpacing) {
  WriteSave(0, 5, Progress(14.0f, 2.5f, 3.5f, 1));
  messageWindowGraph = -1;  // only the texts, on black
  PlayerState player{};
  std::vector<uint32_t> shown;
  Run(
      RunLoadScreen, &player, "",
      [&](int present) {
        if (present == 2) shown.assign(FramePixels(), FramePixels() + kScreenWidth * kScreenHeight);
      },
      2);

  ClearScreen();
  const uint32_t white = PackColor(255, 255, 255);
  DrawTextAt(50, 30, " DATA 0", white);
  DrawTextAt(80, 60, "最大HP:14.0      　　最大SP:2.5", white);
  DrawTextAt(80, 110, "攻撃力:3.5      　　", white);
  DrawTextAt(50, 170, " DATA 1", white);
  DrawTextAt(250, 220, "NO DATA", white);
  DrawTextAt(50, 310, " DATA 2", white);
  DrawTextAt(250, 360, "NO DATA", white);
  const std::vector<uint32_t> expected(FramePixels(), FramePixels() + kScreenWidth * kScreenHeight);
  EXPECT_TRUE(shown == expected);
}

TEST_F(SaveScreens, TheSlotUnderTheCursorHasTheBrightWindow) {
  struct Case {
    const char* script;
    int present;  // the one that shows the frame after the script
    int lit;
  };
  for (const Case& c : {Case{"", 2, 0}, Case{"1 Down\n", 2, 1},
                        Case{"1 Down\n1 -\n1 Down\n1 -\n1 Down\n", 6, 0}, Case{"1 Up\n", 2, 2}}) {
    SCOPED_TRACE(c.script);
    PlayerState player{};
    std::vector<uint32_t> windows;
    Run(
        RunSaveScreen, &player, c.script,
        [&](int present) {
          if (present != c.present) return;
          for (int j = 0; j < 3; ++j) windows.push_back(test::PixelAt(20, 20 + 140 * j));
        },
        c.present);
    std::vector<uint32_t> expected(3, kDimBlue);
    expected[c.lit] = kLitBlue;
    EXPECT_EQ(windows, expected);
  }
}

TEST_F(SaveScreens, ACorruptSlotEndsTheLoadScreenAndIsEmptyInTheSaveScreen) {
  struct Case {
    const char* what;
    std::function<void()> corrupt;
  };
  const Case cases[] = {
      {"bytes of no save", [] { test::WriteText("save_data2.dat", "garbage"); }},
      // The check word is right but the stage is not one of the game's.
      {"stage 21", [] { WriteSave(1, 21, Progress(12.0f, 1.0f, 2.0f, 1)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteSave(0, 4, Progress(12.0f, 1.0f, 2.0f, 1));
    c.corrupt();

    PlayerState player = Progress(10.0f, 0.0f, 2.0f, 0);
    EXPECT_EQ(Run(RunLoadScreen, &player, "1 Z\n").result, kSlotScreenQuit);
    EXPECT_EQ(HeadlessMessageBoxes(), std::vector<std::string>{"error: セーブデータが正しくありません"});
    EXPECT_EQ(HeadlessPresentCount(), 0);
    EXPECT_EQ(player.maxHp, 10.0f);

    bool shownEmpty = false;
    stageNumber = 6;
    const ScreenEnd end = Run(RunSaveScreen, &player, "1 -\n1 Down\n1 Z\n", [&](int present) {
      if (present == 2) shownEmpty = NoDataShown(1) && !ValuesShown(1) && ValuesShown(0);
    });
    EXPECT_TRUE(shownEmpty);
    EXPECT_EQ(end.result, kSlotScreenDone);
    EXPECT_TRUE(HeadlessMessageBoxes().empty());
    // The empty-looking slot is written over with the current progress.
    SaveRecord values{};
    ASSERT_EQ(ReadSaveFile("save_data2.dat", &values), SaveFileState::Valid);
    EXPECT_EQ(values.stage, 6);
  }
}

TEST_F(SaveScreens, ASaveThatCannotBeWrittenShowsItsMessageAndChangesNothing) {
  std::filesystem::create_directories("save_data1.dat/inside");
  WriteSave(1, 4, Progress(12.0f, 1.0f, 2.0f, 1));
  const std::string older = FileBytes("save_data2.dat");
  PlayerState player = Progress(20.0f, 3.0f, 4.0f, 2);
  stageNumber = 9;
  EXPECT_EQ(Run(RunSaveScreen, &player, "1 Z\n").result, kSlotScreenDone);
  EXPECT_EQ(HeadlessMessageBoxes(), std::vector<std::string>{"error: セーブデータが開けません"});
  EXPECT_TRUE(HeadlessSoundLog().empty());
  EXPECT_TRUE(std::filesystem::is_directory("save_data1.dat/inside"));
  EXPECT_EQ(FileBytes("save_data2.dat"), older);
}

// A slot its owner made read-only is not saved into, as writing it in place would fail: the message, no
// sound, the file and its mode as they were, nothing left beside it. A writable slot is replaced and keeps
// its mode.
TEST_F(SaveScreens, AReadOnlySlotIsKeptAndAWritableOneKeepsItsMode) {
  const std::string refused = "2 error: セーブデータが開けません sounds 0";
  const struct {
    mode_t mode;
    std::string shown;  // the screen's result, its messages and how many sounds it started
    int32_t storedStage;
  } cases[] = {{0444, refused, 4}, {0400, refused, 4}, {0640, "2 sounds 1", 9}, {0600, "2 sounds 1", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    WriteSave(0, 4, Progress(12.0f, 1.0f, 2.0f, 1));
    const std::string older = FileBytes("save_data1.dat");
    ASSERT_EQ(chmod("save_data1.dat", c.mode), 0);
    const std::string shown = AsUserWhoIsNotRoot([] {
      PlayerState player = Progress(20.0f, 3.0f, 4.0f, 2);
      stageNumber = 9;
      std::string text = std::to_string(Run(RunSaveScreen, &player, "1 Z\n").result);
      for (const std::string& box : HeadlessMessageBoxes()) text += " " + box;
      return text + " sounds " + std::to_string(HeadlessSoundLog().size());
    });
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(Permissions("save_data1.dat"), c.mode);
    EXPECT_EQ(FileBytes("save_data1.dat") == older, c.storedStage == 4);
    ASSERT_EQ(chmod("save_data1.dat", 0600), 0);
    SaveRecord values{};
    ASSERT_EQ(ReadSaveFile("save_data1.dat", &values), SaveFileState::Valid);
    EXPECT_EQ(values.stage, c.storedStage);
    EXPECT_FALSE(std::filesystem::exists("save_data1.dat.new"));
    std::filesystem::remove("save_data1.dat");
  }
}

TEST_F(SaveScreens, XGoesBackAndAClosedWindowEndsTheProgram) {
  WriteSave(0, 4, Progress(12.0f, 1.0f, 2.0f, 1));
  const std::string older = FileBytes("save_data1.dat");
  struct Case {
    const char* script;
    int32_t result;
    int frames;
  };
  const Case cases[] = {
      {"2 -\n1 X\n", kSlotScreenBack, 3},
      {"2 -\n1 Close\n", kSlotScreenQuit, 2},
      // Z held from the menu that opened the screen neither loads nor saves.
      {"30 Z\n", -1, 49},
  };
  for (int32_t (*screen)(PlayerState*) : {RunLoadScreen, RunSaveScreen}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.script);
      PlayerState player = Progress(20.0f, 3.0f, 4.0f, 2);
      stageNumber = 9;
      const ScreenEnd end = Run(screen, &player, c.script, {}, 50, true);
      EXPECT_EQ(end.result, c.result);
      EXPECT_EQ(end.frames, c.frames);
      EXPECT_EQ(player.maxHp, 20.0f);
      EXPECT_EQ(stageNumber, 9);
      EXPECT_EQ(FileBytes("save_data1.dat"), older);
      EXPECT_TRUE(HeadlessSoundLog().empty());
    }
  }
}

}  // namespace
