/*
 * Builds the engine, host and design size that a screen test runs on, and turns test actions into
 * queued input followed by frames. An action takes effect when Stage::step() runs, so each input
 * helper runs one frame after queueing. Data holders are process-wide and outlive a test object,
 * which is why set-up, restart and tear-down reset them explicitly and in a fixed order.
 */
#include "tests/screens/ScreenFixture.h"

#include "engine/backends/sdl/BackendServices.h"
#include "engine/core/Stage.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/framework/BaseLayer.h"
#include "game/screens/AppDelegate.h"
#include "game/services/QXTextManager.h"
#include "game/services/QXTextureManager.h"
#include "game/services/ResourceNames.h"

namespace screenstest {

namespace {

// A screen layer that routes the back key and does nothing else.
class RoutingLayer : public BaseLayer {
 public:
  static RoutingLayer* create() {
    auto* layer = new RoutingLayer();
    layer->listenKeyBack = true;
    return engine::createAutoreleased(layer);
  }
};

// Frame and design size are equal, so one pixel is one design point, and texts are in English
// unless a test changes either.
void useDesignSize() {
  engine::DeviceLanguage::setOverride("en");
  engine::Stage& stage = engine::Stage::instance();
  stage.setFrameSize({750, 1334});
  stage.setDesignResolution({750, 1334}, engine::ResolutionPolicy::FixedWidth);
}

}  // namespace

void ScreenTest::SetUp() {
  headless = std::make_unique<engine::test::HeadlessEngine>();
  engine::sdl::installBackendServices();
  // Borrowed from the headless engine, which therefore has to exist first.
  store = &headless->settings();
  useHost(hostWithSwitches(false));
  useDesignSize();
}

void ScreenTest::TearDown() {
  // Shared state goes while the engine still exists. The texture manager is released again at the
  // end, so an instance made during the steps between cannot reach the next test.
  engine::test::HeadlessEngine::resetProcessState();
  QXTextureManager::releaseInstance();
  host.reset();
  headless.reset();
  QXTextureManager::releaseInstance();
}

void ScreenTest::useHost(const zelmo::desktop::HostAnswers& answers) {
  // The old host is destroyed before the new one is built and installed, so two never exist
  // together.
  host.reset();
  host = std::make_unique<zelmo::desktop::RecordingHost>(answers);
  host->install();
}

zelmo::desktop::HostAnswers ScreenTest::hostWithSwitches(bool on) {
  zelmo::desktop::HostAnswers answers;
  answers.switches.fill(on);
  return answers;
}

void ScreenTest::useFrame(engine::Size pixels) {
  engine::Stage& stage = engine::Stage::instance();
  stage.setFrameSize(pixels);
  stage.setDesignResolution({750, 1334}, AppDelegate::policyFor(pixels));
}

void ScreenTest::useLanguage(const std::string& code) {
  engine::DeviceLanguage::setOverride(code);
  // Forces the texts to be read again in the new language at their next use; call this before
  // opening the screen.
  QXTextManager::releaseInstance();
}

void ScreenTest::restartProcess() {
  engine::test::HeadlessEngine::resetProcessState();
  QXTextureManager::releaseInstance();
  // Reopening gives a new store object, so the pointer has to be renewed.
  store = &headless->reopenSettings();
  useDesignSize();
}

engine::Scene* ScreenTest::runEmptyScene() {
  // The menu scene loads this sheet for the rest of the run; panels take their buttons from it.
  engine::SpriteFrameCache::instance().addSheet(res::sheet::kCommon);
  engine::Scene* empty = engine::Scene::create();
  empty->addChild(RoutingLayer::create());
  engine::Stage::instance().run(empty);
  return empty;
}

engine::Scene* ScreenTest::scene() {
  return engine::Stage::instance().runningScene();
}

void ScreenTest::frames(int count) {
  for (int i = 0; i < count; ++i)
    engine::Stage::instance().step(kFrame);
}

void ScreenTest::seconds(double seconds) {
  // Rounds to the nearest whole frame: 0.2 s gives 10 frames and 0.5 s gives 25.
  frames(static_cast<int>(seconds / kFrame + 0.5));
}

void ScreenTest::down(engine::Vec2 at, int id) {
  engine::Stage::instance().queueTouch(engine::TouchPhase::Began, id, at);
  frames(1);
}

void ScreenTest::up(engine::Vec2 at, int id) {
  engine::Stage::instance().queueTouch(engine::TouchPhase::Ended, id, at);
  frames(1);
}

void ScreenTest::tap(engine::Vec2 at) {
  down(at);
  up(at);
}

void ScreenTest::tap(const engine::Node* node) {
  ASSERT_NE(node, nullptr);
  // The centre is worked out once, so touch down and touch up share a point even if the node moves
  // between them.
  tap(worldCentre(node));
}

void ScreenTest::back() {
  engine::Stage::instance().queueKeyReleased(engine::keys::kBack);
  frames(1);
}

// A node is tested before its children, so the root itself can match and the outermost of nested
// equal names wins.
engine::Node* findNamed(engine::Node* root, const std::string& name) {
  if (root == nullptr)
    return nullptr;
  if (root->name() == name)
    return root;
  for (engine::Node* child : root->children()) {
    if (engine::Node* found = findNamed(child, name))
      return found;
  }
  return nullptr;
}

}  // namespace screenstest
