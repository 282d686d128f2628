#pragma once

#include "engine/backends/sdl/Letterbox.h"
#include "engine/core/DesignResolution.h"
#include "engine/core/Touch.h"

#include <SDL.h>

#include <optional>

namespace engine::sdl {

// What the window's geometry is when an event arrives.
struct WindowGeometry {
  Letterbox letterbox{750, 1334, 750, 1334};  // in drawable pixels
  float drawablePerWindowPoint = 1;           // above 1 on high-density screens
};

// One SDL event as the engine sees it.
struct EngineInput {
  enum class Kind { Touch, KeyReleased, Background, Foreground, Redraw, Quit };
  Kind kind = Kind::Quit;
  TouchPhase phase = TouchPhase::Began;
  Vec2 location;  // design points
  int keyCode = 0;
};

// The left mouse button is the one finger: pressed inside the frame it begins a touch, its
// motion moves it, its release ends it, and leaving the window cancels it. Escape and
// Backspace released are the back key. Minimising is going to the background, restoring
// coming back. A window uncovered, resized or restored must be drawn again (Redraw), as the
// loop draws nothing while nothing changes. Everything else is ignored.
class EventTranslator {
 public:
  std::optional<EngineInput> translate(const SDL_Event& event, const WindowGeometry& geometry,
                                       const DesignResolution& resolution);

  bool isTouching() const { return touching_; }

 private:
  std::optional<EngineInput> windowEvent(const SDL_WindowEvent& event);
  std::optional<EngineInput> touch(TouchPhase phase, int x, int y, const WindowGeometry& geometry,
                                   const DesignResolution& resolution);

  bool touching_ = false;
  bool minimised_ = false;
  Vec2 lastLocation_;
};

}  // namespace engine::sdl
