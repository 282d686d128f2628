/*
 * Judges from a driver's name and from device folder entries whether OpenGL would run on graphics
 * hardware, without calling SDL or loading a driver.
 */
#include "engine/backends/sdl/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine::sdl {

bool isSoftwareRasteriser(std::string_view glRenderer) {
  std::string lower(glRenderer);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static constexpr std::array<std::string_view, 3> kRasterisers{"llvmpipe", "softpipe",
                                                                "swiftshader"};
  return std::any_of(kRasterisers.begin(), kRasterisers.end(), [&lower](std::string_view name) {
    return lower.find(name) != std::string::npos;
  });
}

bool hasGraphicsDevice(const std::string& deviceFolder) {
  std::error_code error;
  const std::filesystem::path folder(deviceFolder);
  if (std::filesystem::exists(folder / "nvidiactl", error))
    return true;
  // A missing or unreadable folder gives an end iterator through the error code instead of an
  // exception, so the loop is skipped.
  for (const auto& entry : std::filesystem::directory_iterator(folder / "dri", error)) {
    const std::string name = entry.path().filename().string();
    // rfind at position 0 tests a prefix: card0 and renderD128 count, by-path does not.
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0)
      return true;
  }
  return false;
}

}  // namespace engine::sdl
