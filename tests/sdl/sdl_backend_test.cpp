// The desktop backend, run with SDL's offscreen video and dummy audio drivers: start and shut-down,
// the 60 Hz schedule, the window's close, sound loading and playing, and the volume scale.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frame.h"
#include "platform.h"
#include "sdl/frame_pacer.h"
#include "sdl/gpu_check.h"
#include "sdl/sound_volume.h"

// Under LeakSanitizer: the video and audio drivers that SDL loads and unloads at run time keep
// memory of their own to the end, which LeakSanitizer cannot even name; leaks are checked in the
// main test program, which does not load them.
extern "C" int __lsan_is_turned_off() { return 1; }

namespace {

// A 16-bit mono WAV of a square wave: frames samples at 22050 Hz.
std::string WriteWav(const std::string& name, int frames) {
  const std::string path = testing::TempDir() + name;
  auto u32 = [](std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto u16 = [](std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
  };
  std::vector<unsigned char> bytes;
  const uint32_t dataSize = static_cast<uint32_t>(frames) * 2;
  bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
  u32(bytes, 36 + dataSize);
  bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(bytes, 16);
  u16(bytes, 1);  // PCM
  u16(bytes, 1);  // mono
  u32(bytes, 22050);
  u32(bytes, 22050 * 2);
  u16(bytes, 2);
  u16(bytes, 16);
  bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
  u32(bytes, dataSize);
  for (int i = 0; i < frames; ++i) u16(bytes, (i / 50) % 2 ? 0x2000 : 0xE000);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return path;
}

std::string WriteBytes(const std::string& name, const std::string& text) {
  const std::string path = testing::TempDir() + name;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
  return path;
}

// The backend's window: window ids count up over the starts of a run.
SDL_Window* FindWindow() {
  for (Uint32 id = 1; id < 100; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

class SdlBackend : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // CTest sets these; a direct run of the test program gets them here.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  void SetUp() override {
    SetWindowTitle("ペルカトラ(仮)");
    ChangeWindowMode(1);
    ASSERT_EQ(InitializePlatform(), 0);
  }
  void TearDown() override { ShutdownPlatform(); }
};

TEST_F(SdlBackend, StartsAgainAfterShutDownAndShutDownTwiceIsHarmless) {
  EXPECT_EQ(ShutdownPlatform(), 0);
  EXPECT_EQ(ShutdownPlatform(), 0);
  ASSERT_EQ(InitializePlatform(), 0);
  SDL_Window* window = FindWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "ペルカトラ(仮)");
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  EXPECT_EQ(PresentFrame(), 0);
  EXPECT_EQ(PumpMessages(), 0);
}

TEST_F(SdlBackend, PresentNeverRunsFasterThanSixtyFramesPerSecond) {
  // Only the lower bound is a behaviour: 30 presents after the first take at least 29/60 s however
  // fast the machine is. How close to 0.5 s they come is the pacer's schedule, tested on its own below.
  PresentFrame();  // the schedule starts here
  const uint64_t start = SDL_GetPerformanceCounter();
  for (int frame = 0; frame < 30; ++frame) ASSERT_EQ(PresentFrame(), 0);
  const double seconds = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  EXPECT_GE(seconds, 29.0 / 60.0);
}

// Without a graphics processor the frame is copied into the window's own surface: as it is at 640 x 480,
// and at any other size scaled up as far as it fits with its aspect ratio, centred between black bars.
TEST_F(SdlBackend, ShowsTheFrameInTheWindowAtAnySize) {
  SDL_Window* window = FindWindow();
  ASSERT_NE(window, nullptr);
  if (SDL_GetRenderer(window) != nullptr) GTEST_SKIP() << "shown through a renderer on a graphics processor";
  uint32_t* frame = FramePixels();
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) frame[i] = (i * 2654435761u >> 8) & 0xFFFFFF;
  const struct {
    int w, h;
    int left, top, scale;  // where the picture lands and how many window pixels a frame pixel takes
  } sizes[] = {{640, 480, 0, 0, 1}, {1280, 960, 0, 0, 2}, {1600, 960, 160, 0, 2}, {640, 720, 0, 120, 1}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.w << " x " << size.h);
    SDL_SetWindowSize(window, size.w, size.h);
    ASSERT_EQ(PresentFrame(), 0);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w * 10000 + surface->h, size.w * 10000 + size.h);
    ASSERT_EQ(surface->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGB888));
    int wrong = 0;
    for (int y = 0; y < size.h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                          y * surface->pitch);
      for (int x = 0; x < size.w; ++x) {
        const int fx = (x - size.left) / size.scale, fy = (y - size.top) / size.scale;
        const bool inside = x >= size.left && y >= size.top && fx < kScreenWidth && fy < kScreenHeight;
        const uint32_t expected = inside ? frame[fy * kScreenWidth + fx] : 0;
        wrong += (row[x] & 0xFFFFFF) != expected;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// At a size that is not a whole multiple, a one-pixel stroke comes out equally heavy wherever it stands:
// scaling by nearest pixel alone would make some strokes one window pixel wider than others.
TEST_F(SdlBackend, ScalesSharplyAndEvenlyBetweenWholeMultiples) {
  SDL_Window* window = FindWindow();
  ASSERT_NE(window, nullptr);
  if (SDL_GetRenderer(window) != nullptr) GTEST_SKIP() << "shown through a renderer on a graphics processor";
  uint32_t* frame = FramePixels();
  std::fill(frame, frame + kScreenWidth * kScreenHeight, 0);
  constexpr int kFirst = 10, kSpacing = 7;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = kFirst; x < kScreenWidth - kSpacing; x += kSpacing) frame[y * kScreenWidth + x] = 0xFFFFFF;
  for (const auto& [w, h] : {std::pair{900, 675}, {1500, 1125}, {1000, 600}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    SDL_SetWindowSize(window, w, h);
    ASSERT_EQ(PresentFrame(), 0);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_EQ(surface->w * 10000 + surface->h, w * 10000 + h);
    const double scale = std::min(w / 640.0, h / 480.0);
    const int left = static_cast<int>((w - 640 * scale) / 2);
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                        (h / 2) * surface->pitch);
    EXPECT_EQ(row[0] & 0xFF, left > 0 ? 0u : row[0] & 0xFF);  // the bar beside the picture stays black
    // The ink of each stroke: the window's pixels from one frame pixel before it to one after it.
    int lightest = 1 << 30, heaviest = 0;
    for (int x = kFirst; x < kScreenWidth - kSpacing; x += kSpacing) {
      int ink = 0;
      for (int wx = left + static_cast<int>((x - 1) * scale); wx < left + static_cast<int>((x + 2) * scale);
           ++wx)
        ink += static_cast<int>(row[wx] & 0xFF);
      lightest = std::min(lightest, ink);
      heaviest = std::max(heaviest, ink);
    }
    // By nearest pixel alone they would weigh one or two window pixels at 900 x 675, two or three at
    // 1500 x 1125.
    EXPECT_GT(lightest, 255 * scale * 0.85);
    EXPECT_LT(heaviest, 255 * scale * 1.15);
  }
}

