/*
 * Draws a stage into a memory surface through SDL's software renderer, for saving as a PNG or
 * reading single pixels. The constructor builds surface, SDL renderer and engine renderer in that
 * order, each needing the one before, and stops with a log line at the first failure. draw() must
 * come before writePng() or pixel() for them to show the scene.
 */
#include "engine/backends/sdl/OffscreenTarget.h"

#include "engine/backends/sdl/BackendServices.h"
#include "engine/backends/sdl/PngWriter.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"

#include <cmath>
#include <cstdint>

namespace engine::sdl {

namespace {

// Large enough for a tablet at twice its size, small enough to refuse nonsense.
constexpr int kMaxSide = 8192;

}  // namespace

OffscreenTarget::OffscreenTarget(const Stage& stage) {
  installBackendServices();
  const Size frame = stage.frameSize();
  const int w = static_cast<int>(std::lround(frame.width));
  const int h = static_cast<int>(std::lround(frame.height));
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    Log::error("sdl", "cannot draw offscreen at a frame of %d x %d", w, h);
    return;
  }
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface_) {
    Log::error("sdl", "no offscreen surface: %s", SDL_GetError());
    return;
  }
  SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface_.get());
  if (software == nullptr) {
    Log::error("sdl", "no software renderer: %s", SDL_GetError());
    return;
  }
  sdlRenderer_.reset(software, SDL_DestroyRenderer);
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
}

bool OffscreenTarget::draw(Stage& stage) {
  if (!ok())
    return false;
  // Surface and frame have the same size, so the scale is 1 and there are no bars.
  renderer_->setTarget(stage.resolution(),
                       Letterbox(surface_->w, surface_->h, surface_->w, surface_->h));
  // The stage's own renderer is only borrowed out for this one frame and then put back.
  Renderer* previous = stage.renderer();
  stage.setRenderer(renderer_.get());
  stage.drawFrame();
  stage.setRenderer(previous);
  // SDL may queue drawing commands; presenting makes it carry them out on the surface.
  SDL_RenderPresent(sdlRenderer_.get());
  return true;
}

bool OffscreenTarget::writePng(const std::string& path) {
  return ok() && sdl::writePng(*surface_, path);
}

std::optional<Rgba> OffscreenTarget::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
    return std::nullopt;
  // The pitch counts bytes and may exceed four per pixel of width, so the row is found in bytes
  // first.
  const auto* row = reinterpret_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
  const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
  // Alpha is the top byte, as in ARGB8888: 0x80FF4020 gives red 255, green 64, blue 32, alpha 128.
  return Rgba{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
              static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

bool renderStageToPng(Stage& stage, const std::string& path) {
  OffscreenTarget target(stage);
  return target.draw(stage) && target.writePng(path);
}

}  // namespace engine::sdl
