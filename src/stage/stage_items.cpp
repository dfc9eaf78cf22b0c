// Stage items: blocks written into the map, item blocks that a claw breaks, the pickups, save points,
// event markers and the goal; their pictures, their frame, the player's touch and their moves.
#include "stage/stage_items.h"

#include "platform.h"
#include "shell/content_path.h"
#include "stage/player.h"
#include "stage/player_movement.h"
#include "stage/stage_data.h"
#include "stage/tile_map.h"
#include "stage/tile_moves.h"

int32_t itemGraph[kItemSlots] = {};
int32_t itemWidth[kItemSlots] = {};
int32_t itemHeight[kItemSlots] = {};
int32_t itemMapWidth = 0;
int32_t itemMapHeight = 0;

namespace {

// The save point's cells are 36 x 36; its touch area is measured from that size.
constexpr int32_t kSavePointSize = 36;

// The picture slot of an item kind.
int32_t SlotOfKind(int32_t kind) {
  if (kind >= -100) return -kind;
  if (kind >= -200) return -98 - kind;
  return -196 - kind;
}

void LoadItemPicture(int32_t slot, const char* name) {
  itemGraph[slot] = LoadImageFromFile(ContentPath(name).c_str(), 0);
  int w = 0, h = 0;
  if (QueryImageSize(itemGraph[slot], &w, &h) != 0) w = h = 0;
  itemWidth[slot] = w;
  itemHeight[slot] = h;
}

// Loads the pictures of the item type on the first item of the type; later items reuse them.
void LoadItemPictures(int32_t type, int32_t slot) {
  switch (type) {
    case ItemBlockHp:
    case ItemBlockSp:
    case ItemHpPickup:
    case ItemSpPickup:
    case ItemSavePoint:
    case ItemEventMarker:
    case ItemEventTrigger:
    case ItemGoal:
      break;
    default:
      return;  // the plain block has no picture of its own; other kinds have none at all
  }
  if (itemGraph[slot] != 0) return;
  switch (type) {
    case ItemBlockHp:
    case ItemBlockSp:
      LoadItemPicture(slot, "ibrock.png");
      break;
    case ItemHpPickup:
      LoadItemPicture(slot, "apple.png");
      break;
    case ItemSpPickup:
      LoadItemPicture(slot, "parfa1.png");
      break;
    case ItemSavePoint:
      LoadImageTiles(ContentPath("mahoujin.png").c_str(), 4, 2, 2, 36, 36, &itemGraph[5], 0);
      LoadImageTiles(ContentPath("mahoujin2.png").c_str(), 4, 2, 2, 36, 36, &itemGraph[9], 0);
      itemWidth[5] = kSavePointSize;
      itemHeight[5] = kSavePointSize;
      break;
    case ItemEventMarker:
    case ItemEventTrigger:
      LoadItemPicture(slot, "eventob.png");
      break;
    case ItemGoal:
      LoadItemPicture(15, "goal1.png");
      LoadItemPicture(16, "goal2.png");
      break;
  }
}

// Puts an item at its placed position, in whole pixels and as floats.
void PlaceItem(StageItem* item, int32_t x, int32_t y) {
  item->x = x;
  item->y = y;
  item->fx = static_cast<float>(x);
  item->fy = static_cast<float>(y);
}

// The player's body against the item's inner box (its picture less a margin).
bool TouchesInner(const PlayerState* player, const StageItem* item) {
  const int32_t ix = item->x, iy = item->y;
  const int32_t w = itemWidth[item->slot], h = itemHeight[item->slot];
  return BodyOverlaps(player, ix + 5, iy + 5, ix + w - 5, iy + h - 3);
}

// Items keep whole pixels and know no special tiles: spikes, conveyors and doors are walls to them from
// the side, though a conveyor underneath carries them.
constexpr TileRules kItemRules = {.dropsFraction = true, .ridesConveyors = true, .outsideStops = true};

TileMover MoverOf(StageItem* item) {
  const int32_t w = itemWidth[item->slot], h = itemHeight[item->slot];
  return {&item->fx, &item->fy, &item->x,     &item->y,      0,        w,         h / 2,
          w / 2,     h,         itemMapWidth, itemMapHeight, item->vx, kItemRules};
}

}  // namespace

