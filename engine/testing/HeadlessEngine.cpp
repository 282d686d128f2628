#include "engine/testing/HeadlessEngine.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Stage.h"
#include "engine/core/View.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/ResetHooks.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine::test {

HeadlessEngine::HeadlessEngine(Size frameSize)
    : folder_(std::filesystem::temp_directory_path(), "zelmo-headless"),
      settings_(std::make_unique<SettingsStore>(folder_.file("settings.xml"))),
      files_(Files::forProgram().searchPaths(), folder_.path().string()) {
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
  Stage::instance().setFrameSize(frameSize);
}

HeadlessEngine::~HeadlessEngine() {
  resetProcessState();
  installBackends(std::move(previous_));
}

SettingsStore& HeadlessEngine::reopenSettings() {
  return reopenSettings(settings_->filePath());
}

SettingsStore& HeadlessEngine::reopenSettings(const std::string& file) {
  auto fresh = std::make_unique<SettingsStore>(file);
  changeBackends([&](Backends& backends) { backends.settings = fresh.get(); });
  settings_ = std::move(fresh);
  return *settings_;
}

void HeadlessEngine::setImageDecoder(ImageDecoder* decoder) {
  changeBackends([decoder](Backends& backends) { backends.imageDecoder = decoder; });
}

void HeadlessEngine::setTextEngine(TextEngine* engine) {
  changeBackends([engine](Backends& backends) { backends.textEngine = engine; });
}

void HeadlessEngine::setViewFactory(ViewFactory factory) {
  changeBackends([&factory](Backends& backends) { backends.viewFactory = std::move(factory); });
}

void HeadlessEngine::setAudioEngine(AudioEngine* audio) {
  changeBackends([audio](Backends& backends) { backends.audio = audio; });
}

void HeadlessEngine::setJniLayer(JniLayer* jni) {
  changeBackends([jni](Backends& backends) { backends.jni = jni; });
}

void HeadlessEngine::resetProcessState() {
  // The game's singletons first: they may hold nodes, frames and textures.
  ResetHooks::runAll();
  Stage::instance().reset();
  SpriteFrameCache::instance().removeAll();
  AnimationCache::instance().removeAll();
  TextureCache::instance().removeAll();
  AutoreleasePool::instance().drain();
  DeviceLanguage::setOverride("");
  DataDir::setOverride("");
}

}  // namespace engine::test
