/*
 * Finds an image's size without decoding where it can. pixelSize reads the first bytes,
 * pngHeaderSize checks them and endsLikeAPng looks at the tail. When either test fails, SDL_image
 * decodes the file and the surface gives the size; a file that cannot be opened ends up there too
 * and is logged.
 */
#include "engine/backends/sdl/SdlImageDecoder.h"

#include "engine/backends/sdl/SdlHandles.h"
#include "engine/platform/Log.h"

#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine::sdl {

namespace {

// 8 bytes of signature, 4 of chunk length, 4 of chunk type, then 4 each for width and height.
constexpr std::size_t kPngHeaderBytes = 24;

// The high byte comes first: 0, 0, 2, 238 gives 2 * 256 + 238 = 750.
std::uint32_t bigEndian32(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

bool endsLikeAPng(std::ifstream& file) {
  // The closing chunk: no data, its type and its checksum. A file cut short lacks it.
  static constexpr unsigned char kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
  std::array<unsigned char, sizeof kEnd> end{};
  file.clear();
  file.seekg(-static_cast<std::streamoff>(sizeof kEnd), std::ios::end);
  file.read(reinterpret_cast<char*>(end.data()), end.size());
  return file.gcount() == static_cast<std::streamsize>(end.size()) &&
         std::memcmp(end.data(), kEnd, sizeof kEnd) == 0;
}

}  // namespace

std::optional<Size> pngHeaderSize(const unsigned char* bytes, std::size_t count) {
  // The signature, then the first chunk, which must be IHDR: length 13, type, width, height.
  static constexpr unsigned char kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                             0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  // The count is tested first, which keeps memcmp and the reads at offsets 16 and 20 inside the
  // given bytes.
  if (count < kPngHeaderBytes || std::memcmp(bytes, kStart, sizeof kStart) != 0)
    return std::nullopt;
  const std::uint32_t width = bigEndian32(bytes + 16);
  const std::uint32_t height = bigEndian32(bytes + 20);
  if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu)
    return std::nullopt;
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> SdlImageDecoder::pixelSize(const std::string& fullPath) {
  std::array<unsigned char, kPngHeaderBytes> header{};
  std::ifstream file(fullPath, std::ios::binary);
  // A file that is short or did not open shows up as a gcount below 24, which pngHeaderSize turns
  // down.
  file.read(reinterpret_cast<char*>(header.data()), header.size());
  const std::optional<Size> png =
      pngHeaderSize(header.data(), static_cast<std::size_t>(file.gcount()));
  if (png && endsLikeAPng(file))
    return png;
  SurfaceHandle image(IMG_Load(fullPath.c_str()));
  if (!image) {
    Log::warn("sdl", "cannot read image %s: %s", fullPath.c_str(), IMG_GetError());
    return std::nullopt;
  }
  return Size{static_cast<float>(image->w), static_cast<float>(image->h)};
}

}  // namespace engine::sdl
