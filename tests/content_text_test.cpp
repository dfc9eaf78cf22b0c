// The sample content's text files. The stages of the stage table load with the game's own loader and
// keep its rules: the player starts in free space above ground, each event has its dialogue, an ordinary
// stage has a goal and a boss stage ends through its boss's dialogue. The dialogue and story scripts are
// Shift-JIS with CR LF, read page by page as the dialogue reader reads them, with known portraits and
// rows that fit the window.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "font.h"
#include "platform.h"
#include "shell/navigation.h"
#include "stage/stage_data.h"
#include "stage/tile_map.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlayerW = 32, kPlayerH = 40;
constexpr int kRowBytes = 59;
constexpr int kPageLines = 4;  // below the header's own row, the window holds four rows
constexpr int kItemGoal = -211, kItemEventTrigger = -210;

// The number of dialogues the stage table gives stages 1 to 20; on the timed stages 18 and 19 the last
// of them is the time-up dialogue.
constexpr int kStageDialogues[20] = {3, 4, 3, 4, 2, 4, 1, 3, 2, 2, 1, 0, 2, 2, 1, 0, 2, 2, 2, 2};
// The scenario ids whose dialogue ends the stage.
const std::set<int> kEndingScenarios = {12, 22, 24, 29, 32, 34, 36, 38};
const std::set<int> kBossKinds = {504, 509, 512, 514, 516, 520};

std::vector<std::string> TextFiles() {
  std::vector<std::string> names;
  std::ifstream manifest(std::string(SOURCE_DIR) + "/content/manifest.txt");
  std::string line;
  while (std::getline(manifest, line)) {
    std::istringstream fields(line);
    std::string path, format;
    fields >> path >> format;
    if (!path.empty() && path[0] != '#' && format == "text") names.push_back(path);
  }
  return names;
}

bool IsScript(const std::string& name) { return name.find("sinario") != std::string::npos; }
bool IsStoryScript(const std::string& name) {
  return name.rfind("Ssinario", 0) == 0 || name == "otamesinario.txt";
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream whole;
  whole << in.rdbuf();
  return whole.str();
}

// Strict CP932 to UTF-8: false at the first byte sequence that is not CP932.
bool DecodeCp932(const std::string& bytes, std::string* utf8) {
  iconv_t converter = iconv_open("UTF-8", "CP932");
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  std::vector<char> out(bytes.size() * 3 + 1);
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size(), outLeft = out.size();
  char* outPtr = out.data();
  const bool ok = iconv(converter, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
  iconv_close(converter);
  utf8->assign(out.data(), outPtr);
  return ok;
}

std::vector<uint32_t> CodePoints(const std::string& utf8) {
  std::vector<uint32_t> points;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = utf8[i];
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    uint32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < utf8.size(); ++k) point = (point << 6) | (utf8[i + k] & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

TEST(ContentTextTest, TextFilesExistAsShiftJisWithCrLf) {
  const std::vector<std::string> names = TextFiles();
  ASSERT_GT(names.size(), 100u);
  for (const std::string& name : names) {
    const std::string path = std::string(CONTENT_DIR) + "/" + name;
    if (!fs::is_regular_file(path)) {
      ADD_FAILURE() << "missing: " << name;
      continue;
    }
    const std::string bytes = ReadBytes(path);
    std::string utf8;
    EXPECT_TRUE(DecodeCp932(bytes, &utf8)) << name << " is not Shift-JIS";
    // Only CR LF ends a line: the first lone LF or CR of a file is reported.
    for (size_t i = 0; i < bytes.size(); ++i) {
      const bool loneLf = bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r');
      const bool loneCr = bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
      if (loneLf || loneCr) {
        ADD_FAILURE() << name << ": a line ends without CR LF at byte " << i;
        break;
      }
    }
  }
}

class ContentStageTest : public testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    dir.LinkSampleContent();
  }
  void TearDown() override {
    ShutdownPlatform();
    stageNumber = 1;
  }
  test::ScratchDir dir;
};

// Loads stage n as the play scene does; a malformed file ends the program, which fails the test.
bool Load(int n, StageData* stage) {
  stageNumber = n;
  try {
    LoadStage(stage);
  } catch (const HeadlessExit& exit) {
    const auto& boxes = HeadlessMessageBoxes();
    ADD_FAILURE() << "stage " << n << " ends the program: " << (boxes.empty() ? "" : boxes.back());
    return false;
  }
  return true;
}

bool Free(const StageData& stage, int x, int y) {
  return x >= 0 && y >= 0 && QueryMapTile(x, y, 0, 0, &stage) == 1;
}

TEST_F(ContentStageTest, EveryStartLiesInFreeSpaceAboveGround) {
  for (int n = 1; n <= 20; ++n) {
    StageData stage;
    if (!Load(n, &stage)) continue;
    const int x = stage.startX, y = stage.startY;
    std::string touched;
    for (int px : {x, x + kPlayerW / 2, x + kPlayerW - 1}) {
      for (int py : {y, y + kPlayerH / 2, y + kPlayerH - 1}) {
        if (!Free(stage, px, py) && touched.empty()) {
          touched = '(';
          touched += std::to_string(px) + ", " + std::to_string(py) + ")";
        }
      }
    }
    EXPECT_EQ(touched, "") << "stage " << n << ": the player's box at the start touches a tile";
    // Falling from the start, the player's foot probe meets ground, not a spike or the map's bottom.
    int code = 1;
    for (int py = y + kPlayerH; code == 1 && py < stage.mapH * stage.tileH; ++py) {
      code = QueryMapTile(x + kPlayerW / 2, py, static_cast<float>(y), 1.0f, &stage);
    }
    EXPECT_NE(code, 1) << "stage " << n << ": nothing below the start";
    EXPECT_FALSE(code <= -201 && code >= -205) << "stage " << n << ": spikes below the start";
    FreeStage(&stage);
  }
}

