#pragma once

namespace engine::sdl {

// Holds SDL's video subsystem started for its lifetime (and the events that come with it).
class VideoSession {
 public:
  VideoSession();
  ~VideoSession();
  VideoSession(const VideoSession&) = delete;
  VideoSession& operator=(const VideoSession&) = delete;

  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace engine::sdl
