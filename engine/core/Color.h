/*
 * Plain 8-bit colour values that start as opaque white and compare by their channels; rgb() drops
 * the alpha.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Rgb {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  friend bool operator==(Rgb, Rgb) = default;
};

struct Rgba {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  Rgb rgb() const { return {r, g, b}; }
  friend bool operator==(Rgba, Rgba) = default;
};

}  // namespace engine
