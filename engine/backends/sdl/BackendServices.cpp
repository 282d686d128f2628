#include "engine/backends/sdl/BackendServices.h"

#include "engine/backends/sdl/SdlImageDecoder.h"
#include "engine/backends/sdl/SdlTextEngine.h"

#include <memory>

namespace engine::sdl {

void installBackendServices() {
  if (dynamic_cast<SdlImageDecoder*>(imageDecoder()) == nullptr)
    setImageDecoder(std::make_unique<SdlImageDecoder>());
  if (dynamic_cast<SdlTextEngine*>(textEngine()) == nullptr)
    setTextEngine(std::make_unique<SdlTextEngine>());
}

}  // namespace engine::sdl
