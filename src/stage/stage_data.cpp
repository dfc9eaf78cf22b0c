// The stage table and the stage loader: the pictures of a stage's tiles and background, its music and
// flags, the map file, and the placement and event files read into the object list.
#include "stage/stage_data.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform.h"
#include "shell/content_error.h"
#include "shell/content_path.h"
#include "shell/navigation.h"
#include "shell/shared_resources.h"
#include "stage/object_list.h"
#include "stage/tile_map.h"

namespace {

constexpr int kStageCount = 20;

// The files of a stage, all in the content folder. tile4 marks the stages whose tile 4 shares the tile 0
// picture; events is null on the stages without an event file. music indexes musicHandles.
struct StageFiles {
  const char* map;
  const char* tile1;
  const char* tile2;
  bool tile4;
  const char* background;
  const char* placements;
  const char* events;
  int music;
};

const StageFiles kStageFiles[kStageCount] = {
    {"tesmap.txt", "kusa.png", "tuti.png", false, "niji.jpg", "tekitest.txt", "evtest.txt", 0},
    {"stage1.txt", "kusa.png", "tuti.png", false, "niji.jpg", "tekist1.txt", "evst1.txt", 0},
    {"stage2.txt", "kusa.png", "tuti.png", false, "mori2.jpg", "tekist2.txt", "evst2.txt", 0},
    {"stage3.txt", "kusa.png", "tuti.png", false, "mori.jpg", "tekist3.txt", "evst3.txt", 0},
    {"bossst1.txt", "kusa.png", "tuti.png", false, "mori.jpg", "tekinone.txt", "evboss1.txt", 1},
    {"stage4.txt", "kusa.png", "tuti.png", false, "niji.jpg", "tekist4.txt", "evst4.txt", 2},
    {"stage5.txt", "yukikusa.png", "tuti.png", false, "yukiyama.jpg", "tekist5.txt", "evst5.txt", 2},
    {"stage6.txt", "yukikusa.png", "tuti.png", false, "yukiyama.jpg", "tekist6.txt", "evst6.txt", 2},
    {"bossst2.txt", "yukikusa.png", "tuti.png", false, "yukiyama.jpg", "tekinone.txt", "evboss2.txt", 1},
    {"bossst2.txt", "yukikusa.png", "tuti.png", false, "yukiyama.jpg", "tekinone.txt", "evboss3.txt", 1},
    {"stage7.txt", "yukikusa.png", "tuti.png", false, "yukiyama.jpg", "tekist7.txt", "evst7.txt", 2},
    {"stage8.txt", "kusa.png", "tuti.png", false, "sougen2.jpg", "tekist8.txt", nullptr, 2},
    {"stage9.txt", "kusa.png", "tuti.png", true, "sougen2.jpg", "tekist9.txt", "evst9.txt", 0},
    {"bossst4.txt", "kusa.png", "tuti.png", false, "sougen2.jpg", "tekinone.txt", "evboss4.txt", 1},
    {"stage10.txt", "kusa.png", "tuti.png", true, "pano1.jpg", "tekist10.txt", "evst10.txt", 3},
    {"stage11.txt", "michi.png", "tuti.png", true, "pano2.jpg", "tekist11.txt", nullptr, 3},
    {"bossst5.txt", "kusa.png", "tuti.png", false, "hiroba.jpg", "tekibossst5.txt", "evboss5.txt", 4},
    {"stage12.txt", "michi.png", "michi.png", true, "syanai.jpg", "tekist12.txt", "evst12.txt", 5},
    {"stage13.txt", "michi.png", "michi.png", true, "syanai.jpg", "tekist13.txt", "evst13.txt", 5},
    {"bossst6.txt", "michi.png", "tuti.png", false, "hiroba.jpg", "tekinone.txt", "evboss6.txt", 4},
};

// The rules of a stage. timeLimit 0: no time limit. scenarios: the dialogue of each event in order; on
// a timed stage the one after the last event is the time-up dialogue.
struct StageRules {
  int32_t startX, startY;
  bool spawnAll;
  bool panorama;
  int32_t timeLimit;
  int32_t scenarioCount;
  int32_t scenarios[4];
  int32_t nextScene;
  int32_t nextStage;
};

const StageRules kStageRules[kStageCount] = {
    {100, 100, false, false, 0, 3, {0, 1, 2}, SceneTitle, 0},
    {100, 100, false, false, 0, 4, {0, 1, 2, 3}, SceneStory, 0},
    {50, 200, false, false, 0, 3, {4, 5, 6}, SceneStory, 2},
    {50, 200, false, false, 0, 4, {7, 8, 9, 10}, SceneStory, 3},
    {64, 480, true, false, 0, 2, {11, 12}, SceneStory, 4},
    {50, 50, false, false, 0, 4, {13, 14, 15, 16}, SceneStory, 5},
    {50, 550, false, false, 0, 1, {17}, SceneStory, 6},
    {50, 850, false, false, 0, 3, {18, 19, 20}, SceneStory, 7},
    {64, 480, true, false, 0, 2, {21, 22}, SceneStory, 8},
    {64, 480, true, false, 0, 2, {23, 24}, SceneStory, 9},
    {50, 400, false, false, 0, 1, {25}, SceneStory, 10},
    {50, 200, false, false, 0, 0, {}, SceneStory, 11},
    {50, 50, false, false, 0, 2, {26, 27}, SceneStory, 12},
    {64, 450, true, false, 0, 2, {28, 29}, SceneStory, 13},
    {50, 400, false, true, 0, 1, {30}, SceneStory, 14},
    {50, 50, false, true, 0, 0, {}, SceneStory, 15},
    {50, 50, true, true, 0, 2, {31, 32}, SceneStory, 16},
    {70, 300, false, false, 7200, 2, {33, 34}, SceneStory, 17},
    {70, 300, false, false, 3600, 2, {35, 36}, SceneStory, 19},
    {50, 200, true, true, 0, 2, {37, 38}, SceneStory, 1},
};

// A map is at least one screen; the upper bounds only keep a broken header from asking for gigabytes.
constexpr int32_t kMinMapW = 20, kMinMapH = 15;
constexpr int32_t kMaxMapSide = 100000;
constexpr int64_t kMaxMapCells = 16 * 1024 * 1024;
// A negative cell v draws tileGraph[1000 - v], so the picture table bounds the cell values.
constexpr int32_t kMinCell = 1000 - (kTileIdCount - 1), kMaxCell = kTileIdCount - 1;

int LoadPicture(const char* name) { return LoadImageFromFile(ContentPath(name).c_str(), 0); }

// The map file stays open while the placement and event files are read; a report from their readers
// ends the program, and this closes the map file on the way.
struct MapFileGuard {
  StageData* stage;
  ~MapFileGuard() {
    if (stage->mapFile != 0) CloseReadFile(stage->mapFile);
    stage->mapFile = 0;
  }
};

[[noreturn]] void RejectMap(StageData* stage, const char* path, int line, const char* what) {
  CloseReadFile(stage->mapFile);
  stage->mapFile = 0;
  ReportContentError(path, line, what);
}

void ReadMapHeader(StageData* stage, const char* path) {
  const int line = NextTokenLine(stage->mapFile);
  int32_t w = 0, h = 0, underground = 0;
  if (ScanFile(stage->mapFile, "%d %d %d ", &w, &h, &underground) != 3) {
    RejectMap(stage, path, line, "expected the map header: three integers width height undergroundRow");
  }
  if (w < kMinMapW || h < kMinMapH || w > kMaxMapSide || h > kMaxMapSide ||
      static_cast<int64_t>(w) * h > kMaxMapCells) {
    char what[200];
    std::snprintf(what, sizeof what,
                  "a map of %d x %d tiles: expected at least %d x %d (one screen) and at most %lld cells", w,
                  h, kMinMapW, kMinMapH, static_cast<long long>(kMaxMapCells));
    RejectMap(stage, path, line, what);
  }
  stage->mapW = w;
  stage->mapH = h;
  stage->undergroundRow = underground;
}

// The body: the rows from the top, each from the left. Whatever follows the last cell is not read. The
// line of a fault is only counted when there is one: counting it for every cell would cost the square
// of the file's size.
void ReadMapCells(StageData* stage, const char* path) {
  char what[200];
  for (int32_t row = 0; row < stage->mapH; ++row) {
    for (int32_t column = 0; column < stage->mapW; ++column) {
      int32_t v = 0;
      const int read = ScanFile(stage->mapFile, "%d", &v);
      if (read == -1) {
        std::snprintf(what, sizeof what, "the map ends after %lld of its %d x %d cells",
                      static_cast<long long>(row) * stage->mapW + column, stage->mapW, stage->mapH);
        RejectMap(stage, path, QueryFileLine(stage->mapFile), what);
      }
      if (read != 1) {
        std::snprintf(what, sizeof what, "expected an integer for the cell in column %d, row %d", column,
                      row);
        RejectMap(stage, path, QueryFileLine(stage->mapFile), what);
      }
      if (v < kMinCell || v > kMaxCell) {
        std::snprintf(what, sizeof what, "cell %d in column %d, row %d: expected a value in %d..%d", v,
                      column, row, kMinCell, kMaxCell);
        RejectMap(stage, path, QueryFileLine(stage->mapFile), what);
      }
      stage->tiles[column][row] = v;
    }
  }
}

// The tiles every stage has, in the order of the picture table.
void LoadCommonTiles(StageData* stage) {
  int32_t* graph = stage->tileGraph;
  graph[kTileBlock] = LoadPicture("brock.png");
  graph[201] = LoadPicture("hari-up.png");
  graph[202] = LoadPicture("hari-down.png");
  graph[203] = LoadPicture("hari-right.png");
  graph[204] = LoadPicture("hari-left.png");
  graph[205] = LoadPicture("hari-all.png");
  const int right = LoadPicture("migiyuka.png");
  for (int id = 206; id <= 210; ++id) graph[id] = right;
  const int left = LoadPicture("hidariyuka.png");
  for (int id = 211; id <= 215; ++id) graph[id] = left;

  // The slope sheets: a slope picture several tiles wide, its cells shared by neighbouring tile ids.
  static const struct {
    const char* file;
    int cellCount;
    int firstId;
    int idCount;
    int cellOfId[5];
  } kSlopeSheets[] = {
      {"nobori3-1.png", 3, 216, 5, {0, 0, 1, 2, 2}},
      {"kudari3-1.png", 3, 221, 5, {0, 0, 1, 2, 2}},
      {"nobori2-1.png", 2, 226, 4, {0, 0, 1, 1}},
      {"kudari2-1.png", 2, 230, 4, {0, 0, 1, 1}},
  };
  int cells[3];
  for (const auto& sheet : kSlopeSheets) {
    LoadImageTiles(ContentPath(sheet.file).c_str(), sheet.cellCount, sheet.cellCount, 1, 32, 32, cells, 0);
    for (int i = 0; i < sheet.idCount; ++i) graph[sheet.firstId + i] = cells[sheet.cellOfId[i]];
  }
  const int rising = LoadPicture("nobori1-1.png");
  const int falling = LoadPicture("kudari1-1.png");
  for (int id : {234, 235, 236, 240}) graph[id] = rising;
  for (int id : {237, 238, 239, 241}) graph[id] = falling;

  graph[242] = graph[2];
  graph[kTileBridge] = LoadPicture("hasi1.png");
  LoadImageTiles(ContentPath("tobira.png").c_str(), 2, 1, 2, 32, 32, cells, 0);
  graph[kTileDoorTop] = cells[0];
  graph[kTileDoorBottom] = cells[1];
  graph[kTileBackdrop] = LoadPicture("chicyu.png");
}

void CheckStageNumber() {
  if (stageNumber >= 1 && stageNumber <= kStageCount) return;
  char what[100];
  std::snprintf(what, sizeof what, "no stage %d: the stages are 1 to %d", stageNumber, kStageCount);
  ReportContentError("stage table", 0, what);
}

// The stage's flags, start point, tile size, timer, music, dialogue and where the game goes after it.
void ApplyStageRules(StageData* stage, const StageRules& rules, int music) {
  stage->spawnAll = rules.spawnAll ? 1 : 0;
  stage->panorama = rules.panorama ? 1 : 0;
  stage->startX = rules.startX;
  stage->startY = rules.startY;
  stage->tileW = 32;
  stage->tileH = 32;
  stage->timed = 0;
  if (rules.timeLimit > 0) {
    stage->timed = 1;
    stage->timeLimit = rules.timeLimit;
  }
  stage->bgm = musicHandles[music];
  for (int32_t i = 0; i < rules.scenarioCount; ++i) stage->eventScenario[i] = rules.scenarios[i];
  stage->nextStage = rules.nextStage;
  stage->nextScene = rules.nextScene;
}

// The stage's own ground tiles and the transparent tile 0.
void LoadStageTiles(StageData* stage, const StageFiles& files) {
  stage->tileGraph[2] = LoadPicture(files.tile2);
  stage->tileGraph[1] = LoadPicture(files.tile1);
  stage->tileGraph[0] = LoadPicture("toumei.png");
  if (files.tile4) stage->tileGraph[4] = stage->tileGraph[0];
}

void LoadBackground(StageData* stage, const char* name) {
  stage->background = LoadPicture(name);
  if (stage->panorama) QueryImageSize(stage->background, &stage->bgWidth, nullptr);
}

// The placement file, then the event file of the stages that have one.
void ReadStageObjects(StageData* stage, const StageFiles& files, const StageRules& rules) {
  ReadObjectPlacements(ContentPath(files.placements).c_str(), stage);
  if (files.events == nullptr) {
    stage->eventCount = 0;
    return;
  }
  // An event's dialogue is its entry of the stage's scenarios; on a timed stage the entry after the last
  // event is the time-up dialogue, so it holds one event fewer.
  const int32_t maxEvents = std::min(rules.scenarioCount, kMaxEvents) - stage->timed;
  ReadEventFileUpTo(ContentPath(files.events).c_str(), stage, maxEvents);
}

}  // namespace

