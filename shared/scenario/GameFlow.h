#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "shared/scenario/AppDriver.h"

class GameBoard;

namespace scenario {

// Long enough for a panel's opening or closing scale (0.15 s) and a frame to spare.
inline constexpr double kSettle = 0.3;

// Writes the seat types of the next new match into the store, as an earlier run's setup
// panel would have (player types by seat: PT_NONE 0, PT_COMPUTER 1, PT_HUMAN 2).
void seedSeats(engine::SettingsStore& store, const std::array<int, 6>& types);

// Seeds the seats into the store at settingsFile, launches the game on it and starts a match
// from the menu; null when the game does not launch or the match does not start. With a
// stored match (its board state string) the store holds it too, and the continue question
// that play brings is answered with "continue".
std::unique_ptr<AppDriver> launchIntoMatch(const std::string& settingsFile,
                                           const std::array<int, 6>& types,
                                           const std::string& stored = {});

// The play button of the menu, by its place on the screen.
engine::Vec2 playButtonPoint(const AppDriver& app);

// From the menu with no stored match: play, and wait for the setup panel.
bool openSetup(AppDriver& app);
// From the menu: play, OK in the setup panel, and wait for the match's board.
bool startMatch(AppDriver& app);
GameBoard* shownBoard(const AppDriver& app);
// The seat on turn taps its first piece that can move and then the first hole that piece
// reaches; false, and nothing tapped, when it has no move.
bool tapFirstMove(AppDriver& app);
// Steps until the board reaches the state (GS_PLAYING, ...) or the round; false on time-out.
bool waitForState(AppDriver& app, int gameState, double maxSeconds);
bool waitForRound(AppDriver& app, int round, double maxSeconds);

// Computers finish a match in 25 to 55 rounds; one past this round will not end.
inline constexpr int kRoundCap = 200;
// No turn of a match lasts this long, animations and thinking included.
inline constexpr double kLongestRound = 60;

// Steps until the match's result panel opens, calling watch (if given) before each look;
// empty then. Stops at once and says why, with the round and the board state string, when the
// round passes roundCap, when one round lasts longer than kLongestRound or when the board
// goes: a match that never ends fails in seconds instead of running into the test's time-out.
std::string playToResult(AppDriver& app, const std::function<void()>& watch = {},
                         int roundCap = kRoundCap);

}  // namespace scenario
