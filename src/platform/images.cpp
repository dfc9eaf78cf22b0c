// Picture loading: PNG (libpng's simplified reader) and JPEG (TurboJPEG) files decoded into the picture
// store, sheets cut into cells, and the store's handles.
#include "images.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <new>

#include "file_reading.h"
#include "frame.h"
#include "platform.h"

static_assert(std::endian::native == std::endian::little,
              "pictures are decoded as B, G, R, A bytes and read back as 0xAARRGGBB words");

namespace {

// Handle h names pictures[h - firstHandle]. Releasing the store moves firstHandle past every handle
// given out so far, so a stale handle never names a later picture.
std::vector<Picture> pictures;
int firstHandle = 1;

// No picture file of the game comes near this; anything larger is refused before it is read.
constexpr size_t kMaxFileBytes = size_t{512} * 1024 * 1024;

bool SizeAccepted(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

bool IsPng(const std::vector<unsigned char>& bytes) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

bool IsJpeg(const std::vector<unsigned char>& bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

uint32_t ReadBigEndian32(const unsigned char* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// Pictures are drawn with the colour values stored in them, as every picture of the game is painted:
// the colour-space chunks (gamma, chromaticities, sRGB intent, ICC profile, cICP) are taken out before
// decoding, so that the decoder does not convert a file that declares, say, linear gamma. The rest of
// the file is kept byte for byte; where the chunk layout stops making sense the remainder is kept as it
// is and the decoder judges it. Only a chunk before the image data that claims more bytes than the file
// has left refuses the file here: the decoder reads every such chunk and would fail on it as well, but
// only after reserving all the bytes it claims, up to 2 GB for a file of a few hundred bytes.
bool WithoutColourSpaceChunks(const std::vector<unsigned char>& bytes, std::vector<unsigned char>* kept) {
  kept->assign(bytes.begin(), bytes.begin() + 8);
  kept->reserve(bytes.size());
  size_t at = 8;
  bool imageDataSeen = false;
  while (bytes.size() - at >= 12) {
    const uint64_t chunkSize = uint64_t{ReadBigEndian32(&bytes[at])} + 12;
    const char* type = reinterpret_cast<const char*>(&bytes[at + 4]);
    imageDataSeen = imageDataSeen || std::memcmp(type, "IDAT", 4) == 0;
    if (chunkSize > bytes.size() - at) {
      if (!imageDataSeen) return false;
      break;
    }
    const bool colourSpace = std::memcmp(type, "gAMA", 4) == 0 || std::memcmp(type, "cHRM", 4) == 0 ||
                             std::memcmp(type, "sRGB", 4) == 0 || std::memcmp(type, "iCCP", 4) == 0 ||
                             std::memcmp(type, "cICP", 4) == 0;
    if (!colourSpace) kept->insert(kept->end(), bytes.begin() + at, bytes.begin() + at + chunkSize);
    at += chunkSize;
  }
  kept->insert(kept->end(), bytes.begin() + at, bytes.end());
  return true;
}

bool DecodePng(const std::vector<unsigned char>& file, Picture& picture) {
  std::vector<unsigned char> bytes;
  if (!WithoutColourSpaceChunks(file, &bytes)) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    png_image_free(&image);
    return false;
  }
  if (!SizeAccepted(image.width, image.height)) {
    png_image_free(&image);
    return false;
  }
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  if ((image.format & PNG_FORMAT_FLAG_LINEAR) == 0) {
    image.format = PNG_FORMAT_BGRA;
    if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) == 0) {
      png_image_free(&image);
      return false;
    }
    return true;
  }
  // 16-bit files are read at 16 bits and brought to 8 here: the reader's own reduction to 8 bits
  // scrambles interlaced files in some libpng releases. Without a gamma chunk the reader takes 16-bit
  // samples as linear, and linear output leaves them as they are, only with the colour premultiplied by
  // alpha, which is undone on the way down.
  image.format = PNG_FORMAT_LINEAR_RGB_ALPHA;
  std::vector<uint16_t> wide(picture.pixels.size() * 4);
  if (png_image_finish_read(&image, nullptr, wide.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return false;
  }
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const uint16_t* sample = &wide[i * 4];
    const uint32_t alpha = sample[3];
    uint32_t pixel = (alpha * 255 + 32767) / 65535 << 24;
    for (int c = 0; c < 3; ++c) {
      uint32_t value = alpha == 0 ? 0 : std::min<uint32_t>((sample[c] * 510u + alpha) / (2 * alpha), 255);
      pixel |= value << (16 - 8 * c);
    }
    picture.pixels[i] = pixel;
  }
  return true;
}

bool DecodeJpeg(const std::vector<unsigned char>& bytes, Picture& picture) {
  tjhandle decoder = tjInitDecompress();
  if (decoder == nullptr) return false;
  const unsigned long size = static_cast<unsigned long>(bytes.size());
  unsigned char* data = const_cast<unsigned char*>(bytes.data());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  bool ok = tjDecompressHeader3(decoder, data, size, &width, &height, &subsampling, &colorspace) == 0 &&
            SizeAccepted(width, height);
  if (ok) {
    picture.width = width;
    picture.height = height;
    picture.hasAlpha = false;
    picture.pixels.resize(static_cast<size_t>(width) * height);
    // Any complaint, even a truncated file that the decoder would pad with grey, refuses the picture.
    ok = tjDecompress2(decoder, data, size, reinterpret_cast<unsigned char*>(picture.pixels.data()), width, 0,
                       height, TJPF_BGRA, 0) == 0;
  }
  tjDestroy(decoder);
  return ok;
}

void ClassifyPicture(Picture& picture) {
  bool opaque = true, keyed = true;
  picture.rows.assign(static_cast<size_t>(picture.height), RowCover::kMixed);
  for (size_t y = 0; y < picture.rows.size(); ++y) {
    const uint32_t* row = &picture.pixels[y * static_cast<size_t>(picture.width)];
    bool solid = true, clear = true;
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t alpha = row[x] >> 24;
      solid = solid && alpha == 255;
      clear = clear && alpha == 0;
      keyed = keyed && (alpha == 255 || alpha == 0);
    }
    opaque = opaque && solid;
    if (solid) picture.rows[y] = RowCover::kSolid;
    if (clear) picture.rows[y] = RowCover::kClear;
  }
  picture.opaque = opaque;
  picture.keyed = keyed;
}

