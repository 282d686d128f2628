#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;
class Label;
class BackendData;

// A part of a texture drawn onto a rectangle of a node.
struct TexturedQuad {
  Texture* texture = nullptr;  // non-owning, alive for the call
  // In texture pixels, origin top-left, as the region lies in the texture. When `rotated`,
  // the picture was turned 90 degrees clockwise into the texture, so this region is as
  // wide as the picture is high; the renderer turns it back.
  Rect source;
  bool rotated = false;
  Rect destination;  // in node space (design points, y up)
  Affine transform;  // node space to world (design points)
  Rgb tint;
  std::uint8_t opacity = 255;
};

struct SolidRect {
  Rect destination;  // in node space
  Affine transform;
  Rgba color;  // alpha already multiplied by the cascaded opacity
};

struct LabelDraw {
  const Label* label = nullptr;  // non-owning; style(), revision(), backendData()
  Rect destination;              // in node space: the label's content rectangle
  Affine transform;
  std::uint8_t opacity = 255;
};

// The drawing side. The stage calls beginFrame, then one draw call per visible drawable
// node in drawing order (children with z < 0, the node, children with z >= 0; equal z in
// the order of arrival), then endFrame. World space is the design space of the stage. A
// clipping node wraps its whole subtree in pushClip and popClip, always balanced.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void beginFrame(Rgba clearColor) = 0;
  virtual void drawTexturedQuad(const TexturedQuad& quad) = 0;
  virtual void drawSolidRect(const SolidRect& rect) = 0;
  // The renderer asks the installed TextEngine for pixels and may keep them in the label's
  // backendData() until label->revision() changes.
  virtual void drawLabel(const LabelDraw& label) = 0;
  // Until the matching popClip, draw calls show only inside `area` (world space, design
  // points, upright) and inside every clip pushed before it.
  virtual void pushClip(const Rect& area) = 0;
  virtual void popClip() = 0;
  virtual void endFrame() = 0;

  // Pictures of cached nodes (CachedNode.h), kept in the node's `picture` slot, which the
  // renderer fills and reads. beginPicture sends the draw calls up to endPicture into the
  // picture instead of the frame; the picture covers `area` (world space, upright) and starts
  // transparent. False when this renderer keeps no pictures: the caller draws directly.
  virtual bool beginPicture(std::unique_ptr<BackendData>& /*picture*/, const Rect& /*area*/) {
    return false;
  }
  virtual void endPicture() {}
  // Shows the picture where it was made, as opaque pixels, clipped like any draw call. False
  // when there is none, or none made for the frame as it now lies in the target.
  virtual bool showPicture(const BackendData* /*picture*/) { return false; }
};

}  // namespace engine
