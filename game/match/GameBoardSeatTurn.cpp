#include "engine/platform/Log.h"
#include "game/board/GameBoard.h"
#include "game/match/TurnCycle.h"

void GameBoard::playerAIHandler() {
  if (curPlayerIndex < 0 || curPlayerIndex >= static_cast<int>(playerList.size()))
    return;
  Player* player = playerList.at(static_cast<std::size_t>(curPlayerIndex));
  if (player->getCompleteOrder() >= 1) {
    turnToNextPlayer();
    return;
  }
  // Placeholder choice until the computer player arrives: the first move found.
  for (Chess* chess : getChessByPlayerIndex(player->getPlayerIndex())) {
    engine::RefIntMap<MovePath> moves = getChessReachablePath(chess);
    if (moves.empty())
      continue;
    moveChess(chess, moves.begin()->second);
    return;
  }
  // Walled in: the seat passes instead of waiting for ever.
  changeCurPlayerState(PS_MOVE_DONE);
}

void GameBoard::passHumanWithoutMove() {
  if (curPlayerIndex < 0 || curPlayerIndex >= static_cast<int>(playerList.size()))
    return;
  Player* player = playerList.at(static_cast<std::size_t>(curPlayerIndex));
  if (player->getCompleteOrder() >= 1) {
    turnToNextPlayer();
    return;
  }
  if (seatHasMove(getGridStatusArray(), player->getPlayerIndex()))
    return;
  engine::Log::info("GameBoard", "seat %d has no move and passes", player->getPlayerIndex());
  if (boardListener.noMoveNotice)
    boardListener.noMoveNotice(player->getPlayerIndex());
  changeCurPlayerState(PS_MOVE_DONE);
}
