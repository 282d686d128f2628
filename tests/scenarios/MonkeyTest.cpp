// Random touches, drags and back keys over the running game, with a fixed seed and stepped
// time; after every event the board, when one is shown, must be consistent. CI runs a few
// thousand events; ZELMO_MONKEY_EVENTS=100000 runs the long one (and ZELMO_MONKEY_SEED
// another seed).
#include "engine/core/Stage.h"
#include "engine/testing/TempDir.h"
#include "engine/ui/MenuButton.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/match/GameScene.h"
#include "game/rules/ComputerPlayer.h"
#include "game/screens/SettingPanel.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/BoardInvariants.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/SceneQuery.h"
#include "shared/scenario/ScreenTour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <typeinfo>

namespace scenario {
namespace {

long fromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0')
    return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return end != text && value > 0 ? value : fallback;
}

class Monkey {
 public:
  Monkey(AppDriver& app, unsigned seed) : app_(app), random_(seed) {}

  // One random event and the frames after it; the event's name for the failure message.
  std::string act() {
    const int kind = pick(0, 99);
    std::string what;
    // In a match the pause, restart and home buttons end it long before its result, so there
    // the monkey mostly lets it play.
    const bool playing =
        findFirst<GameBoard>(app_.scene()) != nullptr && openPanels(app_.scene()).empty();
    if (playing && pick(0, 9) != 0)
      what = kind < 40 ? humanMove() : (app_.seconds(pick(1, 3)), "play on");
    else if (kind < 10)
      what = humanMove();
    else if (kind < 45)
      what = tapButton();
    else if (kind < 75)
      what = tapAnywhere();
    else if (kind < 85)
      what = dragAnywhere();
    else if (kind < 93)
      what = "back", app_.back();
    else if (kind < 95)
      what = twoFingers();
    else if (kind < 97)
      what = "background and foreground", backgroundAndReturn();
    else if (kind < 99)
      what = "wait", app_.seconds(pick(1, 4));
    else
      what = "long wait", app_.seconds(pick(20, 60));  // lets a computer match run to its end
    app_.frames(pick(0, 12));
    return what;
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  engine::Vec2 anywhere() {
    const engine::Size window = app_.windowSize();
    return {static_cast<float>(pick(0, static_cast<int>(window.width))),
            static_cast<float>(pick(0, static_cast<int>(window.height)))};
  }

  std::string tapButton() {
    // Beneath an open panel nothing takes touches, so aim at the front-most panel's buttons.
    const std::vector<engine::Node*> panels = openPanels(app_.scene());
    const std::vector<engine::MenuButton*> shown =
        buttonsOf(panels.empty() ? app_.scene() : panels.back());
    if (shown.empty())
      return tapAnywhere();
    engine::MenuButton* button = shown[static_cast<std::size_t>(pick(0, int(shown.size()) - 1))];
    const std::string name = std::string("button ") + typeid(*button).name();
    app_.tap(button);
    return name;
  }
  // A legal move of the human seat on turn, tapped as a player would: piece, then hole.
  std::string humanMove() {
    GameBoard* board = findFirst<GameBoard>(app_.scene());
    if (board == nullptr || !openPanels(app_.scene()).empty())
      return tapButton();
    const Player* seat =
        board->getPlayerList().at(static_cast<std::size_t>(board->getCurPlayerIndex()));
    if (seat == nullptr || seat->getPlayerType() != PT_HUMAN ||
        seat->getPlayerState() != PS_WAIT_MOVE)
      return tapAnywhere();
    // Mostly the computer's own choice, so human seats finish and matches reach their result.
    if (pick(0, 9) < 7) {
      const Position& position = board->getBoardPosition();
      if (const std::optional<ComputerMove> move =
              chooseComputerMove(position, seat->getPlayerIndex())) {
        const int from = position.piece(move->piece).hole;
        app_.tap(holePoint(*board, from / kGridSize, from % kGridSize));
        app_.tap(holePoint(*board, move->path.back() / kGridSize, move->path.back() % kGridSize));
        return "good human move";
      }
    }
    const engine::RefList<Chess> pieces = board->getChessByPlayerIndex(seat->getPlayerIndex());
    for (int attempt = 0; attempt < 10 && pieces.size() > 0; ++attempt) {
      const Chess* piece = pieces.at(static_cast<std::size_t>(pick(0, int(pieces.size()) - 1)));
      const engine::RefIntMap<MovePath> paths = board->getChessReachablePath(piece);
      if (paths.size() == 0)
        continue;
      std::vector<int> holes;
      for (const auto& entry : paths)
        holes.push_back(entry.first);
      const int hole = holes[static_cast<std::size_t>(pick(0, int(holes.size()) - 1))];
      app_.tap(holePoint(*board, piece->getGridX(), piece->getGridY()));
      app_.tap(holePoint(*board, hole / kGridSize, hole % kGridSize));
      return "human move";
    }
    return tapAnywhere();
  }
  static engine::Vec2 holePoint(const GameBoard& board, int x, int y) {
    return board.getBoardSprite()->toWorld(board.getGridPosition(x, y));
  }

  std::string tapAnywhere() {
    const engine::Vec2 at = anywhere();
    app_.tap(at);
    return "tap at " + std::to_string(at.x) + "," + std::to_string(at.y);
  }
  std::string dragAnywhere() {
    const engine::Vec2 from = anywhere();
    const engine::Vec2 to = anywhere();
    if (pick(0, 3) == 0) {
      app_.touchDown(from);
      app_.touchMove(to);
      app_.touchCancel(to);
      return "cancelled drag";
    }
    app_.drag(from, to, pick(1, 10));
    return "drag";
  }
  std::string twoFingers() {
    const engine::Vec2 a = anywhere();
    const engine::Vec2 b = anywhere();
    app_.touchDown(a, 0);
    app_.touchDown(b, 1);
    app_.touchUp(a, 0);
    app_.touchUp(b, 1);
    return "two fingers";
  }
  void backgroundAndReturn() {
    app_.background();
    app_.frames(pick(1, 5));
    app_.foreground();
  }

  AppDriver& app_;
  std::mt19937 random_;
};

TEST(Monkey, RandomInputNeverBreaksTheBoard) {
  const long events = fromEnvironment("ZELMO_MONKEY_EVENTS", 3000);
  const auto seed = static_cast<unsigned>(fromEnvironment("ZELMO_MONKEY_SEED", 20261223));
  engine::test::TempDir dir;
  LaunchOptions options(dir.file("settings.xml"));
  options.host.switches = {true, true, true, true, true};  // the splash and every button
  AppDriver app(options, makeGame);
  ASSERT_TRUE(app.launch());
  Monkey monkey(app, seed);
  std::set<std::string> seen;
  // A long run's time goes mostly to the computer's thinking, which grows with its level: in a
  // debug build an event at Expert costs some twenty at Easy. The count tells a slow run from
  // one that grows.
  std::map<int, long> eventsAtLevel;
  int furthestRound = 0;
  int mostFinished = 0;
  for (long event = 0; event < events; ++event) {
    ++eventsAtLevel[static_cast<int>(GameData::getInstance()->getComputerLevel())];
    // The recording audio engine keeps every call for tests that look at them; this one does
    // not, and a long run would otherwise grow by them (some 150 bytes an event, 220 MB at
    // 900,000 events), hiding whatever else might grow.
    app.clearSounds();
    const std::string what = monkey.act();
    ASSERT_NE(app.scene(), nullptr) << "after event " << event << ": " << what;
    seen.insert(typeid(*app.scene()).name());
    for (engine::Node* panel : openPanels(app.scene()))
      seen.insert(typeid(*panel).name());
    for (const GameBoard* board : findAll<GameBoard>(app.scene())) {
      furthestRound = std::max(furthestRound, board->getGameStep());
      mostFinished = std::max(mostFinished, board->getFinishGameCount());
      const std::string faults = boardFaults(*board);
      ASSERT_TRUE(faults.empty()) << "seed " << seed << ", event " << event << " (" << what
                                  << "): " << faults;
    }
  }
  // What the run reached, for the reader of a long run; the short run must at least get into
  // a match and open panels there and on the menu.
  std::printf("monkey reached round %d; at most %d seats finished in one match\n", furthestRound,
              mostFinished);
  for (const std::string& shown : seen)
    std::printf("monkey saw %s\n", shown.c_str());
  const char* const levelNames[] = {"Normal", "Hard", "Easy", "Expert"};  // by stored value
  for (const auto& [level, count] : eventsAtLevel)
    std::printf("monkey: %ld events with the computer at %s\n", count,
                level >= 0 && level < 4 ? levelNames[level] : "an unknown level");
  EXPECT_EQ(seen.count(typeid(GameScene).name()), 1u);
  EXPECT_EQ(seen.count(typeid(SettingPanel).name()), 1u);
}

}  // namespace
}  // namespace scenario
