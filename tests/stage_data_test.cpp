// The stage loader with its table, the map reader, and the placement and event readers, on files the
// tests write into ./sozai/.
#include "stage/stage_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include "shell/navigation.h"
#include "shell/shared_resources.h"
#include "stage/object_list.h"
#include "stage/tile_map.h"
#include "test_support.h"

namespace {

using test::MapText;
using test::WriteText;

// A 20 x 15 map, the smallest size the reader accepts, with underground row 15 and every cell 0.
std::string EmptyMap() {
  return MapText(20, 15, 15, [](int, int) { return 0; });
}

// Compares the four fields the readers set: position, kind and event number.
bool SameEntry(const StageObjectEntry& a, const StageObjectEntry& b) {
  return a.x == b.x && a.y == b.y && a.kind == b.kind && a.eventId == b.eventId;
}

// Writes each entry as {x,y,kind,eventId} so that a failed check shows the whole list.
std::string Describe(const std::vector<StageObjectEntry>& list) {
  std::string text;
  for (const auto& e : list) {
    text += '{';
    text += std::to_string(e.x) + "," + std::to_string(e.y) + "," + std::to_string(e.kind) + "," +
            std::to_string(e.eventId) + "} ";
  }
  return text;
}

// Checks that objectCount equals the list's size, then compares the entries one by one in order.
void ExpectObjects(const StageData& stage, const std::vector<StageObjectEntry>& want) {
  ASSERT_EQ(stage.objects.size(), want.size()) << Describe(stage.objects);
  EXPECT_EQ(stage.objectCount, static_cast<int32_t>(want.size()));
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_TRUE(SameEntry(stage.objects[i], want[i])) << i << ": " << Describe(stage.objects);
  }
}

// Each test runs in a scratch directory with a fresh headless platform. The music handles are set
// to 100 to 105 so that a stage's bgm shows which one it took. TearDown puts the handles and the
// global stageNumber back, since both outlive the test.
class StageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    for (int i = 0; i < 6; ++i) musicHandles[i] = 100 + i;
  }
  void TearDown() override {
    ShutdownPlatform();
    for (int& handle : musicHandles) handle = 0;
    stageNumber = 1;
  }

  // Runs a step that must end the program; gives its exit code and leaves its message in `message`
  // (empty when it showed none).
  int ExitCodeOf(const std::function<void()>& step) {
    // Counting the boxes first makes only a box shown by this step count as its message.
    const size_t boxes = HeadlessMessageBoxes().size();
    message.clear();
    try {
      step();
    } catch (const HeadlessExit& exit) {
      if (HeadlessMessageBoxes().size() > boxes) message = HeadlessMessageBoxes().back();
      return exit.code;
    }
    // Reached only when the step returned instead of exiting.
    ADD_FAILURE() << "the program went on";
    return -1;
  }

  // The message of the last exit names the file and the line, then says what was expected.
  void ExpectReported(const std::string& file, int line, const std::string& what,
                      const std::string& context) {
    const std::string want = "error: " + file + ":" + std::to_string(line) + ": ";
    EXPECT_EQ(message.substr(0, want.size()), want) << context << ": " << message;
    EXPECT_NE(message.find(what), std::string::npos) << context << ": " << message;
  }

  // Sets the global stage number that LoadStage reads, then loads into a throwaway record.
  int LoadExpectingExit(int stage) {
    stageNumber = stage;
    StageData record;
    return ExitCodeOf([&] { LoadStage(&record); });
  }

  test::ScratchDir dir;
  std::string message;
};

class StageDataTest : public StageFiles {};
class ObjectListTest : public StageFiles {};

}  // namespace

// ---- The map reader and the stage table -------------------------------------------------------------

