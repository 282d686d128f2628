#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/backends/sdl/DesktopLoop.h"
#include "engine/backends/sdl/DesktopWindow.h"
#include "engine/backends/sdl/FrameLoop.h"
#include "engine/core/Application.h"
#include "engine/core/Stage.h"
#include "engine/core/TouchListener.h"

namespace {

class JournalApplication : public engine::Application {
 public:
  std::vector<std::string> journal;
  bool onLaunchFinished() override {
    journal.push_back("launch");
    return true;
  }
  void onBackground() override { journal.push_back("background"); }
  void onForeground() override { journal.push_back("foreground"); }
  void onFrameResized() override {
    const engine::Size frame = engine::Stage::instance().frameSize();
    journal.push_back("resized " + std::to_string(static_cast<int>(frame.width)) + "x" +
                      std::to_string(static_cast<int>(frame.height)));
  }
};

// Regression: closing the window ended the program without the background call, so a match in
// progress was not stored.
TEST(DesktopLoop, ClosingTheWindowPassesThroughTheBackground) {
  engine::sdl::DesktopWindow window("Zelmo", {750, 1334});
  if (!window.ok())
    GTEST_SKIP() << "no window under this video driver";
  JournalApplication application;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Queued before run(), which returns only when the loop ends; nothing else in this test would
  // end it.
  SDL_PushEvent(&quit);
  EXPECT_EQ(engine::sdl::DesktopLoop(window, application).run(), 0);
  EXPECT_EQ(application.journal, (std::vector<std::string>{"launch", "background"}));
  // The stage is shared by the whole process, so it is cleared for the tests that follow.
  engine::Stage::instance().reset();
}

// What the first frame does not need (the window's icon) is done once that frame is shown,
// and only once.
TEST(DesktopLoop, WorkAfterTheFirstFrameRunsOnceItIsShown) {
  engine::sdl::DesktopWindow window("Zelmo", {750, 1334});
  if (!window.ok())
    GTEST_SKIP() << "no window under this video driver";
  JournalApplication application;
  engine::sdl::DesktopLoop loop(window, application);
  int runs = 0;
  bool afterADrawnFrame = false;
  loop.setAfterFirstFrame([&] {
    ++runs;
    afterADrawnFrame = engine::Stage::instance().drewLastStep();
    // Two frames more, then the window closes.
    engine::Stage::instance().requestDraw();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  EXPECT_EQ(loop.run(), 0);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(afterADrawnFrame);
  engine::Stage::instance().reset();
}

// A page's canvas is the screen: a window of a new size gets a frame of that size and the
// application lays out again, once; a desktop window keeps its phone's frame between bars.
TEST(FrameLoop, TheFrameFollowsTheWindowOnlyWhenAskedTo) {
  struct Case {
    engine::sdl::FrameLoop::Fit fit;
    engine::Size frameAfter;
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {engine::sdl::FrameLoop::Fit::FollowWindow, {500, 300}, {"launch", "resized 500x300"}},
      {engine::sdl::FrameLoop::Fit::Letterbox, {750, 1334}, {"launch"}},
  };
  for (const Case& c : cases) {
    engine::sdl::DesktopWindow window("Zelmo", {750, 1334}, engine::sdl::RendererChoice::Software,
                                      {375, 667});
    if (!window.ok())
      GTEST_SKIP() << "no window under this video driver";
    JournalApplication application;
    {
      engine::sdl::FrameLoop loop(window, application, c.fit);
      ASSERT_TRUE(loop.start());
      EXPECT_TRUE(loop.frame(1.0 / 60.0));
      window.resize({500, 300});
      EXPECT_TRUE(loop.frame(1.0 / 60.0));
      EXPECT_TRUE(loop.frame(1.0 / 60.0));
      EXPECT_EQ(engine::Stage::instance().frameSize(), c.frameAfter);
      EXPECT_EQ(window.frameSize(), c.frameAfter);
    }
    EXPECT_EQ(application.journal, c.journal);
    engine::Stage::instance().reset();
  }
}

}  // namespace

namespace {

TEST(FrameLoop, TheBrowserStepIsTheRealTimeWithinBounds) {
  struct Case {
    double elapsed;
    double step;
  };
  // Steps are held between 1/240 and 0.1 seconds: 1/1000 is raised, 30 is cut. NaN compares false
  // with everything, so it has its own result, 1/60.
  const Case cases[] = {
      {1.0 / 60.0, 1.0 / 60.0},
      {1.0 / 120.0, 1.0 / 120.0},
      {0.05, 0.05},
      {1.0 / 1000.0, 1.0 / 240},
      {0.0, 1.0 / 240.0},
      {-1.0, 1.0 / 240.0},
      {0.5, 0.1},
      {30.0, 0.1},
      {std::nan(""), 1.0 / 60.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(engine::sdl::clampFrameTime(c.elapsed), c.step) << c.elapsed;
}

TEST(FrameLoop, AFrameDeliversEventsStepsAndReportsTheClose) {
  engine::sdl::DesktopWindow window("Zelmo", {750, 1334});
  if (!window.ok())
    GTEST_SKIP() << "no window under this video driver";
  JournalApplication application;
  {
    // The inner block destroys the loop before the journal is compared, so a second background
    // call made during destruction would show up too.
    engine::sdl::FrameLoop loop(window, application);
    ASSERT_TRUE(loop.start());
    EXPECT_TRUE(loop.frame(1.0 / 60.0));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(loop.frame(1.0 / 60.0));
  }
  EXPECT_EQ(application.journal, (std::vector<std::string>{"launch", "background"}));
  engine::Stage::instance().reset();
}

}  // namespace

namespace {

// A still stage, its draws and its touches written down; a touch asks for a larger window.
class QuietApplication : public engine::Application {
 public:
  class DrawnNode : public engine::Node {
   public:
    explicit DrawnNode(std::vector<std::string>& journal) : journal_(journal) {}
    void draw(engine::Renderer&, const engine::DrawContext&) override {
      journal_.push_back("drawn");
    }

   private:
    std::vector<std::string>& journal_;
  };

  QuietApplication(engine::sdl::DesktopWindow& window) : window_(window) {}
  std::vector<std::string> journal;
  bool onLaunchFinished() override {
    engine::Stage& stage = engine::Stage::instance();
    stage.setFrameInterval(0.02);
    engine::Scene* scene = engine::Scene::create();
    auto* drawn = new DrawnNode(journal);
    scene->addChild(drawn);
    drawn->release();
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onBegan = [this](const engine::Touch&, const engine::TouchEvent&) {
      journal.push_back("touch");
      window_.resize({600, 1000});
      return true;
    };
    stage.eventDispatcher().addTouchListener(listener, scene);
    stage.run(scene);
    journal.push_back("launch");
    return true;
  }
  void onBackground() override { journal.push_back("background"); }
  void onForeground() override {}

 private:
  engine::sdl::DesktopWindow& window_;
};

// With nothing timed the loop sleeps on its events: a touch wakes it and is taken, its frame
// is drawn, and the resize the touch asked for is drawn at once too (without either, the loop
// would sleep on until the close).
TEST(DesktopLoop, ATouchWakesASleepingLoopAndAResizeDrawsAtOnce) {
  engine::sdl::DesktopWindow window("Zelmo", {750, 1334});
  if (!window.ok())
    GTEST_SKIP() << "no window under this video driver";
  QuietApplication application(window);
  std::thread events([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 20;
    press.button.y = 20;
    SDL_PushEvent(&press);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  EXPECT_EQ(engine::sdl::DesktopLoop(window, application).run(), 0);
  events.join();
  EXPECT_EQ(application.journal,
            (std::vector<std::string>{"launch", "drawn", "touch", "drawn", "drawn", "background"}));
  engine::Stage::instance().reset();
}

}  // namespace
