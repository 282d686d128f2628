/*
 * Puts the match screen together and keeps it in step with the board. init makes the board once
 * and lays the rows out round it; a repeating timer then runs gameLoop, which advances the board
 * first and afterwards reads its state to store the match and refresh the caption, the buttons and
 * the round number. Panels stop that timer indirectly: they pause the board, whose listener calls
 * runLoop, so a pause needs its matching resume even when the panel cannot be shown. The pointers
 * to the row widgets may be null, and layOutAgain replaces them.
 */
#include "game/match/GameLayer.h"

#include <algorithm>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"
#include "engine/render/CachedNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"
#include "engine/ui/ToggleButton.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/framework/BasePanel.h"
#include "game/match/GameOverPanel.h"
#include "game/match/MatchLayout.h"
#include "game/match/MatchLinks.h"
#include "game/match/PausePanel.h"
#include "game/match/ReplayView.h"
#include "game/match/TurnCaption.h"
#include "game/services/Palette.h"
#include "game/services/PlatformHandler.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/QXTextManager.h"
#include "game/services/QXToastManager.h"
#include "game/services/QXTools.h"
#include "game/services/ResourceNames.h"
#include "game/services/TextDirection.h"
#include "game/widgets/GameLogic.h"

namespace {

// The one name under which runLoop schedules, looks up and removes the timer.
constexpr const char* kLoopKey = "gameLoop";
constexpr const char* kTag = "match";
constexpr engine::Rgba kTitleOutline{90, 37, 29, 255};
// Dark enough against its white outline and the pink beyond it.
constexpr engine::Rgba kStepColor{170, 45, 8, 255};

constexpr std::uint8_t kDisabledOpacity = 110;
// The hint button's place under the board, as a fraction of the width: beside undo at 0.12.
constexpr float kHintColumn = 0.285f;

// Turns the button's images round their middle, for texts that run right to left.
void mirrorImages(engine::SpriteButton* button) {
  for (engine::Node* image : {button->normalImage(), button->pressedImage()}) {
    // A negative scale flips an image about its anchor. One anchored at its left edge, 80 wide at
    // x 0, would then cover -80 to 0; the shift by its width brings it back to 0 to 80.
    if (image == nullptr)
      continue;
    // Taken while the scale is still positive, since the shift needs a positive width.
    const float width = image->contentSize().width * image->scale();
    image->setScaleX(-image->scale());
    image->setPosition(image->position().x + width, image->position().y);
  }
}

// A button that cannot act now is faded and answers nothing.
void showEnabled(engine::SpriteButton* button, bool enabled) {
  if (button == nullptr)
    return;
  // gameLoop comes here at each step, so a button already in the right state is left alone. The
  // opacity is compared as well as the flag, so that a button whose flag matches but whose fading
  // does not is still brought in line.
  if (enabled == button->isEnabled() && button->opacity() == (enabled ? 255 : kDisabledOpacity))
    return;
  button->setEnabled(enabled);
  button->setOpacity(enabled ? 255 : kDisabledOpacity);
}

// Gives 0 when the frame cannot be had; the layout is then computed as if the buttons had no
// height.
float iconButtonHeight() {
  // Measured from a sprite made only for that purpose.
  engine::Handle<engine::Sprite> probe(engine::Sprite::fromFrame(res::frame::kIconBtnBg));
  return probe ? probe->contentSize().height : 0;
}

}  // namespace

GameLayer::GameLayer() {
  listenKeyBack = true;
}

GameLayer* GameLayer::create() {
  return engine::createAutoreleased(new GameLayer());
}

