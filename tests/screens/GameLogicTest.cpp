/*
 * Checks the widget factories of GameLogic: icon buttons, the sound toggle, the slide switch and
 * the tinted nine-patch. The tests build a widget, then read its images, child nodes, colours and
 * positions. For behaviour under a finger they put it in a menu at a fixed point and send touches
 * there. Captions are found by elimination, as the one child of a button that is none of its
 * images, and sizes on screen are compared as world boxes, which include scaling. The frames come
 * from a shared cache, which the last test changes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/NinePatchSprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/ToggleButton.h"
#include "game/services/QXButtonUtils.h"
#include "game/services/ResourceNames.h"
#include "game/widgets/GameLogic.h"
#include "tests/platform/LogCapture.h"
#include "tests/services/WidgetsFixture.h"

namespace widgets::test {
namespace {

using namespace res::frame;
// Both the place given to inMenu and the point touched, so the touches meet the widget under test.
constexpr engine::Vec2 kMenuAt{375, 200};

class GameLogicTest : public WidgetsTest {
 protected:
  // GoogleTest builds a new fixture for each test, so the sheet is loaded ahead of every test
  // body.
  GameLogicTest() { loadSheet(res::sheet::kCommon, res::sheet::kCommonImage); }

  // The children of a button that are neither of its images.
  static std::vector<engine::Node*> extras(const engine::SpriteButton* button) {
    // Images are told apart by pointer. An image the button lacks is null and matches no child, so
    // it hides nothing from the result.
    std::vector<engine::Node*> found;
    for (engine::Node* child : button->children()) {
      if (child != button->normalImage() && child != button->pressedImage() &&
          child != button->disabledImage())
        found.push_back(child);
    }
    return found;
  }
  static engine::Label* captionOf(const engine::SpriteButton* button) {
    const std::vector<engine::Node*> found = extras(button);
    // Null when there is no extra child, more than one, or one that is not a label. A non-null
    // result therefore also proves that the caption is the only addition.
    return found.size() == 1 ? dynamic_cast<engine::Label*>(found[0]) : nullptr;
  }
  // Maps two opposite corners to world space, so the size includes the scale of the node and its
  // parents. It is the true box only while nothing is rotated.
  static engine::Rect worldBox(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    const engine::Vec2 a = node->toWorld({0, 0});
    const engine::Vec2 b = node->toWorld({size.width, size.height});
    return {a, {b.x - a.x, b.y - a.y}};
  }
};

void expectNear(engine::Vec2 a, engine::Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 0.01f);
  EXPECT_NEAR(a.y, b.y, 0.01f);
}

engine::Vec2 centreOf(engine::Rect r) {
  return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

TEST_F(GameLogicTest, AnIconButtonHasItsIconAboveTheMiddleAndNoDisabledImage) {
  engine::SpriteButton* button = GameLogic::createIconScaleBtn(kIconBtnBg, kIconHelp, "Help");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->disabledImage(), nullptr);
  EXPECT_EQ(button->contentSize(), (engine::Size{112, 112}));
  for (engine::Node* image : {button->normalImage(), button->pressedImage()}) {
    ASSERT_EQ(image->childCount(), 1u);
    const engine::Node* icon = image->children().at(0);
    // Both are in the image's own coordinates: x is half of 112, and y is 61.6, which is 5.6 above
    // the middle at 56.
    expectNear(icon->position(), {56, 112 * 0.55f});
    EXPECT_EQ(icon->contentSize(), (engine::Size{64, 64}));
  }
}

TEST_F(GameLogicTest, AnIconButtonWithAnEmptyTextHasNoCaption) {
  engine::SpriteButton* button = GameLogic::createIconScaleBtn(kIconBtnBg, kIconHelp, "");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(extras(button).empty());
}

TEST_F(GameLogicTest, TheCaptionIsOutlinedWhiteTextCentredJustBelowTheButton) {
  engine::SpriteButton* button = GameLogic::createIconScaleBtn(kIconBtnBg, kIconHelp, "Help");
  engine::Label* caption = captionOf(button);
  ASSERT_NE(caption, nullptr);
  // A tenth of the button's height below its lower edge: 112 * 0.1 = 11.2.
  expectNear(caption->position(), {56, -11.2f});
  EXPECT_EQ(caption->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
  // The full caption size, 26.6 for a button 112 high. The test of the long caption compares
  // against the same figure.
  EXPECT_FLOAT_EQ(caption->style().fontSize, 112 * 0.25f * 0.95f);
  EXPECT_EQ(caption->textColor(), (engine::Rgba{255, 255, 255, 255}));
  EXPECT_EQ(caption->style().outlineSize, 2);
  // Dark: the white caption reads at 4.5:1 or more on the menu's pinks.
  EXPECT_EQ(caption->style().outlineColor, (engine::Rgba{90, 37, 29, 255}));
  // Its centre lies below the button's lower edge: callers leave room under the button.
  EXPECT_LT(caption->position().y, 0);
}

TEST_F(GameLogicTest, APressedIconButtonShrinksAroundItsCentreWhileTheCaptionStays) {
  engine::SpriteButton* button = GameLogic::createIconScaleBtn(kIconBtnBg, kIconHelp, "Help");
  inMenu(button, kMenuAt);
  engine::Label* caption = captionOf(button);
  const engine::Rect captionBefore = worldBox(caption);
  const engine::Rect normal = worldBox(button->normalImage());
  // The middle of the 64 by 64 icon, in the icon's own coordinates.
  const engine::Vec2 iconBefore = button->normalImage()->children().at(0)->toWorld({32, 32});

  // Only the start of a touch is sent, so the button stays pressed while it is measured.
  touch(engine::TouchPhase::Began, kMenuAt);
  ASSERT_EQ(button->shownImage(), button->pressedImage());
  const engine::Rect pressed = worldBox(button->pressedImage());
  expectNear(centreOf(pressed), centreOf(normal));
  EXPECT_NEAR(pressed.size.width, normal.size.width * 0.9f, 0.01f);
  const engine::Node* pressedIcon = button->pressedImage()->children().at(0);
  const engine::Rect icon = worldBox(pressedIcon);
  EXPECT_NEAR(icon.size.width, 64 * 0.9f, 0.01f);
  // The icon moves towards the centre by a tenth of its distance from it.
  const engine::Vec2 centre = centreOf(normal);
  // The icon's centre is 5.6 above the button's, so pressed it should be 5.04 above, at the menu's
  // own scale of one.
  expectNear(centreOf(icon), centre + (iconBefore - centre) * 0.9f);
  const engine::Rect captionAfter = worldBox(caption);
  expectNear(captionAfter.origin, captionBefore.origin);
  EXPECT_EQ(captionAfter.size, captionBefore.size);
  // Ends the touch begun above, so that no press is left open when the test finishes.
  touch(engine::TouchPhase::Ended, kMenuAt);
}

TEST_F(GameLogicTest, ACaptionTooWideForTheRowGetsASmallerFont) {
  const std::string longText = "Plus de jeux gratuits";
  engine::SpriteButton* button = GameLogic::createIconScaleBtn(kIconBtnBg, kIconMore, longText);
  engine::Label* caption = captionOf(button);
  ASSERT_NE(caption, nullptr);
  // Checked on the font size, not on a node scale: the label itself must be made smaller.
  EXPECT_LT(caption->style().fontSize, 112 * 0.25f * 0.95f);
  EXPECT_LE(caption->contentSize().width, 112 * QXButtonUtils::kCaptionRoomWidth);
}

TEST_F(GameLogicTest, TheSoundToggleIsTwoIconButtonsThatAClickMovesOnBeforeTheCallback) {
  engine::ToggleButton* toggle =
      GameLogic::createSoundBtn(kIconBtnBg, kIconSoundOn, kIconSoundOff, "Sound on", "Sound off");
  ASSERT_NE(toggle, nullptr);
  ASSERT_EQ(toggle->stateCount(), 2u);
  EXPECT_EQ(toggle->selectedIndex(), 0);
  // The frame of a state's icon, which is the first child of its normal image. The casts are
  // unchecked and rely on each state being a sprite button with a sprite as its icon.
  const auto iconFrame = [&](std::size_t state) {
    auto* button = static_cast<engine::SpriteButton*>(toggle->stateAt(state));
    return static_cast<engine::Sprite*>(button->normalImage()->children().at(0))->spriteFrame();
  };
  EXPECT_EQ(iconFrame(0), engine::SpriteFrameCache::instance().find(kIconSoundOn));
  EXPECT_EQ(iconFrame(1), engine::SpriteFrameCache::instance().find(kIconSoundOff));
  EXPECT_EQ(captionOf(static_cast<engine::SpriteButton*>(toggle->stateAt(1)))->string(),
            "Sound off");

  inMenu(toggle, kMenuAt);
  std::vector<int> seen;
  // Records the index as the callback sees it. Starting from 0, two taps give 1 and then 0, the
  // second wrapping round; a callback run before the change would record 0 and then 1.
  toggle->setCallback([&](engine::MenuButton*) { seen.push_back(toggle->selectedIndex()); });
  tap(kMenuAt);
  tap(kMenuAt);
  EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

TEST_F(GameLogicTest, TheSlideSwitchTintsItsBackgroundAndMovesItsKnob) {
  engine::ToggleButton* toggle = GameLogic::createSwitchBtn();
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->selectedIndex(), 0);
  struct State {
    engine::Rgb tint;
    float knob;
  };
  // State 0 is grey with the knob left of the middle, state 1 green with it right. The fractions
  // of the width lie 0.22 either side of one half.
  const std::vector<State> states = {{{142, 142, 142}, 0.28f}, {{150, 240, 70}, 0.72f}};
  for (std::size_t i = 0; i < states.size(); ++i) {
    // Names the state in a failure message, also for checks made inside expectNear.
    SCOPED_TRACE(i);
    auto* button = static_cast<engine::SpriteButton*>(toggle->stateAt(i));
    EXPECT_EQ(button->pressedImage(), nullptr);
    EXPECT_EQ(button->disabledImage(), nullptr);
    const engine::Node* background = button->normalImage();
    EXPECT_EQ(background->color(), states[i].tint);
    const engine::Size size = background->contentSize();
    ASSERT_EQ(background->childCount(), 1u);
    const engine::Node* knob = background->children().at(0);
    expectNear(knob->position(), {size.width * states[i].knob, size.height * 0.5f});
    // The knob stays white: the background's tint must not pass down to its child.
    EXPECT_EQ(knob->color(), (engine::Rgb{255, 255, 255}));
  }
}

TEST_F(GameLogicTest, TheTintedNinePatchHasTheSizeAndTintAskedFor) {
  engine::NinePatchSprite* sprite =
      GameLogic::createScale9Spite(kDialogInnerBg, {400, 90}, {30, 60, 90});
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->preferredSize(), (engine::Size{400, 90}));
  EXPECT_EQ(sprite->color(), (engine::Rgb{30, 60, 90}));
}

// A missing background gives null, while a missing icon only leaves the icon out.
TEST_F(GameLogicTest, AMissingFrameMakesNoWidget) {
  engine::test::LogCapture log;
  EXPECT_EQ(GameLogic::createIconScaleBtn("no_such_frame.png", kIconHelp, "Help"), nullptr);
  EXPECT_EQ(GameLogic::createSoundBtn("no_such_frame.png", kIconSoundOn, kIconSoundOff, "a", "b"),
            nullptr);
  // Without its icon a button still works.
  engine::SpriteButton* iconless =
      GameLogic::createIconScaleBtn(kIconBtnBg, "no_such_icon.png", "");
  ASSERT_NE(iconless, nullptr);
  EXPECT_EQ(iconless->normalImage()->childCount(), 0u);
  EXPECT_EQ(GameLogic::createScale9Spite("no_such_frame.png", {10, 10}, {}), nullptr);
  // The switch takes no frame name, so its missing frame is brought about by removing it from the
  // cache. Checks that need this frame must come before this line.
  engine::SpriteFrameCache::instance().removeFrame(kSwitchBg);
  EXPECT_EQ(GameLogic::createSwitchBtn(), nullptr);
  EXPECT_FALSE(log.lines.empty());
}

}  // namespace
}  // namespace widgets::test
