/*
 * Holds three replaceable factories and runs them when the match asks for a screen. A setter
 * stores a factory, and a later create or show call runs it, treating an unset factory like one
 * that returned null: it logs an error and reports the failure to its caller.
 */
#include "game/match/MatchLinks.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"

namespace {

MatchLinks::SceneFactory& menuFactory() {
  static MatchLinks::SceneFactory factory;
  return factory;
}

MatchLinks::PanelFactory& helpFactory() {
  static MatchLinks::PanelFactory factory;
  return factory;
}

MatchLinks::QuestionFactory& questionFactory() {
  static MatchLinks::QuestionFactory factory;
  return factory;
}

}  // namespace

void MatchLinks::setMenuSceneFactory(SceneFactory factory) {
  menuFactory() = std::move(factory);
}

void MatchLinks::setHelpPanelFactory(PanelFactory factory) {
  helpFactory() = std::move(factory);
}

void MatchLinks::setQuestionFactory(QuestionFactory factory) {
  questionFactory() = std::move(factory);
}

BasePanel* MatchLinks::createQuestion(Question question) {
  // Copied first because the question is moved into the factory on the next line, while the log
  // line below still needs its key.
  const std::string key = question.messageKey;
  BasePanel* panel = questionFactory() ? questionFactory()(std::move(question)) : nullptr;
  if (panel == nullptr)
    engine::Log::error("match", "the question \"%s\" could not be made", key.c_str());
  return panel;
}

BasePanel* MatchLinks::createHelpPanel() {
  BasePanel* panel = helpFactory() ? helpFactory()() : nullptr;
  if (panel == nullptr)
    engine::Log::error("match", "the help panel could not be made");
  return panel;
}

bool MatchLinks::showMenu() {
  engine::Scene* menu = menuFactory() ? menuFactory()() : nullptr;
  // Checked before the stage is touched, so a failed menu leaves the running scene in place.
  if (menu == nullptr) {
    engine::Log::error("match", "no menu scene could be made; the match stays");
    return false;
  }
  engine::Stage::instance().replaceScene(menu);
  return true;
}