// A missing board does not make this fail: the rows are still laid out, which is why the other
// methods test gameBoard before using it.
bool GameLayer::init() {
  if (!BaseLayer::init())
    return false;
  // The background and the board picture are drawn once and kept; the pieces, marks and
  // hints on the board are drawn over them every frame.
  backdrop = engine::CachedNode::create(engine::Stage::instance().visibleSize());
  addChild(backdrop);
  background = addWindowBackground(res::image::kGameBg, backdrop);

  gameBoard = createBoard();
  if (gameBoard == nullptr) {
    engine::Log::error(kTag, "the board could not be made; the screen shows no match");
  } else {
    backdrop->addChild(gameBoard);
    if (engine::Sprite* picture = gameBoard->getBoardSprite())
      picture->setChildrenLive(true);
    GameBoard::Listener listener;
    // The callbacks keep a bare pointer to this layer, so the board must not report anything once
    // the layer is gone.
    listener.showResult = [this] { openResultPanel(); };
    // A walled-in human seat passes; without a word the player would wait for nothing.
    listener.noMoveNotice = [](int) {
      QXToastManager::showToastWithPlist("str_no_move", noMoveToastSeconds);
    };
    listener.lonePersonQuestion = [this] { askLonePerson(); };
    // A paused match has no timer left, so the screen costs nothing while it stands.
    listener.pausedChanged = [this](bool paused) { runLoop(!paused); };
    gameBoard->setListener(std::move(listener));
  }
  layOutRows();
  return true;
}

// Runs from init and again from each layOutAgain. Whatever it adds to the layer has to go through
// addRowNode, or the next layout would leave the old one standing beside the new.
void GameLayer::layOutRows() {
  const engine::Size window = engine::Stage::instance().visibleSize();
  const float boardHeight = gameBoard ? gameBoard->contentSize().height : 0;
  const MatchLayout layout =
      MatchLayout::compute(window.height, iconButtonHeight(), boardHeight,
                           PlatformHandler::decodeSetting(1), PlatformHandler::isBangsScreen());
  if (gameBoard)
    gameBoard->setPosition(0.5f * window.width, layout.boardY);
  // Kept for openResultPanel, which hands both heights to a replay made much later.
  rowTop = layout.top;
  rowLow = layout.low;
  addButtons(layout.top, layout.low);
  addRoundHeader(layout.top);
  addTurnCaption(layout.low);
}

void GameLayer::layOutAgain() {
  // The board and its match stay as they are, moves in flight and choices being thought
  // included; what is placed by the window's size is placed again.
  if (backdrop != nullptr)
    backdrop->setContentSize(engine::Stage::instance().visibleSize());
  fitWindowBackground(background);
  // Removal may free a node, and the buttons go with their menu. The list and the five pointers
  // below are therefore cleared before anything reads them again; layOutRows fills them anew, and
  // one whose widget cannot be made stays null.
  for (engine::Node* node : rowNodes)
    node->removeFromParent();
  rowNodes.clear();
  stepLabel = nullptr;
  soundSwitch = nullptr;
  turnCaption = nullptr;
  undoButton = nullptr;
  hintButton = nullptr;
  layOutRows();
  // gameLoop would fill the new caption too, but its timer is off while the match is paused.
  showTurnCaption();
}

// Takes direct children of the layer only. The buttons are not listed one by one, because removing
// their menu removes them.
void GameLayer::addRowNode(engine::Node* node) {
  addChild(node);
  rowNodes.push_back(node);
}

// Virtual, so that a subclass can supply its own board; init calls it rather than the constructor,
// where an override would not be reached.
GameBoard* GameLayer::createBoard() {
  return GameBoard::create();
}

