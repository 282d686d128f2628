#include "engine/backends/sdl/ScaledCopies.h"

#include <algorithm>

namespace engine::sdl {

namespace {

// Frames a copy stays without being drawn: a scene's sprites are drawn every frame they show.
constexpr std::uint64_t kUnusedFrames = 120;
// A texture drawn at more sizes than this is not a sheet of steady sprites (a match's board
// sheet, its pieces hopping and the seat on turn pulsing, is drawn at some eighty).
constexpr std::size_t kMostCopies = 256;
// Pixels all copies of a texture may hold: a pulse through many large sizes (the turn marker
// at a tall phone's scale takes about 600 KB a size) keeps only what fits, and draws the rest
// stretched.
constexpr long kMostPixels = 1L << 20;

// The pixels of the current target (width x height), empty when unread.
std::vector<Uint32> readPixels(SDL_Renderer* renderer, int width, int height) {
  std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) !=
      0) {
    pixels.clear();
  }
  return pixels;
}

// The pixels turned over as a flipped draw turns them: mirrored left to right, top to bottom.
void flipPixels(std::vector<Uint32>& pixels, int width, int height, int flip) {
  const auto w = static_cast<std::size_t>(width);
  const auto h = static_cast<std::size_t>(height);
  if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
    for (std::size_t y = 0; y < h; ++y)
      std::reverse(pixels.begin() + static_cast<std::ptrdiff_t>(y * w),
                   pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * w));
  }
  if ((flip & SDL_FLIP_VERTICAL) != 0) {
    for (std::size_t y = 0; y < h / 2; ++y)
      std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(y * w),
                       pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * w),
                       pixels.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * w));
  }
}

// Which of the pixels (width x height) show, and which are fully opaque; the core is the
// largest opaque rectangle across the middle row. Empty rectangles when unread.
void findShownParts(const std::vector<Uint32>& pixels, int width, int height, ScaledCopy& copy) {
  copy.shown = {0, 0, width, height};
  copy.core = {0, 0, 0, 0};
  if (pixels.empty())
    return;
  const auto alpha = [&](int x, int y) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)] >>
           24;
  };
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (alpha(x, y) != 0) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) {
    copy.shown = {0, 0, 0, 0};
    return;
  }
  copy.shown = {left, top, right - left + 1, bottom - top + 1};
  // Per row, the run of opaque pixels through the middle column (empty: first > last).
  const int middle = width / 2;
  std::vector<int> first(static_cast<std::size_t>(height)), last(first.size());
  for (int y = 0; y < height; ++y) {
    int l = middle, r = middle;
    if (alpha(middle, y) != 255) {
      first[static_cast<std::size_t>(y)] = 1, last[static_cast<std::size_t>(y)] = 0;
      continue;
    }
    while (l > 0 && alpha(l - 1, y) == 255)
      --l;
    while (r + 1 < width && alpha(r + 1, y) == 255)
      ++r;
    first[static_cast<std::size_t>(y)] = l, last[static_cast<std::size_t>(y)] = r;
  }
  const int centre = height / 2;
  long best = 0;
  int upperL = 0, upperR = width - 1;
  for (int y0 = centre; y0 >= 0; --y0) {
    upperL = std::max(upperL, first[static_cast<std::size_t>(y0)]);
    upperR = std::min(upperR, last[static_cast<std::size_t>(y0)]);
    if (upperL > upperR)
      break;
    int l = upperL, r = upperR;
    for (int y1 = centre; y1 < height; ++y1) {
      l = std::max(l, first[static_cast<std::size_t>(y1)]);
      r = std::min(r, last[static_cast<std::size_t>(y1)]);
      if (l > r)
        break;
      const long area = static_cast<long>(r - l + 1) * (y1 - y0 + 1);
      if (area > best) {
        best = area;
        copy.core = {l, y0, r - l + 1, y1 - y0 + 1};
      }
    }
  }
}

// A texture of the pixels turned over as `flip` says, blended when drawn; null on failure.
SDL_Texture* flippedTexture(SDL_Renderer* renderer, std::vector<Uint32>& pixels, int width,
                            int height, int flip) {
  flipPixels(pixels, width, height, flip);
  SDL_Texture* made = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_STATIC, width, height);
  if (made == nullptr)
    return nullptr;
  if (SDL_UpdateTexture(made, nullptr, pixels.data(), width * 4) != 0) {
    SDL_DestroyTexture(made);
    return nullptr;
  }
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  return made;
}

}  // namespace

