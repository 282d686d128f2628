#pragma once

#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/testing/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace engine::sdl::testing {

using PixelFunction = std::function<Rgba(int x, int y)>;

// A 100 x 200 frame showing a 100 x 200 design space (one pixel per point) on black, with an
// empty running scene. Design point (x, y) is frame pixel (x, 200 - y).
class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a PNG fixture into the test's temporary folder and returns its path.
  std::string writeImage(const std::string& name, int width, int height,
                         const PixelFunction& pixel);
  // Draws the running scene offscreen and returns the frame's pixel at (x, y), y down.
  Rgba drawnPixel(int x, int y);
  void draw();
  std::optional<Rgba> pixel(int x, int y) const {
    return target_ ? target_->pixel(x, y) : std::nullopt;
  }

  Scene* scene = nullptr;  // owned by the stage

 private:
  engine::test::HeadlessEngine headless_{Size{100, 200}};
  std::string folder_;
  std::unique_ptr<OffscreenTarget> target_;
};

// Colours compared channel by channel within a small tolerance for filtering.
::testing::AssertionResult colourNear(Rgba actual, Rgba expected, int tolerance = 6);

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};
inline constexpr Rgba kBlack{0, 0, 0, 255};

}  // namespace engine::sdl::testing
