// The load and save screens: the three save slots in their windows, the one under the cursor lit.
#pragma once

#include <cstdint>

#include "scenes/save_file.h"

struct PlayerState;

// What the two screens return to the menu that opened them.
enum : int32_t {
  kSlotScreenQuit = 0,  // end the program: a platform failure, or an unreadable save in the load screen
  kSlotScreenBack = 1,  // X, or Z on an empty slot of the load screen
  kSlotScreenDone = 2,  // loaded, saved, or the save failed after its message
};

// Which slots held a save that passed the test when a screen last opened.
extern bool saveSlotValid[kSaveSlots];

// From the title menu: Z on a valid slot loads it into the player record and stageNumber.
int32_t RunLoadScreen(PlayerState* player);
// From the intermission menu: Z writes stageNumber and the player's progress into the slot.
int32_t RunSaveScreen(PlayerState* player);
