#pragma once

namespace engine::sdl {

// Puts the SDL image decoder and text engine into the backends record (engine/core/Backends.h),
// so images and labels get their real sizes, with or without a window. Both live for the rest
// of the process. Safe to call again; the other entries of the record stay as they are.
void installBackendServices();

}  // namespace engine::sdl