bool DecodePictureFile(const char* path, Picture& picture) {
  bool decoded = false;
  try {
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(path, kMaxFileBytes, &bytes)) return false;
    decoded = IsPng(bytes) ? DecodePng(bytes, picture) : IsJpeg(bytes) && DecodeJpeg(bytes, picture);
  } catch (const std::bad_alloc&) {
    // A picture too large for the memory left is a failed load like any other.
    return false;
  }
  if (!decoded) return false;
  if (!picture.hasAlpha) {
    // Pure black is the colour key of pictures without alpha.
    for (uint32_t& pixel : picture.pixels) pixel = (pixel & 0xFFFFFF) != 0 ? (pixel | 0xFF000000u) : 0;
  }
  ClassifyPicture(picture);
  return true;
}

int AddPicture(Picture&& picture) {
  pictures.push_back(std::move(picture));
  return firstHandle + static_cast<int>(pictures.size()) - 1;
}

}  // namespace

const Picture* FindPicture(int handle) {
  if (handle < firstHandle) return nullptr;
  size_t index = static_cast<size_t>(handle - firstHandle);
  return index < pictures.size() ? &pictures[index] : nullptr;
}

void ReleaseAllImages() {
  int64_t next = static_cast<int64_t>(firstHandle) + static_cast<int64_t>(pictures.size());
  firstHandle = next > 0x40000000 ? 1 : static_cast<int>(next);
  pictures.clear();
  pictures.shrink_to_fit();
}

int LoadImageFromFile(const char* path, int /*flag*/) {
  Picture picture;
  if (!DecodePictureFile(path, picture)) return -1;
  return AddPicture(std::move(picture));
}

int LoadImageTiles(const char* path, int count, int columns, int /*rows*/, int cellW, int cellH, int* out,
                   int /*flag*/) {
  if (out == nullptr) return -1;
  Picture sheet;
  bool ok = count > 0 && columns > 0 && SizeAccepted(cellW, cellH) &&
            static_cast<int64_t>(count) * cellW * cellH <= kMaxPicturePixels &&
            DecodePictureFile(path, sheet);
  if (!ok) {
    for (int i = 0; i < count; ++i) out[i] = -1;
    return -1;
  }
  // Cell i is at column i % columns, row i / columns. A cell reaching past the sheet keeps what lies
  // inside it; the rest is left transparent black.
  for (int i = 0; i < count; ++i) {
    Picture cell;
    cell.width = cellW;
    cell.height = cellH;
    cell.hasAlpha = sheet.hasAlpha;
    cell.pixels.assign(static_cast<size_t>(cellW) * cellH, 0);
    const int64_t left = static_cast<int64_t>(i % columns) * cellW;
    const int64_t top = static_cast<int64_t>(i / columns) * cellH;
    const int64_t copyW = std::min<int64_t>(cellW, sheet.width - left);
    const int64_t copyH = std::min<int64_t>(cellH, sheet.height - top);
    for (int64_t y = 0; copyW > 0 && y < copyH; ++y) {
      const uint32_t* from = &sheet.pixels[static_cast<size_t>((top + y) * sheet.width + left)];
      std::memcpy(&cell.pixels[static_cast<size_t>(y * cellW)], from, static_cast<size_t>(copyW) * 4);
    }
    ClassifyPicture(cell);
    out[i] = AddPicture(std::move(cell));
  }
  return 0;
}

int QueryImageSize(int handle, int* width, int* height) {
  const Picture* picture = FindPicture(handle);
  if (picture == nullptr) return -1;
  if (width != nullptr) *width = picture->width;
  if (height != nullptr) *height = picture->height;
  return 0;
}
