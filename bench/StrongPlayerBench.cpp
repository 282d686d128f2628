// Cost of one strong computer turn (chooseStrongMove): six seats at home and in the middle of a
// match, and two seats in the positions that took the longest in a thousand duels.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchPositions.h"
#include "engine/platform/Log.h"
#include "game/rules/StrongPlayer.h"

namespace {

using bench::played;
using bench::Turn;

// Six strong seats after ten rounds of their own play.
Turn sixSeatMiddleGame() {
  Position position = bench::homes({0, 1, 2, 3, 4, 5});
  for (int ply = 0; ply < 60; ++ply) {
    if (const auto move = chooseStrongMove(position, ply % 6))
      position.movePiece(move->piece, move->path.back());
  }
  return {position, 0};
}

// The slowest turns met in `zelmo-lab duel strong normal --games 1000 --seed 5` and
// `zelmo-lab duel strong strong --games 200 --seed 3`: two seats spread over the open board,
// where every piece has long chains of hops, and the seat on turn is to move.
const char* const kWorstTwoSeats =
    "5#0#1#0-1-180-145-192-106-159-210-71-160-217-122#3-1-142-202-111-184-199-144-164-57-90-141#";
const char* const kSlowTwoSeats =
    "5#0#0#0-1-75-194-124-184-123-110-71-142-109-218#3-1-104-57-69-214-163-198-160-183-105-217#";

void runTurn(benchmark::State& state, const Turn& turn) {
  engine::Log::setSink([](engine::LogPriority, std::string_view, std::string_view) {});
  for (auto _ : state) {
    auto move = chooseStrongMove(turn.position, turn.seat);
    benchmark::DoNotOptimize(move);
  }
}

void BM_StrongTurnSixSeatOpening(benchmark::State& state) {
  runTurn(state, {bench::homes({0, 1, 2, 3, 4, 5}), 0});
}
void BM_StrongTurnSixSeatMiddleGame(benchmark::State& state) {
  runTurn(state, sixSeatMiddleGame());
}
void BM_StrongTurnTwoSeatOpening(benchmark::State& state) {
  runTurn(state, {bench::homes({0, 3}), 0});
}
void BM_StrongTurnTwoSeatSlow(benchmark::State& state) {
  runTurn(state, played(kSlowTwoSeats));
}
void BM_StrongTurnTwoSeatWorst(benchmark::State& state) {
  runTurn(state, played(kWorstTwoSeats));
}

}  // namespace

BENCHMARK(BM_StrongTurnSixSeatOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrongTurnSixSeatMiddleGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrongTurnTwoSeatOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrongTurnTwoSeatSlow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrongTurnTwoSeatWorst)->Unit(benchmark::kMillisecond);
