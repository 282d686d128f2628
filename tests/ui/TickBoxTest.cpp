/*
 * Drives a tick box with simulated touches and checks its selection, the events it sends and the
 * pictures it shows. SetUp adds the sheet frames before it makes the box, because the box is
 * created from frame names. Boxes from makeBox all stand at (100, 100) and report to the same
 * event list, so a test can compare state and history. frameOf turns a shown node back into a
 * frame name for the picture checks.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/TickBox.h"

namespace uitest {
namespace {

using namespace engine;

const TickBoxImages kAllFive{"bg.png", "bg_pressed.png", "tick.png", "bg_disabled.png",
                             "tick_disabled.png"};

class TickBoxTest : public UiTest {
 protected:
  TickBox* box = nullptr;
  std::vector<TickBoxEvent> events;

  void SetUp() override {
    UiTest::SetUp();
    for (const std::string& name :
         {kAllFive.background, kAllFive.backgroundPressed, kAllFive.backgroundDisabled}) {
      addSheetFrame(name, 50, 50);
    }
    addSheetFrame(kAllFive.tick, 30, 30);
    addSheetFrame(kAllFive.tickDisabled, 30, 30);
    box = makeBox(kAllFive);
  }

  // Passes on the null of a refused create(), so a test that expects a box has to check for it
  // before use.
  TickBox* makeBox(const TickBoxImages& images) {
    TickBox* made = TickBox::create(images);
    if (!made)
      return nullptr;
    made->setPosition(100, 100);
    made->setListener([this](TickBox*, TickBoxEvent event) { events.push_back(event); });
    scene->addChild(made);
    return made;
  }

  // Finds the name by comparing frame pointers with the cache, which works because SetUp adds a
  // separate frame for each name. The cast is unchecked, so pass only sprites or null. Null gives
  // "none", and a frame that matches no name gives "unknown".
  static std::string frameOf(const Node* node) {
    if (!node)
      return "none";
    for (const std::string& name : {kAllFive.background, kAllFive.backgroundPressed, kAllFive.tick,
                                    kAllFive.backgroundDisabled, kAllFive.tickDisabled}) {
      if (static_cast<const Sprite*>(node)->spriteFrame() ==
          SpriteFrameCache::instance().find(name))
        return name;
    }
    return "unknown";
  }
};

TEST_F(TickBoxTest, TapsTickAndUntickInTurn) {
  tap({100, 100});
  EXPECT_TRUE(box->isSelected());
  // Still inside: the 50 x 50 box around (100, 100) reaches from 75 to 125 on both axes.
  tap({120, 80});
  EXPECT_FALSE(box->isSelected());
  tap({100, 100});
  EXPECT_EQ(events, (std::vector<TickBoxEvent>{TickBoxEvent::Selected, TickBoxEvent::Unselected,
                                               TickBoxEvent::Selected}));
}

TEST_F(TickBoxTest, OnlyATouchEndingOnTheBoxCounts) {
  // The last row lifts the finger at x = 126, one unit past the right edge at 125. The rows share
  // one box, so each has to leave it unselected and unpressed for the next.
  const struct {
    const char* name;
    Vec2 downAt;
    Vec2 upAt;
  } cases[] = {
      {"released outside", {100, 100}, {300, 100}},
      {"began outside", {300, 100}, {100, 100}},
      {"just past the edge", {100, 100}, {126, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    down(c.downAt);
    move(c.upAt);
    up(c.upAt);
    EXPECT_FALSE(box->isSelected());
    EXPECT_FALSE(box->isPressed());
  }
  down({100, 100});
  cancel({100, 100});
  // Covers the three rows above as well as the cancelled touch.
  EXPECT_TRUE(events.empty());
}

TEST_F(TickBoxTest, DisabledBoxIgnoresTaps) {
  box->setEnabled(false);
  tap({100, 100});
  EXPECT_FALSE(box->isSelected());
  EXPECT_TRUE(events.empty());
}

TEST_F(TickBoxTest, SettingTheStateSendsNoEvent) {
  // Only the state and the picture change; the listener is for taps, so code that sets the state
  // does not hear itself.
  box->setSelected(true);
  EXPECT_TRUE(box->isSelected());
  EXPECT_EQ(frameOf(box->shownTick()), kAllFive.tick);
  EXPECT_TRUE(events.empty());
}

// Pressing changes the background but not the tick, while disabling changes both. An unselected
// box shows no tick in any row.
TEST_F(TickBoxTest, ShowsThePicturesOfItsState) {
  const struct {
    bool enabled;
    bool selected;
    bool fingerDown;
    std::string background;
    std::string tick;
  } cases[] = {
      {true, false, false, kAllFive.background, "none"},
      {true, true, false, kAllFive.background, kAllFive.tick},
      {true, false, true, kAllFive.backgroundPressed, "none"},
      {true, true, true, kAllFive.backgroundPressed, kAllFive.tick},
      {false, false, false, kAllFive.backgroundDisabled, "none"},
      {false, true, false, kAllFive.backgroundDisabled, kAllFive.tickDisabled},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "enabled " << c.enabled << " selected " << c.selected
                                    << " down " << c.fingerDown);
    box->setEnabled(c.enabled);
    box->setSelected(c.selected);
    if (c.fingerDown)
      down({100, 100});
    EXPECT_EQ(frameOf(box->shownBackground()), c.background);
    EXPECT_EQ(frameOf(box->shownTick()), c.tick);
    // Counts the children themselves, so a picture left visible beside the right one is caught:
    // one background, plus one tick when selected.
    int visible = 0;
    for (Node* child : box->children())
      visible += child->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, c.tick == "none" ? 1 : 2);
    // Ends the touch without a toggle, so the next row starts with no finger down.
    if (c.fingerDown)
      cancel({100, 100});
  }
}

TEST_F(TickBoxTest, TheGamesFiveNamesShareTwoPictures) {
  // Background and pressed background from one frame; tick, disabled background and disabled tick
  // from another.
  const TickBoxImages shared{"bg.png", "bg.png", "tick.png", "tick.png", "tick.png"};
  TickBox* game = makeBox(shared);
  ASSERT_NE(game, nullptr);
  // Each of the five roles has its own child, even where roles share a frame.
  EXPECT_EQ(game->childCount(), 5u);
  EXPECT_EQ(game->contentSize(), (Size{50, 50}));
  game->setEnabled(false);
  game->setSelected(true);
  EXPECT_EQ(frameOf(game->shownBackground()), "tick.png");
  EXPECT_EQ(frameOf(game->shownTick()), "tick.png");
}

TEST_F(TickBoxTest, MissingPicturesFallBackOrRefuse) {
  // "absent.png" was never added to the sheet, so the disabled tick falls back to the normal tick
  // instead of failing.
  const TickBoxImages onlyTwo{"bg.png", "", "tick.png", "", "absent.png"};
  TickBox* plain = makeBox(onlyTwo);
  ASSERT_NE(plain, nullptr);
  plain->setEnabled(false);
  plain->setSelected(true);
  EXPECT_EQ(frameOf(plain->shownBackground()), kAllFive.background);
  EXPECT_EQ(frameOf(plain->shownTick()), kAllFive.tick);

  // The background has no such fallback: without its frame there is no box, although the other
  // pictures exist.
  EXPECT_EQ(TickBox::create({"absent.png", "bg.png", "tick.png", "", ""}), nullptr);
  EXPECT_EQ(TickBox::create({}), nullptr);
}

// The node behind listens to touches anywhere. Of the two taps it may hear only the one at (300,
// 300), which misses the box, hence the count of 1.
TEST_F(TickBoxTest, SwallowsTouchesThatBeginOnIt) {
  int heardBehind = 0;
  Node* behind = Node::create();
  // Order -1 puts the node behind the box, so the box gets each touch first.
  scene->addChild(behind, -1);
  TouchListener* listener = TouchListener::create();
  listener->onBegan = [&](const Touch&, const TouchEvent&) {
    ++heardBehind;
    // Declines the touch, so the listener counts beginnings and nothing more.
    return false;
  };
  Stage::instance().eventDispatcher().addTouchListener(listener, behind);
  tap({100, 100});
  tap({300, 300});
  EXPECT_EQ(heardBehind, 1);
}

}  // namespace
}  // namespace uitest
