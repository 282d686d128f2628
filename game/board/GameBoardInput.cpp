#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/Stage.h"
#include "engine/core/TouchListener.h"
#include "game/board/GameBoard.h"
#include "game/rules/Position.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/ResourceNames.h"

namespace {

constexpr const char* kThinkKey = "think";

// Half the widest gap between two neighbouring holes: farther than this from its nearest hole, a
// touch is off the board, yet the whole line between any two neighbours stays on it.
float holeReach() {
  static const float reach = [] {
    float widest = 0;
    for (int x = 0; x < kGridSize; ++x) {
      for (int y = 0; y < kGridSize; ++y) {
        for (const auto& offset : GameBoard::neighbor_offsets) {
          const int nx = x + offset[0];
          const int ny = y + offset[1];
          if (!Position::isHole(x, y) || !Position::isHole(nx, ny))
            continue;
          widest = std::max(widest, std::hypot(GameBoard::grid_positions[x][y][0] -
                                                   GameBoard::grid_positions[nx][ny][0],
                                               GameBoard::grid_positions[x][y][1] -
                                                   GameBoard::grid_positions[nx][ny][1]));
        }
      }
    }
    return 0.5f * widest;
  }();
  return reach;
}

// The hole a touch at position (board coordinates) means, or none off the board.
std::optional<std::pair<int, int>> touchedHole(const GameBoard& board, engine::Vec2 position) {
  const auto [fx, fy] = board.convertPositionToGrid(position);
  const int x = static_cast<int>(fx);
  const int y = static_cast<int>(fy);
  if (!board.isGridOnBoard(x, y))
    return std::nullopt;
  const engine::Vec2 hole = board.getGridPosition(x, y);
  if (std::hypot(position.x - hole.x, position.y - hole.y) > holeReach())
    return std::nullopt;
  return std::make_pair(x, y);
}

}  // namespace

void GameBoard::onEnter() {
  Node::onEnter();
  engine::TouchListener* listener = engine::TouchListener::create();
  listener->setSwallowTouches(true);
  listener->onBegan = [this](const engine::Touch& touch, const engine::TouchEvent& event) {
    return onTouchBeganHandler(touch, event);
  };
  listener->onMoved = [this](const engine::Touch& touch, const engine::TouchEvent& event) {
    onTouchMovedHandler(touch, event);
  };
  listener->onEnded = [this](const engine::Touch& touch, const engine::TouchEvent& event) {
    onTouchEndedHandler(touch, event);
  };
  listener->onCancelled = [this](const engine::Touch& touch, const engine::TouchEvent& event) {
    onTouchCancelledHandler(touch, event);
  };
  engine::Stage::instance().eventDispatcher().addTouchListener(listener, this);
  thinkOnFrames(!isPaused);
}

void GameBoard::thinkOnFrames(bool on) {
  if (!on)
    unschedule(kThinkKey);
  else if (isRunning() && !isScheduled(kThinkKey))
    schedule(kThinkKey, [this](float dt) { thinkOnFrame(dt); });
}

void GameBoard::onExit() {
  thinkOnFrames(false);
  dropThinking();
  engine::Stage::instance().eventDispatcher().removeListenersOf(this);
  Node::onExit();
}

bool GameBoard::isCanTouchBoard() const {
  // Only in play: during the deal a moved piece could land where a flying one is going.
  if (gameState != GS_PLAYING)
    return false;
  const Player* player = currentPlayer();
  return player != nullptr && player->getPlayerType() == PT_HUMAN &&
         player->getPlayerState() == PS_WAIT_MOVE;
}

bool GameBoard::handOnToPersonNow() {
  const SeatTurn* seat = match->seatOnTurn();
  if (gameState != GS_PLAYING || isPaused || seat == nullptr || seat->state != PS_MOVE_DONE)
    return false;
  MatchTurns next = match->turns();
  const TurnChange change = passTurn(next);
  if (change.settled || !change.humanToMove)
    return false;
  turnToNextPlayer();
  return true;
}

