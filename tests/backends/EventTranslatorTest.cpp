/*
 * Feeds hand-made SDL events to an EventTranslator and checks the engine input that comes out, or
 * that none does. The translator remembers a touch in progress and whether the window is in the
 * background, so the order of the events within a test is part of what is tested. The fixture
 * gives each test a new translator along with a window geometry and a design resolution, which
 * together turn mouse positions into design coordinates.
 */
#include "engine/backends/sdl/EventTranslator.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

using Kind = EngineInput::Kind;

// Press and release share one layout in SDL and differ only in the type, so one helper makes both.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event keyUp(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYUP;
  e.key.keysym.sym = key;
  return e;
}

// A 1080 x 2400 phone (design 750 x 1666.67) in a 1000 x 1000 window: bars of 275 pixels
// left and right, 1/2.4 window pixels per frame pixel.
class EventTranslation : public ::testing::Test {
 protected:
  // Geometry and resolution are read at each call, so a test may replace them before it sends an
  // event.
  std::optional<EngineInput> send(const SDL_Event& e) {
    return translator.translate(e, geometry, resolution);
  }

  EventTranslator translator;
  WindowGeometry geometry{Letterbox(1000, 1000, 1080, 2400), 1};
  // With a fixed width the 1080 frame pixels become 750 design units, and the height follows: 2400
  // * 750 / 1080 = 1666.67, not 1334.
  DesignResolution resolution{{1080, 2400}, {750, 1334}, ResolutionPolicy::FixedWidth};
};

void expectTouch(const std::optional<EngineInput>& input, TouchPhase phase, Vec2 at) {
  ASSERT_TRUE(input.has_value());
  EXPECT_EQ(input->kind, Kind::Touch);
  EXPECT_EQ(input->phase, phase);
  EXPECT_NEAR(input->location.x, at.x, 0.01);
  EXPECT_NEAR(input->location.y, at.y, 0.01);
}

TEST_F(EventTranslation, LeftButtonPressMoveReleaseIsOneTouch) {
  // Window x 500 is 225 pixels past the left bar, half of the 450 the frame takes up, hence 375 of
  // 750. Design y grows upwards, so the window's bottom row, 1000, gives 0 and its top row gives
  // 1666.67.
  expectTouch(send(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 500)), TouchPhase::Began, {375, 833.333f});
  EXPECT_TRUE(translator.isTouching());
  expectTouch(send(mouseMotion(275, 1000)), TouchPhase::Moved, {0, 0});
  expectTouch(send(mouseButton(SDL_MOUSEBUTTONUP, 725, 0)), TouchPhase::Ended, {750, 1666.667f});
  EXPECT_FALSE(translator.isTouching());
  EXPECT_FALSE(send(mouseMotion(500, 500)).has_value());
}

// The press at x 100 lies in the left bar, which ends at 275. No touch begins, so the move and the
// release over the frame are dropped as well.
TEST_F(EventTranslation, PressOnTheBarsTouchesNothing) {
  EXPECT_FALSE(send(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 500)).has_value());
  EXPECT_FALSE(send(mouseMotion(500, 500)).has_value());
  EXPECT_FALSE(send(mouseButton(SDL_MOUSEBUTTONUP, 500, 500)).has_value());
}

TEST_F(EventTranslation, OtherButtonsAreIgnored) {
  EXPECT_FALSE(send(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_RIGHT)).has_value());
  EXPECT_FALSE(translator.isTouching());
}

TEST_F(EventTranslation, LeavingTheWindowCancelsTheTouch) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 500));
  send(mouseMotion(600, 500));
  const std::optional<EngineInput> left = send(windowEvent(SDL_WINDOWEVENT_LEAVE));
  ASSERT_TRUE(left.has_value());
  EXPECT_EQ(left->phase, TouchPhase::Cancelled);
  // The cancel already ended the touch, so neither the late release nor a second leave may end it
  // again.
  EXPECT_FALSE(send(mouseButton(SDL_MOUSEBUTTONUP, 600, 500)).has_value());
  EXPECT_FALSE(send(windowEvent(SDL_WINDOWEVENT_LEAVE)).has_value());
}

struct KeyCase {
  SDL_Keycode key;
  bool isBack;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added to
// it.
class KeyTranslation : public EventTranslation, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTranslation, EscapeAndBackspaceReleaseTheBackKey) {
  const std::optional<EngineInput> input = send(keyUp(GetParam().key));
  ASSERT_EQ(input.has_value(), GetParam().isBack);
  if (input) {
    EXPECT_EQ(input->kind, Kind::KeyReleased);
    EXPECT_EQ(input->keyCode, 6);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, KeyTranslation,
                         ::testing::Values(KeyCase{SDLK_ESCAPE, true},
                                           KeyCase{SDLK_BACKSPACE, true},
                                           KeyCase{SDLK_AC_BACK, true}, KeyCase{SDLK_RETURN, false},
                                           KeyCase{SDLK_a, false}));

TEST_F(EventTranslation, KeyPressWithoutReleaseIsNothing) {
  // The same event with its type switched: a back key acts when it is let go, not when it goes
  // down.
  SDL_Event down = keyUp(SDLK_ESCAPE);
  down.type = SDL_KEYDOWN;
  EXPECT_FALSE(send(down).has_value());
}

// A restore that was no foreground still asks for the picture again.
TEST_F(EventTranslation, MinimiseAndRestoreAreBackgroundAndForegroundOnce) {
  // Nothing was minimised before, so this is no return to the foreground. The second minimise
  // below gives nothing, and once the window is back, being shown only asks for a redraw.
  EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_RESTORED))->kind, Kind::Redraw);
  EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_MINIMIZED))->kind, Kind::Background);
  EXPECT_FALSE(send(windowEvent(SDL_WINDOWEVENT_MINIMIZED)).has_value());
  EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_RESTORED))->kind, Kind::Foreground);
  EXPECT_EQ(send(windowEvent(SDL_WINDOWEVENT_SHOWN))->kind, Kind::Redraw);
}

// The loop draws nothing while nothing changes, so whatever spoils the window's picture
// draws it again.
TEST_F(EventTranslation, UncoveredOrResizedWindowIsDrawnAgain) {
  for (const Uint8 event :
       {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESIZED}) {
    const std::optional<EngineInput> input = send(windowEvent(event));
    // The braces turn the event number into an int; a Uint8 would be printed as a character.
    ASSERT_TRUE(input.has_value()) << int{event};
    EXPECT_EQ(input->kind, Kind::Redraw) << int{event};
  }
}

TEST_F(EventTranslation, ClosingIsQuit) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(send(quit)->kind, Kind::Quit);
}

TEST_F(EventTranslation, HighDensityWindowScalesMouseCoordinates) {
  // Two pixels per mouse unit: 500 becomes pixel 1000, which is 450 past a bar of 550 and half of
  // the 900 wide frame. The touch lands on the same design point as in the plain window.
  geometry = WindowGeometry{Letterbox(2000, 2000, 1080, 2400), 2};
  expectTouch(send(mouseButton(SDL_MOUSEBUTTONDOWN, 500, 500)), TouchPhase::Began, {375, 833.333f});
}

}  // namespace
}  // namespace engine::sdl
