// The font and text drawing: cell widths, glyph pixels, the formatted text's bound; and the Shift-JIS
// conversion that dialogue rows pass through before they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "font.h"
#include "frame.h"
#include "platform.h"
#include "text_encoding.h"

namespace {

// The frame as '#' (the colour given) and '.' (black) over a w x h window from (x, y); anything else
// shows as '?'.
std::vector<std::string> Snapshot(int x, int y, int w, int h, uint32_t color = 0xFFFFFF) {
  std::vector<std::string> rows;
  for (int r = 0; r < h; ++r) {
    std::string row;
    for (int c = 0; c < w; ++c) {
      uint32_t pixel = FramePixels()[(y + r) * kScreenWidth + x + c];
      row += pixel == color ? '#' : pixel == 0 ? '.' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// A glyph of Unifont's hex font as rows, shifted right by `shift` pixels within a cell `width` wide.
std::vector<std::string> HexGlyph(const std::string& hex, int width, int shift = 0) {
  const int glyphWidth = static_cast<int>(hex.size()) / 4;
  std::vector<std::string> rows;
  for (int r = 0; r < 16; ++r) {
    const int digits = glyphWidth / 4;
    const unsigned long bits = std::stoul(hex.substr(r * digits, digits), nullptr, 16);
    std::string row(width, '.');
    for (int c = 0; c < glyphWidth; ++c) {
      if (bits & (1UL << (glyphWidth - 1 - c))) row[shift + c] = '#';
    }
    rows.push_back(row);
  }
  return rows;
}

int CountLitPixels() {
  int lit = 0;
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) lit += FramePixels()[i] != 0;
  return lit;
}

}  // namespace

TEST(TextFont, CellWidths) {
  struct Case {
    const char* text;
    int width;
  } cases[] = {
      {"A", 8},
      {"あ", 16},
      {"ｱ", 8},   // half-width katakana: one byte in Shift-JIS
      {"→", 16},  // a narrow glyph, but two bytes in Shift-JIS
      {"~\\", 16},
      {"", 0},
      {"HP:10 あいう", 48 + 48},
      {"\n", 8},                 // not drawn, as any missing ASCII character
      {"\xEE\x80\x80", 16},      // U+E000, missing from the font
      {"\xF0\x9F\x98\x80", 16},  // beyond the first plane
      {"A\xFF\x80\xC3", 8},      // invalid bytes take no room
      {"\xE3\x81", 0},           // a character cut off at the end of the string
      {"\xC0\xAF", 0},           // an overlong form of "/"
      {"\xED\xA0\x80", 0},       // a UTF-16 surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(MeasureTextWidth(c.text), c.width) << c.text;
  EXPECT_EQ(MeasureTextWidth(nullptr), 0);

  for (uint32_t present : {0x20u, 0x41u, 0x7Eu, 0x2192u, 0x3042u, 0xFF71u, 0x4E9Cu}) {
    EXPECT_TRUE(HasGlyph(present)) << std::hex << present;
  }
  for (uint32_t missing : {0x0Au, 0x7Fu, 0xE000u, 0x1F600u, 0xFFFFFFFFu}) {
    EXPECT_FALSE(HasGlyph(missing)) << std::hex << missing;
  }
}

// Every character of a Shift-JIS content file, converted as a dialogue row is, is in the font and
// takes as many 8-pixel steps as it has bytes.
TEST(TextFont, EveryShiftJisCharacterHasItsCell) {
  int checked = 0;
  for (int byte = 0x20; byte <= 0xDF; ++byte) {
    if (byte >= 0x7F && byte < 0xA1) continue;
    const char raw = static_cast<char>(byte);
    const std::string text = ConvertShiftJisToUtf8(&raw, 1);
    EXPECT_EQ(MeasureTextWidth(text.c_str()), 8) << std::hex << byte;
  }
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead > 0x9F && lead < 0xE0) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const char raw[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      const std::string text = ConvertShiftJisToUtf8(raw, 2);
      if (text[0] == '?') continue;  // not a character
      const auto* utf8 = reinterpret_cast<const unsigned char*>(text.data());
      uint32_t codePoint = 0;
      if (text.size() == 2) codePoint = ((utf8[0] & 0x1F) << 6) | (utf8[1] & 0x3F);
      if (text.size() == 3) codePoint = ((utf8[0] & 0x0F) << 12) | ((utf8[1] & 0x3F) << 6) | (utf8[2] & 0x3F);
      ASSERT_NE(codePoint, 0u) << std::hex << lead << " " << trail;  // one character of the first plane
      EXPECT_EQ(MeasureTextWidth(text.c_str()), 16) << std::hex << lead << " " << trail;
      // The user-defined area has no glyphs in any font.
      if (codePoint < 0xE000 || codePoint > 0xF8FF) {
        EXPECT_TRUE(HasGlyph(codePoint)) << std::hex << codePoint;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 7000);
}

TEST(TextFont, DrawsGlyphPixelsInTheColour) {
  ResetRenderer();
  EXPECT_EQ(DrawTextAt(100, 50, "A○A", 0xFFFFFF, 0), 0);
  // "A" is 8 wide in an 8-pixel cell; "○" is 8 wide too, centred in its 16-pixel cell.
  const std::string a = "0000000018242442427E424242420000";
  const std::string circle = "00000000001C22414141221C00000000";
  EXPECT_EQ(Snapshot(100, 50, 8, 16), HexGlyph(a, 8));
  EXPECT_EQ(Snapshot(108, 50, 16, 16), HexGlyph(circle, 16, 4));
  EXPECT_EQ(Snapshot(124, 50, 8, 16), HexGlyph(a, 8));
  // Nothing outside the three cells: "A" has 24 pixels, "○" 16.
  EXPECT_EQ(CountLitPixels(), 2 * 24 + 16);

  ResetRenderer();
  DrawTextAt(0, 0, "A", PackColor(0x12, 0x34, 0x56));
  EXPECT_EQ(Snapshot(0, 0, 8, 16, 0x123456), HexGlyph(a, 8));
}

// The menus' cursor and the other full-width signs that Unifont draws narrow reach across their whole
// cell, as in a Japanese font: the arrow from edge to edge with its head at the side it points to, the
// ellipsis's three dots over the cell, and a run of bars as one unbroken line.
TEST(TextFont, FullWidthSignsFillTheirCell) {
  struct Case {
    const char* text;
    int inkFrom, inkTo;  // the columns of the leftmost and rightmost lit pixels
    int head;            // the arrow's head: -1 on the left, 1 on the right (more ink in that half)
  } cases[] = {{"→", 1, 14, 1}, {"←", 1, 14, -1}, {"…", 1, 14, 0}, {"――", 0, 31, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ResetRenderer();
    DrawTextAt(0, 0, c.text, 0xFFFFFF, 0);
    int from = INT_MAX, to = -1, leftHalf = 0, rightHalf = 0;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 32; ++x) {
        if (FramePixels()[y * kScreenWidth + x] == 0) continue;
        from = std::min(from, x);
        to = std::max(to, x);
        if (x < 16) ++(x < 8 ? leftHalf : rightHalf);
      }
    }
    EXPECT_EQ(from, c.inkFrom);
    EXPECT_EQ(to, c.inkTo);
    if (c.head != 0) {
      EXPECT_EQ(rightHalf > leftHalf, c.head > 0);
    }
  }
  // The bars join: one row lit from the first cell's left edge to the second's right edge.
  bool joined = false;
  for (int y = 0; y < 16; ++y) {
    int lit = 0;
    for (int x = 0; x < 32; ++x) lit += FramePixels()[y * kScreenWidth + x] != 0;
    joined |= lit == 32;
  }
  EXPECT_TRUE(joined);
}

TEST(TextFont, DrawsThroughTheTint) {
  ResetRenderer();
  SetTintColor(128, 128, 128);
  DrawTextAt(0, 0, "A", 0xFFFFFF);
  SetTintColor(255, 255, 255);
  const uint32_t pixel = FramePixels()[4 * kScreenWidth + 3];  // a lit pixel of "A"
  EXPECT_NE(pixel, 0u);
  EXPECT_LT(pixel & 0xFF, 0xFFu);
}

TEST(TextFont, ClipsAtTheFrameEdges) {
  const std::string a = "0000000018242442427E424242420000";
  ResetRenderer();
  DrawTextAt(-8, 0, "AA", 0xFFFFFF);  // the first "A" lies wholly left of the frame
  EXPECT_EQ(Snapshot(0, 0, 8, 16), HexGlyph(a, 8));
  EXPECT_EQ(CountLitPixels(), 24);

  ResetRenderer();
  DrawTextAt(636, 470, "A", 0xFFFFFF);  // only its top-left corner is inside
  EXPECT_EQ(Snapshot(636, 470, 4, 10), [&] {
    std::vector<std::string> rows = HexGlyph(a, 8);
    rows.resize(10);
    for (std::string& row : rows) row.resize(4);
    return rows;
  }());

  ResetRenderer();
  const std::string longText(5000, 'W');
  for (int x : {INT_MIN, INT_MIN + 8, -100000, INT_MAX - 8, INT_MAX}) {
    for (int y : {INT_MIN, -15, -16, 479, 480, INT_MAX}) DrawTextAt(x, y, longText.c_str(), 0xFFFFFF);
  }
  DrawTextAt(0, 0, nullptr, 0xFFFFFF);
  DrawTextAt(INT_MAX, 0, "\xF0\x9F", 0xFFFFFF);
  // Nothing wraps around into the frame: only the blank top and bottom rows of "W" could show.
  EXPECT_EQ(CountLitPixels(), 0);
}

TEST(TextFont, FormattedTextIsBounded) {
  ResetRenderer();
  DrawTextAt(0, 0, "HP 12/34 あ", 0xFFFFFF);
  const std::vector<std::string> expected = Snapshot(0, 0, 200, 16);

  ResetRenderer();
  EXPECT_EQ(DrawTextFormatted(0, 0, 0xFFFFFF, "HP %d/%d %s", 12, 34, "あ"), 0);
  EXPECT_EQ(Snapshot(0, 0, 200, 16), expected);

  // A 5000-character argument is cut at the buffer's 2047 bytes; the visible start is the same.
  ResetRenderer();
  DrawTextAt(0, 100, std::string(80, 'x').c_str(), 0xFFFFFF);
  const std::vector<std::string> xs = Snapshot(0, 100, kScreenWidth, 16);
  ResetRenderer();
  const std::string huge(5000, 'x');
  DrawTextFormatted(0, 100, 0xFFFFFF, "%s%s", huge.c_str(), huge.c_str());
  EXPECT_EQ(Snapshot(0, 100, kScreenWidth, 16), xs);
  // Cut inside a double-byte character: its first bytes are skipped, nothing breaks.
  const std::string kana = std::string(2046, 'x') + "あ";
  DrawTextFormatted(-16000, 100, 0xFFFFFF, "%s", kana.c_str());
}

TEST(TextEncoding, ShiftJisToUtf8) {
  struct Case {
    std::string shiftJis;
    std::string utf8;
  } cases[] = {
      {"\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD", "こんにちは"},
      {std::string("HP\x81\xA8") + "10", "HP→10"},
      {"\xB1\xDF", "ｱﾟ"},                      // half-width katakana
      {"\\~\x81\x60", "\\~\xEF\xBD\x9E"},      // CP932: 0x5C and 0x7E are ASCII; 0x8160 is U+FF5E
      {"\x87\x40\xED\x40", "①纊"},             // NEC and IBM extensions
      {std::string("\x80") + "A\xFD", "?A?"},  // bytes that start no character
      {"\x82 b", "? b"},                       // a lead byte without its second byte
      {"ab\x82", "ab?"},                       // a character cut off at the end
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertShiftJisToUtf8(c.shiftJis.data(), c.shiftJis.size()), c.utf8) << c.utf8;
  }
  EXPECT_EQ(ConvertShiftJisToUtf8(nullptr, 5), "");
  const std::string big(5000, '\x80');  // a long run of bytes that start no character
  EXPECT_EQ(ConvertShiftJisToUtf8(big.data(), big.size()), std::string(5000, '?'));
}

TEST(TextEncoding, Utf8ToShiftJis) {
  struct Case {
    std::string utf8;
    std::string shiftJis;
  } cases[] = {
      {"あいう→", "\x82\xA0\x82\xA2\x82\xA4\x81\xA8"},
      {"ｱ", "\xB1"},
      {std::string("a\xF0\x9F\x98\x80") + "b", "a?b"},  // no Shift-JIS form
      {std::string("a\xFF") + "b\xE3\x81", "a?b?"},     // invalid and cut-off UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertUtf8ToShiftJis(c.utf8.data(), c.utf8.size()), c.shiftJis) << c.utf8;
  }
  const std::string text = "ペルカトラ(仮) ロード中...少々お待ち下さい";
  const std::string bytes = ConvertUtf8ToShiftJis(text.data(), text.size());
  EXPECT_EQ(ConvertShiftJisToUtf8(bytes.data(), bytes.size()), text);
  EXPECT_EQ(static_cast<int>(bytes.size()) * 8, MeasureTextWidth(text.c_str()));
}
