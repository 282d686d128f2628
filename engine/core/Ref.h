#pragma once

#include <type_traits>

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

// The one way to make a reference-counted object. Returns it autoreleased, or nullptr (and
// nothing left behind) when its setup fails.
//
// createAutoreleased<T>(args...) builds a T with its default constructor and runs its setup
// `init(args...)`.
template <class T, class... Args>
requires(!(sizeof...(Args) == 1 &&
           (std::is_same_v<std::decay_t<Args>, T*> && ...))) T* createAutoreleased(Args&&... args) {
  T* object = new T();
  if (!object->init(static_cast<Args&&>(args)...)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

// createAutoreleased(new T(constructor arguments)) takes a freshly built object and runs its
// `init()` when it has one (nodes do, actions and frames do not).
template <class T>
T* createAutoreleased(T* fresh) {
  if constexpr (requires { fresh->init(); }) {
    if (!fresh->init()) {
      fresh->release();
      return nullptr;
    }
  }
  fresh->autorelease();
  return fresh;
}

}  // namespace engine
