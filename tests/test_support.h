// Helpers shared by the test suites: a scratch working directory, pictures written on the fly, runs
// of the whole program on the headless backend, and reading the frame.
#pragma once

#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/scene_loop.h"
#include "frame.h"
#include "headless.h"
#include "platform.h"
#include "stage/enemies.h"

namespace test {

// A fresh temporary directory that is the working directory while the object lives.
class ScratchDir {
 public:
  ScratchDir() {
    char pattern[] = "/tmp/perukatora-test-XXXXXX";
    path_ = mkdtemp(pattern);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~ScratchDir() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

  // Makes ./sozai the generated sample content.
  void LinkSampleContent() const { std::filesystem::create_directory_symlink(CONTENT_DIR, path_ / "sozai"); }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Writes an RGBA picture (pixels 0xAARRGGBB, row by row) as a PNG; alpha false writes RGB.
inline void WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels,
                     bool alpha = true) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
  std::vector<uint8_t> bytes;
  for (uint32_t p : pixels) {
    bytes.push_back((p >> 16) & 0xFF);
    bytes.push_back((p >> 8) & 0xFF);
    bytes.push_back(p & 0xFF);
    if (alpha) bytes.push_back(p >> 24);
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr);
  png_image_free(&image);
}

// A picture of one colour.
inline void WriteSolidPng(const std::string& path, int width, int height, uint32_t argb, bool alpha = true) {
  WritePng(path, width, height, std::vector<uint32_t>(width * height, argb), alpha);
}

// Writes a text file as it stands (bytes), making its folder.
inline void WriteText(const std::string& path, const std::string& text) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
  std::ofstream(path, std::ios::binary) << text;
}

// A map file: the header, then one row per line, as the game's files are written (CR LF).
inline std::string MapText(int w, int h, int underground, const std::function<int(int, int)>& cell) {
  std::string text = std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(underground) + "\r\n";
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) text += std::to_string(cell(c, r)) + (c + 1 < w ? " " : "\r\n");
  }
  return text;
}

// Writes a WAV header without samples (enough for the sound log) and loads it.
inline int LoadEmptySound(const std::string& path) {
  static const char wav[44] = {'R', 'I', 'F', 'F', 36, 0, 0,   0,   'W', 'A',  'V', 'E', 'f', 'm',  't',
                               ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0x44, -84, 0,   0,   -120, 0x58,
                               1,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a',  0,   0,   0,   0};
  WriteText(path, std::string(wav, sizeof wav));
  return LoadSound(path.c_str(), 3, -1);
}

// An active enemy of the kind standing at x on a floor whose top row is floorRow, on a map of mapW x mapH
// tiles of 32 pixels: the row under its picture free, as after a landing.
inline Enemy StandingEnemy(int32_t kind, int32_t x, int32_t floorRow, int32_t mapW, int32_t mapH) {
  Enemy e;
  CreateEnemy(&e, x, 0, kind);
  e.mapPixelW = mapW * 32;
  e.mapPixelH = mapH * 32;
  e.active = 1;
  e.y = floorRow * 32 - enemyHeight[e.graphicId] - 1;
  e.fy = static_cast<float>(e.y);
  e.airborne = 0;
  return e;
}

inline uint32_t PixelAt(int x, int y) { return FramePixels()[y * kScreenWidth + x]; }

inline std::vector<HeadlessStep> Script(const std::string& text) {
  std::vector<HeadlessStep> steps;
  std::string error;
  if (!ParseInputScript(text, &steps, &error)) std::abort();
  return steps;
}

// Runs the whole program on the headless backend with an input script. The hook sees every present
// (1-based count) and may stop the run by returning false. Returns the program's exit status.
inline int RunGame(const std::string& script, const std::function<bool(int)>& hook, PlayerState* player,
                   const ProgramStart& start = {}) {
  HeadlessReset();
  HeadlessSetInput(Script(script));
  if (hook) HeadlessSetPresentHook(hook);
  try {
    return RunProgram(player, start);
  } catch (const HeadlessExit& exit) {
    return exit.code;
  } catch (const HeadlessStop&) {
    return 0;
  }
}

}  // namespace test
