/*
 * Checks that a computer seat's choice does not depend on how its thinking is divided up.
 * Positions come from a headless match between two computer seats; thinkers then run on them at
 * each level with a huge or a tiny budget, and the moves are compared as text. The other tests
 * cover level names and stored numbers, a match without seats, and the position keys kept for a
 * seat.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/rules/ComputerThinker.h"
#include "game/rules/HeadlessMatch.h"
#include "game/rules/TurnPolicy.h"

namespace {

constexpr ComputerLevel kLevels[] = {CL_EASY, CL_NORMAL, CL_HARD, CL_EXPERT};

// Piece 3 with path 88, 106 gives "3: 88 106".
std::string describe(const std::optional<ComputerMove>& move) {
  if (!move)
    return "none";
  std::string text = std::to_string(move->piece) + ":";
  for (const int hole : move->path)
    text += " " + std::to_string(hole);
  return text;
}

// A two-seat match some rounds in, the same for every test.
Match playedMatch(int rounds) {
  // A round is four advance calls, so 5 rounds are at most 20; a match that ends sooner stops the
  // loop.
  HeadlessMatch match({{0, PT_COMPUTER, CL_NORMAL}, {3, PT_COMPUTER, CL_NORMAL}});
  for (int step = 0; step < rounds * 4 && match.advance(); ++step) {
  }
  return match.match();
}

TEST(ComputerLevelTest, NamesAndStoredValuesRoundTrip) {
  for (const ComputerLevel level : kLevels) {
    EXPECT_EQ(computerLevelFromInt(static_cast<int>(level)), level);
    EXPECT_EQ(computerLevelFromName(computerLevelName(level)), level);
  }
  EXPECT_EQ(std::string(computerLevelName(CL_EASY)), "easy");
  EXPECT_EQ(std::string(computerLevelName(CL_EXPERT)), "expert");
  EXPECT_EQ(computerLevelFromName("strong"), CL_HARD) << "the old name of the hard level";
  EXPECT_EQ(computerLevelFromName("clever"), std::nullopt);
  for (const int unknown : {-1, 4, 99})
    EXPECT_EQ(computerLevelFromInt(unknown), CL_NORMAL) << unknown;
  // With the round trip above, no level but CL_NORMAL may be numbered 0, and none but CL_HARD 1.
  EXPECT_EQ(computerLevelFromInt(0), CL_NORMAL);
  EXPECT_EQ(computerLevelFromInt(1), CL_HARD) << "stored 1 was the strong level";
}

TEST(ComputerThinkerTest, SlicingDoesNotChangeTheChoice) {
  for (const int moves : {0, 19}) {
    const Match match = playedMatch(moves);
    for (const ComputerLevel level : kLevels) {
      ComputerThinker whole(match, level);
      while (!whole.think(1'000'000'000)) {
      }
      ComputerThinker sliced(match, level);
      int slices = 0;
      while (!sliced.think(37))
        ++slices;
      EXPECT_EQ(describe(sliced.move()), describe(whole.move()))
          << computerLevelName(level) << " after " << moves << " moves, " << slices << " slices";
      // Equal node counts show that resuming neither repeats nor skips work.
      EXPECT_EQ(sliced.nodesUsed(), whole.nodesUsed());
      const TurnStep step = nextTurnStep(match, level);
      ASSERT_EQ(step.kind, TurnStep::Move);
      EXPECT_EQ(describe(step.move), describe(whole.move())) << computerLevelName(level);
    }
  }
}

TEST(ComputerThinkerTest, ASettledMatchHasNothingToThink) {
  Match empty;
  ComputerThinker thinker(empty, CL_EXPERT);
  // Done straight from construction, before any call to think.
  EXPECT_TRUE(thinker.isDone());
  EXPECT_EQ(thinker.move(), std::nullopt);
}

TEST(ComputerThinkerTest, OwnPositionKeysFollowTheSeatsMoves) {
  const Match match = playedMatch(5);
  EXPECT_EQ(ownPositionKeys(match, 0).size(), 5u);
  EXPECT_EQ(ownPositionKeys(match, 3).size(), 5u);
  EXPECT_TRUE(ownPositionKeys(match, 1).empty());
}

}  // namespace
