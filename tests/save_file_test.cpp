// The save record on disk: its byte layout, the round trip of the progress, the records the validity
// test turns away, and writes that fail without losing the save they were meant to replace.
#include "scenes/save_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "stage/player.h"
#include "test_support.h"

namespace {

// The 24 bytes of a record, written field by field in little-endian order.
std::string RecordBytes(int32_t checkWord, int32_t stage, float maxHp, float maxSp, float attackPower,
                        int32_t skill) {
  // Each of the six fields becomes one 32-bit word, four bytes each, so the string always comes
  // out 24 bytes long.
  std::string bytes;
  // The integer fields are cast to keep their two's-complement bits, so -3 is written as
  // 0xFFFFFFFD. The float fields are bit_cast, so their IEEE bit pattern is written unchanged
  // rather than converted to an integer.
  for (uint32_t word :
       {static_cast<uint32_t>(checkWord), static_cast<uint32_t>(stage), std::bit_cast<uint32_t>(maxHp),
        std::bit_cast<uint32_t>(maxSp), std::bit_cast<uint32_t>(attackPower), static_cast<uint32_t>(skill)}) {
    // Shifting by 8*i for i from 0 to 3 writes the lowest byte first. For example, the word
    // 0x01020304 comes out as 04 03 02 01.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(word >> (8 * i)));
  }
  return bytes;
}

// A record with the right check word holding these values, scaled as the game stores them.
std::string StoredValues(int32_t stage, float maxHp, float maxSp, float attackPower, int32_t skill) {
  // Every field is multiplied by kSaveScale before its bits are taken, so stage 7 is stored as 7 *
  // kSaveScale. Float fields keep the scaled product as a float.
  return RecordBytes(kSaveCheckWord, stage * kSaveScale, maxHp * kSaveScale, maxSp * kSaveScale,
                     attackPower * kSaveScale, skill * kSaveScale);
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

PlayerState Progress(float maxHp, float maxSp, float attackPower, int32_t skill) {
  PlayerState player{};
  player.maxHp = maxHp;
  // hp is fixed at 1 here. The round-trip checks below compare only stage, maxHp, maxSp,
  // attackPower and skill.
  player.hp = 1.0f;
  player.maxSp = maxSp;
  player.attackPower = attackPower;
  player.skill = skill;
  return player;
}

class SaveFile : public ::testing::Test {
 protected:
  // The tests use bare slot names and compare listings of ".", so they rely on the working
  // directory starting with no other files.
  test::ScratchDir dir;
};

TEST_F(SaveFile, SlotsAreTheThreeFilesOfTheWorkingDirectory) {
  // The slot index counts from zero while the file number counts from one: index 0 gives
  // save_data1, index 2 gives save_data3.
  EXPECT_EQ(SaveFilePath(0), "save_data1.dat");
  EXPECT_EQ(SaveFilePath(2), "save_data3.dat");
}

TEST_F(SaveFile, WritesTheCheckWordAndTheScaledFieldsLittleEndian) {
  ASSERT_TRUE(WriteSaveFile("save_data1.dat", MakeSaveRecord(7, Progress(14.0f, 2.5f, 3.5f, 2))));
  EXPECT_EQ(FileBytes("save_data1.dat"), StoredValues(7, 14.0f, 2.5f, 3.5f, 2));
}

TEST_F(SaveFile, ReadsBackTheProgressItWrote) {
  struct Case {
    int32_t stage;
    PlayerState player;
  };
  // These cases sit near the edges the reader accepts: maxSp and attack power of 0, maxHp of 0.5,
  // and stages 1 and 20.
  const Case cases[] = {
      {1, Progress(10.0f, 0.0f, 2.0f, 0)},
      {20, Progress(36.0f, 7.5f, 6.5f, 3)},
      {12, Progress(0.5f, 999.5f, 0.0f, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    ASSERT_TRUE(WriteSaveFile("save_data2.dat", MakeSaveRecord(c.stage, c.player)));
    SaveRecord values{};
    ASSERT_EQ(ReadSaveFile("save_data2.dat", &values), SaveFileState::Valid);
    EXPECT_EQ(values.stage, c.stage);
    // Floats are compared exactly, so scaling on write and the division on read must return these
    // values unchanged.
    EXPECT_EQ(values.maxHp, c.player.maxHp);
    EXPECT_EQ(values.maxSp, c.player.maxSp);
    EXPECT_EQ(values.attackPower, c.player.attackPower);
    EXPECT_EQ(values.skill, c.player.skill);
  }
}

TEST_F(SaveFile, AFileThatIsNotThereIsMissing) {
  SaveRecord values{};
  EXPECT_EQ(ReadSaveFile("save_data3.dat", &values), SaveFileState::Missing);
}

TEST_F(SaveFile, TurnsAwayRecordsTheGameCannotUse) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // whole is read as Valid first, so each rejected case differs from an accepted record only by
  // what its label names.
  const std::string whole = StoredValues(5, 12.0f, 1.5f, 2.5f, 1);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // "one byte short" keeps 23 of the 24 bytes. The text case is exactly 24 characters, so only its
  // content can be what fails. For "stage below 1", the raw stage kSaveScale - 1 divided by
  // kSaveScale gives 0.
  const Case cases[] = {
      {"empty file", ""},
      {"one byte short", whole.substr(0, 23)},
      {"one byte more", whole + '\0'},
      {"text", "this is not a save file!"},
      {"check word off by one", RecordBytes(kSaveCheckWord + 1, 20, 48, 6, 10, 4)},
      {"stage 0", StoredValues(0, 12.0f, 1.5f, 2.5f, 1)},
      {"stage below 1 after the division", RecordBytes(kSaveCheckWord, kSaveScale - 1, 48, 6, 10, 4)},
      {"stage 21", StoredValues(21, 12.0f, 1.5f, 2.5f, 1)},
      {"negative stage", StoredValues(-3, 12.0f, 1.5f, 2.5f, 1)},
      {"skill 4", StoredValues(5, 12.0f, 1.5f, 2.5f, 4)},
      {"skill -1", StoredValues(5, 12.0f, 1.5f, 2.5f, -1)},
      {"maxHp 0", StoredValues(5, 0.0f, 1.5f, 2.5f, 1)},
      {"maxHp negative", StoredValues(5, -2.0f, 1.5f, 2.5f, 1)},
      {"maxHp NaN", StoredValues(5, nan, 1.5f, 2.5f, 1)},
      {"maxHp infinite", StoredValues(5, inf, 1.5f, 2.5f, 1)},
      {"maxHp far beyond any game", StoredValues(5, 3.0e9f, 1.5f, 2.5f, 1)},
      {"maxSp negative", StoredValues(5, 12.0f, -0.5f, 2.5f, 1)},
      {"maxSp NaN", StoredValues(5, 12.0f, nan, 2.5f, 1)},
      {"maxSp far beyond any game", StoredValues(5, 12.0f, 1.0e7f, 2.5f, 1)},
      {"attack power negative", StoredValues(5, 12.0f, 1.5f, -1.0f, 1)},
      {"attack power infinite", StoredValues(5, 12.0f, 1.5f, -inf, 1)},
      {"attack power far beyond any game", StoredValues(5, 12.0f, 1.5f, 1.0e30f, 1)},
  };
  test::WriteText("save_data1.dat", whole);
  SaveRecord values{};
  ASSERT_EQ(ReadSaveFile("save_data1.dat", &values), SaveFileState::Valid);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteText("save_data1.dat", c.bytes);
    SaveRecord untouched{};
    EXPECT_EQ(ReadSaveFile("save_data1.dat", &untouched), SaveFileState::Invalid);
  }
}

TEST_F(SaveFile, SomethingOtherThanAFileAtTheSlotIsInvalid) {
  std::filesystem::create_directory("save_data1.dat");
  SaveRecord values{};
  EXPECT_EQ(ReadSaveFile("save_data1.dat", &values), SaveFileState::Invalid);
  // A pipe would block an ordinary open until someone writes to it.
  ASSERT_EQ(mkfifo("save_data2.dat", 0600), 0);
  EXPECT_EQ(ReadSaveFile("save_data2.dat", &values), SaveFileState::Invalid);
}

// Names are sorted, so comparing against a one-element vector does not depend on directory order.
std::vector<std::string> FilesHere() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A full disk: the new file is created, but nothing written to it reaches the disk.
std::FILE* OpenOnFullDisk(const char* path) {
  // fopen then fclose leaves an empty file at path. The returned stream goes to /dev/full, where
  // every write fails with ENOSPC.
  std::fclose(std::fopen(path, "wb"));
  return std::fopen("/dev/full", "wb");
}

// Stands in for an open of the new file that fails, returning null without creating anything.
std::FILE* FailToOpen(const char*) { return nullptr; }

TEST_F(SaveFile, AFailedWriteKeepsTheSaveItWasToReplace) {
  ASSERT_TRUE(std::filesystem::exists("/dev/full"));
  const SaveRecord newer = MakeSaveRecord(9, Progress(20.0f, 3.0f, 4.0f, 2));
  const std::string older = StoredValues(4, 12.0f, 0.5f, 2.0f, 0);
  struct Case {
    const char* what;
    // This is passed as the opener that WriteSaveFile calls with the path it wants to open for
    // writing.
    std::FILE* (*open)(const char*);
  };
  for (const Case& c : {Case{"disk full", OpenOnFullDisk}, Case{"new file not created", FailToOpen}}) {
    SCOPED_TRACE(c.what);
    test::WriteText("save_data1.dat", older);
    EXPECT_FALSE(WriteSaveFile("save_data1.dat", newer, c.open));
    EXPECT_EQ(FileBytes("save_data1.dat"), older);
    // The listing holding only the slot shows the failed write left no new file behind.
    EXPECT_EQ(FilesHere(), std::vector<std::string>{"save_data1.dat"});
  }
}

TEST_F(SaveFile, ADirectoryWhereTheFileShouldBeFailsAndStays) {
  // The directory is made non-empty, so the check below confirms it was neither removed nor
  // replaced.
  std::filesystem::create_directories("save_data2.dat/inside");
  EXPECT_FALSE(WriteSaveFile("save_data2.dat", MakeSaveRecord(9, Progress(20.0f, 3.0f, 4.0f, 2))));
  EXPECT_TRUE(std::filesystem::is_directory("save_data2.dat/inside"));
  EXPECT_EQ(FilesHere(), std::vector<std::string>{"save_data2.dat"});
}

TEST_F(SaveFile, AWriteReplacesTheSaveThatWasThere) {
  test::WriteText("save_data3.dat", "an older, corrupt save that is longer than a record");
  ASSERT_TRUE(WriteSaveFile("save_data3.dat", MakeSaveRecord(3, Progress(12.0f, 1.0f, 2.5f, 1))));
  // An exact match against the 24-byte record shows the longer old file was replaced whole, not
  // overwritten in place with its tail left.
  EXPECT_EQ(FileBytes("save_data3.dat"), StoredValues(3, 12.0f, 1.0f, 2.5f, 1));
}

}  // namespace
