// The embedded 16-pixel font: glyph look-up and text measuring, for the text drawing and its callers.
#pragma once

#include <cstdint>

// The width in pixels that DrawTextAt advances over the UTF-8 text: 8 per character that is one byte in
// Shift-JIS, 16 per other character (characters missing from the font too; 8 if they are ASCII).
int MeasureTextWidth(const char* utf8);

// Whether the font holds a glyph for the character.
bool HasGlyph(uint32_t codePoint);
