// frame_clock: the benchmark's runner. It plays the whole program headlessly from an input script, like
// perukatora-replay, and writes one line per displayed frame: the frame's number, the microseconds since
// the previous present, the picture pixels its draws put on the frame and its draw calls. After the run it
// measures how fast this machine copies a 640 x 480 frame, the yardstick of the frame's floor.
//
// The counts come from the calls themselves: the program is linked with --wrap for each drawing and
// loading operation (and for the drawing of an enemy), so every call the game makes passes through a counter
// here on its way to the platform. A draw counts the part of its rectangle that lies on the frame.
//
// Output, after a comment line with the copy time: "FRAME MICROSECONDS PIXELS DRAWS ENEMIES LOADS" per
// frame, where ENEMIES are the enemy pictures that reached the frame and LOADS the pictures and sounds
// loaded during the frame.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_loop.h"
#include "frame.h"
#include "headless.h"
#include "platform.h"
#include "stage/enemies.h"
#include "stage/play_scene.h"
#include "stage/player.h"

namespace {

// Counted since the last present.
int64_t framePixels = 0;  // picture and box pixels drawn
int frameDraws = 0;
int frameEnemies = 0;
int frameLoads = 0;
bool inEnemyDrawing = false;

// The area of [x1, x2) x [y1, y2) that lies on the frame.
int64_t OnFrame(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  const int64_t w = std::min<int64_t>(x2, kScreenWidth) - std::max<int64_t>(x1, 0);
  const int64_t h = std::min<int64_t>(y2, kScreenHeight) - std::max<int64_t>(y1, 0);
  return w > 0 && h > 0 ? w * h : 0;
}

void Count(int64_t pixels) {
  framePixels += pixels;
  frameDraws += 1;
  if (inEnemyDrawing && pixels > 0) frameEnemies += 1;
}

void CountPicture(int x, int y, int handle) {
  int w = 0, h = 0;
  if (QueryImageSize(handle, &w, &h) == 0) Count(OnFrame(x, y, int64_t{x} + w, int64_t{y} + h));
}

// A turned picture is counted at its own area, scaled: what it covers less its empty corners.
void CountTurned(int x, int y, double scale, int handle) {
  int w = 0, h = 0;
  if (QueryImageSize(handle, &w, &h) != 0 || !(scale > 0) || !std::isfinite(scale)) return;
  const double halfW = w * scale / 2, halfH = h * scale / 2;
  Count(OnFrame(std::llround(x - halfW), std::llround(y - halfH), std::llround(x + halfW),
                std::llround(y + halfH)));
}

}  // namespace

// The wrapped operations, named by their linker names (the C++ names of platform.h's declarations):
// Real* is the renderer's own, Counted* the one that the game's calls reach.
int RealDrawImage(int, int, int, int) asm("__real__Z9DrawImageiiii");
int RealDrawImageMirrored(int, int, int, int) asm("__real__Z17DrawImageMirrorediiii");
int RealDrawImagePart(int, int, int, int, int, int, int, int, int) asm("__real__Z13DrawImagePartiiiiiiiii");
int RealDrawImageStretched(int, int, int, int, int, int) asm("__real__Z18DrawImageStretchediiiiii");
int RealDrawImageRotated(int, int, double, double, int, int, int) asm("__real__Z16DrawImageRotatediiddiii");
int RealDrawRect(int, int, int, int, uint32_t, int) asm("__real__Z8DrawRectiiiiji");
int RealLoadImageFromFile(const char*, int) asm("__real__Z17LoadImageFromFilePKci");
int RealLoadImageTiles(const char*, int, int, int, int, int, int*,
                       int) asm("__real__Z14LoadImageTilesPKciiiiiPii");
int RealLoadSound(const char*, int, int) asm("__real__Z9LoadSoundPKcii");
void RealDrawEnemyPicture(const Enemy&, int32_t, int32_t) asm("__real__Z16DrawEnemyPictureRK5Enemyii");

