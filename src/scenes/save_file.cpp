// The save record of one slot: encoding and decoding its bytes, the validity test, reading a slot's file
// and replacing it safely.
//
// A save file holds 24 bytes, every field little-endian, nothing before or after:
//
//   offset  width  type     content
//        0      4  int32    check word, kSaveCheckWord
//        4      4  int32    stage number × S
//        8      4  float32  maxHp × S          (IEEE 754 single precision)
//       12      4  float32  maxSp × S
//       16      4  float32  attackPower × S
//       20      4  int32    skill × S
//
// S is kSaveScale. The integers are multiplied as 32-bit integers and divided back truncating toward
// zero; the floats are multiplied and divided in double precision and stored as float32.
#include "scenes/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <filesystem>

#include "stage/player.h"

namespace {

constexpr int32_t kFirstStage = 1;
constexpr int32_t kLastStage = 20;
constexpr int32_t kLastSkill = 3;
// A level-up or a dialogue adds at most 2 to a maximum or the attack power: no game comes near this,
// and below it the bars, gauges and damage stay within their ranges.
constexpr float kValueLimit = 1000.0f;

void PutWord(uint8_t* at, uint32_t word) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(word >> (8 * i));
}

uint32_t GetWord(const uint8_t* at) {
  uint32_t word = 0;
  for (int i = 0; i < 4; ++i) word |= static_cast<uint32_t>(at[i]) << (8 * i);
  return word;
}

void EncodeSaveRecord(const SaveRecord& record, uint8_t* bytes) {
  PutWord(bytes + 0, static_cast<uint32_t>(record.checkWord));
  PutWord(bytes + 4, static_cast<uint32_t>(record.stage));
  PutWord(bytes + 8, std::bit_cast<uint32_t>(record.maxHp));
  PutWord(bytes + 12, std::bit_cast<uint32_t>(record.maxSp));
  PutWord(bytes + 16, std::bit_cast<uint32_t>(record.attackPower));
  PutWord(bytes + 20, static_cast<uint32_t>(record.skill));
}

SaveRecord DecodeSaveRecord(const uint8_t* bytes) {
  SaveRecord record;
  record.checkWord = static_cast<int32_t>(GetWord(bytes + 0));
  record.stage = static_cast<int32_t>(GetWord(bytes + 4));
  record.maxHp = std::bit_cast<float>(GetWord(bytes + 8));
  record.maxSp = std::bit_cast<float>(GetWord(bytes + 12));
  record.attackPower = std::bit_cast<float>(GetWord(bytes + 16));
  record.skill = static_cast<int32_t>(GetWord(bytes + 20));
  return record;
}

float Scaled(float value) { return static_cast<float>(static_cast<double>(value) * kSaveScale); }
float Unscaled(float value) { return static_cast<float>(static_cast<double>(value) / kSaveScale); }

SaveRecord UnscaleSaveRecord(const SaveRecord& stored) {
  SaveRecord values = stored;
  values.stage = stored.stage / kSaveScale;
  values.maxHp = Unscaled(stored.maxHp);
  values.maxSp = Unscaled(stored.maxSp);
  values.attackPower = Unscaled(stored.attackPower);
  values.skill = stored.skill / kSaveScale;
  return values;
}

bool InRange(float value, float low, float high) {
  return std::isfinite(value) && value >= low && value <= high;
}

// A record with the right check word can still hold values the game cannot play with: a stage outside
// the stage table, a skill that casts nothing known, maxima that are not numbers or absurdly large. A
// maximum of 0 hit points would start every stage dead.
bool HoldsPlayableValues(const SaveRecord& values) {
  return values.stage >= kFirstStage && values.stage <= kLastStage && values.skill >= 0 &&
         values.skill <= kLastSkill && InRange(values.maxHp, 0.0f, kValueLimit) && values.maxHp > 0.0f &&
         InRange(values.maxSp, 0.0f, kValueLimit) && InRange(values.attackPower, 0.0f, kValueLimit);
}

std::FILE* OpenNewFileForWriting(const char* path) { return std::fopen(path, "wb"); }

// What the new file takes over from the slot it replaces.
struct ReplacedSlot {
  bool exists = false;
  mode_t permissions = 0;
};

// A slot that exists but that this user could not open for writing (made read-only by its owner, or on a
// read-only disk) is not saved into: writing it in place would fail, and a rename would go past the
// refusal and lose the owner's protection. Root writes where permissions say no, as an open would.
bool MayReplace(const std::string& path, ReplacedSlot* slot) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return true;
  slot->exists = true;
  slot->permissions = status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Syncs the folder that holds path, so that the name the rename gave survives a power cut. A folder that
// cannot be synced does not undo the save, which is already in place.
void SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

// Writes the bytes, pushes them to the disk and closes the file; false when any step failed.
bool WriteAndClose(std::FILE* file, const uint8_t* bytes, size_t size) {
  bool written = std::fwrite(bytes, 1, size, file) == size;
  written = written && std::fflush(file) == 0;
  written = written && fsync(fileno(file)) == 0;
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace

std::string SaveFilePath(int slot) { return "save_data" + std::to_string(slot + 1) + ".dat"; }

SaveRecord MakeSaveRecord(int32_t stage, const PlayerState& player) {
  SaveRecord record;
  record.checkWord = kSaveCheckWord;
  record.stage = stage * kSaveScale;
  record.maxHp = Scaled(player.maxHp);
  record.maxSp = Scaled(player.maxSp);
  record.attackPower = Scaled(player.attackPower);
  record.skill = player.skill * kSaveScale;
  return record;
}

SaveFileState ReadSaveFile(const std::string& path, SaveRecord* values) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return SaveFileState::Missing;
  // Only a plain file can hold a save; opening anything else (a pipe) could wait forever.
  if (!std::filesystem::is_regular_file(status)) return SaveFileState::Invalid;

  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return SaveFileState::Missing;
  // One byte more than a record, to tell a longer file from a whole record.
  uint8_t bytes[kSaveRecordBytes + 1];
  const size_t count = std::fread(bytes, 1, sizeof bytes, file);
  const bool readFailed = std::ferror(file) != 0;
  std::fclose(file);
  if (readFailed || count != kSaveRecordBytes) return SaveFileState::Invalid;

  const SaveRecord stored = DecodeSaveRecord(bytes);
  if (stored.checkWord != kSaveCheckWord) return SaveFileState::Invalid;
  const SaveRecord unscaled = UnscaleSaveRecord(stored);
  if (!HoldsPlayableValues(unscaled)) return SaveFileState::Invalid;
  *values = unscaled;
  return SaveFileState::Valid;
}

bool WriteSaveFile(const std::string& path, const SaveRecord& record) {
  return WriteSaveFile(path, record, OpenNewFileForWriting);
}

bool WriteSaveFile(const std::string& path, const SaveRecord& record,
                   std::FILE* (*openNewFile)(const char* path)) {
  uint8_t bytes[kSaveRecordBytes];
  EncodeSaveRecord(record, bytes);
  ReplacedSlot slot;
  if (!MayReplace(path, &slot)) return false;
  const std::string newPath = path + ".new";
  std::FILE* file = openNewFile(newPath.c_str());
  if (!file) return false;
  // The new file is given the permissions by its name: the stream written may not be that file.
  if (!WriteAndClose(file, bytes, sizeof bytes) ||
      (slot.exists && chmod(newPath.c_str(), slot.permissions) != 0) ||
      std::rename(newPath.c_str(), path.c_str()) != 0) {
    std::remove(newPath.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}
