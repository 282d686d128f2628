/*
 * Drives a match on the board as a state machine fed with frame time: boardLoop decides when to
 * leave the current gameState, and setGameState does the work of entering the next. Passing a turn
 * goes through turnToNextPlayer, which changes the match first and then brings results, marks,
 * sound and view into line with it. A pause has to stop the loop and the nodes' actions alike,
 * since the deal runs on actions and not on the loop's clock.
 */
#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "game/board/DoneMark.h"
#include "game/board/GameBoard.h"
#include "game/board/LastMoveMarks.h"
#include "game/board/MotionPace.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/data/MatchRecords.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/ResourceNames.h"

// The loop calls this on each unpaused frame, so the comparison with the last value sent keeps the
// listener from hearing the same step over and over.
void GameBoard::reportStep() {
  if (getGameStep() == reportedStep)
    return;
  reportedStep = getGameStep();
  if (boardListener.stepChanged)
    boardListener.stepChanged(reportedStep);
}

void GameBoard::boardLoop(float dt) {
  if (isPaused)
    return;
  // Counts unpaused seconds since the state was entered; setGameState and restartGame put it back
  // to zero.
  stateTime += dt;
  switch (gameState) {
    case GS_WAIT_DEAL:
      if (stateTime > 0.4f)
        setGameState(GS_DEALING);
      break;
    case GS_DEALING:
      // No timer ends the deal: the state lasts until each piece reports itself on the board,
      // however long the pace makes that.
      if (isAllChessOnBoard())
        setGameState(GS_PLAYING);
      break;
    case GS_PLAYING:
      // Grows only during unpaused play. Reset and undo set it to computerMovePause rather than to
      // zero.
      sinceMoveEnd += dt;
      askLonePersonOnce();
      // A computer's choice is thought out across frames (thinkOnFrame), never here at once.
      if (isComputerChoosing(*match))
        takeComputerChoice();
      else
        takeTurnStep(nextTurnStep(*match, GameData::getInstance()->getComputerLevel()));
      break;
    case GS_GAME_OVER:
      if (stateTime > 1.0f)
        setGameState(GS_SHOW_RESULT);
      break;
    case GS_SHOW_RESULT:
      break;
  }
  reportStep();
}

void GameBoard::setGameState(GameState state) {
  if (state == gameState)
    return;
  gameState = state;
  stateTime = 0;
  switch (state) {
    case GS_DEALING:
      curPlayerTag->setVisible(false);
      sendChesses();
      updateBoardView();
      break;
    case GS_PLAYING:
      curPlayerTag->setVisible(true);
      changeCurPlayerState(PS_WAIT_MOVE);
      // A resumed match's seats that had filled their corners show their marks once landed.
      for (const Player* player : playerList) {
        if (player->getCompleteOrder() >= 1)
          setPlayerDone(player->getPlayerIndex(), player->getCompleteStep(),
                        player->getCompleteOrder());
      }
      updateBoardView();
      break;
    case GS_SHOW_RESULT:
      if (boardListener.showResult)
        boardListener.showResult();
      break;
    case GS_GAME_OVER:
      showSeatOnTurn();
      break;
    case GS_WAIT_DEAL:
      break;
  }
}

// Deals seat by seat, with one delayed action sequence for each piece. At full pace the first
// seat's pieces set off at 0.3 s, 0.4 s, 0.5 s and so on, and the second seat's from 1.6 s;
// reduced motion takes a third of each time.
void GameBoard::sendChesses() {
  const engine::Vec2 start = pieceStartPoint();
  const float pace = MotionPace::share();
  float baseDelay = 0.3f;
  for (const Player* player : playerList) {
    int k = 0;
    for (Chess* chess : chessList) {
      if (chess->getPlayerIndex() != player->getPlayerIndex())
        continue;
      // Captured by value below, so the callback puts the piece in the hole it held when the deal
      // was set up.
      const int x = chess->getGridX();
      const int y = chess->getGridY();
      chess->setPosition(start);
      chess->runAction(engine::Sequence::create(
          {engine::Delay::create(pace * (0.1f * static_cast<float>(k) + baseDelay)),
           engine::MoveTo::create(pace * 0.1f, getGridPosition(x, y)),
           engine::CallBack::create([this, chess, x, y] {
             playClick();
             updateChessGrid(chess, x, y);
           })}));
      ++k;
    }
    // Room for 13 starts 0.1 s apart: a seat with that many pieces or fewer has landed them all
    // when the next seat begins.
    baseDelay += 1.3f;
  }
}

void GameBoard::turnToNextPlayer() {
  const TurnChange change = match->pass();
  recordResults();
  reportStep();
  // The entries are positions in the match's seat list, not seat indices, while the marks are
  // keyed by seat index; hence the lookup.
  for (const int position : change.ranked) {
    const SeatTurn& seat = match->seats()[static_cast<std::size_t>(position)];
    setPlayerDone(seat.seatIndex, seat.completeStep, seat.completeOrder);
  }
  if (change.settled) {
    gameOverHandler();
    // Every seat finished: the board keeps showing the last move.
    if (!change.roundLimit)
      return;
  } else if (change.humanToMove) {
    QXSoundEngine::getInstance()->playEffect(res::sound::kHumanPlayer);
  }
  updateBoardView();
}

void GameBoard::changeCurPlayerState(PlayerState state) {
  match->setSeatState(getCurPlayerIndex(), state);
}

bool GameBoard::isPlayerFinishGame(int seatIndex) const {
  return isSeatFinished(getGridStatusArray(), seatIndex);
}

