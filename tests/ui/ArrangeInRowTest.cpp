/*
 * Checks how a button menu lays out its buttons in a row. A table of widths, scales, anchors, gaps
 * and reading orders is run through arrangeInRow and compared with x positions worked out by hand
 * in the menu's own space. Further tests tap the arranged buttons through the running scene and
 * call the method with no buttons to arrange. Children that are not buttons have to stay where
 * they were.
 */
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"

namespace uitest {
namespace {

using namespace engine;

struct RowButton {
  float width;
  float scale = 1;
  Vec2 anchor{0.5f, 0.5f};
};

struct RowCase {
  const char* name;
  std::vector<RowButton> buttons;
  float gap;
  // Anchor positions in the order the buttons were added, not from left to right. For widths 100
  // and 50 without a gap the row runs from -75 to 75, so the centres are -25 and 50.
  std::vector<float> expectedX;
  ButtonMenu::RowOrder order = ButtonMenu::RowOrder::LeftToRight;
};

class ArrangeInRowTest : public UiTest {};

TEST_F(ArrangeInRowTest, LinesButtonsUpCentredOnTheMenu) {
  // Leaves equal space left of, between and right of two 100-wide buttons in a width of 750: 550 /
  // 3 is about 183.3.
  const float twoButtonGap = (750 - 2 * 100) / 3.0f;
  const std::vector<RowCase> cases = {
      {"three equal", {{80}, {80}, {80}}, 10, {-90, 0, 90}},
      {"two unequal, no gap", {{100}, {50}}, 0, {-25, 50}},
      {"one", {{60}}, 20, {0}},
      {"scaled", {{100, 0.5f}, {100}}, 10, {-55, 30}},
      {"left anchors", {{100, 1, {0, 0.5f}}, {100, 1, {0, 0.5f}}}, 0, {-100, 0}},
      {"mirrored", {{100, -1}, {100}}, 0, {-50, 50}},
      // Mirrored, a left anchor is measured from the right edge: at anchor 0.5 it makes no
      // difference, so that case alone could not tell.
      {"mirrored with left anchors", {{100, -1, {0, 0.5f}}, {100, 1, {0, 0.5f}}}, 0, {0, 0}},
      {"spread over a window",
       {{100}, {100}},
       twoButtonGap,
       {-50 - twoButtonGap / 2, 50 + twoButtonGap / 2}},
      {"negative gap overlaps", {{100}, {100}}, -20, {-40, 40}},
      // For a right-to-left reading order the first button added stands on the right.
      {"three from the right",
       {{80}, {80}, {80}},
       10,
       {90, 0, -90},
       ButtonMenu::RowOrder::RightToLeft},
      {"two unequal from the right",
       {{100}, {50}},
       0,
       {25, -50},
       ButtonMenu::RowOrder::RightToLeft},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonMenu* menu = ButtonMenu::create();
    menu->setPosition(375, 100);
    // A child that is no button, added first, must neither take a slot in the row nor be moved.
    Node* decoration = Node::create();
    decoration->setPosition(7, 7);
    menu->addChild(decoration);
    std::vector<SpriteButton*> buttons;
    for (const RowButton& b : c.buttons) {
      SpriteButton* button = SpriteButton::create(picture("b", b.width, 40));
      button->setScale(b.scale, 1);
      button->setAnchorPoint(b.anchor);
      // A far-off start makes a coordinate that the method fails to set show up, y included.
      button->setPosition(999, 999);
      menu->addChild(button);
      buttons.push_back(button);
    }
    menu->arrangeInRow(c.gap, c.order);
    // Stops here on a length mismatch, since the loop below indexes expectedX by button.
    ASSERT_EQ(buttons.size(), c.expectedX.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_NEAR(buttons[i]->position().x, c.expectedX[i], 1e-3) << "button " << i;
      EXPECT_EQ(buttons[i]->position().y, 0) << "button " << i;
    }
    EXPECT_EQ(decoration->position(), (Vec2{7, 7}));
  }
}

TEST_F(ArrangeInRowTest, ArrangedButtonsAnswerTouchesWhereTheyAre) {
  ButtonMenu* menu = ButtonMenu::create();
  menu->setPosition(375, 100);
  scene->addChild(menu);
  std::vector<int> clicks;
  for (int i = 0; i < 3; ++i) {
    SpriteButton* button = SpriteButton::create(picture("b", 80, 40));
    button->setCallback([&clicks, i](MenuButton*) { clicks.push_back(i); });
    menu->addChild(button);
  }
  menu->arrangeInRow(10);
  // The row is 260 wide around x 375, so the centres are 285, 375 and 465. The last tap, at 420,
  // falls in the gap between 415 and 425 and must add no click.
  for (float x : {375.0f + 90, 375.0f - 90, 375.0f, 375.0f + 45})
    tap({x, 100});
  EXPECT_EQ(clicks, (std::vector<int>{2, 0, 1}));
}

TEST_F(ArrangeInRowTest, AMenuWithoutButtonsIsLeftAlone) {
  ButtonMenu* menu = ButtonMenu::create();
  menu->arrangeInRow(10);
  EXPECT_EQ(menu->childCount(), 0u);
  Node* decoration = Node::create();
  decoration->setPosition(7, 7);
  menu->addChild(decoration);
  // The second call has a child but still no button, a different path from the empty menu above.
  menu->arrangeInRow(10, ButtonMenu::RowOrder::RightToLeft);
  EXPECT_EQ(menu->childCount(), 1u);
  EXPECT_EQ(decoration->position(), (Vec2{7, 7}));
}

}  // namespace
}  // namespace uitest