TEST_F(StageDataTest, ReadsTheMapRowsFromTheTop) {
  // 21 columns, so that a map read by columns or stored [row][column] goes wrong.
  const auto cell = [](int c, int r) {
    // The corners hold the ends of the range -99..1099 and row 3 is all -1. The scatter of 301
    // breaks any pattern that a wrong index order could still match.
    if (c == 0 && r == 0) return 1099;
    if (c == 20 && r == 14) return -99;
    if (r == 3) return -1;
    return (c * 7 + r * 3) % 5 == 0 ? 301 : (c + r) % 4;
  };
  std::string text = MapText(21, 15, 7, cell);
  // Separators are any run of spaces, CRs and LFs; what follows the last cell is not read.
  text.replace(text.find(' '), 1, "  \r\n \n");
  text += "this is not read\r\n";
  WriteText("sozai/stage8.txt", text);
  // Stage 12 reads stage8.txt and tekist8.txt. The placements are written right to left, and kind
  // 1211 is stored as -211.
  WriteText("sozai/tekist8.txt", "300 100 6\r\n200 100 1211\r\n");
  stageNumber = 12;
  StageData stage;
  // Stale values: the event count is reset to 0 because this stage has no event file, while
  // eventFlag[0] is left untouched.
  stage.eventCount = 7;
  stage.eventFlag[0] = 1;
  EXPECT_EQ(LoadStage(&stage), &stage);
  ASSERT_EQ(stage.mapW, 21);
  ASSERT_EQ(stage.mapH, 15);
  EXPECT_EQ(stage.undergroundRow, 7);
  // Tiles are stored [column][row]: 21 columns of 15 cells.
  ASSERT_EQ(stage.tiles.size(), 21u);
  int wrong = 0;
  for (int c = 0; c < 21; ++c) {
    ASSERT_EQ(stage.tiles[c].size(), 15u);
    for (int r = 0; r < 15; ++r) wrong += stage.tiles[c][r] != cell(c, r);
  }
  EXPECT_EQ(wrong, 0);
  // Stage 12's row of the table; it has no event file.
  EXPECT_EQ(stage.eventCount, 0);
  EXPECT_EQ(stage.eventFlag[0], 1);
  EXPECT_EQ(stage.startX, 50);
  EXPECT_EQ(stage.startY, 200);
  EXPECT_EQ(stage.tileW, 32);
  EXPECT_EQ(stage.tileH, 32);
  EXPECT_EQ(stage.bgm, musicHandles[2]);
  EXPECT_EQ(stage.nextScene, SceneStory);
  EXPECT_EQ(stage.nextStage, 11);
  EXPECT_EQ(stage.spawnAll, 0);
  EXPECT_EQ(stage.panorama, 0);
  EXPECT_EQ(stage.timed, 0);
  EXPECT_EQ(stage.mapFile, 0);
  ExpectObjects(stage, {{200, 100, -211, 0}, {300, 100, 6, 0}});

  // FreeStage empties both vectors and releases the object list's storage, not just its size.
  FreeStage(&stage);
  EXPECT_TRUE(stage.tiles.empty());
  EXPECT_TRUE(stage.objects.empty());
  EXPECT_EQ(stage.objects.capacity(), 0u);
}

