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

namespace engine {

// The engine with no window, no sound and no host, for the life of the object: every cache and
// singleton wiped when it starts and again when it ends, and in the backends record
//   - a settings store on settings.xml in a fresh temporary folder, never the user's;
//   - files searching the resources beside the program, writing into that folder;
//   - a RecordingAudioEngine and an empty NativeJniTable;
//   - a headless view of the given frame size;
//   - no image decoder and no text engine.
// The record that was installed before comes back at the end, and the folder is removed. One
// at a time. The lab plays matches on the board node this way; the tests' HeadlessEngine builds
// on it.
class HeadlessBackends {
 public:
  explicit HeadlessBackends(Size frameSize = {750, 1334});
  ~HeadlessBackends();
  HeadlessBackends(const HeadlessBackends&) = delete;
  HeadlessBackends& operator=(const HeadlessBackends&) = delete;

  SettingsStore& settings() { return *settings_; }
  // A fresh store on the same file (or on another one), as the next run of the program would
  // read it.
  SettingsStore& reopenSettings();
  SettingsStore& reopenSettings(const std::string& file);
  Files& files() { return files_; }
  RecordingAudioEngine& audio() { return audio_; }
  NativeJniTable& jni() { return jni_; }
  const std::filesystem::path& folder() const { return folder_; }

  // Back to the state of a fresh process: the registered reset hooks (the game's singletons),
  // the stage, the frame, texture and animation caches, the autorelease pool, and the language
  // and data-folder overrides.
  static void resetProcessState();

 private:
  std::filesystem::path folder_;
  std::unique_ptr<SettingsStore> settings_;
  Files files_;
  RecordingAudioEngine audio_;
  NativeJniTable jni_;
  Backends previous_;
};

}  // namespace engine
