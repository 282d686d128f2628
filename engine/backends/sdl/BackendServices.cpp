/*
 * Points the backends record at one decoder and one text engine, built on the first call and
 * reused by later ones.
 */
#include "engine/backends/sdl/BackendServices.h"

#include "engine/backends/sdl/SdlImageDecoder.h"
#include "engine/backends/sdl/SdlTextEngine.h"
#include "engine/core/Backends.h"

namespace engine::sdl {

void installBackendServices() {
  static SdlImageDecoder decoder;
  static SdlTextEngine text;
  changeBackends([](Backends& backends) {
    backends.imageDecoder = &decoder;
    backends.textEngine = &text;
  });
}

}  // namespace engine::sdl
