#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/RefIntMap.h"
#include "engine/core/RefList.h"
#include "engine/core/Touch.h"
#include "engine/render/Sprite.h"
#include "game/board/BoardGrid.h"
#include "game/board/BoardPicture.h"
#include "game/board/Chess.h"
#include "game/board/MovePath.h"
#include "game/board/Player.h"
#include "game/board/SlicedChoice.h"
#include "game/rules/BoardDefs.h"
#include "game/rules/BoardTables.h"
#include "game/rules/Match.h"
#include "game/rules/Position.h"
#include "game/rules/TurnPolicy.h"

// The view and input of one Match (game/rules): it draws the match, animates the moves it is
// told of, turns touches into moves and steps the match by the turn policy. The match is the
// only home of the seats, the position and the counters; the members that read or change them
// delegate to it.
//
// Ownership: the board owns its match, which its seats' nodes share; boardSprite,
// touchPointer and curPlayerTag are children (the pointers are non-owning); gridNodes,
// chessList, playerList, reachablePaths and doneMarks hold one reference per entry;
// selectedChess is non-owning. Seats and pieces are also children of boardSprite.
class HintGlow;
class LastMoveMarks;

class GameBoard : public engine::Node {
 public:
  // A computer's move starts no sooner than this after the previous move ended, so that a
  // player can follow a table of computers. The match itself is not slowed (HeadlessMatch).
  static constexpr float computerMovePause = 0.5f;
  // The computer thinks a slice of its search a frame, from the start of that pause; only an
  // Expert's search may hold the move back longer, and no longer than this after it began.
  static constexpr float expertThinkingLimit = 1.5f;

  static constexpr const std::int32_t (&neighbor_offsets)[6][2] = board_tables::neighbor_offsets;
  static constexpr const std::int32_t (&area_grids)[kSeatCount][kAreaHoleCount][2] =
      board_tables::area_grids;
  static constexpr const float (&grid_positions)[kGridSize][kGridSize][2] =
      board_tables::grid_positions;
  static constexpr const float (&player_pos_ratios)[kSeatCount][2] =
      board_tables::player_pos_ratios;

  // Autoreleased, or null when the setup fails.
  static GameBoard* create();
  bool init() override;

  virtual int getGameState() const { return gameState; }
  virtual int getGameStep() const { return match->gameStep(); }
  virtual int getFinishGameCount() const { return match->finishGameCount(); }
  virtual int getStartPlayerIndex() const { return match->startPlayerIndex(); }
  virtual int getCurPlayerIndex() const { return match->curPlayerIndex(); }
  // The match this board shows.
  const Match& getMatch() const { return *match; }

  // Geometry (GameBoardGrid.cpp).
  static int convertGridXYToIndex(int x, int y) { return holeIndex(x, y); }
  static void convertGridIndexToXY(int index, int& x, int& y);
  static int convertPlayerIndexToTargetIndex(int seatIndex) { return targetSeat(seatIndex); }
  bool isGridOnBoard(int x, int y) const;
  int getGridStatus(int x, int y) const;
  // Callers pass cells inside 0..16; any other cell gives (0, 0).
  engine::Vec2 getGridPosition(int x, int y) const;
  void resetBoardGridStatus();
  void initBoardGrid();

  // Seats and pieces of a new match (GameBoardPieces.cpp).
  void initPlayerAndChess();

  // Move search (GameBoardMoves.cpp); reads the grid status array only.
  engine::RefIntMap<MovePath> getChessReachablePath(const Chess* piece) const;
  void findAllJumpPath(int originX, int originY, const MovePath* path, int x, int y,
                       engine::RefIntMap<MovePath>& map) const;
  bool isAllEmptyGrid(int x, int y, int dx, int dy, int count) const;
  Chess* getChessByGridXY(int x, int y) const;
  engine::RefList<Chess> getChessByPlayerIndex(int seatIndex) const;

  // Ratings of the computer player over the board's position (GameBoardComputer.cpp); the
  // choice itself is chooseComputerMove (ComputerPlayer.h), which needs no board.
  // The best move of one piece, taken in ascending grid index; null for an empty map. The path
  // stays alive until the autorelease pool drains.
  MovePath* findBestMovePath(engine::RefIntMap<MovePath> moves, int seatIndex) const;
  // Gain of A's move minus gain of B's move; negative when B's move is better.
  int compareTwoPath(const Chess* pieceA, const MovePath* pathA, const Chess* pieceB,
                     const MovePath* pathB, int seatIndex) const;
  int countStepToEmptyTarget(int x, int y, int seatIndex) const;
  int countStepAllOutsideChess(int x, int y, int seatIndex) const;
  bool isChessInArea(int x, int y, int areaIndex) const;
  engine::RefList<Chess> getInnerChessByAreaIndex(int areaIndex, int seatIndex) const;

  // Board state string (GameBoardState.cpp).
  std::string getBoardData() const;
  void setBoardData(std::string text);
  // The match read from a board state string, or, when it was rejected, a new match from the
  // stored seat types (the stored string is dropped, and the log says why).
  void resumeMatch(const std::optional<Match>& stored, const std::string& fault);

