// The stage record: tile map, tile and background pictures, music, start point, flags, the x-sorted
// object list with the stage's events, and where the game goes after the clear.
#pragma once

#include <cstdint>
#include <vector>

// One placed enemy, item or event object.
struct StageObjectEntry {
  int32_t x;
  int32_t y;
  int32_t kind;     // 1 or more: an enemy of this kind; 0 or less: a stage item of type -kind
  int32_t eventId;  // 0, or the event k (1..eventCount) the object carries
};

constexpr int kTileIdCount = 1100;
constexpr int kMaxEvents = 10;

struct StageData {
  int32_t mapFile = 0;
  std::vector<std::vector<int32_t>> tiles;  // tiles[column][row]
  int32_t mapW = 0;
  int32_t mapH = 0;
  int32_t tileGraph[kTileIdCount] = {};
  int32_t undergroundRow = 0;
  int32_t background = -1;
  int32_t objectFile = 0;
  int32_t bgm = -1;
  uint8_t panorama = 0;
  int32_t bgWidth = 0;
  uint8_t spawnAll = 0;
  uint8_t timed = 0;
  int32_t nextScene = 0;
  int32_t nextStage = 0;
  int32_t startX = 0, startY = 0;
  int32_t objectCount = 0;
  int32_t tileW = 32, tileH = 32;
  int32_t timeLimit = 0;
  std::vector<StageObjectEntry> objects;
  uint8_t eventFlag[kMaxEvents] = {};
  int32_t eventScenario[kMaxEvents] = {};
  int32_t eventCount = 0;
};

// Fills the record for the current stageNumber (1..20): pictures, map, objects, events. A malformed
// stage file is reported with its name and place and ends the program.
StageData* LoadStage(StageData* stage);
// Releases the tile map and the object list.
void FreeStage(StageData* stage);

// The map's size in pixels, which every mover tests its moves against.
inline int32_t MapPixelWidth(const StageData* stage) { return stage->tileW * stage->mapW; }
inline int32_t MapPixelHeight(const StageData* stage) { return stage->tileH * stage->mapH; }

// Makes an empty tile map of the given size (all cells 0); for the loader and for tests.
void MakeTileMap(StageData* stage, int32_t mapW, int32_t mapH);
