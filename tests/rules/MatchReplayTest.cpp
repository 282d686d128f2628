/*
 * Plays matches with the computer player, to the end or for a set number of steps, then walks a
 * MatchReplay over them and checks that it shows the same boards. During play the holes of all
 * pieces are noted before the first move and after each one; the replay must give those lists back
 * in the same order, stepping forward, by seeking and at both ends. The replay is built after the
 * match has been dealt and played, and must leave its board state unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/rules/ComputerPlayer.h"
#include "game/rules/Match.h"
#include "game/rules/MatchReplay.h"

namespace {

struct ReplayCase {
  const char* name;
  std::vector<std::pair<int, int>> seats;  // seat index, player type
  int steps;                               // of the turn cycle, at most
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would be shown as raw bytes.
void PrintTo(const ReplayCase& row, std::ostream* out) {
  *out << row.name;
}

std::vector<int> holesOf(const Position& position) {
  std::vector<int> holes;
  for (int i = 0; i < position.pieceCount(); ++i)
    holes.push_back(position.piece(i).onBoard ? position.piece(i).hole : -1);
  return holes;
}

class MatchReplayTest : public testing::TestWithParam<ReplayCase> {
 protected:
  // Plays the match on with the computer player for every seat; the pieces' holes before the
  // first move and after each move, in order.
  std::vector<std::vector<int>> play(Match& match) {
    std::vector<std::vector<int>> shown{holesOf(match.position())};
    for (int step = 0; step < GetParam().steps && !match.isSettled(); ++step) {
      const SeatTurn* seat = match.seatOnTurn();
      // A pass uses up a step but adds no entry to the list, so the list stays in line with the
      // moves: entry i is the board after move i.
      if (seat->state != PS_WAIT_MOVE || seat->isFinished()) {
        match.pass();
        continue;
      }
      const std::optional<ComputerMove> move =
          chooseComputerMove(match.position(), seat->seatIndex);
      if (move && !move->path.empty() && match.playMove(move->piece, move->path.back()))
        shown.push_back(holesOf(match.position()));
      else
        match.passWithoutMove();
    }
    return shown;
  }
};

TEST_P(MatchReplayTest, StepsThroughEveryPositionOfTheMatchAndBack) {
  MatchSetup setup;
  for (const auto& [seat, type] : GetParam().seats)
    setup.seatTypes[static_cast<std::size_t>(seat)] = type;
  Match match(setup);
  match.dealAll();
  const std::vector<std::vector<int>> shown = play(match);
  // More than ten entries also make index 3, used for seeking below, valid.
  ASSERT_GT(shown.size(), 10u);
  const std::string before = match.boardState();

  MatchReplay replay(match);
  ASSERT_EQ(replay.moveCount() + 1, static_cast<int>(shown.size()));
  EXPECT_EQ(holesOf(replay.position()), shown.front()) << "starts before the first move";
  EXPECT_EQ(replay.lastMove(), nullptr);
  EXPECT_FALSE(replay.stepBack());
  EXPECT_EQ(replay.round(), match.history().front().turns.gameStep);
  // Entry 0 is the board before any move, so board i belongs to history entry i - 1.
  for (std::size_t i = 1; i < shown.size(); ++i) {
    ASSERT_TRUE(replay.stepForward()) << i;
    EXPECT_EQ(holesOf(replay.position()), shown[i]) << "after move " << i;
    ASSERT_NE(replay.lastMove(), nullptr);
    EXPECT_EQ(replay.lastMove()->to, match.history()[i - 1].to);
    EXPECT_EQ(replay.round(), match.history()[i - 1].turns.gameStep);
  }
  EXPECT_FALSE(replay.stepForward()) << "ends at the match's end";
  EXPECT_EQ(replay.position().consistencyFault(), "");
  replay.seek(3);
  EXPECT_EQ(holesOf(replay.position()), shown[3]);
  // Targets out of range are clamped: -5 gives the start and 1,000,000 the last move.
  replay.seek(-5);
  EXPECT_EQ(replay.shownMoves(), 0);
  EXPECT_EQ(holesOf(replay.position()), shown.front());
  replay.seek(1'000'000);
  EXPECT_EQ(holesOf(replay.position()), shown.back());
  EXPECT_EQ(match.boardState(), before) << "the replay works on copies";
}

// The limit counts passes as well as moves, so 150 steps give at most 150 moves. play() chooses
// for every seat with the computer player, including those set to PT_HUMAN.
const ReplayCase kCases[] = {
    {"two seats to the end", {{0, PT_COMPUTER}, {3, PT_COMPUTER}}, 100'000},
    {"three seats for a while", {{0, PT_HUMAN}, {2, PT_COMPUTER}, {4, PT_COMPUTER}}, 150},
    {"six seats for a while",
     {{0, PT_COMPUTER},
      {1, PT_HUMAN},
      {2, PT_COMPUTER},
      {3, PT_COMPUTER},
      {4, PT_HUMAN},
      {5, PT_COMPUTER}},
     300},
};

INSTANTIATE_TEST_SUITE_P(Matches, MatchReplayTest, testing::ValuesIn(kCases));

TEST(MatchReplay, AMatchWithoutHistoryShowsItsPositionOnly) {
  MatchSetup setup;
  setup.seatTypes[0] = PT_COMPUTER;
  setup.seatTypes[3] = PT_COMPUTER;
  Match match(setup);
  match.dealAll();
  MatchReplay replay(match);
  EXPECT_EQ(replay.moveCount(), 0);
  EXPECT_FALSE(replay.stepForward());
  EXPECT_EQ(holesOf(replay.position()), holesOf(match.position()));
  EXPECT_EQ(replay.round(), match.gameStep());
}

}  // namespace
