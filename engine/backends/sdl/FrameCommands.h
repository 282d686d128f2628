#pragma once

#include "engine/backends/sdl/StretchScratch.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine::sdl {

// One call of a frame's drawing into the target, as SDL is asked to do it.
struct DrawCommand {
  // Stretch: a copy stretched (and flipped) whole through `scratch`, then copied one to one.
  enum class Kind : std::uint8_t { Fill, Copy, Geometry, Stretch };
  Kind kind = Kind::Fill;
  SDL_Texture* texture = nullptr;  // null for a fill or an untextured shape
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Color color{255, 255, 255, 255};  // the fill's, or the texture's colour and alpha
  SDL_Rect clip{0, 0, 0, 0};            // target pixels
  SDL_Rect source{0, 0, 0, 0};          // a copy's texture pixels
  SDL_FRect target{0, 0, 0, 0};         // a fill's or a copy's target pixels
  int flip = SDL_FLIP_NONE;
  StretchScratch* scratch = nullptr;
  std::array<SDL_Vertex, 5> vertices{};
  int vertexCount = 0;
  const int* indices = nullptr;  // static tables of the renderer
  int indexCount = 0;
  // The pixels it may change (inside its clip), and whether any part of it, drawn under a
  // smaller clip, gives the same pixels as drawing it whole (fills and one-to-one copies).
  SDL_Rect bounds{0, 0, 0, 0};
  bool exact = false;
};

bool sameDrawing(const DrawCommand& a, const DrawCommand& b);
// Draws the call at once, under its own clip.
void drawCommandNow(SDL_Renderer* renderer, const DrawCommand& command);

// The draw calls of a frame into a target that keeps its pixels between frames. A frame is
// recorded, then compared with the one before: only where a call was added, removed or
// changed (or its texture's pixels were made anew) is the frame drawn again, by every call
// that touches those places, in order. A pixel that no changed call touches is covered by the
// same calls in the same order as before, so it would be drawn the same.
class FrameCommands {
 public:
  void begin();
  void add(DrawCommand command);
  // A texture made or drawn into since the last frame: calls with it count as changed.
  void noteTextureChanged(SDL_Texture* texture);
  // The next frame is drawn whole (the target's pixels were lost, or it moved).
  void invalidate() { whole_ = true; }
  // Draws what changed of the recorded frame into `output` (target pixels) and keeps it.
  void finish(SDL_Renderer* renderer, const SDL_Rect& output);

  // What the last frame drew: all of the target, or these rectangles (none when nothing
  // changed).
  bool drewWhole() const { return drewWhole_; }
  const std::vector<SDL_Rect>& changed() const { return changed_; }

 private:
  bool touched(const DrawCommand& command) const;
  void findChanges(const SDL_Rect& output);
  void growOverInexact();
  void run(SDL_Renderer* renderer, const DrawCommand& command, const SDL_Rect& within) const;

  std::vector<DrawCommand> current_;
  std::vector<DrawCommand> previous_;
  std::vector<SDL_Texture*> touched_;
  std::vector<SDL_Rect> changed_;
  SDL_Rect output_{0, 0, 0, 0};
  bool whole_ = true;
  bool drewWhole_ = false;
};

// Adds `rect` to a few rectangles, merging those that overlap or lie so close that one
// rectangle around both costs little more than the two.
void addChangedRect(std::vector<SDL_Rect>& rects, const SDL_Rect& rect);

}  // namespace engine::sdl
