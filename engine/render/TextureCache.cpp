/*
 * Keeps one texture handle per resolved path, so two names that lead to the same file share a
 * texture. Adding, finding and removing all build their key through keyOf(), and only adding asks
 * the decoder, for the size alone. The pointers handed out are borrowed: a caller that keeps one
 * needs a reference of its own.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Backends.h"
#include "engine/core/ImageDecoder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {

TextureCache& TextureCache::instance() {
  static TextureCache cache;
  return cache;
}

std::string TextureCache::keyOf(const std::string& file) const {
  if (file.empty())
    return {};
  return files().fullPath(file);
}

Texture* TextureCache::add(const std::string& file) {
  const std::string key = keyOf(file);
  if (key.empty()) {
    Log::warn("engine", "image not found: \"%s\"", file.c_str());
    return nullptr;
  }
  if (auto found = textures_.find(key); found != textures_.end())
    return found->second.get();
  ImageDecoder* decoder = imageDecoder();
  if (!decoder) {
    Log::warn("engine", "no image decoder installed; cannot load \"%s\"", file.c_str());
    return nullptr;
  }
  const auto size = decoder->pixelSize(key);
  // A decoder that cannot read the file says why; only a nonsense size is ours to report.
  if (!size)
    return nullptr;
  if (size->width <= 0 || size->height <= 0) {
    Log::warn("engine", "not a readable image: \"%s\"", key.c_str());
    return nullptr;
  }
  // The object starts with one reference and the handle takes a second, so release() gives up the
  // first and leaves the map as sole holder. The count is then 1, the value removeUnused() looks
  // for.
  auto* texture = new Texture(key, *size);
  textures_[key] = Handle<Texture>(texture);
  texture->release();
  return texture;
}

Texture* TextureCache::find(const std::string& file) const {
  const auto found = textures_.find(keyOf(file));
  return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::remove(const std::string& file) {
  textures_.erase(keyOf(file));
}

void TextureCache::removeAll() {
  textures_.clear();
}

std::size_t TextureCache::removeUnused() {
  std::size_t dropped = 0;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second->refCount() == 1) {
      // erase() returns the next entry; the erased iterator can no longer be advanced.
      it = textures_.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

}  // namespace engine
