/*
 * Gives each rendering test a fresh stage, an empty running scene and its own folder for generated
 * PNG files. A test writes pictures, adds nodes to the scene, calls draw and then reads pixels
 * back from the offscreen target. Stage and caches are shared by the whole process, so they are
 * cleared afterwards to keep one test from affecting the next.
 */
#include "RenderFixture.h"

#include "engine/backends/sdl/BackendServices.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/core/Stage.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace engine::sdl::testing {

void RenderFixture::SetUp() {
  installBackendServices();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string testName = std::string(info->test_suite_name()) + "_" + info->name();
  // Parameterized tests have slashes in their names, which would otherwise become nested folders.
  for (char& c : testName) {
    if (c == '/')
      c = '_';
  }
  // The process id keeps test processes running in parallel from sharing a folder.
  folder_ = ::testing::TempDir() + "zelmo_render_" + std::to_string(::getpid()) + "_" + testName;
  std::filesystem::create_directories(folder_);
  Stage& stage = Stage::instance();
  stage.reset();
  stage.setFrameSize({100, 200});
  stage.setDesignResolution({100, 200}, ResolutionPolicy::FixedWidth);
  stage.setClearColor(kBlack);
  scene = Scene::create();
  stage.run(scene);
}

void RenderFixture::TearDown() {
  // The target was built from the stage, so it goes first, while the stage still holds its state.
  target_.reset();
  Stage::instance().reset();
  SpriteFrameCache::instance().removeAll();
  TextureCache::instance().removeAll();
  // Passing an error code keeps a failed clean-up from throwing out of TearDown.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string RenderFixture::writeImage(const std::string& name, int width, int height,
                                      const PixelFunction& pixel) {
  SurfaceHandle image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < height; ++y) {
    // Rows are stepped by pitch because a surface may pad them beyond 4 * width bytes.
    auto* row = static_cast<std::uint8_t*>(image->pixels) + y * image->pitch;
    for (int x = 0; x < width; ++x) {
      const Rgba c = pixel(x, y);
      row[4 * x + 0] = c.r;
      row[4 * x + 1] = c.g;
      row[4 * x + 2] = c.b;
      row[4 * x + 3] = c.a;
    }
  }
  const std::string path = folder_ + "/" + name;
  EXPECT_EQ(IMG_SavePNG(image.get(), path.c_str()), 0) << IMG_GetError();
  return path;
}

void RenderFixture::draw() {
  // The target is made on the first draw, so a test can still change the frame size before it, and
  // later draws reuse it.
  if (!target_)
    target_ = std::make_unique<OffscreenTarget>(Stage::instance());
  ASSERT_TRUE(target_->draw(Stage::instance()));
}

Rgba RenderFixture::drawnPixel(int x, int y) {
  draw();
  return pixel(x, y).value_or(Rgba{1, 2, 3, 4});
}

::testing::AssertionResult colourNear(Rgba actual, Rgba expected, int tolerance) {
  // Alpha takes no part in the comparison. The int parameters let the difference go negative
  // before abs.
  const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", "
                                       << int(actual.b) << ") expected (" << int(expected.r) << ", "
                                       << int(expected.g) << ", " << int(expected.b) << ")";
}

}  // namespace engine::sdl::testing