TEST(GpuCheck, TellsRasterisersOnTheCpuFromGraphicsProcessors) {
  for (const char* cpu :
       {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "Mesa swrast"})
    EXPECT_TRUE(IsCpuRasteriser(cpu)) << cpu;
  for (const char* gpu : std::initializer_list<const char*>{
           "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)",
           "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", "", nullptr})
    EXPECT_FALSE(IsCpuRasteriser(gpu)) << (gpu ? gpu : "(none)");
}

TEST_F(SdlBackend, ClosedWindowStaysClosed) {
  EXPECT_EQ(PumpMessages(), 0);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_NE(PumpMessages(), 0);
  EXPECT_NE(PumpMessages(), 0);
  EXPECT_NE(PresentFrame(), 0);
}

void PushWindowEvent(Uint8 kind) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = kind;
  SDL_PushEvent(&event);
}

// Pushes the event after a while, from another thread, while the game's thread waits.
std::thread PushLater(Uint32 type, Uint8 windowEvent) {
  return std::thread([=] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
  });
}

double SecondsOf(void (*run)()) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(SdlBackend, WaitsWhileInTheBackgroundUntilFocusReturnsOrTheWindowCloses) {
  PumpMessages();
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  std::thread back = PushLater(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_GT(SecondsOf([] { EXPECT_EQ(PumpMessages(), 0); }), 0.1);
  back.join();
  EXPECT_LT(SecondsOf([] { EXPECT_EQ(PumpMessages(), 0); }), 0.1);  // in front again: no wait

  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  std::thread close = PushLater(SDL_QUIT, 0);
  EXPECT_GT(SecondsOf([] { EXPECT_NE(PumpMessages(), 0); }), 0.1);
  close.join();
}

void PushKey(SDL_Scancode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.scancode = key;
  SDL_PushEvent(&event);
}

TEST_F(SdlBackend, KeysSetTheirBitsByScanCode) {
  PumpMessages();
  EXPECT_EQ(ReadInputBits(0x1001), 0);
  const struct {
    SDL_Scancode key;
    int bit;
  } cases[] = {
      {SDL_SCANCODE_DOWN, kInputDown},   {SDL_SCANCODE_KP_2, kInputDown},
      {SDL_SCANCODE_LEFT, kInputLeft},   {SDL_SCANCODE_KP_4, kInputLeft},
      {SDL_SCANCODE_RIGHT, kInputRight}, {SDL_SCANCODE_KP_6, kInputRight},
      {SDL_SCANCODE_UP, kInputUp},       {SDL_SCANCODE_KP_8, kInputUp},
      {SDL_SCANCODE_Z, kInputZ},         {SDL_SCANCODE_X, kInputX},
      {SDL_SCANCODE_C, kInputC},         {SDL_SCANCODE_A, kInputA},
      {SDL_SCANCODE_S, kInputS},         {SDL_SCANCODE_D, kInputD},
      {SDL_SCANCODE_Q, kInputQ},         {SDL_SCANCODE_W, 0},
      {SDL_SCANCODE_ESCAPE, 0},          {SDL_SCANCODE_SPACE, 0},
  };
  for (const auto& c : cases) {
    PushKey(c.key, true);
    PumpMessages();
    EXPECT_EQ(ReadInputBits(0x1001), c.bit) << SDL_GetScancodeName(c.key);
    EXPECT_EQ(ReadInputBits(0x0001), 0) << "the pad alone";
    PushKey(c.key, false);
    PumpMessages();
    EXPECT_EQ(ReadInputBits(0x1001), 0) << SDL_GetScancodeName(c.key);
  }
  // The arrow and its keypad twin together, then one of them let go: still held.
  PushKey(SDL_SCANCODE_LEFT, true);
  PushKey(SDL_SCANCODE_KP_4, true);
  PushKey(SDL_SCANCODE_Z, true);
  PushKey(SDL_SCANCODE_LEFT, false);
  PumpMessages();
  EXPECT_EQ(ReadInputBits(0x1001), kInputLeft | kInputZ);
}

TEST_F(SdlBackend, EscapeIsReadByItsScanCodeAndFocusLossLetsGoOfKeys) {
  PumpMessages();
  EXPECT_EQ(IsKeyDown(kKeyEscape), 0);
  PushKey(SDL_SCANCODE_ESCAPE, true);
  PushKey(SDL_SCANCODE_Z, true);
  PumpMessages();
  EXPECT_EQ(IsKeyDown(kKeyEscape), 1);
  EXPECT_EQ(IsKeyDown(0x2C), 1);  // Z
  EXPECT_EQ(IsKeyDown(0x2D), 0);  // X
  EXPECT_EQ(IsKeyDown(0xFF), 0);  // no such key
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  PumpMessages();
  EXPECT_EQ(IsKeyDown(kKeyEscape), 0);
  EXPECT_EQ(ReadInputBits(0x1001), 0);
}

// A virtual gamepad with SDL's standard layout, plugged in while the game runs.
TEST_F(SdlBackend, GamepadPluggedInWhileRunningFeedsTheBits) {
  // The offscreen window never holds the keyboard focus, and SDL drops a pad's input without it.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(device, 0) << SDL_GetError();
  SDL_Joystick* joystick = SDL_JoystickOpen(device);
  ASSERT_NE(joystick, nullptr);
  PumpMessages();
  const struct {
    SDL_GameControllerButton button;
    int bit;
  } buttons[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kInputDown},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kInputLeft},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kInputRight},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, kInputUp},
      {SDL_CONTROLLER_BUTTON_A, kInputZ},
      {SDL_CONTROLLER_BUTTON_B, kInputX},
      {SDL_CONTROLLER_BUTTON_X, kInputC},
      {SDL_CONTROLLER_BUTTON_Y, kInputA},
      {SDL_CONTROLLER_BUTTON_START, kInputS},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, kInputD},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, kInputQ},
      {SDL_CONTROLLER_BUTTON_BACK, 0},
  };
  for (const auto& b : buttons) {
    SDL_JoystickSetVirtualButton(joystick, b.button, 1);
    PumpMessages();
    EXPECT_EQ(ReadInputBits(0x1001), b.bit) << SDL_GameControllerGetStringForButton(b.button);
    EXPECT_EQ(ReadInputBits(0x1000), 0) << "the keyboard alone";
    SDL_JoystickSetVirtualButton(joystick, b.button, 0);
  }
  // The left stick counts past a third of its travel.
  const struct {
    SDL_GameControllerAxis axis;
    Sint16 value;
    int bit;
  } sticks[] = {
      {SDL_CONTROLLER_AXIS_LEFTX, -20000, kInputLeft},
      {SDL_CONTROLLER_AXIS_LEFTX, 20000, kInputRight},
      {SDL_CONTROLLER_AXIS_LEFTY, -20000, kInputUp},
      {SDL_CONTROLLER_AXIS_LEFTY, 20000, kInputDown},
      {SDL_CONTROLLER_AXIS_LEFTX, 8000, 0},
      {SDL_CONTROLLER_AXIS_LEFTY, -8000, 0},
  };
  for (const auto& s : sticks) {
    SDL_JoystickSetVirtualAxis(joystick, s.axis, s.value);
    PumpMessages();
    EXPECT_EQ(ReadInputBits(0x1001), s.bit) << s.axis << " at " << s.value;
    SDL_JoystickSetVirtualAxis(joystick, s.axis, 0);
  }
  // Pulled out while a button is held: the bits go with it.
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  PumpMessages();
  EXPECT_EQ(ReadInputBits(0x1001), kInputZ);
  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(device);
  PumpMessages();
  EXPECT_EQ(ReadInputBits(0x1001), 0);
}

