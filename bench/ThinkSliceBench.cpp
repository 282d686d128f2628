// What one frame's slice of a computer's thinking costs: the board feeds a ComputerThinker
// sliceNodes(level) search nodes a frame, and no frame may wait long on it. Each run thinks one
// choice through slice by slice and reports the slowest slice and the slices it took; the
// positions are the slowest known turns and a six-seat middle game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "bench/BenchPositions.h"
#include "engine/platform/Log.h"
#include "game/rules/ComputerThinker.h"

namespace {

using bench::played;
using bench::Turn;

const char* const kWorstTwoSeats =
    "5#0#1#0-1-180-145-192-106-159-210-71-160-217-122#3-1-142-202-111-184-199-144-164-57-90-141#";
const char* const kSlowTwoSeats =
    "5#0#0#0-1-75-194-124-184-123-110-71-142-109-218#3-1-104-57-69-214-163-198-160-183-105-217#";

Turn sixSeatMiddleGame() {
  Position position = bench::homes({0, 1, 2, 3, 4, 5});
  for (int ply = 0; ply < 60; ++ply) {
    ComputerThinker thinker(position, ply % 6, CL_NORMAL);
    thinker.think(1);
    if (const auto& move = thinker.move())
      position.movePiece(move->piece, move->path.back());
  }
  return {position, 0};
}

// The thread's own processor time in milliseconds: a slice's cost without the time the machine
// gave to other work meanwhile.
double threadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void runSlices(benchmark::State& state, const Turn& turn, ComputerLevel level) {
  engine::Log::setSink([](engine::LogPriority, std::string_view, std::string_view) {});
  double slowest = 0;
  double slices = 0;
  for (auto _ : state) {
    ComputerThinker thinker(turn.position, turn.seat, level);
    int count = 0;
    while (!thinker.isDone()) {
      const double start = threadMs();
      thinker.think(ComputerThinker::sliceNodes(level));
      slowest = std::max(slowest, threadMs() - start);
      ++count;
    }
    slices = count;
    benchmark::DoNotOptimize(thinker.move());
  }
  state.counters["slowestSliceMs"] = slowest;
  state.counters["slices"] = slices;
}

void BM_ExpertSlicesTwoSeatWorst(benchmark::State& state) {
  runSlices(state, played(kWorstTwoSeats), CL_EXPERT);
}
void BM_ExpertSlicesTwoSeatSlow(benchmark::State& state) {
  runSlices(state, played(kSlowTwoSeats), CL_EXPERT);
}
void BM_ExpertSlicesTwoSeatOpening(benchmark::State& state) {
  runSlices(state, {bench::homes({0, 3}), 0}, CL_EXPERT);
}
void BM_ExpertSlicesSixSeatMiddleGame(benchmark::State& state) {
  runSlices(state, sixSeatMiddleGame(), CL_EXPERT);
}
void BM_HardSlicesTwoSeatWorst(benchmark::State& state) {
  runSlices(state, played(kWorstTwoSeats), CL_HARD);
}
void BM_HardSlicesSixSeatMiddleGame(benchmark::State& state) {
  runSlices(state, sixSeatMiddleGame(), CL_HARD);
}
void BM_NormalSliceSixSeatMiddleGame(benchmark::State& state) {
  runSlices(state, sixSeatMiddleGame(), CL_NORMAL);
}
void BM_EasySliceSixSeatMiddleGame(benchmark::State& state) {
  runSlices(state, sixSeatMiddleGame(), CL_EASY);
}

}  // namespace

BENCHMARK(BM_ExpertSlicesTwoSeatWorst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertSlicesTwoSeatSlow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertSlicesTwoSeatOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertSlicesSixSeatMiddleGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HardSlicesTwoSeatWorst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HardSlicesSixSeatMiddleGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalSliceSixSeatMiddleGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EasySliceSixSeatMiddleGame)->Unit(benchmark::kMillisecond);
