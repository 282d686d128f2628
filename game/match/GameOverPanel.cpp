/*
 * Builds the result of a settled match and the ways out of it. The constructor registers the
 * panel's two pictures, from which init makes the body and the inner area, and the destructor
 * gives them up again. init takes the title and the rows from LevelData and clears the stored
 * match as its last step, so a setup that fails earlier leaves that match in place. The replay
 * button comes later, through setReplayMaker, because it needs the finished body and title; while
 * a replay is shown the body is hidden and the back key goes to the replay.
 */
#include "game/match/GameOverPanel.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"
#include "game/board/SeatStyle.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/data/MatchRecords.h"
#include "game/match/MatchLayout.h"
#include "game/match/MatchLinks.h"
#include "game/match/ReplayView.h"
#include "game/services/Palette.h"
#include "game/services/PlatformHandler.h"
#include "game/services/QXButtonUtils.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/QXTextManager.h"
#include "game/services/QXTextureManager.h"
#include "game/services/ResourceNames.h"
#include "game/services/TextDirection.h"
#include "game/widgets/GameLogic.h"

namespace {

constexpr engine::Rgba kStepOutline{195, 57, 30, 255};
// Sets the row height, the number of rows drawn at most, and the highest place that has a badge
// and a title of its own.
constexpr int kRowCount = 6;
constexpr float kAvatarScale = 0.71f;
constexpr float kStepRoomRate = 0.36f;
constexpr float kTitleRoomRate = 0.84f;
// The replay button in the title's band, and the title's room beside it.
constexpr float kReplayScale = 0.8f;
constexpr int kReplayCaptionOutline = 4;
constexpr float kReplayXRate = 0.87f;
// The wider of the button and its caption keeps this far from the band's rounded end.
constexpr float kReplayEndRate = 0.08f;
constexpr float kReplayYRate = 0.925f;
constexpr float kTitleBesideReplayRate = 0.6f;
constexpr int kBestFontSize = 28;
// In the person's row the own round moves up to make room for the best one below it.
constexpr float kOwnRoundRise = 0.14f;
constexpr float kBestRoundDrop = 0.26f;

// The title: where the one person finished, or the plain title when there is none.
std::string titleText(const std::optional<PersonFinish>& finish) {
  QXTextManager* texts = QXTextManager::getInstance();
  if (!finish || finish->place < 1 || finish->place > kRowCount)
    return texts->getStringByName("title_game_over");
  // Place 3 gives the key "headline_place_3". The check above keeps the number within 1 to 6, so
  // no other key is asked for.
  return texts->getStringByName("headline_place_" + std::to_string(finish->place));
}

}  // namespace

GameOverPanel::GameOverPanel() {
  QXTextureManager* textures = QXTextureManager::getInstance();
  textures->addTextureByImgFile(res::image::kPanelBg);
  textures->addTextureByImgFile(res::image::kPanelInnerBg);
}

GameOverPanel::~GameOverPanel() {
  // Mirrors the constructor: a picture added there has to be removed here.
  QXTextureManager* textures = QXTextureManager::getInstance();
  textures->removeTextureByImgFile(res::image::kPanelBg);
  textures->removeTextureByImgFile(res::image::kPanelInnerBg);
}

GameOverPanel* GameOverPanel::create() {
  return engine::createAutoreleased(new GameOverPanel());
}

bool GameOverPanel::init() {
  if (!BasePanel::init())
    return false;
  engine::Node* body = addBody(engine::Sprite::fromFile(res::image::kPanelBg));
  if (body == nullptr)
    return false;
  const engine::Size bodySize = body->contentSize();

  QXTextManager* texts = QXTextManager::getInstance();
  title = QXLabelUtils::createLabelWithSizeColorAndOutline(
      titleText(lonePersonFinish(*LevelData::getInstance())), 0.1f * bodySize.width,
      palette::kPanelTitle, 4, palette::kWhite, "");
  if (title != nullptr) {
    title->setPosition(0.5f * bodySize.width, 0.92f * bodySize.height);
    // A body 600 wide gives a font size of 60 and room for 504; a longer title is made smaller.
    // setReplayMaker fits it again to less room.
    QXLabelUtils::shrinkToFit(title, {kTitleRoomRate * bodySize.width, 0.12f * bodySize.height});
    body->addChild(title);
  }

  engine::ButtonMenu* menu = engine::ButtonMenu::create();
  if (menu == nullptr)
    return false;
  menu->setPosition(0.5f * bodySize.width, 0.09f * bodySize.height);
  body->addChild(menu);
  struct Choice {
    const char* textKey;
    void (GameOverPanel::*handler)(engine::Node*);
  };
  const Choice choices[] = {
      {"str_restart", &GameOverPanel::onRestart},
      {"str_home", &GameOverPanel::onBackHome},
  };
  for (const Choice& choice : choices) {
    engine::SpriteButton* button = QXButtonUtils::createScaleBtnWithLabel(
        res::frame::kBtnCommon, texts->getStringByName(choice.textKey), 38, palette::kWhite,
        palette::kButtonOutlineSize, palette::kButtonOutline, {0.5f, 0.5f});
    // Either button missing fails the whole panel, whereas a missing title or list does not.
    if (button == nullptr)
      return false;
    // The handler is copied into the callback, because choice and the array behind it end with
    // this method.
    button->setCallback(
        [this, handler = choice.handler](engine::MenuButton* sender) { (this->*handler)(sender); });
    menu->addChild(button);
  }
  // Needs both buttons in the menu already.
  menu->arrangeInRow(0.01f * bodySize.width, readingRowOrder());

  initRankList();
  GameData::getInstance()->cleanIncompleteGame();
  return true;
}