// Loads stages 1 to 20 in turn and checks every field against its row, including which file each
// field came from.
TEST_F(StageDataTest, EveryRowOfTheStageTable) {
  // Each file tells its own name: a map by its undergroundRow, a placement file and an event file by the
  // x of their one object, a picture by its colour (and a background also by its width).
  const std::vector<std::string> maps = {
      "tesmap.txt",  "stage1.txt",  "stage2.txt",  "stage3.txt",  "bossst1.txt", "stage4.txt",  "stage5.txt",
      "stage6.txt",  "bossst2.txt", "stage7.txt",  "stage8.txt",  "stage9.txt",  "bossst4.txt", "stage10.txt",
      "stage11.txt", "bossst5.txt", "stage12.txt", "stage13.txt", "bossst6.txt"};
  const std::vector<std::string> pictures = {
      "kusa.png",     "yukikusa.png", "michi.png", "tuti.png",  "niji.jpg",   "mori2.jpg", "mori.jpg",
      "yukiyama.jpg", "sougen2.jpg",  "pano1.jpg", "pano2.jpg", "hiroba.jpg", "syanai.jpg"};
  const std::vector<std::string> placements = {
      "tekitest.txt", "tekist1.txt",     "tekist2.txt",  "tekist3.txt", "tekinone.txt", "tekist4.txt",
      "tekist5.txt",  "tekist6.txt",     "tekist7.txt",  "tekist8.txt", "tekist9.txt",  "tekist10.txt",
      "tekist11.txt", "tekibossst5.txt", "tekist12.txt", "tekist13.txt"};
  const std::vector<std::string> events = {
      "evtest.txt",  "evst1.txt",  "evst2.txt",   "evst3.txt",   "evboss1.txt", "evst4.txt",
      "evst5.txt",   "evst6.txt",  "evboss2.txt", "evboss3.txt", "evst7.txt",   "evst9.txt",
      "evboss4.txt", "evst10.txt", "evboss5.txt", "evst12.txt",  "evst13.txt",  "evboss6.txt"};
  const auto indexOf = [](const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
  };
  const auto colourOfIndex = [](int i) { return 0xFF000000u | static_cast<uint32_t>(0x101010 * (i + 1)); };
  // Map i has undergroundRow 100 + i, so stage.undergroundRow names the map. Every cell in it is
  // 0.
  for (size_t i = 0; i < maps.size(); ++i) {
    WriteText("sozai/" + maps[i], MapText(20, 15, 100 + static_cast<int>(i), [](int, int) { return 0; }));
  }
  // Picture i is 8 + i wide and coloured 0x101010 times i + 1. For example, picture 2 (michi.png)
  // is 10 wide and 0xFF303030.
  for (size_t i = 0; i < pictures.size(); ++i) {
    test::WriteSolidPng("sozai/" + pictures[i], 8 + static_cast<int>(i), 8,
                        colourOfIndex(static_cast<int>(i)));
  }
  test::WriteSolidPng("sozai/toumei.png", 8, 8, 0x00000000);
  for (size_t i = 0; i < placements.size(); ++i) {
    // Placement file i holds one item at x = 1000 + i, and kind 1101 is stored as -101.
    WriteText("sozai/" + placements[i], std::to_string(1000 + i) + " 300 1101\r\n");
  }
  for (size_t i = 0; i < events.size(); ++i) {
    // Event file i holds one type-2 event at x = 5000 + i, which becomes kind -210 at y 100 with
    // event number 1.
    WriteText("sozai/" + events[i], "1\r\n2 x" + std::to_string(5000 + i) + "\r\n");
  }
  // PixelAt gives no alpha, so the alpha is set back before comparing with the written colours.
  const auto colourOf = [](int picture) {
    ClearScreen();
    DrawImage(0, 0, picture, 1);
    return test::PixelAt(0, 0) | 0xFF000000;
  };

  const struct {
    const char *map, *tile1, *tile2;
    bool tile4;
    const char *background, *placements, *events;
    int music;
    int32_t startX, startY;
    bool spawnAll, panorama;
    int32_t timeLimit;  // 0: not timed
    std::vector<int32_t> scenarios;
    int32_t nextScene, nextStage;
  } rows[] = {
      // clang-format off
      {"tesmap.txt", "kusa.png", "tuti.png", false, "niji.jpg", "tekitest.txt", "evtest.txt", 0, 100, 100, false, false, 0, {0, 1, 2}, 0, 0},
      {"stage1.txt", "kusa.png", "tuti.png", false, "niji.jpg", "tekist1.txt", "evst1.txt", 0, 100, 100, false, false, 0, {0, 1, 2, 3}, 2, 0},
      {"stage2.txt", "kusa.png", "tuti.png", false, "mori2.jpg", "tekist2.txt", "evst2.txt", 0, 50, 200, false, false, 0, {4, 5, 6}, 2, 2},
      {"stage3.txt", "kusa.png", "tuti.png", false, "mori.jpg", "tekist3.txt", "evst3.txt", 0, 50, 200, false, false, 0, {7, 8, 9, 10}, 2, 3},
      {"bossst1.txt", "kusa.png", "tuti.png", false, "mori.jpg", "tekinone.txt", "evboss1.txt", 1, 64, 480, true, false, 0, {11, 12}, 2, 4},
      {"stage4.txt", "kusa.png", "tuti.png", false, "niji.jpg", "tekist4.txt", "evst4.txt", 2, 50, 50, false, false, 0, {13, 14, 15, 16}, 2, 5},
      {"stage5.txt", "yukikusa.png", "tuti.png", false, "yukiyama.jpg", "tekist5.txt", "evst5.txt", 2, 50, 550, false, false, 0, {17}, 2, 6},
      {"stage6.txt", "yukikusa.png", "tuti.png", false, "yukiyama.jpg", "tekist6.txt", "evst6.txt", 2, 50, 850, false, false, 0, {18, 19, 20}, 2, 7},
      {"bossst2.txt", "yukikusa.png", "tuti.png", false, "yukiyama.jpg", "tekinone.txt", "evboss2.txt", 1, 64, 480, true, false, 0, {21, 22}, 2, 8},
      {"bossst2.txt", "yukikusa.png", "tuti.png", false, "yukiyama.jpg", "tekinone.txt", "evboss3.txt", 1, 64, 480, true, false, 0, {23, 24}, 2, 9},
      {"stage7.txt", "yukikusa.png", "tuti.png", false, "yukiyama.jpg", "tekist7.txt", "evst7.txt", 2, 50, 400, false, false, 0, {25}, 2, 10},
      {"stage8.txt", "kusa.png", "tuti.png", false, "sougen2.jpg", "tekist8.txt", nullptr, 2, 50, 200, false, false, 0, {}, 2, 11},
      {"stage9.txt", "kusa.png", "tuti.png", true, "sougen2.jpg", "tekist9.txt", "evst9.txt", 0, 50, 50, false, false, 0, {26, 27}, 2, 12},
      {"bossst4.txt", "kusa.png", "tuti.png", false, "sougen2.jpg", "tekinone.txt", "evboss4.txt", 1, 64, 450, true, false, 0, {28, 29}, 2, 13},
      {"stage10.txt", "kusa.png", "tuti.png", true, "pano1.jpg", "tekist10.txt", "evst10.txt", 3, 50, 400, false, true, 0, {30}, 2, 14},
      {"stage11.txt", "michi.png", "tuti.png", true, "pano2.jpg", "tekist11.txt", nullptr, 3, 50, 50, false, true, 0, {}, 2, 15},
      {"bossst5.txt", "kusa.png", "tuti.png", false, "hiroba.jpg", "tekibossst5.txt", "evboss5.txt", 4, 50, 50, true, true, 0, {31, 32}, 2, 16},
      {"stage12.txt", "michi.png", "michi.png", true, "syanai.jpg", "tekist12.txt", "evst12.txt", 5, 70, 300, false, false, 7200, {33, 34}, 2, 17},
      {"stage13.txt", "michi.png", "michi.png", true, "syanai.jpg", "tekist13.txt", "evst13.txt", 5, 70, 300, false, false, 3600, {35, 36}, 2, 19},
      {"bossst6.txt", "michi.png", "tuti.png", false, "hiroba.jpg", "tekinone.txt", "evboss6.txt", 4, 50, 200, true, true, 0, {37, 38}, 2, 1},
      // clang-format on
  };
  // Stages are numbered from 1, so rows[0] is stage 1.
  int number = 0;
  for (const auto& row : rows) {
    number += 1;
    stageNumber = number;
    StageData stage;
    LoadStage(&stage);
    SCOPED_TRACE("stage " + std::to_string(number));
    EXPECT_EQ(stage.undergroundRow, 100 + indexOf(maps, row.map));
    EXPECT_EQ(colourOf(stage.tileGraph[1]), colourOfIndex(indexOf(pictures, row.tile1)));
    EXPECT_EQ(colourOf(stage.tileGraph[2]), colourOfIndex(indexOf(pictures, row.tile2)));
    // Tile 242 always shares the picture of tile 2.
    EXPECT_EQ(stage.tileGraph[242], stage.tileGraph[2]);
    // Rows with tile4 give tile 4 the picture of tile 0; the other rows leave it 0.
    EXPECT_EQ(stage.tileGraph[4], row.tile4 ? stage.tileGraph[0] : 0);
    const int background = indexOf(pictures, row.background);
    EXPECT_EQ(colourOf(stage.background), colourOfIndex(background));
    // Only panorama rows record the background's width, here 8 + its index; for example, pano1.jpg
    // at index 9 gives 17.
    EXPECT_EQ(stage.bgWidth, row.panorama ? 8 + background : 0);
    EXPECT_EQ(stage.bgm, musicHandles[row.music]);
    EXPECT_EQ(stage.startX, row.startX);
    EXPECT_EQ(stage.startY, row.startY);
    EXPECT_EQ(stage.spawnAll, row.spawnAll ? 1 : 0);
    EXPECT_EQ(stage.panorama, row.panorama ? 1 : 0);
    EXPECT_EQ(stage.timed, row.timeLimit > 0 ? 1 : 0);
    EXPECT_EQ(stage.timeLimit, row.timeLimit);
    EXPECT_EQ(stage.nextScene, row.nextScene);
    EXPECT_EQ(stage.nextStage, row.nextStage);
    // Scenario entries past the row's list stay 0, checked across all kMaxEvents entries.
    for (int k = 0; k < kMaxEvents; ++k) {
      EXPECT_EQ(stage.eventScenario[k], k < static_cast<int>(row.scenarios.size()) ? row.scenarios[k] : 0)
          << k;
    }
    // The placement's x, 1000 + index, is always below an event's 5000 + index, so it comes first
    // in the list sorted by x.
    std::vector<StageObjectEntry> want = {{1000 + indexOf(placements, row.placements), 300, -101, 0}};
    if (row.events != nullptr) want.push_back({5000 + indexOf(events, row.events), 100, -210, 1});
    ExpectObjects(stage, want);
    EXPECT_EQ(stage.eventCount, row.events != nullptr ? 1 : 0);
  }
}

