/*
 * Plays a chosen move on the screen and then hands it to the match. The piece hops from hole to
 * hole in a chain of actions, and only the last one reports the landing, so until then the match
 * holds the old position. The landing marks the move, or passes the turn if the match did not take
 * it, then clears the selection and records a seat that has finished. The rest redraws what
 * follows from the turn and the selection: the lit holes, the selected piece and the turn marker.
 */
#include <vector>

#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/platform/Log.h"
#include "game/board/GameBoard.h"
#include "game/board/LastMoveMarks.h"
#include "game/board/MotionPace.h"
#include "game/data/GameData.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/ResourceNames.h"

namespace {

// The hole and rotation of the marker of the seat on turn, by seat index.
struct TurnMarker {
  int x, y;
  float rotation;
};
constexpr TurnMarker kTurnMarkers[kSeatCount] = {
    {5, 2, 0}, {11, 5, 60}, {14, 11, 120}, {11, 14, 180}, {5, 11, 240}, {2, 5, 300},
};

// Above the resting pieces at 0 and the players at 1, so that a hopping piece is not drawn beneath
// them.
constexpr int kMovingZOrder = 10;

}  // namespace

// The path is read in full before the call returns. The closing callback keeps only the piece and
// two numbers, so the caller may let go of the path at once.
void GameBoard::moveChess(Chess* piece, const MovePath* path) {
  if (!piece || !path || path->getPathNodeCount() == 0)
    return;
  changeCurPlayerState(PS_MOVING);
  clearHint();
  const int seatIndex = piece->getPlayerIndex();
  piece->setLocalZOrder(kMovingZOrder);
  if (lastMoveMarks)
    lastMoveMarks->clear();

  const engine::RefList<BoardPosNode>& nodes = path->pathNodeList();
  // The starting hole goes in front of the path's holes, and is taken now because the landing
  // changes the piece's grid. markLastMove reads the front as the start and the back as the end.
  movingHoles = {holeIndex(piece->getGridX(), piece->getGridY())};
  for (const BoardPosNode* node : nodes)
    movingHoles.push_back(node->getGridIndex());
  std::vector<engine::Action*> hops;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const BoardPosNode* node = nodes.at(i);
    const int x = node->getGridX();
    const int y = node->getGridY();
    if (GameData::getInstance()->getAllowTrack()) {
      const BoardPosNode* next = i + 1 < nodes.size() ? nodes.at(i + 1) : nullptr;
      const MoveDir dir = next ? moveDirBetween(x, y, next->getGridX(), next->getGridY()) : MD_NONE;
      if (BoardGrid* grid = gridNodes.at(node->getGridIndex()))
        grid->showTrack(seatIndex, dir, 0.1f * static_cast<float>(i));
    }
    const float pace = MotionPace::share();
    hops.push_back(engine::Delay::create(pace * 0.15f));
    // Growing and shrinking take 0.15 each, together as long as the move's 0.3, so the piece has
    // its own size again when it lands. With the wait before it a hop takes 0.45 times the pace:
    // three holes at pace 1 take 1.35 seconds.
    hops.push_back(engine::Spawn::create(
        {engine::MoveTo::create(pace * 0.3f, getGridPosition(x, y)),
         engine::Sequence::create({engine::ScaleTo::create(pace * 0.15f, 1.4f),
                                   engine::ScaleTo::create(pace * 0.15f, 1.0f)})}));
    hops.push_back(engine::CallBack::create(
        [] { QXSoundEngine::getInstance()->playEffect(res::sound::kMarble); }));
  }
  const BoardPosNode* last = path->getLastPosNode();
  const int lastX = last->getGridX();
  const int lastY = last->getGridY();
  hops.push_back(engine::CallBack::create(
      [this, piece, lastX, lastY] { chessMoveEndHandler(piece, lastX, lastY); }));
  piece->runAction(engine::Sequence::create(hops));
}

