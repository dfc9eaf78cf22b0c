// The desktop backend's window: start and shut-down, showing the frame at 60 frames per second, the
// message pump, the message box and the program's exit.
//
// The frame is shown one of two ways, both scaled to the window as frame_scaling.h says. With a graphics
// processor, an SDL renderer (OpenGL) draws it into the window. Without one, the frame is copied into the
// window's own surface, which the display shows as it is: OpenGL on the CPU would cost more of the
// processor than the game itself, and tens of megabytes of memory.
#include <SDL.h>
#include <time.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame.h"
#include "frame_pacer.h"
#include "frame_scaling.h"
#include "gpu_check.h"
#include "platform.h"
#include "sdl_backend.h"

namespace {

std::string windowTitle = "Perukatora";
bool windowed = true;

bool started = false;
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;  // with a graphics processor
SDL_Texture* screenTexture = nullptr;
SDL_Surface* frameSurface = nullptr;  // without one: the frame, as a surface to copy from
bool windowClosed = false;            // a quit seen; stays set until the shut-down
bool windowInactive = false;          // focus lost and not yet regained
FramePacer pacer;

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      windowClosed = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) windowClosed = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        windowInactive = true;
        ReleaseAllKeys();
      }
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) windowInactive = false;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKeyEvent(event);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      HandleControllerEvent(event);
      break;
    default:
      break;
  }
}

void HandlePendingEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

// The schedule runs on the monotonic clock in nanoseconds, the clock that the sleep below waits on.
constexpr uint64_t kNanosecondsPerSecond = 1'000'000'000;

uint64_t Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * kNanosecondsPerSecond + static_cast<uint64_t>(now.tv_nsec);
}

// Sleeps until the due time itself (not for a length of time, which a late wake-up would add to): the
// frames keep their times however long each one took to draw, and the processor rests meanwhile.
void WaitUntil(uint64_t due) {
  timespec when;
  when.tv_sec = static_cast<time_t>(due / kNanosecondsPerSecond);
  when.tv_nsec = static_cast<long>(due % kNanosecondsPerSecond);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &when, nullptr) == EINTR) {
  }
}

void DestroyWindow() {
  ReleaseScaledCopies();
  if (screenTexture) SDL_DestroyTexture(screenTexture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (frameSurface) SDL_FreeSurface(frameSurface);
  if (window) SDL_DestroyWindow(window);
  screenTexture = nullptr;
  renderer = nullptr;
  frameSurface = nullptr;
  window = nullptr;
}

// The renderer's OpenGL, when it has one, by its own name for itself; nullptr otherwise.
const char* OpenGlRendererName() {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return nullptr;
  if (std::strncmp(info.name, "opengl", 6) != 0) return nullptr;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  return getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
}

// The accelerated way: a renderer on a graphics processor and a texture the frame is uploaded to. False
// (and nothing kept) when there is none, or when the renderer turns out to draw on the CPU after all.
bool OpenRenderer() {
  if (!HasGraphicsDevice()) return false;
  // No vsync: PresentFrame keeps its own 60 Hz schedule, whatever the display's refresh rate.
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer && !IsCpuRasteriser(OpenGlRendererName())) {
    screenTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                      kScreenWidth, kScreenHeight);
    if (screenTexture) return true;
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  renderer = nullptr;
  return false;
}

// The plain way: the window's own surface, which SDL must then not build on OpenGL either.
bool OpenWindowSurface() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  frameSurface = SDL_CreateRGBSurfaceWithFormatFrom(FramePixels(), kScreenWidth, kScreenHeight, 32,
                                                    kScreenWidth * 4, SDL_PIXELFORMAT_RGB888);
  return frameSurface && SDL_GetWindowSurface(window);
}

// Puts the finished frame where it is shown, ready for ShowFrame.
bool PrepareFrame() {
  uint32_t* pixels = FramePixels();  // also pays a clear still owed, as every reading of the frame does
  if (renderer) {
    if (SDL_UpdateTexture(screenTexture, nullptr, pixels, kScreenWidth * 4) != 0) return false;
    return DrawFrameScaled(renderer, screenTexture);
  }
  // The surface is made anew after the window changes size.
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  return surface && CopyFrameScaled(frameSurface, surface);
}

bool ShowFrame() {
  if (renderer) {
    SDL_RenderPresent(renderer);
    return true;
  }
  return SDL_UpdateWindowSurface(window) == 0;
}

