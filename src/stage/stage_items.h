// Stage items: blocks, item blocks, pickups, save points, event markers and the goal.
#pragma once

#include <cstdint>

struct PlayerState;
struct StageData;

enum : int32_t {
  ItemBlockTile = 0,
  ItemBlockHp = 1,
  ItemBlockSp = 2,
  ItemHpPickup = 101,
  ItemSpPickup = 102,
  ItemSavePoint = 201,
  ItemEventMarker = 209,
  ItemEventTrigger = 210,
  ItemGoal = 211,
};

struct StageItem {
  int32_t eventId;
  int32_t baseSlot;
  int32_t type;
  int32_t slot;
  int32_t life;
  uint8_t active;
  int32_t x, y;
  float fx, fy;
  float vx;
  float vy;
  float fallSpeed;
};

constexpr int kItemSlots = 17;
extern int32_t itemGraph[kItemSlots];
extern int32_t itemWidth[kItemSlots];
extern int32_t itemHeight[kItemSlots];
extern int32_t itemMapWidth;
extern int32_t itemMapHeight;

StageItem CreateStageItem(StageData* stage, int32_t x, int32_t y, int32_t kind);
void UpdateStageItem(StageItem* item, const StageData* stage);
// What a touch did.
enum : int32_t {
  kTouchNothing = 0,
  kTouchActed = 1,  // a pickup taken, a marker touched, or a save point not yet reached
  kTouchGoal = 2,
};
int32_t TouchStageItem(PlayerState* player, StageItem* item);
// The kind of the pickup a broken item block releases (-101, -102), or 0.
int32_t BreakItemBlock(StageItem* item);
// The moves answer as the player's do (stage/player_movement.h); a vertical move that would end exactly on
// the map's top line counts as done.
int32_t MoveStageItemX(StageItem* item, float dx, const StageData* stage);
int32_t MoveStageItemY(StageItem* item, float dy, const StageData* stage);

// Forgets the loaded item pictures (a new run of the program loads them again).
void ResetItemPictures();
