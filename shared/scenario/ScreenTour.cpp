#include "shared/scenario/ScreenTour.h"

#include "engine/render/Label.h"
#include "engine/ui/SpriteButton.h"
#include "game/board/GameBoard.h"
#include "game/board/HintGlow.h"
#include "game/board/LastMoveMarks.h"
#include "game/data/GameData.h"
#include "game/data/MatchRecords.h"
#include "game/match/GameLayer.h"
#include "game/match/GameOverPanel.h"
#include "game/match/ReplayView.h"
#include "game/screens/ConfirmPanel.h"
#include "game/screens/GameEntry.h"
#include "game/screens/ScreenNames.h"
#include "game/services/MessageToast.h"
#include "game/services/QXSoundEngine.h"
#include "game/services/QXTextManager.h"
#include "game/services/TextDirection.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/SceneQuery.h"

namespace scenario {

namespace {

// Two computer seats one step each from finishing: seat 0 moves 165 -> 166, seat 3 123 -> 122.
constexpr const char* kAlmostFinished =
    "2#0#0#0-1-165-202-219-184-201-218-220-183-200-217#3-1-123-69-86-70-87-104-71-88-105-68#";
// The same in round 38, where the finishing marks count two digits.
constexpr const char* kAlmostFinishedLate =
    "38#0#0#0-1-165-202-219-184-201-218-220-183-200-217#3-1-123-69-86-70-87-104-71-88-105-68#";
// A person on seat 0 one step from finishing (165 -> 166), the computer on seat 3 on turn and
// one step from finishing too: the person comes second.
constexpr const char* kPersonSecond =
    "2#0#1#0-2-165-202-219-184-201-218-220-183-200-217#3-1-123-69-86-70-87-104-71-88-105-68#";
// The person on seat 0 alone in the middle of the board; the computer on seat 3 has finished.
constexpr const char* kPersonAlone =
    "5#0#0#0-2-76-93-110-127-144-161-178-195-92-109#3-1-68-69-86-70-87-104-71-88-105-122#";
// Human seat 3 on turn, walled in on its home corner by seat 0's pieces: it has no move.
constexpr const char* kWalledIn =
    "5#0#2#0-1-148-165-182-199-216-130-147-164-181-198#1-1-215-191-209-174-192-210-157-175-193-"
    "211#3-2-220-202-219-184-201-218-166-183-200-217#";

void allHostButtons(LaunchOptions& options) {
  options.host.switches = {false, false, true, true, true};
}

bool settled(AppDriver& app, bool reached) {
  app.seconds(kSettle);
  return reached;
}

bool menu(AppDriver& app) {
  return settled(app, app.scene() != nullptr);
}

bool setup(AppDriver& app) {
  return settled(app, openSetup(app));
}

bool toast(AppDriver& app) {
  if (!openSetup(app))
    return false;
  // The lone seat from person to computer still leaves one: the toast says two are needed.
  for (engine::Node* node : findByTag(openPanels(app.scene()).front(), 0))
    if (auto* seat = dynamic_cast<engine::MenuButton*>(node)) {
      app.tap(seat);
      return settled(app, findFirst<MessageToast>(app.scene()) != nullptr);
    }
  return false;
}

bool question(AppDriver& app) {
  app.tap(playButtonPoint(app));
  return settled(app, openPanels(app.scene()).size() == 1);
}

bool helpPage(AppDriver& app, int page) {
  app.tap(buttonsOf(app.scene()).at(2));  // play, sound, help
  app.seconds(kSettle);
  if (openPanels(app.scene()).size() != 1)
    return false;
  // The arrow to the next page: on the right, or on the left for right-to-left texts.
  const float side = textsRunRightToLeft() ? -0.01f : 1.01f;
  for (int i = 0; i < page; ++i) {
    app.tap(inBody(openPanels(app.scene()).front(), side, 0.46f));
    app.seconds(1);
  }
  return true;
}

// The named button of the scene (outside any panel).
engine::MenuButton* namedButton(AppDriver& app, const char* name) {
  for (engine::MenuButton* button : buttonsOf(app.scene()))
    if (button->name() == name)
      return button;
  return nullptr;
}

bool records(AppDriver& app) {
  engine::MenuButton* button = namedButton(app, screen_names::kRecords);
  if (button == nullptr)
    return false;
  app.tap(button);
  return settled(app, openPanels(app.scene()).size() == 1);
}

// The records panel gives way to the question whether to clear them.
bool clearQuestion(AppDriver& app) {
  if (!records(app))
    return false;
  for (engine::MenuButton* button : buttonsOf(openPanels(app.scene()).front()))
    if (button->name() == screen_names::kClearRecords) {
      app.tap(button);
      app.seconds(kSettle);
      return settled(app, openPanels(app.scene()).size() == 1 &&
                              findFirst<ConfirmPanel>(app.scene()) != nullptr);
    }
  return false;
}

bool match(AppDriver& app) {
  return startMatch(app) && waitForState(app, GS_PLAYING, 60) && settled(app, true);
}

// A few rounds of three computers, stopped while the last move's marks wait for the next one.
bool lastMove(AppDriver& app) {
  if (!startMatch(app) || !waitForState(app, GS_PLAYING, 60))
    return false;
  const GameBoard* board = shownBoard(app);
  return app.stepUntil(
      [board] {
        const SeatTurn* turn = board->getMatch().seatOnTurn();
        return board->getGameStep() >= 4 && board->getLastMoveMarks()->isShown() && turn &&
               turn->state == PS_WAIT_MOVE;
      },
      120);
}

// The person's first move and the computer's reply: the undo button is ready.
bool undoReady(AppDriver& app) {
  if (!startMatch(app))
    return false;
  GameBoard* board = shownBoard(app);
  if (!app.stepUntil([board] { return board->isCanTouchBoard(); }, 60))
    return false;
  if (!tapFirstMove(app))
    return false;
  const bool replied = app.stepUntil(
      [board] { return board->getMatch().history().size() == 2 && board->isCanTouchBoard(); }, 30);
  return settled(app, replied);
}

// The person on turn asks for the best move: its piece and hole glow.
bool hintShown(AppDriver& app) {
  if (!startMatch(app))
    return false;
  GameBoard* board = shownBoard(app);
  if (!app.stepUntil([board] { return board->canAskHint(); }, 60))
    return false;
  const GameLayer* layer = findFirst<GameLayer>(app.scene());
  if (layer == nullptr || layer->getHintButton() == nullptr)
    return false;
  app.tap(layer->getHintButton());
  return app.stepUntil([board] { return board->getHintGlow()->isShown(); }, 5) &&
         settled(app, true);
}

bool pause(AppDriver& app) {
  if (!startMatch(app) || !waitForState(app, GS_PLAYING, 60))
    return false;
  app.back();
  return settled(app, openPanels(app.scene()).size() == 1);
}

// Restart on the pause panel asks first.
bool restartQuestion(AppDriver& app) {
  if (!pause(app))
    return false;
  app.tap(buttonsOf(openPanels(app.scene()).front()).at(1));  // continue, restart, home
  app.seconds(kSettle);
  const std::vector<engine::Node*> open = openPanels(app.scene());
  return open.size() == 1 && dynamic_cast<ConfirmPanel*>(open.front()) != nullptr;
}

// From the menu: play, and continue the stored match.
bool resumeStored(AppDriver& app) {
  app.tap(playButtonPoint(app));
  app.seconds(kSettle);
  if (openPanels(app.scene()).size() != 1)
    return false;
  app.tap(buttonsOf(openPanels(app.scene()).front()).at(0));  // continue
  app.frames(2);
  return shownBoard(app) != nullptr;
}

// Both seats of the stored match finish; the marks show until the result panel opens.
bool finishMarks(AppDriver& app) {
  if (!resumeStored(app))
    return false;
  const bool finished = app.stepUntil(
      [&app] {
        const GameBoard* board = shownBoard(app);
        return board != nullptr && board->getDoneMarks().size() == 2;
      },
      60);
  return settled(app, finished && openPanels(app.scene()).empty());
}

// The person left alone is asked whether to finish now or play on.
bool lonePersonQuestion(AppDriver& app) {
  if (!resumeStored(app))
    return false;
  const bool asked = app.stepUntil(
      [&app] {
        return openPanels(app.scene()).size() == 1 &&
               findFirst<ConfirmPanel>(app.scene()) != nullptr;
      },
      30);
  return settled(app, asked);
}

// The walled-in human's turn passes with a notice.
bool noMoveNotice(AppDriver& app) {
  if (!resumeStored(app))
    return false;
  const std::string notice = QXTextManager::getInstance()->getStringByName("str_no_move");
  const bool shown = app.stepUntil(
      [&app, &notice] {
        for (const engine::Label* label : findAll<engine::Label>(app.scene()))
          if (isShown(label) && label->string() == notice)
            return true;
        return false;
      },
      60);
  return settled(app, shown);
}

// The person of kPersonSecond makes the finishing step, and the result opens.
bool personResult(AppDriver& app) {
  if (!resumeStored(app))
    return false;
  GameBoard* board = shownBoard(app);
  if (!app.stepUntil([board] { return board->isCanTouchBoard(); }, 30))
    return false;
  app.tap(board->getBoardSprite()->toWorld(board->getGridPosition(9, 12)));
  app.tap(board->getBoardSprite()->toWorld(board->getGridPosition(9, 13)));
  const bool shown = app.stepUntil(
      [&app] {
        const GameBoard* shownNow = shownBoard(app);
        return shownNow != nullptr && shownNow->getGameState() == GS_SHOW_RESULT &&
               !openPanels(app.scene()).empty();
      },
      60);
  return settled(app, shown);
}

bool result(AppDriver& app) {
  if (!resumeStored(app))
    return false;
  const bool shown = app.stepUntil(
      [&app] {
        const GameBoard* board = shownBoard(app);
        return board != nullptr && board->getGameState() == GS_SHOW_RESULT &&
               !openPanels(app.scene()).empty();
      },
      120);
  return settled(app, shown);
}

// The result's replay, one move in: the first move's start marked.
bool replay(AppDriver& app) {
  if (!result(app))
    return false;
  auto* panel = findFirst<GameOverPanel>(app.scene());
  engine::MenuButton* open = nullptr;
  for (engine::MenuButton* button : buttonsOf(panel))
    if (button->name() == GameOverPanel::kReplayName)
      open = button;
  if (open == nullptr)
    return false;
  app.tap(open);
  app.frames(2);
  ReplayView* view = panel->getReplay();
  if (view == nullptr)
    return false;
  for (engine::MenuButton* button : buttonsOf(view))
    if (button->name() == ReplayView::kNextName)
      app.tap(button);
  return settled(app, view->replay().shownMoves() == 1);
}

void oneSeat(engine::SettingsStore& store) {
  seedSeats(store, {PT_HUMAN, PT_NONE, PT_NONE, PT_NONE, PT_NONE, PT_NONE});
}

void threeComputers(engine::SettingsStore& store) {
  seedSeats(store, {PT_COMPUTER, PT_NONE, PT_COMPUTER, PT_NONE, PT_COMPUTER, PT_NONE});
}

void sixSeats(engine::SettingsStore& store) {
  seedSeats(store, {PT_HUMAN, PT_COMPUTER, PT_HUMAN, PT_COMPUTER, PT_HUMAN, PT_COMPUTER});
}

void storeMatch(engine::SettingsStore& store, const char* boardState) {
  seedSeats(store, {PT_COMPUTER, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  store.setString(data_InCompleteGame, boardState);
  store.flush();
}

void personAlone(engine::SettingsStore& store) {
  seedSeats(store, {PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  store.setString(data_InCompleteGame, kPersonAlone);
  store.flush();
}

void storedMatch(engine::SettingsStore& store) {
  storeMatch(store, kAlmostFinished);
}

// Four earlier two-seat matches, two won, the best in round 2.
void personStoredMatch(engine::SettingsStore& store) {
  seedSeats(store, {PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  store.setString(data_InCompleteGame, kPersonSecond);
  store.setInt(MatchRecords::key(formate_RecordPlayed, 2), 4);
  store.setInt(MatchRecords::key(formate_RecordWon, 2), 2);
  store.setInt(MatchRecords::key(formate_RecordBestRounds, 2), 2);
  store.flush();
}

// Records at three numbers of seats; none yet at the others.
void someRecords(engine::SettingsStore& store) {
  const int records[][4] = {{2, 14, 9, 31}, {3, 6, 2, 44}, {6, 1, 0, 0}};
  for (const auto& [seats, played, won, best] : records) {
    store.setInt(MatchRecords::key(formate_RecordPlayed, seats), played);
    store.setInt(MatchRecords::key(formate_RecordWon, seats), won);
    store.setInt(MatchRecords::key(formate_RecordBestRounds, seats), best);
  }
  store.flush();
}

// The longest level words are those of the hardest level.
void expertLevel(engine::SettingsStore& store) {
  seedSeats(store, {PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  store.setInt(data_IsComputerLevel, CL_EXPERT);
  store.flush();
}

void soundOff(engine::SettingsStore& store) {
  store.setBool(data_IsSoundEnable, false);
  store.flush();
}

}  // namespace

const std::vector<std::string>& gameLanguages() {
  static const std::vector<std::string> languages = {"en", "zh", "fr", "it", "de", "es", "ru", "ko",
                                                     "ja", "hu", "pt", "ar", "tr", "uk", "ro"};
  return languages;
}

std::unique_ptr<engine::Application> makeGame() {
  return createGameApplication();
}

const std::vector<ScreenVisit>& screenTour() {
  static const std::vector<ScreenVisit> tour = {
      {"splash", [](LaunchOptions& o) { o.host.switches[kSplashSwitch] = true; }, {}, menu},
      {"menu", allHostButtons, {}, menu},
      {"menu_sound_off", allHostButtons, soundOff, menu},
      {"setup", {}, {}, setup},
      {"setup_expert", {}, expertLevel, setup},
      {"setup_toast", {}, oneSeat, toast},
      {"continue_question", {}, storedMatch, question},
      {"records", {}, someRecords, records},
      {"records_clear", {}, someRecords, clearQuestion},
      {"help_page0", {}, {}, [](AppDriver& app) { return helpPage(app, 0); }},
      {"help_page1", {}, {}, [](AppDriver& app) { return helpPage(app, 1); }},
      {"help_page2", {}, {}, [](AppDriver& app) { return helpPage(app, 2); }},
      {"help_page3", {}, {}, [](AppDriver& app) { return helpPage(app, 3); }},
      {"match", {}, sixSeats, match},
      {"pause", {}, sixSeats, pause},
      {"restart_question", {}, sixSeats, restartQuestion},
      {"lone_person", {}, personAlone, lonePersonQuestion},
      {"last_move", {}, threeComputers, lastMove},
      {"undo_ready", {}, {}, undoReady},
      {"hint", {}, {}, hintShown},
      {"finish_round2", {}, storedMatch, finishMarks},
      {"finish_round38",
       {},
       [](engine::SettingsStore& s) { storeMatch(s, kAlmostFinishedLate); },
       finishMarks},
      {"no_move", {}, [](engine::SettingsStore& s) { storeMatch(s, kWalledIn); }, noMoveNotice},
      {"result", {}, storedMatch, result},
      {"result_person", {}, personStoredMatch, personResult},
      {"replay", {}, storedMatch, replay},
  };
  return tour;
}

std::unique_ptr<AppDriver> visit(const ScreenVisit& screen, const std::string& settingsFile,
                                 const std::string& language, engine::Size frameSize) {
  LaunchOptions options(settingsFile);
  options.language = language;
  options.frameSize = frameSize;
  if (screen.configure)
    screen.configure(options);
  auto app = std::make_unique<AppDriver>(options, makeGame);
  if (screen.prepare)
    screen.prepare(app->settings());
  if (!app->launch())
    return nullptr;
  app->frames(1);
  if (!screen.reach(*app))
    return nullptr;
  return app;
}

}  // namespace scenario
