/*
 * Checks the computer player's search against answers found another way: the move search for
 * legality, the match's own finish test, a rating by hand two plies deep, and hand-built positions
 * with a known right move. Positions come from seeded random play or from explicit hole lists, and
 * go into GameSearch directly or through the players built on it. A hole is numbered x * 17 + y,
 * so (9, 13) is 166, and hole / 17 and hole % 17 give the coordinates back. Where a SearchBoard is
 * used for several moves from one position, each make needs its unmake before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/rules/ComputerPlayer.h"
#include "game/rules/ComputerThinker.h"
#include "game/rules/EasyPlayer.h"
#include "game/rules/FinishRule.h"
#include "game/rules/GameSearch.h"
#include "game/rules/HeadlessMatch.h"
#include "game/rules/MoveSearch.h"
#include "game/rules/SearchMoves.h"
#include "game/rules/ZobristKeys.h"
#include "tests/rules/StateStrings.h"

namespace {

using board_test::stateString;

constexpr ComputerLevel kLevels[] = {CL_EASY, CL_NORMAL, CL_HARD, CL_EXPERT};

// Adds the pieces in list order, and KnowsTheRuleAgainstSpoiling relies on that: hole 148 is ninth
// in seat 0's list and is expected in slot 8 of the search board.
Position placed(const std::vector<std::pair<int, std::vector<int>>>& seats) {
  Position position;
  for (const auto& [seat, holes] : seats) {
    for (const int hole : holes) {
      const int piece = position.addPiece(seat, hole);
      EXPECT_GE(piece, 0) << hole;
      if (piece >= 0)
        position.land(piece);
    }
  }
  return position;
}

// Positions of 2, 3, 4 and 6 seats after random moves, the same in every run.
std::vector<Position> randomPositions(int count) {
  // Position k uses table k % 4, so callers can pick a seat count by index: 0, 4, 8 and so on have
  // the two seats 0 and 3.
  const std::vector<std::vector<int>> tables = {
      {0, 3}, {0, 2, 4}, {0, 1, 3, 4}, {0, 1, 2, 3, 4, 5}};
  // The standard fixes the output of mt19937 for a given seed, and plain % is used on it rather
  // than a library distribution, whose results may differ between implementations.
  std::mt19937 random(5);
  std::vector<Position> positions;
  MoveSearch search;
  for (int k = 0; k < count; ++k) {
    std::vector<HeadlessMatch::Seat> seats;
    for (const int seat : tables[static_cast<std::size_t>(k) % tables.size()])
      seats.push_back({seat, PT_HUMAN});
    HeadlessMatch match(seats);
    const int plies = static_cast<int>(random() % 120);
    for (int ply = 0; ply < plies && !match.isSettled(); ++ply) {
      const int seat = match.turns().current()->seatIndex;
      std::vector<std::pair<int, int>> moves;
      for (int i = 0; i < match.position().pieceCount(); ++i) {
        const Position::Piece& piece = match.position().piece(i);
        if (piece.seat != seat)
          continue;
        search.searchPiece(match.position().statusArray(), piece.hole / 17, piece.hole % 17);
        for (const std::int16_t hole : search.touchedHoles())
          moves.emplace_back(i, hole);
      }
      // Without a move there is nothing to draw, and the remainder by moves.size() below would
      // divide by zero.
      if (moves.empty())
        break;
      const auto& move = moves[random() % moves.size()];
      match.playMove(move.first, move.second);
      match.advance();
    }
    positions.push_back(match.position());
  }
  return positions;
}

// Whether the move is one the move search gives the seat's piece, path and all.
bool isLegal(const Position& position, int seat, const ComputerMove& move) {
  if (move.piece < 0 || move.piece >= position.pieceCount() || move.path.empty())
    return false;
  const Position::Piece& piece = position.piece(move.piece);
  if (piece.seat != seat || !piece.onBoard)
    return false;
  MoveSearch search;
  search.searchPiece(position.statusArray(), piece.hole / 17, piece.hole % 17);
  // The node array has a fixed size, so only its first count entries are compared. The whole path
  // must match, not just its end: a legal destination by another route is rejected.
  std::array<std::int16_t, MoveSearch::kMaxPathNodes> nodes{};
  const int count = search.pathFromStart(move.path.back(), nodes);
  return std::vector<int>(nodes.begin(), nodes.begin() + count) == move.path;
}

GameSearch::Choice searched(const Position& position, int seat, const SearchSettings& settings,
                            const std::vector<std::uint64_t>& avoid = {}) {
  // One call gets more than the whole budget, so the search is expected to be over when run()
  // returns. If it isn't, the test fails but the choice is still returned.
  auto search = std::make_unique<GameSearch>(position, seat, avoid, settings);
  search->run(settings.budget + 1);
  EXPECT_TRUE(search->isDone());
  return search->choice();
}

TEST(GameSearchTest, NeverChoosesAnIllegalMove) {
  const std::vector<Position> positions = randomPositions(16);
  for (std::size_t k = 0; k < positions.size(); ++k) {
    const Position& position = positions[k];
    for (int seat = 0; seat < kSeatCount; ++seat) {
      bool plays = false;
      for (int i = 0; i < position.pieceCount(); ++i)
        plays = plays || position.piece(i).seat == seat;
      if (!plays)
        continue;
      // The levels in a few positions; small searches of every kind in all of them.
      if (k < 2) {
        for (const ComputerLevel level : kLevels) {
          const auto move = chooseMoveAtLevel(level, position, seat);
          ASSERT_TRUE(move) << computerLevelName(level) << " " << stateString(position);
          EXPECT_TRUE(isLegal(position, seat, *move))
              << computerLevelName(level) << " " << stateString(position);
        }
      }
      // Kind 0 has breadth 0 and best-reply mode, kind 1 breadth 6, kind 2 adds own moves only,
      // and kind 3 further adds two predicted rounds and firstMoveQuarters 8.
      for (int kind = 0; kind < 4; ++kind) {
        SearchSettings settings;
        settings.budget = 300;
        settings.breadth = kind == 0 ? 0 : 6;
        settings.bestReply = kind == 0;
        settings.ownMovesOnly = kind >= 2;
        settings.predictedRounds = kind == 3 ? 2 : 0;
        settings.firstMoveQuarters = kind == 3 ? 8 : 0;
        const GameSearch::Choice choice = searched(position, seat, settings);
        ComputerMove move;
        // A choice names only two holes, with no path, so isLegal can't be used: the piece is
        // looked up by its hole, and the destination by asking the move search from there.
        move.piece = position.pieceIndexOn(choice.from);
        MoveSearch search;
        search.searchPiece(position.statusArray(), choice.from / 17, choice.from % 17);
        EXPECT_TRUE(search.hasEntry(choice.to)) << stateString(position) << " seat " << seat;
        ASSERT_GE(move.piece, 0);
        EXPECT_EQ(position.piece(move.piece).seat, seat);
      }
    }
  }
}

// Seat 0: nine pieces in its target corner, the tenth a step from the last hole (9, 13).
Position oneStepToFinish() {
  return placed({
      {0, {220, 202, 219, 184, 201, 218, 217, 183, 200, 148}},
      {3, {56, 73, 90, 107, 124, 141, 158, 175, 192, 209}},
  });
}
// Seat 3: nine pieces in its target corner, the tenth on (8, 4), a step from the last hole
// (7, 3); seat 0 has a piece on (7, 4), the one piece that can take that hole first.
Position rivalOneStepToFinish() {
  return placed({
      {0, {123, 76, 93, 110, 127, 144, 161, 178, 195, 212}},
      {3, {68, 69, 86, 70, 87, 104, 71, 88, 105, 140}},
  });
}

TEST(GameSearchTest, FinishesWhenItCanAndBlocksARivalsFinish) {
  const Position kOneStepToFinish = oneStepToFinish();
  const Position kRivalOneStepToFinish = rivalOneStepToFinish();
  ASSERT_EQ(kOneStepToFinish.consistencyFault(), "");
  ASSERT_EQ(kRivalOneStepToFinish.consistencyFault(), "");
  for (const ComputerLevel level : {CL_HARD, CL_EXPERT}) {
    const auto finishing = chooseMoveAtLevel(level, kOneStepToFinish, 0);
    ASSERT_TRUE(finishing);
    EXPECT_EQ(finishing->path.back(), 9 * 17 + 13) << computerLevelName(level);
    const auto blocking = chooseMoveAtLevel(level, kRivalOneStepToFinish, 0);
    ASSERT_TRUE(blocking);
    EXPECT_EQ(kRivalOneStepToFinish.piece(blocking->piece).hole, 7 * 17 + 4)
        << computerLevelName(level);
    EXPECT_EQ(blocking->path.back(), 7 * 17 + 3) << computerLevelName(level);
  }
}

// One move deep, the rival's finish beyond the horizon is seen only through the leaves that
// look for a finishing move: then the one blocking move is the choice.
TEST(GameSearchTest, AFinishingMoveInALeafIsSeen) {
  const Position position = rivalOneStepToFinish();
  SearchSettings settings;
  // The budget is set high so that the depth of one ply is the limit. Seat 3's finish would be the
  // second ply, which the search doesn't play out.
  settings.budget = 10'000'000;
  settings.maxDepth = 1;
  settings.finishingLeaves = true;
  for (const FinishRule rule : {FinishRule::OwnPieces, FinishRule::AntiSpoil}) {
    settings.finishRule = rule;
    const GameSearch::Choice choice = searched(position, 0, settings);
    EXPECT_EQ(choice.from, 7 * 17 + 4);
    EXPECT_EQ(choice.to, 7 * 17 + 3);
  }
}

// Seat 0: eight pieces in its target corner, seat 3's piece that never left home on the tip
// (12, 16), and a piece a step from the last hole (9, 13).
Position oneStepToFinishBesideAStayer() {
  return placed({
      {0, {202, 219, 184, 201, 218, 217, 183, 200, 148, 76}},
      {3, {220, 56, 73, 90, 107, 124, 141, 158, 175, 192}},
  });
}

TEST(GameSearchTest, KnowsTheRuleAgainstSpoiling) {
  const Position position = oneStepToFinishBesideAStayer();
  ASSERT_EQ(position.consistencyFault(), "");
  // After the move seat 0 has nine pieces in the corner and seat 3's piece fills the tenth hole,
  // while seat 0's last piece is still on 76. AntiSpoil counts this as finished; the default rule
  // of ownPieces below doesn't.
  SearchBoard board(position, FinishRule::AntiSpoil);
  SearchMove finishing;
  finishing.from = 148;
  finishing.to = 166;
  finishing.seat = 0;
  finishing.slot = 8;
  ASSERT_EQ(board.holeOf(0, 8), 148);
  board.make(finishing);
  EXPECT_TRUE(board.isFinished(0));
  board.unmake(finishing);
  EXPECT_FALSE(board.isFinished(0));
  SearchBoard ownPieces(position);
  ownPieces.make(finishing);
  EXPECT_FALSE(ownPieces.isFinished(0));
  for (const ComputerLevel level : {CL_EASY, CL_HARD, CL_EXPERT}) {
    ComputerThinker thinker(position, 0, level, FinishRule::AntiSpoil);
    while (!thinker.think(1'000'000)) {
    }
    ASSERT_TRUE(thinker.move());
    EXPECT_EQ(thinker.move()->path.back(), 166) << computerLevelName(level);
  }
}

// The search's finishing test is the match's, under both rules, along random play.
TEST(GameSearchTest, FinishesExactlyAsTheMatchSays) {
  for (const Position& start : randomPositions(8)) {
    for (const FinishRule rule : {FinishRule::OwnPieces, FinishRule::AntiSpoil}) {
      Position position = start;
      SearchBoard board(position, rule);
      MoveSearch search;
      std::mt19937 random(3);
      for (int ply = 0; ply < 60; ++ply) {
        // Compared before each move, for all seats. The plays() test makes the expected answer
        // false for a seat that isn't playing.
        for (int seat = 0; seat < kSeatCount; ++seat)
          ASSERT_EQ(board.isFinished(seat),
                    board.plays(seat) && hasSeatFinished(position, seat, rule))
              << stateString(position) << " seat " << seat;
        const int piece = static_cast<int>(random() % static_cast<unsigned>(position.pieceCount()));
        const Position::Piece& moving = position.piece(piece);
        search.searchPiece(position.statusArray(), moving.hole / 17, moving.hole % 17);
        if (search.touchedHoles().empty())
          continue;
        SearchMove move;
        move.from = static_cast<std::int16_t>(moving.hole);
        move.to = search.touchedHoles()[random() % search.touchedHoles().size()];
        move.seat = static_cast<std::int8_t>(moving.seat);
        // The slot is found by hole instead of taken from the piece index, so the test doesn't
        // depend on the two orders agreeing. A hole holds one piece, so one slot matches.
        for (int slot = 0; slot < board.pieceCount(moving.seat); ++slot) {
          if (board.holeOf(moving.seat, slot) == moving.hole)
            move.slot = static_cast<std::int8_t>(slot);
        }
        // The same move goes to the board and to the position, and the board's key must then equal
        // the one worked out from the position.
        board.make(move);
        position.movePiece(piece, move.to);
        EXPECT_EQ(board.key(), zobrist::positionKey(position));
      }
    }
  }
}

TEST(GameSearchTest, OpensWithAForwardMove) {
  HeadlessMatch match({{0, PT_COMPUTER}, {3, PT_COMPUTER}});
  for (const ComputerLevel level : kLevels) {
    const auto move = chooseMoveAtLevel(level, match.position(), 0);
    ASSERT_TRUE(move);
    const int from = match.position().piece(move->piece).hole;
    // The number for the path's last hole must be smaller than that for its start, so a sideways
    // move with equal numbers fails too.
    EXPECT_GT(walk_steps::toTargetTip(0)[static_cast<std::size_t>(from)],
              walk_steps::toTargetTip(0)[static_cast<std::size_t>(move->path.back())])
        << computerLevelName(level);
  }
}

TEST(GameSearchTest, TheTableNeverChangesTheChoiceAtAFixedDepth) {
  const std::vector<Position> positions = randomPositions(12);
  for (const Position& position : positions) {
    const int seat = position.piece(0).seat;
    // Each pair is a depth and a breadth. The high budget leaves the depth to end the search; a
    // budget that ran out could cut the runs with and without the table at different points.
    for (const auto& [depth, breadth] : {std::pair{2, 0}, std::pair{4, 7}, std::pair{3, 6}}) {
      SearchSettings settings;
      settings.budget = 10'000'000;
      settings.maxDepth = depth;
      settings.breadth = breadth;
      // With more seats, the own moves with the rivals' answers in between.
      if (depth == 3) {
        settings.ownMovesOnly = true;
        settings.predictedRounds = 2;
        settings.firstMoveQuarters = 8;
      }
      const GameSearch::Choice with = searched(position, seat, settings);
      settings.useTable = false;
      const GameSearch::Choice without = searched(position, seat, settings);
      EXPECT_EQ(with.from, without.from) << stateString(position) << " depth " << depth;
      EXPECT_EQ(with.to, without.to) << stateString(position) << " depth " << depth;
    }
  }
}

// Seat 0 can hop from (6, 6) over seat 2's last piece outside its target corner, on (6, 7),
// to (6, 8), two steps; and from (11, 7) over its own piece on (11, 10) to (11, 13), six steps.
// Seat 2's next move takes its piece away. With the rivals standing still the two moves come
// in either order, the long one first; with the rivals answering, the hop over the piece that
// will leave comes first.
TEST(GameSearchTest, HopsFirstOverARivalsPieceThatWillLeave) {
  const auto at = [](int x, int y) { return x * 17 + y; };
  const Position position = placed({
      {0,
       {at(6, 6), at(11, 7), at(11, 10), at(9, 7), at(12, 16), at(11, 15), at(12, 15), at(10, 14),
        at(11, 14), at(12, 14)}},
      {2,
       {at(6, 7), at(0, 4), at(1, 4), at(1, 5), at(2, 4), at(2, 5), at(2, 6), at(3, 4), at(3, 5),
        at(3, 6)}},
      {4,
       {at(12, 8), at(12, 4), at(11, 4), at(12, 5), at(10, 4), at(11, 5), at(12, 6), at(9, 4),
        at(10, 5), at(11, 6)}},
  });
  ASSERT_EQ(position.consistencyFault(), "");
  // The scene only works if seat 2's own choice is to move the piece on (6, 7), so that is
  // confirmed before the search is asked to foresee it.
  const std::optional<ComputerMove> answer = chooseComputerMove(position, 2);
  ASSERT_TRUE(answer);
  ASSERT_EQ(position.piece(answer->piece).hole, at(6, 7));
  SearchSettings settings;
  settings.budget = 10'000'000;
  // Two own moves fit in this depth. With the rivals still, both orders gain 2 + 6 = 8 steps, so
  // the total alone doesn't settle which hop comes first.
  settings.maxDepth = 2;
  settings.ownMovesOnly = true;
  const GameSearch::Choice still = searched(position, 0, settings);
  EXPECT_EQ(still.from, at(11, 7));
  EXPECT_EQ(still.to, at(11, 13));
  // Only this setting changes. Once seat 2's piece has left (6, 7), the short hop has nothing to
  // jump over, while the long hop over seat 0's own piece on (11, 10) can wait.
  settings.predictedRounds = 1;
  const GameSearch::Choice answered = searched(position, 0, settings);
  EXPECT_EQ(answered.from, at(6, 6));
  EXPECT_EQ(answered.to, at(6, 8));
}

// The position is taken by value, so the move is made on a copy and the caller's position stays as
// it was.
std::uint64_t keyAfter(Position position, const GameSearch::Choice& choice) {
  position.movePiece(position.pieceIndexOn(choice.from), choice.to);
  return zobrist::positionKey(position);
}

TEST(GameSearchTest, NeverMakesAPositionItIsToAvoid) {
  const std::vector<Position> positions = randomPositions(8);
  for (const Position& position : positions) {
    const int seat = position.piece(0).seat;
    SearchSettings settings;
    settings.budget = 400;
    std::vector<std::uint64_t> avoid;
    // The list grows by one key a round, so three rounds must give three different positions: the
    // first search has nothing to avoid, the third has two.
    for (int round = 0; round < 3; ++round) {
      const GameSearch::Choice choice = searched(position, seat, settings, avoid);
      ASSERT_GE(choice.from, 0);
      const std::uint64_t key = keyAfter(position, choice);
      EXPECT_EQ(std::find(avoid.begin(), avoid.end(), key), avoid.end()) << stateString(position);
      avoid.push_back(key);
      // The key just chosen is already in the list, so the easy player must reach a different
      // position from the search's in the same round.
      const GameSearch::Choice easy = chooseEasyMove(position, seat, avoid);
      ASSERT_GE(easy.from, 0);
      EXPECT_NE(keyAfter(position, easy), key) << stateString(position);
    }
  }
}

TEST(GameSearchTest, EasyPlaysNoLongChains) {
  for (const Position& position : randomPositions(16)) {
    const int seat = position.piece(0).seat;
    const auto move = chooseMoveAtLevel(CL_EASY, position, seat);
    ASSERT_TRUE(move);
    EXPECT_TRUE(isLegal(position, seat, *move));
    EXPECT_LE(move->path.size(), 2u) << stateString(position);
  }
}

// Two plies by hand: the seat's move, then the rival's best reply, rated as the rival's cost
// less the seat's own.
int ratedTwoPlies(SearchBoard& board, int seat, int rival, const SearchMove& move) {
  board.make(move);
  int worst = GameSearch::kWin;
  // A win on the first ply rates kWin - 1 and a loss on the second 2 - kWin, that is -(kWin - 2):
  // each ply takes one off, so nearer finishes weigh more. The move is undone before this early
  // return too, as the caller goes on using the board.
  if (board.isFinished(seat)) {
    board.unmake(move);
    return GameSearch::kWin - 1;
  }
  MoveSearch moveSearch;
  std::vector<SearchMove> replies(4096);
  const int count = search_moves::generate(board, rival, moveSearch, replies.data(),
                                           static_cast<int>(replies.size()));
  for (int k = 0; k < count; ++k) {
    board.make(replies[static_cast<std::size_t>(k)]);
    // Seen from the seat: with the rival's cost at 30 and the seat's at 24, the score is 6. The
    // rival picks the reply that makes it smallest.
    const int score =
        board.isFinished(rival) ? 2 - GameSearch::kWin : board.cost(rival) - board.cost(seat);
    worst = std::min(worst, score);
    board.unmake(replies[static_cast<std::size_t>(k)]);
  }
  board.unmake(move);
  return count > 0 ? worst : board.cost(rival) - board.cost(seat);
}

// A move that leaves the rival a long chain costs the seat as much as the rival gains.
TEST(GameSearchTest, AtTwoPliesWeighsTheRivalsBestReply) {
  const std::vector<Position> positions = randomPositions(24);
  // Every fourth position is a two-seat one, so 24 positions give six, at 0, 4, 8, 12, 16 and 20.
  // With two seats there is a single rival to reply.
  for (std::size_t k = 0; k < positions.size(); k += 4) {
    const Position& position = positions[k];
    const int seat = position.piece(0).seat;
    const int rival = seat == 0 ? 3 : 0;
    SearchBoard board(position);
    MoveSearch moveSearch;
    std::vector<SearchMove> moves(4096);
    const int count = search_moves::generate(board, seat, moveSearch, moves.data(),
                                             static_cast<int>(moves.size()));
    ASSERT_GT(count, 1) << stateString(position);
    int best = -GameSearch::kWin;
    for (int m = 0; m < count; ++m)
      best = std::max(best, ratedTwoPlies(board, seat, rival, moves[static_cast<std::size_t>(m)]));
    SearchSettings settings;
    settings.budget = 10'000'000;
    settings.maxDepth = 2;
    const GameSearch::Choice choice = searched(position, seat, settings);
    // One below the starting value of best, so a choice that isn't among the generated moves can't
    // pass.
    int chosen = -GameSearch::kWin - 1;
    for (int m = 0; m < count; ++m) {
      const SearchMove& move = moves[static_cast<std::size_t>(m)];
      if (move.from == choice.from && move.to == choice.to)
        chosen = ratedTwoPlies(board, seat, rival, move);
    }
    // Ratings are compared, not moves, because several moves can share the best rating.
    EXPECT_EQ(chosen, best) << stateString(position) << " chose " << choice.from << "-"
                            << choice.to;
  }
}

}  // namespace