bool GameBoard::onTouchBeganHandler(const engine::Touch& touch, const engine::TouchEvent&) {
  // The move before has landed but the turn passes only at the next step of the turn cycle:
  // a person's tap in between would be refused as a whole, however long the finger stays.
  if (!isCanTouchBoard())
    handOnToPersonNow();
  if (!isCanTouchBoard() || isPaused)
    return false;
  adjustTouchPosition(boardSprite->toLocal(touch.location));
  return true;
}

void GameBoard::onTouchMovedHandler(const engine::Touch& touch, const engine::TouchEvent&) {
  // A finger held while the board froze or the turn moved on points at nothing it can take.
  if (!isCanTouchBoard() || isPaused) {
    touchPointer->setVisible(false);
    return;
  }
  adjustTouchPosition(boardSprite->toLocal(touch.location));
}

void GameBoard::onTouchEndedHandler(const engine::Touch& touch, const engine::TouchEvent&) {
  touchPointer->setVisible(false);
  // The board may have frozen or the turn moved on since the finger came down (a panel
  // opened, or another finger started a move).
  if (!isCanTouchBoard() || isPaused)
    return;
  if (const auto hole = touchedHole(*this, boardSprite->toLocal(touch.location)))
    onBoardTouchHandler(hole->first, hole->second);
}

void GameBoard::onTouchCancelledHandler(const engine::Touch&, const engine::TouchEvent&) {
  touchPointer->setVisible(false);
}

std::pair<float, float> GameBoard::convertPositionToGrid(engine::Vec2 position) const {
  std::pair<float, float> best{0.0f, 0.0f};
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int x = 0; x < kGridSize; ++x) {
    for (int y = 0; y < kGridSize; ++y) {
      const float distance =
          std::hypot(position.x - grid_positions[x][y][0], position.y - grid_positions[x][y][1]);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = {static_cast<float>(x), static_cast<float>(y)};
      }
    }
  }
  return best;
}

void GameBoard::adjustTouchPosition(engine::Vec2 position) {
  const auto hole = touchedHole(*this, position);
  touchPointer->setVisible(hole.has_value());
  if (hole)
    touchPointer->setPosition(getGridPosition(hole->first, hole->second));
}

bool GameBoard::onBoardTouchHandler(int x, int y) {
  const int status = getGridStatus(x, y);
  if (status == GRID_OFF_BOARD)
    return false;
  if (status == GRID_EMPTY) {
    if (!selectedChess) {
      playClick();
      return false;
    }
    const MovePath* reachable = reachablePaths.at(convertGridXYToIndex(x, y));
    if (!reachable) {
      // Not where the piece can go: the player changes their mind, so the hints go.
      QXSoundEngine::getInstance()->playEffect(res::sound::kWrong);
      clearSelection();
      updateBoardView();
      return false;
    }
    playClick();
    // The copy outlives the selection, which drops the map's paths.
    engine::Handle<MovePath> path(reachable->copy());
    Chess* piece = selectedChess;
    clearSelection();
    updateBoardView();
    moveChess(piece, path.get());
    return true;
  }
  if (status < 0)
    return false;

  playClick();
  Chess* piece = getChessByGridXY(x, y);
  if (!piece)
    return false;
  // A second tap on the selected piece puts it down.
  if (piece == selectedChess) {
    clearSelection();
    updateBoardView();
    return false;
  }
  const int curPlayerIndex = getCurPlayerIndex();
  const int seatOnTurn =
      curPlayerIndex >= 0 && curPlayerIndex < static_cast<int>(playerList.size())
          ? playerList.at(static_cast<std::size_t>(curPlayerIndex))->getPlayerIndex()
          : -1;
  if (piece->getPlayerIndex() == seatOnTurn) {
    selectedChess = piece;
    reachablePaths = getChessReachablePath(piece);
  } else {
    clearSelection();
  }
  updateBoardView();
  return false;
}
