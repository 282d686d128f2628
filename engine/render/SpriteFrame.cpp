/*
 * Describes where a picture lies in its texture and where it belongs in its untrimmed area.
 * Drawing code takes the source region and the destination from here, so the handling of rotation
 * and trimming stays in one place.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rect, bool rotated, Vec2 offset,
                                 Size originalSize) {
  if (!texture)
    return nullptr;
  return createAutoreleased(new SpriteFrame(texture, rect, rotated, offset, originalSize));
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
  if (!texture)
    return nullptr;
  const Size size = texture->pixelSize();
  return create(texture, Rect{{0, 0}, size}, false, {0, 0}, size);
}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize)
    : texture_(texture),
      rect_(rect),
      rotated_(rotated),
      offset_(offset),
      originalSize_(originalSize) {}

Rect SpriteFrame::textureRegion() const {
  return textureRegionOf(Rect{{0, 0}, rect_.size});
}

Rect SpriteFrame::textureRegionOf(Rect part) const {
  if (!rotated_)
    return Rect{{rect_.origin.x + part.origin.x, rect_.origin.y + part.origin.y}, part.size};
  // Turned clockwise into the sheet: picture (u, v) lies at (h - v, u) of the region.
  const float h = rect_.size.height;
  // With the rect at (100, 50), 30 by 20, a part at (5, 2) of size 10 by 4 has maxY 6. It lies at
  // x = 100 + 20 - 6 = 114 and y = 55, and is 4 wide and 10 high.
  return Rect{{rect_.origin.x + h - part.maxY(), rect_.origin.y + part.origin.x},
              {part.size.height, part.size.width}};
}

Rect SpriteFrame::trimmedDestination() const {
  // An 80 wide picture trimmed from 100 with offset 5 starts at 10 + 5 = 15.
  const float x = (originalSize_.width - rect_.size.width) / 2 + offset_.x;
  const float y = (originalSize_.height - rect_.size.height) / 2 + offset_.y;
  return Rect{{x, y}, rect_.size};
}

}  // namespace engine