TEST_F(ContentStageTest, EventsGoalsAndBossesFollowTheStageTable) {
  for (int n = 1; n <= 20; ++n) {
    StageData stage;
    if (!Load(n, &stage)) continue;
    EXPECT_EQ(stage.eventCount, kStageDialogues[n - 1] - (stage.timed ? 1 : 0)) << "stage " << n;
    int goals = 0, endingBosses = 0;
    for (const StageObjectEntry& e : stage.objects) {
      goals += e.kind == kItemGoal;
      if (kBossKinds.count(e.kind) && e.eventId >= 1 &&
          kEndingScenarios.count(stage.eventScenario[e.eventId - 1])) {
        ++endingBosses;
      }
      // Objects start in free space (block items make their own cell solid; a trigger's y is fixed).
      if (e.kind > 0 || (e.kind < -2 && e.kind != kItemEventTrigger)) {
        EXPECT_TRUE(Free(stage, e.x, e.y)) << "stage " << n << ": kind " << e.kind << " at (" << e.x << ", "
                                           << e.y << ") starts inside a tile";
      }
    }
    if (stage.spawnAll) {
      EXPECT_EQ(endingBosses, 1) << "stage " << n << ": a boss stage ends through its boss's dialogue";
      EXPECT_EQ(goals, 0) << "stage " << n;
    } else {
      EXPECT_EQ(goals, 1) << "stage " << n << ": an ordinary stage ends at its goal";
    }
    if (stage.timed) {
      EXPECT_TRUE(kEndingScenarios.count(stage.eventScenario[stage.eventCount])) << "stage " << n;
    }
    FreeStage(&stage);
  }
}

// One page of a script as the dialogue reader meets it.
struct Page {
  int left = 0, right = 0, mode = 0;
  std::vector<std::string> rows;  // the rows after the header's own row
};

// Reads a script with the platform's text-file operations the way the dialogue reader does: the header
// with the formatted read, then rows of at most 59 bytes up to the next "<" or the end of the file.
std::vector<Page> ReadPages(const std::string& path, std::string* fault) {
  std::vector<Page> pages;
  const int file = OpenReadFile(path.c_str(), 0);
  if (file == 0) {
    *fault = "cannot be opened";
    return pages;
  }
  while (!IsFileAtEnd(file)) {
    Page page;
    if (ScanFile(file, "<#%d #%d #%d>", &page.left, &page.right, &page.mode) != 3) {
      *fault = "page " + std::to_string(pages.size() + 1) + ": the header does not read as <#L #R #M>";
      break;
    }
    char row[kRowBytes + 1];
    bool headerRow = true;
    int byte = ReadFileByte(file);
    while (byte != '<' && !IsFileAtEnd(file)) {
      SeekFile(file, -1, 1);
      ReadFileLine(row, sizeof row, file);
      if (headerRow) {
        if (row[0] != '\0') *fault = "page " + std::to_string(pages.size() + 1) + ": text after the header";
        headerRow = false;
      } else {
        page.rows.push_back(row);
      }
      if (IsFileAtEnd(file)) break;
      byte = ReadFileByte(file);
    }
    if (byte == '<') SeekFile(file, -1, 1);
    pages.push_back(page);
  }
  CloseReadFile(file);
  return pages;
}

TEST_F(ContentStageTest, ScriptPagesReadWellAndFitTheWindow) {
  int scripts = 0, levelUps = 0;
  for (const std::string& name : TextFiles()) {
    if (!IsScript(name)) continue;
    ++scripts;
    const std::string path = "./sozai/" + name;
    const std::string bytes = ReadBytes(path);
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_EQ(bytes[0], '<') << name << ": a script begins with its first page's header";
    // Every line fits one row: a longer one would go on in a row the page did not plan for.
    size_t lines = 0;
    for (size_t start = 0, end; start < bytes.size(); start = end + 2, ++lines) {
      end = bytes.find("\r\n", start);
      if (end == std::string::npos) end = bytes.size();
      EXPECT_LE(end - start, static_cast<size_t>(kRowBytes))
          << name << ": line " << lines + 1 << " is too long";
    }
    std::string fault;
    const std::vector<Page> pages = ReadPages(path, &fault);
    EXPECT_EQ(fault, "") << name;
    size_t read = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
      const Page& p = pages[i];
      read += 1 + p.rows.size();  // the header line and the text lines
      EXPECT_TRUE(p.left >= 0 && p.left <= 16 && p.right >= 0 && p.right <= 16)
          << name << " page " << i + 1 << ": portraits " << p.left << ", " << p.right;
      const bool storyMode = p.mode == 2 || p.mode == 9999;
      EXPECT_TRUE(p.mode == 0 || p.mode == 1 || (storyMode && IsStoryScript(name)))
          << name << " page " << i + 1 << ": mode " << p.mode;
      levelUps += p.mode == 9999;
      EXPECT_LE(p.rows.size(), static_cast<size_t>(kPageLines)) << name << " page " << i + 1;
      for (const std::string& row : p.rows) {
        std::string utf8;
        EXPECT_TRUE(DecodeCp932(row, &utf8)) << name << " page " << i + 1;
        for (uint32_t point : CodePoints(utf8)) {
          EXPECT_TRUE(HasGlyph(point))
              << name << " page " << i + 1 << ": U+" << std::hex << point << " has no glyph";
        }
      }
    }
    // The rows the reader saw are the file's lines, one for one: no line was split or lost.
    EXPECT_EQ(read, lines) << name;
  }
  EXPECT_EQ(scripts, 37 + 21);
  EXPECT_GT(levelUps, 0);
}

}  // namespace
