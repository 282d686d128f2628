#pragma once

namespace engine {

// Intrusive reference count. A new object starts with one reference, owned by whoever
// called `new`; autorelease() hands that reference to the pool, which drops it after the
// frame. Whoever keeps an object beyond the frame retains it (Handle, RefList, RefIntMap,
// a parent node). The last release() deletes the object.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain();
  void release();
  // Queues one release() for the next pool drain; returns this for chaining.
  Ref* autorelease();
  int refCount() const { return refCount_; }

 protected:
  Ref() = default;
  virtual ~Ref() = default;

 private:
  int refCount_ = 1;
};

// Builds a T, runs its setup `init(args...)`, and returns it autoreleased, or nullptr
// (and nothing left behind) when setup fails. The usual way to make nodes.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
  T* object = new T();
  if (!object->init(static_cast<Args&&>(args)...)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
