// The whole application: one drawn frame of a running six-seat match and of the menu,
// each at the design size and at the default device's size, beside their floor (a plain copy
// of a frame-size texture); the time from start to the first drawn frame of the menu; and the
// resident memory during a match.
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/SdlImageDecoder.h"
#include "engine/backends/sdl/SdlTextEngine.h"
#include "engine/core/Backends.h"
#include "engine/core/Stage.h"
#include "engine/testing/TempDir.h"
#include "game/board/GameBoard.h"
#include "game/rules/BoardDefs.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/ScreenTour.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// A line of /proc/self/status ("VmRSS:", "VmHWM:") in megabytes.
double statusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0)
      return std::stod(line.substr(key.size())) / 1024.0;
  return 0;
}

scenario::LaunchOptions launchAt(const engine::test::TempDir& dir, const benchmark::State& state) {
  scenario::LaunchOptions options(dir.file("settings.xml"));
  options.frameSize = {static_cast<float>(state.range(0)), static_cast<float>(state.range(1))};
  return options;
}

void drawFrames(benchmark::State& state) {
  engine::Stage& stage = engine::Stage::instance();
  engine::sdl::OffscreenTarget target(stage);
  target.draw(stage);  // the first frame makes the textures and label pixels
  for (auto _ : state)
    benchmark::DoNotOptimize(target.draw(stage));
  state.counters["VmRSS_MB"] = statusMegabytes("VmRSS:");
  state.counters["VmHWM_MB"] = statusMegabytes("VmHWM:");
}

// A live frame: between two timed frames the match goes on by one untimed step of 0.02 s, so
// pieces hop, the turn ring pulses and the turned marker of the seat on turn is drawn as in the
// window. A match lasts thousands of such steps, far more than a run takes.
void MatchFrameSixSeats(benchmark::State& state) {
  engine::test::TempDir dir;
  scenario::AppDriver app(launchAt(dir, state), scenario::makeGame);
  scenario::seedSeats(app.settings(), {PT_COMPUTER, PT_COMPUTER, PT_COMPUTER, PT_COMPUTER,
                                       PT_COMPUTER, PT_COMPUTER});
  if (!app.launch() || !scenario::startMatch(app) || !scenario::waitForRound(app, 3, 2000)) {
    state.SkipWithError("no six-seat match reached round 3");
    return;
  }
  engine::Stage& stage = engine::Stage::instance();
  engine::sdl::OffscreenTarget target(stage);
  target.draw(stage);  // the first frame makes the textures and label pixels
  for (auto _ : state) {
    state.PauseTiming();
    app.frames(1);
    const GameBoard* board = scenario::shownBoard(app);
    if (board == nullptr || board->getGameState() != GS_PLAYING) {
      state.SkipWithError("the match ended during the run");
      return;
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(target.draw(stage));
  }
  state.counters["VmRSS_MB"] = statusMegabytes("VmRSS:");
  state.counters["VmHWM_MB"] = statusMegabytes("VmHWM:");
  state.counters["round"] = scenario::shownBoard(app)->getGameStep();
}
BENCHMARK(MatchFrameSixSeats)->Unit(benchmark::kMillisecond)->Args({750, 1334})->Args({1080, 2400});

void MenuFrame(benchmark::State& state) {
  engine::test::TempDir dir;
  scenario::AppDriver app(launchAt(dir, state), scenario::makeGame);
  if (!app.launch()) {
    state.SkipWithError("the menu did not open");
    return;
  }
  app.frames(1);
  drawFrames(state);
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMillisecond)->Args({750, 1334})->Args({1080, 2400});

// The floor of any frame: one opaque frame-size texture copied into a frame-size target with
// SDL's software renderer, as the offscreen frames are drawn.
void FrameSizeCopy(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0));
  const int h = static_cast<int>(state.range(1));
  engine::sdl::SurfaceHandle surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_STATIC, w, h)
                                  : nullptr;
  if (texture == nullptr) {
    state.SkipWithError(SDL_GetError());
    if (renderer != nullptr)
      SDL_DestroyRenderer(renderer);
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  for (auto _ : state) {
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
}
BENCHMARK(FrameSizeCopy)->Unit(benchmark::kMillisecond)->Args({750, 1334})->Args({1080, 2400});

// A fresh image decoder and text engine each time, so opening the fonts counts too.
void StartToFirstMenuFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::test::TempDir dir;
      state.ResumeTiming();
      engine::sdl::SdlImageDecoder decoder;
      engine::sdl::SdlTextEngine text;
      scenario::AppDriver app(scenario::LaunchOptions(dir.file("settings.xml")),
                              scenario::makeGame);
      engine::changeBackends([&](engine::Backends& backends) {
        backends.imageDecoder = &decoder;
        backends.textEngine = &text;
      });
      app.launch();
      app.frames(1);
      engine::sdl::OffscreenTarget target(engine::Stage::instance());
      benchmark::DoNotOptimize(target.draw(engine::Stage::instance()));
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["VmRSS_MB"] = statusMegabytes("VmRSS:");
}
BENCHMARK(StartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
