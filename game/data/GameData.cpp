/*
 * Holds the settings and the unfinished match in memory and moves them to and from the settings
 * store as a whole: readData loads the fields, saveData writes them all and flushes once. The
 * stored match is four values that belong together, namely its text, finishing rule, returned
 * holes and finishes, so the methods that replace or clear it set all four before saving.
 * readIncompleteGame turns them into a Match and keeps the result until one of them changes.
 */
#include "game/data/GameData.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Backends.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/KeptCopies.h"
#include "engine/platform/Log.h"
#include "engine/platform/ResetHooks.h"
#include "engine/platform/SettingsStore.h"
#include "engine/text/Utf8.h"
#include "game/data/StoredFinishes.h"
#include "game/services/SingleInstance.h"

const char* const data_IsHaveSaveData = "isHaveSaveData";
const char* const data_IsGuided = "56h42clmtrjnxfkbjfrxlarg";
const char* const data_IsAllowTips = "eqvcvauoxprykpuulgrwxfzxsqf";
const char* const data_IsAllowTrack = "8lnrfxkabxxnxhwxyctkrinird";
const char* const data_IsComputerLevel = "computerLevel";
const char* const data_InCompleteGame = "y46tmyoiha202kx21ifhzt";
const char* const data_IsAntiSpoil = "antiSpoil";
const char* const data_IsMatchAntiSpoil = "matchAntiSpoil";
const char* const data_IsMatchReturnedHome = "matchReturnedHome";
const char* const data_IsFinishOrder = "finishOrder";
const char* const formate_PlayerType = "vdpqdgzntzvkvtgrnlchezyz_%d";

namespace {

// Listeners are added and notified under this one code, so they are not told which setting
// changed.
constexpr int kDataCode = 1;
SingleInstance<GameData> instance;

engine::SettingsStore& store() {
  return engine::settingsStore();
}

bool isKnownPlayerType(int type) {
  return type >= 0 && type <= 2;
}

FinishRule ruleFor(bool antiSpoil) {
  return antiSpoil ? FinishRule::AntiSpoil : FinishRule::OwnPieces;
}

// "12,45": grid indices. A field that is not a hole is dropped with a log line; the reading of
// the match checks the rest against its pieces.
std::vector<int> readHoleList(const std::string& text) {
  std::vector<int> holes;
  std::size_t start = 0;
  while (start < text.size()) {
    // A missing comma is clamped to the end of the text. For "12,45" the fields are 0..2 and 3..5,
    // and start then becomes 6, which ends the loop.
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string field = text.substr(start, comma - start);
    int hole = -1;
    // At most three digits, so std::stoi cannot overflow. Any other field leaves -1, which goes
    // the way of numbers that are not holes.
    if (!field.empty() && field.size() <= 3 &&
        field.find_first_not_of("0123456789") == std::string::npos)
      hole = std::stoi(field);
    if (Position::isHole(hole))
      holes.push_back(hole);
    else
      engine::Log::warn("GameData", "stored returned-home hole \"%s\" is not a hole; dropped",
                        engine::escapeUnprintable(field).c_str());
    start = comma + 1;
  }
  return holes;
}

// The reverse of readHoleList: 12 and 45 give "12,45", and no holes give an empty text, which
// reads back as no holes.
std::string writeHoleList(const std::vector<int>& holes) {
  std::string text;
  for (const int hole : holes)
    text += (text.empty() ? "" : ",") + std::to_string(hole);
  return text;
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
  // Without this marker, which saveData sets, the fields keep the values they have; on a new
  // object those are the defaults in the class.
  if (!settings.getBool(data_IsHaveSaveData, false))
    return;
  isGuided = settings.getBool(data_IsGuided, false);
  allowTips = settings.getBool(data_IsAllowTips, true);
  allowTrack = settings.getBool(data_IsAllowTrack, true);
  inCompleteGame = settings.getString(data_InCompleteGame, "");
  // A match stored before the rule existed was started by the old one.
  inCompleteRule = ruleFor(settings.getBool(data_IsMatchAntiSpoil, false));
  inCompleteReturned = readHoleList(settings.getString(data_IsMatchReturnedHome, ""));
  // The default is true here but false for the stored match above: settings without either key use
  // the rule for new matches only.
  nextMatch.finishRule = ruleFor(settings.getBool(data_IsAntiSpoil, true));
  inCompleteFinishes = settings.getString(data_IsFinishOrder, "");
  const int level = settings.getInt(data_IsComputerLevel, CL_NORMAL);
  computerLevel = computerLevelFromInt(level);
  // The conversion changes only a number it does not know, so a difference means that the stored
  // level was replaced.
  if (computerLevel != level) {
    engine::Log::warn("GameData", "stored computer level %d is unknown; the level is normal",
                      level);
    settings.keepUnusedInt(data_IsComputerLevel, computerLevel);
  }
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const int type = settings.getInt(playerTypeKey(seat), 0);
    // An unknown type would give a seat that nobody moves; such a seat stays empty.
    if (!isKnownPlayerType(type)) {
      engine::Log::warn(
          "GameData", "stored player type %d of seat %d is unknown; the seat is empty", type, seat);
      settings.keepUnusedInt(playerTypeKey(seat), 0);
    }
    nextMatch.seatTypes[static_cast<std::size_t>(seat)] = isKnownPlayerType(type) ? type : 0;
  }
}

