/*
 * Checks the two data singletons: GameData, which keeps settings, seat types and the stored match
 * in a settings file, and LevelData, the roster of the current match with its results. A test
 * seeds the store before the first getInstance, or changes values through the setters, and then
 * restarts or opens a second store on the same path to see what was really written. Both
 * singletons also keep a list of listeners, and a RecordingListener notes the codes it hears: 1
 * from GameData and 4 from LevelData.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <array>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Handle.h"
#include "engine/platform/SettingsStore.h"
#include "engine/testing/HeadlessEngine.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "tests/platform/LogCapture.h"

namespace {

// Records every code it hears; optionally runs an extra action from its handler.
class RecordingListener : public engine::Ref, public QXDataChangeListener {
 public:
  // The pool owns the new listener's first reference. Callers take a Handle, or the listener would
  // die at the next drain unless a singleton had it registered.
  static RecordingListener* create() {
    auto* listener = new RecordingListener();
    listener->autorelease();
    return listener;
  }
  // The code is noted before onCall runs, so an action that looks at codes already finds the
  // current call counted.
  void dataChangedHandle(int code) override {
    codes.push_back(code);
    if (onCall)
      onCall();
  }
  std::vector<int> codes;
  std::function<void()> onCall;
};

// Each test has its own settings file; GameData and LevelData are made fresh from it.
class DataTest : public ::testing::Test {
 protected:
  // Lets a test open a second store on the same file and read what is on disk, not what the first
  // store has in memory.
  std::string storePath() { return engine_.settings().filePath(); }
  // Reads the settings file again.
  void openStore() { engine_.reopenSettings(); }
  // Drops the singletons and reads the file again, as a new start of the application does.
  void restart() {
    // Pointers from an earlier getInstance are dead after this, which is why tests fetch the
    // instance again. Without the release the old objects would live on with their old values and
    // the file would not be consulted.
    LevelData::releaseInstance();
    GameData::releaseInstance();
    engine_.reopenSettings();
  }
  // Values put here before the first getInstance are what GameData loads.
  engine::SettingsStore& store() { return engine_.settings(); }

 private:
  engine::test::HeadlessEngine engine_;
};

TEST_F(DataTest, FirstRunDefaults) {
  GameData* data = GameData::getInstance();
  const int expected[6] = {2, 0, 0, 1, 0, 0};
  for (int seat = 0; seat < 6; ++seat)
    EXPECT_EQ(data->getPlayerType(seat), expected[seat]) << seat;
  EXPECT_TRUE(data->getAllowTips());
  EXPECT_TRUE(data->getAllowTrack());
  EXPECT_FALSE(data->getIsGuided());
  EXPECT_FALSE(data->isExistIncompleteGame());
  EXPECT_EQ(data->getComputerLevel(), CL_NORMAL);
  // Loading the defaults writes nothing. The marker appears with the first save.
  EXPECT_FALSE(store().contains("isHaveSaveData"));
}

TEST_F(DataTest, PlayerTypeKeysAreFilledWithTheSeatInDecimal) {
  for (int seat = 0; seat < 6; ++seat) {
    // The key text is part of the file format: under a different key, seats saved earlier would
    // read as empty.
    EXPECT_EQ(GameData::playerTypeKey(seat), "vdpqdgzntzvkvtgrnlchezyz_" + std::to_string(seat));
  }
}

TEST_F(DataTest, SaveWritesEveryEntryUnderItsKey) {
  GameData* data = GameData::getInstance();
  data->setPlayerType(1, 1);
  data->setAllowTips(false);
  data->saveData();
  // A separate store reads the file itself, so the values must have reached the disk.
  engine::SettingsStore reread(storePath());
  EXPECT_TRUE(reread.getBool("isHaveSaveData", false));
  // Each fallback here is the opposite of the expected value, or -5 for the seats, so a missing
  // entry cannot pass for a stored one.
  EXPECT_FALSE(reread.getBool("56h42clmtrjnxfkbjfrxlarg", true));
  EXPECT_FALSE(reread.getBool("eqvcvauoxprykpuulgrwxfzxsqf", true));
  EXPECT_TRUE(reread.getBool("8lnrfxkabxxnxhwxyctkrinird", false));
  EXPECT_TRUE(reread.contains("y46tmyoiha202kx21ifhzt"));
  const int expected[6] = {2, 1, 0, 1, 0, 0};
  for (int seat = 0; seat < 6; ++seat) {
    const std::string key = "vdpqdgzntzvkvtgrnlchezyz_" + std::to_string(seat);
    EXPECT_TRUE(reread.contains(key)) << key;
    EXPECT_EQ(reread.getInt(key, -5), expected[seat]) << key;
  }
}

TEST_F(DataTest, SavedValuesComeBackAfterARestart) {
  GameData* data = GameData::getInstance();
  data->setIsGuided(true);
  data->setAllowTrack(false);
  for (int seat = 0; seat < 6; ++seat)
    data->setPlayerType(seat, seat % 3);
  // No saveData is needed: storing a match writes the whole file, and the settings changed above
  // go with it.
  data->setInCompleteGame("3#0#1#0-2-68-69-86-70-87-104-71-88-105-122#");
  restart();
  data = GameData::getInstance();
  EXPECT_TRUE(data->getIsGuided());
  EXPECT_TRUE(data->getAllowTips());
  EXPECT_FALSE(data->getAllowTrack());
  for (int seat = 0; seat < 6; ++seat)
    EXPECT_EQ(data->getPlayerType(seat), seat % 3);
  EXPECT_EQ(data->getInCompleteGame(), "3#0#1#0-2-68-69-86-70-87-104-71-88-105-122#");
}

TEST_F(DataTest, SaveMarkerWithoutSeatKeysGivesEmptySeats) {
  // With the marker set, the file counts as saved data. Seats without a key then become empty
  // instead of taking the first-run types 2 and 1, while the missing switches keep their defaults.
  store().setBool("isHaveSaveData", true);
  GameData* data = GameData::getInstance();
  for (int seat = 0; seat < 6; ++seat)
    EXPECT_EQ(data->getPlayerType(seat), 0) << seat;
  EXPECT_TRUE(data->getAllowTips());
  EXPECT_FALSE(data->getIsGuided());
}

TEST_F(DataTest, EntriesWithoutTheSaveMarkerAreIgnored) {
  // Without the marker the file is treated as a first run, so the defaults win even over entries
  // that are present and valid.
  store().setInt("vdpqdgzntzvkvtgrnlchezyz_1", 2);
  store().setBool("56h42clmtrjnxfkbjfrxlarg", true);
  GameData* data = GameData::getInstance();
  EXPECT_EQ(data->getPlayerType(1), 0);
  EXPECT_EQ(data->getPlayerType(0), 2);
  EXPECT_FALSE(data->getIsGuided());
}

TEST_F(DataTest, UnknownStoredPlayerTypeLeavesTheSeatEmptyAndKeepsTheRest) {
  store().setBool("isHaveSaveData", true);
  store().setInt("vdpqdgzntzvkvtgrnlchezyz_0", 2);
  // A bad type costs that one seat: 9 and -3 both read as 0, and the entries around them still
  // load.
  store().setInt("vdpqdgzntzvkvtgrnlchezyz_2", 9);
  store().setInt("vdpqdgzntzvkvtgrnlchezyz_4", -3);
  store().setString("y46tmyoiha202kx21ifhzt", "kept");
  GameData* data = GameData::getInstance();
  EXPECT_EQ(data->getPlayerType(0), 2);
  EXPECT_EQ(data->getPlayerType(2), 0);
  EXPECT_EQ(data->getPlayerType(4), 0);
  EXPECT_EQ(data->getInCompleteGame(), "kept");
}

TEST_F(DataTest, ComputerLevelIsStoredUnderItsKeyAndComesBack) {
  GameData* data = GameData::getInstance();
  data->setComputerLevel(CL_HARD);
  data->saveData();
  // CL_HARD is stored as 1, and the fallback -5 would give away a missing key.
  EXPECT_EQ(engine::SettingsStore(storePath()).getInt("computerLevel", -5), 1);
  restart();
  EXPECT_EQ(GameData::getInstance()->getComputerLevel(), CL_HARD);
}

TEST_F(DataTest, UnknownStoredComputerLevelIsNormalAndKeepsTheRest) {
  for (const int stored : {4, -1, 99}) {
    store().setBool("isHaveSaveData", true);
    store().setInt("computerLevel", stored);
    // This seat type shows that loading goes on after a level it cannot use.
    store().setInt("vdpqdgzntzvkvtgrnlchezyz_5", 1);
    // GameData reads the store once, when it is created, so each stored value needs a new
    // instance.
    GameData::releaseInstance();
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->getComputerLevel(), CL_NORMAL) << stored;
    EXPECT_EQ(data->getPlayerType(5), 1) << stored;
  }
}

TEST_F(DataTest, CorruptSettingsFileGivesFirstRunDefaults) {
  { std::ofstream(storePath()) << "<settings><bool key=\"isHaveSaveData\""; }
  // The stream above was closed at the end of its block, so the cut-off text is on disk before the
  // file is read again. A file that cannot be parsed counts as no saved data.
  openStore();
  GameData* data = GameData::getInstance();
  EXPECT_EQ(data->getPlayerType(0), 2);
  EXPECT_EQ(data->getPlayerType(3), 1);
  EXPECT_TRUE(data->getAllowTips());
}

TEST_F(DataTest, SeatIndexOutsideTheSixIsIgnored) {
  GameData* data = GameData::getInstance();
  // Setting a seat outside 0 to 5 does nothing and reading one gives 0. The loop below makes sure
  // that no neighbouring seat was changed.
  data->setPlayerType(6, 2);
  data->setPlayerType(-1, 2);
  EXPECT_EQ(data->getPlayerType(7), 0);
  EXPECT_EQ(data->getPlayerType(-1), 0);
  const int expected[6] = {2, 0, 0, 1, 0, 0};
  for (int seat = 0; seat < 6; ++seat)
    EXPECT_EQ(data->getPlayerType(seat), expected[seat]);
}

TEST_F(DataTest, IncompleteGameSetAndCleanSave) {
  GameData* data = GameData::getInstance();
  // Storing an empty match still saves the file, marker included, but does not count as a match to
  // resume.
  data->setInCompleteGame("");
  EXPECT_FALSE(data->isExistIncompleteGame());
  EXPECT_TRUE(engine::SettingsStore(storePath()).getBool("isHaveSaveData", false));
  data->setInCompleteGame("2#0#0#");
  EXPECT_TRUE(data->isExistIncompleteGame());
  EXPECT_EQ(engine::SettingsStore(storePath()).getString("y46tmyoiha202kx21ifhzt"), "2#0#0#");
  data->cleanIncompleteGame();
  EXPECT_FALSE(data->isExistIncompleteGame());
  // The fallback x would come back if the key were gone, so cleaning has to overwrite the entry
  // rather than delete it.
  EXPECT_EQ(engine::SettingsStore(storePath()).getString("y46tmyoiha202kx21ifhzt", "x"), "");
}

TEST_F(DataTest, StoredMatchReadingFollowsTheStoredString) {
  // Each seat's part holds the seat, its type and ten hole keys of the form x * 17 + y. The first
  // one is seat 0 of type 2 with a piece in hole 68, which is (4, 0).
  const std::string twoSeats =
      "2#0#1#0-2-68-69-86-70-87-104-71-88-105-122#3-1-220-202-219-184-201-218-166-183-200-217#";
  GameData* data = GameData::getInstance();
  // Starts out filled, so that the check below proves the call clears it.
  std::string fault = "x";
  // Having no stored match is not an error: the result is empty and so is the fault text. A string
  // that cannot be read also gives no match, but with a fault.
  EXPECT_FALSE(data->readIncompleteGame(fault)) << "nothing stored";
  EXPECT_EQ(fault, "");
  data->setInCompleteGame(twoSeats);
  const std::optional<Match>& reading = data->readIncompleteGame(fault);
  ASSERT_TRUE(reading) << fault;
  // The match writes back exactly the string it was read from.
  EXPECT_EQ(reading->boardState(), twoSeats);
  // The earlier reading was a good one. Returning it again for this string would mean the result
  // was kept past a change of the stored match.
  data->setInCompleteGame("2#0#0#");
  EXPECT_FALSE(data->readIncompleteGame(fault)) << "a new string is read anew";
  EXPECT_NE(fault, "");
  data->cleanIncompleteGame();
  EXPECT_FALSE(data->readIncompleteGame(fault));
  EXPECT_EQ(fault, "");
}

TEST_F(DataTest, TheAntiSpoilingRuleIsOnForNewMatchesUntilTurnedOff) {
  GameData* data = GameData::getInstance();
  EXPECT_TRUE(data->getAntiSpoil());
  // getMatchSetup turns the switch into the rule a new match is started with: on gives AntiSpoil,
  // off gives OwnPieces.
  EXPECT_EQ(data->getMatchSetup().finishRule, FinishRule::AntiSpoil);
  data->setAntiSpoil(false);
  data->saveData();
  EXPECT_FALSE(engine::SettingsStore(storePath()).getBool("antiSpoil", true));
  restart();
  EXPECT_FALSE(GameData::getInstance()->getAntiSpoil());
  EXPECT_EQ(GameData::getInstance()->getMatchSetup().finishRule, FinishRule::OwnPieces);
  // Settings saved before the rule existed: on.
  {
    // This file has the save marker but no entry for the rule, as opposed to an entry that turns
    // it off.
    std::ofstream(storePath())
        << "<settings><bool key=\"isHaveSaveData\" value=\"true\"/></settings>";
  }
  restart();
  EXPECT_TRUE(GameData::getInstance()->getAntiSpoil());
}

// The board state string holds neither the rule nor which home pieces have been out: both are
// written beside it in the same write, and a resumed match reads them back.
TEST_F(DataTest, TheStoredMatchKeepsItsRuleAndItsReturnedPieces) {
  const std::string twoSeats =
      "2#0#1#0-2-68-69-86-70-87-104-71-88-105-122#3-1-220-202-219-184-201-218-166-183-200-217#";
  std::string fault;
  // Hole 68 is given as a home hole whose piece has been out. The board state string cannot carry
  // that, so it is passed separately.
  const std::optional<Match> played =
      Match::fromBoardState(twoSeats, fault, FinishRule::AntiSpoil, {68});
  ASSERT_TRUE(played) << fault;
  GameData* data = GameData::getInstance();
  // The setting is turned against the match's own rule, so that mixing up the two would show.
  data->setAntiSpoil(false);
  // Passing the match along with its string is what gets the rule and the returned holes written
  // beside it.
  data->setInCompleteGame(played->boardState(), *played);
  {
    engine::SettingsStore written(storePath());
    EXPECT_TRUE(written.getBool("matchAntiSpoil", false));
    EXPECT_EQ(written.getString("matchReturnedHome"), "68");
  }
  restart();
  const std::optional<Match>& resumed = GameData::getInstance()->readIncompleteGame(fault);
  ASSERT_TRUE(resumed) << fault;
  EXPECT_EQ(resumed->finishRule(), FinishRule::AntiSpoil) << "the rule it started with";
  EXPECT_EQ(resumed->returnedHomeHoles(), std::vector<int>{68});
  EXPECT_FALSE(GameData::getInstance()->getAntiSpoil()) << "new matches keep the setting";

  // Stored before the rule existed: the old rule. A field that is not a hole is dropped.
  {
    // A file with a stored match and no entry for its rule. In the list of holes, x is no number,
    // 999 is beyond the last key of 288, and the final comma leaves an empty field, so 68 alone
    // survives.
    std::ofstream(storePath()) << "<settings><bool key=\"isHaveSaveData\" value=\"true\"/>"
                               << "<string key=\"y46tmyoiha202kx21ifhzt\" value=\"" << twoSeats
                               << "\"/><string key=\"matchReturnedHome\" value=\"68,x,999,\"/>"
                               << "</settings>";
  }
  restart();
  const std::optional<Match>& old = GameData::getInstance()->readIncompleteGame(fault);
  ASSERT_TRUE(old) << fault;
  // The two missing entries read differently: a stored match without a rule gets OwnPieces, while
  // the setting for new matches would be on.
  EXPECT_EQ(old->finishRule(), FinishRule::OwnPieces);
  EXPECT_EQ(old->returnedHomeHoles(), std::vector<int>{68});
  GameData::getInstance()->cleanIncompleteGame();
  // Cleaning the match empties its list of holes too, so they cannot carry over into the next
  // stored match.
  EXPECT_EQ(engine::SettingsStore(storePath()).getString("matchReturnedHome", "x"), "");
}

TEST_F(DataTest, ListenerHearsCodeOneOnAddAndSettingsNotifyNobody) {
  GameData* data = GameData::getInstance();
  engine::Handle<RecordingListener> listener = RecordingListener::create();
  data->addAListener(listener.get());
  // Adding a listener calls it at once, so it can take up the current state without waiting for a
  // change.
  EXPECT_EQ(listener->codes, std::vector<int>{1});
  data->setAllowTips(false);
  data->setPlayerType(1, 1);
  data->saveData();
  data->cleanIncompleteGame();
  // Setters and saves are silent. Whoever wants listeners to know about a change has to call
  // dataChanged.
  EXPECT_EQ(listener->codes, std::vector<int>{1});
  data->dataChanged();
  EXPECT_EQ(listener->codes, (std::vector<int>{1, 1}));
}

TEST_F(DataTest, ListenersAreHeldAndNotifiedInOrder) {
  LevelData* roster = LevelData::getInstance();
  std::vector<std::string> calls;
  engine::Handle<RecordingListener> first = RecordingListener::create();
  engine::Handle<RecordingListener> second = RecordingListener::create();
  first->onCall = [&] { calls.push_back("first"); };
  second->onCall = [&] { calls.push_back("second"); };
  // Drops the pool's references, so that the counts below show the handles and the roster alone.
  engine::AutoreleasePool::instance().drain();
  roster->addAListener(first.get());
  roster->addAListener(second.get());
  roster->addAListener(first.get());
  // One reference is the handle's and two are the roster's, since a listener added twice is held
  // twice.
  EXPECT_EQ(first->refCount(), 3);
  // Adding has already called the handlers, and those calls are not the ones being checked.
  calls.clear();
  roster->dataChanged();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
  // Removing takes out the earliest entry of the listener and no more, so the later one stays
  // behind second.
  roster->removeAListener(first.get());
  calls.clear();
  roster->dataChanged();
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
  roster->removeAListener(first.get());
  // This removal finds no entry left. It must not release again, or the count would drop below the
  // handle's own reference.
  roster->removeAListener(first.get());
  EXPECT_EQ(first->refCount(), 1);
  // One call came from being added and two from the notifications.
  EXPECT_EQ(second->codes, (std::vector<int>{4, 4, 4}));
}

TEST_F(DataTest, HandlerMayAddAndRemoveListenersDuringANotification) {
  LevelData* roster = LevelData::getInstance();
  engine::Handle<RecordingListener> remover = RecordingListener::create();
  engine::Handle<RecordingListener> removed = RecordingListener::create();
  engine::Handle<RecordingListener> added = RecordingListener::create();
  roster->addAListener(remover.get());
  roster->addAListener(removed.get());
  // Set after both listeners were added, because adding calls the handler and the changes would
  // then happen too early.
  remover->onCall = [&] {
    roster->removeAListener(removed.get());
    roster->removeAListener(remover.get());
    roster->addAListener(added.get());
  };
  // Only the roster holds `removed` now: the walk keeps it alive while it is notified.
  engine::AutoreleasePool::instance().drain();
  // The handler gets at the codes through a plain pointer. Capturing the handle would have the
  // listener hold itself alive, and the roster would no longer be its one owner.
  std::vector<int>* removedCodes = &removed->codes;
  int removedCalls = 0;
  removed->onCall = [&] { removedCalls = static_cast<int>(removedCodes->size()); };
  removed.reset();
  roster->dataChanged();
  // Counts the call on being added and the one from this walk: a listener removed during a
  // notification still hears that one.
  EXPECT_EQ(removedCalls, 2);
  // The single code is from being added. The walk under way does not reach listeners that joined
  // during it.
  EXPECT_EQ(added->codes, std::vector<int>{4});
  remover->onCall = nullptr;
  roster->dataChanged();
  EXPECT_EQ(added->codes, (std::vector<int>{4, 4}));
  // The remover took itself off, so it missed the last notification.
  EXPECT_EQ(remover->codes, (std::vector<int>{4, 4}));
}

TEST_F(DataTest, RosterFromTheStoredSeats) {
  LevelData* roster = LevelData::getInstance();
  // The roster counts the seats that are not empty, here 0 and 3 from the first-run defaults.
  EXPECT_EQ(roster->getPlayerCount(), 2);
  EXPECT_EQ(roster->getPlayerType(3), 1);
  EXPECT_EQ(roster->getPlayerType(0), 2);
  EXPECT_EQ(roster->getPlayerStep(3), 0);
  EXPECT_EQ(roster->getPlayerType(6), 0);
  EXPECT_EQ(roster->getPlayerType(-1), 0);
  // A seat outside the six has type 0 like an empty one, but its step reads 100 rather than 0.
  EXPECT_EQ(roster->getPlayerStep(6), 100);
  EXPECT_EQ(roster->getPlayerStep(-1), 100);
}

TEST_F(DataTest, RankingNamesTheLowestSeatOfAPlace) {
  LevelData* roster = LevelData::getInstance();
  struct Case {
    std::vector<std::array<int, 3>> results;  // seat, place, step
    int order;
    int seat;
  };
  // Where two seats share a place the lower one is named: seats 4 and 2 both hold place 2, and 2
  // comes back. A place nobody holds gives 0, which cannot be told from seat 0, as the third case
  // shows. Results for seats 6 and -1 are ignored.
  const std::vector<Case> cases = {
      {{{3, 1, 40}, {0, 2, 55}}, 1, 3},
      {{{3, 1, 40}, {0, 2, 55}}, 2, 0},
      {{{3, 1, 40}, {0, 2, 55}}, 3, 0},
      {{{5, 1, 30}, {4, 2, 100}, {2, 2, 100}}, 2, 2},
      {{{5, 1, 30}, {4, 2, 100}, {2, 2, 100}}, 1, 5},
      {{{6, 1, 30}, {-1, 1, 30}}, 1, 0},
  };
  for (const Case& c : cases) {
    // Results stay until a reset, so the previous case would otherwise leak into this one.
    roster->resetLevelData();
    for (const auto& r : c.results)
      roster->setPlayerData(r[0], r[1], r[2]);
    EXPECT_EQ(roster->getOrderPlayerIndex(c.order), c.seat) << "place " << c.order;
  }
  roster->resetLevelData();
  roster->setPlayerData(3, 1, 40);
  EXPECT_EQ(roster->getPlayerStep(3), 40);
}

TEST_F(DataTest, ResetClearsResultsAndNotifiesEveryListener) {
  LevelData* roster = LevelData::getInstance();
  roster->setPlayerData(3, 1, 40);
  roster->setPlayerData(0, 2, 55);
  engine::Handle<RecordingListener> a = RecordingListener::create();
  engine::Handle<RecordingListener> b = RecordingListener::create();
  roster->addAListener(a.get());
  roster->addAListener(b.get());
  // Recording a result notifies nobody: both listeners have still heard just the call from being
  // added. The reset is what sends the second code.
  roster->setPlayerData(1, 3, 60);
  EXPECT_EQ(a->codes, std::vector<int>{4});
  roster->resetLevelData();
  EXPECT_EQ(a->codes, (std::vector<int>{4, 4}));
  EXPECT_EQ(b->codes, (std::vector<int>{4, 4}));
  for (int seat = 0; seat < 6; ++seat)
    EXPECT_EQ(roster->getPlayerStep(seat), 0);
  // With the results gone no seat holds a place, and the answer falls back to 0.
  EXPECT_EQ(roster->getOrderPlayerIndex(1), 0);
  EXPECT_EQ(roster->getOrderPlayerIndex(2), 0);
}

TEST_F(DataTest, ResumedRosterTakesTheStoredMatchsSeats) {
  LevelData* roster = LevelData::getInstance();
  roster->setPlayerData(0, 1, 40);
  engine::Handle<RecordingListener> listener = RecordingListener::create();
  roster->addAListener(listener.get());
  // This form takes the seat types from the caller, not from GameData, and otherwise acts like the
  // plain reset: it clears the results and notifies.
  roster->resetLevelData({0, 1, 0, 0, 2, 1});
  EXPECT_EQ(listener->codes, (std::vector<int>{4, 4}));
  EXPECT_EQ(roster->getPlayerCount(), 3);
  EXPECT_EQ(roster->getPlayerType(0), 0);
  EXPECT_EQ(roster->getPlayerType(4), 2);
  EXPECT_EQ(roster->getPlayerStep(0), 0);
  EXPECT_EQ(roster->getOrderPlayerIndex(1), 0);
  // GameData's seats for the next new match stay as they were.
  EXPECT_EQ(GameData::getInstance()->getPlayerType(0), 2);
}

TEST_F(DataTest, SecondMatchTakesTheNewSeats) {
  LevelData* roster = LevelData::getInstance();
  // Creates the roster while the first-run seats are still set.
  EXPECT_EQ(roster->getPlayerCount(), 2);
  GameData* data = GameData::getInstance();
  data->setPlayerType(0, 0);
  data->setPlayerType(1, 2);
  data->setPlayerType(2, 1);
  data->setPlayerType(4, 1);
  // The roster is a snapshot: seat changes in GameData do not reach it until resetLevelData.
  EXPECT_EQ(roster->getPlayerType(1), 0);
  roster->resetLevelData();
  // Seats 1, 2 and 4 were filled above and seat 3 kept its default, while seat 0 was emptied.
  EXPECT_EQ(roster->getPlayerCount(), 4);
  EXPECT_EQ(roster->getPlayerType(0), 0);
  EXPECT_EQ(roster->getPlayerType(1), 2);
  EXPECT_EQ(roster->getPlayerType(4), 1);
}

TEST_F(DataTest, ReleasingGameDataDropsItsListeners) {
  engine::Handle<RecordingListener> listener = RecordingListener::create();
  engine::AutoreleasePool::instance().drain();
  GameData::getInstance()->addAListener(listener.get());
  // The handle holds one reference and GameData the other. Releasing the instance has to give up
  // the second, or the listener would leak.
  EXPECT_EQ(listener->refCount(), 2);
  GameData::releaseInstance();
  EXPECT_EQ(listener->refCount(), 1);
}

TEST_F(DataTest, ReleasingLevelDataDropsItsListeners) {
  engine::Handle<RecordingListener> listener = RecordingListener::create();
  engine::AutoreleasePool::instance().drain();
  LevelData::getInstance()->addAListener(listener.get());
  LevelData::getInstance()->addAListener(listener.get());
  // The listener is registered twice and so held twice, and the release must drop both references.
  EXPECT_EQ(listener->refCount(), 3);
  LevelData::releaseInstance();
  EXPECT_EQ(listener->refCount(), 1);
  // A new instance starts with no listeners and the stored seat types.
  LevelData::getInstance()->resetLevelData();
  // Both codes are from the two additions. The new instance's reset did not reach this listener.
  EXPECT_EQ(listener->codes, (std::vector<int>{4, 4}));
  EXPECT_EQ(LevelData::getInstance()->getPlayerType(3), 1);
}

// The setup panel stores every level under the one key; each comes back as it was stored, and a
// value no level has reads as normal and says so in the log.
TEST_F(DataTest, EachStoredComputerLevelReadsBackAndAnUnknownOneIsLogged) {
  struct Case {
    int stored;
    ComputerLevel read;
    bool logged;
  };
  // The stored numbers are not in order of difficulty: 0 is normal, 1 hard, 2 easy and 3 expert.
  // They are the file format, so giving a level another number would change what existing files
  // mean.
  const Case cases[] = {{0, CL_NORMAL, false}, {1, CL_HARD, false},  {2, CL_EASY, false},
                        {3, CL_EXPERT, false}, {4, CL_NORMAL, true}, {-3, CL_NORMAL, true}};
  for (const Case& each : cases) {
    store().setBool("isHaveSaveData", true);
    store().setInt("computerLevel", each.stored);
    GameData::releaseInstance();
    // The capture has to exist before getInstance, because the level is read, and the message
    // logged, while the new instance loads.
    engine::test::LogCapture log;
    EXPECT_EQ(GameData::getInstance()->getComputerLevel(), each.read) << each.stored;
    const std::string line = "stored computer level " + std::to_string(each.stored);
    // Looks for the text anywhere in a line, so whatever else the line holds does not matter.
    const bool logged = std::any_of(log.lines.begin(), log.lines.end(), [&](const std::string& l) {
      return l.find(line) != std::string::npos;
    });
    EXPECT_EQ(logged, each.logged) << each.stored;
  }
}

}  // namespace
