// perukatora-replay: runs the whole program headlessly from an input script, one displayed frame per
// present, and writes a trace, screenshots and a benchmark figure.
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_loop.h"
#include "frame.h"
#include "headless.h"
#include "stage/play_scene.h"
#include "stage/player.h"

namespace {

// Printed after the error message whenever ParseArguments fails, just before main exits with
// status 2.
const char kUsage[] =
    "usage: perukatora-replay --dir DIR [--input FILE] [--frames N] [--scene S] [--stage N]\n"
    "                         [--player NAME=VALUE,...] [--shot N:PATH]... [--trace PATH] [--quiet]\n"
    "                         [--bench]\n"
    "  --player sets the player's values when the first stage starts: hp, maxHp, sp, maxSp,\n"
    "  attackPower (numbers) and skill (0 to 3).\n";

// Filled by ParseArguments. frames stays -1 when --frames is absent, and the present hook then
// never ends the run itself. shots maps a frame number to every path given for it, so two --shot
// options for frame 50 both get written.
struct Options {
  std::string dir;
  std::string input;
  long frames = -1;
  bool haveScene = false, haveStage = false;
  int scene = 0, stage = 1;
  std::map<long, std::vector<std::string>> shots;
  std::string trace;
  std::vector<std::pair<std::string, float>> playerValues;
  bool quiet = false;
  bool bench = false;
};

// Accepts only a whole base-10 number within [low, high]. errno catches overflow, end == text
// catches an empty string and *end != '\0' catches trailing text such as "12x". On failure out is
// left untouched.
bool ParseNumber(const char* text, long low, long high, long* out) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value < low || value > high) return false;
  *out = value;
  return true;
}

// The player's values a run starts a stage with, as a player would have them at that point of the game.
float* PlayerValue(PlayerState* player, const std::string& name) {
  // Only the five float fields have a name here. Any other name, skill included, gives null, and
  // ParsePlayerValues relies on that to reject unknown names.
  if (name == "hp") return &player->hp;
  if (name == "maxHp") return &player->maxHp;
  if (name == "sp") return &player->sp;
  if (name == "maxSp") return &player->maxSp;
  if (name == "attackPower") return &player->attackPower;
  return nullptr;
}

// Each comma-separated item must be NAME=VALUE, with a finite, non-negative value and nothing
// after the number. An empty item such as the one in "hp=1,,sp=2" has no '=' and fails. probe is
// scratch, used only to ask PlayerValue whether the name is known. Items are appended to out, so
// repeated --player options add up. For example, "hp=50,skill=2" yields two pairs, while
// "skill=1.5" is rejected.
bool ParsePlayerValues(const std::string& text, std::vector<std::pair<std::string, float>>* out) {
  std::stringstream list(text);
  std::string item;
  PlayerState probe{};
  while (std::getline(list, item, ',')) {
    const size_t equals = item.find('=');
    if (equals == std::string::npos) return false;
    const std::string name = item.substr(0, equals);
    const std::string value = item.substr(equals + 1);
    char* end = nullptr;
    errno = 0;
    const float number = std::strtof(value.c_str(), &end);
    if (value.empty() || errno != 0 || *end != '\0' || !std::isfinite(number) || number < 0) return false;
    if (name == "skill") {
      if (number != 0 && number != 1 && number != 2 && number != 3) return false;
    } else if (PlayerValue(&probe, name) == nullptr) {
      return false;
    }
    out->emplace_back(name, number);
  }
  return !out->empty();
}

// Names were already checked by ParsePlayerValues, so PlayerValue returns a field for every
// non-skill name here. Pairs apply in order, so a later duplicate of a name overrides an earlier
// one.
void ApplyPlayerValues(PlayerState* player, const std::vector<std::pair<std::string, float>>& values) {
  for (const auto& [name, value] : values) {
    if (name == "skill") {
      player->skill = static_cast<int32_t>(value);
    } else {
      *PlayerValue(player, name) = value;
    }
  }
}

