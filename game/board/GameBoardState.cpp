#include "engine/platform/Log.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"

std::string GameBoard::getBoardData() const {
  // A settled match is over: a pause in the second before the result must not store it.
  if (gameState == GS_GAME_OVER || gameState == GS_SHOW_RESULT)
    return {};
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
