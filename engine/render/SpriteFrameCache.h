#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

// Named sprite frames, loaded from sprite sheets: XML property lists with a "frames"
// dictionary (frame rectangle, rotation flag, offset, source size per entry) and a
// "metadata" dictionary naming the texture, which is looked up beside the sheet.
// A malformed or missing sheet adds nothing and writes a log line.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  // Returns whether the sheet was read. Loading a sheet twice reads it once.
  bool addSheet(const std::string& plistFile);
  // As above, with the texture named by the caller instead of the sheet's metadata.
  bool addSheet(const std::string& plistFile, const std::string& textureFile);
  void addFrame(const std::string& name, SpriteFrame* frame);
  // Removes every frame that the sheet added.
  void removeSheet(const std::string& plistFile);
  void removeFrame(const std::string& name);
  void removeAll();

  SpriteFrame* find(const std::string& name) const;
  // As find, and a missing frame writes a log line; `use` ends it (" for a nine-patch").
  SpriteFrame* findOrWarn(const std::string& name, const char* use = "") const;
  bool hasSheet(const std::string& plistFile) const { return sheets_.count(plistFile) != 0; }
  std::size_t size() const { return frames_.size(); }

 private:
  SpriteFrameCache() = default;
  bool load(const std::string& plistFile, const std::string& textureFile);

  std::map<std::string, Handle<SpriteFrame>> frames_;
  std::map<std::string, std::set<std::string>> sheets_;  // sheet file -> frame names
};

}  // namespace engine
