#!/usr/bin/python3
"""Turns GNU Unifont's hex font into the game's embedded font table.

Usage: make_font.py UNIFONT_HEX OUTPUT_INC

Keeps every printable character that Shift-JIS (Microsoft's CP932) can encode, since that is all the
game's text can hold. A character that is one byte in CP932 (ASCII, half-width katakana) takes an
8-pixel cell, every other one a 16-pixel cell; an 8-pixel glyph in a 16-pixel cell is drawn centred,
except for the few signs redrawn below across the full cell (WIDE_GLYPHS).
Bitmaps are rows from the top, each row 1 byte (8 wide) or 2 bytes (16 wide), the leftmost pixel in the
high bit.
"""

import sys
import unicodedata

GLYPH_HEIGHT = 16
REQUIRED = [0x2192]  # "→": the menus draw it

# Characters that are two bytes in CP932, and so take a 16-pixel cell, for which Unifont has only a
# narrow glyph, which would stand small in the middle of its cell: drawn here across the full cell, as
# a Japanese font draws them. The menus' cursor "→" and its mirror "←", the ellipsis (three dots spread
# over the cell at the height of the kana's middle) and the horizontal bar (one line from edge to edge,
# so that a run of them joins up).
RIGHT_ARROW = """
................
................
................
................
................
...........#....
............#...
.............#..
.##############.
.............#..
............#...
...........#....
................
................
................
................
"""
WIDE_GLYPHS = {
    0x2192: RIGHT_ARROW,
    0x2190: "\n".join(row[::-1] for row in RIGHT_ARROW.split("\n")),
    0x2026: """
................
................
................
................
................
................
................
.##....##....##.
.##....##....##.
................
................
................
................
................
................
................
""",
    0x2015: """
................
................
................
................
................
................
................
................
################
................
................
................
................
................
................
................
""",
}


def grid_bitmap(grid):
    """A 16 x 16 grid of '#' and '.' as two bytes a row."""
    rows = grid.strip("\n").split("\n")
    assert len(rows) == GLYPH_HEIGHT and all(len(row) == 16 for row in rows), "a wide glyph is 16 x 16"
    return b"".join(int(row.replace("#", "1").replace(".", "0"), 2).to_bytes(2, "big") for row in rows)


def read_hex_font(path):
    glyphs = {}
    with open(path, encoding="ascii") as source:
        for number, line in enumerate(source, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            code, _, bits = line.partition(":")
            try:
                code_point = int(code, 16)
                data = bytes.fromhex(bits)
            except ValueError:
                sys.exit(f"{path}:{number}: not a hex font line")
            if len(data) == GLYPH_HEIGHT:
                glyphs[code_point] = (8, data)
            elif len(data) == 2 * GLYPH_HEIGHT:
                glyphs[code_point] = (16, data)
            # Other sizes (none in Unifont's plane 0) are left out.
    return glyphs


def cell_width(code_point):
    """8 or 16 pixels by the length of the character in CP932; None when CP932 cannot hold it."""
    character = chr(code_point)
    if unicodedata.category(character) == "Cc":
        return None
    try:
        encoded = character.encode("cp932")
    except UnicodeEncodeError:
        return None
    return 8 if len(encoded) == 1 else 16


def fit_to_cell(glyph_width, data, cell):
    """The glyph's bitmap at the width of its cell: a narrow glyph centred in a wide cell."""
    if glyph_width == cell:
        return data
    if glyph_width == 8 and cell == 16:
        return b"".join(bytes([row >> 4, (row << 4) & 0xFF]) for row in data)
    # A wide glyph for a one-byte character: keep its middle 8 columns.
    return bytes(((data[2 * r] << 4) | (data[2 * r + 1] >> 4)) & 0xFF for r in range(GLYPH_HEIGHT))


def c_string_lines(blob, per_line=96):
    """The bytes as C++ string-literal lines: printable ASCII as is, others as octal escapes, padded to
    three digits only where a digit follows."""
    lines = []
    for start in range(0, len(blob), per_line):
        chunk = blob[start:start + per_line]
        parts = []
        for index, byte in enumerate(chunk):
            if 0x20 <= byte < 0x7F and chr(byte) not in "\"\\?":
                parts.append(chr(byte))
                continue
            following = chunk[index + 1] if index + 1 < len(chunk) else None
            digit_follows = following is not None and 0x30 <= following <= 0x37
            parts.append(f"\\{byte:03o}" if digit_follows else f"\\{byte:o}")
        lines.append('    "' + "".join(parts) + '"')
    return lines


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_font.py UNIFONT_HEX OUTPUT_INC")
    glyphs = read_hex_font(sys.argv[1])

    entries = []  # (code point, cell width, bitmap offset)
    blob = bytearray()
    for code_point in sorted(glyphs):
        if code_point > 0xFFFF:
            continue  # CP932 holds nothing beyond the first plane
        cell = cell_width(code_point)
        if cell is None:
            continue
        glyph_width, data = glyphs[code_point]
        entries.append((code_point, cell, len(blob)))
        if cell == 16 and code_point in WIDE_GLYPHS:
            blob += grid_bitmap(WIDE_GLYPHS[code_point])
        else:
            blob += fit_to_cell(glyph_width, data, cell)

    present = {entry[0] for entry in entries}
    for code_point in list(range(0x20, 0x7F)) + REQUIRED:
        if code_point not in present:
            sys.exit(f"{sys.argv[1]}: no glyph for U+{code_point:04X}")

    out = [
        "// Generated by make_font.py from Unifont's hex font; do not edit.",
        "// Each glyph: code point, cell width (8 or 16), offset of its 16 rows in kFontBitmaps.",
        f"constexpr int kFontGlyphCount = {len(entries)};",
        "constexpr FontGlyph kFontGlyphs[kFontGlyphCount] = {",
    ]
    row = []
    for code_point, cell, offset in entries:
        row.append(f"{{0x{code_point:04X},{cell},{offset}}},")
        if len(row) == 6:
            out.append("    " + "".join(row))
            row = []
    if row:
        out.append("    " + "".join(row))
    out.append("};")
    out.append(f"constexpr int kFontBitmapBytes = {len(blob)};")
    out.append("constexpr char kFontBitmaps[kFontBitmapBytes + 1] =")
    out.extend(c_string_lines(bytes(blob)))
    out[-1] += ";"

    with open(sys.argv[2], "w", encoding="ascii", newline="\n") as target:
        target.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
