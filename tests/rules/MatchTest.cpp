/*
 * Tests a match from set-up to finish: creating it from seats or from a stored string, playing and
 * taking back moves, restarting, and naming inconsistent data. Pieces of a new or loaded match
 * wait until dealAll puts them on the board, so tests that play moves deal first. A move marks the
 * seat on turn as done, and pass then hands the turn on. The policy tests check which step follows
 * from that state, using seat states set by hand and a hand-built blocked position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/BoardTables.h"
#include "game/rules/HeadlessMatch.h"
#include "game/rules/Match.h"
#include "game/rules/TurnPolicy.h"

namespace {

const std::string kTwoSeats =
    "2#0#1#0-2-68-69-86-70-87-104-71-88-105-122#3-1-220-202-219-184-201-218-166-183-200-217#";

// Types are stored by seat number, so the order of the pairs has no effect. Seats not mentioned
// keep the default, PT_NONE.
MatchSetup setupOf(std::initializer_list<std::pair<int, int>> seats) {
  MatchSetup setup;
  for (const auto& [seat, type] : seats)
    setup.seatTypes[static_cast<std::size_t>(seat)] = type;
  return setup;
}

// The first legal move of the seat on turn, as (piece, hole); (-1, -1) for none.
std::pair<int, int> firstMove(const Match& match) {
  // Pieces are tried in index order with a new search for each, and the first hole of the first
  // piece that can move is returned. The match needs a seat on turn, as the pointer is used
  // unchecked.
  const Position& position = match.position();
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    if (piece.seat != match.seatOnTurn()->seatIndex)
      continue;
    MoveSearch search;
    search.searchPiece(position.statusArray(), piece.hole / kGridSize, piece.hole % kGridSize);
    if (!search.touchedHoles().empty())
      return {i, search.touchedHoles()[0]};
  }
  return {-1, -1};
}

TEST(MatchTest, NewMatchHasTheSeatsOfTheSetupWithTheirPiecesWaitingForTheDeal) {
  // Seat 5 is given before seat 1 on purpose, to show that the list is sorted by seat and not by
  // the order of the arguments.
  const Match match(setupOf({{5, PT_COMPUTER}, {1, PT_HUMAN}}));
  ASSERT_EQ(match.seats().size(), 2u);
  EXPECT_EQ(match.seats()[0].seatIndex, 1) << "the seat list is in seat order";
  EXPECT_EQ(match.seatType(5), PT_COMPUTER);
  EXPECT_EQ(match.seatType(0), PT_NONE);
  EXPECT_EQ(match.setup(), setupOf({{5, PT_COMPUTER}, {1, PT_HUMAN}}));
  ASSERT_EQ(match.position().pieceCount(), 20);
  EXPECT_EQ(match.position().piece(0).hole, holeIndex(12, 4)) << "seat 1's tip first";
  EXPECT_FALSE(match.isAllDealt());
  EXPECT_EQ(match.consistencyFault(), "");
  EXPECT_EQ(match.gameStep(), 0);
  EXPECT_EQ(match.boardState(), "") << "nothing is stored in the first round";
}

TEST(MatchTest, BoardStateStringReadsAndWritesTheSameMatch) {
  std::string fault;
  const std::optional<Match> match = Match::fromBoardState(kTwoSeats, fault);
  ASSERT_TRUE(match) << fault;
  EXPECT_EQ(fault, "");
  // Writing back the same text shows that loading loses nothing the format holds. Index 1 on turn
  // is seat 3, the second in the list.
  EXPECT_EQ(match->boardState(), kTwoSeats);
  EXPECT_EQ(match->curPlayerIndex(), 1);
  EXPECT_EQ(match->seatType(0), PT_HUMAN);
  EXPECT_FALSE(match->isAllDealt());
}

TEST(MatchTest, RejectedBoardStateGivesNoMatchAndSaysWhy) {
  for (const std::string text : {"", "2#0#1#", "2#0#9#0-2-68-69-86-70-87-104-71-88-105-122#"}) {
    std::string fault;
    EXPECT_FALSE(Match::fromBoardState(text, fault)) << text;
    // Only the presence of a reason is checked. The string is new in each pass, so a text left
    // from the previous case cannot satisfy it.
    EXPECT_NE(fault, "") << text;
  }
}

TEST(MatchTest, FinishedSeatsOfAStoredMatchAreRankedInSeatOrder) {
  // Seat 0 home in seat 3's corner, seat 3 home in seat 0's corner: both finished.
  const std::string swapped =
      "40#0#0#0-1-220-202-219-184-201-218-166-183-200-217#3-1-68-69-86-70-87-104-71-88-105-122#";
  std::string fault;
  const std::optional<Match> match = Match::fromBoardState(swapped, fault);
  ASSERT_TRUE(match) << fault;
  // The stored text holds no finishing order, so seats found finished on loading get ranks 1 and 2
  // by their place in the list, and the stored round, 40, becomes the step at which they finished.
  EXPECT_EQ(match->seats()[0].completeOrder, 1);
  EXPECT_EQ(match->seats()[1].completeOrder, 2);
  EXPECT_EQ(match->seats()[1].completeStep, 40);
  EXPECT_EQ(match->finishGameCount(), 2);
}

TEST(MatchTest, OnlyALegalMoveOfTheSeatOnTurnIsPlayed) {
  Match match(setupOf({{0, PT_HUMAN}, {3, PT_COMPUTER}}));
  match.dealAll();
  const Position before = match.position();
  // The piece on (7, 3) belongs to seat 0, which is on turn; the one on (12, 13) belongs to seat
  // 3.
  const int front = before.pieceIndexOn(holeIndex(7, 3));
  const int other = before.pieceIndexOn(holeIndex(12, 13));
  EXPECT_FALSE(match.playMove(front, holeIndex(8, 8))) << "out of reach";
  EXPECT_FALSE(match.playMove(front, holeIndex(4, 0))) << "an occupied hole";
  EXPECT_FALSE(match.playMove(other, holeIndex(12, 12))) << "the other seat's piece";
  EXPECT_FALSE(match.playMove(-1, holeIndex(7, 4)));
  // Holes run from 0 to kGridCellCount - 1, so this is the first number past the board.
  EXPECT_FALSE(match.playMove(front, kGridCellCount));
  EXPECT_TRUE(match.position() == before);
  EXPECT_TRUE(match.history().empty());

  ASSERT_TRUE(match.playMove(front, holeIndex(7, 4)));
  EXPECT_EQ(match.seatOnTurn()->state, PS_MOVE_DONE);
  // This is one more step in the direction just played, onto a free hole, so only the finished
  // turn can be the reason for the refusal.
  EXPECT_FALSE(match.playMove(front, holeIndex(7, 5))) << "one move per turn";
  ASSERT_EQ(match.history().size(), 1u);
  EXPECT_EQ(match.history()[0].from, holeIndex(7, 3));
  EXPECT_EQ(match.history()[0].to, holeIndex(7, 4));
}

TEST(MatchTest, ComputerMoveIsPlayedOnlyForTheMoverOntoAnEmptyHole) {
  Match match(setupOf({{0, PT_COMPUTER}, {3, PT_COMPUTER}}));
  match.dealAll();
  const std::optional<ComputerMove> move = chooseComputerMove(match.position(), 0);
  ASSERT_TRUE(move);
  const int other = match.position().pieceIndexOn(holeIndex(12, 13));
  EXPECT_FALSE(match.playComputerMove({other, move->path})) << "the other seat's piece";
  // The path is replaced by a single landing on (4, 1), a home hole where another piece of seat 0
  // stands. An empty path, tried next, names no destination at all.
  EXPECT_FALSE(match.playComputerMove({move->piece, {holeIndex(4, 1)}})) << "an occupied hole";
  EXPECT_FALSE(match.playComputerMove({move->piece, {}}));
  EXPECT_TRUE(match.history().empty());
  ASSERT_TRUE(match.playComputerMove(*move));
  EXPECT_EQ(match.position().piece(move->piece).hole, move->path.back());
  EXPECT_EQ(match.seatOnTurn()->state, PS_MOVE_DONE);
}

TEST(MatchTest, TakingMovesBackGivesEveryEarlierMatchExactly) {
  HeadlessMatch played({{0, PT_COMPUTER}, {2, PT_COMPUTER}, {4, PT_COMPUTER}});
  std::vector<Match> seen;
  for (int step = 0; step < 60 && !played.isSettled(); ++step) {
    // A copy is kept only when a move is about to be made; steps that merely hand the turn on
    // leave no history entry to take back.
    if (played.match().seatOnTurn()->state == PS_WAIT_MOVE)
      seen.push_back(played.match());
    played.advance();
  }
  // Every state before a move, newest first, is what each take-back gives.
  Match match = played.match();
  // Copies and history entries must match one to one, or the loop below would compare each
  // take-back with the wrong match. The minimum of ten keeps the test from passing on a match that
  // hardly moved.
  ASSERT_EQ(match.history().size(), seen.size());
  ASSERT_GE(seen.size(), 10u);
  for (auto earlier = seen.rbegin(); earlier != seen.rend(); ++earlier) {
    ASSERT_TRUE(match.takeBack());
    EXPECT_TRUE(match.position() == earlier->position()) << match.boardState();
    EXPECT_EQ(match.turns(), earlier->turns());
  }
  EXPECT_FALSE(match.takeBack()) << "back at the start";
}

TEST(MatchTest, RestartPutsEveryPieceHomeAndClearsTheMatch) {
  Match match(setupOf({{1, PT_COMPUTER}, {4, PT_COMPUTER}}));
  // Copied before the deal, so restart has to return the pieces to waiting as well as to their
  // home holes.
  const Position start = match.position();
  match.dealAll();
  const auto [piece, hole] = firstMove(match);
  ASSERT_TRUE(match.playMove(piece, hole));
  // The move, the pass and the recorded finish come first so that history, turn and finishing
  // order have something to clear.
  match.pass();
  match.recordFinish(1, 1, 5);
  match.restart();
  EXPECT_TRUE(match.position() == start);
  EXPECT_EQ(match.gameStep(), 0);
  EXPECT_EQ(match.curPlayerIndex(), 0);
  EXPECT_EQ(match.seats()[1].completeOrder, 0);
  EXPECT_TRUE(match.history().empty());
}

TEST(MatchTest, ConsistencyFaultsNameWhatIsWrong) {
  Position twoSeats;
  for (const int seat : {0, 3})
    for (const auto& hole : board_tables::area_grids[seat])
      twoSeats.land(twoSeats.addPiece(seat, holeIndex(hole[0], hole[1])));
  struct Case {
    std::vector<SeatTurn> seats;
    int current;
    std::string fault;
  };
  // The constructor accepts inconsistent data and consistencyFault reports it. The lists with seat
  // 0 twice and with seat 7 still include seat 3, so its pieces do not cause the fault of the
  // second case. With two seats listed, index 2 is just past the end.
  const std::vector<Case> cases = {
      {{{0, PT_HUMAN}, {3, PT_COMPUTER}}, 1, ""},
      {{{0, PT_HUMAN}}, 0, "a piece of seat 3, which does not play"},
      {{{0, PT_HUMAN}, {0, PT_HUMAN}, {3, PT_HUMAN}}, 0, "seat 0 listed twice"},
      {{{0, PT_HUMAN}, {3, PT_COMPUTER}}, 2, "seat on turn 2 outside the seat list"},
      {{{0, PT_HUMAN}, {7, PT_COMPUTER}, {3, PT_COMPUTER}}, 0, "seat 7 in the seat list"},
  };
  for (const Case& c : cases) {
    MatchTurns turns;
    turns.seats = c.seats;
    turns.curPlayerIndex = c.current;
    EXPECT_EQ(Match(twoSeats, turns).consistencyFault(), c.fault);
  }
}

TEST(TurnPolicyTest, WhatTheSeatOnTurnDoesNext) {
  Match match(setupOf({{0, PT_HUMAN}, {3, PT_COMPUTER}}));
  match.dealAll();
  EXPECT_EQ(nextTurnStep(match).kind, TurnStep::Wait) << "a person to move";
  // States are set directly instead of playing a move, so that each answer of the policy can be
  // seen alone.
  match.setSeatState(0, PS_MOVING);
  EXPECT_EQ(nextTurnStep(match).kind, TurnStep::Wait) << "a move under way";
  match.setSeatState(0, PS_MOVE_DONE);
  EXPECT_EQ(nextTurnStep(match).kind, TurnStep::HandOn);
  match.pass();
  // The policy only proposes the move; the match stays unchanged until someone plays it. That is
  // why the same seat can be marked finished next and asked again.
  const TurnStep computer = nextTurnStep(match);
  ASSERT_EQ(computer.kind, TurnStep::Move);
  EXPECT_EQ(match.position().piece(computer.move.piece).seat, 3);
  match.recordFinish(1, 1, 1);
  EXPECT_EQ(nextTurnStep(match).kind, TurnStep::HandOn) << "a finished seat passes";
}

TEST(TurnPolicyTest, WalledInSeatsHaveNoMove) {
  // Seat 3 at home; seat 0 fills the two rows in front of it and seat 1 the hole beside them.
  const std::vector<std::pair<int, int>> wall = {{8, 12}, {9, 12}, {10, 12}, {11, 12}, {12, 12},
                                                 {7, 11}, {8, 11}, {9, 11},  {10, 11}, {11, 11}};
  Position walled;
  for (const auto& [x, y] : wall)
    walled.land(walled.addPiece(0, holeIndex(x, y)));
  for (int k = 0; k < kAreaHoleCount; ++k) {
    const auto& hole = board_tables::area_grids[1][k];
    // Seat 1's tip piece goes to (12, 11) instead of its home hole. Without it the piece on (12,
    // 13) could hop over (12, 12) and land there.
    walled.land(walled.addPiece(1, k == 0 ? holeIndex(12, 11) : holeIndex(hole[0], hole[1])));
  }
  for (const auto& hole : board_tables::area_grids[3])
    walled.land(walled.addPiece(3, holeIndex(hole[0], hole[1])));
  // A person without a move must also get NoMove: the usual answer for a person, Wait, would hold
  // up the match for a move that cannot come. Index 2 is seat 3 in this list.
  for (const int type : {PT_HUMAN, PT_COMPUTER}) {
    MatchTurns turns;
    turns.seats = {{0, PT_COMPUTER}, {1, PT_COMPUTER}, {3, type}};
    turns.curPlayerIndex = 2;
    EXPECT_EQ(nextTurnStep(Match(walled, turns)).kind, TurnStep::NoMove) << "type " << type;
  }
}

}  // namespace
