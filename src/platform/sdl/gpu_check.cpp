// Telling a graphics processor from OpenGL drawn on the CPU.
#include "gpu_check.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

bool HasGraphicsDevice() {
  const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  // Any non-empty value other than "0" or "false" forces the CPU: "1" or "true" answer false
  // without looking at the devices.
  if (forced && *forced && std::string(forced) != "0" && std::string(forced) != "false") return false;
  std::error_code error;
  // A missing /dev/dri sets error and leaves the loop empty instead of throwing, so the check goes
  // on to NVIDIA's device.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return true;
  }
  return std::filesystem::exists("/dev/nvidiactl", error);
}

bool IsCpuRasteriser(const char* glRenderer) {
  if (!glRenderer) return false;
  std::string name(glRenderer);
  // Lowered so that names written in any case match.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "openswr", "lavapipe"}) {
    if (name.find(cpu) != std::string::npos) return true;
  }
  return false;
}
