#pragma once

#include <vector>

#include "engine/render/Label.h"
#include "game/framework/BasePanel.h"

// The person's records from the menu: for each number of seats the matches played, the matches
// won and the fewest rounds to finish, mirrored for right-to-left texts. Clearing asks first:
// the panel gives way to the question and comes back after the answer.
class RecordsPanel : public BasePanel {
 public:
  static RecordsPanel* create();
  bool init() override;

  void onClear(engine::Node* sender);
  void onClose(engine::Node* sender);

  // The shown cells of one number of seats, in column order (seats, played, won, best).
  std::vector<engine::Label*> rowOf(int seatCount) const;

 protected:
  RecordsPanel();
  ~RecordsPanel() override;

 private:
  void addTable(engine::Node* inner);
  engine::Label* addCell(engine::Node* inner, const std::string& text, float x, float y,
                         float fontSize, engine::Rgba outline);
  static void askToClear();

  // Five rows of four cells, for two to six seats; non-owning: children of the inner area.
  std::vector<std::vector<engine::Label*>> rows;
};
