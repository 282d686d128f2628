/*
 * Checks a button made from a label: its size follows the text, its scale grows while pressed, and
 * its tint shows whether it is enabled. The zoom runs over several frames, so the tests stop it at
 * different moments to see that the button always finds its way back to its resting scale.
 */
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/LabelButton.h"

namespace uitest {
namespace {

using namespace engine;

class LabelButtonTest : public UiTest {
 protected:
  LabelButton* button = nullptr;
  int clicks = 0;
  // Copied inside the callback, because the scale after the release can't show what the callback
  // saw.
  float scaleAtClick = 0;

  void SetUp() override {
    UiTest::SetUp();
    ButtonMenu* menu = ButtonMenu::create();
    scene->addChild(menu);
    // "Play" at size 40 measures 80 x 40; centred at (300, 300).
    button = LabelButton::create(Label::create("Play", "", 40));
    button->setPosition(300, 300);
    button->setCallback([this](MenuButton* sender) {
      ++clicks;
      scaleAtClick = sender->scale();
    });
    menu->addChild(button);
  }
};

TEST_F(LabelButtonTest, TakesTheLabelSize) {
  EXPECT_EQ(button->contentSize(), (Size{80, 40}));
  // Each character is 20 wide at this size, so eight give 160.
  button->setString("Continue");
  EXPECT_EQ(button->contentSize(), (Size{160, 40}));
}

TEST_F(LabelButtonTest, GrowsWhilePressedAndShrinksBack) {
  down({300, 300});
  frames(10);
  EXPECT_FLOAT_EQ(button->scale(), LabelButton::kPressedZoom);
  // Sliding off shrinks the button back before the finger lifts, and the release there doesn't
  // click.
  move({600, 600});
  frames(10);
  EXPECT_FLOAT_EQ(button->scale(), 1.0f);
  up({600, 600});
  EXPECT_EQ(clicks, 0);
}

TEST_F(LabelButtonTest, AClickRunsAtTheRestingScale) {
  // The resting scale is whatever was set before the press, not a fixed 1.
  button->setScale(0.5f);
  down({300, 300});
  // Stops while the button is still growing; the callback must see 0.5 all the same.
  frames(2);
  EXPECT_GT(button->scale(), 0.5f);
  up({300, 300});
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(scaleAtClick, 0.5f);
  frames(10);
  EXPECT_FLOAT_EQ(button->scale(), 0.5f);
}

TEST_F(LabelButtonTest, PressingAgainDuringTheShrinkKeepsTheRestingScale) {
  down({300, 300});
  frames(10);
  move({600, 600});
  // Only part of the shrink has run when the finger returns. Were this in-between scale taken as
  // the resting one, the zoom would overshoot and the release would end above 1.
  frames(2);
  move({300, 300});
  frames(10);
  EXPECT_FLOAT_EQ(button->scale(), LabelButton::kPressedZoom);
  up({300, 300});
  EXPECT_FLOAT_EQ(button->scale(), 1.0f);
}

TEST_F(LabelButtonTest, DisabledIsGreyAndSilent) {
  const Rgb before = button->label()->color();
  button->setEnabled(false);
  EXPECT_EQ(button->label()->color(), LabelButton::kDisabledTint);
  tap({300, 300});
  frames(10);
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(button->scale(), 1.0f);
  button->setEnabled(true);
  // Enabling restores the label's earlier colour.
  EXPECT_EQ(button->label()->color(), before);
}

TEST_F(LabelButtonTest, NeedsAFreeLabel) {
  EXPECT_EQ(LabelButton::create(nullptr), nullptr);
  // This label already belongs to the fixture's button, so a second button must refuse it.
  EXPECT_EQ(LabelButton::create(button->label()), nullptr);
}

}  // namespace
}  // namespace uitest
