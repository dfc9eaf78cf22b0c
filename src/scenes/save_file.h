// The save record of one slot: its 24 bytes on disk, the test a record must pass to be loaded, and a
// writer that never loses the save it replaces.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct PlayerState;

constexpr int kSaveSlots = 3;

// Every stored field is its value times this scale; a power of two, so values in steps of 0.5 come
// back exactly.
constexpr int32_t kSaveScale = 4;
// The first word of every save: "PKSV" in the file's byte order.
constexpr int32_t kSaveCheckWord = 0x56534B50;
constexpr int kSaveRecordBytes = 24;

// One save as stored (fields times kSaveScale) or, once read back, as the game uses it (divided).
struct SaveRecord {
  int32_t checkWord;
  int32_t stage;
  float maxHp;
  float maxSp;
  float attackPower;
  int32_t skill;
};

enum class SaveFileState { Missing, Invalid, Valid };

// "save_data1.dat" for slot 0, in the working directory.
std::string SaveFilePath(int slot);

// The record to store for the progress: the stage number and the player's maxima, attack power and
// skill, each times the scale, with the check word.
SaveRecord MakeSaveRecord(int32_t stage, const PlayerState& player);

// Missing when the file cannot be opened. Invalid when it is not a 24-byte record with the check word
// and values the game can play with. Valid fills values with the fields divided by the scale.
SaveFileState ReadSaveFile(const std::string& path, SaveRecord* values);

// Writes the stored record into a new file beside path and renames it into place once every write and
// the close succeeded, so that a failure leaves the file that was there untouched. A slot that exists
// but that this user may not write is left as it is; a replaced slot keeps its permission bits. False
// on any failure.
bool WriteSaveFile(const std::string& path, const SaveRecord& record);
// The same with the opener of the new file given; the game's is fopen(path, "wb"). A test passes one
// whose stream fails like a full disk.
bool WriteSaveFile(const std::string& path, const SaveRecord& record,
                   std::FILE* (*openNewFile)(const char* path));