int CountedDrawImage(int, int, int, int) asm("__wrap__Z9DrawImageiiii");
int CountedDrawImageMirrored(int, int, int, int) asm("__wrap__Z17DrawImageMirrorediiii");
int CountedDrawImagePart(int, int, int, int, int, int, int, int,
                         int) asm("__wrap__Z13DrawImagePartiiiiiiiii");
int CountedDrawImageStretched(int, int, int, int, int, int) asm("__wrap__Z18DrawImageStretchediiiiii");
int CountedDrawImageRotated(int, int, double, double, int, int,
                            int) asm("__wrap__Z16DrawImageRotatediiddiii");
int CountedDrawRect(int, int, int, int, uint32_t, int) asm("__wrap__Z8DrawRectiiiiji");
int CountedLoadImageFromFile(const char*, int) asm("__wrap__Z17LoadImageFromFilePKci");
int CountedLoadImageTiles(const char*, int, int, int, int, int, int*,
                          int) asm("__wrap__Z14LoadImageTilesPKciiiiiPii");
int CountedLoadSound(const char*, int, int) asm("__wrap__Z9LoadSoundPKcii");
void CountedDrawEnemyPicture(const Enemy&, int32_t, int32_t) asm("__wrap__Z16DrawEnemyPictureRK5Enemyii");

int CountedDrawImage(int x, int y, int handle, int transparent) {
  CountPicture(x, y, handle);
  return RealDrawImage(x, y, handle, transparent);
}

int CountedDrawImageMirrored(int x, int y, int handle, int transparent) {
  CountPicture(x, y, handle);
  return RealDrawImageMirrored(x, y, handle, transparent);
}

int CountedDrawImagePart(int x, int y, int sx, int sy, int w, int h, int handle, int transparent,
                         int mirror) {
  if (w > 0 && h > 0) Count(OnFrame(x, y, int64_t{x} + w, int64_t{y} + h));
  return RealDrawImagePart(x, y, sx, sy, w, h, handle, transparent, mirror);
}

int CountedDrawImageStretched(int x1, int y1, int x2, int y2, int handle, int transparent) {
  Count(OnFrame(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)));
  return RealDrawImageStretched(x1, y1, x2, y2, handle, transparent);
}

int CountedDrawImageRotated(int x, int y, double scale, double angle, int handle, int transparent,
                            int mirror) {
  CountTurned(x, y, scale, handle);
  return RealDrawImageRotated(x, y, scale, angle, handle, transparent, mirror);
}

int CountedDrawRect(int x1, int y1, int x2, int y2, uint32_t color, int filled) {
  if (filled) Count(OnFrame(x1, y1, x2, y2));
  return RealDrawRect(x1, y1, x2, y2, color, filled);
}

int CountedLoadImageFromFile(const char* path, int flag) {
  frameLoads += 1;
  return RealLoadImageFromFile(path, flag);
}

int CountedLoadImageTiles(const char* path, int count, int columns, int rows, int cellW, int cellH, int* out,
                          int flag) {
  frameLoads += 1;
  return RealLoadImageTiles(path, count, columns, rows, cellW, cellH, out, flag);
}

int CountedLoadSound(const char* path, int copies, int unused) {
  frameLoads += 1;
  return RealLoadSound(path, copies, unused);
}

void CountedDrawEnemyPicture(const Enemy& enemy, int32_t camX, int32_t camY) {
  inEnemyDrawing = true;
  RealDrawEnemyPicture(enemy, camX, camY);
  inEnemyDrawing = false;
}

namespace {

const char kUsage[] =
    "usage: frame_clock --dir DIR --out FILE [--input FILE] [--frames N] [--scene S --stage N]\n"
    "                   [--player NAME=VALUE,...]\n";

struct Options {
  std::string dir, input, out;
  long frames = -1;
  bool haveStart = false;
  int scene = 0, stage = 1;
  std::vector<std::pair<std::string, float>> playerValues;
};

bool ParseOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--dir") {
      options->dir = value;
    } else if (name == "--input") {
      options->input = value;
    } else if (name == "--out") {
      options->out = value;
    } else if (name == "--frames") {
      options->frames = std::atol(value.c_str());
    } else if (name == "--scene") {
      options->scene = std::atoi(value.c_str());
      options->haveStart = true;
    } else if (name == "--stage") {
      options->stage = std::atoi(value.c_str());
      options->haveStart = true;
    } else if (name == "--player") {
      std::stringstream list(value);
      std::string item;
      while (std::getline(list, item, ',')) {
        const size_t equals = item.find('=');
        if (equals == std::string::npos) return false;
        options->playerValues.emplace_back(item.substr(0, equals),
                                           std::strtof(item.c_str() + equals + 1, nullptr));
      }
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !options->dir.empty() && !options->out.empty();
}