// The columns are fractions of the window's width: on a window 1000 wide, pause and undo stand at
// 120, the hint button at 285, help and sound at 880. A button that cannot be made is left out and
// the others keep their places.
void GameLayer::addButtons(float top, float low) {
  const float width = engine::Stage::instance().visibleSize().width;
  engine::ButtonMenu* menu = engine::ButtonMenu::create();
  if (menu == nullptr)
    return;
  addRowNode(menu);
  if (engine::SpriteButton* pause =
          GameLogic::createIconScaleBtn(res::frame::kIconBtnBg, res::frame::kIconPause, "")) {
    pause->setPosition(0.12f * width, top);
    pause->setCallback([this](engine::MenuButton* sender) { onPause(sender); });
    menu->addChild(pause);
  }
  if (engine::SpriteButton* help =
          GameLogic::createIconScaleBtn(res::frame::kIconBtnBg, res::frame::kIconHelp, "")) {
    help->setPosition(0.88f * width, low);
    help->setCallback([this](engine::MenuButton* sender) { onHelp(sender); });
    menu->addChild(help);
  }
  undoButton = GameLogic::createIconScaleBtn(res::frame::kIconBtnBg, res::frame::kIconUndo, "");
  if (undoButton != nullptr) {
    if (textsRunRightToLeft())
      mirrorImages(undoButton);
    undoButton->setPosition(0.12f * width, low);
    undoButton->setCallback([this](engine::MenuButton* sender) { onUndo(sender); });
    // Set on undo and hint only, the two buttons that showEnabled fades.
    undoButton->setPassOpacity(true);
    menu->addChild(undoButton);
    // Sets the state at once, since no loop step follows while the board is paused.
    showUndo();
  }
  // Beside undo, on the same side whichever way the texts run; the bulb needs no mirroring.
  hintButton = GameLogic::createIconScaleBtn(res::frame::kIconBtnBg, res::frame::kIconHint, "");
  if (hintButton != nullptr) {
    hintButton->setPosition(kHintColumn * width, low);
    hintButton->setCallback([this](engine::MenuButton* sender) { onHint(sender); });
    hintButton->setPassOpacity(true);
    menu->addChild(hintButton);
    showHintButton();
  }
  soundSwitch = GameLogic::createSoundBtn(res::frame::kIconBtnBg, res::frame::kIconSoundOn,
                                          res::frame::kIconSoundOff, "", "");
  if (soundSwitch != nullptr) {
    soundSwitch->setPosition(0.88f * width, top);
    // Index 0 is sound on and 1 is off, the order in which the two icons are passed above; onSound
    // reads the index the same way.
    soundSwitch->setSelectedIndex(QXSoundEngine::getInstance()->isSoundEnable() ? 0 : 1);
    soundSwitch->setCallback([this](engine::MenuButton* sender) { onSound(sender); });
    menu->addChild(soundSwitch);
  }
}

void GameLayer::addRoundHeader(float top) {
  QXTextManager* texts = QXTextManager::getInstance();
  const HeaderPlacement header = HeaderPlacement::compute(
      engine::Stage::instance().visibleSize().width, top, textsRunRightToLeft());
  if (engine::Label* title = QXLabelUtils::createLabelWithSizeColorAndOutline(
          texts->getStringByName("str_step"), 40, palette::kWhite, 4, kTitleOutline, "")) {
    title->setAnchorPoint(header.titleAnchor);
    title->setPosition(header.titlePosition);
    addRowNode(title);
  }
  // Starts from shownStep, not from the board: gameLoop rewrites the label only when the board's
  // step differs from shownStep, so a counter rebuilt with any other number would stay wrong until
  // the next round.
  stepLabel = QXLabelUtils::createLabelWithSizeColorAndOutline(
      QXTools::qxIntToStr(shownRound(shownStep), -1), 40, kStepColor, 4, palette::kWhite, "");
  if (stepLabel != nullptr) {
    stepLabel->setAnchorPoint(header.valueAnchor);
    stepLabel->setPosition(header.valuePosition);
    addRowNode(stepLabel);
  }
}

void GameLayer::addTurnCaption(float low) {
  if (gameBoard == nullptr)
    return;
  int people = 0;
  for (const SeatTurn& seat : gameBoard->getMatch().seats())
    people += seat.playerType == PT_HUMAN ? 1 : 0;
  // turnCaption stays null here, and showTurnCaption then does nothing.
  if (people < 2)
    return;
  const float width = engine::Stage::instance().visibleSize().width;
  // Between the hint button and help.
  const float button = iconButtonHeight();
  // With a window 1000 wide and buttons 100 high, taken as their width too, the gap runs from 285
  // + 50 = 335 to 880 - 50 = 830. The caption gets 0.92 of these 495, about 455, centred at 582.5.
  const float left = kHintColumn * width + 0.5f * button;
  const float right = 0.88f * width - 0.5f * button;
  turnCaption = TurnCaption::create(0.92f * (right - left));
  if (turnCaption == nullptr)
    return;
  turnCaption->setPosition(0.5f * (left + right), low);
  addRowNode(turnCaption);
}

void GameLayer::showTurnCaption() {
  if (turnCaption == nullptr || gameBoard == nullptr)
    return;
  const SeatTurn* seat =
      gameBoard->getGameState() == GS_PLAYING ? gameBoard->getMatch().seatOnTurn() : nullptr;
  // -1 stands for no seat: the match is not being played, or nobody is on turn.
  turnCaption->show(seat != nullptr ? seat->seatIndex : -1);
}

