#pragma once

#include <string>
#include <string_view>

namespace engine::sdl {

// Which of SDL's renderers draws the window. Automatic takes the accelerated one unless its
// OpenGL driver is a software rasteriser, which draws this game slower than SDL's own
// software renderer; the other two force one. SDL's SDL_RENDER_DRIVER hint, when the user
// sets it, is kept as a choice of its own.
enum class RendererChoice { Automatic, Software, Accelerated };

// True for the OpenGL renderer strings of Mesa's llvmpipe and softpipe and of SwiftShader.
bool isSoftwareRasteriser(std::string_view glRenderer);

// True when the device folder (/dev) holds a graphics device: a DRM node (dri/card*,
// dri/renderD*) or NVIDIA's control node. Without one, OpenGL on Linux can only run in
// software, which is known without loading its driver (tens of megabytes) to ask it.
bool hasGraphicsDevice(const std::string& deviceFolder = "/dev");

}  // namespace engine::sdl