std::vector<CopyPart> scaledCopyParts(const ScaledCopy& copy, SDL_Point at, SDL_BlendMode blend,
                                      SDL_Color color) {
  std::vector<CopyPart> parts;
  const auto add = [&](const SDL_Rect& part, SDL_BlendMode mode) {
    if (part.w > 0 && part.h > 0)
      parts.push_back(CopyPart{part, {at.x + part.x, at.y + part.y, part.w, part.h}, mode});
  };
  const bool plain = color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
  const SDL_Rect& s = copy.shown;
  const SDL_Rect& k = copy.core;
  if (blend != SDL_BLENDMODE_BLEND || !plain || k.w <= 0 || k.h <= 0) {
    add(s, blend);
    return parts;
  }
  add(k, SDL_BLENDMODE_NONE);
  add({s.x, s.y, s.w, k.y - s.y}, SDL_BLENDMODE_BLEND);
  add({s.x, k.y + k.h, s.w, s.y + s.h - k.y - k.h}, SDL_BLENDMODE_BLEND);
  add({s.x, k.y, k.x - s.x, k.h}, SDL_BLENDMODE_BLEND);
  add({k.x + k.w, k.y, s.x + s.w - k.x - k.w, k.h}, SDL_BLENDMODE_BLEND);
  return parts;
}

ScaledCopies::~ScaledCopies() {
  for (const Copy& copy : copies_) {
    if (copy.made.texture != nullptr)
      SDL_DestroyTexture(copy.made.texture);
  }
}

std::size_t ScaledCopies::keptCount() const {
  return static_cast<std::size_t>(
      std::count_if(copies_.begin(), copies_.end(),
                    [](const Copy& copy) { return copy.made.texture != nullptr; }));
}

const ScaledCopy* ScaledCopies::find(SDL_Renderer* renderer, SDL_Texture* texture,
                                     const SDL_Rect& source, int width, int height,
                                     std::uint64_t frame, int flip) {
  const auto same = [&](const Copy& copy) {
    return copy.width == width && copy.height == height && copy.flip == flip &&
           SDL_RectEquals(&copy.source, &source);
  };
  auto found = std::find_if(copies_.begin(), copies_.end(), same);
  if (found == copies_.end()) {
    dropUnused(frame);
    if (copies_.size() >= kMostCopies)
      return nullptr;
    copies_.push_back(Copy{source, width, height, flip, frame, frame, {}});
    return nullptr;
  }
  found->lastDrawn = frame;
  if (found->made.texture == nullptr && found->firstDrawn != frame &&
      keptPixels() + static_cast<long>(width) * height <= kMostPixels) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_Texture* stretched = stretchedCopy(renderer, texture, source, width, height);
    std::vector<Uint32> pixels;
    if (stretched != nullptr && SDL_SetRenderTarget(renderer, stretched) == 0) {
      pixels = readPixels(renderer, width, height);
      SDL_SetRenderTarget(renderer, target);
    }
    if (stretched != nullptr && flip != SDL_FLIP_NONE) {
      // A flipped draw stretches the region as an upright one does, then turns the pixels
      // over exactly; so does its copy.
      SDL_DestroyTexture(stretched);
      stretched = pixels.empty() ? nullptr : flippedTexture(renderer, pixels, width, height, flip);
    }
    found->made.texture = stretched;
    found->made.madeOnFrame = frame;
    findShownParts(pixels, width, height, found->made);
  }
  return found->made.texture != nullptr ? &found->made : nullptr;
}

long ScaledCopies::keptPixels() const {
  long pixels = 0;
  for (const Copy& copy : copies_) {
    if (copy.made.texture != nullptr)
      pixels += static_cast<long>(copy.width) * copy.height;
  }
  return pixels;
}

void ScaledCopies::dropUnused(std::uint64_t frame) {
  const auto unused = [frame](const Copy& copy) { return frame - copy.lastDrawn > kUnusedFrames; };
  for (const Copy& copy : copies_) {
    if (unused(copy) && copy.made.texture != nullptr)
      SDL_DestroyTexture(copy.made.texture);
  }
  copies_.erase(std::remove_if(copies_.begin(), copies_.end(), unused), copies_.end());
}

SDL_Texture* stretchedCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                           int width, int height) {
  Uint32 format = 0;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0)
    return nullptr;
  SDL_Texture* made = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (made == nullptr)
    return nullptr;
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &blend);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  // The pixels as they are, stretched: tint, opacity and blending come with the frame's copy.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Rect whole{0, 0, width, height};
  const bool drawn = SDL_SetRenderTarget(renderer, made) == 0 &&
                     SDL_RenderSetClipRect(renderer, nullptr) == 0 &&
                     SDL_RenderCopy(renderer, texture, &source, &whole) == 0;
  SDL_SetRenderTarget(renderer, target);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  if (!drawn) {
    SDL_DestroyTexture(made);
    return nullptr;
  }
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  return made;
}

}  // namespace engine::sdl
