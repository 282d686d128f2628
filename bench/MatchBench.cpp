// A whole all-computer match played by the rules alone, and the bench signature's 57 matches.
#include <benchmark/benchmark.h>

#include "game/rules/HeadlessMatch.h"
#include "tools/lab/MatchRunner.h"

namespace {

void BM_SixSeatComputerMatch(benchmark::State& state) {
  std::vector<HeadlessMatch::Seat> seats;
  for (int seat = 0; seat < 6; ++seat)
    seats.push_back({seat, PT_COMPUTER});
  // Declared outside the loop so that the counter can still read it afterwards; it then holds the
  // rounds of the last match, not a sum or a mean.
  int rounds = 0;
  for (auto _ : state) {
    // A match is played out only once, so every iteration builds its own, and that set-up is timed
    // too.
    HeadlessMatch match(seats);
    match.playOn();
    rounds = match.turns().gameStep;
    benchmark::DoNotOptimize(rounds);
  }
  state.counters["rounds"] = rounds;
}
BENCHMARK(BM_SixSeatComputerMatch)->Unit(benchmark::kMillisecond);

void BM_BenchSignature(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(lab::benchSignature());
}
BENCHMARK(BM_BenchSignature)->Unit(benchmark::kMillisecond);

}  // namespace
