#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/backends/sdl/FramePacer.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/KeyListener.h"
#include "engine/core/Stage.h"

namespace {

using namespace engine;
using engine::sdl::FramePacer;

constexpr double kInterval = 0.02;
constexpr int kSteps = 400;  // 8 s of frames

// A match-like stage: a timer every 0.3 s, a call 0.7 s in, a call every 0.45 s on a hidden
// node that turns for ever, and a key listener; each writes the step it came in.
struct Game {
  std::vector<std::string> journal;
  int step = 0;
  ColorLayer* turning = nullptr;

  void setUp() {
    Stage& stage = Stage::instance();
    stage.reset();
    Scene* scene = Scene::create();
    stage.run(scene);
    Node* ticker = Node::create();
    scene->addChild(ticker);
    ticker->schedule(
        "tick", [this](float elapsed) { note("tick " + std::to_string(elapsed)); }, 0.3f);
    ticker->runAction(
        Sequence::create({Delay::create(0.7f), CallBack::create([this] { note("call"); })}));
    turning = ColorLayer::create(Rgba{1, 2, 3, 255}, {10, 10});
    turning->setVisible(false);
    scene->addChild(turning);
    turning->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    turning->runAction(RepeatForever::create(
        Sequence::create({Delay::create(0.45f), CallBack::create([this] { note("repeat"); })})));
    KeyListener* keys = KeyListener::create();
    keys->onReleased = [this](int code, const KeyEvent&) { note("key " + std::to_string(code)); };
    stage.eventDispatcher().addKeyListener(keys, scene);
  }
  void note(const std::string& what) { journal.push_back(std::to_string(step) + " " + what); }
  void stepOnce() {
    ++step;
    Stage::instance().step(static_cast<float>(kInterval));
  }
};

// Keys pressed at these seconds of real time, between frames.
const std::vector<double> kKeysAt = {1.234, 3.501, 3.509, 6.77};

// A loop that never sleeps: step i runs at (i - 1) intervals and takes the keys that came
// before it.
std::vector<std::string> neverSleeping(float* rotation) {
  Game game;
  game.setUp();
  std::size_t key = 0;
  for (int i = 1; i <= kSteps; ++i) {
    const double now = (i - 1) * kInterval;
    for (; key < kKeysAt.size() && kKeysAt[key] <= now; ++key)
      Stage::instance().queueKeyReleased(static_cast<int>(key));
    game.stepOnce();
  }
  *rotation = game.turning->rotation();
  Stage::instance().reset();
  return game.journal;
}

// The desktop loop's way, on a clock of its own: sleep while the stage is quiet, wake at its
// time or at a key, give the missed steps, then the frame.
std::vector<std::string> sleeping(float* rotation, int* wakes, std::vector<double>* keyDelays) {
  Game game;
  game.setUp();
  FramePacer pacer(kInterval);
  double now = 0;
  pacer.restart(now);
  std::size_t key = 0;
  const auto frame = [&] {
    for (; key < kKeysAt.size() && kKeysAt[key] <= now; ++key) {
      Stage::instance().queueKeyReleased(static_cast<int>(key));
      keyDelays->push_back(now - kKeysAt[key]);
    }
    game.stepOnce();
  };
  frame();
  while (game.step < kSteps) {
    const FramePacer::Wait wait = pacer.next(now, Stage::instance().quietTime());
    if (!wait.sleeps) {
      now = std::max(now, wait.until);
      frame();
      continue;
    }
    ++*wakes;
    const double nextKey =
        key < kKeysAt.size() ? kKeysAt[key] : std::numeric_limits<double>::infinity();
    now = std::min({wait.until, nextKey, kSteps * kInterval});
    const FramePacer::Wake wake = pacer.wake(now, now == nextKey);
    for (int i = 0; i < wake.missedSteps && game.step < kSteps; ++i)
      game.stepOnce();
    now = std::max(now, wake.frameAt);
    if (game.step < kSteps)
      frame();
  }
  *rotation = game.turning->rotation();
  Stage::instance().reset();
  return game.journal;
}

TEST(FramePacer, ASleepingLoopGivesTheGameTheStepsOfOneThatNeverSleeps) {
  float plainRotation = 0;
  const std::vector<std::string> plain = neverSleeping(&plainRotation);
  float sleptRotation = 0;
  int wakes = 0;
  std::vector<double> keyDelays;
  const std::vector<std::string> slept = sleeping(&sleptRotation, &wakes, &keyDelays);
  EXPECT_EQ(slept, plain);
  EXPECT_EQ(sleptRotation, plainRotation);
  // Timers at 0.3 s and 0.45 s: a few wake-ups a second instead of fifty frames.
  EXPECT_LT(wakes, kSteps / 4);
  EXPECT_GT(wakes, 8 * 3);
  // A key is taken by the frame at or right after it, as without sleep.
  ASSERT_EQ(keyDelays.size(), kKeysAt.size());
  for (const double delay : keyDelays) {
    EXPECT_GE(delay, 0);
    EXPECT_LT(delay, kInterval + 1e-9);
  }
  ASSERT_FALSE(plain.empty());
  EXPECT_NE(std::find(plain.begin(), plain.end(), "35 call"), plain.end()) << plain[0];
}

TEST(FramePacer, FramesUntilSomethingIsDue) {
  struct Case {
    double quiet;
    long frames;
  };
  const Case cases[] = {
      {0, 1},
      {-1, 1},
      {std::nan(""), 1},
      {0.01, 1},
      {0.02, 1},
      {0.0200001, 1},
      {0.0201, 2},
      {0.3 - 1e-6, 15},
      {0.7, 35},
      {std::numeric_limits<double>::infinity(), 0},
      {1e12, 5'000'000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FramePacer::framesUntilDue(c.quiet, kInterval), c.frames) << c.quiet;
}

// Busy frames keep their grid; a stall does not make the loop race to catch up.
TEST(FramePacer, BusyFramesStandOnTheGrid) {
  FramePacer pacer(kInterval);
  pacer.restart(10);
  FramePacer::Wait wait = pacer.next(10.005, 0);
  EXPECT_FALSE(wait.sleeps);
  EXPECT_DOUBLE_EQ(wait.until, 10.02);
  wait = pacer.next(10.5, 0);
  EXPECT_DOUBLE_EQ(wait.until, 10.5);
  // Quiet for 0.1 s: asleep until the fifth slot from the last frame.
  wait = pacer.next(10.501, 0.1);
  EXPECT_TRUE(wait.sleeps);
  EXPECT_NEAR(wait.until, 10.6, 1e-9);
  const FramePacer::Wake wake = pacer.wake(10.6008, false);
  EXPECT_EQ(wake.missedSteps, 4);
  EXPECT_NEAR(wake.frameAt, 10.6, 1e-9);
  // Woken between slots: the frame waits for the next slot, the ones before are missed.
  pacer.restart(20);
  const FramePacer::Wake soon = pacer.wake(20.003, true);
  EXPECT_EQ(soon.missedSteps, 0);
  EXPECT_DOUBLE_EQ(soon.frameAt, 20.02);
  const FramePacer::Wake later = pacer.wake(20.071, true);
  EXPECT_EQ(later.missedSteps, 2);
  EXPECT_NEAR(later.frameAt, 20.08, 1e-9);
}

}  // namespace
