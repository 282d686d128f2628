/*
 * Writes a small surface to disk with writePng, reads it back through SDL_image to compare its
 * size, and checks that a write that fails returns false and logs exactly one line.
 */
#include "engine/backends/sdl/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/TempDir.h"
#include "tests/platform/LogCapture.h"

namespace engine::sdl {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface redSquare() {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32),
                  &SDL_FreeSurface);
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
  return surface;
}

TEST(PngWriterTest, WritesAPictureThatReadsBack) {
  test::TempDir dir;
  const Surface surface = redSquare();
  ASSERT_TRUE(writePng(*surface, dir.file("red.png")));
  const Surface back(IMG_Load(dir.file("red.png").c_str()), &SDL_FreeSurface);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 8);
  EXPECT_EQ(back->h, 8);
}

// A device that takes nothing, or a folder that is not there, fails with a log line.
TEST(PngWriterTest, AWriteThatDoesNotReachTheFileFails) {
  const Surface surface = redSquare();
  // On Linux /dev/full opens normally and refuses the data with a no-space error, so it covers
  // failures after the open; the missing folder covers a failed open. The capture is made afresh
  // per path, so each count stands alone.
  for (const char* path : {"/dev/full", "/nonexistent-folder/x.png"}) {
    test::LogCapture log;
    EXPECT_FALSE(writePng(*surface, path)) << path;
    EXPECT_EQ(log.lines.size(), 1u) << path;
  }
}

}  // namespace
}  // namespace engine::sdl
