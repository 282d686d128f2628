// The board plays a computer level exactly as the headless match does: the same board state
// string after every move, the board thinking in slices across stepped frames and the headless
// match at once, under the board's finishing rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/HeadlessMatch.h"
#include "tests/match/MatchFixture.h"

namespace match_test {
namespace {

struct LevelCase {
  ComputerLevel level;
  // The moves compared; 0 for the whole match. The searching levels play their opening only:
  // a whole match of theirs takes too long in a debug build.
  std::size_t moves;
};

class BoardLevelsTest : public MatchTest, public ::testing::WithParamInterface<LevelCase> {};

std::vector<std::string> headlessStates(ComputerLevel level, FinishRule rule, std::size_t most) {
  MatchSetup setup;
  setup.seatTypes = {PT_COMPUTER, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE};
  setup.finishRule = rule;
  HeadlessMatch::Levels levels{};
  levels.fill(level);
  HeadlessMatch match(setup, levels);
  std::vector<std::string> states;
  while (!match.isSettled() && (most == 0 || states.size() < most)) {
    const std::size_t before = match.match().history().size();
    if (!match.advance())
      break;
    if (match.match().history().size() != before)
      states.push_back(match.match().boardState());
  }
  return states;
}

TEST_P(BoardLevelsTest, EveryMoveLeavesTheHeadlessMatchsBoard) {
  const LevelCase c = GetParam();
  GameData::getInstance()->setComputerLevel(c.level);
  setSeats({PT_COMPUTER, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  MatchBoard* board = startBoard();
  dealIn();
  std::vector<std::string> states;
  const auto recordMoves = [&] {
    while (states.size() < board->getMatch().history().size())
      states.push_back(board->getMatch().boardState());
    return board->getGameState() >= GS_GAME_OVER || (c.moves > 0 && states.size() >= c.moves);
  };
  ASSERT_TRUE(stepUntil(recordMoves, 3'000)) << describe();
  const std::vector<std::string> expected =
      headlessStates(c.level, board->getMatch().finishRule(), c.moves);
  ASSERT_EQ(states.size(), expected.size()) << computerLevelName(c.level);
  for (std::size_t k = 0; k < states.size(); ++k)
    ASSERT_EQ(states[k], expected[k]) << computerLevelName(c.level) << " move " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardLevelsTest,
                         ::testing::Values(LevelCase{CL_EASY, 0}, LevelCase{CL_NORMAL, 0},
                                           LevelCase{CL_HARD, 6}, LevelCase{CL_EXPERT, 4}),
                         [](const ::testing::TestParamInfo<LevelCase>& shown) {
                           return std::string(computerLevelName(shown.param.level));
                         });

}  // namespace
}  // namespace match_test
