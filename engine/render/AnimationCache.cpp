/*
 * Stores animations under names in one shared map of handles; a name added again drops the handle
 * it held before.
 */
#include "engine/render/AnimationCache.h"

namespace engine {

AnimationCache& AnimationCache::instance() {
  static AnimationCache cache;
  return cache;
}

void AnimationCache::add(const std::string& name, Animation* animation) {
  if (!animation)
    return;
  animations_[name] = Handle<Animation>(animation);
}

// The pointer is borrowed: a caller that needs it after the entry is replaced or removed must hold
// its own reference.
Animation* AnimationCache::find(const std::string& name) const {
  const auto found = animations_.find(name);
  return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::remove(const std::string& name) {
  animations_.erase(name);
}

void AnimationCache::removeAll() {
  animations_.clear();
}

}  // namespace engine
