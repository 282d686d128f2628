// Pictures decoded straight into a texture hold the same pixels as through SDL_image, opaque
// ones in the software target's own format, and draw the same, stretched too; what this does
// not read is left to SDL_image.
#include "engine/backends/sdl/PngTexture.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/testing/TempDir.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace engine::sdl {
namespace {

struct PngCase {
  const char* name;
  int colour;  // PNG_COLOR_TYPE_*
  int depth;
  bool transparentIndex;  // a palette whose first entry is see-through (left to SDL_image)
  bool interlaced;        // left to SDL_image
  bool opaque;
};

// A 7 x 5 picture of the kind asked for, with varied pixels (and some see-through ones where
// the kind has alpha), written by libpng.
bool writePng(const std::string& path, const PngCase& kind) {
  constexpr int kWidth = 7;
  constexpr int kHeight = 5;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr)
    return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, kWidth, kHeight, kind.depth, kind.colour,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (kind.colour == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[4] = {{0, 0, 0}, {250, 10, 20}, {30, 200, 40}, {5, 60, 255}};
    png_set_PLTE(png, info, palette, 4);
    if (kind.transparentIndex) {
      png_byte alpha[1] = {0};
      png_set_tRNS(png, info, alpha, 1, nullptr);
    }
  }
  png_write_info(png, info);
  const int channels = png_get_channels(png, info);
  const int bytesPerSample = kind.depth == 16 ? 2 : 1;
  const std::size_t rowBytes = static_cast<std::size_t>(kWidth * channels * bytesPerSample);
  std::vector<png_byte> pixels(rowBytes * kHeight);
  std::vector<png_bytep> rows;
  for (int y = 0; y < kHeight; ++y) {
    png_bytep row = pixels.data() + rowBytes * static_cast<std::size_t>(y);
    rows.push_back(row);
    for (std::size_t i = 0; i < rowBytes; ++i) {
      const int sample = static_cast<int>(i) / bytesPerSample;
      const int pixel = sample / channels;
      int value = (37 * sample + 91 * y + 13) % 256;
      if ((kind.colour & PNG_COLOR_MASK_ALPHA) != 0 && sample % channels == channels - 1)
        value = (pixel + y) % 3 == 0 ? 0 : (pixel + y) % 3 == 1 ? 128 : 255;
      if (kind.colour == PNG_COLOR_TYPE_PALETTE)
        value = (sample + y) % 4;
      row[i] = static_cast<png_byte>(value);
    }
  }
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

class PngTexture : public ::testing::TestWithParam<PngCase> {
 protected:
  void SetUp() override {
    target_.reset(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer_ = SDL_CreateSoftwareRenderer(target_.get());
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override { SDL_DestroyRenderer(renderer_); }

  // Every pixel of the texture as the software renderer holds it, and its format.
  static std::vector<Uint8> bytesOf(SDL_Texture* texture, Uint32* format) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, format, nullptr, &width, &height);
    std::vector<Uint8> bytes;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
      return bytes;
    for (int y = 0; y < height; ++y) {
      const auto* row = static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch;
      bytes.insert(bytes.end(), row, row + 4 * width);
    }
    SDL_UnlockTexture(texture);
    return bytes;
  }

  SurfaceHandle target_;
  SDL_Renderer* renderer_ = nullptr;
  engine::test::TempDir dir_;
};

// SDL_image's pixels of the file in the format given, row after row.
std::vector<Uint8> sdlImageBytes(const std::string& path, Uint32 format) {
  SurfaceHandle image(IMG_Load(path.c_str()));
  SurfaceHandle converted(image ? SDL_ConvertSurfaceFormat(image.get(), format, 0) : nullptr);
  std::vector<Uint8> bytes;
  for (int y = 0; converted && y < converted->h; ++y) {
    const auto* row = static_cast<const Uint8*>(converted->pixels) +
                      static_cast<std::ptrdiff_t>(y) * converted->pitch;
    bytes.insert(bytes.end(), row, row + 4 * converted->w);
  }
  return bytes;
}

TEST_P(PngTexture, HoldsWhatSdlImageMakesOfTheFileInTheTargetsFormat) {
  const PngCase& kind = GetParam();
  const std::string path = dir_.file(std::string(kind.name) + ".png");
  ASSERT_TRUE(writePng(path, kind));
  const std::optional<DecodedPng> decoded = decodePngIntoTexture(renderer_, path);
  if (kind.interlaced || kind.transparentIndex) {
    EXPECT_FALSE(decoded) << "left to SDL_image";
    return;
  }
  ASSERT_TRUE(decoded);
  Uint32 decodedFormat = 0;
  const std::vector<Uint8> mine = bytesOf(decoded->texture, &decodedFormat);
  // No alpha in the file: the target's format, alpha full. With alpha: RGBA32, whose blending
  // SDL rounds as it did.
  const bool withAlpha = (kind.colour & PNG_COLOR_MASK_ALPHA) != 0;
  const Uint32 expected =
      withAlpha ? static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32) : target_->format->format;
  EXPECT_EQ(SDL_GetPixelFormatName(decodedFormat), std::string(SDL_GetPixelFormatName(expected)));
  EXPECT_EQ(mine, sdlImageBytes(path, expected));
  EXPECT_EQ(decoded->opaque, kind.opaque);
  SDL_DestroyTexture(decoded->texture);
}