// Adds at most one mark for a seat. Callers may pass seats marked earlier, as finishLonePerson
// does, and the repeat does nothing. A mark for a new place needs the old entry erased first.
void GameBoard::setPlayerDone(int seatIndex, int step, int place) {
  if (doneMarks.at(seatIndex))
    return;
  engine::Sprite* mark = createDoneMark(boardSprite->contentSize(), seatIndex, step, place);
  if (!mark)
    return;
  boardSprite->addChild(mark, 3);
  doneMarks.insert(seatIndex, mark);
}

bool GameBoard::isGameOver() const {
  // The leading :: picks the free rule function; without it the name would find this member, which
  // takes no argument.
  return ::isGameOver(match->turns());
}

bool GameBoard::isAllLeftPlayerIsAI() const {
  return ::isAllLeftPlayerIsAI(match->turns());
}

void GameBoard::gameOverHandler() {
  // The record goes in the same write that clears the stored match, so that closing the game
  // before the result shows loses neither. A match settled already when it was read adds
  // nothing: it was never played here.
  if (!settledWhenRead) {
    if (const std::optional<PersonFinish> finish = lonePersonFinish(*LevelData::getInstance()))
      MatchRecords::count(*finish);
  }
  GameData::getInstance()->cleanIncompleteGame();
  setGameState(GS_GAME_OVER);
}

// An empty piece list counts as all on board.
bool GameBoard::isAllChessOnBoard() const {
  for (const Chess* chess : chessList) {
    if (!chess->getIsOnBoard())
      return false;
  }
  return true;
}

// The pulses of the seat on turn stand still too, so a paused screen costs no frames.
void GameBoard::pauseGame() {
  dropThinking();
  for (Chess* chess : chessList)
    chess->pauseActions();
  for (Player* player : playerList) {
    if (engine::Sprite* ring = player->getTurnRing())
      ring->pauseActions();
  }
  if (curPlayerTag)
    curPlayerTag->pauseActions();
  touchPointer->setVisible(false);
  isPaused = true;
  thinkOnFrames(false);
  if (boardListener.pausedChanged)
    boardListener.pausedChanged(true);
}

// Wakes the same nodes that pauseGame stopped. The touch pointer stays hidden, and the thinking
// dropped at the pause is not restored here.
void GameBoard::resumeGame() {
  isPaused = false;
  thinkOnFrames(true);
  if (boardListener.pausedChanged)
    boardListener.pausedChanged(false);
  for (Chess* chess : chessList)
    chess->resumeActions();
  for (Player* player : playerList) {
    if (engine::Sprite* ring = player->getTurnRing())
      ring->resumeActions();
  }
  if (curPlayerTag)
    curPlayerTag->resumeActions();
}

void GameBoard::askLonePersonOnce() {
  const SeatTurn* seat = match->seatOnTurn();
  if (lonePersonAsked || !boardListener.lonePersonQuestion || seat == nullptr ||
      seat->playerType != PT_HUMAN || seat->state != PS_WAIT_MOVE ||
      !isLonePersonLeft(match->turns()))
    return;
  // Set before the call, so a listener that comes back into the board is not asked again.
  // resetGameBoard clears it; undoMove leaves it set.
  lonePersonAsked = true;
  boardListener.lonePersonQuestion();
}

bool GameBoard::finishLonePerson() {
  const SeatTurn* seat = match->seatOnTurn();
  // The match's own call stands last because it changes the match: short-circuiting keeps it from
  // running outside play or while a piece is moving.
  if (gameState != GS_PLAYING || seat == nullptr || seat->state == PS_MOVING ||
      !match->finishLonePerson())
    return false;
  clearSelection();
  dropThinking();
  recordResults();
  for (const SeatTurn& each : match->seats()) {
    if (each.isFinished())
      setPlayerDone(each.seatIndex, each.completeStep, each.completeOrder);
  }
  gameOverHandler();
  updateBoardView();
  return true;
}

void GameBoard::resetGameBoard() {
  // Remembered so that the listener hears of a pause ending only if there was one.
  const bool wasPaused = isPaused;
  isPaused = false;
  thinkOnFrames(true);
  if (wasPaused && boardListener.pausedChanged)
    boardListener.pausedChanged(false);
  lonePersonAsked = false;
  // Counters, seats and holes back to the start; the nodes follow below.
  match->restart();
  dropThinking();
  resetBoardGridStatus();
  resetAllGridNode();
  if (lastMoveMarks)
    lastMoveMarks->clear();
  sinceMoveEnd = computerMovePause;
  // Marks leave the board before the map forgets them; cleared first, they would stay on view with
  // nothing left to find them by.
  for (const auto& [seat, mark] : doneMarks)
    mark->removeFromParent();
  doneMarks.clear();
  clearSelection();
  for (Chess* chess : chessList) {
    // Whatever a pause or a hop left behind: paused, swollen or raised pieces.
    chess->resetChess();
    chess->resumeActions();
    chess->setScale(1.0f);
    chess->setLocalZOrder(0);
  }
  reportStep();
}

void GameBoard::resetPlayers() {
  for (Player* player : playerList)
    player->resetPlayer();
}

void GameBoard::restartGame() {
  // The same match again: the roster is this board's seats, which for a resumed match are
  // the stored string's and may differ from the seats of the next new match.
  LevelData::getInstance()->resetLevelData(match->setup().seatTypes);
  // From here on the match is played on this board, so its end may count in the records.
  settledWhenRead = false;
  resetPlayers();
  resetGameBoard();
  // Assigned directly because setGameState ignores the state it is already in, and a restart
  // during the deal would then send no pieces. The lines below repeat its GS_DEALING work and must
  // be kept in step with it.
  gameState = GS_DEALING;
  stateTime = 0;
  curPlayerTag->setVisible(false);
  sendChesses();
  updateBoardView();
}
