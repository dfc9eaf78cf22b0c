// The sample content against content/manifest.txt: every picture and sound the game reads exists under
// its exact name, loads with the game's own loaders, and every sheet holds the grid the game cuts it into.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform.h"

namespace {

namespace fs = std::filesystem;

struct ManifestEntry {
  std::string path;    // relative to sozai/
  std::string format;  // png, jpeg, ogg, wav, mp3 or text
  bool hasGrid = false;
  int count = 0, columns = 0, rows = 0, cellW = 0, cellH = 0;
  int line = 0;
};

// Parses the manifest; a malformed line is reported as a failure with its number.
std::vector<ManifestEntry> ReadManifest() {
  std::vector<ManifestEntry> entries;
  // The manifest is read from the source tree (SOURCE_DIR), while the files it names are looked
  // for under CONTENT_DIR; an unreadable manifest fails here and then yields no entries.
  std::ifstream file(std::string(SOURCE_DIR) + "/content/manifest.txt");
  EXPECT_TRUE(file.good()) << "content/manifest.txt cannot be read";
  std::string text;
  // Number counts every line, blank and comment lines included, so a reported number matches the
  // line in the file.
  for (int number = 1; std::getline(file, text); ++number) {
    // Only a '#' in the first column marks a comment; an indented '#' is parsed as a path.
    if (text.empty() || text[0] == '#') continue;
    std::istringstream fields(text);
    ManifestEntry entry;
    std::string grid, extra;
    // Each field stops at whitespace, and a missing one stays empty; any fourth token lands in
    // extra, so a line has two or three fields.
    fields >> entry.path >> entry.format >> grid >> extra;
    entry.line = number;
    // A bad line is reported and dropped, and parsing goes on with the next.
    if (entry.format.empty() || !extra.empty()) {
      ADD_FAILURE() << "manifest.txt:" << number << ": expected PATH FORMAT [GRID]";
      continue;
    }
    if (!grid.empty()) {
      char x1, x2, at, x3;
      std::istringstream g(grid);
      // The grid reads as COUNTxCOLUMNSxROWS@WxH: "8x4x2@32x40" gives count 8, columns 4, rows 2,
      // cellW 32, cellH 40.
      g >> entry.count >> x1 >> entry.columns >> x2 >> entry.rows >> at >> entry.cellW >> x3 >> entry.cellH;
      // !g catches a non-number, the separators must be exactly x, x, @ and x, and eof() rejects
      // anything after cellH, as in "8x4x2@32x40px".
      if (!g || x1 != 'x' || x2 != 'x' || at != '@' || x3 != 'x' || !g.eof()) {
        ADD_FAILURE() << "manifest.txt:" << number << ": bad grid " << grid;
        continue;
      }
      entry.hasGrid = true;
    }
    entries.push_back(entry);
  }
  return entries;
}

const std::vector<ManifestEntry>& Manifest() {
  // The function-local static parses the manifest once per test binary, so its parse failures are
  // charged to whichever test calls it first.
  static const std::vector<ManifestEntry> entries = ReadManifest();
  return entries;
}

std::string ContentPath(const std::string& relative) { return std::string(CONTENT_DIR) + "/" + relative; }

bool IsPicture(const ManifestEntry& e) { return e.format == "png" || e.format == "jpeg"; }
bool IsSound(const ManifestEntry& e) { return e.format == "ogg" || e.format == "wav" || e.format == "mp3"; }

class ContentTest : public testing::Test {
 protected:
  // The loaders used below need the platform, so it is set up once for the whole suite.
  static void SetUpTestSuite() { ASSERT_EQ(InitializePlatform(), 0); }
};

TEST_F(ContentTest, ManifestNamesEachFileOnceWithAFormatItsNameCarries) {
  // Extensions are compared case-sensitively; only png accepts both ".png" and ".PNG".
  static const std::map<std::string, std::vector<std::string>> kExtensions = {
      {"png", {".png", ".PNG"}}, {"jpeg", {".jpg"}}, {"ogg", {".ogg"}},
      {"wav", {".wav"}},         {"mp3", {".mp3"}},  {"text", {".txt"}}};
  std::set<std::string> seen;
  // More than 100 entries guards against a missing or truncated manifest, which would otherwise
  // pass every per-entry check vacuously.
  ASSERT_GT(Manifest().size(), 100u);
  for (const ManifestEntry& e : Manifest()) {
    EXPECT_TRUE(seen.insert(e.path).second) << "manifest.txt:" << e.line << ": " << e.path << " listed twice";
    auto known = kExtensions.find(e.format);
    if (known == kExtensions.end()) {
      ADD_FAILURE() << "manifest.txt:" << e.line << ": unknown format " << e.format;
      continue;
    }
    // extension() keeps the dot and the letter case, so "a/tarpi1.PNG" gives ".PNG".
    std::string extension = fs::path(e.path).extension().string();
    EXPECT_NE(std::find(known->second.begin(), known->second.end(), extension), known->second.end())
        << e.path << " is listed as " << e.format;
    EXPECT_TRUE(!e.hasGrid || IsPicture(e)) << e.path << ": only pictures have grids";
  }
}

TEST_F(ContentTest, EveryPictureLoadsAndHoldsItsGrid) {
  for (const ManifestEntry& e : Manifest()) {
    if (!IsPicture(e)) continue;
    const std::string path = ContentPath(e.path);
    if (!fs::is_regular_file(path)) {
      ADD_FAILURE() << "missing picture: " << e.path;
      continue;
    }
    // A handle of -1 means the file did not load, and its size and grid are then not checked.
    const int picture = LoadImageFromFile(path.c_str());
    if (picture == -1) {
      ADD_FAILURE() << "does not load: " << e.path;
      continue;
    }
    int w = 0, h = 0;
    ASSERT_EQ(QueryImageSize(picture, &w, &h), 0) << e.path;
    EXPECT_GT(w, 0) << e.path;
    EXPECT_GT(h, 0) << e.path;
    if (!e.hasGrid) continue;
    // A sheet may be larger than its grid; it only has to cover it, so 4 columns of 32 need a
    // width of at least 128.
    EXPECT_GE(w, e.columns * e.cellW) << e.path << " is too narrow for its grid";
    EXPECT_GE(h, e.rows * e.cellH) << e.path << " is too low for its grid";
    // One handle slot per cell; every one must be filled with a handle other than -1 and measure
    // exactly cellW by cellH.
    std::vector<int> cells(e.count, 0);
    ASSERT_EQ(LoadImageTiles(path.c_str(), e.count, e.columns, e.rows, e.cellW, e.cellH, cells.data()), 0)
        << e.path;
    for (int i = 0; i < e.count; ++i) {
      int cw = 0, ch = 0;
      ASSERT_NE(cells[i], -1) << e.path << " cell " << i;
      EXPECT_EQ(QueryImageSize(cells[i], &cw, &ch), 0) << e.path << " cell " << i;
      EXPECT_EQ(cw, e.cellW) << e.path << " cell " << i;
      EXPECT_EQ(ch, e.cellH) << e.path << " cell " << i;
    }
  }
}

TEST_F(ContentTest, EverySoundLoads) {
  for (const ManifestEntry& e : Manifest()) {
    if (!IsSound(e)) continue;
    const std::string path = ContentPath(e.path);
    if (!fs::is_regular_file(path)) {
      ADD_FAILURE() << "missing sound: " << e.path;
      continue;
    }
    // A handle of -1 means the sound did not load.
    EXPECT_NE(LoadSound(path.c_str(), 3, -1), -1) << "does not load: " << e.path;
  }
}

// A file under a name the game never asks for is a misnamed one (tarpi1.png for tarpi1.PNG).
TEST_F(ContentTest, TheFolderHoldsNothingTheManifestLacks) {
  std::set<std::string> listed;
  for (const ManifestEntry& e : Manifest()) listed.insert(e.path);
  ASSERT_TRUE(fs::is_directory(CONTENT_DIR)) << CONTENT_DIR << " was not generated";
  // The walk is recursive and paths are compared relative to CONTENT_DIR, so a file in a subfolder
  // must be listed with its folder.
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(CONTENT_DIR)) {
    if (!file.is_regular_file()) continue;
    const std::string relative = fs::relative(file.path(), CONTENT_DIR).string();
    EXPECT_TRUE(listed.count(relative)) << "not in the manifest: " << relative;
  }
}

