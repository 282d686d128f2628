// Cost of one computer turn (chooseComputerMove) on an opening, a middle game and an end game.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchPositions.h"
#include "engine/platform/Log.h"
#include "game/rules/ComputerPlayer.h"

namespace {

// Six computer seats after ten rounds of their own play: the middle of the board is crowded.
Position middleGame() {
  Position position = bench::homes({0, 1, 2, 3, 4, 5});
  for (int ply = 0; ply < 60; ++ply) {
    if (const auto move = chooseComputerMove(position, ply % 6))
      position.movePiece(move->piece, move->path.back());
  }
  return position;
}

// Two seats, each with eight pieces home in the opposite corner and two stragglers in the open
// middle: long hops across an empty board, and the ratings inside the target corner.
const char* const kEndGame =
    "60#0#0#0-1-220-202-219-184-201-218-166-183-144-108#"
    "3-1-68-69-86-70-87-104-71-88-180-161#";

void runTurn(benchmark::State& state, const Position& position, int seat) {
  engine::Log::setSink([](engine::LogPriority, std::string_view, std::string_view) {});
  for (auto _ : state) {
    auto move = chooseComputerMove(position, seat);
    benchmark::DoNotOptimize(move);
  }
}

void BM_ComputerTurnOpening(benchmark::State& state) {
  runTurn(state, bench::homes({0, 1, 2, 3, 4, 5}), 0);
}
void BM_ComputerTurnMiddleGame(benchmark::State& state) {
  runTurn(state, middleGame(), 0);
}
void BM_ComputerTurnEndGame(benchmark::State& state) {
  runTurn(state, bench::played(kEndGame).position, 0);
}

}  // namespace

BENCHMARK(BM_ComputerTurnOpening);
BENCHMARK(BM_ComputerTurnMiddleGame);
BENCHMARK(BM_ComputerTurnEndGame);
