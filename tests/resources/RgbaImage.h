#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/resources/SheetPlist.h"

namespace resource_checks {

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

// A decoded picture, rows from the top.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  RgbaImage crop(const PixelRect& r) const;
};

// Decodes a PNG with SDL2_image; nothing (and the reason in error) when it cannot.
std::optional<RgbaImage> loadRgbaImage(const std::string& path, std::string& error);

// Absolute path of a file in the resources copy beside the programs.
std::string resourcePath(const std::string& relative);

}  // namespace resource_checks