TEST_F(StageDataTest, MalformedMapsAreReportedWithFileAndLine) {
  // Everything after the header line: the 15 rows of 20 zeros.
  const std::string rows = EmptyMap().substr(EmptyMap().find('\n') + 1);  // 15 rows of 20 zeros
  std::string short299 = EmptyMap();
  short299.erase(short299.rfind(" 0"), 2);
  // The empty map with one cell written as `value`: rows are 41 bytes (20 cells and CR LF).
  const auto withCell = [](int c, int r, const std::string& value) {
    std::string text = EmptyMap();
    // Each row is 41 bytes, so the cell starts r * 41 + c * 2 bytes after the header. For example,
    // withCell(3, 2, ...) replaces byte 88 of the rows, and its report names line r + 2 = 4.
    text.replace(text.find('\n') + 1 + r * 41 + c * 2, 1, value);
    return text;
  };
  // The header must be three integers parted by spaces, CRs or LFs. The cases reject a width under
  // 20, a height under 15, a negative size, a width of 100001 and an area of 5000 x 5000, and each
  // cell must be an integer in -99..1099.
  const struct {
    const char* name;
    std::string text;
    int line;
    const char* what;
  } cases[] = {
      {"empty file", "", 1, "expected the map header"},
      {"header not an integer", "20 abc 0\r\n" + rows, 1, "expected the map header"},
      {"tabs do not separate", "20\t15\t0\r\n" + rows, 1, "expected the map header"},
      {"header cut short", "20 15", 1, "expected the map header"},
      {"too narrow", "19 15 0\r\n" + rows, 1, "19 x 15 tiles"},
      {"too low", "20 14 0\r\n" + rows, 1, "20 x 14 tiles"},
      {"negative size", "-20 15 0\r\n" + rows, 1, "-20 x 15 tiles"},
      {"absurd width", "100001 15 0\r\n" + rows, 1, "100001 x 15 tiles"},
      {"absurd area", "5000 5000 0\r\n" + rows, 1, "5000 x 5000 tiles"},
      {"fewer cells", short299, 17, "the map ends after 299 of its 20 x 15 cells"},
      {"cell above the table", withCell(3, 2, "1100"), 4,
       "cell 1100 in column 3, row 2: expected a value in -99..1099"},
      {"cell below the table", withCell(5, 0, "-100"), 2, "cell -100 in column 5, row 0"},
      {"a word", withCell(0, 5, "x"), 7, "expected an integer for the cell in column 0, row 5"},
      {"a lone minus", withCell(19, 14, "-"), 16, "expected an integer for the cell in column 19, row 14"},
  };
  // The placement file is empty, so any failure must come from the map.
  WriteText("sozai/tekist8.txt", "");
  for (const auto& c : cases) {
    WriteText("sozai/stage8.txt", c.text);
    EXPECT_EQ(LoadExpectingExit(12), 1) << c.name;
    ExpectReported("./sozai/stage8.txt", c.line, c.what, c.name);
  }
  // Without the map file, the report names the file but no line.
  std::filesystem::remove("sozai/stage8.txt");
  EXPECT_EQ(LoadExpectingExit(12), 1);
  EXPECT_EQ(message, "error: ./sozai/stage8.txt: the map file cannot be opened");
}

