#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "TestSupport.h"
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/render/FrameAnimate.h"
#include "engine/render/Sprite.h"

namespace enginetest {
namespace {

using namespace engine;

constexpr double kNever = std::numeric_limits<double>::infinity();

// How long a stage stays quiet, so that a host may sleep: a shown box, a hidden one, a node
// outside the scene and a shown sprite with frames to animate.
class QuietTime : public StageTest {
 public:
  RecordingRenderer renderer;
  ColorLayer* box = nullptr;
  ColorLayer* hidden = nullptr;
  Sprite* sprite = nullptr;
  Handle<Node> outside;
  Texture* texture = nullptr;
  int calls = 0;

  void SetUp() override {
    StageTest::SetUp();
    Stage& stage = Stage::instance();
    stage.setFrameSize({100, 200});
    stage.setDesignResolution({100, 200}, ResolutionPolicy::FixedWidth);
    Scene* scene = runNewScene();
    box = ColorLayer::create(Rgba{200, 10, 10, 255}, {20, 20});
    scene->addChild(box);
    hidden = ColorLayer::create(Rgba{10, 200, 10, 255}, {20, 20});
    hidden->setVisible(false);
    scene->addChild(hidden);
    texture = new Texture("/fake/sheet.png", {128, 32});
    for (int i = 0; i < 3; ++i) {
      SpriteFrameCache::instance().addFrame(
          "f" + std::to_string(i) + ".png",
          SpriteFrame::create(texture, Rect{{32.0f * i, 0}, {32, 32}}, false, {0, 0}, {32, 32}));
    }
    sprite = Sprite::fromFrame("f0.png");
    scene->addChild(sprite);
    outside.reset(Node::create());
    stage.setRenderer(&renderer);
    frames(1);
  }
  void TearDown() override {
    Stage::instance().setRenderer(nullptr);
    outside.reset();
    StageTest::TearDown();
    texture->release();
  }

  Action* counted() {
    return CallBack::create([this] { ++calls; });
  }
  Action* animation() {
    std::vector<SpriteFrame*> list;
    for (int i = 0; i < 3; ++i)
      list.push_back(SpriteFrameCache::instance().find("f" + std::to_string(i) + ".png"));
    return FrameAnimate::create(Animation::create(list, 0.15f, 1));
  }
};

struct Case {
  const char* name;
  std::function<void(QuietTime&)> set;
  double quiet;  // right after set, before any step
};

std::string caseName(const ::testing::TestParamInfo<Case>& param) {
  return caseTestName(param.param.name);
}

const Case kCases[] = {
    {"nothing", [](QuietTime&) {}, kNever},
    {"hidden turning",
     [](QuietTime& t) { t.hidden->runAction(RepeatForever::create(RotateBy::create(1, 360))); },
     kNever},
    {"hidden pulse",
     [](QuietTime& t) {
       t.hidden->runAction(RepeatForever::create(
           Sequence::create({ScaleTo::create(0.3f, 1.0f), ScaleTo::create(0.3f, 1.1f)})));
     },
     kNever},
    {"outside moving",
     [](QuietTime& t) {
       t.outside->runAction(MoveTo::create(1, {5, 5}));
     },
     kNever},
    {"shown turning",
     [](QuietTime& t) { t.box->runAction(RepeatForever::create(RotateBy::create(1, 360))); }, 0},
    {"paused turning",
     [](QuietTime& t) {
       t.box->runAction(RepeatForever::create(RotateBy::create(1, 360)));
       t.box->pauseActions();
     },
     kNever},
    {"delay then call",
     [](QuietTime& t) {
       t.box->runAction(Sequence::create({Delay::create(0.7f), t.counted()}));
     },
     0.7},
    {"hidden move then call",
     [](QuietTime& t) {
       t.hidden->runAction(Sequence::create({MoveTo::create(0.4f, {1, 1}), t.counted()}));
     },
     0.4},
    {"delay then shown move",
     [](QuietTime& t) {
       t.box->runAction(Sequence::create({Delay::create(0.2f), MoveTo::create(1, {1, 1})}));
     },
     0.2},
    {"delay then hidden move",
     [](QuietTime& t) {
       t.hidden->runAction(Sequence::create({Delay::create(0.2f), MoveTo::create(1, {1, 1})}));
     },
     kNever},
    {"repeated call",
     [](QuietTime& t) {
       t.hidden->runAction(
           RepeatForever::create(Sequence::create({Delay::create(0.5f), t.counted()})));
     },
     0.5},
    {"together",
     [](QuietTime& t) {
       t.hidden->runAction(Spawn::create(
           {RotateBy::create(2, 90), Sequence::create({Delay::create(0.3f), t.counted()})}));
     },
     0.3},
    {"timer every frame", [](QuietTime& t) { t.box->schedule("tick", [](float) {}); }, 0},
    {"timer",
     [](QuietTime& t) {
       t.outside->schedule(
           "tick", [&t](float) { ++t.calls; }, 0.3f);
     },
     0.3},
    {"frames of an animation",
     [](QuietTime& t) { t.sprite->runAction(RepeatForever::create(t.animation())); }, 0},
    {"hidden animation",
     [](QuietTime& t) {
       t.sprite->setVisible(false);
       Stage::instance().step(kFrame);
       t.sprite->runAction(RepeatForever::create(t.animation()));
     },
     kNever},
    {"touch",
     [](QuietTime&) {
       Stage::instance().queueTouch(TouchPhase::Began, 0, {1, 1});
     },
     0},
};

class QuietCase : public QuietTime, public ::testing::WithParamInterface<Case> {};

TEST_P(QuietCase, IsWhatTheStageWillDo) {
  GetParam().set(*this);
  const double quiet = Stage::instance().quietTime();
  if (GetParam().quiet == kNever)
    EXPECT_EQ(quiet, kNever);
  else
    EXPECT_NEAR(quiet, GetParam().quiet, 1e-5);
}

// The promise a sleeping host stands on: no step within the quiet time draws a frame or runs a
// call-back. Checked from every step of 3 s of each case.
TEST_P(QuietCase, NothingIsSeenBeforeItEnds) {
  GetParam().set(*this);
  Stage& stage = Stage::instance();
  std::vector<double> quietBefore;
  std::vector<bool> seen;
  for (int i = 0; i < 150; ++i) {
    quietBefore.push_back(stage.quietTime());
    const int frames = renderer.frames;
    const int called = calls;
    stage.step(kFrame);
    seen.push_back(renderer.frames != frames || calls != called);
  }
  for (std::size_t i = 0; i < seen.size(); ++i) {
    for (std::size_t j = i; j < seen.size(); ++j) {
      // Step j is the (j - i + 1)th after the quiet time was read before step i.
      if (static_cast<double>(j - i + 1) * kFrame >= quietBefore[i] - 1e-4)
        break;
      EXPECT_FALSE(seen[j]) << "step " << j << " within " << quietBefore[i] << " s read at " << i;
    }
  }
  // And it ends where something is seen, or a step before (an action that starts where the one
  // before it ended moves from the next step): a host waking then misses nothing.
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // (Every step counts as due while a timer runs each frame, seen or not.)
    if (quietBefore[i] == kNever || quietBefore[i] <= 0)
      continue;
    const std::size_t last =
        i + static_cast<std::size_t>(std::ceil(quietBefore[i] / kFrame - 1e-3)) - 1;
    if (last + 1 < seen.size()) {
      EXPECT_TRUE(seen[last] || seen[last + 1])
          << "nothing seen at step " << last << ", read at " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stage, QuietCase, ::testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace enginetest
