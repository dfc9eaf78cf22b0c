// The picture loader on a PNG or JPEG file: loaded whole and cut into a sheet of cells. A picture that
// loads has a size within the limits and a pixel for every place, and its cells draw; one that does not
// is -1, and so are all its cells.
#include "frame.h"
#include "fuzz_support.h"
#include "images.h"
#include "platform.h"

namespace {

constexpr char kPicture[] = "./sozai/picture";

void ExpectWhole(const Picture* picture) {
  if (picture == nullptr) fuzz::Fail("a loaded picture that is not in the store");
  if (picture->width < 1 || picture->height < 1 || picture->width > kMaxPictureSide ||
      picture->height > kMaxPictureSide) {
    fuzz::Fail("a picture of %d x %d", picture->width, picture->height);
  }
  if (picture->pixels.size() != static_cast<size_t>(picture->width) * picture->height) {
    fuzz::Fail("%zu pixels for %d x %d", picture->pixels.size(), picture->width, picture->height);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratchDir();
  InitializePlatform();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput(kPicture, data, size);
  const int handle = LoadImageFromFile(kPicture, 0);
  if (handle != -1) ExpectWhole(FindPicture(handle));
  // One picture at a time: the largest the loader accepts takes 256 MB.
  ReleaseAllImages();
  // Three cells of a sheet two cells wide: the third lies below the first, and cells reaching past the
  // sheet keep what lies inside it.
  int cells[3] = {0, 0, 0};
  const int cut = LoadImageTiles(kPicture, 3, 2, 2, 24, 16, cells, 0);
  if ((cut == 0) != (handle != -1)) fuzz::Fail("the sheet and the picture load differently");
  for (int cell : cells) {
    if (cut != 0 && cell != -1) fuzz::Fail("a cell %d of a sheet that failed", cell);
    if (cut == 0) {
      ExpectWhole(FindPicture(cell));
      DrawImage(-5, 470, cell, 1);
    }
  }
  ReleaseAllImages();
  return 0;
}