// Whether the video driver is named in SDL_VIDEODRIVER (a list of names, separated by commas).
bool VideoDriverAskedFor(const char* driver) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // also read from the environment
  for (std::string list = asked ? asked : ""; !list.empty();) {
    const size_t comma = list.find(',');
    if (SDL_strcasecmp(list.substr(0, comma).c_str(), driver) == 0) return true;
    list = comma == std::string::npos ? "" : list.substr(comma + 1);
  }
  return false;
}

// Whether SDL started one of its two drivers that show nothing (offscreen, dummy) without having been
// asked for it, as the tests ask for them. SDL falls back to them when it finds no display, and the
// game would then run where nobody sees it; it says so in one line instead.
bool FoundNoDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
  if (VideoDriverAskedFor(driver)) return false;
  std::string tried;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    tried += std::string(tried.empty() ? "" : " and ") + variable + "=" + value;
  }
  tried = tried.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : tried + " did not answer";
  std::fprintf(stderr,
               "No display was found (%s): start the game in a desktop session, or under a virtual display "
               "with xvfb-run ./play\n",
               tried.c_str());
  return true;
}

}  // namespace

int SetWindowTitle(const char* text) {
  windowTitle = text ? text : "";
  if (window) SDL_SetWindowTitle(window, windowTitle.c_str());
  return 0;
}

int ChangeWindowMode(int windowedMode) {
  windowed = windowedMode != 0;
  if (window) SDL_SetWindowFullscreen(window, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  return 0;
}

int InitializePlatform() {
  if (started) return 0;
  SilenceLibraryComplaints(true);
  const int videoStarted = SDL_Init(SDL_INIT_VIDEO);
  SilenceLibraryComplaints(false);
  if (videoStarted != 0) {
    std::fprintf(stderr, "platform: SDL could not start: %s\n", SDL_GetError());
    return -1;
  }
  if (FoundNoDisplay()) {
    SDL_Quit();
    return -1;
  }
  // Without gamepad support the keyboard still plays the game.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "platform: no gamepad support: %s\n", SDL_GetError());
  // The frame's texture samples its nearest pixel, so that whole multiples stay sharp (frame_scaling.h).
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (!windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                            kScreenHeight, flags);
  if (!window || (!OpenRenderer() && !OpenWindowSurface())) {
    std::fprintf(stderr, "platform: the window could not be opened: %s\n", SDL_GetError());
    DestroyWindow();
    SDL_Quit();
    return -1;
  }
  started = true;
  windowClosed = false;
  windowInactive = false;
  pacer = {};
  ReleaseAllKeys();
  OpenFirstController();
  ResetRenderer();
  return 0;
}

int ShutdownPlatform() {
  if (!started) return 0;
  CloseAudio();
  CloseController();
  ReleaseAllImages();
  DestroyWindow();
  SDL_Quit();
  started = false;
  return 0;
}

int PresentFrame() {
  if (!started) return -1;
  // The frame is made ready first and shown at its time, so that the time it took to draw does not
  // shift when it appears. The first frame is shown at once, and the schedule starts when it is on
  // screen.
  if (!PrepareFrame()) return -1;
  if (pacer.started) WaitUntil(NextFrameDue(pacer, Now(), kNanosecondsPerSecond));
  if (!ShowFrame()) return -1;
  if (!pacer.started) NextFrameDue(pacer, Now(), kNanosecondsPerSecond);
  HandlePendingEvents();
  return windowClosed ? 1 : 0;
}

int PumpMessages() {
  if (!started) return -1;
  HandlePendingEvents();
  if (windowInactive && !windowClosed) {
    // The game stands still while its window is in the background, and so does its sound.
    PauseAudio(true);
    SDL_Event event;
    while (windowInactive && !windowClosed && SDL_WaitEvent(&event)) HandleEvent(event);
    PauseAudio(false);
  }
  return windowClosed ? 1 : 0;
}

int ShowMessageBox(const char* title, const char* text) {
  if (!title) title = "";
  if (!text) text = "";
  std::fprintf(stderr, "message box: %s: %s\n", title, text);
  const Uint32 kind = std::string(title) == "error" ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
  SDL_ShowSimpleMessageBox(kind, title, text, window);
  return 0;
}

void ExitProgram(int code) {
  // The program ends at once: the window, sound and pictures go with the process.
  std::fflush(stdout);
  std::fflush(stderr);
  std::exit(code);
}
