#include "engine/backends/sdl/PngWriter.h"

#include "engine/platform/Log.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace engine::sdl {

namespace {

// An SDL stream that collects what is written to it in a string.
std::string& bytesOf(SDL_RWops* stream) {
  return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

SDL_RWops* memoryStream(std::string& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr)
    return nullptr;
  stream->hidden.unknown.data1 = &bytes;
  stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(bytesOf(self).size()); };
  stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    // Only asking where it stands is needed, and every write appends.
    const auto end = static_cast<Sint64>(bytesOf(self).size());
    return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? end : -1;
  };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    bytesOf(self).append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

// Every byte reaches the file, or false with errno: a full disk or a device that takes
// nothing fails here instead of passing for a written picture.
bool writeFile(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0)
    return false;
  bool good = true;
  while (good && !bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR)
      continue;
    good = written > 0;
    if (good)
      bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  const int saved = errno;
  const bool closed = ::close(fd) == 0;
  if (!good)
    errno = saved;
  return good && closed;
}

}  // namespace

bool writePng(SDL_Surface& surface, const std::string& path) {
  if (path.empty()) {
    Log::error("sdl", "no file name given for the PNG");
    return false;
  }
  std::string bytes;
  SDL_RWops* stream = memoryStream(bytes);
  if (stream == nullptr || IMG_SavePNG_RW(&surface, stream, 1) != 0) {
    Log::error("sdl", "cannot make the PNG for %s: %s", Log::printable(path).c_str(),
               IMG_GetError());
    return false;
  }
  if (!writeFile(path, bytes)) {
    const int code = errno;
    Log::error("sdl", "cannot write PNG %s: %s", Log::printable(path).c_str(), std::strerror(code));
    return false;
  }
  return true;
}

}  // namespace engine::sdl
