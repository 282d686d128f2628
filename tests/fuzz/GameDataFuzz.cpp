// GameData reading any settings file: never crashes; every seat type is empty, computer or
// human; a save and a fresh read give the same settings; the stored match either rebuilds a
// board state or is rejected, never both.

#include <string>

#include "engine/core/Backends.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/GameData.h"
#include "game/rules/BoardState.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

struct Settings {
  bool guided, tips, track;
  std::string match;
  int types[6];
};

Settings settingsOf(const GameData& data) {
  Settings s{
      data.getIsGuided(), data.getAllowTips(), data.getAllowTrack(), data.getInCompleteGame(), {}};
  for (int seat = 0; seat < 6; ++seat)
    s.types[seat] = data.getPlayerType(seat);
  return s;
}

bool same(const Settings& a, const Settings& b) {
  for (int seat = 0; seat < 6; ++seat) {
    if (a.types[seat] != b.types[seat])
      return false;
  }
  return a.guided == b.guided && a.tips == b.tips && a.track == b.track && a.match == b.match;
}

}  // namespace

// The stores hold the settings text in memory: the file under them is SettingsStore's own
// business, and its fuzz target covers it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::silenceLog();
  Settings first{};
  std::string saved;
  {
    engine::SettingsStore store = engine::SettingsStore::fromText(fuzz::textOf(data, size));
    engine::changeBackends([&](engine::Backends& b) { b.settings = &store; });
    GameData* gameData = GameData::getInstance();
    first = settingsOf(*gameData);
    for (const int type : first.types)
      fuzz::check(type >= 0 && type <= 2, "a seat is empty, computer or human");
    fuzz::check(gameData->getPlayerType(6) == 0 && gameData->getPlayerType(-1) == 0,
                "no seat outside 0..5");
    fuzz::check(gameData->isExistIncompleteGame() == !first.match.empty(),
                "a stored match exists when its string is not empty");
    BoardState state;
    const std::string fault = readBoardState(first.match, state);
    fuzz::check(fault.empty() != state.seats.empty(), "a stored match is read or rejected");
    gameData->saveData();
    GameData::releaseInstance();
    saved = store.text();
  }
  {
    engine::SettingsStore store = engine::SettingsStore::fromText(saved);
    engine::changeBackends([&](engine::Backends& b) { b.settings = &store; });
    fuzz::check(same(settingsOf(*GameData::getInstance()), first),
                "a save and a fresh read give the same settings");
    GameData::releaseInstance();
  }
  engine::changeBackends([](engine::Backends& b) { b.settings = nullptr; });
  return 0;
}
