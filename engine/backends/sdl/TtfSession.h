#pragma once

namespace engine::sdl {

// Holds SDL_ttf initialised for its lifetime; sessions nest.
class TtfSession {
 public:
  TtfSession();
  ~TtfSession();
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;

  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

}  // namespace engine::sdl
