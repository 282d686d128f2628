#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture inside a texture (a sheet entry, or a whole image).
// `rect` is in texture pixels, origin top-left; its size is the picture's own (unrotated)
// size even when `rotated`, in which case the region in the texture is rect.height wide
// and rect.width high. The picture may be trimmed: `originalSize` is its untrimmed size
// and `offset` moves the trimmed part from the centre of the original (y up).
class SpriteFrame : public Ref {
 public:
  static SpriteFrame* create(Texture* texture, Rect rect, bool rotated, Vec2 offset,
                             Size originalSize);
  // The whole texture.
  static SpriteFrame* create(Texture* texture);

  SpriteFrame(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);

  Texture* texture() const { return texture_.get(); }
  Rect rect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  Vec2 offset() const { return offset_; }
  Size originalSize() const { return originalSize_; }

  // The region of the texture holding the picture.
  Rect textureRegion() const;
  // Texture region of a sub-rectangle of the trimmed picture (picture pixels, origin top-left).
  Rect textureRegionOf(Rect pictureRect) const;
  // Where the trimmed picture sits inside the original size (node space, y up).
  Rect trimmedDestination() const;

 protected:
  ~SpriteFrame() override = default;

 private:
  Handle<Texture> texture_;
  Rect rect_;
  bool rotated_;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace engine
