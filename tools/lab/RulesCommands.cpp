/*
 * Answers questions about one board state string: the legal moves of the seat on turn, the
 * computer's choice for it, or whether the string can be read. All three commands go through
 * stateArgument, which checks the arguments, reads the string and lands the pieces. The answers
 * are JSON built by hand, except for the check, which writes "ok" or the reader's reason.
 */
#include "tools/lab/RulesCommands.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/rules/BoardState.h"
#include "game/rules/ComputerLevel.h"
#include "game/rules/ComputerPlayer.h"
#include "game/rules/MoveSearch.h"

namespace {

constexpr const char* kRejected = "rejected board state: ";

// The state of the one argument, every piece on the board; nothing, with the reason in `error`,
// for a wrong number of arguments or a rejected string.
std::optional<BoardState> stateArgument(const std::vector<std::string>& args, std::string& error) {
  // Options are looked for before the arguments are counted, so a mistyped option is named instead
  // of being reported as a wrong number of arguments.
  for (const std::string& arg : args) {
    if (arg.rfind("--", 0) == 0) {
      error = "unknown option " + arg;
      return std::nullopt;
    }
  }
  if (args.size() != 1) {
    error = "expected one board state string";
    return std::nullopt;
  }
  BoardState state;
  const std::string fault = readBoardState(args[0], state);
  if (!fault.empty()) {
    error = kRejected + fault;
    return std::nullopt;
  }
  for (int i = 0; i < state.position.pieceCount(); ++i)
    state.position.land(i);
  return state;
}

// curPlayerIndex counts along the list of seats in play and is not itself a seat number: with
// seats 0 and 3 in the list, index 1 means seat 3.
int seatOnTurn(const BoardState& state) {
  return state.seats[static_cast<std::size_t>(state.curPlayerIndex)].seat;
}

// A negative `from` leaves the starting hole out. For from 12 and landings 20, 28 the text grows
// from "[12" to "[12,20,28]"; with -1 it is "[20,28]", since no comma is added while only the
// bracket is there.
std::string pathJson(int from, const std::vector<int>& landings) {
  std::string text = "[";
  if (from >= 0)
    text += std::to_string(from);
  for (const int hole : landings) {
    if (text.size() > 1)
      text += ',';
    text += std::to_string(hole);
  }
  text += ']';
  return text;
}

}  // namespace

int runMoves(const std::vector<std::string>& args, std::string& out, std::string& error) {
  const std::optional<BoardState> state = stateArgument(args, error);
  if (!state)
    return 2;
  const Position& position = state->position;
  const int seat = seatOnTurn(*state);
  MoveSearch search;
  std::array<std::int16_t, MoveSearch::kMaxPathNodes> nodes{};
  std::string pieces;
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    if (piece.seat != seat)
      continue;
    search.searchPiece(position.statusArray(), piece.hole / kGridSize, piece.hole % kGridSize);
    // Sorted so that the output does not depend on the order in which the search reached the
    // holes, which matters to programs that compare it.
    std::vector<int> holes(search.touchedHoles().begin(), search.touchedHoles().end());
    std::sort(holes.begin(), holes.end());
    std::string moves;
    for (const int hole : holes) {
      // The array is reused for every path, so only its first `count` entries belong to this one.
      const int count = search.pathFromStart(hole, nodes);
      moves += (moves.empty() ? "\"" : ",\"") + std::to_string(hole) +
               "\":" + pathJson(-1, std::vector<int>(nodes.begin(), nodes.begin() + count));
    }
    // A piece that cannot move is still listed, with an empty object.
    pieces += (pieces.empty() ? "\"" : ",\"") + std::to_string(piece.hole) + "\":{" + moves + "}";
  }
  out = "{\"seat\":" + std::to_string(seat) + ",\"moves\":{" + pieces + "}}";
  return 0;
}

// Takes out --level and its value and leaves everything else to stateArgument, which refuses
// unknown options and extra strings. If --level is given twice, the last one counts.
int runBest(const std::vector<std::string>& args, std::string& out, std::string& error) {
  std::vector<std::string> rest;
  ComputerLevel level = CL_NORMAL;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--level") {
      rest.push_back(args[i]);
      continue;
    }
    const std::optional<ComputerLevel> named =
        i + 1 < args.size() ? computerLevelFromName(args[i + 1]) : std::nullopt;
    if (!named) {
      error = "--level needs easy, normal, hard or expert";
      return 2;
    }
    level = *named;
    ++i;
  }
  const std::optional<BoardState> state = stateArgument(rest, error);
  if (!state)
    return 2;
  const int seat = seatOnTurn(*state);
  // A seat that has filled its corner passes its turn.
  const std::vector<int> finished = finishedSeatPositions(*state);
  const bool done =
      std::find(finished.begin(), finished.end(), state->curPlayerIndex) != finished.end();
  // "choice" is null both for a finished seat and when the level finds no move. Otherwise the path
  // starts with the hole the piece stands on.
  const std::optional<ComputerMove> move =
      done ? std::nullopt : chooseMoveAtLevel(level, state->position, seat);
  out = "{\"seat\":" + std::to_string(seat) + ",\"choice\":" +
        (move ? pathJson(state->position.piece(move->piece).hole, move->path) : "null") + "}";
  return 0;
}

int runCheck(const std::vector<std::string>& args, std::string& out, std::string& error) {
  // The reason for a rejected string is this command's answer, so it goes to the output.
  std::string fault;
  if (!stateArgument(args, fault)) {
    // The prefix tells a rejected string from wrong usage. Wrong usage goes to `error`; a rejected
    // string puts its reason, without the prefix, in `out`, and still returns 2.
    if (fault.rfind(kRejected, 0) != 0) {
      error = fault;
      return 2;
    }
    out = fault.substr(std::string(kRejected).size());
    return 2;
  }
  out = "ok";
  return 0;
}