// Setters such as setPlayerType and setAntiSpoil change memory only; their values reach the store
// with the next call of this method. A failed write is logged, and the caller is not told.
void GameData::saveData() {
  engine::SettingsStore& settings = store();
  settings.setBool(data_IsHaveSaveData, true);
  settings.setBool(data_IsGuided, isGuided);
  settings.setBool(data_IsAllowTips, allowTips);
  settings.setBool(data_IsAllowTrack, allowTrack);
  settings.setString(data_InCompleteGame, inCompleteGame);
  settings.setBool(data_IsMatchAntiSpoil, inCompleteRule == FinishRule::AntiSpoil);
  settings.setString(data_IsMatchReturnedHome, writeHoleList(inCompleteReturned));
  settings.setBool(data_IsAntiSpoil, nextMatch.finishRule == FinishRule::AntiSpoil);
  settings.setString(data_IsFinishOrder, inCompleteFinishes);
  settings.setInt(data_IsComputerLevel, computerLevel);
  for (int seat = 0; seat < kSeatCount; ++seat) {
    settings.setInt(playerTypeKey(seat), nextMatch.seatTypes[static_cast<std::size_t>(seat)]);
  }
  if (!settings.flush())
    engine::Log::warn("GameData", "the settings could not be written");
}

int GameData::getPlayerType(int seatIndex) const {
  // An index off the board reads as 0, the same as an empty seat.
  if (seatIndex < 0 || seatIndex >= kSeatCount)
    return 0;
  return nextMatch.seatTypes[static_cast<std::size_t>(seatIndex)];
}

void GameData::setPlayerType(int seatIndex, int type) {
  if (seatIndex < 0 || seatIndex >= kSeatCount)
    return;
  nextMatch.seatTypes[static_cast<std::size_t>(seatIndex)] = type;
}

void GameData::setAntiSpoil(bool on) {
  nextMatch.finishRule = ruleFor(on);
}

// The rule, holes and finishes are reset along with the text, so that nothing of a previously
// stored match is applied to this one.
void GameData::setInCompleteGame(std::string text) {
  inCompleteGame = std::move(text);
  inCompleteRule = FinishRule::OwnPieces;
  inCompleteReturned.clear();
  inCompleteFinishes.clear();
  saveData();
}

void GameData::setInCompleteGame(std::string text, const Match& match) {
  inCompleteGame = std::move(text);
  inCompleteRule = match.finishRule();
  // An empty text means no stored match, so it takes no holes or finishes with it either.
  inCompleteReturned = inCompleteGame.empty() ? std::vector<int>{} : match.returnedHomeHoles();
  inCompleteFinishes = inCompleteGame.empty() ? std::string() : writeStoredFinishes(match.turns());
  saveData();
}

void GameData::cleanIncompleteGame() {
  inCompleteGame.clear();
  inCompleteRule = FinishRule::OwnPieces;
  inCompleteReturned.clear();
  inCompleteFinishes.clear();
  saveData();
}

// The copy is written before the clearing at the end, which empties the text. An empty `kept`
// stands both for a store without a file path and for a failed write.
void GameData::setAsideIncompleteGame(const std::string& fault) {
  const std::string& settingsPath = store().filePath();
  std::string kept;
  if (!settingsPath.empty()) {
    kept = engine::KeptCopies::nextName(settingsPath + ".match");
    if (!engine::AtomicFile::write(kept, inCompleteGame))
      kept.clear();
  }
  // The temporary strings live until the whole call ends, so their c_str pointers stay valid while
  // it runs.
  engine::Log::warn("GameData", "the stored match cannot be resumed (%s); %s",
                    engine::escapeUnprintable(fault).c_str(),
                    kept.empty() ? "it could not be kept, and is dropped"
                                 : ("it is kept in " + engine::escapeUnprintable(kept)).c_str());
  cleanIncompleteGame();
}

// The reading is repeated only when one of its four inputs differs from the last time. readText is
// an optional, so even an empty text differs on the first call. The result refers to a member that
// a later call may replace; a caller that needs it longer must copy it.
const std::optional<Match>& GameData::readIncompleteGame(std::string& fault) {
  if (readText != inCompleteGame || readRule != inCompleteRule ||
      readReturned != inCompleteReturned || readFinishes != inCompleteFinishes) {
    readText = inCompleteGame;
    readRule = inCompleteRule;
    readReturned = inCompleteReturned;
    readFinishes = inCompleteFinishes;
    readFault.clear();
    readMatch.reset();
    if (!inCompleteGame.empty())
      readMatch =
          Match::fromBoardState(inCompleteGame, readFault, inCompleteRule, inCompleteReturned);
    // Finishes on either side are enough to compare: a finished seat without a stored place and a
    // stored place without a finished seat both need checking. With neither, there is nothing to
    // apply and no warning.
    const bool anyFinished = readMatch && (!writeStoredFinishes(readMatch->turns()).empty() ||
                                           !inCompleteFinishes.empty());
    if (anyFinished && !applyStoredFinishes(inCompleteFinishes, *readMatch))
      engine::Log::warn("GameData",
                        "the stored places \"%s\" do not agree with the stored match; its "
                        "finished seats are ranked in seat order",
                        engine::escapeUnprintable(inCompleteFinishes).c_str());
  }
  // Copied on each call, so a repeated question about a rejected text still gets its reason.
  fault = readFault;
  return readMatch;
}

void GameData::addAListener(QXDataChangeListener* listener) {
  listeners.add(listener, kDataCode);
}

void GameData::removeAListener(QXDataChangeListener* listener) {
  listeners.remove(listener);
}