TEST_F(SdlBackend, ShortSoundPlaysUpToThreeCopiesAndStopsThemAll) {
  const int sound = LoadSound(WriteWav("sdl_backend_short.wav", 22050).c_str(), 3, -1);  // one second
  ASSERT_GE(sound, 1);
  for (int play = 0; play < 4; ++play) EXPECT_EQ(StartSound(sound, kPlayOnce, 1), 0);
  EXPECT_EQ(Mix_Playing(-1), 3);  // the fourth start took over the first copy
  EXPECT_EQ(StopSound(sound), 0);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlBackend, LongSoundStreamsAsMusicWithItsVolume) {
  // Twelve seconds of 16-bit mono at 22050 Hz: over half a megabyte, so it is streamed.
  const int track = LoadSound(WriteWav("sdl_backend_long.wav", 22050 * 12).c_str(), 3, -1);
  ASSERT_GE(track, 1);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
  EXPECT_EQ(SetSoundVolume(120, track), 0);
  EXPECT_EQ(StartSound(track, kPlayLoop, 1), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), MixerVolume(120));
  EXPECT_EQ(StopSound(track), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlBackend, EverySoundOfTheSampleContentDecodesAndPlays) {
  // Every sound the manifest lists, through the desktop backend's own decoders.
  std::ifstream manifest(std::string(SOURCE_DIR) + "/content/manifest.txt");
  ASSERT_TRUE(manifest.good());
  std::string line;
  int sounds = 0, tracks = 0;
  while (std::getline(manifest, line)) {
    std::istringstream fields(line);
    std::string path, format;
    if (line.empty() || line[0] == '#' || !(fields >> path >> format)) continue;
    if (format != "ogg" && format != "wav" && format != "mp3") continue;
    const int sound = LoadSound((std::string(CONTENT_DIR) + "/" + path).c_str(), 3, -1);
    EXPECT_GE(sound, 1) << path;
    EXPECT_EQ(StartSound(sound, kPlayOnce, 1), 0) << path;
    // The six tracks lie at the folder's top and are streamed; the effects play on channels.
    const bool track = format == "mp3" && path.find('/') == std::string::npos;
    EXPECT_EQ(Mix_PlayingMusic(), track ? 1 : 0) << path;
    tracks += track;
    StopSound(sound);
    ++sounds;
  }
  EXPECT_EQ(sounds, 17 + 6);
  EXPECT_EQ(tracks, 6);
}

