/*
 * Steps through a recorded match and draws the position reached. The buttons and the timer move
 * the MatchReplay, and show() then redraws pieces, mark and labels from it, so the picture keeps
 * no position of its own. init builds the nodes, onEnter adds the touch listener and the timer,
 * and onExit takes both away again. setPlaying keeps the flag, the elapsed time and the toggle's
 * face together, so play is started and stopped through it.
 */
#include "game/match/ReplayView.h"

#include <algorithm>
#include <string>

#include "engine/core/Stage.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"
#include "game/board/BoardPicture.h"
#include "game/board/FrameSprite.h"
#include "game/board/SeatStyle.h"
#include "game/match/GameLayer.h"
#include "game/rules/BoardDefs.h"
#include "game/services/Palette.h"
#include "game/services/QXButtonUtils.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/QXTextManager.h"
#include "game/services/ResourceNames.h"
#include "game/services/TextDirection.h"
#include "game/widgets/GameLogic.h"

namespace {

constexpr engine::Rgba kHeaderOutline{90, 37, 29, 255};
constexpr const char* kPlayTimer = "replay step";
// A piece sits a little right of and below its hole's centre, as on the board.
constexpr engine::Vec2 kPieceOffset{2, -2};

// Undoes holeIndex: hole 40 gives x = 2 and y = 6, since 2 * 17 + 6 = 40. The table is read with x
// first.
engine::Vec2 holePosition(int hole) {
  const int x = hole / kGridSize;
  const int y = hole % kGridSize;
  return {board_tables::grid_positions[x][y][0], board_tables::grid_positions[x][y][1]};
}

std::string text(const char* key) {
  return QXTextManager::getInstance()->getStringByName(key);
}

}  // namespace

ReplayView* ReplayView::create(const Match& match, const Placement& placement) {
  return engine::createAutoreleased(new ReplayView(match, placement));
}

ReplayView::ReplayView(const Match& match, const Placement& where)
    : moves(std::make_unique<MatchReplay>(match)), placement(where) {}

bool ReplayView::init() {
  if (!Node::init())
    return false;
  const engine::Size window = engine::Stage::instance().visibleSize();
  setContentSize(window);
  if (engine::Sprite* background = engine::Sprite::fromFile(res::image::kGameBg)) {
    const engine::Size natural = background->contentSize();
    // The larger ratio covers the window without distortion. A 640 x 960 picture in a 720 x 1280
    // window is scaled by 1.33, not 1.125, and overlaps at the sides. The size check avoids a
    // division by zero.
    if (natural.width > 0 && natural.height > 0)
      background->setScale(std::max(window.height / natural.height, window.width / natural.width));
    background->setPosition(0.5f * window.width, 0.5f * window.height);
    addChild(background);
  }
  boardPicture = createFrameSprite(res::frame::kGameBoard);
  boardPicture->setPosition(placement.boardCentre);
  addChild(boardPicture);
  fromMark = createFrameSprite(res::frame::kLastMoveRing);
  fromMark->setVisible(false);
  boardPicture->addChild(fromMark, 1);
  const Position& position = moves->position();
  // One sprite is made for each piece, on the board or not, because show() matches sprites to
  // pieces by index.
  for (int i = 0; i < position.pieceCount(); ++i) {
    engine::Sprite* piece = createFrameSprite(seatStyle(position.piece(i).seat).piece);
    boardPicture->addChild(piece, 2);
    pieceSprites.push_back(piece);
  }
  addHeader();
  addButtons();
  // Comes last because it fills the sprites and labels made above.
  show();
  return true;
}

