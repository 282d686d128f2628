#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/rules/ComputerLevel.h"
#include "game/rules/Match.h"
#include "game/rules/MatchSetup.h"
#include "game/services/QXListenerList.h"

namespace engine {
class SettingsStore;
}

// Settings store keys; the texts are those earlier versions stored.
extern const char* const data_IsHaveSaveData;
extern const char* const data_IsGuided;
extern const char* const data_IsAllowTips;
extern const char* const data_IsAllowTrack;
extern const char* const data_InCompleteGame;
// Added later than the others: the level of the computer seats.
extern const char* const data_IsComputerLevel;
// The anti-spoiling rule for new matches, the rule the stored match was started with, and the
// holes of its pieces that are back home after leaving it (the board state string holds
// neither).
extern const char* const data_IsAntiSpoil;
extern const char* const data_IsMatchAntiSpoil;
extern const char* const data_IsMatchReturnedHome;
// Added later: the places and rounds of the stored match's finished seats (StoredFinishes.h),
// written together with the stored match.
extern const char* const data_IsFinishOrder;
// Filled with the seat index 0..5 in decimal.
extern const char* const formate_PlayerType;

// What the game keeps between runs: rules seen, the two display options, the seat types of
// the next new match, the level of its computer seats and the board state string of an
// unfinished match. One per process.
class GameData : public engine::Ref {
 protected:
  ~GameData() override;

 public:
  static GameData* getInstance();
  static void releaseInstance();
  // The player-type key of a seat.
  static std::string playerTypeKey(int seatIndex);

  virtual void dataChanged();
  virtual bool getIsGuided() const { return isGuided; }
  virtual void setIsGuided(bool guided) { isGuided = guided; }
  virtual bool getAllowTips() const { return allowTips; }
  virtual void setAllowTips(bool allow) { allowTips = allow; }
  virtual bool getAllowTrack() const { return allowTrack; }
  virtual void setAllowTrack(bool allow) { allowTrack = allow; }
  virtual std::string getInCompleteGame() const { return inCompleteGame; }
  ComputerLevel getComputerLevel() const { return computerLevel; }
  void setComputerLevel(ComputerLevel level) { computerLevel = level; }

  void readData();
  void saveData();

  int getPlayerType(int seatIndex) const;
  void setPlayerType(int seatIndex, int type);
  // The seats and the finishing rule of the next new match.
  const MatchSetup& getMatchSetup() const { return nextMatch; }
  // The anti-spoiling rule for new matches; on unless the player turned it off.
  bool getAntiSpoil() const { return nextMatch.finishRule == FinishRule::AntiSpoil; }
  void setAntiSpoil(bool on);

  // Stores the string of a match played by the old rule.
  void setInCompleteGame(std::string text);
  // Stores the string and, in the same write, what the string cannot hold: the match's rule,
  // which of its home pieces have left home, and the places and rounds of its finished seats.
  void setInCompleteGame(std::string text, const Match& match);
  bool isExistIncompleteGame() const { return !inCompleteGame.empty(); }
  void cleanIncompleteGame();
  // A stored match that cannot be resumed: kept in a file beside the settings (named in a log
  // line with the fault) and then cleared.
  void setAsideIncompleteGame(const std::string& fault);
  // The stored match as the rules read it, read once for each stored string: the menu's
  // question and the board's start take the same reading. Its finished seats have their stored
  // places and rounds when those agree with the string, else places in seat-list order and the
  // round of the string. Nothing when no match is stored or the string is rejected; `fault`
  // then says why (empty when none is stored).
  const std::optional<Match>& readIncompleteGame(std::string& fault);

  void addAListener(QXDataChangeListener* listener);
  void removeAListener(QXDataChangeListener* listener);

 private:
  GameData() = default;

  bool isGuided = false;
  bool allowTips = true;
  bool allowTrack = true;
  ComputerLevel computerLevel = CL_NORMAL;
  std::string inCompleteGame;
  FinishRule inCompleteRule = FinishRule::OwnPieces;
  std::vector<int> inCompleteReturned;
  std::string inCompleteFinishes;
  QXListenerList listeners;
  MatchSetup nextMatch{{PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE},
                       FinishRule::AntiSpoil};
  // The last reading of the stored string, and the string it was made from.
  std::optional<std::string> readText;
  FinishRule readRule = FinishRule::OwnPieces;
  std::vector<int> readReturned;
  std::string readFinishes;
  std::optional<Match> readMatch;
  std::string readFault;
};
