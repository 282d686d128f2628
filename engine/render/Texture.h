#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/BackendData.h"

namespace engine {

// An image file known by its full path and pixel size. The pixels themselves are the
// renderer's business: it loads them on first draw into backendData(). Made by TextureCache.
class Texture : public Ref {
 public:
  Texture(std::string fullPath, Size pixelSize)
      : fullPath_(std::move(fullPath)), pixelSize_(pixelSize) {}

  const std::string& fullPath() const { return fullPath_; }
  Size pixelSize() const { return pixelSize_; }

  BackendData* backendData() const { return backendData_.get(); }
  void setBackendData(std::unique_ptr<BackendData> data) { backendData_ = std::move(data); }

 protected:
  ~Texture() override = default;

 private:
  std::string fullPath_;
  Size pixelSize_;
  std::unique_ptr<BackendData> backendData_;
};

}  // namespace engine
