/*
 * Tests a button that steps through several state buttons, placed in a menu so that taps reach it
 * through the menu. The fixture logs into one list: the toggle's callback adds the selected index
 * and a state's own callback adds -1. An exact match of that list therefore also shows that the
 * states' own callbacks stayed silent.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/ToggleButton.h"

namespace uitest {
namespace {

using namespace engine;

class ToggleButtonTest : public UiTest {
 protected:
  ButtonMenu* menu = nullptr;
  ToggleButton* toggle = nullptr;
  std::vector<int> seen;

  void SetUp() override {
    UiTest::SetUp();
    menu = ButtonMenu::create();
    scene->addChild(menu);
    // Three states of different widths, the toggle centred at (200, 200).
    std::vector<MenuButton*> states;
    // The widths are 40, 60 and 80, so size and hit area tell which state is selected.
    for (int i = 0; i < 3; ++i) {
      const std::string name = "state" + std::to_string(i);
      states.push_back(SpriteButton::create(picture(name, 40.0f + 20 * i, 40),
                                            picture(name + ".pressed", 40.0f + 20 * i, 40)));
      states.back()->setCallback([this](MenuButton*) { seen.push_back(-1); });
    }
    toggle = ToggleButton::create(states);
    toggle->setPosition(200, 200);
    toggle->setCallback([this](MenuButton* sender) {
      // Read inside the callback, so the logged index shows whether the toggle advanced before it
      // called.
      seen.push_back(static_cast<ToggleButton*>(sender)->selectedIndex());
    });
    menu->addChild(toggle);
  }

  // Returns -1 when no state is visible, and fails the test when more than one is.
  int visibleState() const {
    int found = -1;
    for (std::size_t i = 0; i < toggle->stateCount(); ++i) {
      if (toggle->stateAt(i)->isVisible()) {
        EXPECT_EQ(found, -1) << "two states visible";
        found = static_cast<int>(i);
      }
    }
    return found;
  }
};

TEST_F(ToggleButtonTest, EachClickAdvancesBeforeTheCallback) {
  for (int i = 0; i < 4; ++i)
    tap({200, 200});
  // From index 0, four taps give 1 and 2, wrap to 0, then give 1.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(visibleState(), 1);
}

TEST_F(ToggleButtonTest, SelectingAnIndexShowsItWithoutACallback) {
  const struct {
    int index;
    // The last three indices are out of range and must leave the selection at 1, set by the row
    // before them.
    int expected;
  } cases[] = {{2, 2}, {0, 0}, {1, 1}, {3, 1}, {-1, 1}, {99, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    toggle->setSelectedIndex(c.index);
    EXPECT_EQ(toggle->selectedIndex(), c.expected);
    EXPECT_EQ(visibleState(), c.expected);
    EXPECT_EQ(toggle->contentSize().width, 40.0f + 20 * c.expected);
  }
  EXPECT_TRUE(seen.empty());
}

TEST_F(ToggleButtonTest, HitAreaAndPressedLookFollowTheSelectedState) {
  toggle->setSelectedIndex(2);
  auto* wide = static_cast<SpriteButton*>(toggle->stateAt(2));
  // 35 right of the centre is inside the 80-wide state 2, which reaches 40, but outside state 0,
  // which reaches 20.
  down({200 + 35, 200});
  EXPECT_EQ(wide->shownImage()->name(), "state2.pressed");
  up({200 + 35, 200});
  EXPECT_EQ(seen, (std::vector<int>{0}));
  EXPECT_EQ(wide->shownImage()->name(), "state2");
  // The click moved the toggle on to the 40-wide state 0, so the same point now misses and nothing
  // is logged.
  tap({200 + 35, 200});
  EXPECT_EQ(seen, (std::vector<int>{0}));
}

TEST_F(ToggleButtonTest, DisabledToggleNeitherAdvancesNorCalls) {
  toggle->setEnabled(false);
  tap({200, 200});
  EXPECT_EQ(toggle->selectedIndex(), 0);
  EXPECT_TRUE(seen.empty());
  // Disabling the toggle reaches the state button too.
  EXPECT_FALSE(toggle->stateAt(0)->isEnabled());
}

TEST_F(ToggleButtonTest, AddedStatesJoinTheCycle) {
  toggle->addState(SpriteButton::create(picture("state3", 40, 40)));
  // Null is ignored: from 2 the taps give 3 and then wrap to 0, with no fifth state between.
  toggle->addState(nullptr);
  toggle->setSelectedIndex(2);
  tap({200, 200});
  tap({200, 200});
  EXPECT_EQ(seen, (std::vector<int>{3, 0}));
}

TEST_F(ToggleButtonTest, NeedsAState) {
  EXPECT_EQ(ToggleButton::create({}), nullptr);
}

}  // namespace
}  // namespace uitest