void GameOverPanel::initRankList() {
  engine::Node* inner = addInner(engine::Sprite::fromFile(res::image::kPanelInnerBg), 0.5f);
  if (inner == nullptr)
    return;
  rankList = inner;
  const engine::Size innerSize = inner->contentSize();
  const float rowHeight = innerSize.height / kRowCount;

  QXTextManager* texts = QXTextManager::getInstance();
  const LevelData* roster = LevelData::getInstance();
  const RankRowColumns columns = RankRowColumns::compute(textsRunRightToLeft());
  const std::optional<PersonFinish> person = lonePersonFinish(*roster);
  // Read for the number of seats in this match. 0 means there is no best round to show, which is
  // also the value when there was not exactly one person to report on.
  const int bestRounds = person ? MatchRecords::read(person->seatCount).bestRounds : 0;
  int row = 0;
  for (const LevelData::RankEntry& rank : roster->getRankList()) {
    if (row == kRowCount)
      break;
    // Rows are counted from the top while y grows upwards: with an inner height of 600 a row is
    // 100 high, row 0 is centred at 550 and row 5 at 50.
    const float y = innerSize.height - 0.5f * rowHeight - static_cast<float>(row) * rowHeight;
    // Counted before the continue below, so that a seat without a place still takes up its row.
    ++row;
    // The badge follows the place, not the row, and a seat without a place gets none.
    if (rank.place >= 1 && rank.place <= kRowCount) {
      char badgeFrame[32];
      // A name too long for the buffer would be cut to 31 characters, not written past its end.
      std::snprintf(badgeFrame, sizeof badgeFrame, res::frame::kRankPattern, rank.place);
      if (engine::Sprite* badge = engine::Sprite::fromFrame(badgeFrame)) {
        badge->setPosition(columns.badge * innerSize.width, y);
        inner->addChild(badge);
      }
    }
    const int type = roster->getPlayerType(rank.seatIndex);
    if (engine::Sprite* avatar = engine::Sprite::fromFrame(avatarFrameName(rank.seatIndex, type))) {
      avatar->setPosition(columns.avatar * innerSize.width, y);
      avatar->setScale(kAvatarScale);
      inner->addChild(avatar);
    }
    // A seat without a place has no round to show.
    if (rank.place < 1)
      continue;
    engine::Label* steps = QXLabelUtils::createLabelWithSizeColorAndOutline(
        texts->formatIntByName("format_player_step", roster->getPlayerStep(rank.seatIndex), 31), 40,
        palette::kWhite, 2, kStepOutline, "");
    // True for the lone person's row only, and only when a best round is on record.
    const bool showsBest = person && person->seatIndex == rank.seatIndex && bestRounds > 0;
    // In a row 100 high the own round moves 14 up and the best one stands 26 below the middle, 40
    // apart; in the other rows the round stays at y.
    if (steps != nullptr) {
      steps->setPosition(columns.steps * innerSize.width,
                         showsBest ? y + kOwnRoundRise * rowHeight : y);
      // Centred a fifth from the edge, so it has twice that fifth, less a margin.
      QXLabelUtils::shrinkToFit(steps, {kStepRoomRate * innerSize.width, rowHeight});
      inner->addChild(steps);
    }
    if (showsBest)
      addBestRound(inner, {columns.steps * innerSize.width, y - kBestRoundDrop * rowHeight},
                   bestRounds, kStepRoomRate * innerSize.width);
  }
}

void GameOverPanel::addBestRound(engine::Node* inner, engine::Vec2 at, int rounds, float room) {
  bestRound = QXLabelUtils::createLabelWithSizeColorAndOutline(
      QXTextManager::getInstance()->formatIntByName("format_best_round", rounds, 31), kBestFontSize,
      palette::kWhite, 2, kStepOutline, "");
  if (bestRound == nullptr)
    return;
  bestRound->setPosition(at);
  // The same width as the round above it, and 1.5 * 28 = 42 high.
  QXLabelUtils::shrinkToFit(bestRound, {room, static_cast<float>(kBestFontSize) * 1.5f});
  inner->addChild(bestRound);
}

