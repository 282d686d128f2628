#pragma once

#include "engine/backends/headless/HeadlessBackends.h"
#include "engine/core/Backends.h"
#include "engine/testing/TempDir.h"

namespace engine::test {

// The engine as a test or a benchmark needs it: the headless backends (HeadlessBackends: a
// settings store in a fresh temporary folder, files, a RecordingAudioEngine, an empty
// NativeJniTable, a headless view, every cache and singleton wiped at both ends), and the
// means to put a decoder, a text engine, a view factory, an audio engine or a JNI layer of the
// test's own in the record. One at a time.
class HeadlessEngine : public HeadlessBackends {
 public:
  explicit HeadlessEngine(Size frameSize = {750, 1334}) : HeadlessBackends(frameSize) {}

  // Non-owning; the caller keeps them alive while they are installed (null removes one). Each
  // changes its own entry of the record only, so engine::sdl::installBackendServices() may
  // add the SDL ones.
  void setImageDecoder(ImageDecoder* decoder);
  void setTextEngine(TextEngine* engine);
  void setViewFactory(ViewFactory factory);
  void setAudioEngine(AudioEngine* audio);
  void setJniLayer(JniLayer* jni);
};

}  // namespace engine::test
