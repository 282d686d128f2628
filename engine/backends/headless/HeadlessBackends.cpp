/*
 * Swaps the engine's process-wide backends for windowless ones that write to a temporary folder,
 * and swaps the old ones back on destruction. The constructor wipes shared state, installs a
 * record pointing at this object's own members and keeps the previous record. The destructor wipes
 * state again before it restores that record, so the clean-up still runs against the headless
 * backends.
 */
#include "engine/backends/headless/HeadlessBackends.h"

#include <stdlib.h>

#include <system_error>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Stage.h"
#include "engine/core/View.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Log.h"
#include "engine/platform/ResetHooks.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// A fresh folder under the system's temporary folder; the temporary folder itself when none can
// be made, so that the settings at worst land beside other programs' files, never the user's.
std::filesystem::path freshFolder() {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  // mkdtemp overwrites the X's in this string with the name it chose, so the string must be
  // writable and is afterwards the folder's path.
  std::string pattern = (base / "zelmo-headless-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    Log::error("HeadlessBackends", "no temporary folder could be made under %s",
               base.string().c_str());
    return base;
  }
  return pattern;
}

}  // namespace

// The members are initialized in declaration order: folder_ comes first because settings_ and
// files_ build their paths from it.
HeadlessBackends::HeadlessBackends(Size frameSize)
    : folder_(freshFolder()),
      settings_(std::make_unique<SettingsStore>((folder_ / "settings.xml").string())),
      files_(Files::forProgram().searchPaths(), folder_.string()) {
  resetProcessState();
  Backends headless;
  headless.settings = settings_.get();
  headless.files = &files_;
  headless.audio = &audio_;
  headless.jni = &jni_;
  headless.viewFactory = [frameSize](const std::string& title) {
    return std::make_unique<HeadlessView>(title, frameSize);
  };
  previous_ = installBackends(std::move(headless));
  // Set after resetProcessState, which resets the stage.
  Stage::instance().setFrameSize(frameSize);
}

HeadlessBackends::~HeadlessBackends() {
  resetProcessState();
  installBackends(std::move(previous_));
  std::error_code ignored;
  // When freshFolder fell back to the shared temporary folder, that folder must not be deleted.
  if (folder_ != std::filesystem::temp_directory_path(ignored))
    std::filesystem::remove_all(folder_, ignored);
}

SettingsStore& HeadlessBackends::reopenSettings() {
  return reopenSettings(settings_->filePath());
}

// The record is pointed at the new store before the old one is destroyed, so it does not hold a
// dangling pointer in between. References obtained earlier from settings() end with the old store.
SettingsStore& HeadlessBackends::reopenSettings(const std::string& file) {
  auto fresh = std::make_unique<SettingsStore>(file);
  changeBackends([&](Backends& backends) { backends.settings = fresh.get(); });
  settings_ = std::move(fresh);
  return *settings_;
}

void HeadlessBackends::resetProcessState() {
  // The game's singletons first: they may hold nodes, frames and textures.
  ResetHooks::runAll();
  Stage::instance().reset();
  SpriteFrameCache::instance().removeAll();
  AnimationCache::instance().removeAll();
  TextureCache::instance().removeAll();
  // Drained after the stage and caches are emptied, so objects autoreleased during those steps are
  // let go too.
  AutoreleasePool::instance().drain();
  DeviceLanguage::setOverride("");
  DataDir::setOverride("");
}

}  // namespace engine
