// Saves that meet a fault on their way to the disk: a write cut short at every byte of the record, a full
// disk, a new file that cannot be created, and the process ending in the middle of the write or just
// before the rename. Whatever happens, the save that was in the slot stays there byte for byte and loads,
// and the next save goes through.
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "scenes/save_file.h"
#include "stage/player.h"
#include "test_support.h"

namespace {

const char kSlot[] = "save_data1.dat";
const char kNewFile[] = "save_data1.dat.new";

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> FilesHere() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

PlayerState Progress(float maxHp, float maxSp, float attackPower, int32_t skill) {
  PlayerState player{};
  player.maxHp = maxHp;
  player.hp = maxHp;
  player.maxSp = maxSp;
  player.attackPower = attackPower;
  player.skill = skill;
  return player;
}

// While it lives, a file this process writes cannot grow past `bytes` bytes: the write that would pass
// the limit stores what fits and then fails. With endProcess the process is ended there by SIGXFSZ (as
// the kernel does by default), else the signal is ignored and the write reports the error.
class FileSizeLimit {
 public:
  FileSizeLimit(rlim_t bytes, bool endProcess) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
    savedHandler_ = signal(SIGXFSZ, endProcess ? SIG_DFL : SIG_IGN);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, savedHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  sighandler_t savedHandler_ = SIG_DFL;
};

// A process ended by a signal leaves no core file in the slot's folder.
void NoCoreFiles() {
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
}

#if defined(__x86_64__)
constexpr uint32_t kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr uint32_t kArch = AUDIT_ARCH_AARCH64;
#endif
#ifndef __NR_rename
#define __NR_rename __NR_renameat  // a machine without the old call
#endif

// From here on, the process is ended (SIGSYS) the moment it asks to rename a file.
void EndProcessAtRename() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_rename, 3, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat, 2, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    std::perror("seccomp");
    std::_Exit(2);
  }
}

// A full disk: the new file is created, but nothing written to it reaches the disk.
std::FILE* OpenOnFullDisk(const char* path) {
  std::fclose(std::fopen(path, "wb"));
  return std::fopen("/dev/full", "wb");
}

class SaveFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    // The bytes of the newer record, as a successful save writes them.
    ASSERT_TRUE(WriteSaveFile(kSlot, newer));
    newerBytes = FileBytes(kSlot);
    ASSERT_EQ(newerBytes.size(), static_cast<size_t>(kSaveRecordBytes));
    ASSERT_TRUE(WriteSaveFile(kSlot, older));
    olderBytes = FileBytes(kSlot);
  }

  // The older save is still in the slot, byte for byte, and loads with its values.
  void ExpectOlderSaveLoads() {
    EXPECT_EQ(FileBytes(kSlot), olderBytes);
    SaveRecord values{};
    ASSERT_EQ(ReadSaveFile(kSlot, &values), SaveFileState::Valid);
    EXPECT_EQ(values.stage, 4);
    EXPECT_EQ(values.maxHp, 12.0f);
    EXPECT_EQ(values.skill, 0);
  }

  // The next save replaces the older one and leaves nothing else behind, whatever a failed save left.
  void ExpectNextSaveGoesThrough() {
    ASSERT_TRUE(WriteSaveFile(kSlot, newer));
    EXPECT_EQ(FileBytes(kSlot), newerBytes);
    EXPECT_EQ(FilesHere(), std::vector<std::string>{kSlot});
    ASSERT_TRUE(WriteSaveFile(kSlot, older));
  }

  test::ScratchDir dir;
  const SaveRecord older = MakeSaveRecord(4, Progress(12.0f, 0.5f, 2.0f, 0));
  const SaveRecord newer = MakeSaveRecord(9, Progress(20.0f, 3.0f, 4.0f, 2));
  std::string olderBytes;
  std::string newerBytes;
};

TEST_F(SaveFaults, AWriteCutShortAtAnyByteKeepsTheOlderSave) {
  for (int stored = 0; stored < kSaveRecordBytes; ++stored) {
    SCOPED_TRACE(stored);
    {
      FileSizeLimit limit(stored, false);
      EXPECT_FALSE(WriteSaveFile(kSlot, newer));
    }
    ExpectOlderSaveLoads();
    EXPECT_EQ(FilesHere(), std::vector<std::string>{kSlot});
  }
  ExpectNextSaveGoesThrough();
}

TEST_F(SaveFaults, AFirstSaveThatFailsLeavesTheSlotEmpty) {
  std::filesystem::remove(kSlot);
  for (int stored : {0, 1, kSaveRecordBytes - 1}) {
    SCOPED_TRACE(stored);
    {
      FileSizeLimit limit(stored, false);
      EXPECT_FALSE(WriteSaveFile(kSlot, newer));
    }
    SaveRecord values{};
    EXPECT_EQ(ReadSaveFile(kSlot, &values), SaveFileState::Missing);
    EXPECT_TRUE(FilesHere().empty());
  }
}

TEST_F(SaveFaults, AFullDiskKeepsTheOlderSave) {
  ASSERT_TRUE(std::filesystem::exists("/dev/full"));
  EXPECT_FALSE(WriteSaveFile(kSlot, newer, OpenOnFullDisk));
  ExpectOlderSaveLoads();
  EXPECT_EQ(FilesHere(), std::vector<std::string>{kSlot});
  ExpectNextSaveGoesThrough();
}

TEST_F(SaveFaults, ANewFileThatCannotBeCreatedKeepsTheOlderSave) {
  // A folder in the new file's place cannot be opened for writing, not even by root.
  std::filesystem::create_directory(kNewFile);
  EXPECT_FALSE(WriteSaveFile(kSlot, newer));
  ExpectOlderSaveLoads();
  EXPECT_TRUE(std::filesystem::is_directory(kNewFile));
  std::filesystem::remove(kNewFile);
  ExpectNextSaveGoesThrough();
}

TEST_F(SaveFaults, TheProcessEndedInTheWriteKeepsTheOlderSave) {
  for (int stored = 0; stored < kSaveRecordBytes; ++stored) {
    SCOPED_TRACE(stored);
    EXPECT_EXIT(
        {
          NoCoreFiles();
          FileSizeLimit limit(stored, true);
          WriteSaveFile(kSlot, newer);
        },
        ::testing::KilledBySignal(SIGXFSZ), "");
    // The process ended with the first bytes of the new record in the new file.
    EXPECT_EQ(FileBytes(kNewFile), newerBytes.substr(0, stored));
    ExpectOlderSaveLoads();
  }
  ExpectNextSaveGoesThrough();
}

TEST_F(SaveFaults, TheProcessEndedBeforeTheRenameKeepsTheOlderSave) {
  EXPECT_EXIT(
      {
        EndProcessAtRename();
        WriteSaveFile(kSlot, newer);
      },
      ::testing::KilledBySignal(SIGSYS), "");
  // The whole new record was written, but never took the older one's place.
  EXPECT_EQ(FileBytes(kNewFile), newerBytes);
  ExpectOlderSaveLoads();
  ExpectNextSaveGoesThrough();
}

}  // namespace
