#pragma once

#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Texture.h"

namespace engine {

// Loads each image file once. Keys are full paths; file names are resolved through the
// platform's search paths. The cache holds one reference per texture; sprites and frames
// hold their own, so removing a texture only makes the next add load it again.
class TextureCache {
 public:
  static TextureCache& instance();

  // The texture of an image file, or nullptr (with a log line) when it is missing or unreadable.
  Texture* add(const std::string& file);
  Texture* find(const std::string& file) const;
  void remove(const std::string& file);
  void removeAll();
  // Drops the textures that nobody but the cache holds (what a scene left behind), with their
  // pixels; the number dropped.
  std::size_t removeUnused();
  std::size_t size() const { return textures_.size(); }

 private:
  TextureCache() = default;
  std::string keyOf(const std::string& file) const;

  std::map<std::string, Handle<Texture>> textures_;
};

}  // namespace engine
