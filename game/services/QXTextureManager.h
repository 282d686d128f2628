#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/services/QXTexture.h"

// The sprite sheets and images that screens need, counted per owner: the first owner's request
// loads one, the last owner's release unloads it. A screen asks in its constructor and lets go
// in its destructor. One per process; releasing the instance unloads what it still holds.
class QXTextureManager {
 public:
  static QXTextureManager* getInstance();
  static void releaseInstance();

  // Keyed by the sheet file.
  void addTextureByPlistFile(const std::string& plist, const std::string& image);
  // Keyed by the image file.
  void addTextureByImgFile(const std::string& image);
  // One owner fewer; the last one unloads and forgets the key. An unknown key does nothing.
  void removeTextureByKey(const std::string& key);
  void removeTextureByPlistFile(const std::string& plist, const std::string& image);
  void removeTextureByImgFile(const std::string& image);

  // The owners of a key; 0 for one that is not held.
  int getRefCount(const std::string& key) const;
  bool hasKey(const std::string& key) const { return textures_.count(key) != 0; }

 private:
  QXTextureManager() = default;
  // One owner more of a key that is held already; false when it is not.
  bool retainKey(const std::string& key);

  std::map<std::string, std::unique_ptr<QXTexture>> textures_;
};
