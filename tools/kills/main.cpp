// zelmo-kill-campaign: kills the headless game again and again over one settings file, many
// times inside a write of it, and counts the files a kill left bad or lost.
//
// Each round a child process launches the game on the file, seeds a stored match one move
// from the person's win when none is stored, continues it, sends the game to the background
// (the match is stored) and plays the winning move (the record is counted and the match cleared
// in one write); then it closes the game and starts over. The parent kills it at a random
// moment, or (in most rounds) while it stands inside a chosen step of a write. After each kill
// the file must load, keep every record the child had reported, hold a readable stored match or
// none, and never a record and a stored match of the same round.
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/data/MatchRecords.h"
#include "game/rules/Match.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/Panels.h"
#include "shared/scenario/ScreenTour.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Round 2, the person on seat 0 to move, one step (165 -> 166) from winning.
constexpr const char* kPersonToWin =
    "2#0#0#0-2-165-202-219-184-201-218-220-183-200-217#3-1-123-69-86-70-87-104-71-88-105-68#";

// What the child reports through its pipe.
constexpr char kSettled = 'R';  // the winning move's write has returned
constexpr char kPaused = 'W';   // it stands inside the chosen write step

int reportFd = -1;
long pauseAtCall = 0;  // the AtomicFile call to stand still in; 0: none
long callsMade = 0;

void report(char what) {
  if (::write(reportFd, &what, 1) != 1)
    ::_exit(3);
}

// Every system call of a write counts; at the chosen one the child tells the parent and waits
// to be killed.
void standStillAtChosenCall() {
  if (++callsMade == pauseAtCall) {
    report(kPaused);
    for (;;)
      ::pause();
  }
}

const engine::AtomicFile::Calls& pausingCalls() {
  static const engine::AtomicFile::Calls calls{
      [](const char* path, int flags, mode_t mode) {
        standStillAtChosenCall();
        return engine::AtomicFile::systemCalls().open(path, flags, mode);
      },
      [](int fd, const void* bytes, std::size_t size) {
        standStillAtChosenCall();
        return engine::AtomicFile::systemCalls().write(fd, bytes, size);
      },
      [](int fd) {
        standStillAtChosenCall();
        return engine::AtomicFile::systemCalls().fsync(fd);
      },
      [](int fd) {
        standStillAtChosenCall();
        return engine::AtomicFile::systemCalls().close(fd);
      },
      [](const char* from, const char* to) {
        standStillAtChosenCall();
        return engine::AtomicFile::systemCalls().rename(from, to);
      },
      [](const char* path) { return engine::AtomicFile::systemCalls().unlink(path); },
  };
  return calls;
}