TEST_F(SdlBackend, UnusableSoundsGiveMinusOneAndPlayAsNothing) {
  EXPECT_EQ(LoadSound((testing::TempDir() + "sdl_backend_missing.ogg").c_str(), 3, -1), -1);
  EXPECT_EQ(LoadSound(WriteBytes("sdl_backend_text.mp3", "not a sound at all").c_str(), 3, -1), -1);
  EXPECT_EQ(LoadSound(WriteBytes("sdl_backend_empty.wav", "").c_str(), 3, -1), -1);
  // A WAV header over nothing: it looks like a sound but does not decode.
  EXPECT_EQ(
      LoadSound(WriteBytes("sdl_backend_broken.wav", std::string("RIFF\x04\0\0\0WAVE", 12)).c_str(), 3, -1),
      -1);
  for (int handle : {-1, 0, 99}) {
    EXPECT_EQ(StartSound(handle, kPlayOnce, 1), -1);
    EXPECT_EQ(StopSound(handle), -1);
    EXPECT_EQ(SetSoundVolume(120, handle), -1);
  }
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlBackendWithoutAudio, SoundsLoadWhenTheirFilesAreThereAndPlayAsNothing) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const std::string savedDriver = driver ? driver : "";
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ASSERT_EQ(InitializePlatform(), 0);  // no sound does not stop the game
  const int sound = LoadSound(WriteWav("sdl_backend_silent.wav", 2205).c_str(), 3, -1);
  EXPECT_GE(sound, 1);
  EXPECT_EQ(LoadSound((testing::TempDir() + "sdl_backend_missing.wav").c_str(), 3, -1), -1);
  EXPECT_EQ(StartSound(sound, kPlayLoop, 1), 0);
  EXPECT_EQ(SetSoundVolume(120, sound), 0);
  EXPECT_EQ(StopSound(sound), 0);
  ShutdownPlatform();
  if (driver)
    setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

