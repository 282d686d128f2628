#include "engine/backends/sdl/DesktopWindow.h"

#include "engine/backends/sdl/VideoDriverCheck.h"
#include "engine/platform/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine::sdl {

namespace {

// The largest size of the frame's proportions within the desktop's usable area, never
// larger than the frame itself.
SDL_Point initialWindowSize(Size frame) {
  SDL_Rect usable{0, 0, 1280, 800};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
    usable = {0, 0, 1280, 800};
  const float room = 0.92f;
  const float fit = std::min({1.0f, room * static_cast<float>(usable.w) / frame.width,
                              room * static_cast<float>(usable.h) / frame.height});
  return {std::max(1, static_cast<int>(std::lround(frame.width * fit))),
          std::max(1, static_cast<int>(std::lround(frame.height * fit)))};
}

// The name of the OpenGL driver, from a context made only to ask it (much quicker than a
// whole renderer, whose shaders a software rasteriser compiles first), or "" without OpenGL.
std::string glRendererName(SDL_Window* window) {
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) == 0)
    return "";
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr)
    return "";
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  std::string text = name != nullptr ? reinterpret_cast<const char*>(name) : "";
  SDL_GL_DeleteContext(context);
  return text;
}

bool userChoseTheDriver() {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return hint != nullptr && *hint != '\0';
}

SDL_Renderer* softwareRenderer(SDL_Window* window) {
  // The window's pixels go straight to the display; SDL would otherwise show them through
  // an OpenGL texture, which costs as much as the drawing when OpenGL is itself software.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Software without asking OpenGL: when asked for, or (on Linux) when no graphics device is
// there to run OpenGL on anything but the processor.
bool softwareWithoutAsking(RendererChoice choice) {
  if (choice == RendererChoice::Software)
    return true;
#ifdef __linux__
  return choice == RendererChoice::Automatic && !userChoseTheDriver() && !hasGraphicsDevice();
#else
  return false;
#endif
}

// The automatic choice asks OpenGL which driver it runs on, unless that is known already.
bool asksOpenGl(RendererChoice choice) {
  return choice == RendererChoice::Automatic && !userChoseTheDriver() &&
         !softwareWithoutAsking(choice);
}

}  // namespace

SDL_Renderer* DesktopWindow::makeRenderer(RendererChoice choice) {
  if (softwareWithoutAsking(choice)) {
    Log::info("sdl", choice == RendererChoice::Software
                         ? "SDL's software renderer, as asked"
                         : "SDL's software renderer: no graphics device in /dev, so OpenGL "
                           "would be a software rasteriser");
    return softwareRenderer(window_.get());
  }
  const std::string gl = asksOpenGl(choice) ? glRendererName(window_.get()) : "";
  if (asksOpenGl(choice) && isSoftwareRasteriser(gl)) {
    Log::info("sdl", "SDL's software renderer: OpenGL here is %s, a software rasteriser",
              gl.c_str());
    return softwareRenderer(window_.get());
  }
  SDL_Renderer* made = SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED);
  if (made == nullptr) {
    Log::info("sdl", "SDL's software renderer: no accelerated one (%s)", SDL_GetError());
    return softwareRenderer(window_.get());
  }
  if (!gl.empty())
    Log::info("sdl", "the accelerated renderer, with OpenGL on %s", gl.c_str());
  return made;
}

