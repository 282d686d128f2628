#include "engine/platform/Log.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"

namespace {

// How long a computer may think before its move must start: its pause, or for an Expert the
// longer limit. The slices are sized so that the search is done well before.
float thinkingLimit(ComputerLevel level) {
  return level == CL_EXPERT ? GameBoard::expertThinkingLimit : GameBoard::computerMovePause;
}

}  // namespace

void GameBoard::thinkOnFrame(float dt) {
  if (isPaused || gameState != GS_PLAYING)
    return;
  if (isComputerChoosing(*match))
    computerChoice.startFor(*match, GameData::getInstance()->getComputerLevel());
  computerChoice.think(dt);
  thinkAboutHint(dt);
}

void GameBoard::takeComputerChoice() {
  const ComputerLevel level = GameData::getInstance()->getComputerLevel();
  computerChoice.startFor(*match, level);
  if (sinceMoveEnd < computerMovePause)
    return;
  if (!computerChoice.isDone()) {
    if (computerChoice.thinkingTime() < thinkingLimit(level))
      return;
    // Only when frames come far slower than the slices were sized for.
    engine::Log::warn("GameBoard", "the %s search was not done after %d slices; it ends at once",
                      computerLevelName(level), computerChoice.slices());
    computerChoice.finishNow();
  }
  const std::optional<ComputerMove> move = computerChoice.move();
  computerChoice.drop();
  takeTurnStep(computerTurnStep(move));
}

void GameBoard::dropThinking() {
  computerChoice.drop();
  clearHint();
}
