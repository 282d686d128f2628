/*
 * Builds animations from numbered frames and keeps those made from a full set of sprite frames in
 * the engine's cache. Beside that cache, built_ records each such animation with its frame names.
 * A request by name first checks the record against the animation and frame caches, drops it if
 * stale, and only then looks for a cached animation. Unloading a sheet runs the same check over
 * all records, while animations from picture files use neither the record nor the animation cache.
 */
#include "game/services/QXAnimationManager.h"

#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/platform/ResetHooks.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/services/SingleInstance.h"

namespace {

constexpr const char* kTag = "QXAnimationManager";
SingleInstance<QXAnimationManager> instance;
const engine::ResetHook kResetAnimationManager("QXAnimationManager",
                                               &QXAnimationManager::releaseInstance);

std::string nameOf(const char* name) {
  return name ? std::string(name) : std::string();
}

}  // namespace

QXAnimationManager* QXAnimationManager::getInstance() {
  return instance.get([] { return new QXAnimationManager(); });
}

void QXAnimationManager::releaseInstance() {
  instance.drop();
}

std::string QXAnimationManager::frameName(const std::string& name, int index) {
  char text[64];
  std::snprintf(text, sizeof text, "%s_%d.png", name.c_str(), index);
  return text;
}

engine::Animation* QXAnimationManager::getAnimationByName(const char* name, int count,
                                                          float delay) {
  const std::string base = nameOf(name);
  engine::AnimationCache& cache = engine::AnimationCache::instance();
  // Has to come before the lookup, which would otherwise return an animation still showing frames
  // of an unloaded sheet.
  dropIfStale(base);
  if (engine::Animation* cached = cache.find(base))
    return cached;
  std::vector<engine::SpriteFrame*> frames;
  // Grows in step with frames, because isCurrent pairs names and frames by index.
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string frame = frameName(base, i);
    if (engine::SpriteFrame* found = engine::SpriteFrameCache::instance().find(frame)) {
      frames.push_back(found);
      names.push_back(std::move(frame));
    }
  }
  engine::Animation* animation = engine::Animation::create(frames, delay, 1);
  // With frames 0 and 2 of 3 loaded, the caller gets a two-frame animation and the log names one
  // missing. Caching it would keep the gap even after the missing frame is loaded.
  if (static_cast<int>(frames.size()) < count) {
    engine::Log::warn(kTag, "animation \"%s\": %d of its %d frames are missing; not cached",
                      base.c_str(), count - static_cast<int>(frames.size()), count);
    return animation;
  }
  cache.add(base, animation);
  built_[base] = Built{animation, std::move(names)};
  return animation;
}

engine::Animation* QXAnimationManager::getAnimationByNameFromPic(const char* name, int count,
                                                                 float delay) {
  const std::string base = nameOf(name);
  std::vector<engine::SpriteFrame*> frames;
  for (int i = 0; i < count; ++i) {
    // A picture that cannot be loaded is left out, so the animation may have fewer than count
    // frames.
    if (engine::Texture* texture = engine::TextureCache::instance().add(frameName(base, i)))
      frames.push_back(engine::SpriteFrame::create(texture));
  }
  engine::Animation* animation = engine::Animation::create(frames, delay, 1);
  animation->setRestoresOriginalFrame(false);
  return animation;
}

engine::Animation* QXAnimationManager::getAnimationByFirstFrameName(const char* name, int count,
                                                                    float delay) {
  std::string base = nameOf(name);
  // Only the last underscore counts: "big_pointer_0.png" gives "big_pointer".
  if (const auto cut = base.rfind('_'); cut != std::string::npos)
    base.erase(cut);
  return getAnimationByName(base.c_str(), count, delay);
}

// Compares objects, not just names: a new frame under an old name makes the animation stale, since
// it still shows the old one. The size check keeps the index within both lists.
bool QXAnimationManager::isCurrent(const std::string& name, const Built& built) {
  if (engine::AnimationCache::instance().find(name) != built.animation.get())
    return false;
  const auto& frames = built.animation->frames();
  if (frames.size() != built.frameNames.size())
    return false;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (engine::SpriteFrameCache::instance().find(built.frameNames[i]) != frames[i])
      return false;
  }
  return true;
}

void QXAnimationManager::dropIfStale(const std::string& name) {
  const auto built = built_.find(name);
  if (built == built_.end() || isCurrent(name, built->second))
    return;
  engine::AnimationCache& cache = engine::AnimationCache::instance();
  // Another animation under this name is someone else's; leave it.
  if (cache.find(name) == built->second.animation.get())
    cache.remove(name);
  // The record goes in either case; only the removal from the cache depends on whose animation is
  // there.
  built_.erase(built);
}

void QXAnimationManager::framesUnloaded() {
  // Without an instance nothing was built here that could be stale.
  if (QXAnimationManager* manager = instance.find())
    manager->dropAnimationsOfUnloadedFrames();
}

void QXAnimationManager::dropAnimationsOfUnloadedFrames() {
  for (auto built = built_.begin(); built != built_.end();) {
    // dropIfStale may erase this entry, so the iterator moves on first and the name is copied;
    // erasing from a map leaves its other iterators valid.
    const std::string name = (built++)->first;
    dropIfStale(name);
  }
}