void GameOverPanel::onEnter() {
  BasePanel::onEnter();
  // Done here and not in init, so a panel that is made but never shown asks for no advertisement
  // and plays no sound.
  PlatformHandler::showInterstitialAd();
  QXSoundEngine::getInstance()->playEffect(res::sound::kRank);
}

void GameOverPanel::onRestart(engine::Node* /*sender*/) {
  // Stops a second tap, while the panel is closing, from restarting the match again.
  if (!clickUnlessClosing())
    return;
  // Closing may free the panel before the board restarts under it.
  const std::function<void()> restart = restartCallback;
  // After this call only the local copy may be used, no member of the panel.
  removePanel();
  if (restart)
    restart();
}

void GameOverPanel::onBackHome(engine::Node* /*sender*/) {
  if (!clickUnlessClosing())
    return;
  MatchLinks::showMenu();
}

void GameOverPanel::setReplayMaker(std::function<ReplayView*()> maker) {
  // Works once, and only after init has made the body. A later call is ignored, so the first maker
  // stays.
  if (replayMaker || !maker || panelBg == nullptr)
    return;
  replayMaker = std::move(maker);
  const engine::Size size = panelBg->contentSize();
  engine::SpriteButton* button =
      GameLogic::createIconScaleBtn(res::frame::kIconBtnBg, res::frame::kIconPlay,
                                    QXTextManager::getInstance()->getStringByName("str_replay"));
  if (button == nullptr)
    return;
  button->setName(kReplayName);
  // Shrunk with the button, the caption keeps an outline thick enough to read on the orange.
  float widest = button->contentSize().width;
  for (engine::Node* child : button->children())
    if (auto* caption = dynamic_cast<engine::Label*>(child)) {
      // The outline is set before the width is read, so that the measured caption includes
      // whatever the outline adds.
      caption->enableOutline(GameLogic::kCaptionOutlineColor, kReplayCaptionOutline);
      widest = std::max(widest, caption->contentSize().width);
    }
  button->setScale(kReplayScale);
  // In the title's band, at its end; a caption wider than the button ("إعادة العرض",
  // "Visszanézés") moves it in so as not to reach the band's rounded end, and the title keeps
  // clear of it as before.
  const float xRate =
      std::min(kReplayXRate, 1 - kReplayEndRate - kReplayScale * widest / 2 / size.width);
  // On a body 600 wide a caption of 100 shrinks to 80, and half of it is 0.067 of the width: 1 -
  // 0.08 - 0.067 = 0.853, which is below 0.87 and wins. A width of 60 would give 0.88, so the
  // button stays at 0.87. The limit is worked out for one end and mirrored afterwards.
  button->setPosition(mirroredForReading(xRate) * size.width, kReplayYRate * size.height);
  button->setCallback(whileOpen([this](engine::Node* sender) { onReplay(sender); }));
  engine::ButtonMenu* menu = engine::ButtonMenu::create();
  menu->addChild(button);
  panelBg->addChild(menu, 3);
  if (title != nullptr) {
    // Goes back to the size init began with, so that the new fit does not start from a title
    // already made smaller.
    title->setFontSize(0.1f * size.width);
    // The title is centred, so each step the button moves in costs it that much on both sides. At
    // 0.853 the room is 0.6 - 2 * 0.017, about 0.567, or 340 of 600.
    const float room = kTitleBesideReplayRate - 2 * (kReplayXRate - xRate);
    QXLabelUtils::shrinkToFit(title, {room * size.width, 0.12f * size.height});
  }
}

void GameOverPanel::onReplay(engine::Node* /*sender*/) {
  // The closing check comes last, so a tap dropped because a replay is already open never reaches
  // it.
  if (replay != nullptr || !replayMaker || !clickUnlessClosing())
    return;
  replay = replayMaker();
  if (replay == nullptr)
    return;
  // Hidden only once the view exists; when the maker gives null, the result simply stays on show.
  if (panelBg != nullptr)
    panelBg->setVisible(false);
  replay->setCloseCallback([this] {
    // Clearing the pointer lets the button open another replay and gives the back key to the panel
    // again.
    replay = nullptr;
    if (panelBg != nullptr)
      panelBg->setVisible(true);
  });
  addChild(replay, 10);
}

void GameOverPanel::onKeyBackHandle() {
  if (replay != nullptr) {
    replay->close();
    return;
  }
  // Without a replay the back key acts as the restart button, not as home.
  onRestart(nullptr);
}
