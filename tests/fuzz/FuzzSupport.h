#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "tests/platform/TempDir.h"

// Each target defines this; libFuzzer or the replay main calls it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A broken invariant is a crash as far as the fuzzer is concerned, so it keeps the input.
inline void check(bool holds, const char* what) {
  if (holds)
    return;
  std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
  std::abort();
}

// Readers log every malformed input; at thousands of inputs a second that is only noise.
inline void silenceLog() {
  static const bool silenced = [] {
    engine::Log::setSink([](engine::LogPriority, std::string_view, std::string_view) {});
    return true;
  }();
  (void)silenced;
}

// A fresh folder for one process, removed at exit. Prefers memory-backed /dev/shm, where a
// flush's fsync costs nothing.
class ScratchDir : public engine::test::TempDir {
 public:
  ScratchDir() : TempDir(base(), "zelmo-fuzz") {}

 private:
  static std::filesystem::path base() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error))
      return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }
};

// The one scratch folder of this process; the first use also silences the log.
inline const ScratchDir& scratch() {
  static const ScratchDir dir = [] {
    silenceLog();
    return ScratchDir();
  }();
  return dir;
}

}  // namespace fuzz
