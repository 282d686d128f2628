#pragma once

#include <type_traits>

#include "engine/core/Ref.h"

// The one instance behind a game singleton's getInstance() and releaseInstance(); the owning
// file keeps it at namespace scope and registers releaseInstance with engine::ResetHook.
template <typename T>
class SingleInstance {
 public:
  // The instance, made by make() on first use (T's own code may reach its private constructor).
  // setUp, if given, then runs once on it, the instance already in place.
  template <typename Make>
  T* get(Make make, void (T::*setUp)() = nullptr) {
    if (instance_ == nullptr) {
      instance_ = make();
      if (setUp != nullptr && instance_ != nullptr)
        (instance_->*setUp)();
    }
    return instance_;
  }
  // The instance, or null when none is made; never makes one.
  T* find() const { return instance_; }
  // Taken out before it goes, so its destructor never finds itself. Counted references are
  // released, anything else deleted.
  void drop() {
    T* old = instance_;
    instance_ = nullptr;
    if (old == nullptr)
      return;
    if constexpr (std::is_base_of_v<engine::Ref, T>)
      old->release();
    else
      delete old;
  }

 private:
  T* instance_ = nullptr;
};