void ApplyPlayerValues(PlayerState* player, const std::vector<std::pair<std::string, float>>& values) {
  for (const auto& [name, value] : values) {
    if (name == "hp") player->hp = value;
    if (name == "maxHp") player->maxHp = value;
    if (name == "sp") player->sp = value;
    if (name == "maxSp") player->maxSp = value;
    if (name == "attackPower") player->attackPower = value;
    if (name == "skill") player->skill = static_cast<int32_t>(value);
  }
}

// Microseconds to copy a 640 x 480 frame of pixels from one buffer to another, the best of many tries:
// the floor of a frame that is one full-frame picture.
double FrameCopyMicroseconds() {
  std::vector<uint32_t> from(kScreenWidth * kScreenHeight, 0xFF336699u), to(from.size());
  double best = 1e9;
  for (int attempt = 0; attempt < 300; ++attempt) {
    const auto begin = std::chrono::steady_clock::now();
    std::memcpy(to.data(), from.data(), from.size() * sizeof from[0]);
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    best = std::min(best, us);
    from[attempt % from.size()] = to[(attempt * 7) % to.size()];  // keeps the copies from being dropped
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::vector<HeadlessStep> steps;
  if (!options.input.empty()) {
    std::ifstream file(options.input, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    if (!file || !ParseInputScript(text.str(), &steps, &error)) {
      std::fprintf(stderr, "frame_clock: %s: %s\n", options.input.c_str(), error.c_str());
      return 2;
    }
  }
  std::FILE* out = std::fopen(options.out.c_str(), "wb");
  if (!out || chdir(options.dir.c_str()) != 0) {
    std::fprintf(stderr, "frame_clock: cannot write %s or enter %s\n", options.out.c_str(),
                 options.dir.c_str());
    return 2;
  }

  struct FrameRecord {
    double us;
    int64_t pixels;
    int draws, enemies, loads;
  };
  std::vector<FrameRecord> records;
  records.reserve(options.frames > 0 ? static_cast<size_t>(options.frames) : 100000);
  static PlayerState player;
  bool playerValuesSet = options.playerValues.empty();
  auto last = std::chrono::steady_clock::now();
  HeadlessReset();
  HeadlessSetInput(std::move(steps));
  HeadlessSetPresentHook([&](int frame) {
    const auto now = std::chrono::steady_clock::now();
    records.push_back({std::chrono::duration<double, std::micro>(now - last).count(), framePixels, frameDraws,
                       frameEnemies, frameLoads});
    framePixels = 0;
    frameDraws = frameEnemies = frameLoads = 0;
    if (!playerValuesSet && RunningPlayScene() != nullptr) {
      ApplyPlayerValues(&player, options.playerValues);
      playerValuesSet = true;
    }
    last = std::chrono::steady_clock::now();
    return options.frames < 0 || frame < options.frames;
  });
  ProgramStart start;
  start.override = options.haveStart;
  start.sceneId = options.scene;
  start.stageNumber = options.stage;
  try {
    RunProgram(&player, start);
  } catch (const HeadlessExit&) {
  } catch (const HeadlessStop&) {
  }

  std::fprintf(out, "# frame-copy-us %.3f\n", FrameCopyMicroseconds());
  for (size_t i = 0; i < records.size(); ++i) {
    const FrameRecord& r = records[i];
    std::fprintf(out, "%zu %.3f %lld %d %d %d\n", i + 1, r.us, static_cast<long long>(r.pixels), r.draws,
                 r.enemies, r.loads);
  }
  std::fclose(out);
  return 0;
}
