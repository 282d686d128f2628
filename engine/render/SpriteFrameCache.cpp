/*
 * Loads sprite sheets into a map from frame name to frame and remembers which names each sheet
 * owns. A load reads the property list, settles the texture name, gets the texture from the
 * texture cache, and checks all entries into a local map before touching the shared state. Both
 * maps have to change together: the name lists decide what goes when a sheet is removed.
 */
#include "engine/render/SpriteFrameCache.h"

#include <optional>

#include "engine/core/Backends.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlistValue.h"
#include "engine/render/SheetGeometry.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// One entry of the frames dictionary after parsing, before a frame is made from it. Offset and
// original size stay in the sheet's own terms, as SpriteFrame expects them.
struct FrameData {
  Rect rect;
  bool rotated = false;
  Vec2 offset;
  Size originalSize;
};

// Returns the value of the first key present, so the order of the keys is their priority. This
// lets one reader accept two spellings of the same field.
const PlistValue* firstOf(const PlistValue& dict, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (const PlistValue* value = dict.find(key))
      return value;
  }
  return nullptr;
}

// Only the rectangle is required. Rotation, offset and source size may be absent, but an offset or
// size that is present and does not parse rejects the entry.
std::optional<FrameData> readFrame(const PlistValue& entry) {
  if (!entry.isDictionary())
    return std::nullopt;
  const PlistValue* rect = firstOf(entry, {"frame", "textureRect"});
  if (!rect)
    return std::nullopt;
  FrameData data;
  const auto parsedRect = parseSheetRect(rect->asString());
  if (!parsedRect)
    return std::nullopt;
  data.rect = *parsedRect;
  if (const PlistValue* rotated = firstOf(entry, {"rotated", "textureRotated"}))
    data.rotated = rotated->asBool();
  // Without a source size the picture counts as untrimmed.
  data.originalSize = data.rect.size;
  if (const PlistValue* offset = firstOf(entry, {"offset", "spriteOffset"})) {
    const auto parsed = parseSheetPoint(offset->asString());
    if (!parsed)
      return std::nullopt;
    data.offset = *parsed;
  }
  if (const PlistValue* source = firstOf(entry, {"sourceSize", "spriteSourceSize"})) {
    const auto parsed = parseSheetSize(source->asString());
    if (!parsed)
      return std::nullopt;
    data.originalSize = *parsed;
  }
  return data;
}

// A rotated picture takes up its height across and its width down. A 30 by 20 picture at x 90 fits
// a texture 110 wide when rotated (90 + 20), but not when upright (90 + 30).
bool fitsIn(const FrameData& data, Size texture) {
  const float w = data.rotated ? data.rect.size.height : data.rect.size.width;
  const float h = data.rotated ? data.rect.size.width : data.rect.size.height;
  return data.rect.origin.x >= 0 && data.rect.origin.y >= 0 &&
         data.rect.origin.x + w <= texture.width && data.rect.origin.y + h <= texture.height;
}

