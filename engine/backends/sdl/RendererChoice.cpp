#include "engine/backends/sdl/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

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

}  // namespace engine::sdl
