// Cost of one getChessReachablePath call on three kinds of position, and of the bare search.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Handle.h"
#include "engine/platform/Log.h"
#include "game/board/GameBoard.h"
#include "game/rules/MoveSearch.h"

namespace {

struct Piece {
  int x, y, seat;
};

// addPiece returns the index of the new piece, which land then takes.
Position positionOf(const std::vector<Piece>& pieces) {
  Position position;
  for (const Piece& p : pieces)
    position.land(position.addPiece(p.seat, holeIndex(p.x, p.y)));
  return position;
}

// A board showing the benchmark's pieces.
engine::Handle<GameBoard> boardWith(const std::vector<Piece>& pieces) {
  engine::Handle<GameBoard> board = GameBoard::create();
  board->loadPosition(positionOf(pieces));
  return board;
}

// Six seats on their home corners.
std::vector<Piece> openingPosition() {
  std::vector<Piece> pieces;
  for (int seat = 0; seat < 6; ++seat)
    for (const auto& hole : GameBoard::area_grids[seat])
      pieces.push_back({hole[0], hole[1], seat});
  return pieces;
}

// Six seats with most pieces in the central hexagon: 40 of the 61 middle holes taken.
std::vector<Piece> crowdedMiddlePosition() {
  std::vector<std::pair<int, int>> middle;
  for (int x = 4; x <= 12; ++x)
    for (int y = 4; y <= 12; ++y)
      if (x - y >= -4 && x - y <= 4)
        middle.push_back({x, y});
  // The fixed seed gives the same crowd on every run, so that timings can be compared; another
  // standard library may shuffle differently.
  std::mt19937 random(5);
  std::shuffle(middle.begin(), middle.end(), random);
  std::vector<Piece> pieces;
  for (int seat = 0; seat < 6; ++seat) {
    for (int k = 0; k < 10; ++k) {
      // Seats 0 to 3 take slots 0 to 39 and so stand in the shuffled middle; seats 4 and 5, from
      // slot 40 on, stay in their home corners.
      const std::size_t slot = static_cast<std::size_t>(seat * 10 + k);
      if (slot < 40) {
        pieces.push_back({middle[slot].first, middle[slot].second, seat});
      } else {
        const auto& hole = GameBoard::area_grids[seat][k];
        pieces.push_back({hole[0], hole[1], seat});
      }
    }
  }
  return pieces;
}

// Two seats, each with eight pieces home in the opposite corner and two stragglers in the
// open middle: long hops across an empty board.
std::vector<Piece> endGamePosition() {
  std::vector<Piece> pieces;
  // Seat 0 fills the first eight entries of corner 3 and seat 3 those of corner 0; the stragglers
  // below bring each seat to ten pieces.
  for (int k = 0; k < 8; ++k) {
    pieces.push_back({GameBoard::area_grids[3][k][0], GameBoard::area_grids[3][k][1], 0});
    pieces.push_back({GameBoard::area_grids[0][k][0], GameBoard::area_grids[0][k][1], 3});
  }
  for (const Piece p : {Piece{8, 6, 0}, {6, 8, 0}, {10, 10, 3}, {8, 9, 3}})
    pieces.push_back(p);
  return pieces;
}

// Without a sprite sheet every picture is missing; the benchmark does not need to hear it.
void silenceLog() {
  engine::Log::setSink([](engine::LogPriority, std::string_view, std::string_view) {});
}

// Each iteration searches for the next piece in the board's list and starts over after the last,
// so the time reported is a mean over the pieces, not the cost of one.
void runBoardSearch(benchmark::State& state, const std::vector<Piece>& position) {
  silenceLog();
  engine::Handle<GameBoard> board = boardWith(position);
  // Releases what building the board left in the pool, so that the first timed drain does not pay
  // for it.
  engine::AutoreleasePool::instance().drain();
  std::size_t next = 0;
  std::size_t moves = 0;
  for (auto _ : state) {
    const Chess* piece = board->getChessList()[next];
    next = (next + 1) % board->getChessList().size();
    engine::RefIntMap<MovePath> map = board->getChessReachablePath(piece);
    moves += map.size();
    benchmark::DoNotOptimize(map);
    // Clearing the map and draining the pool stay inside the timed loop: letting the results go
    // counts as part of a call, and nothing autoreleased piles up over many iterations.
    map.clear();
    engine::AutoreleasePool::instance().drain();
  }
  // kAvgIterations divides the total by the number of iterations: 600 moves over 60 calls show as
  // 10.
  state.counters["moves_per_call"] =
      benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
}

// Runs the search straight on the position's status array, with no board, map or pool. The
// position and the MoveSearch are made once before the loop, so their construction is not timed.
void runCoreSearch(benchmark::State& state, const std::vector<Piece>& position) {
  silenceLog();
  const Position board = positionOf(position);
  const std::int32_t* status = board.statusArray();
  MoveSearch search;
  std::size_t next = 0;
  for (auto _ : state) {
    const Piece& piece = position[next];
    next = (next + 1) % position.size();
    search.searchPiece(status, piece.x, piece.y);
    // Using the result keeps the compiler from dropping the search as dead code.
    benchmark::DoNotOptimize(search.touchedHoles().size());
  }
}

void BM_ReachablePathOpening(benchmark::State& state) {
  runBoardSearch(state, openingPosition());
}
void BM_ReachablePathCrowdedMiddle(benchmark::State& state) {
  runBoardSearch(state, crowdedMiddlePosition());
}
void BM_ReachablePathEndGame(benchmark::State& state) {
  runBoardSearch(state, endGamePosition());
}
void BM_SearchCoreOpening(benchmark::State& state) {
  runCoreSearch(state, openingPosition());
}
void BM_SearchCoreCrowdedMiddle(benchmark::State& state) {
  runCoreSearch(state, crowdedMiddlePosition());
}
void BM_SearchCoreEndGame(benchmark::State& state) {
  runCoreSearch(state, endGamePosition());
}

}  // namespace

BENCHMARK(BM_ReachablePathOpening);
BENCHMARK(BM_ReachablePathCrowdedMiddle);
BENCHMARK(BM_ReachablePathEndGame);
// These use the same three positions as the benchmarks above, so the gap within a pair shows what
// the board adds to the bare search.
BENCHMARK(BM_SearchCoreOpening);
BENCHMARK(BM_SearchCoreCrowdedMiddle);
BENCHMARK(BM_SearchCoreEndGame);
