/*
 * Keeps the player's settings in memory and copies them to and from the settings store. readData
 * fills the fields, the plain setters change memory only, and saveData writes the whole set.
 * Storing or clearing the unfinished match saves at once, while option and seat changes wait for a
 * saveData call. Listeners hear of a change only when dataChanged is called, since neither the
 * setters nor saveData notify.
 */
#include "game/data/GameData.h"

#include <cstdio>

#include "engine/core/Backends.h"
#include "engine/platform/Log.h"
#include "engine/platform/ResetHooks.h"
#include "engine/platform/SettingsStore.h"
#include "game/services/SingleInstance.h"

const char* const data_IsHaveSaveData = "isHaveSaveData";
const char* const data_IsGuided = "56h42clmtrjnxfkbjfrxlarg";
const char* const data_IsAllowTips = "eqvcvauoxprykpuulgrwxfzxsqf";
const char* const data_IsAllowTrack = "8lnrfxkabxxnxhwxyctkrinird";
const char* const data_IsComputerLevel = "computerLevel";
const char* const data_InCompleteGame = "y46tmyoiha202kx21ifhzt";
// Used as a snprintf format with a single int argument, so it must keep exactly one %d.
const char* const formate_PlayerType = "vdpqdgzntzvkvtgrnlchezyz_%d";

namespace {

constexpr int kDataCode = 1;
SingleInstance<GameData> instance;

engine::SettingsStore& store() {
  return engine::settingsStore();
}

bool isKnownPlayerType(int type) {
  return type >= 0 && type <= 2;
}

}  // namespace

const engine::ResetHook kResetGameData("GameData", &GameData::releaseInstance);

GameData* GameData::getInstance() {
  return instance.get([] { return new GameData(); }, &GameData::readData);
}

void GameData::releaseInstance() {
  instance.drop();
}

std::string GameData::playerTypeKey(int seatIndex) {
  // An int prints in at most 11 characters, so 64 leaves ample room after the prefix, and snprintf
  // cuts a longer text instead of overrunning the buffer.
  char key[64];
  std::snprintf(key, sizeof key, formate_PlayerType, seatIndex);
  return key;
}

GameData::~GameData() = default;

void GameData::dataChanged() {
  listeners.notify(kDataCode);
}

void GameData::readData() {
  engine::SettingsStore& settings = store();
  // Without the marker that saveData sets, nothing has been saved yet, and the fields keep their
  // initial values from the class.
  if (!settings.getBool(data_IsHaveSaveData, false))
    return;
  // The fallbacks here match the member initializers, so a single missing key reads like a first
  // run.
  isGuided = settings.getBool(data_IsGuided, false);
  allowTips = settings.getBool(data_IsAllowTips, true);
  allowTrack = settings.getBool(data_IsAllowTrack, true);
  inCompleteGame = settings.getString(data_InCompleteGame, "");
  const int level = settings.getInt(data_IsComputerLevel, CL_NORMAL);
  computerLevel = computerLevelFromInt(level);
  // The conversion changes only a number it does not know, so a difference from the raw value
  // means the stored level was replaced.
  if (computerLevel != level)
    engine::Log::warn("GameData", "stored computer level %d is unknown; the level is normal",
                      level);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // A missing key gives 0, an empty seat, and not the seat's initial type in nextMatch.
    const int type = settings.getInt(playerTypeKey(seat), 0);
    // An unknown type would give a seat that nobody moves; such a seat stays empty.
    if (!isKnownPlayerType(type)) {
      engine::Log::warn(
          "GameData", "stored player type %d of seat %d is unknown; the seat is empty", type, seat);
    }
    nextMatch.seatTypes[static_cast<std::size_t>(seat)] = isKnownPlayerType(type) ? type : 0;
  }
}

void GameData::saveData() {
  engine::SettingsStore& settings = store();
  settings.setBool(data_IsHaveSaveData, true);
  settings.setBool(data_IsGuided, isGuided);
  settings.setBool(data_IsAllowTips, allowTips);
  settings.setBool(data_IsAllowTrack, allowTrack);
  settings.setString(data_InCompleteGame, inCompleteGame);
  settings.setInt(data_IsComputerLevel, computerLevel);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    settings.setInt(playerTypeKey(seat), nextMatch.seatTypes[static_cast<std::size_t>(seat)]);
  }
  if (!settings.flush())
    engine::Log::warn("GameData", "the settings could not be written");
}

int GameData::getPlayerType(int seatIndex) const {
  if (seatIndex < 0 || seatIndex >= kSeatCount)
    return 0;
  return nextMatch.seatTypes[static_cast<std::size_t>(seatIndex)];
}

void GameData::setPlayerType(int seatIndex, int type) {
  if (seatIndex < 0 || seatIndex >= kSeatCount)
    return;
  nextMatch.seatTypes[static_cast<std::size_t>(seatIndex)] = type;
}

// Because saveData writes every field, option changes still waiting in memory reach the store with
// the match.
void GameData::setInCompleteGame(std::string text) {
  inCompleteGame = std::move(text);
  saveData();
}

void GameData::cleanIncompleteGame() {
  inCompleteGame.clear();
  saveData();
}

const std::optional<Match>& GameData::readIncompleteGame(std::string& fault) {
  // readText starts as nullopt, which differs even from an empty string, so the first call always
  // fills the cache. Later calls parse again only after the string has changed; a rejected string
  // is remembered too, and its fault is handed out again without another parse.
  if (readText != inCompleteGame) {
    readText = inCompleteGame;
    readFault.clear();
    readMatch.reset();
    if (!inCompleteGame.empty())
      readMatch = Match::fromBoardState(inCompleteGame, readFault);
  }
  fault = readFault;
  // This refers to the cached member: a later call with a different stored string replaces the
  // match behind the reference, so copy it if it must last longer.
  return readMatch;
}

void GameData::addAListener(QXDataChangeListener* listener) {
  listeners.add(listener, kDataCode);
}

void GameData::removeAListener(QXDataChangeListener* listener) {
  listeners.remove(listener);
}
