#pragma once

#include <string>

#include "app/desktop/HostAnswers.h"
#include "engine/platform/NativeJniTable.h"

namespace zelmo::desktop {

// What a host does when the game calls one of its pages, dialogs or advertisements.
class HostActions {
 public:
  virtual ~HostActions() = default;
  // Every call that reaches the host, first: the method's name, with a boolean argument in
  // brackets ("setBannerAdVisible(true)").
  virtual void called(const std::string& /*call*/) {}
  virtual void showExitView() = 0;
  virtual void showAbout() = 0;
  virtual void showMoreGame() = 0;
  virtual void rateGame() = 0;
  // The five advertisement methods, by the same text as called().
  virtual void advertisement(const std::string& call) = 0;
};

// Fills table with every method of the host class: the switches, the age text and the notch
// from answers, the rest handed to actions. Both must outlive the table's use.
void fillHostTable(engine::NativeJniTable& table, const HostAnswers& answers, HostActions& actions);

}  // namespace zelmo::desktop
