/*
 * Holds a subject's listeners together with a counted reference to each, and passes change codes
 * to them. A listener hears the code once while it is being added and later through notify().
 */
#include "game/services/QXListenerList.h"

#include <algorithm>

#include "engine/platform/Log.h"

void QXListenerList::add(QXDataChangeListener* listener, int code) {
  // The cast gives null both for a null listener and for an object that is no engine::Ref, so one
  // test covers both.
  auto* ref = dynamic_cast<engine::Ref*>(listener);
  if (!ref) {
    engine::Log::warn("QXListenerList", "refused a listener that is %s",
                      listener ? "not reference-counted" : "null");
    return;
  }
  // The reference is taken before the handler runs, so the listener outlives a handler that
  // releases it.
  engine::Handle<engine::Ref> keepAlive(ref);
  listener->dataChangedHandle(code);
  entries_.push_back({std::move(keepAlive), listener});
}

void QXListenerList::remove(QXDataChangeListener* listener) {
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [listener](const Entry& entry) { return entry.listener == listener; });
  if (found != entries_.end())
    entries_.erase(found);
}

void QXListenerList::notify(int code) const {
  const std::vector<Entry> snapshot = entries_;
  for (const Entry& entry : snapshot)
    entry.listener->dataChangedHandle(code);
}

bool QXListenerList::contains(const QXDataChangeListener* listener) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [listener](const Entry& entry) { return entry.listener == listener; });
}
