#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/FinishRule.h"
#include "game/rules/Match.h"
#include "game/rules/MoveSearch.h"
#include "game/rules/Position.h"
#include "game/rules/TurnCycle.h"
#include "tests/rules/TestPosition.h"

namespace {

using board_test::Cell;
using board_test::indexOf;
using board_test::rotate60;

struct Placed {
  int seat;
  Cell cell;
};

// Seat 0 has eight pieces in its target corner (seat 3's home) and one a step from the last
// empty hole, (12, 13); seat 3 has left one piece on its tip, (12, 16), and the rest in the
// middle. The step fills the corner: nine of seat 0's pieces and seat 3's one.
const std::vector<Placed> kSpoiled = {
    {0, {11, 15}}, {0, {12, 15}}, {0, {10, 14}}, {0, {11, 14}}, {0, {12, 14}},
    {0, {9, 13}},  {0, {10, 13}}, {0, {11, 13}}, {0, {12, 12}}, {0, {8, 8}},
    {3, {12, 16}}, {3, {4, 8}},   {3, {5, 8}},   {3, {6, 8}},   {3, {7, 8}},
    {3, {9, 8}},   {3, {10, 8}},  {3, {11, 8}},  {3, {5, 7}},   {3, {6, 7}},
};
const Cell kMoverFrom{12, 12};
const Cell kMoverTo{12, 13};
const Cell kSpoiler{12, 16};

// The same board turned by 180 degrees: seat 3 spoiled by seat 0.
std::vector<Placed> turned(const std::vector<Placed>& board) {
  std::vector<Placed> out;
  for (const Placed& p : board)
    out.push_back({(p.seat + 3) % 6, rotate60(rotate60(rotate60(p.cell)))});
  return out;
}
Cell turned(Cell c) {
  return rotate60(rotate60(rotate60(c)));
}

// The board state string, both seats computers, the mover's seat on turn.
std::string stateOf(const std::vector<Placed>& board, int moverSeat) {
  std::string text = "2#0#" + std::to_string(moverSeat == 0 ? 0 : 1) + "#";
  for (const int seat : {0, 3}) {
    text += std::to_string(seat) + "-1";
    for (const Placed& p : board) {
      if (p.seat == seat)
        text += "-" + std::to_string(indexOf(p.cell));
    }
    text += "#";
  }
  return text;
}

TEST(FinishRuleTest, TheSpoiledCornerFinishesOnlyByTheAntiSpoilingRule) {
  struct Case {
    const char* name;
    bool turnedBoard;  // seat 3 spoiled by seat 0 instead
    FinishRule rule;
    bool spoilerReturned;  // the spoiler left home once and came back
    bool finished;
  };
  for (const Case& c : std::vector<Case>{
           {"old rule", false, FinishRule::OwnPieces, false, false},
           {"anti-spoil", false, FinishRule::AntiSpoil, false, true},
           {"anti-spoil, spoiler came back", false, FinishRule::AntiSpoil, true, false},
           {"turned, old rule", true, FinishRule::OwnPieces, false, false},
           {"turned, anti-spoil", true, FinishRule::AntiSpoil, false, true},
           {"turned, anti-spoil, spoiler came back", true, FinishRule::AntiSpoil, true, false},
       }) {
    const std::vector<Placed> board = c.turnedBoard ? turned(kSpoiled) : kSpoiled;
    const int mover = c.turnedBoard ? 3 : 0;
    const Cell from = c.turnedBoard ? turned(kMoverFrom) : kMoverFrom;
    const Cell to = c.turnedBoard ? turned(kMoverTo) : kMoverTo;
    const Cell spoiler = c.turnedBoard ? turned(kSpoiler) : kSpoiler;
    std::vector<int> returned;
    if (c.spoilerReturned)
      returned.push_back(indexOf(spoiler));
    std::string fault;
    std::optional<Match> match =
        Match::fromBoardState(stateOf(board, mover), fault, c.rule, returned);
    ASSERT_TRUE(match) << c.name << ": " << fault;
    match->dealAll();
    EXPECT_FALSE(match->hasSeatFinished(mover)) << c.name << ": before the move";
    const int piece = match->position().pieceIndexOn(indexOf(from));
    ASSERT_TRUE(match->playMove(piece, indexOf(to))) << c.name;
    EXPECT_EQ(match->hasSeatFinished(mover), c.finished) << c.name;
    EXPECT_EQ(match->seat(mover)->isFinished(), c.finished) << c.name << ": ranked";
    // The status array form agrees, as a search would ask it.
    EXPECT_EQ(hasSeatFinished(match->position().statusArray(), mover, c.rule,
                              homeStayers(match->position())),
              c.finished)
        << c.name;
  }
}

// Seat 3's tip piece steps out of its home corner and back: it has left home, so it no longer
// helps seat 0 finish.
TEST(FinishRuleTest, AHomePieceThatLeftAndCameBackDoesNotCount) {
  Position position;
  for (const Placed& p : kSpoiled) {
    const Cell cell = p.seat == 0 && p.cell == kMoverFrom ? kMoverTo : p.cell;
    position.land(position.addPiece(p.seat, indexOf(cell)));
  }
  // The corner is full: seat 0 makes room, the spoiler moves inside its corner, leaves it,
  // comes back to its tip, and seat 0 fills the corner again.
  ASSERT_TRUE(hasSeatFinished(position, 0, FinishRule::AntiSpoil));
  const int spoiler = position.pieceIndexOn(indexOf(kSpoiler));
  const int own = position.pieceIndexOn(indexOf({11, 15}));
  position.movePiece(own, indexOf({8, 9}));        // frees (11, 15) inside the corner
  position.movePiece(spoiler, indexOf({11, 15}));  // still home: it has not left
  EXPECT_FALSE(position.piece(spoiler).leftHome) << "a move inside the home corner";
  position.movePiece(spoiler, indexOf({10, 12}));  // out of the corner
  EXPECT_TRUE(position.piece(spoiler).leftHome);
  position.movePiece(spoiler, indexOf({12, 16}));  // back on its tip
  position.movePiece(own, indexOf({11, 15}));
  EXPECT_TRUE(position.piece(spoiler).leftHome);
  EXPECT_FALSE(hasSeatFinished(position, 0, FinishRule::AntiSpoil));
  EXPECT_FALSE(homeStayers(position).test(static_cast<std::size_t>(indexOf(kSpoiler))));
}

TEST(FinishRuleTest, ACornerWithoutOwnPiecesOrWithAThirdSeatsPieceIsNotFinished) {
  // At the start every corner is full of its own seat's pieces: nobody has finished.
  Match start(MatchSetup{{PT_COMPUTER, 0, 0, PT_COMPUTER, 0, 0}, FinishRule::AntiSpoil});
  start.dealAll();
  EXPECT_FALSE(start.hasSeatFinished(0));
  EXPECT_FALSE(start.hasSeatFinished(3));
  // Seat 0's target with nine own pieces and one of seat 1, which has no claim there.
  Position position;
  for (const Placed& p : kSpoiled) {
    const Cell cell = p.seat == 0 && p.cell == kMoverFrom ? kMoverTo : p.cell;
    if (p.seat == 3 && p.cell == kSpoiler)
      position.land(position.addPiece(1, indexOf(cell)));
    else
      position.land(position.addPiece(p.seat, indexOf(cell)));
  }
  EXPECT_FALSE(hasSeatFinished(position, 0, FinishRule::AntiSpoil));
}

TEST(FinishRuleTest, TakingAMoveBackRestoresWhetherThePieceHadLeftHome) {
  Match match(MatchSetup{{PT_COMPUTER, 0, 0, PT_COMPUTER, 0, 0}, FinishRule::AntiSpoil});
  match.dealAll();
  // Seat 0's piece on (4, 3) steps out of its corner to (4, 4).
  const int piece = match.position().pieceIndexOn(indexOf({4, 3}));
  ASSERT_TRUE(match.playMove(piece, indexOf({4, 4})));
  EXPECT_TRUE(match.position().piece(piece).leftHome);
  ASSERT_TRUE(match.takeBack());
  EXPECT_FALSE(match.position().piece(piece).leftHome);
  EXPECT_TRUE(match.returnedHomeHoles().empty());
}

// The same match again starts with every piece at home and never having left it: a piece
// that left in the match before may be parked at home for good in this one.
TEST(FinishRuleTest, ARestartForgetsWhichPiecesHadLeftHome) {
  Match match(MatchSetup{{PT_COMPUTER, 0, 0, PT_COMPUTER, 0, 0}, FinishRule::AntiSpoil});
  match.dealAll();
  const int piece = match.position().pieceIndexOn(indexOf({4, 3}));
  ASSERT_TRUE(match.playMove(piece, indexOf({4, 4})));
  ASSERT_TRUE(match.position().piece(piece).leftHome);
  match.restart();
  match.dealAll();
  for (int i = 0; i < match.position().pieceCount(); ++i)
    EXPECT_FALSE(match.position().piece(i).leftHome) << "piece " << i;
  EXPECT_TRUE(match.returnedHomeHoles().empty());
  EXPECT_EQ(homeStayers(match.position()).count(), 20u);
}

TEST(FinishRuleTest, TheRuleAndTheReturnedPiecesComeBackFromAStoredMatch) {
  std::string fault;
  const std::vector<int> returned = {indexOf(kSpoiler)};
  const std::optional<Match> match =
      Match::fromBoardState(stateOf(kSpoiled, 0), fault, FinishRule::AntiSpoil, returned);
  ASSERT_TRUE(match) << fault;
  EXPECT_EQ(match->finishRule(), FinishRule::AntiSpoil);
  EXPECT_EQ(match->setup().finishRule, FinishRule::AntiSpoil);
  EXPECT_EQ(match->returnedHomeHoles(), returned);
  // Pieces outside their home corner have left it, whatever is stored.
  const int outside = match->position().pieceIndexOn(indexOf({4, 8}));
  EXPECT_TRUE(match->position().piece(outside).leftHome);
}

}  // namespace