// The table covers stages 1 to 20; stages 0, 21 and -3 each end the program with code 1.
TEST_F(StageDataTest, StageNumberOutsideTheTableIsReported) {
  for (int stage : {0, 21, -3}) {
    EXPECT_EQ(LoadExpectingExit(stage), 1) << stage;
    EXPECT_EQ(message, "error: stage table: no stage " + std::to_string(stage) + ": the stages are 1 to 20");
  }
}

// Stage 13 uses stage9.txt with the tile4 flag; stage 12 uses stage8.txt without it.
TEST_F(StageDataTest, TilePicturesAndTheirSharing) {
  constexpr uint32_t kA = 0xFF102030, kB = 0xFF405060, kC = 0xFF708090;
  test::WriteSolidPng("sozai/toumei.png", 32, 32, 0x00000000);
  test::WriteSolidPng("sozai/kusa.png", 32, 32, kA);
  test::WriteSolidPng("sozai/tuti.png", 32, 32, kB);
  test::WriteSolidPng("sozai/chicyu.png", 32, 32, kC);
  std::vector<uint32_t> sheet(96 * 32);
  // A 96 x 32 sheet split into thirds A, B and C, one third for each cell of the slope.
  for (int i = 0; i < 96 * 32; ++i) sheet[i] = (i % 96) < 32 ? kA : (i % 96) < 64 ? kB : kC;
  test::WritePng("sozai/nobori3-1.png", 96, 32, sheet);
  std::vector<uint32_t> door(32 * 64);
  // A 32 x 64 door, A on its top half and B on its bottom half, cut into two tiles.
  for (int i = 0; i < 32 * 64; ++i) door[i] = i < 32 * 32 ? kA : kB;
  test::WritePng("sozai/tobira.png", 32, 64, door);
  // Samples the middle of a 32 x 32 tile.
  const auto colourOf = [](int picture) {
    ClearScreen();
    DrawImage(0, 0, picture, 1);
    return test::PixelAt(16, 16) | 0xFF000000;
  };
  WriteText("sozai/stage9.txt", EmptyMap());
  WriteText("sozai/tekist9.txt", "");
  WriteText("sozai/evst9.txt", "0\r\n");
  WriteText("sozai/stage8.txt", EmptyMap());
  WriteText("sozai/tekist8.txt", "");

  stageNumber = 13;
  StageData stage13;
  LoadStage(&stage13);
  const int32_t* graph = stage13.tileGraph;
  EXPECT_GT(graph[0], 0);
  EXPECT_EQ(graph[4], graph[0]);  // tile 4 is solid and looks empty
  EXPECT_EQ(colourOf(graph[1]), kA);
  EXPECT_EQ(colourOf(graph[2]), kB);
  EXPECT_EQ(graph[242], graph[2]);
  // The tile at kTileBackdrop takes the picture from chicyu.png.
  EXPECT_EQ(colourOf(graph[kTileBackdrop]), kC);
  // The three cells of the rising slope: 216 and 217 the first, 218 the middle, 219 and 220 the last.
  EXPECT_EQ(graph[216], graph[217]);
  EXPECT_EQ(graph[219], graph[220]);
  EXPECT_EQ(colourOf(graph[216]), kA);
  EXPECT_EQ(colourOf(graph[218]), kB);
  EXPECT_EQ(colourOf(graph[220]), kC);
  EXPECT_EQ(colourOf(graph[kTileDoorTop]), kA);
  EXPECT_EQ(colourOf(graph[kTileDoorBottom]), kB);
  // Pictures that are missing hold -1 and draw as nothing.
  EXPECT_EQ(graph[kTileBlock], -1);
  EXPECT_EQ(graph[206], -1);
  EXPECT_EQ(graph[100], 0);  // no tile 100 in the picture table
  EXPECT_EQ(stage13.eventCount, 0);
  EXPECT_EQ(stage13.bgm, musicHandles[0]);

  stageNumber = 12;
  StageData stage12;
  LoadStage(&stage12);
  EXPECT_EQ(stage12.tileGraph[4], 0);  // no picture for tile 4 on this stage
  EXPECT_EQ(stage12.tileGraph[242], stage12.tileGraph[2]);
}

