#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Backends.h"
#include "engine/core/Geometry.h"
#include "engine/platform/Files.h"
#include "engine/platform/NativeJniTable.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/TempDir.h"

namespace engine::test {

// The engine as a test or a benchmark needs it, for the life of the object: every cache and
// singleton wiped when it starts and again when it ends, and headless backends installed in the
// backends record:
//   - a settings store on settings.xml in a fresh temporary folder, never the user's;
//   - files searching the resources beside the program, writing into that folder;
//   - a RecordingAudioEngine and an empty NativeJniTable;
//   - a headless view of the given frame size;
//   - no image decoder and no text engine until the test gives one.
// The record that was installed before comes back at the end. One at a time.
class HeadlessEngine {
 public:
  explicit HeadlessEngine(Size frameSize = {750, 1334});
  ~HeadlessEngine();
  HeadlessEngine(const HeadlessEngine&) = delete;
  HeadlessEngine& operator=(const HeadlessEngine&) = delete;

  SettingsStore& settings() { return *settings_; }
  // A fresh store on the same file (or on another one), as the next run of the program would
  // read it.
  SettingsStore& reopenSettings();
  SettingsStore& reopenSettings(const std::string& file);
  Files& files() { return files_; }
  RecordingAudioEngine& audio() { return audio_; }
  NativeJniTable& jni() { return jni_; }
  const std::filesystem::path& folder() const { return folder_.path(); }

  // Non-owning; the caller keeps them alive while they are installed (null removes one). Each
  // changes its own entry of the record only, so engine::sdl::installBackendServices() may
  // add the SDL ones.
  void setImageDecoder(ImageDecoder* decoder);
  void setTextEngine(TextEngine* engine);
  void setViewFactory(ViewFactory factory);
  void setAudioEngine(AudioEngine* audio);
  void setJniLayer(JniLayer* jni);

  // Back to the state of a fresh process: the registered reset hooks (the game's singletons),
  // the stage, the frame, texture and animation caches, the autorelease pool, and the language
  // and data-folder overrides.
  static void resetProcessState();

 private:
  TempDir folder_;
  std::unique_ptr<SettingsStore> settings_;
  Files files_;
  RecordingAudioEngine audio_;
  NativeJniTable jni_;
  Backends previous_;
};

}  // namespace engine::test
