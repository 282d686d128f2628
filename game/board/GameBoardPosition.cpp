#include <cstdlib>

#include "engine/platform/Log.h"
#include "game/board/GameBoard.h"

int GameBoard::getChessIndex(const Chess* chess) const {
  for (std::size_t i = 0; i < chessList.size(); ++i) {
    if (chessList[i] == chess)
      return static_cast<int>(i);
  }
  return -1;
}

Chess* GameBoard::addChess(int seatIndex, int x, int y) {
  if (!Position::isHole(x, y))
    return nullptr;
  Chess* chess = Chess::create(seatIndex);
  if (!chess)
    return nullptr;
  if (boardPosition.addPiece(seatIndex, convertGridXYToIndex(x, y)) < 0)
    return nullptr;
  chess->setBoardGrid(x, y);
  boardSprite->addChild(chess, 0);
  chessList.pushBack(chess);
  return chess;
}

void GameBoard::landChess(int index) {
  boardPosition.land(index);
  chessList[static_cast<std::size_t>(index)]->setIsOnBoard(true);
}

void GameBoard::moveChessInGrid(int index, int x, int y) {
  boardPosition.movePiece(index, convertGridXYToIndex(x, y));
  chessList[static_cast<std::size_t>(index)]->setBoardGrid(x, y);
  checkBoardPosition();
}

void GameBoard::setChessHole(int index, int x, int y) {
  boardPosition.setPieceHole(index, convertGridXYToIndex(x, y));
  chessList[static_cast<std::size_t>(index)]->setBoardGrid(x, y);
}

void GameBoard::removeAllChess() {
  for (Chess* chess : chessList)
    chess->removeFromParent();
  chessList.clear();
  boardPosition.clear();
}

void GameBoard::loadPosition(const Position& position) {
  removeAllChess();
  const engine::Vec2 start = pieceStartPoint();
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    int x = 0;
    int y = 0;
    convertGridIndexToXY(piece.hole, x, y);
    Chess* chess = addChess(piece.seat, x, y);
    if (!chess)
      continue;
    if (piece.onBoard) {
      landChess(static_cast<int>(chessList.size()) - 1);
      chess->setPosition(getGridPosition(x, y));
    } else {
      chess->setPosition(start);
    }
  }
}

void GameBoard::checkBoardPosition() const {
#ifndef NDEBUG
  boardPosition.debugCheck();
  bool agree = static_cast<int>(chessList.size()) == boardPosition.pieceCount();
  for (std::size_t i = 0; agree && i < chessList.size(); ++i) {
    const Position::Piece& piece = boardPosition.piece(static_cast<int>(i));
    const Chess* chess = chessList[i];
    agree = chess->getPlayerIndex() == piece.seat &&
            convertGridXYToIndex(chess->getGridX(), chess->getGridY()) == piece.hole &&
            chess->getIsOnBoard() == piece.onBoard;
  }
  if (!agree) {
    engine::Log::error("GameBoard", "the pieces' nodes do not show the position");
    std::abort();
  }
#endif
}
