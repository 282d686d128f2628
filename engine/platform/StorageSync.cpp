/*
 * Holds one process-wide callback that written() invokes if set; setting another replaces it, and
 * an empty one switches it off.
 */
#include "engine/platform/StorageSync.h"

#include <utility>

namespace engine {

namespace {

std::function<void()>& hook() {
  static std::function<void()> installed;
  return installed;
}

}  // namespace

void StorageSync::setHook(std::function<void()> newHook) {
  hook() = std::move(newHook);
}

void StorageSync::written() {
  if (hook())
    hook()();
}

}  // namespace engine
