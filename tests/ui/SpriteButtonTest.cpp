/*
 * Checks a button that keeps up to three pictures as children and shows one of them at a time. A
 * table pairs the images given and the enabled and pressed state with the picture expected; the
 * other tests cover size and placement, a foreign child, refused creation and replacement. Sprites
 * come from picture(), which names each one, so a test can tell by name which is shown.
 */
#include <string>

#include "UiTestSupport.h"
#include "engine/ui/SpriteButton.h"

namespace uitest {
namespace {

using namespace engine;

struct LookCase {
  bool hasPressed;
  bool hasDisabled;
  bool enabled;
  bool pressed;
  const char* shown;
};

class SpriteButtonTest : public UiTest {};

TEST_F(SpriteButtonTest, ShowsTheImageOfItsState) {
  // Disabled wins over pressed, and a missing image falls back to the normal one: {true, false,
  // false, false} has no disabled image, so "normal" stays up on a disabled button.
  const LookCase cases[] = {
      {true, true, true, false, "normal"},    {true, true, true, true, "pressed"},
      {true, true, false, false, "disabled"}, {true, true, false, true, "disabled"},
      {false, true, true, true, "normal"},    {true, false, false, false, "normal"},
      {false, false, false, false, "normal"}, {false, false, true, true, "normal"},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "pressed image " << c.hasPressed << ", disabled image " << c.hasDisabled
                 << ", enabled " << c.enabled << ", pressed " << c.pressed);
    SpriteButton* button = SpriteButton::create(
        picture("normal", 60, 30), c.hasPressed ? picture("pressed", 60, 30) : nullptr,
        c.hasDisabled ? picture("disabled", 60, 30) : nullptr);
    ASSERT_NE(button, nullptr);
    button->setEnabled(c.enabled);
    if (c.pressed)
      button->press();
    // Stops here on null, because the next line calls name() through the pointer.
    ASSERT_NE(button->shownImage(), nullptr);
    EXPECT_EQ(button->shownImage()->name(), c.shown);
    int visible = 0;
    for (Node* image : {button->normalImage(), button->pressedImage(), button->disabledImage()}) {
      if (!image)
        continue;
      EXPECT_EQ(image->isVisible(), image == button->shownImage()) << image->name();
      visible += image->isVisible() ? 1 : 0;
    }
    // A fallback must not leave two pictures up, nor none.
    EXPECT_EQ(visible, 1);
  }
}

TEST_F(SpriteButtonTest, TakesTheNormalImageSizeAndKeepsImagePlacement) {
  Sprite* pressed = picture("pressed", 100, 50);
  // Centres a 100 x 50 picture shrunk to 90 x 45: half of the 10 and 5 left over is (5, 2.5). It
  // is set before create(), which may change the anchor but not this placement.
  pressed->setScale(0.9f);
  pressed->setPosition(5, 2.5f);
  SpriteButton* button = SpriteButton::create(picture("normal", 100, 50), pressed);
  EXPECT_EQ(button->contentSize(), (Size{100, 50}));
  EXPECT_EQ(button->anchorPoint(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(pressed->anchorPoint(), (Vec2{0, 0}));
  EXPECT_EQ(pressed->position(), (Vec2{5, 2.5f}));
  EXPECT_FLOAT_EQ(pressed->scale(), 0.9f);
}

TEST_F(SpriteButtonTest, CaptionChildStaysVisibleInEveryState) {
  SpriteButton* button =
      SpriteButton::create(picture("normal", 60, 30), picture("pressed", 60, 30));
  Node* caption = Node::create();
  button->addChild(caption);
  button->press();
  EXPECT_TRUE(caption->isVisible());
  button->setEnabled(false);
  EXPECT_TRUE(caption->isVisible());
}

TEST_F(SpriteButtonTest, RefusesToBeMadeWithoutANormalImage) {
  EXPECT_EQ(SpriteButton::create(nullptr, picture("pressed", 10, 10)), nullptr);
  Node* owned = Node::create();
  Sprite* taken = picture("taken", 10, 10);
  // A sprite that already has a parent is refused as a button image.
  owned->addChild(taken);
  EXPECT_EQ(SpriteButton::create(taken), nullptr);
}

TEST_F(SpriteButtonTest, ReplacingAnImageDropsTheOldOne) {
  SpriteButton* button = SpriteButton::create(picture("normal", 60, 30));
  button->setNormalImage(picture("bigger", 90, 45));
  // One child means that the old picture was removed, not just hidden.
  EXPECT_EQ(button->childCount(), 1u);
  EXPECT_EQ(button->contentSize(), (Size{90, 45}));
  // Null leaves the present normal image in place.
  button->setNormalImage(nullptr);
  EXPECT_EQ(button->normalImage()->name(), "bigger");
}

}  // namespace
}  // namespace uitest
