#include "game/services/QXTexture.h"

#include <utility>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/services/QXAnimationManager.h"

QXTexture::QXTexture(std::string imageFile) : imageFile_(std::move(imageFile)) {
  loadTexture();
}

QXTexture::QXTexture(std::string plistFile, std::string imageFile)
    : plistFile_(std::move(plistFile)), imageFile_(std::move(imageFile)) {
  loadTexture();
}

QXTexture::~QXTexture() {
  cleanUpTexture();
}

void QXTexture::loadTexture() {
  refCount_ = 0;
  bool loaded = false;
  if (!plistFile_.empty()) {
    loaded = engine::SpriteFrameCache::instance().addSheet(plistFile_);
  } else if (!imageFile_.empty()) {
    loaded = engine::TextureCache::instance().add(imageFile_) != nullptr;
  }
  // The engine caches have written a log line for a file that did not load.
  if (loaded)
    refCount_ = 1;
}

void QXTexture::cleanUpTexture() {
  if (!plistFile_.empty()) {
    engine::SpriteFrameCache::instance().removeSheet(plistFile_);
    plistFile_.clear();
    // A cached animation would otherwise keep showing frames of the sheet that just went.
    QXAnimationManager::framesUnloaded();
  }
  if (!imageFile_.empty()) {
    engine::TextureCache::instance().remove(imageFile_);
    imageFile_.clear();
  }
}

void QXTexture::textureRelease() {
  const int before = refCount_--;
  if (before <= 1)
    cleanUpTexture();
}