bool playOneRound(const std::string& file) {
  using namespace scenario;
  {
    engine::SettingsStore store(file);
    if (store.getString(data_InCompleteGame).empty()) {
      seedSeats(store, {PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
      store.setString(data_InCompleteGame, kPersonToWin);
      store.flush();
    }
  }
  AppDriver app(LaunchOptions(file), makeGame);
  if (!app.launch())
    return false;
  app.frames(1);
  app.tap(playButtonPoint(app));
  app.seconds(kSettle);
  if (openPanels(app.scene()).size() != 1u)
    return false;
  app.tap(buttonsOf(openPanels(app.scene()).front()).at(0));  // continue
  app.frames(2);
  GameBoard* board = shownBoard(app);
  if (board == nullptr ||
      !app.stepUntil(
          [board] { return board->getGameState() == GS_PLAYING && board->isCanTouchBoard(); }, 30))
    return false;
  app.background();  // the match is stored
  app.foreground();
  app.frames(2);
  const auto hole = [board](int x, int y) {
    return board->getBoardSprite()->toWorld(board->getGridPosition(x, y));
  };
  app.tap(hole(9, 12));
  app.tap(hole(9, 13));
  if (!app.stepUntil([board] { return board->getGameState() == GS_GAME_OVER; }, 30))
    return false;
  report(kSettled);
  app.seconds(1.2);  // the result panel opens: nothing more may be counted
  return true;
}

[[noreturn]] void runChild(const std::string& file) {
  engine::Log::setSink([](engine::LogPriority, std::string_view, std::string_view) {});
  engine::AtomicFile::setCalls(&pausingCalls());
  for (;;) {
    if (!playOneRound(file))
      ::_exit(4);
  }
}

struct Counts {
  int kills = 0;
  int insideWrite = 0;
  int bad = 0;   // does not load, kept aside as damaged, or a stored match that does not read
  int lost = 0;  // a reported record missing, or a record and its match both stored
};

struct Seen {
  int played = 0;
  int won = 0;
  std::string match;
};

Seen readBack(const std::string& file, bool& bad) {
  const engine::SettingsStore store(file);
  bad = store.loadResult() != engine::SettingsStore::LoadResult::Loaded &&
        store.loadResult() != engine::SettingsStore::LoadResult::Missing;
  return {store.getInt(MatchRecords::key(formate_RecordPlayed, 2), 0),
          store.getInt(MatchRecords::key(formate_RecordWon, 2), 0),
          store.getString(data_InCompleteGame)};
}

bool anyDamagedCopy(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".corrupt") != std::string::npos)
      return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int kills = 1000;
  unsigned seed = 1;
  std::string folder;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--kills")
      kills = std::atoi(argv[i + 1]);
    else if (flag == "--seed")
      seed = static_cast<unsigned>(std::atol(argv[i + 1]));
    else if (flag == "--dir")
      folder = argv[i + 1];
  }
  if (folder.empty() || kills < 1) {
    std::fputs("usage: zelmo-kill-campaign --dir FOLDER [--kills N] [--seed S]\n", stderr);
    return 2;
  }
  fs::create_directories(folder);
  const std::string file = (fs::path(folder) / "settings.xml").string();
  engine::Log::setSink([](engine::LogPriority, std::string_view, std::string_view) {});
  std::mt19937 random(seed);
  Counts counts;
  int settled = 0;  // rounds the children reported settled, over all kills
  Clock::duration roundLength = std::chrono::milliseconds(300);
  for (int k = 0; k < kills; ++k) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
      return 1;
    // Most kills stand inside a write: at one of the first forty system calls of the writes.
    const bool inWrite = random() % 4 != 0;
    pauseAtCall = inWrite ? 1 + static_cast<long>(random() % 40) : 0;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      reportFd = pipeFds[1];
      runChild(file);
    }
    ::close(pipeFds[1]);
    const Clock::time_point start = Clock::now();
    const Clock::time_point deadline =
        start + (inWrite ? std::chrono::seconds(60)
                         : Clock::duration(std::uniform_int_distribution<Clock::rep>(
                               0, 2 * roundLength.count())(random)));
    int reportedNow = 0;
    bool paused = false;
    Clock::time_point lastSettle = start;
    while (Clock::now() < deadline && !paused) {
      timeval wait{0, 2000};
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(pipeFds[0], &readable);
      if (::select(pipeFds[0] + 1, &readable, nullptr, nullptr, &wait) <= 0)
        continue;
      char what = 0;
      if (::read(pipeFds[0], &what, 1) != 1)
        break;
      if (what == kSettled) {
        ++reportedNow;
        const Clock::time_point now = Clock::now();
        roundLength = now - lastSettle;
        lastSettle = now;
      }
      paused = what == kPaused;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (char what = 0; ::read(pipeFds[0], &what, 1) == 1;)
      reportedNow += what == kSettled;
    ::close(pipeFds[0]);
    ++counts.kills;
    const bool leftTemporary = fs::exists(file + ".tmp" + std::to_string(child));
    counts.insideWrite += paused || leftTemporary;
    bool bad = false;
    const Seen seen = readBack(file, bad);
    settled += reportedNow;
    std::string fault;
    const bool matchBad = !seen.match.empty() && !Match::fromBoardState(seen.match, fault);
    // The record of the round being played may or may not be there yet; when it is, the
    // round's match is gone in the same write.
    const bool recordsRight =
        seen.played == settled || (seen.played == settled + 1 && seen.match.empty());
    if (bad || matchBad || anyDamagedCopy(folder) || seen.won != seen.played) {
      ++counts.bad;
      std::printf("kill %d: bad file (load %s, match \"%s\", won %d of %d)\n", k,
                  bad ? "failed" : "ok", seen.match.c_str(), seen.won, seen.played);
    } else if (!recordsRight) {
      ++counts.lost;
      std::printf("kill %d: %d recorded, %d settled, match \"%s\"\n", k, seen.played, settled,
                  seen.match.c_str());
    }
    // What the file holds is what the next child starts from.
    settled = seen.played;
  }
  std::printf("kills %d, inside a write %d, bad files %d, lost or doubled records %d, records %d\n",
              counts.kills, counts.insideWrite, counts.bad, counts.lost, settled);
  return counts.bad == 0 && counts.lost == 0 ? 0 : 1;
}