// Stages 9 and 10 read the same map and placement files, but each reads its own event file and has
// its own pair of scenarios.
TEST_F(StageDataTest, BossStagesShareAMapButNotTheirEvents) {
  WriteText("sozai/bossst2.txt", EmptyMap());
  WriteText("sozai/tekinone.txt", "");
  // A type-0 event with b0 becomes enemy kind 501 at its x and y, and b1 gives 502.
  WriteText("sozai/evboss2.txt", "1\r\n0 x900 y300 b0\r\n");
  WriteText("sozai/evboss3.txt", "2\r\n0 x900 y300 b1\r\n2 x100\r\n");
  stageNumber = 9;
  StageData nine;
  LoadStage(&nine);
  EXPECT_EQ(nine.spawnAll, 1);
  EXPECT_EQ(nine.startX, 64);
  EXPECT_EQ(nine.startY, 480);
  EXPECT_EQ(nine.eventScenario[0], 21);
  EXPECT_EQ(nine.eventScenario[1], 22);
  EXPECT_EQ(nine.nextStage, 8);
  ExpectObjects(nine, {{900, 300, 501, 1}});
  stageNumber = 10;
  StageData ten;
  LoadStage(&ten);
  EXPECT_EQ(ten.eventCount, 2);
  EXPECT_EQ(ten.eventScenario[0], 23);
  EXPECT_EQ(ten.eventScenario[1], 24);
  EXPECT_EQ(ten.bgm, musicHandles[1]);
  // The type-2 event at x 100 comes first in the list sorted by x and carries event number 2.
  ExpectObjects(ten, {{100, 100, -210, 2}, {900, 300, 502, 1}});
}

TEST_F(StageDataTest, PanoramaAndTimedRows) {
  test::WriteSolidPng("sozai/pano1.jpg", 1280, 480, 0xFF203040);  // the decoder goes by content
  WriteText("sozai/stage10.txt", EmptyMap());
  WriteText("sozai/tekist10.txt", "");
  WriteText("sozai/evst10.txt", "1\r\n2 x700\r\n");
  stageNumber = 15;
  StageData pano;
  LoadStage(&pano);
  EXPECT_EQ(pano.panorama, 1);
  // bgWidth comes from the decoded picture's width.
  EXPECT_EQ(pano.bgWidth, 1280);
  EXPECT_EQ(pano.bgm, musicHandles[3]);
  EXPECT_EQ(pano.eventScenario[0], 30);

  WriteText("sozai/stage13.txt", EmptyMap());
  WriteText("sozai/tekist13.txt", "");
  WriteText("sozai/evst13.txt", "1\r\n1 x800 y320\r\n");
  stageNumber = 19;
  StageData timed;
  LoadStage(&timed);
  EXPECT_EQ(timed.timed, 1);
  EXPECT_EQ(timed.timeLimit, 3600);
  EXPECT_EQ(timed.panorama, 0);
  EXPECT_EQ(timed.eventCount, 1);
  // The entry after the last event is the time-up dialogue.
  EXPECT_EQ(timed.eventScenario[timed.eventCount], 36);
  EXPECT_EQ(timed.nextStage, 19);
}

// The event count may not exceed the stage's scenario entries. Stage 7 has one entry, so 0 or 1
// events. Stage 18 is timed, so one of its two entries is the time-up and again only 0 or 1 events
// fit. Stage 2 has four entries, so 0 to 4 events.
TEST_F(StageDataTest, EventCountsBeyondTheStagesDialogues) {
  const std::string twoEvents = "2\r\n2 x100\r\n2 x200\r\n";
  const struct {
    int stage;
    const char* map;
    const char* placements;
    const char* events;
    std::string text;
    const char* limit;  // nullptr: accepted
  } cases[] = {
      {7, "stage5.txt", "tekist5.txt", "evst5.txt", "1\r\n2 x100\r\n", nullptr},
      {7, "stage5.txt", "tekist5.txt", "evst5.txt", twoEvents,
       "2 events: this stage has dialogue for 0 to 1"},
      {18, "stage12.txt", "tekist12.txt", "evst12.txt", "1\r\n2 x100\r\n", nullptr},
      {18, "stage12.txt", "tekist12.txt", "evst12.txt", twoEvents, "0 to 1 events"},  // one is the time-up
      {2, "stage1.txt", "tekist1.txt", "evst1.txt", "4 2 x1 2 x2 2 x3 2 x4", nullptr},
      {2, "stage1.txt", "tekist1.txt", "evst1.txt", "5 2 x1 2 x2 2 x3 2 x4 2 x5", "0 to 4 events"},
      {2, "stage1.txt", "tekist1.txt", "evst1.txt", "-1", "-1 events"},
  };
  for (const auto& c : cases) {
    WriteText(std::string("sozai/") + c.map, EmptyMap());
    WriteText(std::string("sozai/") + c.placements, "");
    // Events may also sit on one line, parted only by spaces.
    WriteText(std::string("sozai/") + c.events, c.text);
    stageNumber = c.stage;
    if (c.limit == nullptr) {
      StageData stage;
      LoadStage(&stage);
      EXPECT_GE(stage.eventCount, 1) << c.stage;
      continue;
    }
    EXPECT_EQ(LoadExpectingExit(c.stage), 1) << c.stage;
    ExpectReported(std::string("./sozai/") + c.events, 1, c.limit, std::to_string(c.stage));
  }
}

