/*
 * Checks that buttons are destroyed once their last owner lets go, whether that owner is a handle,
 * a toggle or a menu with a press in progress. GoneButton sets a flag of the test from its
 * destructor, and the tests run a frame before they read it.
 */
#include "UiTestSupport.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/ToggleButton.h"

namespace uitest {
namespace {

using namespace engine;

// Notes its own destruction.
class GoneButton : public SpriteButton {
 public:
  static GoneButton* create(Node* normal, bool* gone) {
    auto* button = createAutoreleased<GoneButton>(normal, nullptr, nullptr);
    // Set only after creation has succeeded; until then the pointer is null and the destructor
    // writes nothing.
    if (button)
      button->gone_ = gone;
    return button;
  }

 protected:
  ~GoneButton() override {
    if (gone_)
      *gone_ = true;
  }

 private:
  bool* gone_ = nullptr;
};

class ButtonOwnershipTest : public UiTest {};

// Regression: the un-press hook once shadowed the reference count's release(), so
// handles and lists of buttons never freed them.
TEST_F(ButtonOwnershipTest, ButtonsHeldByHandlesAndTogglesAreFreed) {
  // Declared outside the block because the destructors write to them, so they must outlive the
  // buttons.
  bool heldGone = false;
  bool stateGone = false;
  {
    // The block ends the life of the handle, and removing the menu lets go of the toggle and its
    // state.
    Handle<MenuButton> held(GoneButton::create(picture("held", 10, 10), &heldGone));
    ToggleButton* toggle =
        ToggleButton::create({GoneButton::create(picture("state", 10, 10), &stateGone)});
    ButtonMenu* menu = ButtonMenu::create();
    menu->addChild(toggle);
    scene->addChild(menu);
    frames(1);
    menu->removeFromParent();
  }
  frames(1);
  EXPECT_TRUE(heldGone);
  EXPECT_TRUE(stateGone);
}

TEST_F(ButtonOwnershipTest, APressedButtonIsFreedWithItsMenu) {
  bool gone = false;
  ButtonMenu* menu = ButtonMenu::create();
  GoneButton* button = GoneButton::create(picture("b", 40, 40), &gone);
  button->setPosition(100, 100);
  menu->addChild(button);
  scene->addChild(menu);
  down({100, 100});
  // Proves that the press is really in progress, so that tracking must not keep the button alive
  // after removal.
  EXPECT_EQ(menu->trackedButton(), button);
  menu->removeFromParent();
  frames(1);
  EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace uitest
