/*
 * Builds the nodes of players and pieces from the match and keeps them in step with it. Showing a
 * match or loading a position replaces the match first and then makes the piece nodes anew. Node i
 * of the piece list stands for piece i of the position, and lookups, landings and checks all rest
 * on that shared number. In debug builds a check compares nodes and match, and stops the program
 * if they differ.
 */
#include <cstdlib>

#include "engine/platform/Log.h"
#include "game/board/GameBoard.h"
#include "game/board/LastMoveMarks.h"
#include "game/data/LevelData.h"

int GameBoard::getChessIndex(const Chess* chess) const {
  for (std::size_t i = 0; i < chessList.size(); ++i) {
    if (chessList[i] == chess)
      return static_cast<int>(i);
  }
  return -1;
}

void GameBoard::showMatch(const Match& shown) {
  *match = shown;
  // A match without seats does not count as settled, whatever its turns would say.
  settledWhenRead = !shown.seats().empty() && ::isGameOver(shown.turns());
  dropThinking();
  if (lastMoveMarks)
    lastMoveMarks->clear();
  std::array<int, kSeatCount> types = match->setup().seatTypes;
  LevelData::getInstance()->resetLevelData(types);
  // Comes after the reset, so that the results of seats already finished go into the new match's
  // level data.
  recordResults();

  for (Player* player : playerList)
    player->removeFromParent();
  playerList.clear();
  const engine::Size picture = boardSprite->contentSize();
  for (std::size_t i = 0; i < match->seats().size(); ++i) {
    const int seat = match->seats()[i].seatIndex;
    Player* player = Player::create(seat, match->seats()[i].playerType);
    if (!player)
      continue;
    // Passes the seat's place in the match's list, not its seatIndex; the position on the picture
    // goes by seatIndex.
    player->showSeat(match, static_cast<int>(i));
    player->setPosition(picture.width * player_pos_ratios[seat][0],
                        picture.height * player_pos_ratios[seat][1]);
    boardSprite->addChild(player, 1);
    playerList.pushBack(player);
  }
  makePieceNodes();
}

void GameBoard::makePieceNodes() {
  removeAllChess();
  const engine::Vec2 start = pieceStartPoint();
  const Position& position = match->position();
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    Chess* chess = Chess::create(piece.seat);
    if (!chess) {
      // The lists stay parallel: a piece without a node would shift every later one.
      engine::Log::error("GameBoard", "piece %d could not be made", i);
      std::abort();
    }
    const int x = piece.hole / kGridSize;
    const int y = piece.hole % kGridSize;
    chess->setBoardGrid(x, y);
    chess->setIsOnBoard(piece.onBoard);
    // A piece not yet dealt waits at the start point, though its grid already names the hole the
    // match gives it.
    chess->setPosition(piece.onBoard ? getGridPosition(x, y) : start);
    boardSprite->addChild(chess, 0);
    chessList.pushBack(chess);
  }
}

// Sets the hole and the flag but not the place on the screen, which updateChessGrid sets
// afterwards.
void GameBoard::landChess(int index, int hole) {
  match->landPiece(index, hole);
  Chess* chess = chessList[static_cast<std::size_t>(index)];
  chess->setBoardGrid(hole / kGridSize, hole % kGridSize);
  chess->setIsOnBoard(true);
}

void GameBoard::showPieceHoles() {
  const Position& position = match->position();
  for (std::size_t i = 0; i < chessList.size(); ++i) {
    const Position::Piece& piece = position.piece(static_cast<int>(i));
    chessList[i]->setBoardGrid(piece.hole / kGridSize, piece.hole % kGridSize);
    chessList[i]->setIsOnBoard(piece.onBoard);
  }
}

void GameBoard::removeAllChess() {
  for (Chess* chess : chessList)
    chess->removeFromParent();
  chessList.clear();
}

void GameBoard::recordResults() const {
  LevelData* roster = LevelData::getInstance();
  for (const SeatTurn& seat : match->seats()) {
    // Seats still playing are skipped, so their entries stay as they were.
    if (seat.isFinished())
      roster->setPlayerData(seat.seatIndex, seat.completeOrder, seat.completeStep);
  }
}

// Only the pieces change: the new match takes over the old one's turns, and the players' nodes
// stay.
void GameBoard::loadPosition(const Position& position) {
  *match = Match(position, match->turns());
  makePieceNodes();
}

void GameBoard::checkBoardPosition() const {
#ifndef NDEBUG
  const std::string fault = match->consistencyFault();
  if (!fault.empty()) {
    engine::Log::error("GameBoard", "unsound match: %s", fault.c_str());
    std::abort();
  }
  const Position& position = match->position();
  bool agree = static_cast<int>(chessList.size()) == position.pieceCount();
  // The counts are compared first, and a mismatch keeps the loop from starting, so it never asks
  // the position for a piece it does not have.
  for (std::size_t i = 0; agree && i < chessList.size(); ++i) {
    const Position::Piece& piece = position.piece(static_cast<int>(i));
    const Chess* chess = chessList[i];
    agree = chess->getPlayerIndex() == piece.seat &&
            holeIndex(chess->getGridX(), chess->getGridY()) == piece.hole &&
            chess->getIsOnBoard() == piece.onBoard;
  }
  if (!agree) {
    engine::Log::error("GameBoard", "the pieces' nodes do not show the position");
    std::abort();
  }
#endif
}