  // Turn cycle (game/board/GameBoardTurns.cpp). The match screen calls boardLoop every 0.1 s.
  void boardLoop(float dt);
  void setGameState(GameState state);
  void sendChesses();
  void turnToNextPlayer();
  void changeCurPlayerState(PlayerState state);
  bool isPlayerFinishGame(int seatIndex) const;
  void setPlayerDone(int seatIndex, int step, int place);
  bool isGameOver() const;
  bool isAllLeftPlayerIsAI() const;
  void gameOverHandler();
  bool isAllChessOnBoard() const;
  void pauseGame();
  void resumeGame();
  void restartGame();
  void resetGameBoard();
  void resetPlayers();
  bool getIsPaused() const { return isPaused; }
  // The counters and the seats as the turn cycle sees them (game/rules/TurnCycle.h).
  MatchTurns captureTurns() const { return match->turns(); }
  float getStateTime() const { return stateTime; }

  // What the match screen hears from the board; every member may stay empty.
  //   showResult: the board entered GS_SHOW_RESULT, about a second after the match was
  //     settled; the screen opens the result panel (its restart calls restartGame()).
  //   stepChanged: the round count shown on screen changed (also back to 0 on a restart).
  //   noMoveNotice: a human seat had no move at all and passes its turn.
  struct Listener {
    std::function<void()> showResult;
    std::function<void(int step)> stepChanged;
    std::function<void(int seatIndex)> noMoveNotice;
    // Every rival has finished and a person plays on alone: asked once a match whether to
    // finish now (finishLonePerson) or play on.
    std::function<void()> lonePersonQuestion;
    // The board was paused (true), or goes on after a resume or a restart (false): while
    // paused it does nothing, so the screen's loop may rest too.
    std::function<void(bool paused)> pausedChanged;
  };
  void setListener(Listener listener) { boardListener = std::move(listener); }
  // The lone person stops now, placed last; the match is settled as when every seat has
  // finished. False when the person is not alone or the match is not being played.
  bool finishLonePerson();

  // A computer seat on turn takes its turn policy step: it moves, or passes when walled in
  // (game/board/GameBoardSeatTurn.cpp). The choice is thought out at once; the turn cycle
  // thinks in slices instead (GameBoardThinking.cpp).
  void playerAIHandler();

  // The computer's choice under way for the seat on turn, fed a slice a frame; not started
  // while no computer is to choose.
  const SlicedChoice& getComputerChoice() const { return computerChoice; }
  // The frame's slice of thinking; the board schedules it every frame while it is in the
  // running scene and not paused (a paused board does nothing a frame, so the loop may sleep).
  void thinkOnFrame(float dt);

  // The best-move hint (GameBoardHint.cpp): a person on turn, with no move under way, may ask
  // what the Hard level would play; it is thought out a slice a frame, and then the piece and
  // its hole glow for HintGlow::kShowSeconds. Asked again only once the answer is in.
  static constexpr ComputerLevel hintLevel = CL_HARD;
  bool canAskHint() const;
  bool askHint();
  const SlicedChoice& getHintChoice() const { return hintChoice; }
  HintGlow* getHintGlow() const { return hintGlow; }

  // Undo (game/board/GameBoardUndo.cpp): while the match is played and no move is under way,
  // the last person's move and every move after it are taken back (Match::takeBackToPerson), and
  // the board shows the match as it was.
  bool canUndo() const;
  bool undoMove();

  // Board input (game/board/GameBoardInput.cpp).
  void onEnter() override;
  void onExit() override;
  bool onTouchBeganHandler(const engine::Touch& touch, const engine::TouchEvent& event);
  void onTouchMovedHandler(const engine::Touch& touch, const engine::TouchEvent& event);
  void onTouchEndedHandler(const engine::Touch& touch, const engine::TouchEvent& event);
  void onTouchCancelledHandler(const engine::Touch& touch, const engine::TouchEvent& event);
  bool isCanTouchBoard() const;
  // The seat on turn is done and a person is next: the turn passes now rather than at the next
  // step of the turn cycle, as a touch of that person asks for it. False when nothing passed.
  bool handOnToPersonNow();
  // The cell whose table position is nearest; ties go to the smaller x, then the smaller y.
  std::pair<float, float> convertPositionToGrid(engine::Vec2 position) const;
  void adjustTouchPosition(engine::Vec2 position);
  // The tap logic; true only when a move was started.
  bool onBoardTouchHandler(int x, int y);

  // Move animation and redrawing (game/board/GameBoardMotion.cpp).
  void moveChess(Chess* piece, const MovePath* path);
  void chessMoveEndHandler(Chess* piece, int x, int y);
  void updateChessGrid(Chess* piece, int x, int y);
  void updateBoardView();
  void resetAllGridNode();

