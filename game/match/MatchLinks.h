#pragma once

#include <functional>
#include <string>

class BasePanel;
namespace engine {
class Scene;
}

// The screens that a match opens but that live above it: the menu scene, the help panel and the
// two-button question.
// The application registers how to make them; until then (and when a factory returns null)
// the match stays as it is.
class MatchLinks {
 public:
  // Each returns an autoreleased node, or null when it cannot be made.
  using SceneFactory = std::function<engine::Scene*()>;
  using PanelFactory = std::function<BasePanel*()>;
  // A question by text keys; the back key answers it as the cancel button does.
  struct Question {
    std::string messageKey;
    std::string confirmKey;
    std::string cancelKey;
    std::function<void()> onConfirm;
    std::function<void()> onCancel;
  };
  using QuestionFactory = std::function<BasePanel*(Question)>;

  static void setMenuSceneFactory(SceneFactory factory);
  static void setHelpPanelFactory(PanelFactory factory);
  static void setQuestionFactory(QuestionFactory factory);

  // Null, with a log line, when none can be made.
  static BasePanel* createHelpPanel();
  // Null, with a log line, when none can be made; the caller shows it.
  static BasePanel* createQuestion(Question question);
  // Replaces the running scene with a new menu scene at once, without transition. False, with a
  // log line, when no menu scene could be made.
  static bool showMenu();
};
