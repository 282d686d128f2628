/*
 * Turns SDL events into engine inputs, at most one per event, and remembers between calls whether
 * a finger is down and whether the window is minimised. Those two flags filter the stream: motion
 * and release count only after an accepted press, and coming back counts only after a minimise.
 * Mouse positions go from window points to drawable pixels, then through the letterbox to design
 * points.
 */
#include "engine/backends/sdl/EventTranslator.h"

#include "engine/backends/sdl/PointerMapping.h"
#include "engine/core/KeyEvent.h"

namespace engine::sdl {

namespace {

EngineInput inputOf(EngineInput::Kind kind) {
  EngineInput input;
  input.kind = kind;
  return input;
}

EngineInput touchOf(TouchPhase phase, Vec2 location) {
  EngineInput input = inputOf(EngineInput::Kind::Touch);
  input.phase = phase;
  input.location = location;
  return input;
}

}  // namespace

std::optional<EngineInput> EventTranslator::translate(const SDL_Event& event,
                                                      const WindowGeometry& geometry,
                                                      const DesignResolution& resolution) {
  switch (event.type) {
    case SDL_QUIT:
      return inputOf(EngineInput::Kind::Quit);
    case SDL_WINDOWEVENT:
      return windowEvent(event.window);
    case SDL_MOUSEBUTTONDOWN:
      // A further left press during a touch is dropped, so one Began is not followed by another
      // before an Ended or Cancelled.
      if (event.button.button != SDL_BUTTON_LEFT || touching_)
        return std::nullopt;
      return touch(TouchPhase::Began, event.button.x, event.button.y, geometry, resolution);
    case SDL_MOUSEMOTION:
      if (!touching_)
        return std::nullopt;
      return touch(TouchPhase::Moved, event.motion.x, event.motion.y, geometry, resolution);
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || !touching_)
        return std::nullopt;
      return touch(TouchPhase::Ended, event.button.x, event.button.y, geometry, resolution);
    case SDL_KEYUP: {
      const SDL_Keycode key = event.key.keysym.sym;
      if (key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK) {
        EngineInput input = inputOf(EngineInput::Kind::KeyReleased);
        input.keyCode = keys::kBack;
        return input;
      }
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::optional<EngineInput> EventTranslator::windowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_LEAVE:
      if (!touching_)
        return std::nullopt;
      // Cleared here, so motion and release after the pointer comes back give nothing until a new
      // press. The leave event carries no position, hence the last one known.
      touching_ = false;
      return touchOf(TouchPhase::Cancelled, lastLocation_);
    case SDL_WINDOWEVENT_MINIMIZED:
      // A repeated minimise is swallowed, so Background is reported once until the window comes
      // back.
      if (minimised_)
        return std::nullopt;
      minimised_ = true;
      return inputOf(EngineInput::Kind::Background);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      // Being shown or maximised without an earlier minimise only needs a redraw; Foreground is
      // kept for answering a Background.
      if (!minimised_)
        return inputOf(EngineInput::Kind::Redraw);
      minimised_ = false;
      return inputOf(EngineInput::Kind::Foreground);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      return inputOf(EngineInput::Kind::Redraw);
    default:
      return std::nullopt;
  }
}

std::optional<EngineInput> EventTranslator::touch(TouchPhase phase, int x, int y,
                                                  const WindowGeometry& geometry,
                                                  const DesignResolution& resolution) {
  // The letterbox is in drawable pixels, mouse events in window points: with 2 pixels per point, a
  // click at (100, 50) becomes (200, 100).
  const PixelPoint drawable{static_cast<float>(x) * geometry.drawablePerWindowPoint,
                            static_cast<float>(y) * geometry.drawablePerWindowPoint};
  if (phase == TouchPhase::Began) {
    // A press on the bars beside the frame touches nothing.
    const std::optional<Vec2> inside = windowToDesign(drawable, geometry.letterbox, resolution);
    if (!inside)
      return std::nullopt;
    touching_ = true;
    lastLocation_ = *inside;
    return touchOf(phase, *inside);
  }
  // Once begun, the finger is followed onto the bars too, as a screen edge would not stop it.
  const PixelPoint frame = geometry.letterbox.windowToFrame(drawable);
  // Kept on every move as well, since a later cancel reports this place.
  lastLocation_ = resolution.frameToDesign({frame.x, frame.y});
  if (phase == TouchPhase::Ended)
    touching_ = false;
  return touchOf(phase, lastLocation_);
}

}  // namespace engine::sdl
