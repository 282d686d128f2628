/*
 * Turns textured quads, solid rectangles and labels into draw commands in target pixels, then
 * draws them at once or collects them until the frame ends. Each draw call goes through
 * `drawQuad`, which picks triangles, a plain copy, a kept scaled copy or a scratch stretch by the
 * quad's shape; all of these meet in `submit`, which adds the clip and bounds. A frame is
 * bracketed by `beginFrame` and `endFrame`, with the clear colour held back in between until
 * something needs it. `beginPicture` and `endPicture` redirect the same path into a cached node's
 * texture by swapping the clip stack and shifting by `origin_`. The clip stack stays in
 * whole-target pixels throughout, and the shift is applied only where a value goes to SDL or into
 * a command.
 */
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/Backends.h"

#include "engine/backends/sdl/GpuTexture.h"
#include "engine/backends/sdl/PngTexture.h"
#include "engine/backends/sdl/RenderedPicture.h"
#include "engine/core/TextEngine.h"
#include "engine/platform/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Lets null through, so a creating call can be wrapped directly and its result tested afterwards.
SDL_Texture* prepared(SDL_Texture* texture) {
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

// True when the texture's u runs along the target's y (a quarter turn), seen on one edge.
bool swapsAxes(const SDL_Vertex& from, const SDL_Vertex& to) {
  // Corners that went through a transform rarely match to the last bit, so less than a thousandth
  // of a pixel counts as no movement. An edge from (10, 50) to (10, 20) whose u goes from 0 to 1
  // gives true; an unturned bottom edge has a large dx and no change in v, and gives false.
  constexpr float kFlat = 1e-3f;
  const float dx = std::fabs(to.position.x - from.position.x);
  const float dy = std::fabs(to.position.y - from.position.y);
  const float du = std::fabs(to.tex_coord.x - from.tex_coord.x);
  const float dv = std::fabs(to.tex_coord.y - from.tex_coord.y);
  return (dx < kFlat && du > 0) || (dy < kFlat && dv > 0);
}

// True when the four corners make a rectangle with edges along the target's axes.
bool isUpright(const std::array<SDL_Vertex, 5>& v) {
  // Looks at corners 0 to 3 only, since the fifth slot is for a centre. Edge 0-1 must be level and
  // edge 1-2 vertical, so a mirrored or half-turned quad passes while one turned by a quarter does
  // not.
  constexpr float kFlat = 1e-3f;
  const auto same = [](float a, float b) { return std::fabs(a - b) < kFlat; };
  return same(v[0].position.y, v[1].position.y) && same(v[1].position.x, v[2].position.x) &&
         same(v[2].position.y, v[3].position.y) && same(v[3].position.x, v[0].position.x);
}

// Labels are drawn sharp at the scale their node shows them, in quarter steps (so a label
// that grows while pressed is made again once, not every frame), within these bounds.
constexpr float kLabelScaleStep = 0.25f;
constexpr float kMinLabelScale = 0.25f;
constexpr float kMaxLabelScale = 4.0f;

// The largest stretch drawn through the scratch textures, which keep the largest size asked.
constexpr long kMostScratchPixels = 512L * 512L;

float labelScaleOf(const Affine& transform) {
  // The longer of the two transformed axes decides, so a label stretched one way is still sharp
  // along that way. A scale of 1.1 is 4.4 steps, goes up to 5 and gives 1.25; 1.0001 is 4.0004
  // steps, which the slack brings back to 4.
  const float along =
      std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
  // The slack keeps a scale of 1 that picked up float dust in its transform at 1.
  const float stepped = std::ceil(along / kLabelScaleStep - 1e-3f) * kLabelScaleStep;
  // A transform squashed to nothing steps to 0, and the lower bound lifts that to 0.25, so the
  // label's scale never reaches zero.
  return std::clamp(stepped, kMinLabelScale, kMaxLabelScale);
}

// True when no pixel of the image lets anything through.
bool isOpaque(SDL_Surface* image) {
  const SDL_PixelFormat* format = image->format;
  // A colour key or a palette can make pixels transparent without an alpha mask, so these images
  // are answered before the mask is looked at. Answering false for an opaque image costs only the
  // slower blending; answering true for a transparent one would draw its hidden pixels.
  if (SDL_HasColorKey(image) || format->palette != nullptr)
    return false;
  if (format->Amask == 0)
    return true;
  // The scan reads whole 32-bit pixels, so alpha formats of another size count as not opaque, and
  // so does a surface that cannot be locked.
  if (format->BytesPerPixel != 4 || SDL_LockSurface(image) != 0)
    return false;
  bool opaque = true;
  for (int y = 0; opaque && y < image->h; ++y) {
    // The pitch is in bytes and may exceed the row's pixels, so the row is found on a byte pointer
    // before it is read as 32-bit values.
    const auto* row = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch);
    for (int x = 0; opaque && x < image->w; ++x)
      opaque = (row[x] & format->Amask) == format->Amask;
  }
  SDL_UnlockSurface(image);
  return opaque;
}

