// present_clock: preloaded into the desktop game by the benchmark (LD_PRELOAD), it notes the moment each
// frame is shown, whichever way the backend shows it (an SDL renderer or the window's own surface), and
// writes the moments to the file named by PRESENT_CLOCK_LOG when the program ends: one line each, in
// nanoseconds of CLOCK_MONOTONIC, the clock that the benchmark reads when it launches the game.
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

std::vector<long long>& Moments() {
  static std::vector<long long>* moments = [] {
    auto* list = new std::vector<long long>;
    list->reserve(1 << 20);
    return list;
  }();
  return *moments;
}

void Note() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (Moments().size() < Moments().capacity()) Moments().push_back(now.tv_sec * 1000000000LL + now.tv_nsec);
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

__attribute__((destructor)) void WriteMoments() {
  const char* path = std::getenv("PRESENT_CLOCK_LOG");
  if (!path) return;
  if (std::FILE* out = std::fopen(path, "w")) {
    for (long long moment : Moments()) std::fprintf(out, "%lld\n", moment);
    std::fclose(out);
  }
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  real(renderer);
  Note();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto real = Real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  const int result = real(window);
  Note();
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto real = Real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = real(window, rects, count);
  Note();
  return result;
}
}
