#pragma once

#include <vector>

#include "engine/core/RefList.h"
#include "engine/ui/MenuButton.h"

namespace engine {

// A button with several states, each shown by a button of its own; only the selected one
// is visible. A click first moves the selected index on by one (wrapping), then runs the
// toggle's callback, which reads the new index. The state buttons' own callbacks are not
// run. Its content size is the selected state's; press, release and enabling go to the
// states.
class ToggleButton : public MenuButton {
 public:
  // Returns nullptr, with a log line, when no usable state is given.
  static ToggleButton* create(const std::vector<MenuButton*>& states);
  using MenuButton::init;
  bool init(const std::vector<MenuButton*>& states);

  // Appends a state; the selection stays where it is.
  void addState(MenuButton* state);
  std::size_t stateCount() const { return states_.size(); }
  MenuButton* stateAt(std::size_t index) const { return states_.at(index); }
  int selectedIndex() const { return selected_; }
  MenuButton* selectedState() const { return states_.at(static_cast<std::size_t>(selected_)); }
  // Shows the state without running the callback; an index out of range is ignored with a log line.
  void setSelectedIndex(int index);

  void setEnabled(bool enabled) override;
  void press() override;
  void unpress() override;
  void activate() override;

 private:
  void showSelected();

  RefList<MenuButton> states_;
  int selected_ = 0;
};

}  // namespace engine