  // Read access for the match screen and tests.
  engine::Sprite* getBoardSprite() const { return boardSprite; }
  engine::Sprite* getTouchPointer() const { return touchPointer; }
  engine::Sprite* getCurPlayerTag() const { return curPlayerTag; }
  // The last move's marks; they stay until the next move starts.
  LastMoveMarks* getLastMoveMarks() const { return lastMoveMarks; }
  const engine::RefIntMap<BoardGrid>& getGridNodes() const { return gridNodes; }
  const engine::RefList<Chess>& getChessList() const { return chessList; }
  const engine::RefList<Player>& getPlayerList() const { return playerList; }
  const std::int32_t* getGridStatusArray() const { return match->position().statusArray(); }
  // The match's position; the pieces' nodes show it, entry i of the position being
  // chessList[i].
  const Position& getBoardPosition() const { return match->position(); }
  // Index of the piece in chessList (and in the position), or -1.
  int getChessIndex(const Chess* chess) const;

  // Replaces the pieces by one node per piece of the position, in its order: a piece on the
  // board stands on its hole, one off the board waits at the start point for the deal. The
  // seats are left as they are. Not checked for consistency, so tests may show a few pieces.
  void loadPosition(const Position& position);
  Chess* getSelectedChess() const { return selectedChess; }
  const engine::RefIntMap<MovePath>& getReachablePaths() const { return reachablePaths; }
  const engine::RefIntMap<engine::Sprite>& getDoneMarks() const { return doneMarks; }

 protected:
  GameBoard() = default;
  ~GameBoard() override = default;

  GameState gameState = GS_WAIT_DEAL;
  // Never null; replaced in place, so the seats' nodes keep showing it.
  std::shared_ptr<Match> match = std::make_shared<Match>();
  engine::Sprite* boardSprite = nullptr;
  engine::RefIntMap<BoardGrid> gridNodes;
  engine::RefList<Chess> chessList;
  engine::Sprite* touchPointer = nullptr;
  Chess* selectedChess = nullptr;
  engine::RefIntMap<MovePath> reachablePaths;
  engine::RefList<Player> playerList;
  engine::Sprite* curPlayerTag = nullptr;
  engine::RefIntMap<engine::Sprite> doneMarks;
  float stateTime = 0;
  bool isPaused = false;

  // The start point of new pieces in boardSprite's space, below the visible screen.
  engine::Vec2 pieceStartPoint() const;

  // The nodes show the match (GameBoardPosition.cpp). Indices are positions in chessList,
  // which are the positions of the match's pieces.
  // The board shows `shown` from now on: new seat and piece nodes (a piece on the board stands
  // on its hole, one off the board waits at the start point), and LevelData takes its roster.
  void showMatch(const Match& shown);
  // One piece node per piece of the match, in its order.
  void makePieceNodes();
  // The piece lands on `hole` in the deal.
  void landChess(int index, int hole);
  // Every piece node takes its hole and whether it is on the board from the match.
  void showPieceHoles();
  // Every piece removed from the board picture and from the list.
  void removeAllChess();
  // LevelData takes the places and rounds of every finished seat.
  void recordResults() const;
  // Debug builds: the match is sound and every piece node shows its entry.
  void checkBoardPosition() const;

 private:
  // One step of the turn policy (game/rules/TurnPolicy.h) for the seat on turn.
  void takeTurnStep(TurnStep step);
  // The computer's move, animated; played into the match when it lands.
  void playComputerMove(const ComputerMove& move);
  // A walled-in seat passes; a person hears why.
  void passWithoutMove();
  // The seat on turn, or null when the index is out of the list.
  Player* currentPlayer() const;
  void clearSelection();
  void reportStep();
  // Only the avatar of the seat on turn is ringed, and only while the match is played.
  void showSeatOnTurn();
  // Marks the move that just ended, from the holes noted when it started.
  void markLastMove(int seatIndex);
  // The computer on turn moves once its pause is over and its choice is thought out.
  void takeComputerChoice();
  // Every choice under way is forgotten, and the hint's glow goes: the turn it was for has gone
  // (undo, restart, pause, a move).
  void dropThinking();
  // Thinking a slice a frame, on or off.
  void thinkOnFrames(bool on);
  void thinkAboutHint(float dt);
  void showHint(const ComputerMove& move);
  void clearHint();

  // Asks the lone-person question once a match, when the person left alone is on turn.
  void askLonePersonOnce();

  Listener boardListener;
  bool lonePersonAsked = false;
  int reportedStep = 0;
  LastMoveMarks* lastMoveMarks = nullptr;  // non-owning: a child of boardSprite
  // The holes of the move under way, its start first.
  std::vector<int> movingHoles;
  float sinceMoveEnd = computerMovePause;
  // Every seat of the shown match had finished when it was read: its end counts no record.
  bool settledWhenRead = false;
  SlicedChoice computerChoice;
  SlicedChoice hintChoice;
  HintGlow* hintGlow = nullptr;  // non-owning: a child of boardSprite
  float hintShownFor = 0;
};