void GameLayer::onEnter() {
  BaseLayer::onEnter();
  // Comes after the base class, because runLoop starts the timer only when isRunning() holds. A
  // board that is still paused keeps its timer off until it is resumed.
  runLoop(gameBoard == nullptr || !gameBoard->getIsPaused());
}

void GameLayer::onExit() {
  runLoop(false);
  BaseLayer::onExit();
}

// Asking twice for the timer changes nothing, as the second call finds the key scheduled. A
// request to start it while the layer is not running is dropped; onEnter decides again from the
// board's pause state.
void GameLayer::runLoop(bool on) {
  if (!on)
    unschedule(kLoopKey);
  else if (isRunning() && !isScheduled(kLoopKey))
    schedule(
        kLoopKey, [this](float dt) { gameLoop(dt); }, loopInterval);
}

void GameLayer::gameLoop(float dt) {
  // A result put off by an open panel is tried again here, ahead of the board's own step.
  if (resultPending)
    openResultPanel();
  if (gameBoard == nullptr)
    return;
  // The board moves first, so that storing and refreshing below see the state this step has
  // produced.
  gameBoard->boardLoop(dt);
  storeSettledTurn();
  showTurnCaption();
  showUndo();
  showHintButton();
  const int step = gameBoard->getGameStep();
  if (step != shownStep) {
    shownStep = step;
    if (stepLabel != nullptr)
      stepLabel->setString(QXTools::qxIntToStr(shownRound(step), -1));
  }
}

void GameLayer::storeMatch() {
  if (gameBoard == nullptr)
    return;
  GameData::getInstance()->setInCompleteGame(gameBoard->getBoardData(), gameBoard->getMatch());
}

// Called from gameLoop only, after its null check, so gameBoard is used here untested.
void GameLayer::storeSettledTurn() {
  if (gameBoard->getGameState() != GS_PLAYING || gameBoard->getGameStep() < 2)
    return;
  const Match& match = gameBoard->getMatch();
  const SeatTurn* onTurn = match.seatOnTurn();
  // Only a turn whose seat is still waiting to move is stored. In another state this step returns
  // without touching storedTurn, and a later step tries again.
  if (onTurn == nullptr || onTurn->state != PS_WAIT_MOVE)
    return;
  // The loop passes here about ten times a second, so these three numbers tell whether there is
  // anything new. With {3, 1, 9} stored, the same values write nothing; {3, 2, 10}, after one more
  // move, stores the match once.
  const std::array<int, 3> turn{match.gameStep(), match.curPlayerIndex(),
                                static_cast<int>(match.history().size())};
  if (turn == storedTurn)
    return;
  storedTurn = turn;
  storeMatch();
}

// The sender is not used, so onLayerKeyBack can pass null.
void GameLayer::onPause(engine::Node* /*sender*/) {
  if (BasePanel::isPanelShown())
    return;
  playClick();
  storeMatch();
  if (gameBoard)
    gameBoard->pauseGame();
  openPausePanel();
}

// Expects the board to be paused already: onPause has done it, and nothing resumes it on the way
// through the restart question and back.
void GameLayer::openPausePanel() {
  PausePanel* panel = PausePanel::create();
  if (panel != nullptr) {
    panel->setContinueCallback([this] {
      if (gameBoard)
        gameBoard->resumeGame();
    });
    panel->setRestartCallback([this] { askToRestart(); });
  }
  // A panel that did not open offers no button to go on with, so without this resume the board
  // would stay frozen.
  if (panel == nullptr || !panel->showPanel()) {
    engine::Log::error(kTag, "the pause panel could not be shown; the match goes on");
    if (gameBoard)
      gameBoard->resumeGame();
  }
}

void GameLayer::askToRestart() {
  // A restart throws the match away: it is asked first, and "no" goes back to the pause.
  BasePanel* question = MatchLinks::createQuestion({"restart_question", "str_restart", "str_cancel",
                                                    [this] {
                                                      if (gameBoard)
                                                        gameBoard->restartGame();
                                                    },
                                                    [this] { openPausePanel(); }});
  if (question == nullptr || !question->showPanel()) {
    engine::Log::error(kTag, "the restart question could not be shown; the match restarts");
    if (gameBoard)
      gameBoard->restartGame();
  }
}

