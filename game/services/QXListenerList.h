#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "game/services/QXDataChangeListener.h"

// The registered listeners of one subject, in registration order, one reference each.
class QXListenerList {
 public:
  // Calls the listener's handler once with code, then appends it (twice added, twice listed).
  // A null listener, or one that is not an engine::Ref, is refused with a log line.
  void add(QXDataChangeListener* listener, int code);
  // Removes the first entry of this listener and drops its reference; no effect if absent.
  void remove(QXDataChangeListener* listener);
  // Calls every listener in registration order. The walk goes over a copy of the list taken
  // when it starts, so a handler may add or remove listeners: those added are first called at
  // the next notification, those removed still hear this one (and stay alive until it ends).
  void notify(int code) const;
  void clear() { entries_.clear(); }

  std::size_t size() const { return entries_.size(); }
  bool contains(const QXDataChangeListener* listener) const;

 private:
  struct Entry {
    engine::Handle<engine::Ref> keepAlive;
    QXDataChangeListener* listener;  // the same object as keepAlive
  };
  std::vector<Entry> entries_;
};
