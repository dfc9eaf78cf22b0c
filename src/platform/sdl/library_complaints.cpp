// Quieting the system libraries that SDL tries while it looks for a display or a sound device. Each
// one that finds nothing prints its own lines on stderr (ALSA eight of them for a machine without a
// sound card, Wayland's client one when no compositor runs), although SDL goes on to the next and the
// game then says in one line what it found. Both libraries take a handler for their messages: a silent
// one for the search, their own again after it.
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "sdl_backend.h"

namespace {

using AlsaHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                             ...);
using SetAlsaHandler = int (*)(AlsaHandler handler);  // nullptr puts back ALSA's own
using WaylandHandler = void (*)(const char* format, va_list args);
using SetWaylandHandler = void (*)(WaylandHandler handler);

void SilentAlsaHandler(const char*, int, const char*, int, const char*, ...) {}
void SilentWaylandHandler(const char*, va_list) {}
// What Wayland's client library does with a message when no handler is set.
void StderrWaylandHandler(const char* format, va_list args) { std::vfprintf(stderr, format, args); }

// The library's function, or nullptr where the library is not installed. The library is opened once and
// kept: SDL opens the same one when it tries its driver and so finds the handler in place.
void* FindFunction(const char* library, const char* function) {
  void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
  return handle ? dlsym(handle, function) : nullptr;
}

}  // namespace

void SilenceLibraryComplaints(bool silent) {
  static const auto setAlsa =
      reinterpret_cast<SetAlsaHandler>(FindFunction("libasound.so.2", "snd_lib_error_set_handler"));
  static const auto setWayland = reinterpret_cast<SetWaylandHandler>(
      FindFunction("libwayland-client.so.0", "wl_log_set_handler_client"));
  if (setAlsa) setAlsa(silent ? SilentAlsaHandler : nullptr);
  if (setWayland) setWayland(silent ? SilentWaylandHandler : StderrWaylandHandler);
}
