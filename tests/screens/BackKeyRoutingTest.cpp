/*
 * Sends key releases through a running stage and compares who heard them, and in what order, with
 * a table of cases. For each case the test runs a new scene holding a JournalLayer, lets the case
 * arrange its panels, queues one key release and runs one frame. Layer and panels write into the
 * same journal vector, so a single comparison shows both who answered and who stayed silent. A
 * separate test covers a layer that has already left its scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/KeyEvent.h"
#include "engine/core/Stage.h"
#include "tests/engine/TestSupport.h"
#include "tests/screens/FrameworkSupport.h"

namespace screenstest {
namespace {

using engine::Stage;

// What an arrange step works on. Both pointers are borrowed from the test body, and the journal
// has to outlive the frame that delivers the key.
struct Screen {
  engine::Scene* scene;
  std::vector<std::string>* journal;

  // Does not add the panel to scene itself: showPanel() has to do that, so the scene must already
  // be running when this is called.
  JournalPanel* show(const std::string& name, bool withBody = true) const {
    JournalPanel* panel = JournalPanel::create(name, journal, withBody);
    panel->showPanel();
    return panel;
  }
};

struct RoutingCase {
  const char* name;
  std::function<void(const Screen&)> arrange;
  int keyCode;
  // The complete journal in order; empty means that nobody may answer.
  std::vector<std::string> heard;
  bool layerListens = true;
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const RoutingCase& routing, std::ostream* out) {
  *out << routing.name;
}

void noPanels(const Screen&) {}

const RoutingCase kCases[] = {
    {"NoPanelGoesToTheLayer", noPanels, engine::keys::kBack, {"layer back"}},
    {"OpenPanelTakesItInsteadOfTheLayer",
     [](const Screen& s) { s.show("a"); },
     engine::keys::kBack,
     {"a back"}},
    {"FirstOfTwoPanelsInChildOrder",
     [](const Screen& s) {
       s.show("a");
       s.show("b");
     },
     engine::keys::kBack,
     {"a back"}},
    // Regression: the shrinking continue question took a second back key.
    {"ClosingPanelIsPassedByForTheNextOpenOne",
     [](const Screen& s) {
       // No frame runs between this call and the queued key, so the panel is still closing when
       // the key is handed out.
       s.show("a")->removePanel();
       s.show("b");
     },
     engine::keys::kBack,
     {"b back"}},
    {"OnlyAClosingPanelLeavesTheKeyUnanswered",
     [](const Screen& s) { s.show("a")->removePanel(); },
     engine::keys::kBack,
     {}},
    // Regression: any node with the panel tag was taken for a panel.
    {"TaggedNodeThatIsNotAPanelIsNotTakenForOne",
     [](const Screen& s) {
       engine::Node* impostor = engine::Node::create();
       impostor->setTag(BasePanel::panelTag);
       s.scene->addChild(impostor);
     },
     engine::keys::kBack,
     {"layer back"}},
    {"OtherKeysDoNothing", [](const Screen& s) { s.show("a"); }, engine::keys::kBack + 1, {}},
    {"OtherKeysDoNothingWithoutPanel", noPanels, engine::keys::kBack + 1, {}},
    {"LayerThatDoesNotListenIgnoresTheKey", noPanels, engine::keys::kBack, {}, false},
};

class BackKeyRoutingTest : public enginetest::StageTest,
                           public ::testing::WithParamInterface<RoutingCase> {};

TEST_P(BackKeyRoutingTest, RoutesTheKey) {
  const RoutingCase& routing = GetParam();
  std::vector<std::string> journal;
  engine::Scene* scene = runNewScene();
  scene->addChild(JournalLayer::create(&journal, routing.layerListens));
  routing.arrange(Screen{scene, &journal});
  Stage::instance().queueKeyReleased(routing.keyCode);
  frames(1);
  // Comparing the whole journal also catches a second listener: with two open panels "a back"
  // followed by "b back" would fail.
  EXPECT_EQ(journal, routing.heard);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackKeyRoutingTest, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

using BackKeyListening = enginetest::StageTest;

TEST_F(BackKeyListening, LayerStopsListeningWhenItLeavesTheScene) {
  std::vector<std::string> journal;
  engine::Scene* scene = runNewScene();
  JournalLayer* layer = JournalLayer::create(&journal);
  scene->addChild(layer);
  // The layer leaves before the key is queued, so an entry would mean that its listening outlasted
  // its place in the scene.
  layer->removeFromParent();
  Stage::instance().queueKeyReleased(engine::keys::kBack);
  frames(1);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace screenstest
