/*
 * Carries out the step that nextTurnStep picks for the seat on turn. A move goes through
 * playComputerMove to moveChess, a seat without one passes, and a finished turn is handed on by
 * turnToNextPlayer.
 */
#include "engine/platform/Log.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"

// Null when the current index lies outside playerList.
Player* GameBoard::currentPlayer() const {
  const int position = getCurPlayerIndex();
  if (position < 0 || position >= static_cast<int>(playerList.size()))
    return nullptr;
  return playerList.at(static_cast<std::size_t>(position));
}

void GameBoard::playerAIHandler() {
  const SeatTurn* seat = match->seatOnTurn();
  if (seat && seat->playerType == PT_COMPUTER)
    takeTurnStep(nextTurnStep(*match, GameData::getInstance()->getComputerLevel()));
}

void GameBoard::takeTurnStep(TurnStep step) {
  switch (step.kind) {
    case TurnStep::HandOn:
      turnToNextPlayer();
      break;
    case TurnStep::Move:
      playComputerMove(step.move);
      break;
    case TurnStep::NoMove:
      passWithoutMove();
      break;
    // Nothing to do yet; boardLoop asks again on its next tick.
    case TurnStep::Wait:
      break;
  }
}

// A piece index out of range or an empty path becomes a pass, since moveChess would ignore an
// empty path and leave the seat waiting. The path must not contain the start hole, which moveChess
// adds itself.
void GameBoard::playComputerMove(const ComputerMove& move) {
  if (move.piece < 0 || move.piece >= static_cast<int>(chessList.size()) || move.path.empty()) {
    passWithoutMove();
    return;
  }
  MovePath* path = MovePath::create();
  for (const int hole : move.path)
    path->addAPathNode(BoardPosNode::create(hole / kGridSize, hole % kGridSize));
  moveChess(chessList[static_cast<std::size_t>(move.piece)], path);
}

// Only records the pass in the match. The turn itself moves on with a later HandOn step.
void GameBoard::passWithoutMove() {
  const SeatTurn* seat = match->seatOnTurn();
  if (!seat)
    return;
  // A computer walled in passes quietly; a person is told why the turn moves on.
  if (seat->playerType == PT_HUMAN) {
    engine::Log::info("GameBoard", "seat %d has no move and passes", seat->seatIndex);
    if (boardListener.noMoveNotice)
      boardListener.noMoveNotice(seat->seatIndex);
  }
  match->passWithoutMove();
}
