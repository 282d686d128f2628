/*
 * Carries a hint from the request to the glow: asking starts a search, thinkAboutHint gives it
 * time, and the finished move lights the piece's hole and the last hole of its path. A search that
 * no longer fits the match, or whose person may not touch the board, is dropped without showing
 * anything.
 */
#include "game/board/GameBoard.h"
#include "game/board/HintGlow.h"

bool GameBoard::canAskHint() const {
  return !isPaused && isCanTouchBoard() && !hintChoice.isStarted();
}

bool GameBoard::askHint() {
  if (!canAskHint())
    return false;
  hintChoice.startFor(*match, hintLevel);
  return true;
}

void GameBoard::thinkAboutHint(float dt) {
  // The glow's clock comes before the early return below, so a shown hint still runs out while no
  // search is under way.
  if (hintGlow != nullptr && hintGlow->isShown()) {
    hintShownFor += dt;
    if (hintShownFor >= HintGlow::kShowSeconds)
      hintGlow->clear();
  }
  if (!hintChoice.isStarted())
    return;
  // The person moved, or the turn went otherwise, before the hint was ready.
  if (!hintChoice.isFor(*match, hintLevel) || !isCanTouchBoard()) {
    hintChoice.drop();
    return;
  }
  hintChoice.think(dt);
  if (!hintChoice.isDone())
    return;
  const std::optional<ComputerMove> move = hintChoice.move();
  hintChoice.drop();
  if (move && !move->path.empty())
    showHint(*move);
}

void GameBoard::showHint(const ComputerMove& move) {
  if (hintGlow == nullptr || move.piece < 0 || move.piece >= match->position().pieceCount())
    return;
  const auto at = [this](int hole) { return getGridPosition(hole / kGridSize, hole % kGridSize); };
  hintGlow->show(at(match->position().piece(move.piece).hole), at(move.path.back()));
  hintShownFor = 0;
}

void GameBoard::clearHint() {
  hintChoice.drop();
  if (hintGlow != nullptr)
    hintGlow->clear();
}