StageItem CreateStageItem(StageData* stage, int32_t x, int32_t y, int32_t kind) {
  StageItem item{};
  item.eventId = 0;
  item.type = -kind;
  item.slot = SlotOfKind(kind);
  item.active = 0;
  item.life = 0;
  LoadItemPictures(item.type, item.slot);

  switch (item.type) {
    case ItemBlockTile:
    case ItemBlockHp:
    case ItemBlockSp: {
      item.x = x - (x % stage->tileW);
      item.y = y - (y % stage->tileH);
      // The map's tile is the block; a block placed outside the map has no cell to write.
      const int32_t c = item.x / stage->tileW;
      const int32_t r = item.y / stage->tileH;
      if (c >= 0 && c < stage->mapW && r >= 0 && r < stage->mapH) stage->tiles[c][r] = kTileBlock;
      if (item.type != ItemBlockTile) {
        item.fx = static_cast<float>(item.x);
        item.fy = static_cast<float>(item.y);
      }
      break;
    }
    case ItemHpPickup:
    case ItemSpPickup:
      PlaceItem(&item, x, y);
      item.vx = -1.0f;
      item.vy = 1.0f;
      item.fallSpeed = 0.0f;
      item.life = 1;
      break;
    case ItemSavePoint:
      item.x = x;
      item.y = y;
      item.baseSlot = item.slot;
      break;
    case ItemEventMarker:
    case ItemEventTrigger:
      PlaceItem(&item, x, y);
      item.vx = 0.0f;
      item.vy = 0.0f;
      item.fallSpeed = 1.0f;
      item.life = 1;
      break;
    case ItemGoal:
      PlaceItem(&item, x, y);
      item.baseSlot = item.slot;
      break;
    default:
      break;
  }
  return item;
}

void UpdateStageItem(StageItem* item, const StageData* stage) {
  switch (item->type) {
    case ItemHpPickup:
      item->vy = item->fallSpeed;
      MoveStageItemY(item, item->vy, stage);
      // The apple turns at walls and at the map's ends.
      if (MoveStageItemX(item, item->vx, stage) == kMoveStopped) item->vx = -item->vx;
      if (item->life > 1200) item->life = -2;
      break;
    case ItemSpPickup:
      item->vy = item->fallSpeed;
      MoveStageItemY(item, item->vy, stage);
      if (item->life > 1200) item->life = -2;
      break;
    case ItemSavePoint: {
      const int32_t b = item->baseSlot;
      if (item->slot < b + 4) {
        // Not yet reached: the four cells take turns, five frames each.
        if (item->life % 5 == 1) {
          item->slot += 1;
          if (item->slot == b + 4) item->slot = b;
        }
      } else if (item->slot < b + 7 && item->life % 50 == 0) {
        item->slot += 1;
      }
      break;
    }
    case ItemEventMarker:
      item->vy = item->fallSpeed;
      MoveStageItemY(item, item->vy, stage);
      break;
    case ItemEventTrigger:
      item->life = -2;
      break;
    default:
      break;
  }
  item->life += 1;
}

int32_t TouchStageItem(PlayerState* player, StageItem* item) {
  switch (item->type) {
    case ItemHpPickup:
    case ItemSpPickup:
      if (!TouchesInner(player, item)) return kTouchNothing;
      ApplyPickup(player, item->type);
      item->life = -2;
      return kTouchActed;
    case ItemSavePoint: {
      if (item->slot >= item->baseSlot + 4) return kTouchNothing;
      // The save point answers to a box larger than its picture.
      const int32_t ix = item->x, iy = item->y;
      const int32_t s = kSavePointSize;
      if (BodyOverlaps(player, ix - 3, iy - 3, ix + s + 5, iy + s + 5)) {
        item->slot = item->baseSlot + 4;
        item->life = 1;
        player->savePointReached = 1;
        player->saveX = player->x;
        player->saveY = player->y;
        player->saveHp = static_cast<int32_t>(player->hp);
        player->saveSp = player->sp;
      }
      return kTouchActed;
    }
    case ItemEventMarker:
      if (!TouchesInner(player, item)) return kTouchNothing;
      item->life = -2;
      return kTouchActed;
    case ItemGoal:
      if (!TouchesInner(player, item)) return kTouchNothing;
      item->life = -2;
      return kTouchGoal;
    default:
      return kTouchNothing;
  }
}

int32_t BreakItemBlock(StageItem* item) {
  if (item->type == ItemBlockHp) {
    item->life = -2;
    return -101;
  }
  if (item->type == ItemBlockSp) {
    item->life = -2;
    return -102;
  }
  return 0;
}

int32_t MoveStageItemX(StageItem* item, float dx, const StageData* stage) {
  const TileMove move = MoveOnMapX(MoverOf(item), dx, stage);
  return move.result == kMoveHeldAtWall ? kMoveHeld : move.result;
}

int32_t MoveStageItemY(StageItem* item, float dy, const StageData* stage) {
  const TileMove move = MoveOnMapY(MoverOf(item), dy, stage);
  // Fallen out of the map: no longer drawn, still updated.
  if (move.result == kMoveFellOut) item->active = 0;
  // An item on the map's top line counts as moved.
  return AnswerY(move, kMoveDone);
}

void ResetItemPictures() {
  for (int i = 0; i < kItemSlots; ++i) {
    itemGraph[i] = 0;
    itemWidth[i] = 0;
    itemHeight[i] = 0;
  }
}
