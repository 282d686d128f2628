#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/backends/sdl/DesktopLoop.h"
#include "engine/backends/sdl/DesktopWindow.h"
#include "engine/core/Application.h"
#include "engine/core/Stage.h"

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
  SDL_PushEvent(&quit);
  EXPECT_EQ(engine::sdl::DesktopLoop(window, application).run(), 0);
  EXPECT_EQ(application.journal, (std::vector<std::string>{"launch", "background"}));
  engine::Stage::instance().reset();
}

}  // namespace
