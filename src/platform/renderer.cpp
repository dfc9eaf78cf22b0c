// The software renderer: the 640 x 480 frame, tint and alpha blend, boxes, and the plain, mirrored, part,
// stretched and rotated picture draws. Pictures go onto the frame a row at a time, each row as it covers:
// copied (or tinted, or blended) whole, skipped, or composed pixel by pixel; map cells have a path of
// their own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "frame.h"
#include "images.h"
#include "platform.h"

namespace {

uint32_t frame[kScreenWidth * kScreenHeight];

// ClearScreen's clear is owed row by row, over the columns [owedFrom, owedTo) of the row that no draw has
// covered since, and paid when a draw reaches into them in any other way: the parts of rows that the
// next draws cover with solid pixels (the stage's background, the title's strip of pictures side by
// side) are never cleared at all.
int owedFrom[kScreenHeight], owedTo[kScreenHeight];
int rowsOwingClear = 0;

inline uint32_t* FrameRow(int64_t y) { return &frame[y * kScreenWidth]; }

inline bool OwesClearWithin(int64_t y, int64_t left, int64_t right) {
  return owedFrom[y] < owedTo[y] && left < owedTo[y] && right > owedFrom[y];
}

inline void ClearColumns(int64_t y, int from, int to) {
  std::memset(FrameRow(y) + from, 0, sizeof(uint32_t) * static_cast<size_t>(to - from));
}

inline void NoteRowSettled(int64_t y) {
  owedFrom[y] = owedTo[y] = 0;
  rowsOwingClear -= 1;
}

// Pays what the row still owes.
inline void SettleRow(int64_t y) {
  if (owedFrom[y] >= owedTo[y]) return;
  ClearColumns(y, owedFrom[y], owedTo[y]);
  NoteRowSettled(y);
}

void SettleRows(int64_t top, int64_t bottom) {
  if (rowsOwingClear == 0) return;
  for (int64_t y = top; y < bottom; ++y) SettleRow(y);
}

// Solid pixels are about to cover [left, right) of the row: that part owes nothing any more. Only one
// owed stretch is kept, so a cover in its middle pays the part left of it.
inline void CoverRow(int64_t y, int left, int right) {
  if (!OwesClearWithin(y, left, right)) return;
  if (left <= owedFrom[y]) {
    owedFrom[y] = std::min(right, owedTo[y]);
  } else if (right >= owedTo[y]) {
    owedTo[y] = left;
  } else {
    ClearColumns(y, owedFrom[y], left);
    owedFrom[y] = right;
  }
  if (owedFrom[y] >= owedTo[y]) NoteRowSettled(y);
}

// The drawing state that SetTintColor and SelectBlendMode leave for later draws.
struct DrawState {
  bool tinted = false;  // some channel below 255
  uint32_t tintR = 255, tintG = 255, tintB = 255;
  bool blending = false;
  uint32_t blendAlpha = 255;
};
DrawState state;

constexpr uint32_t kRgbMask = 0xFFFFFF;

// x / 255 for 0 <= x <= 65534, without a division.
constexpr uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// The same on two 16-bit lanes at once (bits 0-15 and 16-31), each at most 65025: red and blue together.
constexpr uint32_t Div255Pair(uint32_t x) {
  return ((x + 0x00010001 + ((x >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
}

// Each channel times t / 255.
inline uint32_t Tint(uint32_t color, uint32_t r, uint32_t g, uint32_t b) {
  return Div255(((color >> 16) & 255) * r) << 16 | Div255(((color >> 8) & 255) * g) << 8 |
         Div255((color & 255) * b);
}

// src * e / 255 + dst * (255 - e) / 255 on each channel; e = 255 gives src and e = 0 dst, exactly.
inline uint32_t Mix(uint32_t dst, uint32_t src, uint32_t e) {
  const uint32_t f = 255 - e;
  const uint32_t redBlue = Div255Pair((src & 0xFF00FF) * e) + Div255Pair((dst & 0xFF00FF) * f);
  const uint32_t green = Div255(((src >> 8) & 255) * e) + Div255(((dst >> 8) & 255) * f);
  return redBlue | green << 8;
}

// One pixel with the current tint and blend; coverage is the picture's own alpha (255 for solid).
inline void Compose(uint32_t& dst, uint32_t color, uint32_t coverage) {
  if (state.tinted) color = Tint(color, state.tintR, state.tintG, state.tintB);
  if (state.blending) coverage = Div255(state.blendAlpha * coverage);
  dst = Mix(dst, color, coverage);
}

// ComposeBlock, which puts every picture's rows onto the frame, is built twice on x86-64, for AVX2 and
// for the baseline instruction set, and the one the processor can run best is picked when the program
// starts: its loops of pixel and byte arithmetic then take 32 bytes a step instead of 16. The row loops
// below are inlined into each build.
#if defined(__x86_64__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define ROW_FUNCTION __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef ROW_FUNCTION
#define ROW_FUNCTION
#endif

// The tint as a factor for each byte of a row of pixels (blue, green, red, alpha), so that tinting a row
// is one loop of byte products the compiler can vectorise. The alpha byte is kept (factor 255) where the
// coverage is still to be read, and dropped (factor 0) where the row goes straight onto the frame.
uint16_t tintKeepingAlpha[4 * kScreenWidth];
uint16_t tintDroppingAlpha[4 * kScreenWidth];

inline void TintRow(uint32_t* out, const uint32_t* src, int n, const uint16_t* factors) {
  const uint8_t* from = reinterpret_cast<const uint8_t*>(src);
  uint8_t* to = reinterpret_cast<uint8_t*>(out);
  for (int i = 0; i < 4 * n; ++i) {
    // Kept in 16 bits (the product is at most 65025) so that eight bytes go through at once.
    const uint16_t product = static_cast<uint16_t>(from[i] * factors[i]);
    to[i] = static_cast<uint8_t>(static_cast<uint16_t>(product + 1 + (product >> 8)) >> 8);
  }
}

// The blend at its fixed opacity as factors for each byte of a row (blue, green, red, and 0 for the
// unused top byte), for the picture and for the frame.
uint16_t blendFactors[4 * kScreenWidth];
uint16_t keepFactors[4 * kScreenWidth];

// out = the picture's row src blended over the frame's row dst (out may be dst); the top byte comes out 0.
inline void BlendRow(uint32_t* out, const uint32_t* dst, const uint32_t* src, int n) {
  const uint8_t* from = reinterpret_cast<const uint8_t*>(src);
  const uint8_t* under = reinterpret_cast<const uint8_t*>(dst);
  uint8_t* to = reinterpret_cast<uint8_t*>(out);
  for (int i = 0; i < 4 * n; ++i) {
    const uint16_t a = static_cast<uint16_t>(from[i] * blendFactors[i]);
    const uint16_t b = static_cast<uint16_t>(under[i] * keepFactors[i]);
    to[i] = static_cast<uint8_t>((static_cast<uint16_t>(a + 1 + (a >> 8)) >> 8) +
                                 (static_cast<uint16_t>(b + 1 + (b >> 8)) >> 8));
  }
}

inline void CopyRow(uint32_t* dst, const uint32_t* src, int n) {
  for (int i = 0; i < n; ++i) dst[i] = src[i] & kRgbMask;
}

// The colour-keyed pick: pixels with coverage replace the frame's, the others leave it.
inline void PickRow(uint32_t* dst, const uint32_t* src, int n) {
  for (int i = 0; i < n; ++i) dst[i] = (src[i] >> 24) != 0 ? (src[i] & kRgbMask) : dst[i];
}

// Pixels mixed by their own alpha, unblended. Most pixels of a picture with alpha are fully in or out.
inline void MixRow(uint32_t* dst, const uint32_t* src, int n) {
  for (int i = 0; i < n; ++i) {
    const uint32_t s = src[i], a = s >> 24;
    if (a == 255) {
      dst[i] = s & kRgbMask;
    } else if (a != 0) {
      dst[i] = Mix(dst[i], s, a);
    }
  }
}

// A row whose every pixel covers whole: tinted and blended as a row, or copied.
inline void ComposeSolidRow(uint32_t* dst, const uint32_t* src, int n) {
  if (state.tinted && state.blending) {
    uint32_t tinted[kScreenWidth];
    TintRow(tinted, src, n, tintDroppingAlpha);
    BlendRow(dst, dst, tinted, n);
  } else if (state.tinted) {
    TintRow(dst, src, n, tintDroppingAlpha);
  } else if (state.blending) {
    BlendRow(dst, dst, src, n);
  } else {
    CopyRow(dst, src, n);
  }
}

// A row of pixels that cover in part: tinted first (the coverage kept), then picked by the colour key,
// mixed by alpha, or blended.
inline void ComposeMixedRow(uint32_t* dst, const uint32_t* src, int n, bool keyed) {
  uint32_t tinted[kScreenWidth];
  if (state.tinted) {
    TintRow(tinted, src, n, tintKeepingAlpha);
    src = tinted;
  }
  if (!state.blending) {
    keyed ? PickRow(dst, src, n) : MixRow(dst, src, n);
  } else if (keyed) {
    uint32_t blended[kScreenWidth];
    BlendRow(blended, dst, src, n);
    for (int i = 0; i < n; ++i) dst[i] = (src[i] >> 24) != 0 ? blended[i] : dst[i];
  } else {
    const uint32_t alpha = state.blendAlpha;
    for (int i = 0; i < n; ++i) dst[i] = Mix(dst[i], src[i], Div255(alpha * (src[i] >> 24)));
  }
}

// Rows of n picture pixels onto the frame: row r is read from src + r * stride (mirrored, leftwards from
// there) and put at dst + r * kScreenWidth, as covers[r] says (without covers, every row is solid). With
// a width fixed at compile time, the compiler unrolls each row into a few vector steps. Always inlined,
// so that it is built into each build of ComposeBlock below.
template <int kFixedWidth>
[[gnu::always_inline]] inline void ComposeRows(uint32_t* dst, const uint32_t* src, int stride, int width,
                                               const RowCover* covers, int rows, bool keyed, bool mirror) {
  const int n = kFixedWidth != 0 ? kFixedWidth : width;
  uint32_t reversed[kScreenWidth];
  for (int r = 0; r < rows; ++r, dst += kScreenWidth, src += stride) {
    const RowCover cover = covers ? covers[r] : RowCover::kSolid;
    if (cover == RowCover::kClear) continue;
    const uint32_t* from = src;
    if (mirror) {
      for (int i = 0; i < n; ++i) reversed[i] = src[-i];
      from = reversed;
    }
    if (cover == RowCover::kSolid) {
      ComposeSolidRow(dst, from, n);
    } else {
      ComposeMixedRow(dst, from, n, keyed);
    }
  }
}

// A map cell's width: blocks this wide (most of them the map's cells) take rows of a fixed width.
constexpr int kCellWidth = 32;

ROW_FUNCTION void ComposeBlock(uint32_t* dst, const uint32_t* src, int stride, int width,
                               const RowCover* covers, int rows, bool keyed, bool mirror) {
  if (width == kCellWidth && !mirror) {
    ComposeRows<kCellWidth>(dst, src, stride, width, covers, rows, keyed, false);
  } else {
    ComposeRows<0>(dst, src, stride, width, covers, rows, keyed, mirror);
  }
}

// Pixels [x0, x1) of a frame row in one colour, already tinted, at the blend's opacity: what PlotPixel
// puts, a run at a time.
void FillSpan(uint32_t* row, int x0, int x1, uint32_t shade) {
  if (!state.blending) {
    std::fill(row + x0, row + x1, shade);
  } else {
    for (int x = x0; x < x1; ++x) row[x] = Mix(row[x], shade, state.blendAlpha);
  }
}

// How the source row covers in this draw: drawn opaque, every row is solid.
inline RowCover CoverOf(const Picture& picture, int64_t sourceY, bool transparent) {
  return transparent ? picture.rows[sourceY] : RowCover::kSolid;
}

// Owed clears of the rows [top, bottom) that the draw reaches over [left, right): where it writes solid
// pixels without blending it covers what is owed; anywhere else what it reaches into is cleared first.
template <typename CoverOfRow>
void SettleRowsUnder(int64_t top, int64_t bottom, int64_t left, int64_t right, CoverOfRow coverOfRow) {
  if (rowsOwingClear == 0) return;
  for (int64_t y = top; y < bottom; ++y) {
    if (!OwesClearWithin(y, left, right)) continue;
    if (!state.blending && coverOfRow(y) == RowCover::kSolid) {
      CoverRow(y, static_cast<int>(left), static_cast<int>(right));
    } else {
      SettleRow(y);
    }
  }
}

// Draws the w x h block at (sx, sy) of the picture, which lies inside it, with its top-left at (x, y);
// mirrored, its columns run right to left.
void DrawBlock(int64_t x, int64_t y, const Picture& picture, int sx, int sy, int w, int h, bool transparent,
               bool mirror) {
  const int64_t left = std::max<int64_t>(x, 0), right = std::min<int64_t>(x + w, kScreenWidth);
  const int64_t top = std::max<int64_t>(y, 0), bottom = std::min<int64_t>(y + h, kScreenHeight);
  if (left >= right || top >= bottom) return;
  transparent = transparent && !picture.opaque;
  const int64_t firstRow = sy + (top - y);  // the picture row drawn on the frame's row top
  SettleRowsUnder(top, bottom, left, right,
                  [&](int64_t screenY) { return CoverOf(picture, firstRow + (screenY - top), transparent); });
  const int skip = static_cast<int>(left - x);  // columns of the block left of the frame
  const uint32_t* source = &picture.pixels[static_cast<size_t>(firstRow * picture.width + sx)];
  ComposeBlock(FrameRow(top) + left, source + (mirror ? w - 1 - skip : skip), picture.width,
               static_cast<int>(right - left), transparent ? &picture.rows[firstRow] : nullptr,
               static_cast<int>(bottom - top), picture.keyed, mirror);
}

int64_t ClampToInt64(double v) { return static_cast<int64_t>(std::clamp(v, -1e9, 1e9)); }

// cos and sin a hair away from 0 or 1 are snapped, so that quarter turns map pixels exactly.
double Snap(double v) {
  if (std::fabs(v) < 1e-12) return 0.0;
  if (std::fabs(v - 1.0) < 1e-12) return 1.0;
  if (std::fabs(v + 1.0) < 1e-12) return -1.0;
  return v;
}

}  // namespace

uint32_t* FramePixels() {
  SettleRows(0, kScreenHeight);
  return frame;
}

void PlotPixel(int x, int y, uint32_t color, int coverage) {
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  if (rowsOwingClear != 0 && OwesClearWithin(y, x, x + 1)) SettleRow(y);
  Compose(frame[y * kScreenWidth + x], color, static_cast<uint32_t>(std::clamp(coverage, 0, 255)));
}

void PlotBitmapRow(int64_t x, int y, const uint8_t* bits, int width, uint32_t color) {
  if (y < 0 || y >= kScreenHeight) return;
  const int64_t first = std::max<int64_t>(0, -x), last = std::min<int64_t>(width, kScreenWidth - x);
  if (first >= last) return;
  if (rowsOwingClear != 0 && OwesClearWithin(y, x + first, x + last)) SettleRow(y);
  const uint32_t shade = state.tinted ? Tint(color, state.tintR, state.tintG, state.tintB) : color;
  const auto set = [bits](int64_t i) { return (bits[i / 8] & (0x80 >> (i % 8))) != 0; };
  // Each run of set bits is one span of the frame row.
  for (int64_t i = first; i < last;) {
    if (!set(i)) {
      ++i;
      continue;
    }
    int64_t end = i + 1;
    while (end < last && set(end)) ++end;
    FillSpan(FrameRow(y), static_cast<int>(x + i), static_cast<int>(x + end), shade);
    i = end;
  }
}

void ResetRenderer() {
  std::memset(frame, 0, sizeof frame);
  std::fill(std::begin(owedFrom), std::end(owedFrom), 0);
  std::fill(std::begin(owedTo), std::end(owedTo), 0);
  rowsOwingClear = 0;
  SetTintColor(255, 255, 255);
  SelectBlendMode(0, 0);
}

int ClearScreen() {
  std::fill(std::begin(owedFrom), std::end(owedFrom), 0);
  std::fill(std::begin(owedTo), std::end(owedTo), kScreenWidth);
  rowsOwingClear = kScreenHeight;
  return 0;
}

int SelectDrawTarget(int /*target*/) { return 0; }

uint32_t PackColor(int r, int g, int b) {
  return static_cast<uint32_t>(std::clamp(r, 0, 255)) << 16 |
         static_cast<uint32_t>(std::clamp(g, 0, 255)) << 8 | static_cast<uint32_t>(std::clamp(b, 0, 255));
}

int SetTintColor(int r, int g, int b) {
  state.tintR = static_cast<uint32_t>(std::clamp(r, 0, 255));
  state.tintG = static_cast<uint32_t>(std::clamp(g, 0, 255));
  state.tintB = static_cast<uint32_t>(std::clamp(b, 0, 255));
  state.tinted = (state.tintR & state.tintG & state.tintB) != 255;
  for (int i = 0; i < kScreenWidth; ++i) {
    for (uint16_t* factors : {tintKeepingAlpha, tintDroppingAlpha}) {
      factors[4 * i] = static_cast<uint16_t>(state.tintB);
      factors[4 * i + 1] = static_cast<uint16_t>(state.tintG);
      factors[4 * i + 2] = static_cast<uint16_t>(state.tintR);
    }
    tintKeepingAlpha[4 * i + 3] = 255;
    tintDroppingAlpha[4 * i + 3] = 0;
  }
  return 0;
}

int SelectBlendMode(int mode, int alpha) {
  state.blending = mode == 1;
  state.blendAlpha = state.blending ? static_cast<uint32_t>(std::clamp(alpha, 0, 255)) : 255;
  for (int i = 0; i < 4 * kScreenWidth; ++i) {
    const bool colour = i % 4 != 3;
    blendFactors[i] = static_cast<uint16_t>(colour ? state.blendAlpha : 0);
    keepFactors[i] = static_cast<uint16_t>(colour ? 255 - state.blendAlpha : 0);
  }
  return 0;
}

int DrawRect(int x1, int y1, int x2, int y2, uint32_t color, int filled) {
  // Right and bottom edges are excluded; a box of no width or height (or a reversed one) is nothing.
  if (x2 <= x1 || y2 <= y1) return 0;
  const int left = std::max(x1, 0), right = std::min(x2, kScreenWidth);
  const int top = std::max(y1, 0), bottom = std::min(y2, kScreenHeight);
  if (left >= right || top >= bottom) return 0;
  const uint32_t shade =
      state.tinted ? Tint(color & kRgbMask, state.tintR, state.tintG, state.tintB) : color & kRgbMask;
  if (filled) {
    SettleRowsUnder(top, bottom, left, right, [](int64_t) { return RowCover::kSolid; });
    for (int y = top; y < bottom; ++y) FillSpan(FrameRow(y), left, right, shade);
    return 0;
  }
  // The outline: each pixel once, so that a blended outline is even at the corners.
  SettleRows(top, bottom);
  if (y1 == top) FillSpan(FrameRow(y1), left, right, shade);
  if (y2 - 1 != y1 && y2 == bottom) FillSpan(FrameRow(y2 - 1), left, right, shade);
  for (int y = std::max(y1 + 1, 0); y < std::min(y2 - 1, kScreenHeight); ++y) {
    if (x1 == left) FillSpan(FrameRow(y), x1, x1 + 1, shade);
    if (x2 - 1 != x1 && x2 == right) FillSpan(FrameRow(y), x2 - 1, x2, shade);
  }
  return 0;
}

int DrawImage(int x, int y, int handle, int transparent) {
  const Picture* picture = FindPicture(handle);
  if (picture == nullptr) return -1;
  DrawBlock(x, y, *picture, 0, 0, picture->width, picture->height, transparent != 0, false);
  return 0;
}

int DrawImageMirrored(int x, int y, int handle, int transparent) {
  const Picture* picture = FindPicture(handle);
  if (picture == nullptr) return -1;
  DrawBlock(x, y, *picture, 0, 0, picture->width, picture->height, transparent != 0, true);
  return 0;
}

int DrawImagePart(int x, int y, int sx, int sy, int w, int h, int handle, int transparent, int mirror) {
  const Picture* picture = FindPicture(handle);
  if (picture == nullptr) return -1;
  // The part is cut to the picture first (what is cut off on the left or top moves the drawing with it);
  // mirrored, the part that remains is flipped in its own place.
  int64_t left = sx, top = sy, right = int64_t{sx} + w, bottom = int64_t{sy} + h;
  int64_t screenX = x, screenY = y;
  if (left < 0) screenX -= left, left = 0;
  if (top < 0) screenY -= top, top = 0;
  right = std::min<int64_t>(right, picture->width);
  bottom = std::min<int64_t>(bottom, picture->height);
  if (w <= 0 || h <= 0 || left >= right || top >= bottom) return 0;
  DrawBlock(screenX, screenY, *picture, static_cast<int>(left), static_cast<int>(top),
            static_cast<int>(right - left), static_cast<int>(bottom - top), transparent != 0, mirror != 0);
  return 0;
}

int DrawImageStretched(int x1, int y1, int x2, int y2, int handle, int transparent) {
  const Picture* picture = FindPicture(handle);
  if (picture == nullptr) return -1;
  // Corners given the wrong way round draw the picture flipped over the box between them.
  int64_t boxLeft = x1, boxRight = x2, boxTop = y1, boxBottom = y2;
  const bool flipX = boxRight < boxLeft, flipY = boxBottom < boxTop;
  if (flipX) std::swap(boxLeft, boxRight);
  if (flipY) std::swap(boxTop, boxBottom);
  const int64_t boxW = boxRight - boxLeft, boxH = boxBottom - boxTop;
  const int64_t left = std::max<int64_t>(boxLeft, 0), right = std::min<int64_t>(boxRight, kScreenWidth);
  const int64_t top = std::max<int64_t>(boxTop, 0), bottom = std::min<int64_t>(boxBottom, kScreenHeight);
  if (boxW == 0 || boxH == 0 || left >= right || top >= bottom) return 0;
  // Each screen pixel takes the picture pixel under its centre; a screen row shows parts of one picture
  // row, and covers as that row does.
  const int n = static_cast<int>(right - left);
  int columns[kScreenWidth];
  for (int i = 0; i < n; ++i) {
    int column = static_cast<int>((2 * (left + i - boxLeft) + 1) * picture->width / (2 * boxW));
    columns[i] = flipX ? picture->width - 1 - column : column;
  }
  const auto sourceRow = [&](int64_t screenY) {
    const int sourceY = static_cast<int>((2 * (screenY - boxTop) + 1) * picture->height / (2 * boxH));
    return flipY ? picture->height - 1 - sourceY : sourceY;
  };
  const bool keyedOrMixed = transparent != 0 && !picture->opaque;
  SettleRowsUnder(top, bottom, left, right,
                  [&](int64_t screenY) { return CoverOf(*picture, sourceRow(screenY), keyedOrMixed); });
  // Stretched only in height, or not at all, the columns are the picture's own, side by side.
  const bool ownColumns = columns[n - 1] - columns[0] == n - 1;
  uint32_t row[kScreenWidth];
  for (int64_t screenY = top; screenY < bottom; ++screenY) {
    const int sourceY = sourceRow(screenY);
    const RowCover cover = CoverOf(*picture, sourceY, keyedOrMixed);
    if (cover == RowCover::kClear) continue;
    const uint32_t* source = &picture->pixels[static_cast<size_t>(sourceY) * picture->width];
    if (ownColumns) {
      source += columns[0];
    } else {
      for (int i = 0; i < n; ++i) row[i] = source[columns[i]];
      source = row;
    }
    ComposeBlock(FrameRow(screenY) + left, source, 0, n, &cover, 1, picture->keyed, false);
  }
  return 0;
}

int DrawImageRotated(int x, int y, double scale, double angle, int handle, int transparent, int mirror) {
  const Picture* picture = FindPicture(handle);
  if (picture == nullptr) return -1;
  if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(angle)) return 0;
  // The picture's centre goes to (x, y), scaled, then turned clockwise on the screen (y grows downward).
  // Each screen pixel takes the picture pixel under its centre, mapped back through the turn. The centre
  // is nudged up and left by a hair, so that pixel centres landing exactly on a picture edge fall the same
  // way at every quarter turn; unturned, a picture of odd width then lies where DrawImage would put it at
  // x - width / 2, as callers centre it.
  const double c = Snap(std::cos(angle)), s = Snap(std::sin(angle));
  const double w = picture->width, h = picture->height;
  const double extentX = (std::fabs(c) * w + std::fabs(s) * h) * scale / 2;
  const double extentY = (std::fabs(s) * w + std::fabs(c) * h) * scale / 2;
  const int64_t left = std::max<int64_t>(ClampToInt64(std::floor(x - extentX)) - 1, 0);
  const int64_t right = std::min<int64_t>(ClampToInt64(std::ceil(x + extentX)) + 1, kScreenWidth);
  const int64_t top = std::max<int64_t>(ClampToInt64(std::floor(y - extentY)) - 1, 0);
  const int64_t bottom = std::min<int64_t>(ClampToInt64(std::ceil(y + extentY)) + 1, kScreenHeight);
  constexpr double kNudge = 1.0 / 1024;
  const double stepXX = c / scale, stepXY = -s / scale;  // picture (x, y) per screen pixel to the right
  const double stepYX = s / scale, stepYY = c / scale;   // picture (x, y) per screen pixel down
  SettleRows(top, bottom);
  for (int64_t screenY = top; screenY < bottom; ++screenY) {
    const double u = static_cast<double>(left) + 0.5 - kNudge - x;
    const double v = static_cast<double>(screenY) + 0.5 - kNudge - y;
    double px = u * stepXX + v * stepYX + w / 2;
    double py = u * stepXY + v * stepYY + h / 2;
    uint32_t* dst = FrameRow(screenY);
    for (int64_t screenX = left; screenX < right; ++screenX, px += stepXX, py += stepXY) {
      if (!(px >= 0 && px < w && py >= 0 && py < h)) continue;
      int column = static_cast<int>(px);
      if (mirror) column = picture->width - 1 - column;
      uint32_t pixel = picture->pixels[static_cast<size_t>(static_cast<int>(py)) * picture->width + column];
      Compose(dst[screenX], pixel, transparent ? pixel >> 24 : 255);
    }
  }
  return 0;
}
