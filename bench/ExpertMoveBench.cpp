// Cost of the expert level's move, one whole search each, against a floor measured in the same
// run: generating every move of the same seat in the same positions once. The positions are
// every turn of seat 0 in a normal two-seat match and in a normal six-seat match; the counters
// give the cost of a move at the median, at p99 and at worst, in milliseconds of the thread's own
// processor time (one core, whatever else the machine runs), and the worst in wall time.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/platform/Log.h"
#include "game/rules/ComputerThinker.h"
#include "game/rules/HeadlessMatch.h"
#include "game/rules/MoveSearch.h"
#include "game/rules/TurnPolicy.h"

namespace {

using Clock = std::chrono::steady_clock;

double threadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The match before each turn of seat 0, up to `most` of them.
std::vector<Match> turnsOfSeatZero(const std::vector<int>& seats, std::size_t most) {
  std::vector<HeadlessMatch::Seat> list;
  for (const int seat : seats)
    list.push_back({seat, PT_COMPUTER, CL_NORMAL});
  HeadlessMatch match(list);
  std::vector<Match> turns;
  while (!match.isSettled() && turns.size() < most) {
    const SeatTurn* seat = match.turns().current();
    if (seat->seatIndex == 0 && isComputerChoosing(match.match()))
      turns.push_back(match.match());
    if (!match.advance())
      break;
  }
  return turns;
}

const std::vector<Match>& twoSeatTurns() {
  static const std::vector<Match> turns = turnsOfSeatZero({0, 3}, 200);
  return turns;
}

const std::vector<Match>& sixSeatTurns() {
  static const std::vector<Match> turns = turnsOfSeatZero({0, 1, 2, 3, 4, 5}, 200);
  return turns;
}

double percentile(std::vector<double> values, double fraction) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void runMoves(benchmark::State& state, const std::vector<Match>& turns, std::size_t count,
              ComputerLevel level) {
  engine::Log::setSink([](engine::LogPriority, std::string_view, std::string_view) {});
  count = std::min(count, turns.size());
  std::vector<double> ms;
  std::vector<double> wallMs;
  std::int64_t nodes = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < count; ++k) {
      const Clock::time_point start = Clock::now();
      const double startCpu = threadMs();
      ComputerThinker thinker(turns[k], level);
      while (!thinker.think(1 << 30)) {
      }
      benchmark::DoNotOptimize(thinker.move());
      ms.push_back(threadMs() - startCpu);
      wallMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      nodes += thinker.nodesUsed();
    }
  }
  state.counters["wall_max_ms"] = percentile(wallMs, 1.0);
  state.counters["moves"] = static_cast<double>(count);
  state.counters["p50_ms"] = percentile(ms, 0.5);
  state.counters["p99_ms"] = percentile(ms, 0.99);
  state.counters["max_ms"] = percentile(ms, 1.0);
  state.counters["nodes_per_move"] = static_cast<double>(nodes) / static_cast<double>(ms.size());
}

// The floor: every move of seat 0's pieces in the same positions, generated once.
void runFloor(benchmark::State& state, const std::vector<Match>& turns) {
  MoveSearch search;
  for (auto _ : state) {
    std::size_t moves = 0;
    for (const Match& match : turns) {
      const Position& position = match.position();
      for (int i = 0; i < position.pieceCount(); ++i) {
        const Position::Piece& piece = position.piece(i);
        if (piece.seat != 0)
          continue;
        search.searchPiece(position.statusArray(), piece.hole / kGridSize, piece.hole % kGridSize);
        moves += search.touchedHoles().size();
      }
    }
    benchmark::DoNotOptimize(moves);
  }
  state.counters["positions"] = static_cast<double>(turns.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(turns.size()));
}

void BM_FloorTwoSeats(benchmark::State& state) {
  runFloor(state, twoSeatTurns());
}
void BM_FloorSixSeats(benchmark::State& state) {
  runFloor(state, sixSeatTurns());
}
void BM_ExpertMoveTwoSeats(benchmark::State& state) {
  runMoves(state, twoSeatTurns(), twoSeatTurns().size(), CL_EXPERT);
}
void BM_ExpertMoveSixSeats(benchmark::State& state) {
  runMoves(state, sixSeatTurns(), sixSeatTurns().size(), CL_EXPERT);
}
void BM_HardMoveTwoSeats(benchmark::State& state) {
  runMoves(state, twoSeatTurns(), twoSeatTurns().size(), CL_HARD);
}
// Two moves only: the suite's run keeps the program building and running.
void BM_ExpertMoveSmoke(benchmark::State& state) {
  runMoves(state, twoSeatTurns(), 2, CL_EXPERT);
}

}  // namespace

BENCHMARK(BM_FloorTwoSeats)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorSixSeats)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExpertMoveTwoSeats)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExpertMoveSixSeats)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HardMoveTwoSeats)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExpertMoveSmoke)->Unit(benchmark::kMillisecond)->Iterations(1);