// ---- Placement and event files ----------------------------------------------------------------------

TEST_F(ObjectListTest, PlacementKindsAndOrder) {
  // Items are written as 1000 plus their type; enemy kinds and negative item kinds pass unchanged.
  const struct {
    int written, stored;
  } kinds[] = {{1101, -101}, {-101, -101}, {52, 52},     {1, 1},       {0, 0},       {1001, -1}, {1002, -2},
               {1102, -102}, {1201, -201}, {1209, -209}, {1210, -210}, {1211, -211}, {520, 520}};
  std::string text;
  std::vector<StageObjectEntry> want;
  // x falls by 10 per line, so the file lists objects right to left and the reader must sort them
  // by x.
  int x = 2000;
  for (const auto& k : kinds) {
    text += std::to_string(x) + " 448 " + std::to_string(k.written) + "\r\n";
    want.insert(want.begin(),
                StageObjectEntry{x, 448, k.stored, 0});  // written right to left, listed left to right
    x -= 10;
  }
  WriteText("p.txt", text);
  StageData stage;
  EXPECT_EQ(ReadObjectPlacements("p.txt", &stage), 1);
  ExpectObjects(stage, want);
  EXPECT_EQ(stage.objectFile, 0);

  WriteText("goal.txt", "300 100 6\r\n200 100 1211\r\n-40 7 1\r\n");
  StageData sorted;
  ReadObjectPlacements("goal.txt", &sorted);
  ExpectObjects(sorted, {{-40, 7, 1, 0}, {200, 100, -211, 0}, {300, 100, 6, 0}});

  // Both ends of the range -10000000..10000000 are accepted.
  WriteText("far.txt", "10000000 -10000000 1\r\n-10000000 10000000 1101\r\n");
  StageData far;
  ReadObjectPlacements("far.txt", &far);
  ExpectObjects(far, {{-10000000, 10000000, -101, 0}, {10000000, -10000000, 1, 0}});

  // A file with no placements, or only blank lines, gives an empty list.
  for (const char* empty : {"", "\r\n  \r\n"}) {
    WriteText("empty.txt", empty);
    StageData none;
    ReadObjectPlacements("empty.txt", &none);
    ExpectObjects(none, {});
  }
}

TEST_F(ObjectListTest, MalformedPlacementsAreReportedWithFileAndLine) {
  const struct {
    const char* text;
    int line;
    const char* what;
  } cases[] = {
      {"1 2 3\r\n4 5\r\n", 2, "expected a placement of three integers: x y kind"},
      {"1 2 3\r\n4 5\r\n\r\n  \r\n", 2, "three integers"},  // cut short, with blank lines after
      {"1 2 3\r\n4\r\n5", 3, "three integers"},
      {"1 2 3\r\n4 five 6\r\n", 2, "three integers"},
      {"1 2 3\r\n\r\n4 5 6x\r\n", 3, "three integers"},  // the "x" after a whole triple
      {"1\t2\t3\r\n", 1, "three integers"},
      {"1 2 -\r\n", 1, "three integers"},
      {"1 2 3\r\n1 2 1003\r\n", 2, "unknown kind 1003"},
      {"1 2 3\r\n\r\n1 2\r\n1003\r\n\r\n", 4, "unknown kind 1003"},
      {"1 2 1003", 1, "unknown kind 1003"},
      {"1 2 -5\r\n", 1, "unknown kind -5"},
      {"1 2 1300\r\n", 1, "unknown kind 1300"},
      {"1 2 -1101\r\n", 1, "unknown kind -1101"},
      // Enemy kinds without a row of the kinds table: slots of another kind, or numbers no kind owns.
      {"1 2 5\r\n", 1, "unknown kind 5"},
      {"1 2 13\r\n", 1, "unknown kind 13"},
      {"1 2 1000\r\n", 1, "unknown kind 1000"},
      // Positions far beyond any map: the moves would overflow on them.
      {"1 2 3\r\n10000001 2 3\r\n", 2, "position 10000001 2: expected x and y in -10000000..10000000"},
      {"1 -2147483648 1101\r\n", 1, "position 1 -2147483648"},
  };
  for (const auto& c : cases) {
    WriteText("bad.txt", c.text);
    StageData stage;
    EXPECT_EQ(ExitCodeOf([&] { ReadObjectPlacements("bad.txt", &stage); }), 1) << c.text;
    ExpectReported("bad.txt", c.line, c.what, c.text);
  }
  EXPECT_EQ(ExitCodeOf([] {
              StageData stage;
              ReadObjectPlacements("missing.txt", &stage);
            }),
            1);
  // A file that cannot be opened is reported without a line.
  EXPECT_EQ(message, "error: missing.txt: the placement file cannot be opened");
}

