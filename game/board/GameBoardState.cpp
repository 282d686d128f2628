#include "engine/platform/Log.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"

std::string GameBoard::getBoardData() const {
  // A settled match is over: a pause in the second before the result must not store it.
  if (gameState == GS_GAME_OVER || gameState == GS_SHOW_RESULT)
    return {};
  // Between a landing and the turn change the mover is still on turn: stored so, it would move
  // twice after a resume. The string is of the turn as it will stand once passed on.
  const SeatTurn* onTurn = match->seatOnTurn();
  if (onTurn != nullptr && onTurn->state == PS_MOVE_DONE) {
    Match passed = *match;
    if (passed.pass().settled)
      return {};
    return passed.boardState();
  }
  return match->boardState();
}

void GameBoard::setBoardData(std::string text) {
  std::string fault;
  resumeMatch(Match::fromBoardState(text, fault), fault);
}

void GameBoard::resumeMatch(const std::optional<Match>& stored, const std::string& fault) {
  if (!stored) {
    // Nothing of the string has reached the board. A new match starts, and the string is
    // forgotten so that it is not tried again.
    GameData::getInstance()->setAsideIncompleteGame(fault);
    resetGameBoard();
    initPlayerAndChess();
    return;
  }
  showMatch(*stored);
}
