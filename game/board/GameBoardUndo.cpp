/*
 * Takes the match back to a person's turn and then rebuilds what the board shows from it:
 * last-move marks, finishing marks, level data and piece positions. canUndo guards the whole step,
 * so nothing changes during a move, a pause or outside play.
 */
#include <vector>

#include "game/board/GameBoard.h"
#include "game/board/LastMoveMarks.h"
#include "game/data/LevelData.h"

bool GameBoard::canUndo() const {
  const SeatTurn* seat = match->seatOnTurn();
  return gameState == GS_PLAYING && !isPaused && seat != nullptr && seat->state != PS_MOVING &&
         match->canTakeBackToPerson();
}

bool GameBoard::undoMove() {
  if (!canUndo())
    return false;
  match->takeBackToPerson();
  dropThinking();
  clearSelection();
  if (lastMoveMarks)
    lastMoveMarks->clear();
  movingHoles.clear();
  // The move before the undone ones is the last move again.
  if (!match->history().empty()) {
    const Match::PlayedMove& previous = match->history().back();
    if (const SeatTurn* mover = previous.turns.current()) {
      // Start hole first, then the holes landed on, the destination last.
      movingHoles = {previous.from};
      movingHoles.insert(movingHoles.end(), previous.path.begin(), previous.path.end());
      markLastMove(mover->seatIndex);
    }
  }
  sinceMoveEnd = computerMovePause;
  // The finishing marks of seats that have not finished any more.
  std::vector<int> unfinished;
  for (const auto& [seat, mark] : doneMarks) {
    const SeatTurn* turn = match->seat(seat);
    if (turn == nullptr || !turn->isFinished())
      unfinished.push_back(seat);
  }
  // Erased in a second pass, since erasing inside the loop above would disturb the map being
  // walked.
  for (const int seat : unfinished) {
    doneMarks.at(seat)->removeFromParent();
    doneMarks.erase(seat);
  }
  LevelData::getInstance()->resetLevelData(match->setup().seatTypes);
  recordResults();
  showPieceHoles();
  for (Chess* chess : chessList)
    chess->setPosition(getGridPosition(chess->getGridX(), chess->getGridY()));
  checkBoardPosition();
  updateBoardView();
  reportStep();
  return true;
}