// Every content file named in the game's code is one the manifest lists, so a typo or a wrong letter
// case in either place shows here. Names are string literals that start with "./sozai/" or end in a
// content file's extension; names assembled at run time ("tachie" + n, "%d") are left out.
TEST_F(ContentTest, EveryContentFileNamedInTheCodeIsListed) {
  std::set<std::string> listed;
  for (const ManifestEntry& e : Manifest()) listed.insert(e.path);
  static const std::vector<std::string> kExtensions = {".png", ".PNG", ".jpg", ".ogg",
                                                       ".wav", ".mp3", ".txt"};
  const std::string prefix = "./sozai/";
  int found = 0;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(std::string(SOURCE_DIR) + "/src")) {
    const std::string ext = file.path().extension().string();
    if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(file.path());
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string code = whole.str();
    // The scan goes from quote to quote; open is moved to the closing quote below, so a closing
    // quote is never taken as an opening one.
    for (size_t open = code.find('"'); open != std::string::npos; open = code.find('"', open + 1)) {
      // A quote preceded by a backslash is an escaped quote inside a literal, not a boundary.
      if (open > 0 && code[open - 1] == '\\') continue;
      const size_t close = code.find_first_of("\"\n", open + 1);
      // A literal may not cross a newline: when the newline comes before any quote, the candidate
      // is dropped.
      if (close == std::string::npos || code[close] != '"') continue;
      std::string name = code.substr(open + 1, close - open - 1);
      const size_t next = code.find_first_not_of(" \t", close + 1);
      // A literal followed by '+' is the start of a name assembled at run time.
      const bool joined = next != std::string::npos && code[next] == '+';
      open = close;
      const bool inFolder = name.rfind(prefix, 0) == 0;
      // The "./sozai/" prefix is stripped so that the name matches a manifest path.
      if (inFolder) name = name.substr(prefix.size());
      const bool contentName = std::any_of(kExtensions.begin(), kExtensions.end(), [&](const std::string& x) {
        // The name must be longer than the extension, so a bare ".png" does not count as a file
        // name.
        return name.size() > x.size() && name.compare(name.size() - x.size(), x.size(), x) == 0;
      });
      // Skipped are assembled names, format strings with '%', escape sequences, folder names
      // ending in '/', and, outside the folder prefix, literals without a content extension or
      // with a space, which are taken for ordinary text.
      if (joined || name.empty() || name.find('%') != std::string::npos ||
          name.find('\\') != std::string::npos ||
          (!inFolder && (!contentName || name.find(' ') != std::string::npos)) || name.back() == '/') {
        continue;
      }
      ++found;
      EXPECT_TRUE(listed.count(name))
          << file.path().filename().string() << " names " << name << ", which the manifest does not list";
    }
  }
  // The number of names checked is recorded in the test's report, which shows at a glance whether
  // the scan found any names at all.
  RecordProperty("content_files_named_in_code", found);
}

