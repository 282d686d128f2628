// The whole application: one drawn frame of a six-seat match halfway through, the time from
// start to the first drawn frame of the menu, and the resident memory during a match.
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SdlImageDecoder.h"
#include "engine/backends/sdl/SdlTextEngine.h"
#include "engine/core/Backends.h"
#include "engine/core/Stage.h"
#include "engine/testing/TempDir.h"
#include "game/board/GameBoard.h"
#include "game/rules/BoardDefs.h"
#include "tests/scenarios/support/AppDriver.h"
#include "tests/scenarios/support/GameFlow.h"
#include "tests/scenarios/support/ScreenTour.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

// Resident memory of this process in megabytes, from /proc/self/status.
double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0)
      return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void MatchFrameSixSeats(benchmark::State& state) {
  engine::test::TempDir dir;
  scenario::AppDriver app(scenario::LaunchOptions(dir.file("settings.xml")), scenario::makeGame);
  scenario::seedSeats(app.settings(), {PT_COMPUTER, PT_COMPUTER, PT_COMPUTER, PT_COMPUTER,
                                       PT_COMPUTER, PT_COMPUTER});
  if (!app.launch() || !scenario::startMatch(app) || !scenario::waitForRound(app, 20, 2000)) {
    state.SkipWithError("no six-seat match reached round 20");
    return;
  }
  engine::Stage& stage = engine::Stage::instance();
  engine::sdl::OffscreenTarget target(stage);
  target.draw(stage);  // the first frame makes the textures and label pixels
  for (auto _ : state)
    benchmark::DoNotOptimize(target.draw(stage));
  state.counters["round"] = scenario::shownBoard(app)->getGameStep();
  state.counters["VmRSS_MB"] = residentMegabytes();
}
BENCHMARK(MatchFrameSixSeats)->Unit(benchmark::kMillisecond);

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
  state.counters["VmRSS_MB"] = residentMegabytes();
}
BENCHMARK(StartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
