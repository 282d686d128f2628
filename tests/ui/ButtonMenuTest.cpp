/*
 * Drives a ButtonMenu through queued touches and checks which buttons report a click. The fixture
 * puts three named buttons in a menu on the running scene, and their callbacks append the sender's
 * name to a shared list that the tests compare. The cases cover sliding, cancelling, disabling,
 * overlap, transforms, a second finger and removal during a touch, along with the pressed look and
 * the tracked button that a finished touch must leave cleared.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/Label.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"

namespace uitest {
namespace {

using namespace engine;

// Buttons of 80 x 40: A centred at (100, 100), B at (300, 100), C (disabled) at (500, 100).
constexpr Vec2 kOnA{100, 100};
// One unit inside the corner of A's box, which spans 60 to 140 across and 80 to 120 up.
constexpr Vec2 kEdgeOfA{139, 119};
constexpr Vec2 kOnB{300, 100};
constexpr Vec2 kOnC{500, 100};
constexpr Vec2 kNowhere{200, 300};

enum class Step { Down, Move, Up, Cancel };

struct TouchScript {
  const char* name;
  std::vector<std::pair<Step, Vec2>> steps;
  std::vector<std::string> clicks;
};

class ButtonMenuTest : public UiTest {
 protected:
  ButtonMenu* menu = nullptr;
  std::vector<std::string> clicks;

  void SetUp() override {
    // The base class creates the scene that the menu is added to, so it has to run first.
    UiTest::SetUp();
    menu = ButtonMenu::create();
    // Order 1 puts the menu in front of nodes at order 0, which the swallowing test relies on.
    scene->addChild(menu, 1);
    addButton("A", kOnA);
    addButton("B", kOnB);
    addButton("C", kOnC)->setEnabled(false);
  }

  SpriteButton* addButton(const std::string& name, Vec2 at, int z = 0) {
    SpriteButton* button =
        SpriteButton::create(picture(name + ".normal", 80, 40), picture(name + ".pressed", 80, 40));
    button->setName(name);
    button->setPosition(at);
    // Reports the sender's name rather than a captured one, so the argument passed to the callback
    // is checked too.
    button->setCallback([this](MenuButton* sender) { clicks.push_back(sender->name()); });
    menu->addChild(button, z);
    return button;
  }

  // Finds a child of the menu by name, or gives null. The cast holds because this fixture puts
  // only SpriteButtons directly in the menu; callers use the result unchecked, so the name must
  // exist.
  SpriteButton* button(const std::string& name) const {
    for (Node* child : menu->children()) {
      if (child->name() == name)
        return static_cast<SpriteButton*>(child);
    }
    return nullptr;
  }

  void play(const TouchScript& script) {
    for (const auto& [step, at] : script.steps) {
      switch (step) {
        case Step::Down:
          down(at);
          break;
        case Step::Move:
          move(at);
          break;
        case Step::Up:
          up(at);
          break;
        case Step::Cancel:
          cancel(at);
          break;
      }
    }
  }
};

TEST_F(ButtonMenuTest, ReleaseOverThePressedButtonIsTheOnlyClick) {
  const std::vector<TouchScript> scripts = {
      {"press and release inside", {{Step::Down, kOnA}, {Step::Up, kOnA}}, {"A"}},
      {"release on the edge", {{Step::Down, kOnA}, {Step::Up, kEdgeOfA}}, {"A"}},
      {"release outside", {{Step::Down, kOnA}, {Step::Up, kNowhere}}, {}},
      {"out and back in",
       {{Step::Down, kOnA}, {Step::Move, kNowhere}, {Step::Move, kOnA}, {Step::Up, kOnA}},
       {"A"}},
      {"slide onto another button", {{Step::Down, kOnA}, {Step::Move, kOnB}, {Step::Up, kOnB}}, {}},
      {"come down outside, lift on a button",
       {{Step::Down, kNowhere}, {Step::Move, kOnA}, {Step::Up, kOnA}},
       {}},
      {"cancelled", {{Step::Down, kOnA}, {Step::Cancel, kOnA}}, {}},
      {"disabled button", {{Step::Down, kOnC}, {Step::Up, kOnC}}, {}},
      {"two clicks",
       {{Step::Down, kOnB}, {Step::Up, kOnB}, {Step::Down, kOnA}, {Step::Up, kOnA}},
       {"B", "A"}},
  };
  // The scripts share one menu, so a press left over from one would disturb the next. Hence the
  // checks after each script that nothing is tracked and A is up.
  for (const TouchScript& script : scripts) {
    SCOPED_TRACE(script.name);
    clicks.clear();
    play(script);
    EXPECT_EQ(clicks, script.clicks);
    EXPECT_EQ(menu->trackedButton(), nullptr);
    EXPECT_FALSE(button("A")->isPressed());
  }
}

TEST_F(ButtonMenuTest, PressedLookFollowsTheFinger) {
  SpriteButton* a = button("A");
  EXPECT_EQ(a->shownImage()->name(), "A.normal");
  down(kOnA);
  EXPECT_TRUE(a->isPressed());
  EXPECT_EQ(a->shownImage()->name(), "A.pressed");
  move(kNowhere);
  EXPECT_FALSE(a->isPressed());
  EXPECT_EQ(a->shownImage()->name(), "A.normal");
  move(kOnA);
  EXPECT_EQ(a->shownImage()->name(), "A.pressed");
  up(kOnA);
  EXPECT_EQ(a->shownImage()->name(), "A.normal");
  EXPECT_TRUE(clicks.size() == 1);
}

TEST_F(ButtonMenuTest, SwallowsOnlyTouchesThatHitAnEnabledButton) {
  std::vector<Vec2> heardBehind;
  Node* behind = Node::create();
  scene->addChild(behind, 0);
  TouchListener* listener = TouchListener::create();
  // Returning false leaves the touch unclaimed; the listener only notes which touches got past the
  // menu. The one on A must not, while those on empty space and on disabled C must.
  listener->onBegan = [&](const Touch& t, const TouchEvent&) {
    heardBehind.push_back(t.location);
    return false;
  };
  Stage::instance().eventDispatcher().addTouchListener(listener, behind);

  for (Vec2 at : {kOnA, kNowhere, kOnC})
    tap(at);
  EXPECT_EQ(heardBehind, (std::vector<Vec2>{kNowhere, kOnC}));
}

TEST_F(ButtonMenuTest, FrontMostOfOverlappingButtonsWins) {
  addButton("front", {110, 100}, 5);
  // x 105 lies both in A (60 to 140) and in the new button (70 to 150), so only the order decides.
  tap({105, 100});
  EXPECT_EQ(clicks, (std::vector<std::string>{"front"}));
}

TEST_F(ButtonMenuTest, HiddenButtonsAndADisabledMenuTakeNoTouches) {
  button("A")->setVisible(false);
  tap(kOnA);
  menu->setEnabled(false);
  tap(kOnB);
  // Enabling the menu again must restore B, so just the last of the three taps counts.
  menu->setEnabled(true);
  tap(kOnB);
  EXPECT_EQ(clicks, (std::vector<std::string>{"B"}));
}

TEST_F(ButtonMenuTest, HitTestingFollowsTheMenuTransform) {
  menu->setPosition(1000, 0);
  menu->setScale(2);
  tap(kOnA);
  // A's centre (100, 100) doubled and moved by 1000 in x lands at (1200, 200); the tap at its old
  // place has to miss.
  tap({1200, 200});
  EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

TEST_F(ButtonMenuTest, DisablingAButtonWhilePressedDropsTheClick) {
  down(kOnA);
  button("A")->setEnabled(false);
  up(kOnA);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(button("A")->isPressed());
}

TEST_F(ButtonMenuTest, ACallbackMayRemoveTheMenu) {
  button("A")->setCallback([this](MenuButton*) {
    clicks.push_back("A");
    // Removes the menu while it is still handling the touch that led here. The test does not use
    // the pointer afterwards, since removal may end the menu's life.
    menu->removeFromParent();
  });
  tap(kOnA);
  frames(2);
  tap(kOnA);
  EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

TEST_F(ButtonMenuTest, ASecondFingerIsNotTaken) {
  down(kOnA, 1);
  down(kOnB, 2);
  // Lifting the second finger on B must neither click B nor end the first finger's press on A.
  up(kOnB, 2);
  up(kOnA, 1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

TEST_F(ButtonMenuTest, LeavingTheSceneReleasesThePressedButton) {
  // Keeps the menu alive after it leaves its parent, because the checks below still read it and
  // its button.
  Handle<ButtonMenu> keep(menu);
  down(kOnA);
  menu->removeFromParent();
  EXPECT_FALSE(button("A")->isPressed());
  EXPECT_EQ(menu->trackedButton(), nullptr);
}

// A caption under its button, as the pause panel draws them, answers a tap as the button does;
// a hidden one does not.
TEST_F(ButtonMenuTest, ACaptionOutsideItsButtonIsPartOfIt) {
  // "Go" at size 40 measures 40 x 40: centred 20 under A's box, at (100, 60) in the scene.
  Label* caption = Label::create("Go", "", 40);
  // Measured from the lower left corner of A's box at (60, 80), which gives (100, 60) in the
  // scene.
  caption->setPosition(40, -20);
  button("A")->addChild(caption);
  constexpr Vec2 kOnCaption{100, 60};
  down(kOnCaption);
  up(kOnCaption);
  EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
  caption->setVisible(false);
  down(kOnCaption);
  up(kOnCaption);
  // The list was not cleared, so a single "A" means that the second tap added nothing.
  EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));
}

}  // namespace
}  // namespace uitest
