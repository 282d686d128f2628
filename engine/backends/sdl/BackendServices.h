#pragma once

namespace engine::sdl {

// Installs the SDL image decoder and text engine as the engine's, so images and labels get
// their real sizes, with or without a window. Safe to call again.
void installBackendServices();

}  // namespace engine::sdl