DesktopWindow::DesktopWindow(const std::string& title, Size frameSize, RendererChoice choice,
                             Size windowSize)
    : frameSize_(frameSize) {
  if (!video_.ok())
    return;
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  if (driver == nullptr || drawsNowhere(driver, requested != nullptr ? requested : "")) {
    const char* named = std::getenv("DISPLAY");
    Log::error("sdl", "no display to open a window on (SDL fell back on its %s video driver%s%s%s)",
               driver != nullptr ? driver : "no",
               named != nullptr ? "; the display of DISPLAY=" : "",
               named != nullptr ? Log::printable(named).c_str() : "",
               named != nullptr ? " did not answer" : "");
    return;
  }
  const SDL_Point size = windowSize.width >= 1 && windowSize.height >= 1
                             ? SDL_Point{static_cast<int>(std::lround(windowSize.width)),
                                         static_cast<int>(std::lround(windowSize.height))}
                             : initialWindowSize(frameSize);
#ifdef __EMSCRIPTEN__
  // SDL draws flat: the page's WebGL context needs none of the depth buffer SDL asks for by
  // default, which only makes the context slower to create.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
  // Ready for OpenGL from the start, so the accelerated renderer need not make it again.
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (asksOpenGl(choice) ? SDL_WINDOW_OPENGL : 0);
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.x, size.y, flags));
  if (!window_ && (flags & SDL_WINDOW_OPENGL) != 0) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, flags & ~SDL_WINDOW_OPENGL));
  }
  if (!window_) {
    Log::error("sdl", "cannot open a window: %s", SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(window_.get(), 90, 90);
  SDL_Renderer* made = makeRenderer(choice);
  if (made == nullptr) {
    Log::error("sdl", "cannot draw into the window: %s", SDL_GetError());
    return;
  }
  sdlRenderer_.reset(made, SDL_DestroyRenderer);
  // Cached pictures in the window's own format are shown as a plain copy.
  Uint32 format = SDL_GetWindowPixelFormat(window_.get());
  if (format == SDL_PIXELFORMAT_UNKNOWN)
    format = SDL_PIXELFORMAT_ARGB8888;
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, format);
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(made, &info) == 0) {
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Log::info("sdl", "window %d x %d for a %g x %g frame, drawn by %s", size.x, size.y,
              static_cast<double>(frameSize.width), static_cast<double>(frameSize.height),
              info.name);
  }
}

void DesktopWindow::setTitle(const std::string& title) {
  if (window_)
    SDL_SetWindowTitle(window_.get(), title.c_str());
}

bool DesktopWindow::setIcon(const std::string& imagePath) {
  if (!window_)
    return false;
  SurfaceHandle icon(IMG_Load(imagePath.c_str()));
  if (!icon) {
    Log::warn("sdl", "window icon %s: %s", imagePath.c_str(), IMG_GetError());
    return false;
  }
  SDL_SetWindowIcon(window_.get(), icon.get());
  return true;
}

Size DesktopWindow::drawableSize() const {
  int w = 1;
  int h = 1;
  if (sdlRenderer_)
    SDL_GetRendererOutputSize(sdlRenderer_.get(), &w, &h);
  return {static_cast<float>(std::max(1, w)), static_cast<float>(std::max(1, h))};
}

void DesktopWindow::resize(Size points) {
  if (window_)
    SDL_SetWindowSize(window_.get(), std::max(1, static_cast<int>(std::lround(points.width))),
                      std::max(1, static_cast<int>(std::lround(points.height))));
}

Letterbox DesktopWindow::letterbox() const {
  const Size drawable = drawableSize();
  return Letterbox(static_cast<int>(drawable.width), static_cast<int>(drawable.height),
                   static_cast<int>(std::lround(frameSize_.width)),
                   static_cast<int>(std::lround(frameSize_.height)));
}

PixelPoint DesktopWindow::toDrawable(int x, int y) const {
  int windowW = 1, windowH = 1, drawW = 1, drawH = 1;
  if (window_)
    SDL_GetWindowSize(window_.get(), &windowW, &windowH);
  if (sdlRenderer_)
    SDL_GetRendererOutputSize(sdlRenderer_.get(), &drawW, &drawH);
  return {
      static_cast<float>(x) * static_cast<float>(drawW) / static_cast<float>(std::max(1, windowW)),
      static_cast<float>(y) * static_cast<float>(drawH) / static_cast<float>(std::max(1, windowH))};
}

void DesktopWindow::present() {
  if (!sdlRenderer_)
    return;
  // The software renderer draws into the window's own pixels: only the places the frames
  // since the last present changed go to the display, none when they changed nothing.
  if (software_ && !renderer_->unshownWhole()) {
    const std::vector<SDL_Rect>& changed = renderer_->unshownRects();
    SDL_RenderFlush(sdlRenderer_.get());
    if (changed.empty() || SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(),
                                                        static_cast<int>(changed.size())) == 0) {
      renderer_->markShown();
      return;
    }
  }
  SDL_RenderPresent(sdlRenderer_.get());
  renderer_->markShown();
}

bool DesktopWindow::isMinimised() const {
  return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace engine::sdl
