/*
 * Records a frame's draw calls and redraws only the rectangles where they differ from the frame
 * before. Calls are gathered between begin() and finish(); finish() matches them in order against
 * the previous list, collects the bounds of unmatched calls from both, widens these where a clip
 * would alter the result, and replays the calls that meet each rectangle. It draws the whole
 * output instead when the old pixels can't be relied on or too much changed. The recorded list
 * then becomes the one to compare with next.
 */
#include "engine/backends/sdl/FrameCommands.h"

#include <algorithm>
#include <cstring>

namespace engine::sdl {

namespace {

// How far ahead in the frame before a call is looked for: a frame rarely adds or drops more
// calls at one place, and beyond it the rest is drawn again anyway.
constexpr std::size_t kLookAhead = 64;
// With more than this share of the target changed, drawing it whole costs no more.
constexpr double kWholeShare = 0.6;

long area(const SDL_Rect& r) {
  return static_cast<long>(r.w) * r.h;
}

bool isEmpty(const SDL_Rect& r) {
  return r.w <= 0 || r.h <= 0;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool sameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
         sameColor(a.color, b.color);
}

void runCommand(SDL_Renderer* renderer, const DrawCommand& command, const SDL_Rect& within) {
  SDL_Rect clip{0, 0, 0, 0};
  // Nothing of the call lies in the asked place, so the renderer's state is left untouched too.
  if (SDL_IntersectRect(&command.clip, &within, &clip) == SDL_FALSE)
    return;
  SDL_RenderSetClipRect(renderer, &clip);
  const SDL_Color& c = command.color;
  switch (command.kind) {
    case DrawCommand::Kind::Fill:
      SDL_SetRenderDrawBlendMode(renderer, command.blend);
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer, &command.target);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      break;
    case DrawCommand::Kind::Copy: {
      SDL_SetTextureBlendMode(command.texture, command.blend);
      SDL_SetTextureColorMod(command.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(command.texture, c.a);
      SDL_RenderCopyExF(renderer, command.texture, &command.source, &command.target, 0, nullptr,
                        static_cast<SDL_RendererFlip>(command.flip));
      // Colour and alpha modulation stay with the texture, so they are put back to neutral;
      // otherwise a later copy that sets none of its own would come out tinted.
      SDL_SetTextureColorMod(command.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(command.texture, 255);
      break;
    }
    case DrawCommand::Kind::Stretch: {
      const SDL_FRect& t = command.target;
      const SDL_Rect target{static_cast<int>(t.x), static_cast<int>(t.y), static_cast<int>(t.w),
                            static_cast<int>(t.h)};
      command.scratch->draw(renderer, command.texture, command.source, target, command.flip,
                            command.blend, command.color, clip);
      break;
    }
    case DrawCommand::Kind::Geometry:
      // An untextured shape takes its blending from the renderer's draw mode, a textured one from
      // its texture.
      if (command.texture != nullptr)
        SDL_SetTextureBlendMode(command.texture, command.blend);
      else
        SDL_SetRenderDrawBlendMode(renderer, command.blend);
      SDL_RenderGeometry(renderer, command.texture, command.vertices.data(), command.vertexCount,
                         command.indices, command.indexCount);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      break;
  }
}

}  // namespace

// Floats are compared exactly, so a shift by a fraction of a pixel counts as a change. Textures
// are compared by pointer only; new pixels in the same texture are caught by touched() instead.
bool sameDrawing(const DrawCommand& a, const DrawCommand& b) {
  if (a.kind != b.kind || a.texture != b.texture || a.blend != b.blend ||
      !sameColor(a.color, b.color) || !sameRect(a.clip, b.clip) || !sameRect(a.bounds, b.bounds))
    return false;
  switch (a.kind) {
    case DrawCommand::Kind::Fill:
      return a.target.x == b.target.x && a.target.y == b.target.y && a.target.w == b.target.w &&
             a.target.h == b.target.h;
    case DrawCommand::Kind::Copy:
    case DrawCommand::Kind::Stretch:
      return sameRect(a.source, b.source) && a.flip == b.flip && a.target.x == b.target.x &&
             a.target.y == b.target.y && a.target.w == b.target.w && a.target.h == b.target.h;
    case DrawCommand::Kind::Geometry:
      // The index tables are static, so comparing their addresses is enough. Only the vertices in
      // use are compared, not the rest of the array.
      if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || a.indices != b.indices)
        return false;
      for (int i = 0; i < a.vertexCount; ++i) {
        if (!sameVertex(a.vertices[static_cast<std::size_t>(i)],
                        b.vertices[static_cast<std::size_t>(i)]))
          return false;
      }
      return true;
  }
  return false;
}

void addChangedRect(std::vector<SDL_Rect>& rects, const SDL_Rect& rect) {
  if (isEmpty(rect))
    return;
  SDL_Rect merged = rect;
  // Merging may make a rectangle that now meets others: go round until none does.
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      SDL_Rect both{0, 0, 0, 0};
      SDL_UnionRect(&rects[i], &merged, &both);
      SDL_Rect overlap{0, 0, 0, 0};
      const long shared =
          SDL_IntersectRect(&rects[i], &merged, &overlap) == SDL_TRUE ? area(overlap) : 0;
      // One rectangle when it costs at most a little more than the two (a few rows of pixels
      // of slack, as every call drawn again in a rectangle costs its own overhead too).
      if (area(both) <= area(rects[i]) + area(merged) - shared + 4096) {
        merged = both;
        // Each merge takes one rectangle out of the list, so the rounds come to an end. The search
        // restarts because the larger rectangle may now meet ones already passed.
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
        again = true;
        break;
      }
    }
  }
  rects.push_back(merged);
}

