// Stage items on a small hand-made map: pictures and kinds, blocks in the map, breaking, the sliding and
// falling pickups, expiry, save points, event markers and triggers, touches and the item moves.
#include "stage/stage_items.h"

#include <gtest/gtest.h>

#include <vector>

#include "stage/player.h"
#include "stage/stage_data.h"
#include "stage/tile_map.h"
#include "test_support.h"

namespace {

constexpr int kFloorRow = 10;  // top row 320

class StageItems : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    test::WriteSolidPng("sozai/ibrock.png", 32, 32, 0xFF806040);
    test::WriteSolidPng("sozai/apple.png", 20, 16, 0xFFE02020);
    test::WriteSolidPng("sozai/parfa1.png", 18, 18, 0xFFE0E0A0);
    test::WriteSolidPng("sozai/mahoujin.png", 72, 72, 0xFF4040E0);
    test::WriteSolidPng("sozai/mahoujin2.png", 72, 72, 0xFF40E0E0);
    test::WriteSolidPng("sozai/eventob.png", 24, 24, 0xFF202020);
    test::WriteSolidPng("sozai/goal1.png", 40, 60, 0xFFFFD700);
    test::WriteSolidPng("sozai/goal2.png", 40, 48, 0xFFFFD700);
    ResetItemPictures();

    // A 20 x 15 map of 32-pixel tiles with a floor across row 10.
    MakeTileMap(&stage, 20, 15);
    for (int c = 0; c < 20; ++c) stage.tiles[c][kFloorRow] = kTileBlock;
    itemMapWidth = 640;
    itemMapHeight = 480;

    player = PlayerState{};
    for (int pose = 0; pose < 3; ++pose) {
      player.width[pose] = 32;
      player.height[pose] = 40;
      player.graph[pose] = -1;
    }
    player.maxHp = 10.0f;
    player.hp = 5.0f;
    player.maxSp = 5.0f;
  }
  void TearDown() override {
    ResetItemPictures();
    ShutdownPlatform();
  }

  StageItem Make(int32_t x, int32_t y, int32_t kind) { return CreateStageItem(&stage, x, y, kind); }
  void PutPlayer(int32_t x, int32_t y) {
    player.x = x;
    player.y = y;
    player.fx = static_cast<float>(x);
    player.fy = static_cast<float>(y);
  }

  test::ScratchDir dir;
  StageData stage;
  PlayerState player{};
};