// Events are numbered from 1 in file order and merged into the existing placements sorted by x.
// Type 0 with bN becomes kind 501 + N, type 1 becomes kind -209, and type 2 becomes kind -210 at y
// 100.
TEST_F(ObjectListTest, EventFiles) {
  StageData stage;
  stage.objects = {{1000, 5, 3, 0}};
  stage.objectCount = 1;
  std::fill(std::begin(stage.eventFlag), std::end(stage.eventFlag), 1);
  WriteText("ev.txt", "2\r\n0 x900 y300 b3\r\n2 x1500\r\n");
  EXPECT_EQ(ReadEventFile("ev.txt", &stage), 1);
  EXPECT_EQ(stage.eventCount, 2);
  // Flags for the counted events are cleared, and later flags keep their values.
  EXPECT_EQ(stage.eventFlag[0], 0);
  EXPECT_EQ(stage.eventFlag[1], 0);
  EXPECT_EQ(stage.eventFlag[2], 1);  // beyond the count: untouched
  ExpectObjects(stage, {{900, 300, 504, 1}, {1000, 5, 3, 0}, {1500, 100, -210, 2}});

  StageData marker;
  marker.eventFlag[0] = 1;
  WriteText("ev1.txt", "1\r\n1 x800 y320\r\n");
  ReadEventFile("ev1.txt", &marker);
  EXPECT_EQ(marker.eventCount, 1);
  EXPECT_EQ(marker.eventFlag[0], 0);
  ExpectObjects(marker, {{800, 320, -209, 1}});

  StageData none;
  none.eventFlag[0] = 1;
  WriteText("ev0.txt", "0\r\n");
  ReadEventFile("ev0.txt", &none);
  EXPECT_EQ(none.eventCount, 0);
  // With no events, no flag is cleared.
  EXPECT_EQ(none.eventFlag[0], 1);
  ExpectObjects(none, {});

  // At most ten events, nine on a timed stage (the entry after them is the time-up dialogue).
  std::string ten = "10";
  // Ten type-2 events, all on one line and parted only by spaces.
  for (int k = 0; k < 10; ++k) ten += " 2 x" + std::to_string(k);
  WriteText("ev10.txt", ten);
  StageData full;
  ReadEventFile("ev10.txt", &full);
  EXPECT_EQ(full.eventCount, 10);
  StageData timed;
  timed.timed = 1;
  // The timed stage allows only nine events, since one entry is kept for the time-up.
  EXPECT_EQ(ExitCodeOf([&] { ReadEventFile("ev10.txt", &timed); }), 1);
  EXPECT_NE(message.find("10 events: this stage has dialogue for 0 to 9 events"), std::string::npos)
      << message;
}

// An event of type 3 or -1 ends the program with code 0 and shows no message box, even when it
// follows a good event.
TEST_F(ObjectListTest, UnknownEventTypeEndsTheProgramSilently) {
  for (const char* text : {"1\r\n3 x900 y300\r\n", "2\r\n2 x5\r\n-1 x1\r\n"}) {
    WriteText("ev.txt", text);
    StageData stage;
    EXPECT_EQ(ExitCodeOf([&] { ReadEventFile("ev.txt", &stage); }), 0) << text;
    EXPECT_EQ(message, "") << text;
  }
  EXPECT_TRUE(HeadlessMessageBoxes().empty());
}

TEST_F(ObjectListTest, MalformedEventsAreReportedWithFileAndLine) {
  const struct {
    const char* text;
    int line;
    const char* what;
  } cases[] = {
      {"", 1, "expected the number of events"},
      {"two\r\n", 1, "expected the number of events"},
      {"11\r\n", 1, "11 events: this stage has dialogue for 0 to 10 events"},
      {"2\r\n0 x900 y300 b3\r\n", 3, "expected the type of event 2 of 2"},
      {"1\r\nx\r\n", 2, "expected the type of event 1 of 1"},
      {"1\r\n0 x900 z300 b3\r\n", 2, "event 1 (type 0): expected the fields xN yN bN"},
      {"1\r\n0 x900 y300\r\n", 2, "expected the fields xN yN bN"},
      {"2\r\n2 x1\r\n1 x800\r\n", 3, "event 2 (type 1): expected the fields xN yN"},
      {"1\r\n2 1500\r\n", 2, "event 1 (type 2): expected the fields xN"},
      {"1\r\n0 x1 y1 b500\r\n", 2, "b500 gives no enemy kind"},
      {"1\r\n0 x1 y1 b2147483647\r\n", 2, "gives no enemy kind"},
      {"1\r\n1 x1 y-10000001\r\n", 2, "event 1: position x1 y-10000001: expected x and y in"},
      {"2\r\n2 x5\r\n2 x2147483647\r\n", 3, "event 2: position x2147483647"},
  };
  for (const auto& c : cases) {
    WriteText("bad.txt", c.text);
    StageData stage;
    EXPECT_EQ(ExitCodeOf([&] { ReadEventFile("bad.txt", &stage); }), 1) << c.text;
    ExpectReported("bad.txt", c.line, c.what, c.text);
  }
}
