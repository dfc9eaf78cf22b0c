// The desktop backend's window: start and shut-down, showing the frame at 60 frames per second, the
// message pump, the message box and the program's exit.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame.h"
#include "frame_pacer.h"
#include "platform.h"
#include "sdl_backend.h"

namespace {

std::string windowTitle = "Perukatora";
bool windowed = true;

bool started = false;
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* screenTexture = nullptr;
bool windowClosed = false;    // a quit seen; stays set until the shut-down
bool windowInactive = false;  // focus lost and not yet regained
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

// Sleeps most of the time to the due counter value and spins the last millisecond or two, as
// SDL_Delay may oversleep by about a millisecond.
void WaitUntil(uint64_t due) {
  const uint64_t frequency = SDL_GetPerformanceFrequency();
  for (;;) {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now >= due) return;
    const double milliseconds = static_cast<double>(due - now) * 1000.0 / static_cast<double>(frequency);
    if (milliseconds > 2.0) SDL_Delay(static_cast<Uint32>(milliseconds - 1.0));
  }
}

void DestroyWindow() {
  if (screenTexture) SDL_DestroyTexture(screenTexture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  screenTexture = nullptr;
  renderer = nullptr;
  window = nullptr;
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
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "platform: SDL could not start: %s\n", SDL_GetError());
    return -1;
  }
  // Without gamepad support the keyboard still plays the game.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "platform: no gamepad support: %s\n", SDL_GetError());
  // The picture is scaled with nearest-neighbour sampling, so pixels stay sharp at any window size.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (!windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth,
                            kScreenHeight, flags);
  // No vsync: PresentFrame keeps its own 60 Hz schedule, whatever the display's refresh rate.
  if (window) renderer = SDL_CreateRenderer(window, -1, 0);
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer) {
    // The logical size letterboxes the 640 x 480 picture into the window, keeping its aspect ratio.
    SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
    screenTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                      kScreenWidth, kScreenHeight);
  }
  if (!screenTexture) {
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
  OpenAudio();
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
  if (SDL_UpdateTexture(screenTexture, nullptr, FramePixels(), kScreenWidth * 4) != 0) return -1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, screenTexture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  WaitUntil(NextFrameDue(pacer, SDL_GetPerformanceCounter(), SDL_GetPerformanceFrequency()));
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
