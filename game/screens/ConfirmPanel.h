#pragma once

#include <functional>
#include <string>

#include "engine/render/Label.h"
#include "game/framework/BasePanel.h"

// A two-button question: a message and two buttons captioned by text keys. Each button runs
// its callback (before the panel starts closing, so the callback may replace the scene or open
// another panel), then closes the panel. The back key answers with the second button, unless
// the caller asks it to close the question without an answer.
class ConfirmPanel : public BasePanel {
 public:
  static ConfirmPanel* create(std::string confirmKey, std::string cancelKey);
  bool initPanel(std::string confirmKey, std::string cancelKey);

  void setMessage(const std::string& text);
  void setConfirmCallback(std::function<void()> callback) { confirmCallback = std::move(callback); }
  void setCancelCallback(std::function<void()> callback) { cancelCallback = std::move(callback); }
  // For a question whose second answer loses something: back means "not now".
  void setBackKeyCloses(bool closes) { backKeyCloses = closes; }

  void onConfirm(engine::Node* sender);
  void onCancel(engine::Node* sender);
  void onKeyBackHandle() override;

  engine::Label* getMessageLabel() const { return messageLabel; }

 protected:
  ConfirmPanel() = default;
  ~ConfirmPanel() override = default;

 private:
  void answer(const std::function<void()>& callback);

  std::function<void()> confirmCallback;
  std::function<void()> cancelCallback;
  engine::Label* messageLabel = nullptr;  // non-owning: a child of the body
  bool backKeyCloses = false;
};
