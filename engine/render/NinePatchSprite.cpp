/*
 * Draws a frame as a three by three grid whose caps keep their size while the middle takes up the
 * rest. The insets cut the picture into source columns and rows, the same caps then cut the
 * content size into destination ones, and each pair of column and row becomes one quad. The
 * factories differ in whether the insets come from the caller or are worked out from the picture.
 */
#include "engine/render/NinePatchSprite.h"

#include <algorithm>

#include "engine/core/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

namespace {
// Splits a length into cap, middle, cap; caps shrink evenly when the length is too short.
void split(float total, float first, float last, float out[3]) {
  // Caps of 30 and 10 in a total of 20 give k = 0.5, so they become 15 and 5 with no middle. The
  // second test keeps k from dividing by zero.
  if (first + last > total && first + last > 0) {
    const float k = total / (first + last);
    first *= k;
    last *= k;
  }
  out[0] = first;
  // The max keeps rounding after the shrink from leaving a slightly negative middle.
  out[1] = std::max(0.0f, total - first - last);
  out[2] = last;
}
}  // namespace

NinePatchSprite* NinePatchSprite::fromFrame(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::instance().findOrWarn(frameName, " for a nine-patch");
  return frame ? createAutoreleased<NinePatchSprite>(frame, CapInsets{}, false) : nullptr;
}

NinePatchSprite* NinePatchSprite::fromFrame(const std::string& frameName, CapInsets insets) {
  SpriteFrame* frame = SpriteFrameCache::instance().findOrWarn(frameName, " for a nine-patch");
  return frame ? fromFrame(frame, insets) : nullptr;
}

NinePatchSprite* NinePatchSprite::fromFrame(SpriteFrame* frame, CapInsets insets) {
  return createAutoreleased<NinePatchSprite>(frame, insets, true);
}

bool NinePatchSprite::init(SpriteFrame* frame, CapInsets insets, bool insetsGiven) {
  if (!frame)
    return false;
  setAnchorPoint({0.5f, 0.5f});
  frame_.reset(frame);
  const Size picture = frame->rect().size;
  // A picture of 90 by 60 without given insets gets caps of 30 at the sides and 20 at top and
  // bottom.
  insets_ = insetsGiven ? insets
                        : CapInsets{picture.width / 3, picture.height / 3, picture.width / 3,
                                    picture.height / 3};
  setContentSize(picture);
  return true;
}

void NinePatchSprite::setCapInsets(CapInsets insets) {
  insets_ = insets;
  noteDrawChange();
}

void NinePatchSprite::draw(Renderer& renderer, const DrawContext& context) {
  if (!frame_)
    return;
  const Size picture = frame_->rect().size;
  float srcCols[3], srcRows[3], dstCols[3], dstRows[3];
  split(picture.width, insets_.left, insets_.right, srcCols);
  split(picture.height, insets_.top, insets_.bottom, srcRows);
  // The source caps, already shrunk to fit the picture, serve as destination caps: 10 and 10 in a
  // width of 100 give columns of 10, 80 and 10.
  split(contentSize().width, srcCols[0], srcCols[2], dstCols);
  split(contentSize().height, srcRows[0], srcRows[2], dstRows);

  float srcY = 0;
  // Source rows run downwards while node y runs upwards, so the destination starts at the top edge
  // and falls by each row's height.
  float dstTop = contentSize().height;
  for (int row = 0; row < 3; ++row) {
    float srcX = 0;
    float dstX = 0;
    for (int col = 0; col < 3; ++col) {
      // An empty part is skipped, but the offsets below still advance past it.
      if (srcCols[col] > 0 && srcRows[row] > 0 && dstCols[col] > 0 && dstRows[row] > 0) {
        TexturedQuad quad;
        quad.texture = frame_->texture();
        quad.source = frame_->textureRegionOf(Rect{{srcX, srcY}, {srcCols[col], srcRows[row]}});
        quad.rotated = frame_->isRotated();
        quad.destination = Rect{{dstX, dstTop - dstRows[row]}, {dstCols[col], dstRows[row]}};
        quad.transform = context.world;
        quad.tint = context.color;
        quad.opacity = context.opacity;
        renderer.drawTexturedQuad(quad);
      }
      srcX += srcCols[col];
      dstX += dstCols[col];
    }
    srcY += srcRows[row];
    dstTop -= dstRows[row];
  }
}

}  // namespace engine
