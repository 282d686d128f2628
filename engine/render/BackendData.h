#pragma once

namespace engine {

// Opaque per-object data that a backend attaches lazily (a loaded GPU texture, a rendered
// text bitmap). Owned by the object it is attached to and freed with it.
class BackendData {
 public:
  virtual ~BackendData() = default;
};

}  // namespace engine
