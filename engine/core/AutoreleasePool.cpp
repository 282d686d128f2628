/*
 * Collects references to give up later and releases them in batches; an object added twice is
 * released twice.
 */
#include "engine/core/AutoreleasePool.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
  static AutoreleasePool pool;
  return pool;
}

AutoreleasePool::~AutoreleasePool() {
  drain();
}

void AutoreleasePool::add(Ref* object) {
  pending_.push_back(object);
}

void AutoreleasePool::drain() {
  while (!pending_.empty()) {
    std::vector<Ref*> batch;
    // A release can autorelease further objects. They land in the emptied pending_, not in the
    // vector being walked, and the outer loop takes them next.
    batch.swap(pending_);
    for (Ref* object : batch) {
      object->release();
    }
  }
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(pending_.begin(), pending_.end(), object) != pending_.end();
}

}  // namespace engine