void GameLayer::askLonePerson() {
  if (gameBoard == nullptr)
    return;
  gameBoard->pauseGame();
  BasePanel* question =
      MatchLinks::createQuestion({"lone_person_question", "str_finish_now", "str_play_on",
                                  [this] {
                                    if (gameBoard == nullptr)
                                      return;
                                    // The pause was only for the question; it is lifted before the
                                    // board is told to finish the match.
                                    gameBoard->resumeGame();
                                    gameBoard->finishLonePerson();
                                  },
                                  [this] {
                                    if (gameBoard)
                                      gameBoard->resumeGame();
                                  }});
  // Without the question the person plays on, as before it existed.
  if (question == nullptr || !question->showPanel())
    gameBoard->resumeGame();
}

void GameLayer::onHelp(engine::Node* /*sender*/) {
  if (BasePanel::isPanelShown())
    return;
  playClick();
  if (gameBoard)
    gameBoard->pauseGame();
  BasePanel* panel = MatchLinks::createHelpPanel();
  if (panel != nullptr) {
    // Tied to the panel's removal, not to one of its buttons.
    panel->setRemoveCallback([this] {
      if (gameBoard)
        gameBoard->resumeGame();
    });
  }
  if (panel == nullptr || !panel->showPanel()) {
    if (gameBoard)
      gameBoard->resumeGame();
  }
}

void GameLayer::onUndo(engine::Node* /*sender*/) {
  if (BasePanel::isPanelShown() || gameBoard == nullptr)
    return;
  playClick();
  gameBoard->undoMove();
  // Refreshed now instead of up to 0.1 s later, at the next step.
  showTurnCaption();
  showUndo();
}

void GameLayer::showUndo() {
  showEnabled(undoButton, gameBoard != nullptr && gameBoard->canUndo());
}

void GameLayer::onHint(engine::Node* /*sender*/) {
  if (BasePanel::isPanelShown() || gameBoard == nullptr)
    return;
  playClick();
  gameBoard->askHint();
  showHintButton();
}

void GameLayer::showHintButton() {
  showEnabled(hintButton, gameBoard != nullptr && gameBoard->canAskHint());
}

void GameLayer::onSound(engine::Node* /*sender*/) {
  // Comes before the setting changes, so the click is asked for under the old one: switching the
  // sound off can still be heard.
  playClick();
  // Relies on the switch having moved to its new index before it calls back. Without a switch the
  // sound counts as on.
  const bool enabled = soundSwitch == nullptr || soundSwitch->selectedIndex() != 1;
  QXSoundEngine::getInstance()->setSoundEnable(enabled);
}

void GameLayer::onLayerKeyBack() {
  onPause(nullptr);
}

void GameLayer::onAppBackground() {
  // The same threshold as in storeSettledTurn; onPause, by contrast, stores in any round.
  if (gameBoard == nullptr || gameBoard->getGameStep() < 2)
    return;
  storeMatch();
}

void GameLayer::openResultPanel() {
  // A panel still shrinking away would block the new one's handlers; try again next step.
  if (BasePanel::isPanelShown()) {
    resultPending = true;
    return;
  }
  // Cleared before the panel is made, so a panel that fails is logged once and not tried again at
  // every step.
  resultPending = false;
  GameOverPanel* panel = GameOverPanel::create();
  if (panel != nullptr) {
    panel->setRestartCallback([this] {
      if (gameBoard)
        gameBoard->restartGame();
    });
    // A match without moves has nothing to play back, so its panel gets no replay button.
    if (gameBoard != nullptr && !gameBoard->getMatch().history().empty()) {
      panel->setReplayMaker([this]() -> ReplayView* {
        if (gameBoard == nullptr)
          return nullptr;
        // Made only when the replay is asked for, from the match as the board holds it then. The
        // board's position and the row heights let the view stand where the board and its buttons
        // stand.
        return ReplayView::create(gameBoard->getMatch(), {gameBoard->position(), rowTop, rowLow});
      });
    }
  }
  if (panel == nullptr || !panel->showPanel())
    engine::Log::error(kTag, "the result panel could not be shown");
}
