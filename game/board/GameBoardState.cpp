#include <array>

#include "engine/platform/Log.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/rules/BoardState.h"

std::string GameBoard::getBoardData() const {
  // A settled match is over: a pause in the second before the result must not store it.
  if (gameState == GS_GAME_OVER || gameState == GS_SHOW_RESULT)
    return {};
  std::array<int, kSeatCount> types{};
  LevelData* roster = LevelData::getInstance();
  for (int seat = 0; seat < kSeatCount; ++seat)
    types[static_cast<std::size_t>(seat)] = roster->getPlayerType(seat);
  return writeBoardState(gameStep, startPlayerIndex, curPlayerIndex, types, boardPosition);
}

void GameBoard::setBoardData(std::string text) {
  BoardState state;
  const std::string fault = readBoardState(text, state);
  if (!fault.empty()) {
    // Nothing of the string has reached the board. A new match starts, and the string is
    // forgotten so that it is not tried again.
    engine::Log::warn("GameBoard", "the stored match cannot be resumed (%s); a new one starts",
                      fault.c_str());
    GameData::getInstance()->cleanIncompleteGame();
    resetGameBoard();
    startPlayerIndex = 0;
    initPlayerAndChess();
    return;
  }

  gameStep = state.gameStep;
  startPlayerIndex = state.startPlayerIndex;
  curPlayerIndex = state.curPlayerIndex;
  std::array<int, kSeatCount> types{};
  for (const BoardState::Seat& seat : state.seats)
    types[static_cast<std::size_t>(seat.seat)] = seat.type;
  LevelData::getInstance()->resetLevelData(types);

  for (Player* player : playerList)
    player->removeFromParent();
  playerList.clear();
  const engine::Size picture = boardSprite->contentSize();
  for (const BoardState::Seat& seat : state.seats) {
    Player* player = Player::create(seat.seat, seat.type);
    if (!player)
      continue;
    player->setPosition(picture.width * player_pos_ratios[seat.seat][0],
                        picture.height * player_pos_ratios[seat.seat][1]);
    boardSprite->addChild(player, 1);
    playerList.pushBack(player);
  }
  loadPosition(state.position);

  // A seat that had filled its corner stays finished; the order of finishing is lost, so
  // the seat list gives it.
  finishGameCount = 0;
  for (const int index : finishedSeatPositions(state))
    playerList[static_cast<std::size_t>(index)]->completeGame(++finishGameCount, gameStep);
}
