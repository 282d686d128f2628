#pragma once

#include <string>

namespace engine::sdl {

// A face inside a font file; collections (.ttc) hold several.
struct FontFace {
  std::string path;
  int index = 0;

  bool operator==(const FontFace&) const = default;
};

}  // namespace engine::sdl
