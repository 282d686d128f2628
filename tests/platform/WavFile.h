/*
 * Builds a whole WAV file as a byte string, a 44-byte header and then the samples, for use without
 * a file on disk.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace engine::test {

// A mono 16-bit PCM WAV file of a quiet sine tone, built in memory.
inline std::string makeWav(int sampleRate, int sampleCount) {
  std::string bytes;
  // Appends the low size bytes of value, lowest byte first as RIFF requires, whatever the host's
  // byte order: put(16, 4) gives 10 00 00 00.
  const auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
      bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    }
  };
  const std::uint32_t dataSize = static_cast<std::uint32_t>(sampleCount) * 2;
  bytes += "RIFF";
  // The RIFF size does not count its own 8-byte prefix, so the 44 header bytes add only 36.
  put(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<std::uint32_t>(sampleRate), 4);
  put(static_cast<std::uint32_t>(sampleRate) * 2, 4);
  put(2, 2);
  put(16, 2);
  bytes += "data";
  put(dataSize, 4);
  for (int i = 0; i < sampleCount; ++i) {
    const double sample = 3000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * i / sampleRate);
    put(static_cast<std::uint32_t>(static_cast<std::int16_t>(sample)) & 0xffff, 2);
  }
  return bytes;
}

}  // namespace engine::test
