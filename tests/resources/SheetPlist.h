#pragma once

#include <map>
#include <optional>
#include <string>

namespace resource_checks {

struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

struct SheetFrame {
  PixelRect frame;
  PixelRect sourceColorRect;
  int sourceWidth = 0;
  int sourceHeight = 0;
  bool rotated = false;
};

// A sprite sheet's property list as the sprite-frame cache reads it (format 2).
struct SheetPlist {
  std::map<std::string, SheetFrame> frames;
  std::string textureFileName;
  int format = 0;
  int width = 0;
  int height = 0;
};

// "{{x,y},{w,h}}" -> rect; nothing for any other text.
std::optional<PixelRect> parseRect(const std::string& text);
// "{w,h}" -> (w, h); nothing for any other text.
std::optional<std::pair<int, int>> parsePair(const std::string& text);

// Reads a sheet; nothing (and an explanation in error) when the file or a frame entry is malformed.
std::optional<SheetPlist> readSheetPlist(const std::string& path, std::string& error);

}  // namespace resource_checks
