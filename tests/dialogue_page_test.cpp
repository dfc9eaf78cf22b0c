// The dialogue page reader on scripts written by the tests (headers, row breaking at 59 bytes and at
// double-byte characters, the next page's "<", malformed scripts), and the drawing of a page: portraits,
// the message window and the rows.
#include "shell/dialogue_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform.h"
#include "shell/shared_resources.h"
#include "test_support.h"

namespace {

struct ReadPage {
  int32_t left, right, mode;
  std::vector<std::string> rows;
  bool operator==(const ReadPage&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ReadPage& page) {
  out << "<#" << page.left << " #" << page.right << " #" << page.mode << ">";
  for (const std::string& row : page.rows) out << " [" << row << "]";
  return out;
}

// Every page of the script, read as a dialogue reads them: a page, then another until the file ends.
// Fewer pages than bytes is the proof that each page moves the reader on.
std::vector<ReadPage> ReadPages(const std::string& bytes) {
  test::ScratchDir dir;
  test::WriteText("script.txt", bytes);
  const int file = OpenReadFile("script.txt", 0);
  std::vector<ReadPage> pages;
  do {
    DialoguePage page;
    ReadDialoguePage(file, &page);
    pages.push_back(
        {page.left, page.right, page.mode, {page.rows.begin(), page.rows.begin() + page.rowCount}});
  } while (!IsFileAtEnd(file) && pages.size() <= bytes.size());
  CloseReadFile(file);
  return pages;
}

// The double-byte character "あ" in Shift-JIS.
const std::string kA = "\x82\xA0";

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(DialoguePageReader, ReadsHeadersAndBreaksRows) {
  const std::string a59(59, 'a');
  const struct {
    const char* what;
    std::string script;
    std::vector<ReadPage> pages;
  } cases[] = {
      {"one page to the end of the file",
       "<#1 #2 #0>\r\nHello\r\nWorld",
       {{1, 2, 0, {"", "Hello", "World"}}}},
      {"a last line with its CR LF", "<#3 #-1 #1>\r\nHello\r\n", {{3, -1, 1, {"", "Hello"}}}},
      {"the next line starts with <",
       "<#1 #2 #0>\r\n<#3 #4 #1>\r\nHi\r\n",
       {{1, 2, 0, {""}}, {3, 4, 1, {"", "Hi"}}}},
      {"the next header right after >",
       "<#1 #2 #0><#3 #4 #1>\r\nHi\r\n",
       {{1, 2, 0, {}}, {3, 4, 1, {"", "Hi"}}}},
      {"text after > is row 0", "<#1 #0 #9999>Top\r\nNext\r\n", {{1, 0, 9999, {"Top", "Next"}}}},
      {"a blank line takes a row", "<#1 #0 #0>\r\nA\r\n\r\nB\r\n", {{1, 0, 0, {"", "A", "", "B"}}}},
      {"130 single-byte characters",
       "<#1 #0 #0>\r\n" + std::string(130, 'x') + "\r\n",
       {{1, 0, 0, {"", std::string(59, 'x'), std::string(59, 'x'), std::string(12, 'x')}}}},
      {"a double-byte character across byte 59",
       "<#1 #0 #0>\r\n" + Repeat(kA, 30) + "\r\n",
       {{1, 0, 0, {"", Repeat(kA, 29), kA}}}},
      {"a second row that would begin with <",
       "<#1 #0 #0>\r\n" + a59 + "<#2 #0 #1>\r\nB\r\n",
       {{1, 0, 0, {"", a59}}, {2, 0, 1, {"", "B"}}}},
      {"a header that ends the file", "<#1 #2 #0>", {{1, 2, 0, {}}}},
      {"a fifth line is kept, rows past the screen are read past",
       "<#1 #0 #0>\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n<#2 #0 #0>\r\nX",
       {{1, 0, 0, {"", "1", "2", "3", "4", "5"}}, {2, 0, 0, {"", "X"}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadPages(c.script), c.pages) << c.what;
}

// Headers that do not parse keep what they could read (0 for the rest), and every page still moves
// the reader on to the end of the file.
TEST(DialoguePageReader, MalformedScriptsEndInBoundedPages) {
  const struct {
    const char* what;
    std::string script;
    std::vector<ReadPage> pages;
  } cases[] = {
      {"no header at all", "hello\r\nworld", {{0, 0, 0, {"hello", "world"}}}},
      {"letters for digits", "<#x #1 #0>\r\nA", {{0, 0, 0, {"x #1 #0>", "A"}}}},
      {"half a header", "<#5 #", {{5, 0, 0, {}}}},
      {"a run of <", "<<<", {{0, 0, 0, {}}, {0, 0, 0, {}}, {0, 0, 0, {}}}},
      {"an empty file", "", {{0, 0, 0, {}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadPages(c.script), c.pages) << c.what;
}

// A page drawn with portrait and window pictures written by the test.
class DialoguePageDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    InitializePlatform();
    savedWindow = messageWindowGraph;
    for (int i = 0; i < kPortraitCount; ++i) {
      savedGraph[i] = portraitGraph[i];
      savedOffset[i] = portraitOffsetY[i];
    }
    // Portrait 2: 20 x 20, green with a red first column, raised by 60 like the later portraits.
    std::vector<uint32_t> pixels(20 * 20, 0xFF00FF00);
    for (int y = 0; y < 20; ++y) pixels[y * 20] = 0xFFFF0000;
    test::WritePng("portrait.png", 20, 20, pixels);
    portraitGraph[1] = LoadImageFromFile("portrait.png", 0);
    portraitOffsetY[1] = -60;
    test::WriteSolidPng("window.png", 8, 8, 0xFFFFFFFF);
    messageWindowGraph = LoadImageFromFile("window.png", 0);
  }
  void TearDown() override {
    messageWindowGraph = savedWindow;
    for (int i = 0; i < kPortraitCount; ++i) {
      portraitGraph[i] = savedGraph[i];
      portraitOffsetY[i] = savedOffset[i];
    }
    ShutdownPlatform();
  }

  // Whether any pixel of the box (x1..x2, y1..y2, ends excluded) has the colour.
  static bool AnyPixel(int x1, int y1, int x2, int y2, uint32_t colour) {
    for (int y = y1; y < y2; ++y) {
      for (int x = x1; x < x2; ++x) {
        if (test::PixelAt(x, y) == colour) return true;
      }
    }
    return false;
  }
  static bool AnyLit(int x1, int y1, int x2, int y2) {
    for (int y = y1; y < y2; ++y) {
      for (int x = x1; x < x2; ++x) {
        if (test::PixelAt(x, y) != 0) return true;
      }
    }
    return false;
  }

  test::ScratchDir dir;
  int savedWindow = 0;
  int savedGraph[kPortraitCount] = {};
  int savedOffset[kPortraitCount] = {};
};

TEST_F(DialoguePageDrawing, PortraitsStandAtTheirPlacesLitOrDimmed) {
  const auto green = [](bool lit) { return lit ? 0x00FF00u : 0x008000u; };
  const auto red = [](bool lit) { return lit ? 0xFF0000u : 0x800000u; };
  const struct {
    bool leftLit, rightLit;
  } cases[] = {{true, false}, {false, true}, {false, false}, {true, true}};
  for (const auto& c : cases) {
    ClearScreen();
    DialoguePage page;
    page.left = 2;
    page.right = 2;
    DrawDialoguePortraits(page, c.leftLit, c.rightLit);
    // Left at (30, 100 - 60) as it is, its red column first; right at (330, 40) mirrored, red last.
    EXPECT_EQ(test::PixelAt(30, 40), red(c.leftLit));
    EXPECT_EQ(test::PixelAt(49, 59), green(c.leftLit));
    EXPECT_EQ(test::PixelAt(30, 39), 0u);
    EXPECT_EQ(test::PixelAt(330, 40), green(c.rightLit));
    EXPECT_EQ(test::PixelAt(349, 59), red(c.rightLit));
    EXPECT_EQ(test::PixelAt(350, 40), 0u);
    EXPECT_EQ(test::PixelAt(330, 60), 0u);
  }
}

TEST_F(DialoguePageDrawing, IdsOutsideOneToSixteenDrawNoPortrait) {
  for (int32_t id : {0, -1, 17, 9999, INT32_MIN, INT32_MAX}) {
    ClearScreen();
    DialoguePage page;
    page.left = id;
    page.right = id;
    DrawDialoguePortraits(page, true, true);
    EXPECT_FALSE(AnyLit(0, 0, kScreenWidth, kScreenHeight)) << id;
  }
}

TEST_F(DialoguePageDrawing, WindowIsDimmedAndBlendedAtTheGivenOpacity) {
  // White at tint 128 over black: 128 * opacity / 255.
  const struct {
    int32_t opacity;
    uint32_t grey;
  } cases[] = {{kStageWindowOpacity, 0x323232}, {kStoryWindowOpacity, 0x5A5A5A}};
  for (const auto& c : cases) {
    ClearScreen();
    DrawDialogueWindow(DialoguePage{}, c.opacity);
    EXPECT_EQ(test::PixelAt(30, 290), c.grey);
    EXPECT_EQ(test::PixelAt(609, 449), c.grey);
    EXPECT_EQ(test::PixelAt(29, 290), 0u);
    EXPECT_EQ(test::PixelAt(610, 449), 0u);
    EXPECT_EQ(test::PixelAt(30, 450), 0u);
  }
  // The tint and the blend are back to none: a white picture drawn now is white.
  ClearScreen();
  DrawImage(0, 0, messageWindowGraph, 1);
  EXPECT_EQ(test::PixelAt(0, 0), 0xFFFFFFu);
}

TEST_F(DialoguePageDrawing, RowsAreWhiteThirtyPixelsApartFromY300) {
  DialoguePage page;
  page.rowCount = 4;
  page.rows = {"Top", "", "\x82\xA0", "Four"};
  DrawDialogueWindow(page, kStageWindowOpacity);
  const uint32_t white = 0xFFFFFF;
  EXPECT_TRUE(AnyPixel(40, 300, 64, 316, white));
  EXPECT_FALSE(AnyPixel(30, 330, 610, 346, white));  // the blank row
  EXPECT_TRUE(AnyPixel(40, 360, 56, 376, white));    // one double-byte character, 16 pixels wide
  EXPECT_FALSE(AnyPixel(56, 360, 610, 376, white));
  EXPECT_TRUE(AnyPixel(40, 390, 72, 406, white));
  EXPECT_FALSE(AnyPixel(0, 0, 40, kScreenHeight, white));
  EXPECT_FALSE(AnyPixel(0, 406, kScreenWidth, kScreenHeight, white));
}

}  // namespace
