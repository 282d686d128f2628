#include "engine/platform/Log.h"
#include "game/board/GameBoard.h"

// Placeholders until the board state string's writer and reader arrive: nothing is written,
// and a stored string is kept untouched while a new match starts.
std::string GameBoard::getBoardData() const {
  return {};
}

void GameBoard::setBoardData(std::string text) {
  engine::Log::info("GameBoard",
                    "resuming a stored match is not available yet (%zu characters kept)",
                    text.size());
  initPlayerAndChess();
}
