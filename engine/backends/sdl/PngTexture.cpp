#include "engine/backends/sdl/PngTexture.h"

#ifndef __EMSCRIPTEN__
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#endif

namespace engine::sdl {

#ifdef __EMSCRIPTEN__

std::optional<DecodedPng> decodePngIntoTexture(SDL_Renderer*, const std::string&) {
  return std::nullopt;  // the browser's renderer keeps its own copy of streaming pixels
}

#else

namespace {

// Larger sides are not a picture of this game; SDL_image may try them.
constexpr png_uint_32 kLargestSide = 16384;

// Plain data only: libpng leaves readInto by a long jump, which runs no destructor.
struct Reading {
  png_structp png = nullptr;
  png_infop info = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool opaque = false;
};

[[noreturn]] void onError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

bool readInto(Reading& reading) {
  png_structp png = reading.png;
  png_infop info = reading.info;
  if (setjmp(png_jmpbuf(png)) != 0)
    return false;
  png_read_info(png, info);
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int depth = 0;
  int colour = 0;
  int interlace = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
  if (width > kLargestSide || height > kLargestSide)
    return false;
  // A palette or colour made see-through by a tRNS chunk SDL_image keeps as a colour key,
  // which the renderer turns into another format: it is left to SDL_image.
  if (interlace != PNG_INTERLACE_NONE || png_get_valid(png, info, PNG_INFO_tRNS) != 0)
    return false;
  const bool alpha = (colour & PNG_COLOR_MASK_ALPHA) != 0;
  // Eight bits a channel, four channels: RGBA as it is (SDL's blender rounds otherwise for
  // other formats, so pictures with alpha keep the one SDL_image gives), an opaque file in the
  // software target's own format with its alpha full (BGRA bytes on a little-endian machine),
  // so that copying or stretching it into a picture or the frame swizzles nothing, and SDL
  // stretches it inside the target without converting it into two surfaces first.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  if (!alpha) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    png_set_bgr(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
#else
    png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
#endif
  }
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4)
    return false;
  reading.texture = SDL_CreateTexture(
      reading.renderer, alpha ? kDecodedFormatWithAlpha : kDecodedOpaqueFormat,
      SDL_TEXTUREACCESS_STREAMING, static_cast<int>(width), static_cast<int>(height));
  void* pixels = nullptr;
  int pitch = 0;
  if (reading.texture == nullptr || SDL_LockTexture(reading.texture, nullptr, &pixels, &pitch) != 0)
    return false;
  Uint8 everyAlpha = 255;
  for (png_uint_32 y = 0; y < height; ++y) {
    auto* row = static_cast<png_bytep>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch;
    png_read_row(png, row, nullptr);
    if (alpha) {
      for (png_uint_32 x = 0; x < width; ++x)
        everyAlpha &= row[4 * x + 3];
    }
  }
  SDL_UnlockTexture(reading.texture);
  png_read_end(png, nullptr);
  reading.opaque = everyAlpha == 255;
  return true;
}

}  // namespace

std::optional<DecodedPng> decodePngIntoTexture(SDL_Renderer* renderer, const std::string& path) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file)
    return std::nullopt;
  Reading reading;
  reading.renderer = renderer;
  reading.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  reading.info = reading.png != nullptr ? png_create_info_struct(reading.png) : nullptr;
  bool read = false;
  if (reading.info != nullptr) {
    png_init_io(reading.png, file.get());
    read = readInto(reading);
  }
  png_destroy_read_struct(&reading.png, reading.info != nullptr ? &reading.info : nullptr, nullptr);
  if (!read) {
    if (reading.texture != nullptr)
      SDL_DestroyTexture(reading.texture);
    return std::nullopt;
  }
  return DecodedPng{reading.texture, reading.opaque};
}

#endif

}  // namespace engine::sdl
