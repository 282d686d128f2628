#pragma once

#include "engine/backends/sdl/FrameCommands.h"
#include "engine/backends/sdl/Letterbox.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/core/DesignResolution.h"
#include "engine/core/Renderer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine::sdl {

class GpuTexture;
class ScaledCopies;

// Draws the engine's drawing walk with an SDL renderer (a window's or a software one).
// World points go through the design resolution to frame pixels and through the letterbox
// to target pixels; nothing is drawn outside the frame. Image textures are loaded once, on
// their first draw; label pixels are made at the scale the label is shown at (its node's
// world scale in quarter steps, 0.25 to 4, times the target's pixels per point) and made
// again only when the label or that scale changes.
// Clips become SDL clip rectangles in target pixels, each the intersection of its own area
// with the clips around it and with the frame. Images without a transparent pixel are drawn
// without blending while fully opaque. Cached nodes' pictures are target textures in
// `pictureFormat` (best the target's own, so showing one is a plain copy), drawn at the
// target's pixel grid; one picture is drawn at a time.
// With the software renderer, whose target keeps its pixels, a frame draws only where it
// differs from the frame before (FrameCommands); `invalidate` draws the next one whole.
class SdlRenderer : public Renderer {
 public:
  explicit SdlRenderer(std::shared_ptr<SDL_Renderer> renderer,
                       Uint32 pictureFormat = SDL_PIXELFORMAT_ARGB8888);

  // Where the frame sits in the target; the letterbox is in target pixels.
  void setTarget(const DesignResolution& resolution, const Letterbox& letterbox);

  void beginFrame(Rgba clearColor) override;
  void drawTexturedQuad(const TexturedQuad& quad) override;
  void drawSolidRect(const SolidRect& rect) override;
  void drawLabel(const LabelDraw& label) override;
  void pushClip(const Rect& area) override;
  void popClip() override;
  void endFrame() override;
  bool beginPicture(std::unique_ptr<BackendData>& picture, const Rect& area) override;
  void endPicture() override;
  bool showPicture(const BackendData* picture) override;

  SDL_Renderer* sdlRenderer() const { return renderer_.get(); }
  // Off: no pictures are kept, and cached nodes draw directly (to compare both ways).
  void setKeepsPictures(bool keeps) { keepsPictures_ = keeps; }
  // Off: every frame is drawn whole (to compare both ways).
  void setDrawsChangesOnly(bool only) {
    drawsChangesOnly_ = only;
    commands_.invalidate();
  }
  // The target lost its pixels, or they are shown anew: the next frame is drawn whole.
  void invalidate() { commands_.invalidate(); }
  // Where the last frame drew: all of the target, or only these rectangles (target pixels;
  // none when nothing changed).
  bool drewWhole() const { return !records() || commands_.drewWhole(); }
  const std::vector<SDL_Rect>& changedRects() const { return commands_.changed(); }
  // Where the frames drawn since the last `markShown` drew, all of them together: a window
  // shows several steps' frames at once (steps caught up after a sleep), so it must send
  // every place any of them changed, not just the last one's.
  bool unshownWhole() const { return unshownWhole_; }
  const std::vector<SDL_Rect>& unshownRects() const { return unshown_; }
  void markShown() {
    unshownWhole_ = false;
    unshown_.clear();
  }

 private:
  struct Corner {
    Vec2 point;     // node space
    SDL_FPoint uv;  // 0..1 in the texture
  };
  // Corners in the order bottom-left, bottom-right, top-right, top-left.
  using Quad = std::array<Corner, 4>;

  // Into the current target: the picture being drawn, or the whole target.
  SDL_FPoint toTarget(const Affine& transform, Vec2 point) const;
  SDL_FPoint toWholeTarget(Vec2 world) const;
  // `copies` keeps the texture's regions at their drawn sizes (software only; may be null).
  void drawQuad(SDL_Texture* texture, const Quad& quad, const Affine& transform, SDL_Color color,
                bool opaqueTexture = false, ScaledCopies* copies = nullptr);
  void copyUpright(SDL_Texture* texture, SDL_BlendMode blend,
                   const std::array<SDL_Vertex, 5>& corners, SDL_Color color, ScaledCopies* copies);
  void submitCopy(SDL_Texture* texture, SDL_BlendMode blend, SDL_Color color,
                  const SDL_Rect& source, const SDL_FRect& target, int flip);
  void submitGeometry(SDL_Texture* texture, SDL_BlendMode blend,
                      const std::array<SDL_Vertex, 5>& vertices, int vertexCount,
                      const int* indices, int indexCount);
  SDL_Rect outputRect() const;
  GpuTexture* imageTexture(Texture& texture);
  SDL_Texture* labelTexture(const Label& label, float labelScale);
  float pixelsPerPoint() const { return resolution_.scale() * letterbox_.scale(); }
  SDL_Rect frameRect() const;
  SDL_Rect targetRect(const Rect& area) const;
  void applyClip();
  // The frame's clear colour, into the whole target, before what is drawn over it.
  void fillPending();
  // Frame calls are kept for comparing (software only, not inside a picture).
  bool records() const { return software_ && drawsChangesOnly_ && !inPicture_; }
  // A call into the current target, under the current clip: kept, or drawn at once.
  void submit(DrawCommand command);
  bool clippedAway() const {
    return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
  }

  std::shared_ptr<SDL_Renderer> renderer_;
  bool software_;
  Uint32 pictureFormat_;
  bool keepsPictures_ = true;
  bool drawsChangesOnly_ = true;
  FrameCommands commands_;
  bool unshownWhole_ = true;
  std::vector<SDL_Rect> unshown_;
  // After the renderer it draws with, so that its textures go while the renderer lives.
  StretchScratch scratch_;
  std::uint64_t frames_ = 0;
  std::optional<SDL_Color> pendingFill_;
  // While a picture is drawn: its top-left in target pixels, and the frame's clips around it.
  bool inPicture_ = false;
  SDL_Point origin_{0, 0};
  std::vector<SDL_Rect> framesClips_;
  DesignResolution resolution_;
  Letterbox letterbox_{750, 1334, 750, 1334};
  std::vector<SDL_Rect> clips_;  // target pixels; the frame at the bottom
};

}  // namespace engine::sdl
