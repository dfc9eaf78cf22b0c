// The picture store shared by the loaders and the renderer: every loaded picture (or cut cell) kept
// under its handle as 32-bit pixels ready for drawing.
#pragma once

#include <cstdint>
#include <vector>

// How one row of a picture covers what lies under it when the picture is drawn transparent.
enum class RowCover : uint8_t {
  kSolid,  // every AA is 255: the row is copied (or tinted, or blended) as a whole
  kClear,  // every AA is 0: the row leaves the frame as it is
  kMixed,  // anything else: the row is composed pixel by pixel
};

// One picture. Each pixel is 0xAARRGGBB where AA is the pixel's coverage when the picture is drawn
// transparent: the picture's own alpha when it has an alpha channel; otherwise 0 for pure black (the
// colour key) and 255 for every other colour. Drawn opaque, AA is ignored.
struct Picture {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;         // from the file: an alpha channel or a transparent colour (tRNS)
  bool opaque = false;           // every AA is 255: transparent draws are plain copies
  bool keyed = false;            // every AA is 0 or 255: transparent draws pick pixels without mixing
  std::vector<uint32_t> pixels;  // width * height, row by row
  std::vector<RowCover> rows;    // height entries: how each row covers
};

// The largest picture accepted, a side and in all.
constexpr int kMaxPictureSide = 16384;
constexpr int64_t kMaxPicturePixels = 64LL * 1024 * 1024;

// The picture of a handle, or nullptr for -1 and for handles that are not (or no longer) loaded.
const Picture* FindPicture(int handle);