// --quiet and --bench take no value. Every other option consumes the next argument through ++i, so
// an option given as the last argument is reported as missing its value. For example, "--frames 0"
// fails because the range starts at 1.
bool ParseArguments(int argc, char** argv, Options* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    long number = 0;
    if (arg == "--quiet") {
      options->quiet = true;
    } else if (arg == "--bench") {
      options->bench = true;
    } else if (!hasValue) {
      *error = "missing value or unknown argument: " + arg;
      return false;
    } else if (arg == "--dir") {
      options->dir = argv[++i];
    } else if (arg == "--input") {
      options->input = argv[++i];
    } else if (arg == "--trace") {
      options->trace = argv[++i];
    } else if (arg == "--frames") {
      if (!ParseNumber(argv[++i], 1, 1000000000L, &options->frames)) {
        *error = "--frames needs a positive number";
        return false;
      }
    } else if (arg == "--scene") {
      if (!ParseNumber(argv[++i], -1, 3, &number)) {
        *error = "--scene needs a scene number from -1 to 3";
        return false;
      }
      options->scene = static_cast<int>(number);
      options->haveScene = true;
    } else if (arg == "--stage") {
      if (!ParseNumber(argv[++i], 0, 20, &number)) {
        *error = "--stage needs a stage number from 0 to 20";
        return false;
      }
      options->stage = static_cast<int>(number);
      options->haveStage = true;
    } else if (arg == "--player") {
      if (!ParsePlayerValues(argv[++i], &options->playerValues)) {
        *error = "--player needs NAME=VALUE,... with names hp, maxHp, sp, maxSp, attackPower, skill";
        return false;
      }
    } else if (arg == "--shot") {
      // The value is split at the first colon, so the path may contain further colons, but it may
      // not be empty. For example, "120:a.png" adds "a.png" to shots[120].
      const std::string value = argv[++i];
      const size_t colon = value.find(':');
      if (colon == std::string::npos || colon + 1 == value.size() ||
          !ParseNumber(value.substr(0, colon).c_str(), 1, 1000000000L, &number)) {
        *error = "--shot needs N:PATH";
        return false;
      }
      options->shots[number].push_back(value.substr(colon + 1));
    } else {
      *error = "unknown argument: " + arg;
      return false;
    }
  }
  if (options->dir.empty()) {
    *error = "--dir is required";
    return false;
  }
  // Both or neither are required, because main sets start.override from haveScene alone and then
  // passes both the scene and the stage number.
  if (options->haveScene != options->haveStage) {
    *error = "--scene and --stage go together";
    return false;
  }
  return true;
}

bool WriteShot(const std::string& path) {
  png_image image;
  // The png_image must start zeroed with its version set before libpng's simplified write call
  // will accept it.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.format = PNG_FORMAT_BGRA;  // 0x00RRGGBB in memory on a little-endian machine
  // The copy lets the alpha byte be forced to opaque without changing the frame the game keeps
  // drawing into.
  std::vector<uint32_t> pixels(FramePixels(), FramePixels() + kScreenWidth * kScreenHeight);
  for (uint32_t& pixel : pixels) pixel |= 0xFF000000u;
  const int ok = png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr);
  png_image_free(&image);
  return ok != 0;
}

