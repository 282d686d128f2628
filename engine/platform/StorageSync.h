#pragma once

#include <functional>

namespace engine {

// A host whose written files stay in memory until it copies them to lasting storage (the
// browser's file system) hears of every completed write, so a write is not lost when the page
// closes. AtomicFile::write calls written() after each write that succeeded; with no hook set
// (the desktop) nothing happens.
class StorageSync {
 public:
  static void setHook(std::function<void()> hook);
  static void written();
};

}  // namespace engine