// The pixels a rectangle of fractional edges touches.
SDL_Rect coveredPixels(float left, float top, float right, float bottom) {
  // Floor, unlike a plain cast, also moves negative edges outwards: -0.5 becomes -1, not 0. Edges
  // at 10.2 and 12.5 give x 10 and a width of 3.
  const int x = static_cast<int>(std::floor(left));
  const int y = static_cast<int>(std::floor(top));
  return SDL_Rect{x, y, static_cast<int>(std::ceil(right)) - x,
                  static_cast<int>(std::ceil(bottom)) - y};
}

bool isWhole(float value) {
  return std::floor(value) == value;
}

// A failed query counts as not software, so commands are then drawn at once instead of being
// recorded.
bool isSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// `software_` asks `renderer_`, not the parameter, which has been moved from by then; this relies
// on `renderer_` being declared first in the class.
SdlRenderer::SdlRenderer(std::shared_ptr<SDL_Renderer> renderer, Uint32 pictureFormat)
    : renderer_(std::move(renderer)),
      software_(isSoftware(renderer_.get())),
      pictureFormat_(pictureFormat) {
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

// Clips already on the stack are not recomputed; the new mapping reaches them at the next
// `beginFrame`. Pictures drawn under another mapping are turned down by `showPicture`.
void SdlRenderer::setTarget(const DesignResolution& resolution, const Letterbox& letterbox) {
  resolution_ = resolution;
  letterbox_ = letterbox;
}

SDL_Rect SdlRenderer::frameRect() const {
  return SDL_Rect{static_cast<int>(std::lround(letterbox_.offsetX())),
                  static_cast<int>(std::lround(letterbox_.offsetY())),
                  static_cast<int>(std::lround(letterbox_.shownWidth())),
                  static_cast<int>(std::lround(letterbox_.shownHeight()))};
}

// Takes the command by value because it completes it: callers set what to draw, and the clip, the
// bounds and `exact` are worked out here. With a picture open at (100, 50), a clip at (120, 60)
// becomes (20, 10) in the picture's own pixels, the space the command's positions are already in.
void SdlRenderer::submit(DrawCommand command) {
  SDL_Rect clip = clips_.empty() ? frameRect() : clips_.back();
  clip.x -= origin_.x;
  clip.y -= origin_.y;
  command.clip = clip;
  SDL_Rect touched{0, 0, 0, 0};
  if (command.kind == DrawCommand::Kind::Geometry) {
    float left = command.vertices[0].position.x, right = left;
    float top = command.vertices[0].position.y, bottom = top;
    for (int i = 1; i < command.vertexCount; ++i) {
      const SDL_FPoint& p = command.vertices[static_cast<std::size_t>(i)].position;
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    // A pixel of slack: the triangle filler's edges round their own way.
    touched = coveredPixels(left - 1, top - 1, right + 1, bottom + 1);
    // `exact` marks calls whose pixels stay the same wherever a clip cuts them. Triangles are not
    // counted among them; a copy is only when unflipped, one to one and on whole pixels, so 64 x
    // 64 onto 64 x 64 at (10, 20) counts and at (10.5, 20) does not.
    command.exact = false;
  } else {
    const SDL_FRect& t = command.target;
    touched = coveredPixels(t.x, t.y, t.x + t.w, t.y + t.h);
    // A stretch goes whole through the scratch textures, so any clip cuts only its copy.
    command.exact = command.kind == DrawCommand::Kind::Fill ||
                    command.kind == DrawCommand::Kind::Stretch ||
                    (command.flip == SDL_FLIP_NONE && isWhole(t.x) && isWhole(t.y) &&
                     static_cast<float>(command.source.w) == t.w &&
                     static_cast<float>(command.source.h) == t.h);
  }
  // Also fills in the command's bounds. SDL reports no intersection when either rectangle is
  // empty, so a call under an empty clip ends here too.
  if (SDL_IntersectRect(&touched, &clip, &command.bounds) == SDL_FALSE)
    return;
  // Inside a picture `records()` is false, so the command is drawn while the picture is still the
  // render target; kept until the end of the frame it would land in the wrong place.
  if (records())
    commands_.add(command);
  else
    drawCommandNow(renderer_.get(), command);
}

SDL_Rect SdlRenderer::outputRect() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return SDL_Rect{0, 0, width, height};
}

void SdlRenderer::beginFrame(Rgba clearColor) {
  // Counted before anything is drawn, because scaled copies are stamped with this number and
  // `copyUpright` compares against it to spot those made in the current frame.
  ++frames_;
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  commands_.begin();
  const SDL_Rect frame = frameRect();
  const SDL_Rect output = outputRect();
  // Black bars only where the frame leaves some of the output uncovered.
  if (frame.x > 0 || frame.y > 0 || frame.x + frame.w < output.w || frame.y + frame.h < output.h) {
    // `submit` cuts to the top clip, so the output stands in as the clip while the bars are
    // filled, and the frame's clip replaces it below. A 750 wide frame at x 25 in an 800 wide
    // output leaves 25 pixels of black on each side.
    clips_.assign(1, output);
    DrawCommand bars;
    bars.kind = DrawCommand::Kind::Fill;
    bars.blend = SDL_BLENDMODE_NONE;
    bars.color = {0, 0, 0, 255};
    bars.target = {0, 0, static_cast<float>(output.w), static_cast<float>(output.h)};
    submit(bars);
  }
  clips_.assign(1, frame);
  applyClip();
  // Filled before the first draw that shows it: an opaque picture over the whole frame, first
  // of all, leaves nothing of it to see.
  pendingFill_ = SDL_Color{clearColor.r, clearColor.g, clearColor.b, 255};
}

void SdlRenderer::fillPending() {
  // Inside a picture the colour stays pending: filled now, it would go into the picture's texture
  // instead of the frame.
  if (!pendingFill_ || inPicture_)
    return;
  const SDL_Color color = *pendingFill_;
  pendingFill_.reset();
  // The first draw may come under a nested clip, yet the colour must reach the whole frame. So the
  // stack is set aside and only its bottom entry, the frame, is in force for the fill; otherwise a
  // first draw inside a 100 x 100 clip would leave the rest uncleared.
  const SDL_Rect frame = clips_.front();
  std::vector<SDL_Rect> clips;
  clips.swap(clips_);
  clips_.assign(1, frame);
  // The clear colour is opaque: filling without blending is several times faster in software.
  DrawCommand fill;
  fill.kind = DrawCommand::Kind::Fill;
  fill.blend = SDL_BLENDMODE_NONE;
  fill.color = color;
  fill.target = {static_cast<float>(frame.x), static_cast<float>(frame.y),
                 static_cast<float>(frame.w), static_cast<float>(frame.h)};
  submit(fill);
  clips_.swap(clips);
  applyClip();
}

void SdlRenderer::endFrame() {
  // A frame in which nothing was drawn still needs its clear colour.
  fillPending();
  if (clips_.size() > 1)
    Log::warn("sdl", "%zu clips still open at the end of a frame", clips_.size() - 1);
  // Must come before `drewWhole` and the changed rectangles are read below, since they describe
  // the frame that is finished here.
  if (records())
    commands_.finish(renderer_.get(), outputRect());
  // Places add up over frames until `markShown`. Once one of those frames was drawn whole, single
  // rectangles add nothing, so the list is emptied and stays empty until then.
  if (drewWhole()) {
    unshownWhole_ = true;
    unshown_.clear();
  } else if (!unshownWhole_) {
    for (const SDL_Rect& rect : commands_.changed())
      addChangedRect(unshown_, rect);
  }
  clips_.assign(1, frameRect());
  applyClip();
}

SDL_Rect SdlRenderer::targetRect(const Rect& area) const {
  // Design y runs up and frame y down, so the corners swap; edges round to pixel borders.
  const SDL_FPoint a = toWholeTarget({area.minX(), area.minY()});
  const SDL_FPoint b = toWholeTarget({area.maxX(), area.maxY()});
  // Edges are rounded rather than the size, so areas that share an edge also share its pixel
  // border. Edges at 10.4 and 20.6 become 10 and 21, a width of 11.
  const long left = std::lround(std::min(a.x, b.x));
  const long top = std::lround(std::min(a.y, b.y));
  const long right = std::lround(std::max(a.x, b.x));
  const long bottom = std::lround(std::max(a.y, b.y));
  return SDL_Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                  static_cast<int>(bottom - top)};
}

