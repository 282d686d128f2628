/*
 * Handles the seat on turn: a computer seat moves or passes, and a human seat passes only when it
 * has no move. Both handlers first ask for a player who is still playing, and do nothing more in
 * that call when there is none.
 */
#include "engine/platform/Log.h"
#include "game/board/GameBoard.h"
#include "game/rules/ComputerPlayer.h"
#include "game/rules/TurnCycle.h"

Player* GameBoard::currentPlayer() const {
  if (curPlayerIndex < 0 || curPlayerIndex >= static_cast<int>(playerList.size()))
    return nullptr;
  return playerList.at(static_cast<std::size_t>(curPlayerIndex));
}

Player* GameBoard::currentPlayerStillPlaying() {
  Player* player = currentPlayer();
  if (player == nullptr)
    return nullptr;
  // An order of 1 or more marks a finished seat: the turn goes on, and null tells the caller to
  // stop.
  if (player->getCompleteOrder() >= 1) {
    turnToNextPlayer();
    return nullptr;
  }
  return player;
}

void GameBoard::playerAIHandler() {
  Player* player = currentPlayerStillPlaying();
  if (player == nullptr)
    return;
  const std::optional<ComputerMove> move =
      chooseComputerMove(boardPosition, player->getPlayerIndex());
  // A piece outside the list or an empty path counts as no move.
  if (move && move->piece >= 0 && move->piece < static_cast<int>(chessList.size()) &&
      !move->path.empty()) {
    MovePath* path = MovePath::create();
    for (const int hole : move->path)
      path->addAPathNode(BoardPosNode::create(hole / kGridSize, hole % kGridSize));
    moveChess(chessList[static_cast<std::size_t>(move->piece)], path);
    return;
  }
  // Walled in: the seat passes instead of waiting for ever.
  changeCurPlayerState(PS_MOVE_DONE);
}

void GameBoard::passHumanWithoutMove() {
  Player* player = currentPlayerStillPlaying();
  if (player == nullptr)
    return;
  if (seatHasMove(getGridStatusArray(), player->getPlayerIndex()))
    return;
  engine::Log::info("GameBoard", "seat %d has no move and passes", player->getPlayerIndex());
  if (boardListener.noMoveNotice)
    boardListener.noMoveNotice(player->getPlayerIndex());
  changeCurPlayerState(PS_MOVE_DONE);
}
