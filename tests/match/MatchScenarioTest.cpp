#include <gtest/gtest.h>

#include <optional>

#include "game/rules/ComputerPlayer.h"
#include "game/rules/HeadlessMatch.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

// Whole matches with human and computer seats: the humans tap the holes of the move the
// computer player would choose for them. The same match played by the rules alone must end
// the same way, on the same position.
struct Scenario {
  const char* name;
  std::vector<HeadlessMatch::Seat> seats;
};

class MatchScenarioTest : public MatchTest, public ::testing::WithParamInterface<Scenario> {};

MatchResult playHeadless(const std::vector<HeadlessMatch::Seat>& seats, Position& last) {
  HeadlessMatch match(seats);
  match.playOn();
  while (!match.isSettled()) {
    const SeatTurn* seat = match.turns().current();
    const std::optional<ComputerMove> move = chooseComputerMove(match.position(), seat->seatIndex);
    EXPECT_TRUE(move.has_value());
    if (!move || !match.playMove(move->piece, move->path.back()))
      break;
    match.playOn();
  }
  last = match.position();
  return match.result();
}

TEST_P(MatchScenarioTest, TouchedMatchEndsAsTheRulesAlonePlayIt) {
  const Scenario& scenario = GetParam();
  for (int seat = 0; seat < 6; ++seat)
    GameData::getInstance()->setPlayerType(seat, PT_NONE);
  for (const HeadlessMatch::Seat& seat : scenario.seats)
    GameData::getInstance()->setPlayerType(seat.seatIndex, seat.playerType);
  std::vector<int> notices;
  MatchBoard* board = startBoard();
  board->setListener(
      {nullptr, nullptr, [&notices](int seat) { notices.push_back(seat); }, nullptr, nullptr});
  dealIn();

  const auto settled = [board] { return board->getGameState() >= GS_GAME_OVER; };
  int humanMoves = 0;
  while (!settled()) {
    // Computers alone may play on to the round limit, each move after a half-second pause.
    ASSERT_TRUE(stepUntil([&] { return settled() || board->isCanTouchBoard(); }, 400))
        << describe();
    if (settled())
      break;
    const int seat = board->getPlayerList().at(board->getCurPlayerIndex())->getPlayerIndex();
    const std::optional<ComputerMove> move = chooseComputerMove(board->getBoardPosition(), seat);
    if (!move) {
      // No move at all: the board passes the seat by itself.
      board_test::BoardTest::step(0.2f);
      continue;
    }
    const int from = board->getBoardPosition().piece(move->piece).hole;
    const int to = move->path.back();
    tap(from / 17, from % 17);
    tap(to / 17, to % 17);
    ASSERT_EQ(board->getPlayerList().at(board->getCurPlayerIndex())->getPlayerState(), PS_MOVING)
        << "move " << from << " -> " << to << " refused; " << describe();
    ++humanMoves;
  }
  EXPECT_GT(humanMoves, 0);

  Position last;
  const MatchResult expected = playHeadless(scenario.seats, last);
  const MatchResult played = describeResult(board->captureTurns(), board->getGridStatusArray());
  EXPECT_EQ(resultLine(played), resultLine(expected)) << describe();
  EXPECT_TRUE(board->getBoardPosition() == last) << describe();
  EXPECT_TRUE(notices.empty());
}

constexpr int C = PT_COMPUTER;
constexpr int H = PT_HUMAN;

INSTANTIATE_TEST_SUITE_P(
    Matches, MatchScenarioTest,
    ::testing::Values(
        Scenario{"HumanAgainstComputer", {{0, H}, {3, C}}},
        // The human finishes first; the two computers are then stopped by the round limit.
        Scenario{"HumanThenRoundLimit", {{0, H}, {2, C}, {3, C}}},
        Scenario{"SixSeatsTwoHumans", {{0, C}, {1, H}, {2, C}, {3, H}, {4, C}, {5, C}}}),
    [](const ::testing::TestParamInfo<Scenario>& scenario) {
      return std::string(scenario.param.name);
    });

}  // namespace
}  // namespace match_test
