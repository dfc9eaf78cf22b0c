// Text drawing in the embedded fixed-pitch font: Unifont's glyphs for every character Shift-JIS can hold,
// 16 pixels high, in 8-pixel cells for one-byte characters and 16-pixel cells for the others.
#include "font.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "frame.h"
#include "platform.h"

namespace {

constexpr int kGlyphHeight = 16;

struct FontGlyph {
  uint16_t codePoint;
  uint8_t cellWidth;      // 8 or 16
  uint32_t bitmapOffset;  // 16 rows of cellWidth / 8 bytes in kFontBitmaps
};

#include "font_table.inc"

const FontGlyph* FindGlyph(uint32_t codePoint) {
  if (codePoint > 0xFFFF) return nullptr;
  const FontGlyph* end = kFontGlyphs + kFontGlyphCount;
  const FontGlyph* found = std::lower_bound(kFontGlyphs, end, codePoint,
                                            [](const FontGlyph& g, uint32_t c) { return g.codePoint < c; });
  if (found == end || found->codePoint != codePoint) return nullptr;
  return found;
}

// Decodes the UTF-8 character at text. Returns the bytes it takes (1 for a byte that starts no valid
// character, with *codePoint set to kInvalid).
constexpr uint32_t kInvalid = 0xFFFFFFFF;

int DecodeUtf8(const unsigned char* text, uint32_t* codePoint) {
  unsigned char lead = text[0];
  *codePoint = kInvalid;
  if (lead < 0x80) {
    *codePoint = lead;
    return 1;
  }
  int length;
  uint32_t value;
  uint32_t minimum;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 1;
  }
  for (int i = 1; i < length; ++i) {
    // A NUL ends the string: it fails this test, so nothing beyond it is read.
    if ((text[i] & 0xC0) != 0x80) return 1;
    value = (value << 6) | (text[i] & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 1;
  *codePoint = value;
  return length;
}

int AdvanceOf(uint32_t codePoint, const FontGlyph* glyph) {
  if (glyph) return glyph->cellWidth;
  return codePoint < 0x80 ? 8 : 16;
}

void DrawGlyph(long long x, int y, const FontGlyph& glyph, uint32_t color) {
  const int bytesPerRow = glyph.cellWidth / 8;
  const auto* rows = reinterpret_cast<const unsigned char*>(kFontBitmaps) + glyph.bitmapOffset;
  for (int row = 0; row < kGlyphHeight; ++row)
    PlotBitmapRow(x, y + row, rows + row * bytesPerRow, glyph.cellWidth, color);
}

}  // namespace

bool HasGlyph(uint32_t codePoint) { return FindGlyph(codePoint) != nullptr; }

int MeasureTextWidth(const char* utf8) {
  if (!utf8) return 0;
  long long width = 0;
  const auto* text = reinterpret_cast<const unsigned char*>(utf8);
  while (*text) {
    uint32_t codePoint;
    text += DecodeUtf8(text, &codePoint);
    if (codePoint != kInvalid) width += AdvanceOf(codePoint, FindGlyph(codePoint));
  }
  return static_cast<int>(std::min<long long>(width, 0x7FFFFFFF));
}

int DrawTextAt(int x, int y, const char* text, uint32_t color, int /*edge*/) {
  // Rows wholly above or below the frame draw nothing.
  if (!text || y <= -kGlyphHeight || y >= kScreenHeight) return 0;
  color &= 0xFFFFFF;
  long long penX = x;  // wide, so that no starting point and no length can overflow it
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  while (*bytes && penX < kScreenWidth) {
    uint32_t codePoint;
    bytes += DecodeUtf8(bytes, &codePoint);
    if (codePoint == kInvalid) continue;
    const FontGlyph* glyph = FindGlyph(codePoint);
    const int advance = AdvanceOf(codePoint, glyph);
    if (glyph && penX + advance > 0) DrawGlyph(penX, y, *glyph, color);
    penX += advance;
  }
  return 0;
}

int DrawTextFormatted(int x, int y, uint32_t color, const char* format, ...) {
  if (!format) return 0;
  char buffer[2048];
  va_list args;
  va_start(args, format);
  int written = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (written < 0) return 0;
  return DrawTextAt(x, y, buffer, color, 0);
}
