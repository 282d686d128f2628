#pragma once

#include <string>

// One sprite sheet or one stand-alone image that screens load and unload by owner count.
// Loading puts the sheet's frames into the engine's frame cache (or the image into its texture
// cache); unloading takes them out again. Sprites that still show a picture keep their own
// reference to it, so unloading never breaks a sprite that is still in the tree.
class QXTexture {
 public:
  explicit QXTexture(std::string imageFile);
  QXTexture(std::string plistFile, std::string imageFile);
  ~QXTexture();
  QXTexture(const QXTexture&) = delete;
  QXTexture& operator=(const QXTexture&) = delete;

  // The count is 1 after a load, 0 when there was nothing to load or it failed.
  void loadTexture();
  // Idempotent: the names are emptied, so a second call does nothing.
  void cleanUpTexture();

  void textureRetain() { ++refCount_; }
  // Unloads when the count was 1 or less.
  void textureRelease();
  int getRefCount() const { return refCount_; }

  const std::string& getPlistFile() const { return plistFile_; }
  const std::string& getImageFile() const { return imageFile_; }

 private:
  int refCount_ = 0;
  std::string plistFile_;
  std::string imageFile_;
};