// Pictures that take turns on one object share a size: the player's poses (the game takes all three
// sizes from the first), and the forms of an enemy or boss, which change in place without moving it.
TEST_F(ContentTest, PicturesThatTakeTurnsShareASize) {
  const std::vector<std::vector<std::string>> groups = {
      {"tarpi1.PNG", "tarpi2.PNG", "tarpi3.PNG"},
      {"kitune1.PNG", "kitune2.PNG"},
      {"pengin.PNG", "pengin2.PNG"},
      {"ookami1.PNG", "ookami2.PNG"},
      {"kurou2.PNG", "kurou3.PNG", "kurou1L.PNG", "kurou1R.PNG"},
      {"kanata1.PNG", "kanata2.PNG", "kanata3.PNG"},
      {"sakuya1.PNG", "sakuya2.PNG"},
      {"reilis1.PNG", "reilis2.PNG"},
      {"kaori1.PNG", "kaori2.PNG", "kaori3.PNG", "kaori4.PNG"},
      {"koyomi1.PNG", "koyomi2.PNG", "koyomi3.PNG", "koyomi4.PNG", "koyomi5.PNG", "koyomi6.PNG",
       "koyomi7.PNG"},
      {"goal1.png", "goal2.png"},
  };
  for (const auto& group : groups) {
    // The first picture that loads sets the size the rest of the group must match; a picture that
    // fails to load is reported and skipped.
    int firstW = -1, firstH = -1;
    for (const std::string& name : group) {
      int w = 0, h = 0;
      const int picture = LoadImageFromFile(ContentPath(name).c_str());
      if (picture == -1) {
        ADD_FAILURE() << "does not load: " << name;
        continue;
      }
      QueryImageSize(picture, &w, &h);
      if (firstW < 0) {
        firstW = w;
        firstH = h;
      }
      EXPECT_EQ(w, firstW) << name << " differs in width from " << group.front();
      EXPECT_EQ(h, firstH) << name << " differs in height from " << group.front();
    }
  }
}

}  // namespace