// The row above the board, as on the match screen: the title on the reading side, the round
// and the move count meeting at the middle, the close button at the far end.
void ReplayView::addHeader() {
  const engine::Size window = engine::Stage::instance().visibleSize();
  const bool mirrored = textsRunRightToLeft();
  if (engine::Label* title = QXLabelUtils::createLabelWithSizeColorAndOutline(
          text("str_replay"), 36, palette::kWhite, 3, kHeaderOutline, "")) {
    // The anchor flips with the position, so the title grows from its screen edge towards the
    // middle in both directions.
    title->setAnchorPoint({mirrored ? 1.0f : 0.0f, 0.5f});
    title->setPosition(mirroredForReading(0.04f) * window.width, placement.top);
    QXLabelUtils::shrinkToFit(title, {0.27f * window.width, 0});
    addChild(title);
  }
  roundLabel = QXLabelUtils::createLabelWithSizeColorAndOutline("", 40, palette::kWhite, 3,
                                                                kHeaderOutline, "");
  countLabel = QXLabelUtils::createLabelWithSizeColorAndOutline("", 32, palette::kWhite, 3,
                                                                kHeaderOutline, "");
  if (roundLabel != nullptr) {
    // The round is anchored at its inner edge and the count at the facing one, so the gap between
    // them stays the same however long the texts grow.
    roundLabel->setAnchorPoint({mirrored ? 0.0f : 1.0f, 0.5f});
    roundLabel->setPosition(mirroredForReading(0.6f) * window.width, placement.top);
    addChild(roundLabel);
  }
  if (countLabel != nullptr) {
    countLabel->setAnchorPoint({mirrored ? 1.0f : 0.0f, 0.5f});
    countLabel->setPosition(mirroredForReading(0.64f) * window.width, placement.top);
    addChild(countLabel);
  }
}

void ReplayView::addButtons() {
  const engine::Size window = engine::Stage::instance().visibleSize();
  engine::ButtonMenu* menu = engine::ButtonMenu::create();
  addChild(menu, 3);
  if (engine::MenuButton* close = QXButtonUtils::createScaleBtn(res::frame::kBtnClose, "")) {
    close->setName(kCloseName);
    close->setPosition(mirroredForReading(0.9f) * window.width, placement.top);
    close->setCallback([this](engine::MenuButton* sender) { onClose(sender); });
    menu->addChild(close);
  }
  engine::ButtonMenu* row = engine::ButtonMenu::create();
  addChild(row, 3);
  engine::MenuButton* previous =
      GameLogic::createIconScaleBtn(res::frame::kIconBtnBg, res::frame::kIconPrevious, "");
  engine::SpriteButton* play =
      GameLogic::createIconScaleBtn(res::frame::kIconBtnBg, res::frame::kIconPlay, "");
  engine::SpriteButton* pause =
      GameLogic::createIconScaleBtn(res::frame::kIconBtnBg, res::frame::kIconPause, "");
  engine::MenuButton* next =
      GameLogic::createIconScaleBtn(res::frame::kIconBtnBg, res::frame::kIconNext, "");
  // The order fixes the meaning of the index used elsewhere: 0 shows play, 1 shows pause. If
  // either face is missing, playButton stays null and the loop below leaves it out.
  if (play != nullptr && pause != nullptr)
    playButton = engine::ToggleButton::create({play, pause});
  struct Entry {
    engine::MenuButton* button;
    const char* name;
    void (ReplayView::*handler)(engine::Node*);
  };
  // Media controls keep their order in every language: they point along the time line.
  for (const Entry& entry : {Entry{previous, kPreviousName, &ReplayView::onPrevious},
                             Entry{playButton, kPlayPauseName, &ReplayView::onPlayPause},
                             Entry{next, kNextName, &ReplayView::onNext}}) {
    if (entry.button == nullptr)
      continue;
    entry.button->setName(entry.name);
    entry.button->setCallback(
        [this, handler = entry.handler](engine::MenuButton* sender) { (this->*handler)(sender); });
    row->addChild(entry.button);
  }
  row->setPosition(0.5f * window.width, placement.low);
  // Needs all the buttons in the row already.
  row->arrangeInRow(0.06f * window.width);
}

