/*
 * Runs a modal dialog inside the game's own window. Both public calls build a text and pass it to
 * one loop, which feeds SDL events to a card, redraws scene and card, and returns the index of the
 * chosen button. The loop takes events from the same queue as the program, so it puts a quit back
 * when it is done.
 */
#include "app/desktop/WindowDialogs.h"

#include <SDL.h>

#include "engine/backends/sdl/EventTranslator.h"
#include "engine/core/Stage.h"

namespace zelmo::desktop {

namespace {

constexpr Uint32 kFrameMs = 16;

}  // namespace

WindowDialogs::WindowDialogs(engine::sdl::DesktopWindow& window, std::string language)
    : window_(window), language_(std::move(language)) {}

bool WindowDialogs::ask(const std::string& title, const std::string& message,
                        const std::string& yes, const std::string& no) {
  // No comes first, so index 0, which closing also gives, means no, and 1 means yes.
  return run({title, message, {no, yes}, language_}) == 1;
}

void WindowDialogs::tell(const std::string& title, const std::string& message,
                         const std::string& ok) {
  run({title, message, {ok}, language_});
}

std::size_t WindowDialogs::run(DialogText text) {
  engine::Stage& stage = engine::Stage::instance();
  DialogCard card(text, stage.visibleOrigin(), stage.visibleSize());
  engine::sdl::EventTranslator translator;
  int pressed = -1;
  int chosen = -1;
  bool closed = false;
  while (chosen < 0) {
    // Read again on each pass, so touches still land on the right button after the window changes
    // size.
    const engine::sdl::Letterbox box = window_.letterbox();
    // Converting 1000 units keeps fractions in whole pixels: 1500 back means a ratio of 1.5.
    const engine::sdl::PixelPoint ratio = window_.toDrawable(1000, 1000);
    const engine::sdl::WindowGeometry geometry{box, ratio.x / 1000.0f};
    SDL_Event event;
    // Stops at the first answer and leaves later events in the queue for the program.
    while (chosen < 0 && SDL_PollEvent(&event) != 0) {
      const std::optional<engine::sdl::EngineInput> input =
          translator.translate(event, geometry, stage.resolution());
      if (!input)
        continue;
      using Kind = engine::sdl::EngineInput::Kind;
      if (input->kind == Kind::Quit) {
        closed = true;
        chosen = 0;
      } else if (input->kind == Kind::KeyReleased) {
        chosen = 0;
      } else if (input->kind == Kind::Touch) {
        const int under = card.buttonAt(input->location);
        if (input->phase == engine::TouchPhase::Began)
          pressed = under;
        // A button counts only when the finger goes down and comes up on it; sliding off before
        // release chooses nothing.
        if (input->phase == engine::TouchPhase::Ended && pressed >= 0 && under == pressed)
          chosen = pressed;
        if (input->phase == engine::TouchPhase::Ended ||
            input->phase == engine::TouchPhase::Cancelled)
          pressed = -1;
        // Sliding off clears the shade and sliding back restores it, since pressed is kept until
        // the touch ends.
        card.press(pressed >= 0 && under == pressed ? pressed : -1);
      }
    }
    if (window_.isMinimised()) {
      // With a null event SDL waits without taking the event from the queue, so the next pass
      // still polls it.
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    draw(card);
    SDL_Delay(kFrameMs);
  }
  // The program's own loop still has to see the window closed.
  if (closed) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
  return static_cast<std::size_t>(chosen);
}

void WindowDialogs::draw(const DialogCard& card) {
  engine::Stage& stage = engine::Stage::instance();
  engine::sdl::SdlRenderer& renderer = window_.renderer();
  renderer.setTarget(stage.resolution(), window_.letterbox());
  renderer.beginFrame({0, 0, 0, 255});
  // Without a running scene the card stands on plain black.
  if (engine::Scene* scene = stage.runningScene())
    scene->visit(renderer, engine::DrawContext{});
  card.root()->visit(renderer, engine::DrawContext{});
  renderer.endFrame();
  window_.present();
}

}  // namespace zelmo::desktop
