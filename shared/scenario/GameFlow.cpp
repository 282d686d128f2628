/*
 * Drives a headless run of the game by taps, from a seeded settings file to the result panel.
 * launchIntoMatch writes the seats, starts the driver and enters a match through the setup panel,
 * or through the question about a stored match; tapFirstMove, the two waits and playToResult then
 * work on that match. Board and panels are looked up in the current scene on each call, because
 * stepping frames can free them.
 */
#include "shared/scenario/GameFlow.h"

#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/match/GameOverPanel.h"
#include "game/screens/ConfirmPanel.h"
#include "game/screens/ScreenNames.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/SceneQuery.h"
#include "shared/scenario/ScreenTour.h"

namespace scenario {

void seedSeats(engine::SettingsStore& store, const std::array<int, 6>& types) {
  store.setBool(data_IsHaveSaveData, true);
  store.setBool(data_IsAllowTips, true);
  store.setBool(data_IsAllowTrack, true);
  for (int seat = 0; seat < 6; ++seat)
    store.setInt(GameData::playerTypeKey(seat), types[static_cast<std::size_t>(seat)]);
  store.flush();
}

std::unique_ptr<AppDriver> launchIntoMatch(const std::string& settingsFile,
                                           const std::array<int, 6>& types,
                                           const std::string& stored) {
  {
    // The block closes this store before the driver opens its own on the same file, so the
    // application starts from the seeded values.
    engine::SettingsStore store(settingsFile);
    seedSeats(store, types);
    // With an empty text the key is left as the file has it.
    if (!stored.empty()) {
      store.setString(data_InCompleteGame, stored);
      store.flush();
    }
  }
  auto app = std::make_unique<AppDriver>(LaunchOptions(settingsFile), makeGame);
  if (!app->launch())
    return nullptr;
  app->frames(1);
  if (stored.empty())
    return startMatch(*app) ? std::move(app) : nullptr;
  app->tap(playButtonPoint(*app));
  app->seconds(kSettle);
  auto* question = openPanel<ConfirmPanel>(app->scene());
  if (question == nullptr || openPanels(app->scene()).size() != 1)
    return nullptr;
  // The tap goes on to the match, which frees the question and its buttons.
  for (engine::MenuButton* button : buttonsOf(question)) {
    if (button->name() == screen_names::kConfirm) {
      app->tap(button);
      // The list may now point to freed buttons, so the loop must not read another.
      break;
    }
  }
  app->frames(2);
  return app;
}

engine::Vec2 playButtonPoint(const AppDriver& app) {
  const engine::Size window = app.windowSize();
  return {0.5f * window.width, 0.56f * window.height};
}

bool openSetup(AppDriver& app) {
  app.tap(playButtonPoint(app));
  app.seconds(kSettle);
  return openPanels(app.scene()).size() == 1;
}

bool startMatch(AppDriver& app) {
  if (!openSetup(app))
    return false;
  app.tap(inBody(openPanels(app.scene()).front(), 0.5f, 0.1f));
  app.frames(2);
  return shownBoard(app) != nullptr;
}

GameBoard* shownBoard(const AppDriver& app) {
  return findFirst<GameBoard>(app.scene());
}

bool tapFirstMove(AppDriver& app) {
  GameBoard* board = shownBoard(app);
  const SeatTurn* turn = board != nullptr ? board->getMatch().seatOnTurn() : nullptr;
  if (turn == nullptr)
    return false;
  const auto hole = [board](int x, int y) {
    return board->getBoardSprite()->toWorld(board->getGridPosition(x, y));
  };
  for (const Chess* chess : board->getChessList()) {
    if (chess->getPlayerIndex() != turn->seatIndex)
      continue;
    const engine::RefIntMap<MovePath> moves = board->getChessReachablePath(chess);
    if (moves.empty())
      continue;
    // The key packs both coordinates as x * kGridSize + y; with a grid size of 10, key 47 would be
    // x 4, y 7.
    const int target = moves.begin()->first;
    app.tap(hole(chess->getGridX(), chess->getGridY()));
    app.tap(hole(target / kGridSize, target % kGridSize));
    // True says that both taps were sent, not that the piece has arrived.
    return true;
  }
  return false;
}

bool waitForState(AppDriver& app, int gameState, double maxSeconds) {
  return app.stepUntil(
      [&app, gameState] {
        const GameBoard* board = shownBoard(app);
        return board != nullptr && board->getGameState() == gameState;
      },
      maxSeconds);
}

bool waitForRound(AppDriver& app, int round, double maxSeconds) {
  return app.stepUntil(
      [&app, round] {
        const GameBoard* board = shownBoard(app);
        // At or past the round, so one that goes by between two checks still counts.
        return board != nullptr && board->getGameStep() >= round;
      },
      maxSeconds);
}

std::string playToResult(AppDriver& app, const std::function<void()>& watch, int roundCap) {
  const int framesPerRound = static_cast<int>(kLongestRound / kFrame);
  int round = -1;
  int framesInRound = 0;
  while (true) {
    // The watcher runs before the checks, so it also sees the frame in which the result panel is
    // up.
    if (watch)
      watch();
    if (openPanel<GameOverPanel>(app.scene()) != nullptr)
      return {};
    const GameBoard* board = shownBoard(app);
    if (board == nullptr)
      return "the match's board is gone before the result";
    // The cap itself may still be played: with 200, round 200 goes on and 201 ends the run.
    if (board->getGameStep() > roundCap) {
      return "the match is past round " + std::to_string(roundCap) +
             " and would not end: " + board->getBoardData();
    }
    // A new round starts the count again at 0, so the limit holds for each round and not for the
    // whole match.
    framesInRound = board->getGameStep() == round ? framesInRound + 1 : 0;
    round = board->getGameStep();
    if (framesInRound > framesPerRound) {
      return "round " + std::to_string(round) + " has lasted " +
             std::to_string(static_cast<int>(kLongestRound)) + " s: " + board->getBoardData();
    }
    app.frames(1);
  }
}

}  // namespace scenario