// touched_ is left alone: textures noted since the last finish() must still count for this frame.
void FrameCommands::begin() {
  current_.clear();
}

void FrameCommands::add(DrawCommand command) {
  if (!isEmpty(command.bounds))
    current_.push_back(command);
}

void FrameCommands::noteTextureChanged(SDL_Texture* texture) {
  if (texture != nullptr && std::find(touched_.begin(), touched_.end(), texture) == touched_.end())
    touched_.push_back(texture);
}

bool FrameCommands::touched(const DrawCommand& command) const {
  return command.texture != nullptr &&
         std::find(touched_.begin(), touched_.end(), command.texture) != touched_.end();
}

// Both lists are walked in order. With A B C before and A C now, C matches two places on, B's
// bounds are marked as removed, and matching goes on after C. With A X B C now, X finds no match
// and is marked, while B still matches where it stood.
void FrameCommands::findChanges(const SDL_Rect& output) {
  changed_.clear();
  std::size_t next = 0;  // the first call of the frame before not matched yet
  for (const DrawCommand& now : current_) {
    bool matched = false;
    // A call with a touched texture is not matched at all, so its old and its new bounds both end
    // up marked.
    if (!touched(now)) {
      const std::size_t end = std::min(previous_.size(), next + kLookAhead);
      for (std::size_t k = next; k < end && !matched; ++k) {
        if (!sameDrawing(now, previous_[k]))
          continue;
        for (; next < k; ++next)
          addChangedRect(changed_, previous_[next].bounds);
        next = k + 1;
        matched = true;
      }
    }
    if (!matched)
      addChangedRect(changed_, now.bounds);
  }
  for (; next < previous_.size(); ++next)
    addChangedRect(changed_, previous_[next].bounds);
  // Bounds may reach beyond the target; only the part inside it counts, and what is left empty is
  // dropped.
  for (SDL_Rect& rect : changed_) {
    SDL_Rect inside{0, 0, 0, 0};
    SDL_IntersectRect(&rect, &output, &inside);
    rect = inside;
  }
  changed_.erase(std::remove_if(changed_.begin(), changed_.end(), isEmpty), changed_.end());
}

// A stretched or turned call drawn under a clip that cuts it may sample its texture a little
// differently from the same call drawn whole, so a changed place that cuts one takes it whole.
void FrameCommands::growOverInexact() {
  for (bool grown = true; grown;) {
    grown = false;
    for (const DrawCommand& command : current_) {
      if (command.exact)
        continue;
      for (SDL_Rect& rect : changed_) {
        if (SDL_HasIntersection(&rect, &command.bounds) == SDL_TRUE &&
            !contains(rect, command.bounds)) {
          SDL_Rect both{0, 0, 0, 0};
          SDL_UnionRect(&rect, &command.bounds, &both);
          rect = both;
          grown = true;
        }
      }
    }
    // Growing may make rectangles overlap, so they are merged anew. A merged one can cut another
    // inexact call, which is why a further round follows any growth.
    if (grown) {
      std::vector<SDL_Rect> rects;
      rects.swap(changed_);
      for (const SDL_Rect& rect : rects)
        addChangedRect(changed_, rect);
    }
  }
}

void FrameCommands::finish(SDL_Renderer* renderer, const SDL_Rect& output) {
  if (!sameRect(output, output_))
    whole_ = true;
  output_ = output;
  // Drawing only some places relies on an opaque first call under every pixel.
  if (current_.empty() || !current_.front().exact || current_.front().blend != SDL_BLENDMODE_NONE ||
      !contains(current_.front().bounds, output))
    whole_ = true;
  if (!whole_) {
    findChanges(output);
    growOverInexact();
    long changedArea = 0;
    for (const SDL_Rect& rect : changed_)
      changedArea += area(rect);
    // For an output of 750x1334, about a million pixels, the limit is 600300 changed ones.
    if (static_cast<double>(changedArea) > kWholeShare * static_cast<double>(area(output)))
      whole_ = true;
  }
  drewWhole_ = whole_;
  if (whole_) {
    // Keeps changed() true for a whole frame as well: one rectangle, the output.
    changed_.assign(1, output);
    for (const DrawCommand& command : current_)
      runCommand(renderer, command, output);
  } else {
    for (const SDL_Rect& rect : changed_) {
      // Calls keep their recorded order within each rectangle, so what lay on top stays on top.
      for (const DrawCommand& command : current_) {
        if (SDL_HasIntersection(&rect, &command.bounds) == SDL_TRUE)
          runCommand(renderer, command, rect);
      }
    }
  }
  // The swap keeps both lists' storage for reuse. The notes and the whole-frame request are used
  // up here, so whatever arrives from now on applies to the next frame.
  previous_.swap(current_);
  current_.clear();
  touched_.clear();
  whole_ = false;
}

// Passing the call's own clip as the limit leaves that clip unchanged; an empty one draws nothing.
void drawCommandNow(SDL_Renderer* renderer, const DrawCommand& command) {
  runCommand(renderer, command, command.clip);
}

}  // namespace engine::sdl
