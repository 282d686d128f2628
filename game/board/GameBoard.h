#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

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
#include "game/rules/BoardDefs.h"
#include "game/rules/BoardTables.h"
#include "game/rules/Position.h"

struct MatchTurns;

// The node that carries a whole match: the grid, the hole views, the seats and pieces, the
// move search, and (defined with the match flow) the turn cycle and the board input.
//
// Ownership: boardSprite, touchPointer and curPlayerTag are children (the pointers are
// non-owning); gridNodes, chessList, playerList, reachablePaths and doneMarks hold one
// reference per entry; selectedChess is non-owning. Seats and pieces are also children of
// boardSprite.
class GameBoard : public engine::Node {
 public:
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
  virtual int getGameStep() const { return gameStep; }
  virtual int getFinishGameCount() const { return finishGameCount; }
  virtual int getStartPlayerIndex() const { return startPlayerIndex; }
  virtual int getCurPlayerIndex() const { return curPlayerIndex; }

  // Geometry (GameBoardGrid.cpp).
  static int convertGridXYToIndex(int x, int y) { return x * kGridSize + y; }
  static void convertGridIndexToXY(int index, int& x, int& y);
  static int convertPlayerIndexToTargetIndex(int seatIndex) { return (seatIndex + 3) % kSeatCount; }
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

  // Turn cycle (game/match/GameBoardTurns.cpp). The match screen calls boardLoop every 0.1 s.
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
  MatchTurns captureTurns() const;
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
  };
  void setListener(Listener listener) { boardListener = std::move(listener); }

  // The seat on turn: a computer moves, a walled-in seat passes (game/match/GameBoardSeatTurn.cpp).
  void playerAIHandler();

  // Board input (game/match/GameBoardInput.cpp).
  void onEnter() override;
  void onExit() override;
  bool onTouchBeganHandler(const engine::Touch& touch, const engine::TouchEvent& event);
  void onTouchMovedHandler(const engine::Touch& touch, const engine::TouchEvent& event);
  void onTouchEndedHandler(const engine::Touch& touch, const engine::TouchEvent& event);
  void onTouchCancelledHandler(const engine::Touch& touch, const engine::TouchEvent& event);
  bool isCanTouchBoard() const;
  // The cell whose table position is nearest; ties go to the smaller x, then the smaller y.
  std::pair<float, float> convertPositionToGrid(engine::Vec2 position) const;
  void adjustTouchPosition(engine::Vec2 position);
  // The tap logic; true only when a move was started.
  bool onBoardTouchHandler(int x, int y);

  // Move animation and redrawing (game/match/GameBoardMotion.cpp).
  void moveChess(Chess* piece, const MovePath* path);
  void chessMoveEndHandler(Chess* piece, int x, int y);
  void updateChessGrid(Chess* piece, int x, int y);
  void updateBoardView();
  void resetAllGridNode();

  // Read access for the match screen and tests.
  engine::Sprite* getBoardSprite() const { return boardSprite; }
  engine::Sprite* getTouchPointer() const { return touchPointer; }
  engine::Sprite* getCurPlayerTag() const { return curPlayerTag; }
  const engine::RefIntMap<BoardGrid>& getGridNodes() const { return gridNodes; }
  const engine::RefList<Chess>& getChessList() const { return chessList; }
  const engine::RefList<Player>& getPlayerList() const { return playerList; }
  const std::int32_t* getGridStatusArray() const { return boardPosition.statusArray(); }
  // The rules' record of the board; the pieces' nodes show it, entry i of the position being
  // chessList[i].
  const Position& getBoardPosition() const { return boardPosition; }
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
  std::int32_t gameStep = 0;
  std::int32_t finishGameCount = 0;
  std::int32_t startPlayerIndex = 0;
  std::int32_t curPlayerIndex = 0;
  Position boardPosition;  // the grid status and the pieces' holes; the pieces' nodes show it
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

  // Changes of the board go through these, which keep the position and the pieces' nodes in
  // step (GameBoardPosition.cpp). Indices are positions in chessList.
  // A new piece node of the seat, off the board on its hole, appended to chessList and the
  // position; null when its setup fails.
  Chess* addChess(int seatIndex, int x, int y);
  // The piece lands on its hole in the deal.
  void landChess(int index);
  // The piece, on the board, ends a move on (x, y), an empty hole.
  void moveChessInGrid(int index, int x, int y);
  // For a piece off the board: the hole it will land on.
  void setChessHole(int index, int x, int y);
  // Every piece removed from the board picture and from both lists.
  void removeAllChess();
  // Debug builds: the position is consistent and every piece node shows its entry.
  void checkBoardPosition() const;

 private:
  // The turn cycle works on plain values (game/rules/TurnCycle.h): the counters and the
  // seats are copied out, changed and written back, so the members stay the only home.
  void storeTurns(const MatchTurns& turns);
  // The seat on turn, or null when the index is out of the list.
  Player* currentPlayer() const;
  // The seat on turn that still plays, or null: none, or one that has finished, which passes
  // the turn on.
  Player* currentPlayerStillPlaying();
  void clearSelection();
  // A human seat on turn that has finished, or has no move at all, passes.
  void passHumanWithoutMove();
  void reportStep();

  Listener boardListener;
  int reportedStep = 0;
};
