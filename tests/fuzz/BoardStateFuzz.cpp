// The board state string's reader on any text: never crashes; a rejected string leaves the
// state untouched; an accepted one has two to six seats of ten pieces on distinct holes, its
// start and current seats in the list, a consistent position once dealt, and reads back the
// same from what the writer makes of it.

#include <array>
#include <string>

#include "game/rules/BoardState.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool sameState(const BoardState& a, const BoardState& b) {
  if (a.gameStep != b.gameStep || a.startPlayerIndex != b.startPlayerIndex ||
      a.curPlayerIndex != b.curPlayerIndex || a.seats.size() != b.seats.size())
    return false;
  for (std::size_t i = 0; i < a.seats.size(); ++i) {
    if (a.seats[i].seat != b.seats[i].seat || a.seats[i].type != b.seats[i].type)
      return false;
  }
  return a.position == b.position;
}

bool inSeatOrder(const BoardState& state) {
  for (std::size_t i = 1; i < state.seats.size(); ++i) {
    if (state.seats[i - 1].seat >= state.seats[i].seat)
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::silenceLog();
  const std::string text(fuzz::textOf(data, size));
  BoardState state;
  state.gameStep = -12345;
  const std::string fault = readBoardState(text, state);
  if (!fault.empty()) {
    fuzz::check(state.gameStep == -12345 && state.seats.empty() && state.position.pieceCount() == 0,
                "a rejected string leaves the state untouched");
    return 0;
  }
  const int seats = static_cast<int>(state.seats.size());
  fuzz::check(seats >= 2 && seats <= 6, "two to six seats");
  fuzz::check(state.position.pieceCount() == seats * 10, "ten pieces per seat");
  fuzz::check(state.startPlayerIndex >= 0 && state.startPlayerIndex < seats,
              "the start seat is in the list");
  fuzz::check(state.curPlayerIndex >= 0 && state.curPlayerIndex < seats,
              "the seat on turn is in the list");
  fuzz::check(state.position.consistencyFault().empty(), "the read position is consistent");
  Position dealt = state.position;
  for (int i = 0; i < dealt.pieceCount(); ++i)
    dealt.land(i);
  fuzz::check(dealt.consistencyFault().empty(), "the dealt position is consistent");

  // The writer orders seats by index, so only a string in that order reads back the same.
  if (state.gameStep >= 2 && inSeatOrder(state)) {
    std::array<int, 6> types{};
    for (const BoardState::Seat& seat : state.seats)
      types[static_cast<std::size_t>(seat.seat)] = seat.type;
    const std::string written = writeBoardState(state.gameStep, state.startPlayerIndex,
                                                state.curPlayerIndex, types, state.position);
    BoardState again;
    fuzz::check(readBoardState(written, again).empty(), "a written string is accepted");
    fuzz::check(sameState(state, again), "a written string reads back the same");
  }
  (void)finishedSeatPositions(state);
  return 0;
}
