#pragma once

#include <array>
#include <vector>

#include "game/framework/BaseLayer.h"
#include "game/services/QXDataChangeListener.h"

class GameBoard;
class TurnCaption;
namespace engine {
class CachedNode;
class Label;
class Sprite;
class Node;
class SpriteButton;
class ToggleButton;
}  // namespace engine

// The match screen: background, board, the top row (pause, round counter, sound) and the help
// button. It drives the board every 0.1 s, freezes it while a panel is open and keeps the
// unfinished match when the pause panel opens or the application goes to the background.
class GameLayer : public BaseLayer, public QXDataChangeListener {
 public:
  static constexpr float loopInterval = 0.1f;
  static constexpr float noMoveToastSeconds = 2.0f;

  // The round the counter shows: the first move of a new match is made in round 0 of the count,
  // which the players know as round 1.
  static int shownRound(int step) { return step < 1 ? 1 : step; }

  // Autoreleased, or null when the setup fails.
  static GameLayer* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void onLayerKeyBack() override;
  // From round 2 on the match is stored as the pause stores it; no panel opens.
  void onAppBackground() override;
  void layOutAgain() override;

  void gameLoop(float dt);
  // The timer of gameLoop, on or off (off while the board is paused).
  void runLoop(bool on);
  void onPause(engine::Node* sender);
  void onHelp(engine::Node* sender);
  // Takes back the last person's move and the computers' moves after it.
  void onUndo(engine::Node* sender);
  // Asks the board for the best move of the person on turn.
  void onHint(engine::Node* sender);
  void onSound(engine::Node* sender);
  // Every rival has finished: the person left alone is asked whether to finish now, placed
  // last, or to play on. The board waits meanwhile.
  void askLonePerson();

  GameBoard* getGameBoard() const { return gameBoard; }
  engine::Label* getStepLabel() const { return stepLabel; }
  engine::ToggleButton* getSoundSwitch() const { return soundSwitch; }
  // Under the board, opposite the help button; disabled while there is nothing to undo.
  engine::SpriteButton* getUndoButton() const { return undoButton; }
  // Beside undo; faded and not answering unless a person on turn may ask for a hint.
  engine::SpriteButton* getHintButton() const { return hintButton; }
  // Null unless two or more people play the match.
  TurnCaption* getTurnCaption() const { return turnCaption; }

 protected:
  GameLayer();
  ~GameLayer() override = default;

  // Autoreleased, or null when it cannot be made.
  virtual GameBoard* createBoard();

 private:
  // The board's place and the rows above and below it, from the window's size.
  void layOutRows();
  // A child of the layer that the next layout makes anew.
  void addRowNode(engine::Node* node);
  void addButtons(float top, float low);
  void addRoundHeader(float top);
  // Between the buttons under the board, when two or more people play.
  void addTurnCaption(float low);
  void showTurnCaption();
  void showUndo();
  void showHintButton();
  // Stores the board state string (empty in the first round and once the match is settled).
  void storeMatch();
  // From the second round on the match is stored after every turn change, as a pause stores
  // it: a page that closes or a process that is ended without warning keeps its last move.
  void storeSettledTurn();
  // The result panel; again at the next step while another panel is still closing. (The
  // records were counted when the match was settled.)
  void openResultPanel();
  // The pause panel over the frozen board; its restart asks first (askToRestart).
  void openPausePanel();
  void askToRestart();

  GameBoard* gameBoard = nullptr;
  engine::CachedNode* backdrop = nullptr;  // non-owning: a child of the layer
  engine::Sprite* background = nullptr;    // non-owning: a child of the backdrop
  // The buttons, the round header and the turn caption, placed by the window's size.
  std::vector<engine::Node*> rowNodes;  // non-owning: children of the layer
  // The heights of the rows above and below the board, where a replay puts its own.
  float rowTop = 0;
  float rowLow = 0;                             // non-owning: a child of the layer
  engine::Label* stepLabel = nullptr;           // non-owning: a child of the layer
  engine::ToggleButton* soundSwitch = nullptr;  // non-owning: in the layer's button menu
  TurnCaption* turnCaption = nullptr;           // non-owning: a child of the layer
  engine::SpriteButton* undoButton = nullptr;   // non-owning: in the layer's button menu
  engine::SpriteButton* hintButton = nullptr;   // non-owning: in the layer's button menu
  int shownStep = 0;
  // The turn last stored by storeSettledTurn: round, seat-list position and moves played.
  std::array<int, 3> storedTurn{};
  // The board asked for the result while another panel was still closing.
  bool resultPending = false;
};
