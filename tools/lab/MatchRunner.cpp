/*
 * Plays all-computer matches in two ways, by the rules alone or through a board node stepped frame
 * by frame, and gives a MatchResult from either, so that the two can be compared. parseSeatList
 * makes the ascending seat list that both take, and benchSignature folds the rules-only results of
 * all seat sets into one number. playOnBoard works on process-wide state (stage, game data, log
 * sink), so two such matches must not overlap.
 */
#include "tools/lab/MatchRunner.h"

#include "tools/lab/Duel.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/backends/headless/HeadlessBackends.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/rules/HeadlessMatch.h"
#include "game/services/QXSoundEngine.h"

namespace lab {
namespace {

constexpr float kFrame = 0.02f;
// Far more than a match takes: the round limit ends every all-computer match by round 100.
constexpr int kMaxFrames = 5'000'000;

// The board node finds no sprite sheet here; its warnings about missing pictures say nothing
// about the match, so only errors are kept. The standard writer is back afterwards.
class QuietLog {
 public:
  QuietLog() {
    engine::Log::setSink(
        [](engine::LogPriority priority, std::string_view tag, std::string_view message) {
          if (priority >= engine::LogPriority::Error)
            std::fputs(engine::Log::formatLine(priority, tag, message).c_str(), stderr);
        });
  }
  ~QuietLog() { engine::Log::setSink(nullptr); }
  // A copy's destructor would bring the standard writer back while the first object is still in
  // use.
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
};

}  // namespace

std::optional<std::vector<int>> parseSeatList(const std::string& text, std::string& error) {
  bool taken[kSeatCount] = {};
  std::size_t start = 0;
  // With <= an empty text or a trailing comma still yields an empty field, which is then refused:
  // in "0," the second field starts at 2, the text's size. After the last field start is size + 1
  // and the loop ends.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string field = text.substr(start, comma - start);
    if (field.size() != 1 || field[0] < '0' || field[0] > '5') {
      error = "bad seat \"" + field + "\" in the seat list (seats are 0 to 5, comma separated)";
      return std::nullopt;
    }
    const int seat = field[0] - '0';
    if (taken[seat]) {
      error = "seat " + field + " is listed twice";
      return std::nullopt;
    }
    taken[seat] = true;
    start = comma + 1;
  }
  // Reading the marks back gives increasing order whatever the input order: "3,0" becomes 0, 3.
  std::vector<int> seats;
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (taken[seat])
      seats.push_back(seat);
  }
  if (seats.size() < 2) {
    error = "a match needs at least two seats, e.g. 0,3";
    return std::nullopt;
  }
  return seats;
}

MatchResult playLogic(const std::vector<int>& seats, FinishRule rule,
                      std::optional<std::uint32_t> seed) {
  MatchSetup setup;
  setup.finishRule = rule;
  for (const int seat : seats)
    setup.seatTypes[static_cast<std::size_t>(seat)] = PT_COMPUTER;
  HeadlessMatch match(setup);
  if (seed) {
    for (const auto& [piece, hole] : openingFor(seats, *seed)) {
      match.playMove(piece, hole);
      match.advance();
    }
  }
  match.playOn();
  return match.result();
}

MatchResult playOnBoard(const std::vector<int>& seats, FinishRule rule) {
  // Declared first and so destroyed last: the log stays quiet through the final stage reset and
  // the pool drain too.
  QuietLog quiet;
  engine::Stage& stage = engine::Stage::instance();
  stage.reset();
  engine::HeadlessBackends settings;
  GameData* gameData = GameData::getInstance();
  // The game data is one shared object, so every seat is cleared before the listed ones are set;
  // otherwise seats of an earlier match could join in.
  for (int seat = 0; seat < kSeatCount; ++seat)
    gameData->setPlayerType(seat, PT_NONE);
  for (const int seat : seats)
    gameData->setPlayerType(seat, PT_COMPUTER);
  gameData->setAntiSpoil(rule == FinishRule::AntiSpoil);

  MatchResult result;
  {
    engine::Handle<engine::Scene> scene(engine::Scene::create());
    engine::Handle<GameBoard> board(GameBoard::create());
    if (!scene || !board)
      return result;
    scene->addChild(board.get());
    stage.run(scene.get());
    GameBoard* node = board.get();
    // As the match screen drives it.
    node->schedule(
        "gameLoop", [node](float dt) { node->boardLoop(dt); }, 0.1f);
    // The cap is 5,000,000 steps of 0.02 s, or 100,000 simulated seconds. The board loop is
    // scheduled at 0.1 s, about once in five steps.
    for (int frame = 0; frame < kMaxFrames && node->getGameState() < GS_GAME_OVER; ++frame)
      stage.step(kFrame);
    // Taken while the handles still hold the board; they let go at the end of this block, before
    // the stage is reset and the pool drained.
    result = node->getMatch().result();
  }
  stage.reset();
  engine::AutoreleasePool::instance().drain();
  return result;
}

std::vector<std::vector<int>> allSeatSets() {
  std::vector<std::vector<int>> sets;
  // Bit n stands for seat n, so 9 (binary 1001) gives seats 0 and 3. Of the 63 non-empty sets the
  // 6 single seats drop out, which leaves 57.
  for (int bits = 1; bits < (1 << kSeatCount); ++bits) {
    std::vector<int> seats;
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (bits & (1 << seat))
        seats.push_back(seat);
    }
    if (seats.size() >= 2)
      sets.push_back(seats);
  }
  return sets;
}

std::uint64_t benchSignature() {
  std::uint64_t hash = 14695981039346656037ull;
  for (const std::vector<int>& seats : allSeatSets()) {
    // The newline marks where one result ends, and the seed is left out so that each run plays the
    // same matches. Changing the order of the sets or the text of a result line changes the hash
    // as well.
    for (const char c : resultLine(playLogic(seats)) + "\n") {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

}  // namespace lab
