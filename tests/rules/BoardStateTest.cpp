/*
 * Checks the text form of a board in both directions: reading a string into a state, writing one
 * from a position, and refusing malformed input. A string holds round, start index and turn index,
 * then one record per seat, separated by '#'; a record is seat, type and ten holes, separated by
 * '-'. The reader returns an empty string on success and otherwise the reason, which the tests
 * compare word for word. Both indexes count places in the seat list, not seat numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "game/rules/BoardState.h"
#include "game/rules/BoardTables.h"
#include "game/rules/MoveSearch.h"
#include "tests/rules/StateStrings.h"

namespace board_test {
namespace {

// Seat 0, type 2 (PT_HUMAN), then ten holes numbered x * 17 + y: 68 is (4, 0) and 122 is (7, 3).
const std::string kSeat0Home = "0-2-68-69-86-70-87-104-71-88-105-122";
const std::string kSeat3Home = "3-1-220-202-219-184-201-218-166-183-200-217";
const std::string kTwoSeats = "2#0#1#" + kSeat0Home + "#" + kSeat3Home + "#";

// Pieces are added seat by seat in table order but not landed, which matches what the reader
// produces: they have a hole, yet the board still shows it as empty.
Position homes(std::initializer_list<int> seats) {
  Position position;
  for (const int seat : seats)
    for (const auto& hole : board_tables::area_grids[seat])
      position.addPiece(seat, hole[0] * 17 + hole[1]);
  return position;
}

// The fields between separators, as the reader takes them.
std::vector<std::string> split(const std::string& text, char separator) {
  // A separator at the very end adds no empty field, so "a#b#" gives two fields, while "a##b"
  // gives three with an empty one in the middle.
  std::vector<std::string> fields;
  std::istringstream stream(text);
  for (std::string field; std::getline(stream, field, separator);)
    fields.push_back(field);
  return fields;
}

TEST(BoardStateTest, ReadsCountersSeatsAndPiecesInStringOrder) {
  BoardState state;
  ASSERT_EQ(readBoardState(kTwoSeats, state), "");
  EXPECT_EQ(state.gameStep, 2);
  EXPECT_EQ(state.startPlayerIndex, 0);
  EXPECT_EQ(state.curPlayerIndex, 1);
  // The seat list holds just the seats with a record, so index 1 is seat 3 here and the turn index
  // 1 above means that seat.
  ASSERT_EQ(state.seats.size(), 2u);
  EXPECT_EQ(state.seats[0].seat, 0);
  EXPECT_EQ(state.seats[0].type, PT_HUMAN);
  EXPECT_EQ(state.seats[1].seat, 3);
  EXPECT_EQ(state.seats[1].type, PT_COMPUTER);
  EXPECT_EQ(state.position, homes({0, 3}));
  // Nothing is on the board until the deal.
  EXPECT_EQ(state.position.statusAt(4, 0), GRID_EMPTY);
}

TEST(BoardStateTest, WritesOnlyFromTheSecondRound) {
  // Types are indexed by seat number and 0 marks a seat that does not play, so the writer gets all
  // six entries even for two players.
  const std::array<int, 6> types{PT_HUMAN, 0, 0, PT_COMPUTER, 0, 0};
  EXPECT_EQ(writeBoardState(0, 0, 0, types, homes({0, 3})), "");
  EXPECT_EQ(writeBoardState(1, 0, 1, types, homes({0, 3})), "");
  const std::string written = writeBoardState(2, 0, 1, types, homes({0, 3}));
  EXPECT_EQ(written, kTwoSeats);
  const std::vector<std::string> parts = split(written, '#');
  // Three counters and two seat records; the closing '#' adds no sixth part. Each record then
  // splits into seat, type and ten holes, 12 fields.
  EXPECT_EQ(parts.size(), 5u);
  EXPECT_EQ(split(parts[3], '-').size(), 12u);
}

TEST(BoardStateTest, SeatFiveEndsWithoutSeparator) {
  const std::array<int, 6> types{0, PT_COMPUTER, 0, 0, PT_HUMAN, PT_COMPUTER};
  const std::string written = writeBoardState(7, 1, 2, types, homes({1, 4, 5}));
  // The string stops at seat 5's last hole, 58 = 3 * 17 + 7, with no '#' after it, unlike the
  // records of the other seats. The reader has to accept both endings.
  EXPECT_EQ(written.substr(written.size() - 3), "-58");
  BoardState state;
  ASSERT_EQ(readBoardState(written, state), "") << written;
  EXPECT_EQ(state.position, homes({1, 4, 5})) << written;
  EXPECT_EQ(state.seats.size(), 3u);
  EXPECT_EQ(state.seats[2].seat, 5);
  EXPECT_EQ(state.gameStep, 7);
}

TEST(BoardStateTest, RoundTripOfRandomPlay) {
  // Positions reached by random legal moves of six seats, from their homes.
  TestRandom random(17);
  Position position = homes({0, 1, 2, 3, 4, 5});
  // Six seats with ten pieces each make indexes 0 to 59. They must be landed before the search,
  // which works on the board's status array.
  for (int i = 0; i < 60; ++i)
    position.land(i);
  MoveSearch search;
  for (int ply = 0; ply < 300; ++ply) {
    // The piece is drawn from all seats, whoever is on turn, since only the variety of positions
    // matters here.
    const int piece = random.below(60);
    const int from = position.piece(piece).hole;
    search.searchPiece(position.statusArray(), from / 17, from % 17);
    const auto touched = search.touchedHoles();
    // A piece that cannot move leaves the position as it is, and the round trip is still checked
    // for that ply.
    if (!touched.empty())
      position.movePiece(
          piece, touched[static_cast<std::size_t>(random.below(static_cast<int>(touched.size())))]);
    // Rounds start at 2 because the writer returns an empty string below that. Ply 13, for
    // example, is written as round 4 with index 1 on turn.
    const std::string text = stateString(position, 2 + ply / 6, ply % 6);
    BoardState state;
    ASSERT_EQ(readBoardState(text, state), "") << text;
    // The reader returns pieces not yet dealt, so the comparison needs a lifted copy; the original
    // stays landed for the next search.
    Position lifted = position;
    lifted.liftAll();
    ASSERT_EQ(state.position, lifted) << text;
    // Writing the lifted position must give the same text, so the string depends on the holes and
    // not on whether the pieces have landed.
    ASSERT_EQ(stateString(state.position, 2 + ply / 6, ply % 6), text);
  }
}

// Every rejected string leaves the state as it was and says why.
TEST(BoardStateTest, RejectionTable) {
  struct Case {
    const char* what;
    std::string text;
    std::string fault;
  };
  const std::string seat3Type3 = "3-3-220-202-219-184-201-218-166-183-200-217";
  // The cases cover the part count, the field count of a record, seat, type and holes, then the
  // three counters. Values beyond int must be reported with their full digits, which shows that
  // the range is checked before narrowing. With two seats listed the valid indexes are 0 and 1, so
  // 2 is already refused.
  const Case cases[] = {
      {"empty", "", "fewer than five parts"},
      {"one seat record", "2#0#1#" + kSeat0Home + "#", "fewer than five parts"},
      {"three numbers and an empty part", "2#0#1##", "fewer than five parts"},
      {"second record of eleven fields",
       "2#0#1#" + kSeat0Home + "#3-1-220-202-219-184-201-218-166-183-200#",
       "a seat record has 11 fields"},
      {"record of thirteen fields", "2#0#1#" + kSeat0Home + "-5#" + kSeat3Home + "#",
       "a seat record has 13 fields"},
      {"empty record between two", "2#0#1#" + kSeat0Home + "##" + kSeat3Home + "#",
       "a seat record has 0 fields"},
      {"seat 6", "2#0#1#" + kSeat0Home + "#6-1-220-202-219-184-201-218-166-183-200-217#",
       "seat 6 is not 0..5"},
      {"seat too large for an int",
       "2#0#1#" + kSeat0Home + "#99999999999-1-220-202-219-184-201-218-166-183-200-217#",
       "seat 99999999999 is not 0..5"},
      // 2^32 + 3: cut to an int without the range check it would read as seat 3.
      {"seat that wraps round to 3",
       "2#0#1#" + kSeat0Home + "#4294967299-1-220-202-219-184-201-218-166-183-200-217#",
       "seat 4294967299 is not 0..5"},
      {"seat twice", "2#0#1#" + kSeat0Home + "#" + kSeat0Home + "#", "seat 0 comes twice"},
      {"a seat that is not a number reads as 0",
       "2#0#1#" + kSeat0Home + "#x-1-220-202-219-184-201-218-166-183-200-217#",
       "seat 0 comes twice"},
      {"type 0", "2#0#1#0-0-68-69-86-70-87-104-71-88-105-122#" + kSeat3Home + "#",
       "seat 0 has type 0"},
      {"type 3", "2#0#1#" + kSeat0Home + "#" + seat3Type3 + "#", "seat 3 has type 3"},
      {"a cell off the board", "2#0#1#0-2-0-69-86-70-87-104-71-88-105-122#" + kSeat3Home + "#",
       "seat 0 has a piece on 0, not a hole"},
      {"past the grid", "2#0#1#0-2-289-69-86-70-87-104-71-88-105-122#" + kSeat3Home + "#",
       "seat 0 has a piece on 289, not a hole"},
      {"two pieces on one hole in a record",
       "2#0#1#0-2-68-68-86-70-87-104-71-88-105-122#" + kSeat3Home + "#", "two pieces on hole 68"},
      {"two seats on one hole",
       "2#0#1#" + kSeat0Home + "#3-1-68-202-219-184-201-218-166-183-200-217#",
       "two pieces on hole 68"},
      {"round at the end of int, whose next round would overflow",
       "2147483647#0#1#" + kSeat0Home + "#" + kSeat3Home + "#",
       "round 2147483647 is outside 0..1000000"},
      {"round too large for an int", "99999999999#0#1#" + kSeat0Home + "#" + kSeat3Home + "#",
       "round 99999999999 is outside 0..1000000"},
      {"negative round", "-3#0#1#" + kSeat0Home + "#" + kSeat3Home + "#",
       "round -3 is outside 0..1000000"},
      {"one round past the last", "1000001#0#1#" + kSeat0Home + "#" + kSeat3Home + "#",
       "round 1000001 is outside 0..1000000"},
      {"round that wraps round to 2", "4294967298#0#1#" + kSeat0Home + "#" + kSeat3Home + "#",
       "round 4294967298 is outside 0..1000000"},
      {"type that wraps round to 1",
       "2#0#1#" + kSeat0Home + "#3-4294967297-220-202-219-184-201-218-166-183-200-217#",
       "seat 3 has type 4294967297"},
      {"hole that wraps round to 68",
       "2#0#1#0-2-4294967364-69-86-70-87-104-71-88-105-122#" + kSeat3Home + "#",
       "seat 0 has a piece on 4294967364, not a hole"},
      {"start outside the seat list", "2#2#1#" + kSeat0Home + "#" + kSeat3Home + "#",
       "start seat 2 is outside the seat list"},
      {"seat on turn outside the seat list", "2#0#5#" + kSeat0Home + "#" + kSeat3Home + "#",
       "seat on turn 5 is outside the seat list"},
      {"seat on turn equal to the seat count", "2#0#2#" + kSeat0Home + "#" + kSeat3Home + "#",
       "seat on turn 2 is outside the seat list"},
      {"start equal to the seat count", "2#2#0#" + kSeat0Home + "#" + kSeat3Home + "#",
       "start seat 2 is outside the seat list"},
      {"seat on turn that wraps round to 1",
       "2#0#4294967297#" + kSeat0Home + "#" + kSeat3Home + "#",
       "seat on turn 4294967297 is outside the seat list"},
  };
  for (const Case& c : cases) {
    BoardState state;
    // 42 occurs as a round in none of the cases, so a reader that stored the counters before
    // finding the fault would be noticed.
    state.gameStep = 42;
    EXPECT_EQ(readBoardState(c.text, state), c.fault) << c.what << ": " << c.text;
    EXPECT_EQ(state.gameStep, 42) << c.what;
    EXPECT_TRUE(state.seats.empty()) << c.what;
    EXPECT_EQ(state.position.pieceCount(), 0) << c.what;
  }
}

// The accepted counterpart of the rejection table: 1000000 is read where 1000001 is refused, and
// index 1 of two seats where 2 is refused. Round 0 can be read although the writer returns an
// empty string for it.
TEST(BoardStateTest, TheEdgesOfEachRangeAreRead) {
  struct Case {
    const char* what;
    std::string counters;
    int round, start, onTurn;
  };
  const Case cases[] = {
      {"the last round that may be stored", "1000000#0#1#", 1000000, 0, 1},
      {"round 0", "0#1#0#", 0, 1, 0},
      {"the last seat of the list starts and is on turn", "2#1#1#", 2, 1, 1},
  };
  for (const Case& c : cases) {
    const std::string text = c.counters + kSeat0Home + "#" + kSeat3Home + "#";
    BoardState state;
    ASSERT_EQ(readBoardState(text, state), "") << c.what << ": " << text;
    EXPECT_EQ(state.gameStep, c.round) << c.what;
    EXPECT_EQ(state.startPlayerIndex, c.start) << c.what;
    EXPECT_EQ(state.curPlayerIndex, c.onTurn) << c.what;
  }
}

TEST(BoardStateTest, FinishedSeatsInSeatListOrder) {
  // Seat 3 (listed first) and seat 0 each fill the other's corner; seat 1 is at home.
  const std::string text =
      "30#0#2#3-1-68-69-86-70-87-104-71-88-105-122#1-1-208-191-209-174-192-210-157-175-193-211#"
      "0-2-220-202-219-184-201-218-166-183-200-217#";
  BoardState state;
  ASSERT_EQ(readBoardState(text, state), "") << text;
  // The results are places in the seat list, which keeps the order of the string: 3, 1, 0. Index 0
  // is therefore seat 3 and index 2 is seat 0.
  EXPECT_EQ(finishedSeatPositions(state), (std::vector<int>{0, 2})) << text;
  // At home nobody has finished.
  BoardState home;
  ASSERT_EQ(readBoardState(kTwoSeats, home), "");
  EXPECT_TRUE(finishedSeatPositions(home).empty());
}

}  // namespace
}  // namespace board_test