TEST_F(StageItems, KindsTypesSlotsAndStartValues) {
  const struct {
    int32_t kind, type, slot, life, baseSlot;
    float vx, vy, fallSpeed;
  } cases[] = {
      {0, ItemBlockTile, 0, 0, 0, 0, 0, 0},       {-1, ItemBlockHp, 1, 0, 0, 0, 0, 0},
      {-2, ItemBlockSp, 2, 0, 0, 0, 0, 0},        {-101, ItemHpPickup, 3, 1, 0, -1, 1, 0},
      {-102, ItemSpPickup, 4, 1, 0, -1, 1, 0},    {-201, ItemSavePoint, 5, 0, 5, 0, 0, 0},
      {-209, ItemEventMarker, 13, 1, 0, 0, 0, 1}, {-210, ItemEventTrigger, 14, 1, 0, 0, 0, 1},
      {-211, ItemGoal, 15, 0, 15, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const StageItem item = Make(200, 100, c.kind);
    EXPECT_EQ(item.type, c.type);
    EXPECT_EQ(item.slot, c.slot);
    EXPECT_EQ(item.life, c.life);
    EXPECT_EQ(item.baseSlot, c.baseSlot);
    EXPECT_EQ(item.active, 0);
    EXPECT_EQ(item.eventId, 0);
    EXPECT_EQ(item.vx, c.vx);
    EXPECT_EQ(item.vy, c.vy);
    EXPECT_EQ(item.fallSpeed, c.fallSpeed);
  }
}

TEST_F(StageItems, PicturesLoadOnFirstUseAndAgainAfterAReset) {
  for (int32_t kind : {0, -1, -2, -101, -102, -201, -209, -210, -211}) Make(200, 100, kind);
  EXPECT_EQ(itemGraph[0], 0);  // the plain block has no picture
  for (int slot = 1; slot < kItemSlots; ++slot) EXPECT_GT(itemGraph[slot], 0) << slot;
  // Each slot has a picture of its own, also where two slots show the same file.
  EXPECT_NE(itemGraph[1], itemGraph[2]);
  EXPECT_NE(itemGraph[13], itemGraph[14]);
  const struct {
    int slot, w, h;
  } sizes[] = {{1, 32, 32}, {2, 32, 32},  {3, 20, 16},  {4, 18, 18},  {5, 36, 36}, {6, 0, 0},
               {12, 0, 0},  {13, 24, 24}, {14, 24, 24}, {15, 40, 60}, {16, 40, 48}};
  for (const auto& s : sizes) {
    EXPECT_EQ(itemWidth[s.slot], s.w) << s.slot;
    EXPECT_EQ(itemHeight[s.slot], s.h) << s.slot;
  }
  // Later items of a kind reuse the pictures.
  const int32_t apple = itemGraph[3];
  const int32_t savePointCell = itemGraph[7];
  Make(300, 100, -101);
  Make(300, 100, -201);
  EXPECT_EQ(itemGraph[3], apple);
  EXPECT_EQ(itemGraph[7], savePointCell);

  ResetItemPictures();
  for (int slot = 0; slot < kItemSlots; ++slot) {
    EXPECT_EQ(itemGraph[slot], 0);
    EXPECT_EQ(itemWidth[slot], 0);
    EXPECT_EQ(itemHeight[slot], 0);
  }
  Make(300, 100, -101);
  EXPECT_GT(itemGraph[3], 0);
  EXPECT_EQ(itemWidth[3], 20);
  EXPECT_EQ(itemGraph[4], 0);  // only the kind created loads
}

TEST_F(StageItems, BlocksSnapToTheGridAndBecomeMapTiles) {
  const StageItem tile = Make(40, 70, 0);
  EXPECT_EQ(tile.x, 32);
  EXPECT_EQ(tile.y, 64);
  EXPECT_EQ(stage.tiles[1][2], kTileBlock);
  const StageItem hpBlock = Make(100, 100, -1);
  EXPECT_EQ(hpBlock.x, 96);
  EXPECT_EQ(hpBlock.y, 96);
  EXPECT_EQ(hpBlock.fx, 96.0f);
  EXPECT_EQ(hpBlock.fy, 96.0f);
  EXPECT_EQ(stage.tiles[3][3], kTileBlock);

  // Blocks placed outside the map are still made, but there is no cell to write.
  const auto before = stage.tiles;
  const struct {
    int32_t x, y, kind, snappedX, snappedY;
  } outside[] = {
      {700, 100, 0, 672, 96}, {100, 500, -1, 96, 480}, {640, 480, -2, 640, 480}, {-40, 10, 0, -32, 0}};
  for (const auto& o : outside) {
    const StageItem item = Make(o.x, o.y, o.kind);
    EXPECT_EQ(item.x, o.snappedX);
    EXPECT_EQ(item.y, o.snappedY);
  }
  EXPECT_EQ(stage.tiles, before);
}

TEST_F(StageItems, BreakingReleasesThePickupAndLeavesTheTile) {
  const struct {
    int32_t kind, result;
  } cases[] = {{-1, -101}, {-2, -102}, {0, 0}, {-101, 0}, {-201, 0}, {-209, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    StageItem item = Make(64, 64, c.kind);
    const int32_t life = item.life;
    EXPECT_EQ(BreakItemBlock(&item), c.result);
    EXPECT_EQ(item.life, c.result != 0 ? -2 : life);
    if (c.result != 0) {
      UpdateStageItem(&item, &stage);
      EXPECT_LT(item.life, 0);  // removed at its next update
      EXPECT_EQ(stage.tiles[2][2], kTileBlock);
    }
  }
}

TEST_F(StageItems, PlacedHpPickupSlidesAPixelAFrameAndTurns) {
  stage.tiles[2][6] = kTileBlock;  // a wall over x 64..95 at the apple's middle row (y 192..223)
  const struct {
    const char* what;
    int32_t x, y;
    float vx;
    std::vector<int32_t> xs;
  } cases[] = {
      {"open air", 300, 250, -1.0f, {299, 298, 297, 296, 295}},
      {"wall", 100, 200, -1.0f, {99, 98, 97, 96, 96, 97, 98}},
      {"map's left end", 3, 250, -1.0f, {2, 1, 1, 2, 3}},
      {"map's right end", 617, 250, 1.0f, {618, 619, 619, 618, 617}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StageItem item = Make(c.x, c.y, -101);
    item.vx = c.vx;
    const int32_t y = item.y;
    std::vector<int32_t> xs;
    for (size_t i = 0; i < c.xs.size(); ++i) {
      UpdateStageItem(&item, &stage);
      xs.push_back(item.x);
      EXPECT_EQ(item.fx, static_cast<float>(item.x));
      EXPECT_EQ(item.y, y);  // a placed pickup does not fall
    }
    EXPECT_EQ(xs, c.xs);
  }
}

TEST_F(StageItems, UntakenPickupsExpireInTheir1201stUpdate) {
  for (int32_t kind : {-101, -102}) {
    SCOPED_TRACE(kind);
    StageItem item = Make(320, 100, kind);
    for (int update = 1; update <= 1200; ++update) {
      UpdateStageItem(&item, &stage);
      ASSERT_GT(item.life, 0) << update;
    }
    UpdateStageItem(&item, &stage);
    EXPECT_LT(item.life, 0);
  }
}

TEST_F(StageItems, FallingItemsLandOnAnyFloorAndConveyorsCarryThem) {
  const struct {
    const char* what;
    int32_t kind;
    float fallSpeed;
    int32_t floorTile;
    int32_t restY;
    int dxPerFrame;
  } cases[] = {
      {"released pickup on a block", -102, 3.0f, kTileBlock, 320 - 18 - 1, 0},
      {"on spikes", -102, 3.0f, 201, 320 - 18 - 1, 0},
      {"on the bridge", -102, 3.0f, kTileBridge, 320 - 18 - 1, 0},
      {"on a right conveyor", -102, 3.0f, 208, 320 - 18 - 1, 3},
      {"on a left conveyor", -102, 3.0f, 212, 320 - 18 - 1, -2},
      {"event marker", -209, 1.0f, kTileBlock, 320 - 24 - 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int col = 0; col < 20; ++col) stage.tiles[col][kFloorRow] = c.floorTile;
    StageItem item = Make(300, 250, c.kind);
    item.fallSpeed = c.fallSpeed;
    item.active = 1;
    int32_t lastY = item.y;
    for (int update = 0; update < 80; ++update) {
      UpdateStageItem(&item, &stage);
      EXPECT_LE(item.y - lastY, static_cast<int32_t>(c.fallSpeed));
      lastY = item.y;
    }
    EXPECT_EQ(item.y, c.restY);
    const int32_t x = item.x;
    UpdateStageItem(&item, &stage);
    EXPECT_EQ(item.x, x + c.dxPerFrame);
    EXPECT_EQ(item.y, c.restY);
    EXPECT_EQ(item.active, 1);
  }
}

TEST_F(StageItems, ItemsFallingOutOfTheMapAreDeactivatedButStillUpdated) {
  stage.tiles[9][kFloorRow] = stage.tiles[10][kFloorRow] = 0;  // a pit under x 288..351
  StageItem marker = Make(300, 450, -209);
  StageItem pickup = Make(300, 250, -102);
  pickup.fallSpeed = 3.0f;
  marker.active = pickup.active = 1;
  for (int update = 0; update < 10; ++update) UpdateStageItem(&marker, &stage);
  EXPECT_EQ(marker.active, 0);
  EXPECT_LT(marker.y + 24, 480);  // the move out of the map is not made
  for (int update = 1; update <= 1200; ++update) UpdateStageItem(&pickup, &stage);
  EXPECT_EQ(pickup.active, 0);
  EXPECT_GT(pickup.life, 0);
  UpdateStageItem(&pickup, &stage);
  EXPECT_LT(pickup.life, 0);  // it still expires
}

TEST_F(StageItems, SavePointAnimates) {
  StageItem save = Make(200, 200, -201);
  std::vector<int32_t> slots;
  for (int update = 1; update <= 21; ++update) {
    UpdateStageItem(&save, &stage);
    slots.push_back(save.slot);
  }
  // Cells 5 to 8 in turn, five updates each.
  const std::vector<int32_t> cycle = {5, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 5, 5, 5, 5, 5};
  EXPECT_EQ(slots, cycle);

  // Once reached it shows cell 9 and steps to 10, 11 and 12 at life 50, 100 and 150, then stays.
  PutPlayer(200, 200);
  ASSERT_EQ(TouchStageItem(&player, &save), 1);
  EXPECT_EQ(save.slot, 9);
  EXPECT_EQ(save.life, 1);
  for (int update = 1; update <= 250; ++update) {
    UpdateStageItem(&save, &stage);
    const int32_t expected = update < 50 ? 9 : update < 100 ? 10 : update < 150 ? 11 : 12;
    ASSERT_EQ(save.slot, expected) << update;
  }
}

TEST_F(StageItems, SavePointIsReachedOnceFromAnySideWithinItsMargins) {
  // Save point at (200, 200), 36 x 36; the player's box is (x + 3, y + 2) to (x + 32, y + 40).
  const struct {
    int32_t x, y;
    bool reached;
  } cases[] = {
      {166, 200, true}, {165, 200, false},  // from the left: right edge beyond 197
      {237, 200, true}, {238, 200, false},  // from the right: left edge before 241
      {200, 158, true}, {200, 157, false},  // from above: bottom beyond 197
      {200, 238, true}, {200, 239, false},  // from below: top before 241
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    StageItem save = Make(200, 200, -201);
    player = PlayerState{};
    for (int pose = 0; pose < 3; ++pose) {
      player.width[pose] = 32;
      player.height[pose] = 40;
    }
    PutPlayer(c.x, c.y);
    player.hp = 7.9f;
    player.sp = 1.5f;
    EXPECT_EQ(TouchStageItem(&player, &save), 1);  // 1 while not reached, touched or not
    EXPECT_EQ(player.savePointReached, c.reached ? 1 : 0);
    EXPECT_EQ(save.slot, c.reached ? 9 : 5);
    if (!c.reached) continue;
    EXPECT_EQ(player.saveX, c.x);
    EXPECT_EQ(player.saveY, c.y);
    EXPECT_EQ(player.saveHp, 7);
    EXPECT_EQ(player.saveSp, 1.5f);
    // A second touch changes nothing.
    player.hp = 2.0f;
    PutPlayer(c.x + 1, c.y);
    EXPECT_EQ(TouchStageItem(&player, &save), 0);
    EXPECT_EQ(player.saveHp, 7);
    EXPECT_EQ(player.saveX, c.x);
  }
}

TEST_F(StageItems, PickupsMarkersAndTheGoalAnswerToTheInnerBox) {
  // An apple at (200, 200), 20 x 16: the player's box must reach 5 pixels into it sideways, 3 from
  // above (its bottom side) and 5 from below (its top side).
  const struct {
    int32_t x, y;
    bool touched;
  } edges[] = {
      {174, 200, true}, {173, 200, false}, {211, 200, true}, {212, 200, false},
      {190, 166, true}, {190, 165, false}, {190, 210, true}, {190, 211, false},
  };
  for (const auto& e : edges) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y);
    StageItem apple = Make(200, 200, -101);
    PutPlayer(e.x, e.y);
    player.hp = 5.0f;
    EXPECT_EQ(TouchStageItem(&player, &apple), e.touched ? 1 : 0);
    EXPECT_EQ(player.hp, e.touched ? 8.0f : 5.0f);
    EXPECT_EQ(apple.life, e.touched ? -2 : 1);
  }

  const struct {
    int32_t kind, result;
  } kinds[] = {{-102, 1}, {-209, 1}, {-211, 2}, {-210, 0}, {0, 0}, {-1, 0}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    StageItem item = Make(200, 200, k.kind);
    const int32_t life = item.life;
    PutPlayer(195, 200);
    player.sp = 1.0f;
    EXPECT_EQ(TouchStageItem(&player, &item), k.result);
    EXPECT_EQ(item.life, k.result != 0 ? -2 : life);
    EXPECT_EQ(player.sp, k.kind == -102 ? 4.0f : 1.0f);
  }
}

TEST_F(StageItems, EventTriggerFinishesAtItsFirstUpdateAndAMarkerWhenTouched) {
  StageItem trigger = Make(300, 100, -210);
  UpdateStageItem(&trigger, &stage);
  EXPECT_LT(trigger.life, 0);

  StageItem marker = Make(300, 100, -209);
  for (int update = 0; update < 5; ++update) UpdateStageItem(&marker, &stage);
  EXPECT_GT(marker.life, 0);
  EXPECT_EQ(marker.y, 105);  // it falls a pixel a frame
  PutPlayer(290, 100);
  EXPECT_EQ(TouchStageItem(&player, &marker), 1);
  UpdateStageItem(&marker, &stage);
  EXPECT_LT(marker.life, 0);
}

TEST_F(StageItems, HorizontalMoveResults) {
  // An apple (20 wide) moving right against a wall over x 96..127 at its middle row.
  stage.tiles[3][6] = kTileBlock;
  const struct {
    const char* what;
    int32_t x;
    float dx;
    int32_t result;  // 2: held
    float fxAfter;
  } cases[] = {
      {"free: whole pixels only", 40, 0.5f, 1, 40.0f},
      {"closes the gap", 70, 10.0f, 0, 75.0f},
      {"touching, same pixel: held", 76, 0.5f, 2, 76.0f},
      {"touching, from a whole pixel: stopped", 76, 3.0f, 0, 76.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StageItem apple = Make(c.x, 200, -101);
    const int32_t r = MoveStageItemX(&apple, c.dx, &stage);
    if (c.result == 2) {
      EXPECT_TRUE(r != 0 && r != 1) << r;
    } else {
      EXPECT_EQ(r, c.result);
    }
    EXPECT_EQ(apple.fx, c.fxAfter);
    EXPECT_EQ(apple.x, static_cast<int32_t>(c.fxAfter));
  }

  // Items know no special tiles from the side: spikes, conveyors and doors are plain walls, and the
  // bridge lets them through as it does every sideways probe.
  const struct {
    int32_t tile, result;
    float fxAfter;
  } tiles[] = {{202, 0, 75.0f}, {208, 0, 75.0f}, {213, 0, 75.0f},
               {351, 0, 75.0f}, {352, 0, 75.0f}, {kTileBridge, 1, 80.0f}};
  for (const auto& t : tiles) {
    SCOPED_TRACE(t.tile);
    stage.tiles[3][6] = t.tile;
    StageItem apple = Make(70, 200, -101);
    EXPECT_EQ(MoveStageItemX(&apple, 10.0f, &stage), t.result);
    EXPECT_EQ(apple.fx, t.fxAfter);
  }
}

TEST_F(StageItems, ItemsOutsideTheMapNeverProbeOutsideIt) {
  // Placed above and left of the map: the apple is held at the top edge and turns at the left end; the
  // marker's probe column lies left of the map, which counts as blocked.
  StageItem apple = Make(-50, -100, -101);
  StageItem marker = Make(-50, 100, -209);
  for (int update = 0; update < 5; ++update) {
    UpdateStageItem(&apple, &stage);
    UpdateStageItem(&marker, &stage);
  }
  EXPECT_EQ(apple.y, 0);
  EXPECT_EQ(apple.x, -50);
  EXPECT_EQ(marker.y, 100);
  StageItem high = Make(100, -100, -101);
  EXPECT_EQ(MoveStageItemX(&high, 5.0f, &stage), 0);
  EXPECT_EQ(high.x, 100);
}

}  // namespace