void GameBoard::chessMoveEndHandler(Chess* piece, int x, int y) {
  // The pieces' places are not yet updated: one standing where the move ends means the board
  // and the match disagree.
  for (const Chess* chess : chessList) {
    if (chess->getGridX() == x && chess->getGridY() == y) {
      engine::Log::error("GameBoard",
                         "a move of seat %d ends on (%d, %d), where a piece of seat %d stands",
                         piece->getPlayerIndex(), x, y, chess->getPlayerIndex());
    }
  }
  // Must run before the seat's state is read below, since it is here that the match takes or
  // refuses the move.
  updateChessGrid(piece, x, y);
  // The move is over even when the match refused it; the turn must not hang.
  const SeatTurn* mover = match->seatOnTurn();
  if (mover && mover->state == PS_MOVE_DONE)
    markLastMove(mover->seatIndex);
  else if (mover)
    match->passWithoutMove();
  // takeComputerChoice compares this with computerMovePause, so a computer's reply does not start
  // right after the landing.
  sinceMoveEnd = 0;
  if (piece)
    piece->setLocalZOrder(0);
  clearSelection();
  resetAllGridNode();

  if (mover && mover->isFinished()) {
    recordResults();
    setPlayerDone(mover->seatIndex, mover->completeStep, mover->completeOrder);
  }
}

void GameBoard::markLastMove(int seatIndex) {
  if (movingHoles.size() < 2 || !lastMoveMarks)
    return;
  const auto at = [this](int hole) { return getGridPosition(hole / kGridSize, hole % kGridSize); };
  std::vector<engine::Vec2> through;
  // Takes only the holes between the two ends: of four holes those at 1 and 2, and of a single hop
  // none.
  for (std::size_t i = 1; i + 1 < movingHoles.size(); ++i)
    through.push_back(at(movingHoles[i]));
  lastMoveMarks->show(seatIndex, at(movingHoles.front()), through, at(movingHoles.back()));
  movingHoles.clear();
}

void GameBoard::updateChessGrid(Chess* piece, int x, int y) {
  const int index = getChessIndex(piece);
  if (index < 0 || !Position::isHole(x, y))
    return;
  // A piece on the board makes a move, which the match may refuse; one not yet there is being
  // dealt and skips playMove.
  if (piece->getIsOnBoard()) {
    if (!match->playMove(index, holeIndex(x, y))) {
      engine::Log::error("GameBoard", "the match refused the move of piece %d to (%d, %d)", index,
                         x, y);
      return;
    }
    // The node follows only once the match has the move, and before the check, which compares the
    // two.
    piece->setBoardGrid(x, y);
    checkBoardPosition();
  } else {
    // The deal's landing.
    landChess(index, holeIndex(x, y));
  }
  piece->setPosition(getGridPosition(x, y));
}

void GameBoard::clearSelection() {
  selectedChess = nullptr;
  reachablePaths.clear();
}

void GameBoard::showSeatOnTurn() {
  // Outside play there is no seat to show, so the loop marks every player as not on turn.
  const SeatTurn* seat = gameState == GS_PLAYING ? match->seatOnTurn() : nullptr;
  for (Player* player : playerList)
    player->setOnTurn(seat != nullptr && player->getPlayerIndex() == seat->seatIndex);
}

void GameBoard::updateBoardView() {
  showSeatOnTurn();
  for (Chess* chess : chessList)
    chess->setSelectStatus(false);
  if (selectedChess)
    selectedChess->setSelectStatus(true);
  // All holes are reset before the reachable ones are lit, so none stays lit from an earlier
  // selection.
  resetAllGridNode();
  if (GameData::getInstance()->getAllowTips()) {
    for (const auto& [hole, path] : reachablePaths) {
      if (BoardGrid* grid = gridNodes.at(hole))
        grid->showSelect();
    }
  }
  if (!curPlayerTag)
    return;
  const int curPlayerIndex = getCurPlayerIndex();
  const bool playing = gameState == GS_PLAYING && curPlayerIndex >= 0 &&
                       curPlayerIndex < static_cast<int>(playerList.size());
  curPlayerTag->setVisible(playing);
  if (!playing)
    return;
  // The index counts places in the player list, while the marker table goes by seat. The two can
  // differ when not all seats are played, so the player is asked for its seat.
  const int seat = playerList.at(static_cast<std::size_t>(curPlayerIndex))->getPlayerIndex();
  if (seat < 0 || seat >= kSeatCount)
    return;
  const TurnMarker& marker = kTurnMarkers[seat];
  curPlayerTag->setPosition(getGridPosition(marker.x, marker.y));
  curPlayerTag->setRotation(marker.rotation);
}

void GameBoard::resetAllGridNode() {
  for (const auto& [hole, grid] : gridNodes)
    grid->resetGrid();
}
