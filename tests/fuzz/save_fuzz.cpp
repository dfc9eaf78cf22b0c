// The save record: whatever a slot's file holds, reading it says missing, invalid or valid, and the values
// of a valid one are values the game can play with that survive being saved again.
#include "fuzz_support.h"
#include "scenes/save_file.h"
#include "stage/player.h"

namespace {

// Each input is written as a save slot's file and read back; a file that is there may be invalid
// but never missing. A valid read must come from a file of exactly kSaveRecordBytes, hold values
// in playable ranges, and survive being saved to a second slot and read again unchanged.
constexpr char kSlot[] = "save_data1.dat";
constexpr char kAgain[] = "save_data2.dat";

void ExpectPlayable(const SaveRecord& values) {
  if (values.stage < 1 || values.stage > 20) fuzz::Fail("stage %d", values.stage);
  if (values.skill < 0 || values.skill > 3) fuzz::Fail("skill %d", values.skill);
  // Written as a negated test so that a NaN, which fails every comparison, is reported too.
  if (!(values.maxHp > 0.0f && values.maxHp <= 1000.0f)) fuzz::Fail("maxHp %g", values.maxHp);
  if (!(values.maxSp >= 0.0f && values.maxSp <= 1000.0f)) fuzz::Fail("maxSp %g", values.maxSp);
  if (!(values.attackPower >= 0.0f && values.attackPower <= 1000.0f)) {
    fuzz::Fail("attack power %g", values.attackPower);
  }
}

void ExpectSavedAgainAlike(const SaveRecord& values) {
  // Only the fields a save record carries are set on an otherwise zeroed player before
  // MakeSaveRecord.
  PlayerState player{};
  player.maxHp = values.maxHp;
  player.maxSp = values.maxSp;
  player.attackPower = values.attackPower;
  player.skill = values.skill;
  if (!WriteSaveFile(kAgain, MakeSaveRecord(values.stage, player))) {
    fuzz::Fail("the save cannot be written again");
  }
  SaveRecord again{};
  if (ReadSaveFile(kAgain, &again) != SaveFileState::Valid) fuzz::Fail("the save written again is not valid");
  // Floats are compared exactly, so a maxHp of 12.5 must come back as 12.5.
  if (again.stage != values.stage || again.maxHp != values.maxHp || again.maxSp != values.maxSp ||
      again.attackPower != values.attackPower || again.skill != values.skill) {
    fuzz::Fail("the save written again reads back otherwise");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratchDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput(kSlot, data, size);
  SaveRecord values{};
  const SaveFileState state = ReadSaveFile(kSlot, &values);
  // WriteInput creates the file even for an empty input.
  if (state == SaveFileState::Missing) fuzz::Fail("a file that is there reads as missing");
  if (state == SaveFileState::Valid) {
    if (size != static_cast<size_t>(kSaveRecordBytes)) fuzz::Fail("a valid save of %zu bytes", size);
    ExpectPlayable(values);
    ExpectSavedAgainAlike(values);
  }
  return 0;
}