// Stretched past the target's edges, as the match's backdrop is, and one to one, the decoded
// picture gives the pixels of the texture SDL_image's surface made before (RGB888 for an
// opaque file, RGBA32 with alpha), opaque ones copied plainly as the renderer copies them.
TEST_P(PngTexture, DrawsAsTheTextureSdlImageMade) {
  const PngCase& kind = GetParam();
  const std::string path = dir_.file(std::string(kind.name) + ".png");
  ASSERT_TRUE(writePng(path, kind));
  const std::optional<DecodedPng> decoded = decodePngIntoTexture(renderer_, path);
  if (!decoded)
    return;
  SurfaceHandle image(IMG_Load(path.c_str()));
  ASSERT_TRUE(image);
  SDL_Texture* usual = SDL_CreateTextureFromSurface(renderer_, image.get());
  ASSERT_NE(usual, nullptr);
  const auto drawn = [this, &kind](SDL_Texture* texture, const SDL_Rect& where) {
    SDL_SetTextureBlendMode(texture, kind.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(renderer_, 90, 40, 200, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture, nullptr, &where);
    SDL_RenderFlush(renderer_);
    const auto* pixels = static_cast<const Uint8*>(target_->pixels);
    return std::vector<Uint8>(pixels, pixels + target_->pitch * target_->h);
  };
  for (const SDL_Rect& where : {SDL_Rect{-3, -1, 22, 13}, SDL_Rect{2, 3, 13, 9},
                                SDL_Rect{4, 4, 7, 5}, SDL_Rect{1, 2, 5, 3}}) {
    EXPECT_EQ(drawn(decoded->texture, where), drawn(usual, where))
        << where.x << "," << where.y << " " << where.w << "x" << where.h;
  }
  SDL_DestroyTexture(usual);
  SDL_DestroyTexture(decoded->texture);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PngTexture,
    ::testing::Values(PngCase{"Rgba", PNG_COLOR_TYPE_RGBA, 8, false, false, false},
                      PngCase{"Rgb", PNG_COLOR_TYPE_RGB, 8, false, false, true},
                      PngCase{"Rgb16", PNG_COLOR_TYPE_RGB, 16, false, false, true},
                      PngCase{"Grey", PNG_COLOR_TYPE_GRAY, 8, false, false, true},
                      PngCase{"GreyAlpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false, false},
                      PngCase{"Palette", PNG_COLOR_TYPE_PALETTE, 8, false, false, true},
                      PngCase{"PaletteSeeThrough", PNG_COLOR_TYPE_PALETTE, 8, true, false, false},
                      PngCase{"Interlaced", PNG_COLOR_TYPE_RGBA, 8, false, true, false}),
    [](const ::testing::TestParamInfo<PngCase>& param) { return std::string(param.param.name); });

// A file cut short, one that is no PNG and one that is not there give nothing, and no texture
// is left behind.
TEST(PngTextureFiles, WhatItCannotReadIsLeftToSdlImage) {
  SurfaceHandle target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_NE(renderer, nullptr);
  engine::test::TempDir dir;
  const std::string whole = dir.file("whole.png");
  ASSERT_TRUE(writePng(whole, PngCase{"Whole", PNG_COLOR_TYPE_RGBA, 8, false, false, false}));
  std::ifstream in(whole, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::ofstream(dir.file("cut.png"), std::ios::binary) << bytes.substr(0, bytes.size() - 20);
  std::ofstream(dir.file("text.png")) << "not a picture";
  for (const char* name : {"cut.png", "text.png", "missing.png"})
    EXPECT_FALSE(decodePngIntoTexture(renderer, dir.file(name))) << name;
  SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace engine::sdl
