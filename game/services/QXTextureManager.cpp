/*
 * Maps a file name to one QXTexture and passes ownership changes on to its count. An add tries
 * retainKey first and constructs, which loads, only for a new key; a remove lowers the count and
 * erases the entry with the last owner.
 */
#include "game/services/QXTextureManager.h"

#include "engine/platform/ResetHooks.h"
#include "game/services/SingleInstance.h"

namespace {

SingleInstance<QXTextureManager> instance;
const engine::ResetHook kResetTextureManager("QXTextureManager",
                                             &QXTextureManager::releaseInstance);

}  // namespace

QXTextureManager* QXTextureManager::getInstance() {
  return instance.get([] { return new QXTextureManager(); });
}

void QXTextureManager::releaseInstance() {
  instance.drop();
}

bool QXTextureManager::retainKey(const std::string& key) {
  const auto found = textures_.find(key);
  if (found == textures_.end())
    return false;
  found->second->textureRetain();
  return true;
}

void QXTextureManager::addTextureByPlistFile(const std::string& plist, const std::string& image) {
  if (!retainKey(plist))
    textures_.emplace(plist, std::make_unique<QXTexture>(plist, image));
}

void QXTextureManager::addTextureByImgFile(const std::string& image) {
  if (!retainKey(image))
    textures_.emplace(image, std::make_unique<QXTexture>(image));
}

void QXTextureManager::removeTextureByKey(const std::string& key) {
  const auto found = textures_.find(key);
  if (found == textures_.end())
    return;
  // Read before the release lowers it: 2 leaves the entry with one owner, while 1, or the 0 of a
  // failed load, unloads and erases it.
  const int owners = found->second->getRefCount();
  found->second->textureRelease();
  // The erased texture's destructor cleans up again, which does nothing because its names are
  // already empty.
  if (owners <= 1)
    textures_.erase(found);
}

void QXTextureManager::removeTextureByPlistFile(const std::string& plist, const std::string&) {
  removeTextureByKey(plist);
}

void QXTextureManager::removeTextureByImgFile(const std::string& image) {
  removeTextureByKey(image);
}

// A held key whose load failed can also give 0; hasKey tells the two apart.
int QXTextureManager::getRefCount(const std::string& key) const {
  const auto found = textures_.find(key);
  return found == textures_.end() ? 0 : found->second->getRefCount();
}
