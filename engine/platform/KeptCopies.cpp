/*
 * Picks the name for the next kept copy by trying the numbered names in order and falling back to
 * the one with the oldest modification time.
 */
#include "engine/platform/KeptCopies.h"

#include <filesystem>
#include <optional>

namespace engine {

namespace {

std::string nameAt(const std::string& path, int index) {
  return path + ".corrupt" + (index == 0 ? std::string() : std::to_string(index));
}

}  // namespace

std::string KeptCopies::nextName(const std::string& path) {
  namespace fs = std::filesystem;
  std::string oldest = nameAt(path, 0);
  std::optional<fs::file_time_type> oldestTime;
  for (int index = 0; index < kCount; ++index) {
    const std::string name = nameAt(path, index);
    std::error_code error;
    // Asks about the name itself, so a symbolic link with a missing target still counts as taken.
    if (fs::symlink_status(name, error).type() == fs::file_type::not_found)
      return name;
    const fs::file_time_type time = fs::last_write_time(name, error);
    // A name whose time cannot be read is passed over; if none can be read, index 0 is returned.
    if (!error && (!oldestTime || time < *oldestTime)) {
      oldest = name;
      oldestTime = time;
    }
  }
  return oldest;
}

}  // namespace engine
