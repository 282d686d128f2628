/*
 * Every setter hands changeBackends a small function that overwrites one entry of the Backends
 * record and leaves the others as they are.
 */
#include "engine/testing/HeadlessEngine.h"

namespace engine::test {

void HeadlessEngine::setImageDecoder(ImageDecoder* decoder) {
  changeBackends([decoder](Backends& backends) { backends.imageDecoder = decoder; });
}

void HeadlessEngine::setTextEngine(TextEngine* engine) {
  changeBackends([engine](Backends& backends) { backends.textEngine = engine; });
}

void HeadlessEngine::setViewFactory(ViewFactory factory) {
  // Captured by reference so the move takes the parameter itself; a by-value capture would be
  // const here and copied.
  changeBackends([&factory](Backends& backends) { backends.viewFactory = std::move(factory); });
}

void HeadlessEngine::setAudioEngine(AudioEngine* audio) {
  changeBackends([audio](Backends& backends) { backends.audio = audio; });
}

void HeadlessEngine::setJniLayer(JniLayer* jni) {
  changeBackends([jni](Backends& backends) { backends.jni = jni; });
}

}  // namespace engine::test
