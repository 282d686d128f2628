#include "game/rules/HeadlessMatch.h"

#include "game/rules/BoardTables.h"
#include "game/rules/ComputerPlayer.h"
#include "game/rules/MoveSearch.h"

HeadlessMatch::HeadlessMatch(const std::vector<Seat>& seats) {
  for (const Seat& seat : seats) {
    turns_.seats.push_back({seat.seatIndex, seat.playerType, PS_WAIT_MOVE, 0, 0});
    if (seat.seatIndex < 0 || seat.seatIndex >= kSeatCount)
      continue;
    for (const auto& hole : board_tables::area_grids[seat.seatIndex]) {
      const int index = position_.addPiece(seat.seatIndex, hole[0] * kGridSize + hole[1]);
      if (index >= 0)
        position_.land(index);
    }
  }
}

HeadlessMatch::HeadlessMatch(const Position& position, const MatchTurns& turns)
    : position_(position), turns_(turns) {}

bool HeadlessMatch::advance() {
  SeatTurn* seat = settled_ ? nullptr : turns_.current();
  if (!seat)
    return false;
  if (seat->state == PS_MOVE_DONE) {
    settled_ = passTurn(turns_).settled;
    return true;
  }
  if (seat->state != PS_WAIT_MOVE)
    return false;
  if (seat->isFinished()) {
    settled_ = passTurn(turns_).settled;
    return true;
  }
  if (seat->playerType == PT_COMPUTER) {
    const std::optional<ComputerMove> move = chooseComputerMove(position_, seat->seatIndex);
    if (move && !move->path.empty()) {
      applyMove(move->piece, move->path.back());
    } else {
      seat->state = PS_MOVE_DONE;
    }
    return true;
  }
  if (seat->playerType == PT_HUMAN && !seatHasMove(position_.statusArray(), seat->seatIndex)) {
    seat->state = PS_MOVE_DONE;
    return true;
  }
  return false;
}

bool HeadlessMatch::playMove(int pieceIndex, int destination) {
  const SeatTurn* seat = settled_ ? nullptr : turns_.current();
  if (!seat || seat->state != PS_WAIT_MOVE || pieceIndex < 0 ||
      pieceIndex >= position_.pieceCount())
    return false;
  const Position::Piece& piece = position_.piece(pieceIndex);
  if (piece.seat != seat->seatIndex || !piece.onBoard || destination < 0 ||
      destination >= kGridCellCount)
    return false;
  MoveSearch search;
  search.searchPiece(position_.statusArray(), piece.hole / kGridSize, piece.hole % kGridSize);
  if (!search.hasEntry(destination))
    return false;
  applyMove(pieceIndex, destination);
  return true;
}

void HeadlessMatch::playOn(int maxSteps) {
  for (int step = 0; step < maxSteps && advance(); ++step) {
  }
}

void HeadlessMatch::applyMove(int pieceIndex, int destination) {
  position_.movePiece(pieceIndex, destination);
  endMove(turns_, position_.statusArray());
}
