/*
 * Plays short computer-against-computer matches through the lab's duel runner and checks that the
 * tallies add up, then compares the one-line JSON report with exact text for hand-filled results.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "tools/lab/Duel.h"

namespace {

lab::DuelResult duel(ComputerLevel a, ComputerLevel b, int games, int seatCount) {
  lab::DuelSetup setup;
  setup.a = {a, false};
  setup.b = {b, false};
  setup.games = games;
  setup.seatCount = seatCount;
  return lab::playDuel(setup);
}

// Each opening is played with the seats swapped, so a level against itself wins exactly as
// often as it loses.
TEST(DuelTest, ALevelAgainstItselfSplitsEveryOpening) {
  const lab::DuelResult result = duel(CL_NORMAL, CL_NORMAL, 6, 2);
  EXPECT_EQ(result.wins, result.losses);
  EXPECT_EQ(result.wins + result.losses + result.draws, 6);
}

// Losses are counted from a's side, so b's first places summed over the seats must equal them.
TEST(DuelTest, SixSeatMatchesCountEveryFirstPlace) {
  const lab::DuelResult result = duel(CL_EASY, CL_NORMAL, 6, 6);
  EXPECT_EQ(result.wins + result.losses + result.draws, 6);
  EXPECT_EQ(std::accumulate(result.bFirstsBySeat.begin(), result.bFirstsBySeat.end(), 0),
            result.losses);
}

TEST(DuelTest, Line) {
  lab::DuelSetup setup;
  lab::DuelResult result;
  result.wins = 3;
  result.losses = 2;
  result.draws = 1;
  setup.games = 6;
  // Three wins and two losses give (120 + 90) / 5 = 42.0; the draw has no winner and stays out of
  // the divisor.
  result.winnerRounds = 3 * 40 + 2 * 45;
  // Unsorted on purpose: in order 1, 2, 3, 4, 30 the median is 3, and P99 gives 4, not the maximum
  // 30.
  result.aMoveMs = {4, 1, 2, 3, 30};
  EXPECT_EQ(lab::duelLine(setup, result),
            "{\"a\":\"hard\",\"b\":\"normal\",\"seats\":2,\"games\":6,\"wins\":3,\"losses\":2,"
            "\"draws\":1,\"winnerRound\":42.0,\"aMoveMsP50\":3.00,\"aMoveMsP99\":4.00,"
            "\"aMoveMsMax\":30.00}");
  setup.seatCount = 6;
  setup.a = {CL_EXPERT, false};
  setup.b = {CL_NORMAL, true};
  result.bFirstsBySeat = {0, 1, 0, 0, 1, 0};
  // With no move times the three figures must print as 0.00.
  result.aMoveMs.clear();
  EXPECT_EQ(lab::duelLine(setup, result),
            "{\"a\":\"expert\",\"b\":\"textbook\",\"seats\":6,\"games\":6,\"wins\":3,"
            "\"losses\":2,\"draws\":1,\"bFirstsBySeat\":[0,1,0,0,1,0],\"winnerRound\":42.0,"
            "\"aMoveMsP50\":0.00,\"aMoveMsP99\":0.00,\"aMoveMsMax\":0.00}");
}

}  // namespace