// FNV-1a over the frame's pixels, one 32-bit pixel a step (a step per byte made the trace cost more
// than the frame it describes).
uint64_t HashFrame() {
  // These are the standard 64-bit FNV offset basis and prime. Changing either, or the
  // pixel-per-step loop, changes every hash, so traces written before and after the change no
  // longer compare.
  uint64_t hash = 0xcbf29ce484222325ull;
  const uint32_t* pixels = FramePixels();
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    hash ^= pixels[i];
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// The lengths of the play scene's three lists, the first boss's hit points, the camera centre the frame
// was drawn with and the first boss's top-left in map pixels (-1 outside the play scene or without a boss).
std::string SceneFields() {
  const PlayScene* scene = RunningPlayScene();
  // Outside the play scene the same keys are still written, with counts of 0 and -1 elsewhere, so
  // every trace line has the same shape.
  if (scene == nullptr) {
    return ",\"enemies\":0,\"attacks\":0,\"items\":0,\"bossHp\":-1,\"camX\":-1,\"camY\":-1,"
           "\"bossX\":-1,\"bossY\":-1";
  }
  // The boss is the first enemy with isBoss set, in list order. Any later boss is not reported.
  const Enemy* boss = nullptr;
  for (const Enemy& enemy : scene->enemies) {
    if (enemy.isBoss) {
      boss = &enemy;
      break;
    }
  }
  char buffer[256];
  std::snprintf(buffer, sizeof buffer,
                ",\"enemies\":%zu,\"attacks\":%zu,\"items\":%zu,\"bossHp\":%.9g,\"camX\":%d,\"camY\":%d,"
                "\"bossX\":%d,\"bossY\":%d",
                scene->enemies.size(), scene->attacks.size(), scene->items.size(), boss ? boss->hp : -1.0f,
                scene->camX, scene->camY, boss ? boss->x : -1, boss ? boss->y : -1);
  return buffer;
}

std::string TraceLine(int frame, const PlayerState& p, const std::vector<std::string>& sounds) {
  char buffer[1024];
  // %.9g prints a float with enough digits to read back the same value. The player fields come
  // first, then the started sounds, the frame hash and the scene fields, and the closing brace and
  // newline end the line.
  std::snprintf(buffer, sizeof buffer,
                "{\"frame\":%d,\"scene\":%d,\"stage\":%d,\"x\":%d,\"y\":%d,\"fx\":%.9g,\"fy\":%.9g,"
                "\"vx\":%.9g,\"vy\":%.9g,\"hp\":%.9g,\"maxHp\":%.9g,\"sp\":%.9g,\"maxSp\":%.9g,"
                "\"attackPower\":%.9g,\"skill\":%d,\"pose\":%d,\"facingLeft\":%d,\"airborne\":%d,"
                "\"invincible\":%d,\"actionLock\":%d,\"inMap\":%d,\"savePointReached\":%d,\"sounds\":[",
                frame, static_cast<int>(sceneId), static_cast<int>(stageNumber), p.x, p.y, p.fx, p.fy, p.vx,
                p.vy, p.hp, p.maxHp, p.sp, p.maxSp, p.attackPower, p.skill, p.pose, p.facingLeft, p.airborne,
                p.invincible, p.actionLock, p.inMap, p.savePointReached);
  std::string line = buffer;
  for (size_t i = 0; i < sounds.size(); ++i) {
    if (i > 0) line += ',';
    line += JsonString(sounds[i]);
  }
  std::snprintf(buffer, sizeof buffer, "],\"hash\":\"%016llx\"",
                static_cast<unsigned long long>(HashFrame()));
  line += buffer;
  line += SceneFields();
  line += "}\n";
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!ParseArguments(argc, argv, &options, &error)) {
    std::fprintf(stderr, "perukatora-replay: %s\n%s", error.c_str(), kUsage);
    return 2;
  }

  std::vector<HeadlessStep> steps;
  if (!options.input.empty()) {
    std::ifstream file(options.input, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "perukatora-replay: cannot read the input script %s\n", options.input.c_str());
      return 2;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!ParseInputScript(text.str(), &steps, &error)) {
      std::fprintf(stderr, "perukatora-replay: %s: %s\n", options.input.c_str(), error.c_str());
      return 2;
    }
  }

  FILE* trace = nullptr;
  if (!options.trace.empty()) {
    trace = std::fopen(options.trace.c_str(), "wb");
    if (!trace) {
      std::fprintf(stderr, "perukatora-replay: cannot write the trace %s\n", options.trace.c_str());
      return 2;
    }
  }
  // Like the trace and the input script, screenshots are named from the directory the runner starts
  // in, not from the run's working directory.
  for (auto& [frame, paths] : options.shots) {
    for (std::string& path : paths) path = std::filesystem::absolute(path).string();
  }
  // The directory change comes after the input script and the trace are opened and the screenshot
  // paths are made absolute, so all three resolve from the directory the runner started in.
  if (chdir(options.dir.c_str()) != 0) {
    std::fprintf(stderr, "perukatora-replay: cannot enter %s\n", options.dir.c_str());
    return 2;
  }

  static PlayerState player;
  // soundsSeen is a position in the headless sound log. Each trace line lists only the entries
  // added since the previous present whose started flag is set.
  size_t soundsSeen = 0;
  bool shotFailed = false;
  HeadlessReset();
  HeadlessSetInput(std::move(steps));
  bool playerValuesSet = options.playerValues.empty();
  // The hook runs at every present with that frame's number. Its result says whether to go on: it
  // is always true without --frames, and with --frames 100 it first returns false at frame 100.
  HeadlessSetPresentHook([&](int frame) {
    // Set once the first stage is set up, before its first frame of play.
    if (!playerValuesSet && RunningPlayScene() != nullptr) {
      ApplyPlayerValues(&player, options.playerValues);
      playerValuesSet = true;
    }
    if (trace) {
      std::vector<std::string> started;
      const std::vector<HeadlessSoundEvent>& log = HeadlessSoundLog();
      for (; soundsSeen < log.size(); ++soundsSeen) {
        if (log[soundsSeen].started) started.push_back(log[soundsSeen].name);
      }
      const std::string line = TraceLine(frame, player, started);
      std::fwrite(line.data(), 1, line.size(), trace);
    }
    auto shot = options.shots.find(frame);
    if (shot != options.shots.end()) {
      for (const std::string& path : shot->second) {
        if (!WriteShot(path)) {
          std::fprintf(stderr, "perukatora-replay: cannot write the screenshot %s\n", path.c_str());
          shotFailed = true;
        }
      }
    }
    // Screenshots and the trace line for this frame are written before the hook reports whether to
    // stop, so the last frame is still recorded.
    return options.frames < 0 || frame < options.frames;
  });

  ProgramStart start;
  start.override = options.haveScene;
  start.sceneId = options.scene;
  start.stageNumber = options.stage;

  // The timed span covers the whole run, including the trace lines and PNG writing done in the
  // hook. --bench figures therefore include that work when those options are given.
  const auto begin = std::chrono::steady_clock::now();
  int status = 0;
  try {
    status = RunProgram(&player, start);
  } catch (const HeadlessExit& exit) {
    status = exit.code;
  } catch (const HeadlessStop&) {
    status = 0;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  if (trace) std::fclose(trace);
  // The rate is guarded against a zero duration, printing 0.0 rather than dividing by zero.
  if (options.bench) {
    const int frames = HeadlessPresentCount();
    std::printf("%d frames in %.3f s: %.1f frames/s\n", frames, seconds,
                seconds > 0 ? frames / seconds : 0.0);
  }
  if (!options.quiet) {
    std::fprintf(stderr, "perukatora-replay: %d frames, exit status %d\n", HeadlessPresentCount(), status);
  }
  // A failed screenshot turns a clean run into status 1 but leaves a non-zero status as it is. A
  // negative status is then reported as 1.
  if (shotFailed && status == 0) status = 1;
  return status < 0 ? 1 : status;
}
