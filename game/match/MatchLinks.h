#pragma once

#include <functional>

class BasePanel;
namespace engine {
class Scene;
}

// The screens that a match opens but that live above it: the menu scene and the help panel.
// The application registers how to make them; until then (and when a factory returns null)
// the match stays as it is.
class MatchLinks {
 public:
  // Each returns an autoreleased node, or null when it cannot be made.
  using SceneFactory = std::function<engine::Scene*()>;
  using PanelFactory = std::function<BasePanel*()>;

  static void setMenuSceneFactory(SceneFactory factory);
  static void setHelpPanelFactory(PanelFactory factory);

  // Null, with a log line, when none can be made.
  static BasePanel* createHelpPanel();
  // Replaces the running scene with a new menu scene at once, without transition. False, with a
  // log line, when no menu scene could be made.
  static bool showMenu();
};
