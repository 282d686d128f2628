#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Animation.h"

// Frame animations built from numbered frames: base name + "_0.png", "_1.png", ... The named
// ones live in the engine's animation cache. It remembers which frames it built each of them
// from, so when a sheet is unloaded the animations showing its frames leave the cache and the
// next request builds them from the frames loaded then. One per process.
class QXAnimationManager {
 public:
  static QXAnimationManager* getInstance();
  static void releaseInstance();

  // The animation cached under name, whatever its count and delay; otherwise one built from
  // the frame cache (count frames, delay seconds each, played once) and cached under name.
  // One built here whose frames have left the frame cache is built again. Missing frames are
  // left out with a log line, and such an animation is not cached.
  engine::Animation* getAnimationByName(const char* name, int count, float delay);
  // Never cached: each frame is an image file of its own; the last frame stays at the end.
  engine::Animation* getAnimationByNameFromPic(const char* name, int count, float delay);
  // "pointer_0.png" stands for the base name "pointer"; a name without "_" is the base itself.
  engine::Animation* getAnimationByFirstFrameName(const char* name, int count, float delay);

  // Removes from the animation cache every animation built here of which a frame is no longer
  // the frame cache's frame of that name.
  void dropAnimationsOfUnloadedFrames();
  // The same on the instance, if there is one; called when a sheet is unloaded.
  static void framesUnloaded();

  // name + "_" + index + ".png", cut to 63 characters.
  static std::string frameName(const std::string& name, int index);

 private:
  QXAnimationManager() = default;

  struct Built {
    engine::Handle<engine::Animation> animation;
    std::vector<std::string> frameNames;
  };
  // Whether the cache still holds this animation and its frames are the cache's frames now.
  static bool isCurrent(const std::string& name, const Built& built);
  // Forgets a record whose animation the cache no longer holds; removes a stale one from the
  // cache.
  void dropIfStale(const std::string& name);

  std::map<std::string, Built> built_;  // the animations cached here, by name
};
