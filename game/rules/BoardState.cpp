/*
 * Converts a match between its stored string and a BoardState, and finds the seats that have
 * filled their target corner. Reading splits the text at "#" and each seat record at "-", checks
 * every value before using it, and gathers the result in a scratch state that replaces the
 * caller's only at the end. Writing produces the same format, so its output can be read back.
 */
#include "game/rules/BoardState.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "game/rules/BoardTables.h"

namespace {

// The text between separators; a trailing separator ends the last field, so it adds none.
std::vector<std::string> splitFields(const std::string& text, char separator) {
  // "1-2-" gives two fields, "1--2" gives three with an empty one in the middle, and empty text
  // gives none.
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t found = text.find(separator, start);
    if (found == std::string::npos) {
      fields.push_back(text.substr(start));
      break;
    }
    fields.push_back(text.substr(start, found - start));
    start = found + 1;
  }
  return fields;
}

// Seat, type and ten holes make twelve. Since "-" separates them, a minus sign in a record would
// add a field instead of making a number negative.
constexpr int kRecordFields = 2 + kAreaHoleCount;
// Far beyond any match a person plays, and far from the end of int, so counting rounds on from
// a stored string can never overflow.
constexpr int kMaxStoredRound = 1000000;

// Leading decimal text as a number; anything else reads as 0, and a number too large for an
// int is out of every range the reader accepts.
int readNumber(const std::string& text) {
  // strtol sets errno on overflow but does not clear it on success, so an old value would look
  // like a failure.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // No digits were read. Text after leading digits is ignored, so "12x" gives 12.
  if (end == text.c_str())
    return 0;
  // ERANGE covers a long as narrow as int, the comparisons a wider one. INT_MIN then fails the
  // caller's range check.
  if (errno == ERANGE || value > INT_MAX || value < INT_MIN)
    return INT_MIN;
  return static_cast<int>(value);
}

std::string readSeatRecord(const std::string& part, BoardState& state,
                           std::array<bool, kSeatCount>& seen) {
  const std::vector<std::string> fields = splitFields(part, '-');
  if (fields.size() != kRecordFields)
    return "a seat record has " + std::to_string(fields.size()) + " fields";
  const int seat = readNumber(fields[0]);
  if (seat < 0 || seat >= kSeatCount)
    return "seat " + fields[0] + " is not 0..5";
  if (seen[static_cast<std::size_t>(seat)])
    return "seat " + std::to_string(seat) + " comes twice";
  seen[static_cast<std::size_t>(seat)] = true;
  const int type = readNumber(fields[1]);
  if (type != PT_COMPUTER && type != PT_HUMAN)
    return "seat " + std::to_string(seat) + " has type " + fields[1];
  // Seats and pieces go straight into the state, even if a later field is rejected, so the caller
  // must pass a scratch one.
  state.seats.push_back({seat, type});
  for (std::size_t k = 2; k < fields.size(); ++k) {
    const int hole = readNumber(fields[k]);
    if (!Position::isHole(hole))
      return "seat " + std::to_string(seat) + " has a piece on " + fields[k] + ", not a hole";
    // The position already holds the pieces of earlier records, so this catches clashes between
    // seats as well as within one.
    if (state.position.pieceIndexOn(hole) >= 0)
      return "two pieces on hole " + std::to_string(hole);
    state.position.addPiece(seat, hole);
  }
  return {};
}

}  // namespace

std::string readBoardState(const std::string& text, BoardState& state) {
  const std::vector<std::string> parts = splitFields(text, '#');
  // Three counters and at least two seat records.
  if (parts.size() < 5)
    return "fewer than five parts";
  BoardState read;
  read.gameStep = readNumber(parts[0]);
  if (read.gameStep < 0 || read.gameStep > kMaxStoredRound)
    return "round " + parts[0] + " is outside 0.." + std::to_string(kMaxStoredRound);
  read.startPlayerIndex = readNumber(parts[1]);
  read.curPlayerIndex = readNumber(parts[2]);
  std::array<bool, kSeatCount> seen{};
  for (std::size_t i = 3; i < parts.size(); ++i) {
    const std::string fault = readSeatRecord(parts[i], read, seen);
    if (!fault.empty())
      return fault;
  }
  const int seatCount = static_cast<int>(read.seats.size());
  // The start and current values are positions in the seat list, not seat indices: with seats 1
  // and 4 only 0 and 1 are accepted. They can be checked only now that the list is complete.
  if (read.startPlayerIndex < 0 || read.startPlayerIndex >= seatCount)
    return "start seat " + parts[1] + " is outside the seat list";
  if (read.curPlayerIndex < 0 || read.curPlayerIndex >= seatCount)
    return "seat on turn " + parts[2] + " is outside the seat list";
  state = std::move(read);
  return {};
}

std::string writeBoardState(int gameStep, int startPlayerIndex, int curPlayerIndex,
                            const std::array<int, kSeatCount>& seatTypes,
                            const Position& position) {
  if (gameStep < 2)
    return {};
  std::string text = std::to_string(gameStep) + "#" + std::to_string(startPlayerIndex) + "#" +
                     std::to_string(curPlayerIndex) + "#";
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const int type = seatTypes[static_cast<std::size_t>(seat)];
    if (type == PT_NONE)
      continue;
    text += std::to_string(seat) + "-" + std::to_string(type) + "-";
    for (int i = 0; i < position.pieceCount(); ++i) {
      if (position.piece(i).seat == seat)
        text += std::to_string(position.piece(i).hole) + "-";
    }
    // Drops the "-" left after the last hole.
    text.pop_back();
    // With seats 0 and 3 the string ends in "#", which splitFields() does not count as another
    // part.
    if (seat != kSeatCount - 1)
      text += "#";
  }
  return text;
}

std::vector<int> finishedSeatPositions(const BoardState& state) {
  std::vector<int> finished;
  for (std::size_t i = 0; i < state.seats.size(); ++i) {
    const int seat = state.seats[i].seat;
    const auto& target = board_tables::area_grids[targetSeat(seat)];
    int filled = 0;
    for (const auto& hole : target) {
      const int piece = state.position.pieceIndexOn(holeIndex(hole[0], hole[1]));
      // Adds 1 only for the seat's own piece; an empty hole or another seat's piece adds nothing.
      filled += piece >= 0 && state.position.piece(piece).seat == seat;
    }
    if (filled == kAreaHoleCount)
      finished.push_back(static_cast<int>(i));
  }
  return finished;
}
