#pragma once

#include "engine/backends/sdl/FontFace.h"
#include "engine/backends/sdl/SdlHandles.h"

#include <map>
#include <string>
#include <tuple>

namespace engine::sdl {

// Open TrueType faces by face, pixel size, outline and direction. Needs TTF_Init (TtfSession).
class FontCache {
 public:
  // Nullptr (logged once per file) when the file cannot be opened. The cache keeps ownership.
  TTF_Font* font(const FontFace& face, int pixelSize, int outline, bool rightToLeft);

  // Closes every font once there are many; call only while no font pointer is held.
  void trim() {
    if (fonts_.size() >= kMaxFonts)
      fonts_.clear();
  }
  // Closes every font (a face at each size holds its own tables and glyphs); the next text
  // opens what it needs. Call only while no font pointer is held.
  void clear() { fonts_.clear(); }
  std::size_t size() const { return fonts_.size(); }

 private:
  using Key = std::tuple<std::string, int, int, int, bool>;
  static constexpr std::size_t kMaxFonts = 48;

  std::map<Key, FontHandle> fonts_;
  std::map<std::string, bool> reportedFailures_;
};

}  // namespace engine::sdl