// Sets environment variables for one scope and puts back what they held.
class ScopedEnvironment {
 public:
  ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name);
      saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
      if (value)
        setenv(name, value, 1);
      else
        unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Without a display SDL falls back to a driver that shows nothing: the game refuses it with one line
// of its own (none of the complaints of the libraries SDL tried) unless the driver is asked for by name.
TEST(SdlBackendWithoutDisplay, RefusesToRunUnseenUnlessTheDriverIsAskedFor) {
  {
    ScopedEnvironment noDisplay{
        {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", nullptr}};
    testing::internal::CaptureStderr();
    const int started = InitializePlatform();
    const std::string said = testing::internal::GetCapturedStderr();
    if (started == 0) {
      const std::string driver = SDL_GetCurrentVideoDriver();
      ShutdownPlatform();
      ASSERT_NE(driver, "offscreen");
      ASSERT_NE(driver, "dummy");
      GTEST_SKIP() << "this machine has a display all the same, through " << driver;
    }
    EXPECT_EQ(started, -1);
    EXPECT_EQ(
        said,
        "No display was found (neither DISPLAY nor WAYLAND_DISPLAY is set): start the game in a desktop "
        "session, or under a virtual display with xvfb-run ./play\n");
  }
  for (const char* asked : {"dummy", "x11,offscreen"}) {
    SCOPED_TRACE(asked);
    ScopedEnvironment noDisplay{
        {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}, {"SDL_VIDEODRIVER", asked}};
    EXPECT_EQ(InitializePlatform(), 0);
    EXPECT_EQ(PresentFrame(), 0);
    ShutdownPlatform();
  }
}

// Without a sound card (ALSA finds none) the game says so in one line, without ALSA's own complaints.
TEST(SdlBackendWithoutAudio, SaysInOneLineThatItRunsSilent) {
  ScopedEnvironment alsa{
      {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "hw:99"}};
  ASSERT_EQ(InitializePlatform(), 0);
  testing::internal::CaptureStderr();
  const int sound = LoadSound(WriteWav("sdl_backend_alsa.wav", 2205).c_str(), 3, -1);
  const std::string said = testing::internal::GetCapturedStderr();
  const bool opened = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
  ShutdownPlatform();
  EXPECT_GE(sound, 1);
  if (opened) GTEST_SKIP() << "ALSA opened a sound card";
  EXPECT_TRUE(said.ends_with("the game runs silent\n")) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(SoundVolume, RunsFromSilenceToFullWithoutGoingBack) {
  EXPECT_EQ(MixerVolume(0), 0);
  EXPECT_EQ(MixerVolume(-5), 0);
  EXPECT_EQ(MixerVolume(255), kMixerFullVolume);
  EXPECT_EQ(MixerVolume(300), kMixerFullVolume);
  EXPECT_GE(MixerVolume(1), 1);
  for (int volume = 1; volume <= 255; ++volume)
    EXPECT_GE(MixerVolume(volume), MixerVolume(volume - 1)) << volume;
  // The game's 120 is quiet but clearly audible (about -26 dB); 250 is just under full.
  EXPECT_NEAR(SoundVolumeDecibels(120), -26.5, 0.1);
  EXPECT_EQ(MixerVolume(120), 6);
  EXPECT_EQ(MixerVolume(250), 114);
}

TEST(FramePacer, KeepsAnExactScheduleAndStartsOverAfterAStall) {
  const uint64_t frequency = 1'000'000'007;  // a frequency 60 does not divide
  FramePacer pacer;
  EXPECT_EQ(NextFrameDue(pacer, 500, frequency), 500u);  // the first frame waits for nothing
  uint64_t due = 0;
  for (int frame = 1; frame <= 60; ++frame) due = NextFrameDue(pacer, due ? due : 500, frequency);
  EXPECT_EQ(due, 500 + frequency);  // sixty frames take exactly one second
  // Two frames late: the schedule keeps its times, so the next frames catch up.
  const uint64_t period = frequency / 60;
  const uint64_t next = NextFrameDue(pacer, due + 2 * period, frequency);
  EXPECT_EQ(next, 500 + 61 * frequency / 60);
  // Ten frames late: no racing through the missed frames; the schedule starts again from now.
  const uint64_t late = next + 10 * period;
  EXPECT_EQ(NextFrameDue(pacer, late, frequency), late);
  EXPECT_EQ(NextFrameDue(pacer, late, frequency), late + frequency / 60);
}

TEST(FramePacer, StaysExactOverLongRuns) {
  const uint64_t frequency = 1'000'000'007;
  FramePacer pacer;
  uint64_t due = NextFrameDue(pacer, 0, frequency);
  for (int frame = 1; frame <= 60 * 60 * 3 + 30; ++frame) due = NextFrameDue(pacer, due, frequency);
  EXPECT_EQ(due, 180 * frequency + frequency / 2);  // three minutes and half a second
}

}  // namespace
