// The picture loader against PngSuite: every valid image decodes to the corpus's reference pixels
// (json/NAME.json, 8-bit r, g, b, a row by row; NAME_to8.json for 16-bit images), every corrupt one
// (x*.png) is refused with -1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "frame.h"
#include "images.h"
#include "platform.h"

namespace {

const std::filesystem::path kSuite = std::filesystem::path(TESTDATA_DIR) / "pngsuite";

// The flat array of numbers in a reference file.
std::vector<int> ReadReference(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<int> values;
  const std::string s = text.str();
  for (size_t i = 0; i < s.size();) {
    if (s[i] >= '0' && s[i] <= '9') {
      int v = 0;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
      values.push_back(v);
    } else {
      ++i;
    }
  }
  return values;
}

std::vector<std::string> SuiteNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kSuite / "png")) {
    if (entry.path().extension() == ".png") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Compares a decoded picture with its reference; returns "" or what differs first.
std::string CompareWithReference(const std::string& name, const Picture& picture) {
  const bool sixteenBit = name.size() >= 2 && name.substr(name.size() - 2) == "16";
  std::filesystem::path reference = kSuite / "json" / (name + "_to8.json");
  if (!std::filesystem::exists(reference)) reference = kSuite / "json" / (name + ".json");
  std::vector<int> ref = ReadReference(reference);
  // Some 16-bit images have their reference only at 16 bits.
  if (std::any_of(ref.begin(), ref.end(), [](int v) { return v > 255; })) {
    for (int& v : ref) v = (v * 255 + 32767) / 65535;
  }
  if (ref.size() != picture.pixels.size() * 4) {
    return "reference has " + std::to_string(ref.size()) + " values for " + std::to_string(picture.width) +
           "x" + std::to_string(picture.height);
  }
  // 16-bit samples reduced to 8 bits may round either way.
  const int tolerance = sixteenBit ? 1 : 0;
  int mismatches = 0;
  std::string first;
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const uint32_t p = picture.pixels[i];
    const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    const int a = picture.hasAlpha ? static_cast<int>(p >> 24) : 255;
    const int rr = ref[i * 4], rg = ref[i * 4 + 1], rb = ref[i * 4 + 2], ra = ref[i * 4 + 3];
    bool same = std::abs(a - ra) <= tolerance;
    // The colour of a fully transparent pixel is never seen.
    if (ra != 0) {
      same = same && std::abs(r - rr) <= tolerance && std::abs(g - rg) <= tolerance &&
             std::abs(b - rb) <= tolerance;
    }
    if (!same && mismatches++ == 0) {
      char text[160];
      std::snprintf(text, sizeof text, "pixel %zu (%d, %d): got %d,%d,%d,%d, reference %d,%d,%d,%d", i,
                    static_cast<int>(i % picture.width), static_cast<int>(i / picture.width), r, g, b, a, rr,
                    rg, rb, ra);
      first = text;
    }
  }
  return mismatches == 0 ? "" : std::to_string(mismatches) + " pixels differ, first " + first;
}

TEST(PngSuite, ValidImagesDecodeToTheirReferencePixels) {
  InitializePlatform();
  int checked = 0;
  for (const std::string& name : SuiteNames()) {
    if (name[0] == 'x') continue;
    SCOPED_TRACE(name);
    const int handle = LoadImageFromFile((kSuite / "png" / (name + ".png")).c_str());
    ASSERT_GT(handle, 0);
    const Picture* picture = FindPicture(handle);
    ASSERT_NE(picture, nullptr);
    // A picture has alpha when its colour type carries it (4, 6) or it has a transparent colour.
    std::ifstream file(kSuite / "png" / (name + ".png"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(picture->hasAlpha, name[4] == '4' || name[4] == '6' || bytes.find("tRNS") != std::string::npos);
    // Colour-space chunks are ignored by the loader, so the gamma and chromaticity images (g*, c*)
    // match the stored values too.
    EXPECT_EQ(CompareWithReference(name, *picture), "");
    ++checked;
  }
  EXPECT_EQ(checked, 161);
  ReleaseAllImages();
}

TEST(PngSuite, CorruptImagesAreRefused) {
  InitializePlatform();
  int checked = 0;
  for (const std::string& name : SuiteNames()) {
    if (name[0] != 'x') continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(LoadImageFromFile((kSuite / "png" / (name + ".png")).c_str()), -1);
    int cells[4] = {7, 7, 7, 7};
    EXPECT_EQ(LoadImageTiles((kSuite / "png" / (name + ".png")).c_str(), 4, 2, 2, 4, 4, cells), -1);
    EXPECT_EQ(cells[0] + cells[1] + cells[2] + cells[3], -4);
    ++checked;
  }
  EXPECT_EQ(checked, 14);
  ReleaseAllImages();
}

}  // namespace
