// The load and save screens: both read the three slot files on opening and show them in three windows,
// the one under the cursor at full brightness; Z loads or writes the slot, X goes back.
#include "scenes/save_screens.h"

#include "platform.h"
#include "shell/frame_head.h"
#include "shell/key_counters.h"
#include "shell/menu.h"
#include "shell/navigation.h"
#include "shell/shared_resources.h"
#include "stage/player.h"

bool saveSlotValid[kSaveSlots] = {};

namespace {

constexpr int kLitWindow = 255;
constexpr int kDimWindow = 100;

// The slot menu's result when Z chose a slot; otherwise it returns what the screen returns.
constexpr int32_t kSlotChosen = -1;

void DrawSlotWindows() {
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    const int brightness = slot == menuCursor ? kLitWindow : kDimWindow;
    SetTintColor(brightness, brightness, brightness);
    DrawImageStretched(10, 10 + 140 * slot, 610, 150 + 140 * slot, messageWindowGraph, 1);
  }
  SetTintColor(255, 255, 255);
}

void DrawSlotTexts(const SaveRecord* slots) {
  const uint32_t white = PackColor(255, 255, 255);
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    // The label counts from 0: the slot of save_data1.dat reads " DATA 0".
    DrawTextFormatted(50, 30 + 140 * slot, white, " DATA %1d", slot);
    if (saveSlotValid[slot]) {
      DrawTextFormatted(80, 60 + 140 * slot, white, "最大HP:%2.1f      　　最大SP:%2.1f", slots[slot].maxHp,
                        slots[slot].maxSp);
      DrawTextFormatted(80, 110 + 140 * slot, white, "攻撃力:%2.1f      　　", slots[slot].attackPower);
    } else {
      DrawTextFormatted(250, 80 + 140 * slot, white, "NO DATA");
    }
  }
}

// The frame loop both screens share: kSlotChosen leaves the slot in menuCursor; X goes back and a
// platform failure quits.
int32_t ChooseSlot(const SaveRecord* slots) {
  menuCursor = 0;
  if (PresentFrame() != 0) return kSlotScreenQuit;
  for (;;) {
    if (BeginFrame() != 0) return kSlotScreenQuit;
    MoveMenuCursor(kSaveSlots);
    DrawSlotWindows();
    DrawSlotTexts(slots);
    if (IsKeyPressed(kKeyZ)) return kSlotChosen;
    if (IsKeyPressed(kKeyX)) return kSlotScreenBack;
    if (PresentFrame() != 0) return kSlotScreenQuit;
  }
}

void LoadSlot(const SaveRecord& values, PlayerState* player) {
  player->skill = values.skill;
  player->maxHp = values.maxHp;
  player->hp = values.maxHp;
  player->maxSp = values.maxSp;
  player->sp = values.maxSp;
  player->attackPower = values.attackPower;
  stageNumber = values.stage;
}

}  // namespace

int32_t RunLoadScreen(PlayerState* player) {
  SaveRecord slots[kSaveSlots] = {};
  for (bool& valid : saveSlotValid) valid = false;
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    const SaveFileState state = ReadSaveFile(SaveFilePath(slot), &slots[slot]);
    if (state == SaveFileState::Invalid) {
      ShowMessageBox("error", "セーブデータが正しくありません");
      return kSlotScreenQuit;
    }
    saveSlotValid[slot] = state == SaveFileState::Valid;
  }

  if (const int32_t closed = ChooseSlot(slots); closed != kSlotChosen) return closed;
  if (!saveSlotValid[menuCursor]) return kSlotScreenBack;
  LoadSlot(slots[menuCursor], player);
  return kSlotScreenDone;
}

int32_t RunSaveScreen(PlayerState* player) {
  SaveRecord slots[kSaveSlots] = {};
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    // A save that fails the test is shown empty here, and may be written over.
    saveSlotValid[slot] = ReadSaveFile(SaveFilePath(slot), &slots[slot]) == SaveFileState::Valid;
  }
  const SaveRecord record = MakeSaveRecord(stageNumber, *player);

  if (const int32_t closed = ChooseSlot(slots); closed != kSlotChosen) return closed;
  if (WriteSaveFile(SaveFilePath(menuCursor), record)) {
    StartSound(soundSaved, kPlayOnce, 1);
  } else {
    ShowMessageBox("error", "セーブデータが開けません");
  }
  return kSlotScreenDone;
}