void SdlRenderer::pushClip(const Rect& area) {
  if (clips_.empty())
    clips_.assign(1, frameRect());
  const SDL_Rect wanted = targetRect(area);
  SDL_Rect inside{0, 0, 0, 0};
  // A clip inside an empty one stays empty. The empty rectangle is still pushed, so that each
  // `pushClip` has its own entry for `popClip` to take away.
  if (clippedAway() || SDL_IntersectRect(&clips_.back(), &wanted, &inside) == SDL_FALSE)
    inside = {0, 0, 0, 0};
  clips_.push_back(inside);
  applyClip();
}

void SdlRenderer::popClip() {
  // The bottom entry is the frame, or the open picture's area, and is never popped; the draw calls
  // and `fillPending` count on it.
  if (clips_.size() <= 1) {
    Log::warn("sdl", "a clip was closed that was never opened");
    return;
  }
  clips_.pop_back();
  applyClip();
}

void SdlRenderer::applyClip() {
  // Under an empty clip the draw calls skip, so SDL never sees an empty rectangle.
  if (!clips_.empty() && !clippedAway()) {
    SDL_Rect clip = clips_.back();
    clip.x -= origin_.x;
    clip.y -= origin_.y;
    SDL_RenderSetClipRect(renderer_.get(), &clip);
  }
}

