#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/rules/MoveSearch.h"
#include "game/rules/Position.h"
#include "game/rules/RivalForecast.h"
#include "game/rules/SearchBoard.h"
#include "game/rules/TranspositionTable.h"

// How a GameSearch searches.
struct SearchSettings {
  std::int64_t budget = 20'000;  // search nodes in all
  int maxDepth = 32;             // moves ahead, the seat's and its rivals'
  // Below the root only the moves of the highest gain are searched, this many (0 for all).
  int breadth = 0;
  bool useTable = true;
  // More than one rival: all rivals' moves form one reply between the seat's moves (best-reply
  // search); otherwise every rival moves in turn, all against the seat (paranoid search).
  bool bestReply = true;
  // More than one rival: look ahead over the seat's own moves only, the rivals standing still.
  // Against five normal seats this finished first more often than either search over the
  // rivals' moves, at half the cost.
  bool ownMovesOnly = false;
  // When a seat has finished: the match's rule.
  FinishRule finishRule = FinishRule::OwnPieces;
  // Listing a node's moves costs one node more for each this many moves: a budget then takes
  // about as long in a crowded middle game as in an opening.
  int movesPerNode = 16;
  // The rivals' cost counts this many quarters against the seat's own: below four, the seat
  // would rather go forward than hold a rival up.
  int rivalQuarters = 4;
  // The seat's rearmost piece counts its walk steps this many times more: the last stragglers
  // come on instead of waiting behind while the front shuffles.
  int rearCharge = 0;
  // With more than one rival: each root move's own progress counts this many quarters more.
  // The rivals move between the seat's moves, so the later moves of a plan may not be there.
  int firstMoveQuarters = 0;
  // With more than one rival and own moves only: after each of the seat's first this many moves
  // every rival makes the move the normal level would make, where it still can (RivalForecast).
  int predictedRounds = 0;
  // One rival: a leaf where the seat on turn has a move that finishes it is rated as that win,
  // so that a race one move from its end is seen for what it is.
  bool finishingLeaves = false;
};

// The computer's look-ahead for one seat: iterative deepening alpha-beta over the moves of the
// seat and its rivals, rated by SearchBoard::cost from the seat's side, with a transposition
// table and killer and history move order. It runs on its own stack of frames, not the
// machine's, so that it can stop after any node and go on later exactly where it stopped: how
// the budget is sliced never changes the choice. The seat never makes a move that gives one
// of the positions in `avoid` (the positions its own earlier moves left), unless every move
// does. Everything is sized when it is made; the search allocates nothing.
class GameSearch {
 public:
  struct Choice {
    int from = -1;  // -1: no move
    int to = -1;
  };

  GameSearch(const Position& position, int seat, const std::vector<std::uint64_t>& avoid,
             const SearchSettings& settings);
  ~GameSearch();

  // Searches at most `nodes` more nodes (at least one node); true when the choice is made.
  bool run(std::int64_t nodes);
  bool isDone() const { return done_; }
  Choice choice() const { return choice_; }
  std::int64_t nodes() const { return nodes_; }
  int completedDepth() const { return completedDepth_; }
  int score() const { return score_; }

  static constexpr int kWin = 30'000;
  static constexpr int kMaxPly = 48;

 private:
  struct Frame {
    int depth = 0;
    int ply = 0;
    int layer = 0;  // the seat to move, or kRivals
    int alpha = 0;
    int beta = 0;
    int alphaStart = 0;
    int betaStart = 0;
    int best = 0;
    int first = 0;  // the frame's moves in the pool
    int count = 0;
    int next = 0;
    bool entered = false;
    bool cut = false;
    int predictedMade = 0;  // rivals' moves made after the current move
    std::uint64_t key = 0;
    SearchMove current;
    SearchMove bestMove;
  };
  static constexpr int kRivals = kSeatCount;
  static constexpr int kPoolSize = 1 << 15;

  bool isMax(int layer) const { return layer == seat_; }
  int nextLayer(int layer) const;
  std::uint64_t frameKey(int layer) const;
  int rate() const;
  void startIteration();
  // The node's rating without looking at its moves, true when there is one.
  bool resolve(Frame& frame);
  // Whether the seat has a move that finishes it.
  bool canFinishNow(int seat);
  void listMoves(Frame& frame);
  void pushChild(Frame& parent);
  void takeValue(Frame& parent, int value);
  void finishFrame(Frame& frame);
  void finishIteration();
  void stop();

  SearchBoard board_;
  int seat_;
  SearchSettings settings_;
  std::vector<int> rivals_;
  bool manySeats_ = false;  // more than one rival
  std::vector<SearchMove> rootMoves_;
  std::unique_ptr<RivalForecast> forecast_;  // with settings.predictedRounds
  std::vector<SearchMove> pool_;
  std::array<Frame, kMaxPly + 1> stack_{};
  int top_ = -1;
  int depth_ = 0;
  std::unique_ptr<TranspositionTable> table_;
  std::array<std::array<SearchMove, 2>, kMaxPly + 1> killers_{};
  std::vector<std::int32_t> history_;
  MoveSearch moveSearch_;
  std::int64_t nodes_ = 0;
  std::int64_t pendingCost_ = 0;  // for moves listed, paid by the next node entered
  bool done_ = false;
  Choice choice_;
  int score_ = 0;
  int completedDepth_ = 0;
  int rootDone_ = 0;  // root moves searched in the current iteration
};
