#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"

// A settings file of the test's own, under the system's temporary folder, that GameData reads
// and writes while the object lives. The data singletons are dropped on both ends.
class ScratchSettings {
 public:
  explicit ScratchSettings(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() /
             ("zelmo-matchscreen-" + std::to_string(::getpid()) + "-" + name)) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    dropSingletons();
    store_ = std::make_unique<engine::SettingsStore>((dir_ / "settings.xml").string());
    GameData::setSettingsStore(store_.get());
  }
  ~ScratchSettings() {
    dropSingletons();
    GameData::setSettingsStore(nullptr);
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  ScratchSettings(const ScratchSettings&) = delete;
  ScratchSettings& operator=(const ScratchSettings&) = delete;

  engine::SettingsStore& store() { return *store_; }

 private:
  static void dropSingletons() {
    LevelData::releaseInstance();
    GameData::releaseInstance();
    engine::AutoreleasePool::instance().drain();
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::SettingsStore> store_;
};
