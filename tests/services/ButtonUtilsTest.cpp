/*
 * Builds buttons through the button factories and checks their images, tints, labels, sizes and
 * click behaviour. Tests that need input put the button in a menu at a fixed point and send
 * touches to that point, while the others inspect the button as it was made. A label is a child of
 * the button itself, found by its tag, so it is independent of the image that is shown. The
 * fitting tests compare a label with the room its position leaves on the button, which depends on
 * the language in use. Click handlers are wrapped so that the button sound comes first.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Label.h"
#include "engine/render/NinePatchSprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/LabelButton.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/ToggleButton.h"
#include "game/services/QXButtonUtils.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/ResourceNames.h"
#include "tests/platform/LogCapture.h"
#include "tests/services/WidgetsFixture.h"

namespace widgets::test {
namespace {

constexpr engine::Rgba kWhite{255, 255, 255, 255};
constexpr engine::Rgba kOrange{255, 133, 59, 255};
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
// Buttons are placed at this point and touched at the same point, so the touch lands on them.
constexpr engine::Vec2 kMenuAt{375, 667};

class ButtonUtilsTest : public WidgetsTest {
 protected:
  // The sheet is loaded in the constructor, after the base fixture is built, so the frame names
  // resolve in every test body.
  ButtonUtilsTest() { loadSheet(res::sheet::kCommon, res::sheet::kCommonImage); }

  // The cast is unchecked, so the tag must belong to a label and to no other child. A button
  // without a label gives null, which some tests rely on.
  static engine::Label* labelOf(const engine::Node* button) {
    return static_cast<engine::Label*>(button->childByTag(QXButtonUtils::kLabelTag));
  }
  // The middle is taken in the node's own coordinates and then converted, so the scale and
  // position of the node and its parents are counted in.
  static engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Size size = node->contentSize();
    return node->toWorld({size.width / 2, size.height / 2});
  }
};

void expectNear(engine::Vec2 a, engine::Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 0.01f);
  EXPECT_NEAR(a.y, b.y, 0.01f);
}

TEST_F(ButtonUtilsTest, APressedScaleButtonShrinksAroundItsCentreWhileItsLabelKeepsItsSize) {
  engine::SpriteButton* button = QXButtonUtils::createScaleBtnWithLabel(
      res::frame::kBtnCommon, "Play", 40, kWhite, 2, kOrange, kCentre);
  ASSERT_NE(button, nullptr);
  inMenu(button, kMenuAt);
  engine::Label* label = labelOf(button);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->parent(), button);
  const engine::Rect labelBefore = label->boundingBox();
  // Measured on the normal image before the touch, as the point the smaller pressed image must
  // still be centred on.
  const engine::Vec2 centre = worldCentre(button->normalImage());

  touch(engine::TouchPhase::Began, kMenuAt);
  ASSERT_EQ(button->shownImage(), button->pressedImage());
  EXPECT_FLOAT_EQ(button->pressedImage()->scale(), 0.9f);
  // Scaling alone would pull the image towards its anchor, so the pressed image must also be
  // placed such that its middle stays put.
  expectNear(worldCentre(button->pressedImage()), centre);
  EXPECT_TRUE(label->isVisible());
  // The label hangs on the button and not on the pressed image, so the 0.9 scale does not reach
  // it.
  EXPECT_EQ(label->boundingBox().size, labelBefore.size);
  expectNear(label->boundingBox().origin, labelBefore.origin);
  // The button is 250 by 96, so a rate of 0.5 in both directions gives (125, 48).
  expectNear(label->position(), {125, 48});

  touch(engine::TouchPhase::Ended, kMenuAt);
  EXPECT_EQ(button->shownImage(), button->normalImage());
}

TEST_F(ButtonUtilsTest, WithoutADisabledFrameADisabledButtonShowsItsNormalImage) {
  engine::SpriteButton* plain = QXButtonUtils::createScaleBtn(res::frame::kBtnPlay, "");
  plain->setEnabled(false);
  // No disabled image is made for an empty name; the button falls back to the normal one when it
  // is shown.
  EXPECT_EQ(plain->disabledImage(), nullptr);
  EXPECT_EQ(plain->shownImage(), plain->normalImage());

  engine::SpriteButton* withDisabled =
      QXButtonUtils::createScaleBtn(res::frame::kBtnPlay, res::frame::kBtnClose);
  withDisabled->setEnabled(false);
  ASSERT_NE(withDisabled->disabledImage(), nullptr);
  EXPECT_EQ(withDisabled->shownImage(), withDisabled->disabledImage());
  // The button's size does not change when a different frame is used for the disabled state.
  EXPECT_EQ(withDisabled->contentSize(), plain->contentSize());
}

// Every factory that takes a text, called with the given text.
using LabelFactory = std::function<engine::Node*(const std::string& text)>;
// The table is built on the first call and then shared. The lambdas fix the other arguments and
// give back a plain node, so one loop can check all the factories alike.
const std::vector<std::pair<const char*, LabelFactory>>& labelFactories() {
  using namespace res::frame;
  static const std::vector<std::pair<const char*, LabelFactory>> factories = {
      {"flash",
       [](const std::string& t) {
         return QXButtonUtils::createFlashBtnWithLabel(kBtnCommon, kIconHelp, t, 30, kWhite, 2,
                                                       kOrange, kCentre);
       }},
      {"icon flash",
       [](const std::string& t) {
         return QXButtonUtils::createIconFlashBtnWithLabel(kIconBtnBg, kIconHelp, kIconRate, t, 30,
                                                           kWhite, 2, kOrange, kCentre);
       }},
      {"icon",
       [](const std::string& t) {
         return QXButtonUtils::createIconBtnWithLabel(kBtnCommon, kBtnPlay, t, 30, kWhite, 2,
                                                      kOrange, kCentre);
       }},
      {"scale",
       [](const std::string& t) {
         return QXButtonUtils::createScaleBtnWithLabel(kBtnCommon, t, 30, kWhite, 2, kOrange,
                                                       kCentre);
       }},
      {"scale colour",
       [](const std::string& t) {
         return QXButtonUtils::createScaleBtnWithColorAndLabel(kBtnCommon, {10, 200, 10}, t, 30,
                                                               kWhite, 2, kOrange, kCentre);
       }},
      {"nine-patch",
       [](const std::string& t) {
         return QXButtonUtils::create9SpriteBtnWithLabel(kDialogBg, {300, 120}, {255, 255, 255},
                                                         {200, 200, 200}, t, 30, kWhite, 2, kOrange,
                                                         kCentre);
       }},
  };
  return factories;
}

TEST_F(ButtonUtilsTest, AnEmptyTextAddsNoLabelAndATextAddsOneTaggedLabel) {
  for (const auto& [name, make] : labelFactories()) {
    SCOPED_TRACE(name);
    engine::Node* empty = make("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(labelOf(empty), nullptr);
    engine::Node* labelled = make("Help");
    ASSERT_NE(labelled, nullptr);
    // The count is compared with the same button made without text, because some factories add an
    // icon as a child as well and a fixed number would not suit them all.
    EXPECT_EQ(labelled->childCount(), empty->childCount() + 1);
    engine::Label* label = labelOf(labelled);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "Help");
    EXPECT_EQ(label->style().outlineSize, 2);
    expectNear(label->position(),
               {labelled->contentSize().width / 2, labelled->contentSize().height / 2});
  }
}

TEST_F(ButtonUtilsTest, TheLabelSitsAtItsPositionRateOfTheButton) {
  engine::SpriteButton* button = QXButtonUtils::createScaleBtnWithLabel(
      res::frame::kBtnCommon, "OK", 30, kWhite, 0, kOrange, {0.7f, 0.25f});
  // On the 250 by 96 button, 0.7 * 250 = 175 and 0.25 * 96 = 24. The anchor stays in the middle of
  // the label, so this is where its centre lies.
  expectNear(labelOf(button)->position(), {175, 24});
  EXPECT_EQ(labelOf(button)->anchorPoint(), kCentre);
}

TEST_F(ButtonUtilsTest, ColouredAndNinePatchButtonsTintTheirImages) {
  const engine::Rgb tint{10, 200, 10};
  engine::SpriteButton* coloured =
      QXButtonUtils::createScaleBtnWithColor(res::frame::kBtnCommon, tint, {1, 2, 3});
  EXPECT_EQ(coloured->normalImage()->color(), tint);
  // One tint serves both the normal and the pressed image; only the disabled image takes the
  // second colour.
  EXPECT_EQ(coloured->pressedImage()->color(), tint);
  EXPECT_FLOAT_EQ(coloured->pressedImage()->scale(), 0.9f);
  EXPECT_EQ(coloured->disabledImage()->color(), (engine::Rgb{1, 2, 3}));

  engine::SpriteButton* colouredWithLabel = QXButtonUtils::createScaleBtnWithColorAndLabel(
      res::frame::kBtnCommon, tint, "OK", 30, kWhite, 0, kOrange, kCentre);
  // This factory takes no disabled colour, so the class constant is used in its place.
  EXPECT_EQ(colouredWithLabel->disabledImage()->color(), QXButtonUtils::kColorBtnDisabledTint);

  const engine::Size size{300, 120};
  engine::SpriteButton* nine =
      QXButtonUtils::create9SpriteBtn(res::frame::kDialogBg, size, {1, 1, 1}, {2, 2, 2}, {3, 3, 3});
  ASSERT_NE(nine, nullptr);
  EXPECT_EQ(nine->contentSize(), size);
  // The cast holds because this factory makes its images as nine-patch sprites. All three must be
  // stretched to the size asked for, or the button would change size with its state.
  for (engine::Node* image : {nine->normalImage(), nine->pressedImage(), nine->disabledImage()})
    EXPECT_EQ(static_cast<engine::NinePatchSprite*>(image)->preferredSize(), size);
  EXPECT_EQ(nine->pressedImage()->color(), (engine::Rgb{2, 2, 2}));
  engine::SpriteButton* nineWithLabel = QXButtonUtils::create9SpriteBtnWithLabel(
      res::frame::kDialogBg, size, {1, 1, 1}, {2, 2, 2}, "OK", 30, kWhite, 0, kOrange, kCentre);
  EXPECT_EQ(nineWithLabel->disabledImage()->color(), QXButtonUtils::kNinePatchDisabledTint);
}

TEST_F(ButtonUtilsTest, AFlashButtonShowsTheFlashCentredOnThePressedImage) {
  engine::SpriteButton* button =
      QXButtonUtils::createFlashBtn(res::frame::kIconBtnBg, res::frame::kIconHelp, "");
  // The flash is a child of the pressed image alone, so it appears and goes with the pressed state
  // without any code of its own.
  ASSERT_EQ(button->pressedImage()->childCount(), 1u);
  const engine::Node* flash = button->pressedImage()->children().at(0);
  // The middle of the 112 by 112 background.
  expectNear(flash->position(), {56, 56});
  EXPECT_EQ(button->normalImage()->childCount(), 0u);
}

TEST_F(ButtonUtilsTest, AnIconFlashButtonDrawsItsLabelAboveItsIcon) {
  engine::SpriteButton* button = QXButtonUtils::createIconFlashBtnWithLabel(
      res::frame::kIconBtnBg, res::frame::kIconHelp, res::frame::kIconRate, "Rate", 20, kWhite, 0,
      kOrange, {0.5f, 0.2f});
  const std::vector<engine::Node*> order = button->childrenInDrawOrder();
  ASSERT_GE(order.size(), 2u);
  // What is drawn last lies on top, so the label must come at the end with the icon directly
  // before it.
  EXPECT_EQ(order.back(), labelOf(button));
  const engine::Node* icon = order[order.size() - 2];
  // The icon stays in the middle of the button; the rate of (0.5, 0.2) moves the label only.
  expectNear(icon->position(), {56, 56});
  EXPECT_EQ(icon->contentSize(), (engine::Size{64, 64}));
}

TEST_F(ButtonUtilsTest, ALabelButtonCarriesOneOutlinedLabel) {
  engine::LabelButton* button = QXButtonUtils::createLabelBtn("Skip", 30, kWhite, 3, kOrange);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->label()->string(), "Skip");
  EXPECT_EQ(button->label()->style().outlineSize, 3);
  // A label button has no image, so its touch area is as large as its text.
  EXPECT_EQ(button->contentSize(), button->label()->contentSize());
}

TEST_F(ButtonUtilsTest, AMissingFrameMakesNoButton) {
  engine::test::LogCapture log;
  EXPECT_EQ(QXButtonUtils::createScaleBtn("no_such_frame.png", ""), nullptr);
  // The missing frame is noticed before a label is added, so the caller gets null and not a button
  // with text alone.
  EXPECT_EQ(QXButtonUtils::createScaleBtnWithLabel("no_such_frame.png", "Play", 30, kWhite, 0,
                                                   kOrange, kCentre),
            nullptr);
  EXPECT_EQ(QXButtonUtils::create9SpriteBtn("no_such_frame.png", {10, 10}, {}, {}, {}), nullptr);
  // One line for each failed factory call.
  EXPECT_EQ(log.lines.size(), 3u);
}

// The font size here is the one passed to the factory, before the scale rate of the language is
// applied.
struct FitCase {
  std::string language;
  std::string key;
  float fontSize;
};

TEST_F(ButtonUtilsTest, ALabelTooWideForItsButtonShrinksToFitAndOneThatFitsKeepsItsSize) {
  // "New game" in French, Italian and Spanish is longer than in English.
  const std::vector<FitCase> cases = {
      {"fr", "str_renew", 40}, {"it", "str_renew", 40}, {"es", "str_renew", 40},
      {"fr", "str_renew", 60}, {"de", "str_renew", 50}, {"ru", "str_continue", 50},
      {"en", "str_renew", 40}, {"en", "str_ok", 40},    {"zh", "str_renew", 40},
  };
  // Both flags must end up true. Otherwise the comparison in the loop could pass although no label
  // ever had to shrink, or although none was left alone.
  bool someShrank = false;
  bool someKept = false;
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.language + " " + c.key + " at " + std::to_string(c.fontSize));
    useLanguage(c.language);
    const std::string text = QXTextManager::getInstance()->getStringByName(c.key);
    // The label's style holds the scaled size, so the size asked for has to be scaled in the same
    // way before the two are compared.
    const float asked = c.fontSize * QXTextManager::getInstance()->getFontScaleRate();
    engine::SpriteButton* button = QXButtonUtils::createScaleBtnWithLabel(
        res::frame::kBtnCommon, text, c.fontSize, kWhite, 2, kOrange, kCentre);
    ASSERT_NE(button, nullptr);
    const engine::Label* label = labelOf(button);
    ASSERT_NE(label, nullptr);
    // This is the room for a label at the centre; one placed elsewhere gets less.
    const engine::Size room{button->contentSize().width * QXButtonUtils::kLabelRoomWidth,
                            button->contentSize().height * QXButtonUtils::kLabelRoomHeight};
    EXPECT_LE(label->contentSize().width, room.width);
    EXPECT_LE(label->contentSize().height, room.height);
    // The same text as a free label shows whether it had to shrink.
    engine::Label* free =
        QXLabelUtils::createLabelWithSizeColorAndOutline(text, c.fontSize, kWhite, 2, kOrange, "");
    const bool fitsAsItIs =
        free->contentSize().width <= room.width && free->contentSize().height <= room.height;
    // The check works in both directions: a label that fits must keep exactly its size, and one
    // that does not must have a different one. Exact comparison is possible because a fitting
    // label's size is left untouched.
    EXPECT_EQ(label->style().fontSize == asked, fitsAsItIs);
    (fitsAsItIs ? someKept : someShrank) = true;
  }
  // The table holds both kinds.
  EXPECT_TRUE(someShrank);
  EXPECT_TRUE(someKept);
}

TEST_F(ButtonUtilsTest, ALabelAwayFromTheCentreHasTheRoomToItsNearerEdge) {
  useLanguage("fr");
  const std::string text = QXTextManager::getInstance()->getStringByName("str_renew");
  engine::SpriteButton* button = QXButtonUtils::createScaleBtnWithLabel(
      res::frame::kBtnCommon, text, 40, kWhite, 2, kOrange, {0.7f, 0.5f});
  // At 0.7 the nearer edge is 0.3 of the width away. A centred label reaches equally far to both
  // sides, so it may use 2 * 0.3 * 250 = 150, less the margin factor.
  EXPECT_LE(labelOf(button)->contentSize().width, 2 * 0.3f * 250 * QXButtonUtils::kLabelRoomWidth);
}

TEST_F(ButtonUtilsTest, ALabelOffTheButtonIsACaptionLimitedInWidthOnly) {
  struct Case {
    engine::Vec2 rate;
    engine::Size room;
  };
  const engine::Size button{200, 100};
  // On a 200 by 100 button a rate of 0.25 leaves 2 * 0.25 * 200 = 100 in width, and a rate of 0.9
  // leaves 2 * 0.1 * 100 = 20 in height, each then reduced by its factor. A rate outside 0 to 1 in
  // either direction makes the label a caption: it may be 250 wide, more than the button, and a
  // height of 0 means no limit.
  const std::vector<Case> cases = {
      {{0.5f, 0.5f}, {200 * 0.86f, 100 * 0.9f}},
      {{0.25f, 0.5f}, {100 * 0.86f, 100 * 0.9f}},
      {{0.5f, 0.9f}, {200 * 0.86f, 20 * 0.9f}},
      {{0.5f, -0.08f}, {250, 0}},
      {{0.5f, 1.2f}, {250, 0}},
      {{1.3f, 0.5f}, {250, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate.x) + ", " + std::to_string(c.rate.y));
    const engine::Size room = QXButtonUtils::labelRoom(button, c.rate);
    EXPECT_NEAR(room.width, c.room.width, 0.01f);
    EXPECT_NEAR(room.height, c.room.height, 0.01f);
  }
  // Under its button a caption keeps the size asked for while it fits the wider room, also
  // when it is wider than a label on the button could be.
  engine::SpriteButton* made = QXButtonUtils::createScaleBtnWithLabel(
      res::frame::kBtnRestart, "Continue!", 40, kWhite, 0, kOrange, {0.5f, -0.08f});
  const float width = made->contentSize().width;
  // Wider than any label on the button could be, which proves that the caption limit was the one
  // applied.
  EXPECT_GT(labelOf(made)->contentSize().width, width * QXButtonUtils::kLabelRoomWidth);
  EXPECT_LE(labelOf(made)->contentSize().width, width * QXButtonUtils::kCaptionRoomWidth);
  EXPECT_FLOAT_EQ(labelOf(made)->style().fontSize, 40 * 0.95f);
}

TEST_F(ButtonUtilsTest, AClickHandlerRunsAfterTheButtonSound) {
  engine::SpriteButton* button = QXButtonUtils::createScaleBtn(res::frame::kBtnPlay, "");
  inMenu(button, kMenuAt);
  std::vector<std::string> heardBefore;
  engine::MenuButton* sender = nullptr;
  QXButtonUtils::setClickHandler(button, [&](engine::MenuButton* clicked) {
    // The list of sounds is copied inside the handler, because a look at it after the tap could
    // not tell whether the sound or the handler came first.
    heardBefore = headless_.audio().startedFiles();
    sender = clicked;
  });
  tap(kMenuAt);
  EXPECT_EQ(sender, button);
  EXPECT_EQ(heardBefore, std::vector<std::string>{res::sound::kButton});
}

TEST_F(ButtonUtilsTest, AToggleHandlerSeesTheNewStateAfterTheSound) {
  engine::ToggleButton* toggle =
      engine::ToggleButton::create({QXButtonUtils::createScaleBtn(res::frame::kIconSoundOn, ""),
                                    QXButtonUtils::createScaleBtn(res::frame::kIconSoundOff, "")});
  inMenu(toggle, kMenuAt);
  // The value -1 is no valid index, so a handler that never ran would be noticed.
  int seen = -1;
  QXButtonUtils::setClickHandler(toggle, [&](engine::MenuButton*) {
    // The toggle has already moved on when the handler runs: the first tap goes from index 0 to 1,
    // and the handler turns sound off for any index but 0.
    seen = toggle->selectedIndex();
    QXSoundEngine::getInstance()->setSoundEnable(seen == 0);
  });
  tap(kMenuAt);
  EXPECT_EQ(seen, 1);
  EXPECT_FALSE(QXSoundEngine::getInstance()->isSoundEnable());
  // With sound off the click makes no sound, and the handler still runs.
  headless_.audio().clearCalls();
  tap(kMenuAt);
  EXPECT_EQ(seen, 0);
  EXPECT_TRUE(QXSoundEngine::getInstance()->isSoundEnable());
  // The handler has just turned sound on again, yet nothing was played: whether the click sounds
  // is settled before the handler runs, while sound was still off.
  EXPECT_TRUE(headless_.audio().startedFiles().empty());
}

}  // namespace
}  // namespace widgets::test