std::string folderOf(const std::string& file) {
  // The slash is kept, so "ui/menu.plist" gives "ui/" and a name can be appended directly; a bare
  // file name gives an empty folder.
  const auto slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// The texture that the sheet's metadata names, beside the sheet; a name that is absolute or
// climbs out of the sheet's folder is refused.
std::string textureNameFromMetadata(const PlistValue& root, const std::string& plistFile) {
  std::string name;
  if (const PlistValue* metadata = root.find("metadata")) {
    if (const PlistValue* file = firstOf(*metadata, {"textureFileName", "realTextureFileName"})) {
      name = file->asString();
    }
  }
  if (name.empty()) {
    const auto dot = plistFile.rfind('.');
    // Without a name in the metadata the sheet's own path is used: "ui/menu.plist" leads to
    // "ui/menu.png".
    return (dot == std::string::npos ? plistFile : plistFile.substr(0, dot)) + ".png";
  }
  // The empty result tells the caller that the name was refused. Two dots in a row are refused
  // anywhere, even inside a file name.
  if (name.front() == '/' || name.find("..") != std::string::npos)
    return {};
  return folderOf(plistFile) + name;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache cache;
  return cache;
}

bool SpriteFrameCache::addSheet(const std::string& plistFile) {
  return load(plistFile, {});
}

bool SpriteFrameCache::addSheet(const std::string& plistFile, const std::string& textureFile) {
  return load(plistFile, textureFile);
}

bool SpriteFrameCache::load(const std::string& plistFile, const std::string& textureFile) {
  // The sheet is known by the path as given. Once it is loaded, a later call returns here, even if
  // it names another texture.
  if (hasSheet(plistFile))
    return true;
  const PlistValue root = files().readPlist(plistFile);
  const PlistValue* frames = root.find("frames");
  if (!frames || !frames->isDictionary()) {
    Log::warn("engine", "sprite sheet \"%s\" has no frames dictionary; nothing loaded",
              plistFile.c_str());
    return false;
  }
  const std::string textureName =
      textureFile.empty() ? textureNameFromMetadata(root, plistFile) : textureFile;
  if (textureName.empty()) {
    Log::warn("engine", "sprite sheet \"%s\" names an unusable texture; nothing loaded",
              plistFile.c_str());
    return false;
  }
  Texture* texture = TextureCache::instance().add(textureName);
  if (!texture) {
    Log::warn("engine", "sprite sheet \"%s\": texture \"%s\" did not load; nothing loaded",
              plistFile.c_str(), textureName.c_str());
    return false;
  }

  // Every entry is checked before any frame is added.
  std::map<std::string, Handle<SpriteFrame>> loaded;
  // Returning from inside this loop drops the local map, so one bad entry leaves the frames and
  // sheets as they were.
  for (const auto& [name, entry] : frames->asDictionary()) {
    const auto data = readFrame(entry);
    if (!data || !fitsIn(*data, texture->pixelSize())) {
      Log::warn("engine", "sprite sheet \"%s\": frame \"%s\" is malformed; nothing loaded",
                plistFile.c_str(), name.c_str());
      return false;
    }
    loaded[name] = Handle<SpriteFrame>(
        SpriteFrame::create(texture, data->rect, data->rotated, data->offset, data->originalSize));
  }

  // A name that another sheet also had now belongs to this one.
  for (auto& [sheet, names] : sheets_) {
    // If sheets A and B both have "ok" and B loads last, the name leaves A's list. Removing A
    // later then keeps B's frame.
    for (const auto& [name, frame] : loaded)
      names.erase(name);
  }
  auto& names = sheets_[plistFile];
  for (auto& [name, frame] : loaded) {
    frames_[name] = frame;
    names.insert(name);
  }
  return true;
}

void SpriteFrameCache::addFrame(const std::string& name, SpriteFrame* frame) {
  // A null frame is ignored. The name is not added to a sheet's list, so a new name added here
  // stays until it is removed by name or with everything.
  if (frame)
    frames_[name] = Handle<SpriteFrame>(frame);
}

void SpriteFrameCache::removeSheet(const std::string& plistFile) {
  const auto sheet = sheets_.find(plistFile);
  if (sheet == sheets_.end())
    return;
  // The name list is read before the sheet's entry is erased, since the entry owns it.
  for (const std::string& name : sheet->second)
    frames_.erase(name);
  sheets_.erase(sheet);
}

void SpriteFrameCache::removeFrame(const std::string& name) {
  frames_.erase(name);
  // The name must leave the lists too, or a frame added later under it would vanish with the old
  // sheet.
  for (auto& [sheet, names] : sheets_)
    names.erase(name);
}

void SpriteFrameCache::removeAll() {
  frames_.clear();
  // With the sheet list empty, the next load of a sheet reads it again.
  sheets_.clear();
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
  const auto found = frames_.find(name);
  // The cache keeps its reference; a caller that stores the frame needs one of its own.
  return found == frames_.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::findOrWarn(const std::string& name, const char* use) const {
  SpriteFrame* frame = find(name);
  if (!frame)
    Log::warn("engine", "no sprite frame named \"%s\"%s", name.c_str(), use);
  return frame;
}

}  // namespace engine
