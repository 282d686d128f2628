/*
 * Ties an object's reference count to the lifetime of a C++ variable: construction and copying
 * retain, destruction releases, and a move passes the reference on without touching the count.
 */
#pragma once

#include <utility>

namespace engine {

// Strong reference for C++ owners: holds one reference to a Ref-derived object while set.
template <class T>
class Handle {
 public:
  Handle() = default;
  // Adds a reference of its own and does not take over the one that `new` gave, which still has to
  // be released or autoreleased.
  Handle(T* object) : object_(object) { retainObject(); }  // NOLINT: implicit by design
  Handle(const Handle& other) : object_(other.object_) { retainObject(); }
  Handle(Handle&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <class U>
  Handle(const Handle<U>& other) : object_(other.get()) {  // NOLINT: implicit upcast
    retainObject();
  }
  ~Handle() { releaseObject(); }

  // The by-value parameter already holds the new reference and carries the old one away after the
  // swap, so self-assignment cannot drop the last reference.
  Handle& operator=(Handle other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  void reset(T* object = nullptr) { *this = Handle(object); }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  friend bool operator==(const Handle& h, const T* p) { return h.object_ == p; }
  friend bool operator==(const Handle& a, const Handle& b) { return a.object_ == b.object_; }

 private:
  void retainObject() {
    if (object_)
      object_->retain();
  }
  void releaseObject() {
    if (object_)
      object_->release();
  }

  T* object_ = nullptr;
};

}  // namespace engine
