#pragma once

namespace engine {

// Colour, depth and stencil bits and multisampling that the game asks of its view.
struct ContextAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamplingCount = 0;
};

// The game's application delegate. Constructing one registers it as the application (the
// last one made wins); destroying it unregisters it. The host calls the three callbacks.
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* current();

  virtual ContextAttributes contextAttributes() const { return {}; }
  // Launch finished: set up the view and run the first scene. Returns success.
  virtual bool onLaunchFinished() = 0;
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
  // The view's frame took a new size (the stage has it already): a page's window resized, a
  // phone turned. The screens are laid out again for it. Nothing here.
  virtual void onFrameResized() {}
};

}  // namespace engine