void MakeTileMap(StageData* stage, int32_t mapW, int32_t mapH) {
  stage->tiles.assign(mapW, std::vector<int32_t>(mapH, 0));
  stage->mapW = mapW;
  stage->mapH = mapH;
}

StageData* LoadStage(StageData* stage) {
  CheckStageNumber();
  const StageFiles& files = kStageFiles[stageNumber - 1];
  const StageRules& rules = kStageRules[stageNumber - 1];
  stage->objects.clear();
  ApplyStageRules(stage, rules, files.music);
  LoadStageTiles(stage, files);

  const std::string mapPath = ContentPath(files.map);
  stage->mapFile = OpenReadFile(mapPath.c_str(), 0);
  if (stage->mapFile == 0) ReportContentError(mapPath.c_str(), 0, "the map file cannot be opened");
  MapFileGuard guard{stage};
  LoadBackground(stage, files.background);
  ReadStageObjects(stage, files, rules);
  ReadMapHeader(stage, mapPath.c_str());
  LoadCommonTiles(stage);
  MakeTileMap(stage, stage->mapW, stage->mapH);
  ReadMapCells(stage, mapPath.c_str());
  CloseReadFile(stage->mapFile);
  stage->mapFile = 0;
  return stage;
}

void FreeStage(StageData* stage) {
  std::vector<std::vector<int32_t>>().swap(stage->tiles);
  std::vector<StageObjectEntry>().swap(stage->objects);
  stage->objectCount = 0;
  // Nothing may look into the released map.
  stage->mapW = 0;
  stage->mapH = 0;
}
