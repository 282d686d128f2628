#pragma once

#include <string>

namespace engine {

// Names for copies of damaged files kept beside them: "<path>.corrupt", "<path>.corrupt1", ...,
// at most kCount of them, so that a file damaged again and again never fills the disk and never
// stops the saves.
class KeptCopies {
 public:
  static constexpr int kCount = 10;

  // The first free name of the ring; when every one is taken, the one holding the oldest copy.
  static std::string nextName(const std::string& path);
};

}  // namespace engine
