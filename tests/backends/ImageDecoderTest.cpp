/*
 * Checks how the size of an image is found: for a PNG from its first 24 bytes, for other formats
 * through the decoder. The header tests work on bytes in memory, starting from a correct header
 * and damaging one thing at a time. The last test uses real files.
 */
#include "RenderFixture.h"

#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/SdlImageDecoder.h"

#include <SDL.h>

#include <array>
#include <filesystem>
#include <vector>

namespace engine::sdl {
namespace {

using namespace ::engine::sdl::testing;

// The first 24 bytes of a PNG of width x height.
std::vector<unsigned char> pngStart(unsigned width, unsigned height) {
  // The eight signature bytes, the length 13 of the first chunk with its high byte first, and the
  // chunk's type.
  std::vector<unsigned char> bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  // Width and height follow with the high byte first: 750 is written as 0, 0, 2, 238.
  for (unsigned value : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8)
      bytes.push_back(static_cast<unsigned char>(value >> shift));
  return bytes;
}

struct HeaderCase {
  const char* name;
  std::vector<unsigned char> bytes;
  std::optional<Size> size;
};

class PngHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PngHeader, GivesTheSizeOnlyOfAWholeSensibleHeader) {
  // The vector's own size is passed on, so a header cut to 23 bytes must be refused without
  // reading the missing byte.
  const std::vector<unsigned char>& bytes = GetParam().bytes;
  EXPECT_EQ(pngHeaderSize(bytes.data(), bytes.size()), GetParam().size);
}

// Takes the bytes by value and so returns a damaged copy. Offset 1 is the signature's P, 11 the
// low byte of the chunk length and 12 the first letter of its type.
std::vector<unsigned char> changed(std::vector<unsigned char> bytes, std::size_t at,
                                   unsigned char value) {
  bytes[at] = value;
  return bytes;
}

std::vector<unsigned char> cut(std::vector<unsigned char> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// The PNG format limits a side to 31 bits, and 0x80000000 is the first value beyond that. 70000
// shows that sides above 16 bits are still read whole.
INSTANTIATE_TEST_SUITE_P(
    Headers, PngHeader,
    ::testing::Values(
        HeaderCase{"Plain", pngStart(750, 1334), Size{750, 1334}},
        HeaderCase{"Wide", pngStart(70000, 3), Size{70000, 3}},
        HeaderCase{"ZeroWidth", pngStart(0, 10), std::nullopt},
        HeaderCase{"ZeroHeight", pngStart(10, 0), std::nullopt},
        HeaderCase{"Beyond31Bits", pngStart(0x80000000u, 10), std::nullopt},
        HeaderCase{"Short", cut(pngStart(5, 5), 23), std::nullopt},
        HeaderCase{"NotPng", changed(pngStart(5, 5), 1, 'J'), std::nullopt},
        HeaderCase{"FirstChunkNotHeader", changed(pngStart(5, 5), 12, 'X'), std::nullopt},
        HeaderCase{"HeaderOfWrongLength", changed(pngStart(5, 5), 11, 12), std::nullopt}),
    [](const auto& param) { return std::string(param.param.name); });

class ImageDecoderFiles : public RenderFixture {};

// Regression: every picture was decoded whole once for its size and again for its pixels.
TEST_F(ImageDecoderFiles, ReadsAPngsSizeFromItsHeaderAndOtherImagesWhole) {
  const std::string png = writeImage("picture.png", 30, 20, [](int, int) { return kRed; });
  SdlImageDecoder decoder;
  EXPECT_EQ(decoder.pixelSize(png), (Size{30, 20}));
  const std::string bmp = std::filesystem::path(png).replace_extension("bmp").string();
  SurfaceHandle image(SDL_CreateRGBSurfaceWithFormat(0, 12, 7, 32, SDL_PIXELFORMAT_RGBA32));
  // The BMP must really have been written, or the size check after it would fail for the wrong
  // reason.
  ASSERT_EQ(SDL_SaveBMP(image.get(), bmp.c_str()), 0);
  EXPECT_EQ(decoder.pixelSize(bmp), (Size{12, 7}));
  EXPECT_EQ(decoder.pixelSize(png + ".missing"), std::nullopt);
}

}  // namespace
}  // namespace engine::sdl