void ReplayView::onEnter() {
  Node::onEnter();
  swallower = engine::TouchListener::create();
  swallower->setSwallowTouches(true);
  // Returning true claims the touch, and a claimed touch is what the listener swallows.
  swallower->onBegan = [](const engine::Touch&, const engine::TouchEvent&) { return true; };
  engine::Stage::instance().eventDispatcher().addTouchListener(swallower.get(), this);
  // The timer runs as long as the view is entered; playStep ignores its ticks while nothing plays.
  schedule(kPlayTimer, [this](float dt) { playStep(dt); });
}

void ReplayView::onExit() {
  unschedule(kPlayTimer);
  engine::Stage::instance().eventDispatcher().removeListenersOf(this);
  // The dispatcher was given a bare pointer, so the handle lets go after the listeners are
  // removed.
  swallower.reset();
  Node::onExit();
}

void ReplayView::show() {
  const Position& position = moves->position();
  for (std::size_t i = 0; i < pieceSprites.size(); ++i) {
    const Position::Piece& piece = position.piece(static_cast<int>(i));
    pieceSprites[i]->setVisible(piece.onBoard);
    const engine::Vec2 at = holePosition(piece.hole);
    pieceSprites[i]->setPosition(at.x + kPieceOffset.x, at.y + kPieceOffset.y);
  }
  const Match::PlayedMove* last = moves->lastMove();
  // Before the first move there is no last move, and the ring is hidden.
  fromMark->setVisible(last != nullptr);
  if (last != nullptr)
    fromMark->setPosition(holePosition(last->from));
  QXTextManager* texts = QXTextManager::getInstance();
  if (roundLabel != nullptr)
    roundLabel->setString(
        texts->formatIntByName("format_player_step", GameLayer::shownRound(moves->round()), 31));
  if (countLabel != nullptr)
    countLabel->setString(std::to_string(moves->shownMoves()) + " / " +
                          std::to_string(moves->moveCount()));
}

void ReplayView::setPlaying(bool on) {
  playing = on;
  // Each start waits a full interval before its first move, and time left from an earlier run is
  // dropped.
  sinceStep = 0;
  if (playButton != nullptr)
    playButton->setSelectedIndex(on ? 1 : 0);
}

void ReplayView::playStep(float dt) {
  if (!playing)
    return;
  sinceStep += dt;
  // The small tolerance absorbs rounding: 36 frames of 1/60 s may add up to a hair under 0.6 and
  // would otherwise wait one frame more.
  if (sinceStep + 1e-4f < kStepSeconds)
    return;
  // Reset to zero rather than reduced by the interval, so a long frame of 2 s plays one move, not
  // three.
  sinceStep = 0;
  if (moves->stepForward())
    show();
  // Tested right after the step, so the button turns back to play as the last move appears.
  if (moves->shownMoves() >= moves->moveCount())
    setPlaying(false);
}

void ReplayView::onPrevious(engine::Node* /*sender*/) {
  playClick();
  // Stepping by hand ends playback, so the timer does not move on from the position just chosen.
  setPlaying(false);
  if (moves->stepBack())
    show();
}

void ReplayView::onNext(engine::Node* /*sender*/) {
  playClick();
  setPlaying(false);
  if (moves->stepForward())
    show();
}

void ReplayView::onPlayPause(engine::Node* /*sender*/) {
  playClick();
  // The toggle has already moved on: state 1 shows pause, so it plays.
  const bool play = playButton == nullptr || playButton->selectedIndex() == 1;
  if (play && moves->shownMoves() >= moves->moveCount()) {
    // From the end it plays again from the start.
    moves->seek(0);
    show();
  }
  setPlaying(play);
}

void ReplayView::onClose(engine::Node* /*sender*/) {
  playClick();
  close();
}

void ReplayView::close() {
  // The callback or the removal may drop the last other reference to the view; this handle keeps
  // it alive until the function ends.
  engine::Handle<ReplayView> keep(this);
  setPlaying(false);
  if (closeCallback) {
    // A copy is run, so the callback may set or clear closeCallback without destroying the
    // function being executed.
    const std::function<void()> callback = closeCallback;
    callback();
  }
  removeFromParent();
}
