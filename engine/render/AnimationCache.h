/*
 * Declares a process-wide map from names to animations, reached through instance() because the
 * constructor is private.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Animation.h"

namespace engine {

// Animations by name, one reference each.
class AnimationCache {
 public:
  static AnimationCache& instance();

  // Null is ignored, leaving an entry already under that name untouched.
  void add(const std::string& name, Animation* animation);
  Animation* find(const std::string& name) const;
  void remove(const std::string& name);
  void removeAll();

 private:
  AnimationCache() = default;
  std::map<std::string, Handle<Animation>> animations_;
};

}  // namespace engine