// Node space goes to world by the transform, then to the whole target, and last to the current
// target by taking off the open picture's corner, which is zero outside a picture.
SDL_FPoint SdlRenderer::toTarget(const Affine& transform, Vec2 point) const {
  const SDL_FPoint target = toWholeTarget(transform.apply(point));
  return {target.x - static_cast<float>(origin_.x), target.y - static_cast<float>(origin_.y)};
}

// Leaves `origin_` out on purpose: clips and the mapping kept with a picture must come out the
// same whether or not a picture is open.
SDL_FPoint SdlRenderer::toWholeTarget(Vec2 world) const {
  const Vec2 frame = resolution_.designToFrame(world);
  const PixelPoint target = letterbox_.frameToWindow({frame.x, frame.y});
  return {target.x, target.y};
}

// True means the picture is now the render target and `endPicture` has to follow. False means the
// target was not switched and the caller draws the node directly.
bool SdlRenderer::beginPicture(std::unique_ptr<BackendData>& picture, const Rect& area) {
  if (!keepsPictures_ || inPicture_)
    return false;
  const SDL_Rect frame = frameRect();
  const SDL_Rect wanted = targetRect(area);
  SDL_Rect covered{0, 0, 0, 0};
  if (SDL_IntersectRect(&frame, &wanted, &covered) == SDL_FALSE)
    return false;
  auto* kept = dynamic_cast<RenderedPicture*>(picture.get());
  // Only the size has to match for the texture to be used again; a picture that moved keeps its
  // texture and takes the new area below.
  if (kept == nullptr || !kept->texture.belongsTo(renderer_) || kept->area.w != covered.w ||
      kept->area.h != covered.h) {
    SDL_Texture* made = SDL_CreateTexture(renderer_.get(), pictureFormat_, SDL_TEXTUREACCESS_TARGET,
                                          covered.w, covered.h);
    if (made == nullptr) {
      // Said once: from here on cached nodes draw directly.
      Log::warn("sdl", "no %d x %d picture for a cached node, drawing directly: %s", covered.w,
                covered.h, SDL_GetError());
      keepsPictures_ = false;
      return false;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
    picture = std::make_unique<RenderedPicture>(renderer_, made, covered);
    kept = static_cast<RenderedPicture*>(picture.get());
  }
  if (SDL_SetRenderTarget(renderer_.get(), kept->texture.textureFor(renderer_)) != 0) {
    Log::warn("sdl", "cannot draw into a cached node's picture, drawing directly: %s",
              SDL_GetError());
    keepsPictures_ = false;
    return false;
  }
  // A picture drawn again can keep its texture, so a copy command equal to the last frame's may
  // now show other pixels; the comparison has to be told.
  commands_.noteTextureChanged(kept->texture.textureFor(renderer_));
  kept->area = covered;
  // Where design points (0, 0) and (1, 1) land stands for the whole mapping, scale and offset on
  // both axes. `showPicture` compares both points to see whether the pixels still fit the grid.
  kept->origin = toWholeTarget({0, 0});
  kept->unit = toWholeTarget({1, 1});
  kept->frame = frame;
  // Set only after the steps that can fail, so an early return leaves the frame's state as it was.
  // From here on draws bypass the recording.
  inPicture_ = true;
  origin_ = {covered.x, covered.y};
  framesClips_ = clips_;
  clips_.assign(1, covered);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  // A texture used again still holds its previous picture, so it starts fully transparent.
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
  SDL_RenderClear(renderer_.get());
  // Needs `origin_` and the new stack in place: the covered area then becomes a clip starting at
  // (0, 0) in the picture.
  applyClip();
  return true;
}

void SdlRenderer::endPicture() {
  if (!inPicture_)
    return;
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  inPicture_ = false;
  // Back to zero before `applyClip`, which would otherwise shift the frame's clips by the
  // picture's corner.
  origin_ = {0, 0};
  clips_ = framesClips_;
  applyClip();
}

// False tells the caller the picture cannot be used as it is and has to be drawn again or done
// without.
bool SdlRenderer::showPicture(const BackendData* picture) {
  const auto* kept = dynamic_cast<const RenderedPicture*>(picture);
  if (kept == nullptr || inPicture_ || !kept->texture.belongsTo(renderer_))
    return false;
  const SDL_FPoint origin = toWholeTarget({0, 0});
  const SDL_FPoint unit = toWholeTarget({1, 1});
  const SDL_Rect frame = frameRect();
  // Compared exactly, without tolerance: the same setup computes the same floats, and even a shift
  // of part of a pixel would round edges differently from a fresh draw.
  if (origin.x != kept->origin.x || origin.y != kept->origin.y || unit.x != kept->unit.x ||
      unit.y != kept->unit.y || SDL_RectEquals(&frame, &kept->frame) == SDL_FALSE) {
    return false;
  }
  SDL_Rect covered{0, 0, 0, 0};
  // The clear colour can be dropped only when the picture contains the entire frame and no nested
  // clip cuts it; under a nested clip the frame around it would keep old pixels.
  if (pendingFill_ && clips_.size() == 1 &&
      SDL_IntersectRect(&kept->area, &clips_.front(), &covered) == SDL_TRUE &&
      SDL_RectEquals(&covered, &clips_.front()) == SDL_TRUE) {
    pendingFill_.reset();  // every pixel of the frame comes from the picture
  }
  fillPending();
  if (!clippedAway()) {
    DrawCommand copy;
    copy.kind = DrawCommand::Kind::Copy;
    copy.texture = kept->texture.textureFor(renderer_);
    copy.blend = SDL_BLENDMODE_NONE;
    copy.source = {0, 0, kept->area.w, kept->area.h};
    copy.target = {static_cast<float>(kept->area.x), static_cast<float>(kept->area.y),
                   static_cast<float>(kept->area.w), static_cast<float>(kept->area.h)};
    submit(copy);
  }
  // Also true when everything is clipped away: the picture is still valid, so there is no reason
  // to draw it again.
  return true;
}

void SdlRenderer::drawQuad(SDL_Texture* texture, const Quad& quad, const Affine& transform,
                           SDL_Color color, bool opaqueTexture, ScaledCopies* copies) {
  // Blending an opaque picture changes nothing but costs several times a plain copy.
  const SDL_BlendMode blend = texture != nullptr && opaqueTexture && color.a == 255
                                  ? SDL_BLENDMODE_NONE
                                  : SDL_BLENDMODE_BLEND;
  std::array<SDL_Vertex, 5> vertices{};
  // Fills four of the five corners; the last stays zero, which the centre's sums below start from.
  for (std::size_t i = 0; i < quad.size(); ++i) {
    vertices[i] = SDL_Vertex{toTarget(transform, quad[i].point), color, quad[i].uv};
  }
  if (software_ && texture != nullptr && swapsAxes(vertices[0], vertices[1])) {
    // SDL's software renderer draws two triangles that make an upright rectangle as a
    // rectangle copy, which loses a quarter turn; four triangles around the centre keep it.
    SDL_Vertex& centre = vertices[4];
    centre.color = color;
    for (std::size_t i = 0; i < 4; ++i) {
      // The centre is the mean of the corners in position and texture alike: x values 0, 100, 100
      // and 0 give 50. Each of the four triangles then keeps the turned mapping.
      centre.position.x += vertices[i].position.x / 4;
      centre.position.y += vertices[i].position.y / 4;
      centre.tex_coord.x += vertices[i].tex_coord.x / 4;
      centre.tex_coord.y += vertices[i].tex_coord.y / 4;
    }
    static constexpr std::array<int, 12> kFan{4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
    submitGeometry(texture, blend, vertices, 5, kFan.data(), static_cast<int>(kFan.size()));
    return;
  }
  // Tested after the quarter turn, because a region stored turned in its sheet but drawn on an
  // upright node passes this test as well, and a copy can flip but not turn.
  if (software_ && texture != nullptr && isUpright(vertices)) {
    // Its triangle filler misplaces the picture where a triangle maps texture pixels one to
    // one onto the target; an upright picture goes through the plain copy instead.
    copyUpright(texture, blend, vertices, color, copies);
    return;
  }
  static constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
  submitGeometry(texture, blend, vertices, 4, kIndices.data(), static_cast<int>(kIndices.size()));
}

// The command takes the vertices by value but only the address of the indices, and it may wait
// until the end of the frame, so the index array has to outlive the call. The static arrays in
// `drawQuad` do.
void SdlRenderer::submitGeometry(SDL_Texture* texture, SDL_BlendMode blend,
                                 const std::array<SDL_Vertex, 5>& vertices, int vertexCount,
                                 const int* indices, int indexCount) {
  DrawCommand shape;
  shape.kind = DrawCommand::Kind::Geometry;
  shape.texture = texture;
  shape.blend = blend;
  shape.vertices = vertices;
  shape.vertexCount = vertexCount;
  shape.indices = indices;
  shape.indexCount = indexCount;
  submit(shape);
}

void SdlRenderer::copyUpright(SDL_Texture* texture, SDL_BlendMode blend,
                              const std::array<SDL_Vertex, 5>& v, SDL_Color color,
                              ScaledCopies* copies) {
  int width = 0;
  int height = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0)
    return;
  // Corners 0 and 2 are opposite; which of them is on the left or the top says how to flip.
  const SDL_Vertex& a = v[0];
  const SDL_Vertex& b = v[2];
  // The copy truncates its target's corner and size apart, which leaves a column between
  // quads that share a fractional edge; each edge rounds to a pixel border on its own instead,
  // as the triangle filler and the clips place them.
  const auto border = [](float edge) { return static_cast<float>(std::lround(edge)); };
  // Two quads that meet at 10.5 both round that edge to 11, so one ends where the other begins.
  const float targetLeft = border(std::min(a.position.x, b.position.x));
  const float targetTop = border(std::min(a.position.y, b.position.y));
  const SDL_FRect target{targetLeft, targetTop,
                         border(std::max(a.position.x, b.position.x)) - targetLeft,
                         border(std::max(a.position.y, b.position.y)) - targetTop};
  // A quad thinner than a pixel can round to nothing: edges at 10.6 and 11.3 both become 11, and
  // it is not drawn.
  if (target.w <= 0 || target.h <= 0)
    return;
  // Sorts the texture coordinates by where they land on the target. On a mirrored node corner 0 is
  // on the right, so a full-width image gets `uLeft` 1 and `uRight` 0, which turns into a
  // horizontal flip below; the source rectangle itself is always taken from the smaller to the
  // larger value.
  const float uLeft = a.position.x <= b.position.x ? a.tex_coord.x : b.tex_coord.x;
  const float uRight = a.position.x <= b.position.x ? b.tex_coord.x : a.tex_coord.x;
  const float vTop = a.position.y <= b.position.y ? a.tex_coord.y : b.tex_coord.y;
  const float vBottom = a.position.y <= b.position.y ? b.tex_coord.y : a.tex_coord.y;
  // Fractions came from dividing pixels by the size, and multiplying back can end just under the
  // whole number. Rounding gives pixel 32 again where a cast could give 31.
  const auto pixel = [](float fraction, int size) {
    return static_cast<int>(std::lround(fraction * static_cast<float>(size)));
  };
  const int left = pixel(std::min(uLeft, uRight), width);
  const int top = pixel(std::min(vTop, vBottom), height);
  const SDL_Rect source{left, top, pixel(std::max(uLeft, uRight), width) - left,
                        pixel(std::max(vTop, vBottom), height) - top};
  int flip = SDL_FLIP_NONE;
  if (uLeft > uRight)
    flip |= SDL_FLIP_HORIZONTAL;
  if (vTop > vBottom)
    flip |= SDL_FLIP_VERTICAL;
  // The target's edges are whole by now, so these casts lose nothing.
  const int targetWidth = static_cast<int>(target.w);
  const int targetHeight = static_cast<int>(target.h);
  if (copies != nullptr &&
      (flip != SDL_FLIP_NONE || source.w != targetWidth || source.h != targetHeight)) {
    // The same stretch (and flip) as below, made once and copied one to one from then on,
    // blending only where the picture lets something through.
    const ScaledCopy* copy =
        copies->find(renderer_.get(), texture, source, targetWidth, targetHeight, frames_, flip);
    if (copy != nullptr) {
      applyClip();  // making a copy drew into another target
      // A texture made in this frame may sit at the address of one freed earlier, so an equal
      // pointer does not prove equal pixels.
      if (copy->madeOnFrame == frames_)
        commands_.noteTextureChanged(copy->texture);
      const SDL_Point at{static_cast<int>(target.x), static_cast<int>(target.y)};
      for (const CopyPart& part : scaledCopyParts(*copy, at, blend, color))
        submitCopy(copy->texture, part.blend, color, part.part,
                   {static_cast<float>(part.to.x), static_cast<float>(part.to.y),
                    static_cast<float>(part.to.w), static_cast<float>(part.to.h)},
                   SDL_FLIP_NONE);
      return;
    }
  }
  // Not kept (yet), and small enough not to hold much: stretched through the scratch
  // textures, as a kept copy would be.
  if (copies != nullptr && static_cast<long>(targetWidth) * targetHeight <= kMostScratchPixels &&
      (flip != SDL_FLIP_NONE || source.w != targetWidth || source.h != targetHeight)) {
    // The limit is 262,144 target pixels: a stretch to 600 x 400 goes this way, one to 600 x 600
    // does not.
    DrawCommand stretch;
    stretch.kind = DrawCommand::Kind::Stretch;
    stretch.texture = texture;
    stretch.blend = blend;
    stretch.color = color;
    stretch.source = source;
    stretch.target = target;
    stretch.flip = flip;
    stretch.scratch = &scratch_;
    submit(stretch);
    return;
  }
  // Left for one-to-one copies without a flip, for callers that pass no `copies`, and for
  // stretches above the scratch limit.
  submitCopy(texture, blend, color, source, target, flip);
}

void SdlRenderer::submitCopy(SDL_Texture* texture, SDL_BlendMode blend, SDL_Color color,
                             const SDL_Rect& source, const SDL_FRect& target, int flip) {
  DrawCommand copy;
  copy.kind = DrawCommand::Kind::Copy;
  copy.texture = texture;
  copy.blend = blend;
  copy.color = color;
  copy.source = source;
  copy.target = target;
  copy.flip = flip;
  submit(copy);
}

// Never returns null, but the texture inside may be null after a failed load, so callers test
// that. The result is owned by `texture` and lasts until its backend data is replaced.
GpuTexture* SdlRenderer::imageTexture(Texture& texture) {
  auto* data = dynamic_cast<GpuTexture*>(texture.backendData());
  // Data made for another renderer cannot be drawn with this one, so it is replaced by a new load.
  if (data != nullptr && data->belongsTo(renderer_))
    return data;
  if (software_) {
    if (const std::optional<DecodedPng> decoded =
            decodePngIntoTexture(renderer_.get(), texture.fullPath())) {
      auto fresh = std::make_unique<GpuTexture>(renderer_, prepared(decoded->texture));
      fresh->opaque = decoded->opaque;
      // Taken before the move, which leaves `fresh` empty.
      GpuTexture* made = fresh.get();
      texture.setBackendData(std::move(fresh));
      return made;
    }
  }
  // Reached with other renderers, and in software when the file could not be decoded straight into
  // a texture.
  SurfaceHandle image(IMG_Load(texture.fullPath().c_str()));
  SDL_Texture* loaded =
      image ? prepared(SDL_CreateTextureFromSurface(renderer_.get(), image.get())) : nullptr;
  if (loaded == nullptr) {
    Log::warn("sdl", "cannot load texture %s: %s", texture.fullPath().c_str(),
              image ? SDL_GetError() : IMG_GetError());
  }
  // A failed load is remembered too, so a broken file is tried once.
  commands_.noteTextureChanged(loaded);
  auto fresh = std::make_unique<GpuTexture>(renderer_, loaded);
  // The null test comes first because the image itself may be missing; a loaded texture proves
  // there is a surface to scan.
  fresh->opaque = loaded != nullptr && isOpaque(image.get());
  GpuTexture* made = fresh.get();
  texture.setBackendData(std::move(fresh));
  return made;
}

void SdlRenderer::drawTexturedQuad(const TexturedQuad& quad) {
  fillPending();
  if (clippedAway())
    return;
  if (quad.texture == nullptr || quad.opacity == 0)
    return;
  GpuTexture* image = imageTexture(*quad.texture);
  SDL_Texture* texture = image->textureFor(renderer_);
  if (texture == nullptr)
    return;
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  if (width <= 0 || height <= 0)
    return;
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float left = quad.source.minX() / w;
  const float right = quad.source.maxX() / w;
  const float top = quad.source.minY() / h;
  const float bottom = quad.source.maxY() / h;
  const Rect& d = quad.destination;
  // Destination y runs up while texture v runs down, so the corners at `minY` take `bottom`. A 64
  // x 64 region at (32, 0) of a 128 x 128 texture gives u from 0.25 to 0.75 and v from 0 to 0.5.
  Quad corners{
      Corner{{d.minX(), d.minY()}, {left, bottom}}, Corner{{d.maxX(), d.minY()}, {right, bottom}},
      Corner{{d.maxX(), d.maxY()}, {right, top}}, Corner{{d.minX(), d.maxY()}, {left, top}}};
  if (quad.rotated) {
    // Turned clockwise into the sheet: the picture's top edge runs down the region's right side.
    corners[0].uv = {left, top};
    // Between the two bottom corners only v changes now, which is what `swapsAxes` looks for on an
    // upright node; in software such a region is therefore drawn as four triangles.
    corners[1].uv = {left, bottom};
    corners[2].uv = {right, bottom};
    corners[3].uv = {right, top};
  }
  drawQuad(texture, corners, quad.transform,
           SDL_Color{quad.tint.r, quad.tint.g, quad.tint.b, quad.opacity}, image->opaque,
           &image->copies);
}

void SdlRenderer::drawSolidRect(const SolidRect& rect) {
  fillPending();
  if (clippedAway())
    return;
  if (rect.color.a == 0)
    return;
  const Rect& d = rect.destination;
  const Quad corners{Corner{{d.minX(), d.minY()}, {0, 0}}, Corner{{d.maxX(), d.minY()}, {0, 0}},
                     Corner{{d.maxX(), d.maxY()}, {0, 0}}, Corner{{d.minX(), d.maxY()}, {0, 0}}};
  // Without a texture both software branches in `drawQuad` are passed over, so the rectangle is
  // two blended triangles under any transform, and the zero texture coordinates are never sampled.
  drawQuad(nullptr, corners, rect.transform,
           SDL_Color{rect.color.r, rect.color.g, rect.color.b, rect.color.a});
}

SDL_Texture* SdlRenderer::labelTexture(const Label& label, float labelScale) {
  const float scale = pixelsPerPoint() * labelScale;
  auto* data = dynamic_cast<GpuTexture*>(label.backendData());
  // The pixels are used again only for the same renderer, text revision and scale. The scale can
  // be compared exactly because it moves in quarter steps: at 2 pixels per point, a label shown at
  // 1.25 asks for 2.5 each time.
  if (data != nullptr && data->belongsTo(renderer_) && data->revision == label.revision() &&
      data->scale == scale) {
    return data->textureFor(renderer_);
  }
  TextEngine* engine = textEngine();
  // Nothing is stored here, so the label is tried again once there is a text engine.
  if (engine == nullptr)
    return nullptr;
  const TextBitmap bitmap = engine->rasterize(label.style(), scale);
  SDL_Texture* made = nullptr;
  if (bitmap.width > 0 && bitmap.height > 0) {
    made = prepared(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                      SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (made != nullptr)
      SDL_UpdateTexture(made, nullptr, bitmap.rgba.data(), bitmap.width * 4);
  }
  commands_.noteTextureChanged(made);
  // Stored even when there is no texture, as for an empty bitmap, so the label is not rasterized
  // again until its revision or scale changes.
  auto fresh = std::make_unique<GpuTexture>(renderer_, made);
  fresh->revision = label.revision();
  fresh->scale = scale;
  label.setBackendData(std::move(fresh));
  return made;
}

void SdlRenderer::drawLabel(const LabelDraw& draw) {
  fillPending();
  if (clippedAway())
    return;
  if (draw.label == nullptr || draw.opacity == 0)
    return;
  SDL_Texture* texture = labelTexture(*draw.label, labelScaleOf(draw.transform));
  if (texture == nullptr)
    return;
  const Rect& d = draw.destination;
  const Quad corners{Corner{{d.minX(), d.minY()}, {0, 1}}, Corner{{d.maxX(), d.minY()}, {1, 1}},
                     Corner{{d.maxX(), d.maxY()}, {1, 0}}, Corner{{d.minX(), d.maxY()}, {0, 0}}};
  // Asked for after `labelTexture`, which may just have replaced the data; the scaled copies have
  // to be those of the texture being drawn.
  auto* pixels = dynamic_cast<GpuTexture*>(draw.label->backendData());
  // White leaves the bitmap's own colours unchanged, and passing false for opaque keeps blending
  // on for the gaps around the glyphs.
  drawQuad(texture, corners, draw.transform, SDL_Color{255, 255, 255, draw.opacity}, false,
           pixels != nullptr ? &pixels->copies : nullptr);
}

}  // namespace engine::sdl
