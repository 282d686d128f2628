/*
 * Plays series of all-computer matches between two players, A and B, and sums them up as one line
 * of JSON. A seeded generator makes short random openings, and each opening is replayed with A
 * moving from seat to seat while B holds the others, so that a lucky opening or seat favours
 * neither side. Matches run without a display, A's thinking times are gathered along the way, and
 * the counts and times end up in the DuelResult that duelLine formats.
 */
#include "tools/lab/Duel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <utility>

#include "game/rules/HeadlessMatch.h"
#include "game/rules/MoveSearch.h"
#include "tools/lab/TextbookPlayer.h"

namespace lab {
namespace {

// Random moves per seat before the players take over: 4 in all for two seats, 12 for six.
constexpr int kOpeningRounds = 2;
// Far more steps than a match takes: the round limit settles every all-computer match.
constexpr int kMaxSteps = 1'000'000;

using Clock = std::chrono::steady_clock;

// Seats other than seatOfA get B's level. The default -1 matches no seat, which suits openings,
// where the moves are picked from outside.
HeadlessMatch newMatch(const std::vector<int>& seats, int seatOfA = -1,
                       const DuelSetup& setup = {}) {
  MatchSetup match;
  match.finishRule = setup.finishRule;
  HeadlessMatch::Levels levels{};
  for (const int seat : seats) {
    match.seatTypes[static_cast<std::size_t>(seat)] = PT_COMPUTER;
    levels[static_cast<std::size_t>(seat)] = seat == seatOfA ? setup.a.level : setup.b.level;
  }
  return HeadlessMatch(match, levels);
}

// Every move of the seat on turn, in piece-list order.
std::vector<std::pair<int, int>> movesOnTurn(const HeadlessMatch& match) {
  std::vector<std::pair<int, int>> moves;
  const SeatTurn* seat = match.turns().current();
  const Position& position = match.position();
  MoveSearch search;
  // With no seat on turn the loop does not run and the list stays empty.
  for (int i = 0; seat && i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    if (piece.seat != seat->seatIndex)
      continue;
    // A hole number packs two grid coordinates, the first as the quotient by kGridSize and the
    // second as the remainder.
    search.searchPiece(position.statusArray(), piece.hole / kGridSize, piece.hole % kGridSize);
    for (const std::int16_t hole : search.touchedHoles())
      moves.emplace_back(i, hole);
  }
  return moves;
}

// Plays random moves on a scratch match and records them as piece index and hole. The generator is
// shared with the caller, so successive calls give different openings yet the same series for the
// same seed. If a seat has no move, the opening ends early.
Opening randomOpening(const std::vector<int>& seats, std::mt19937& random) {
  HeadlessMatch match = newMatch(seats, -1, {});
  Opening opening;
  for (std::size_t ply = 0; ply < seats.size() * kOpeningRounds; ++ply) {
    const std::vector<std::pair<int, int>> moves = movesOnTurn(match);
    if (moves.empty())
      break;
    // The modulo rather than a distribution, whose results differ between libraries.
    const auto& move = moves[random() % moves.size()];
    match.playMove(move.first, move.second);
    match.advance();
    opening.push_back(move);
  }
  return opening;
}

// The place-1 entry of the one seat that alone finished first, or null.
const MatchResult::Place* soleWinner(const MatchResult& result) {
  const MatchResult::Place* winner = nullptr;
  for (const MatchResult::Place& place : result.places) {
    if (place.place != 1)
      continue;
    // A second entry at place 1 means a shared first place, which counts as no winner.
    if (winner)
      return nullptr;
    winner = &place;
  }
  return winner;
}

// The match from the opening; the times of A's moves go to `aMoveMs`, the last board to `last`.
MatchResult playMatch(const std::vector<int>& seats, const Opening& opening, int seatOfA,
                      const DuelSetup& setup, std::vector<double>& aMoveMs, Position& last) {
  HeadlessMatch match = newMatch(seats, seatOfA, setup);
  // Repeats the opening with the same pair of calls that produced it. These moves stay out of A's
  // times.
  for (const auto& move : opening) {
    match.playMove(move.first, move.second);
    match.advance();
  }
  for (int step = 0; step < kMaxSteps && !match.isSettled(); ++step) {
    const SeatTurn* seat = match.turns().current();
    // Other steps only carry the match forward and must not be timed as thinking.
    const bool choosing = seat && seat->state == PS_WAIT_MOVE && !seat->isFinished();
    const bool isA = seat && seat->seatIndex == seatOfA;
    const DuelPlayer& player = isA ? setup.a : setup.b;
    const Clock::time_point start = Clock::now();
    bool moved = false;
    // If the textbook finds no move or the match refuses it, moved stays false and advance takes
    // the turn, as it does for a player with a level.
    if (choosing && player.textbook) {
      const auto move = textbookMove(match.match());
      moved = move && match.playMove(move->first, move->second);
    }
    if (!moved && !match.advance())
      break;
    // The clock started before either way of choosing, so textbook and level players are measured
    // alike.
    if (choosing && isA)
      aMoveMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  last = match.position();
  return match.result();
}

// The board as rows of the grid, each row shifted half a hole: seat digits, '.' for a hole.
void printBoard(const Position& position) {
  for (int y = 0; y < kGridSize; ++y) {
    // The column 2x - y + kGridSize runs from 1 to 3 * kGridSize - 2, so it stays within the row.
    std::string row(3 * kGridSize, ' ');
    bool any = false;
    for (int x = 0; x < kGridSize; ++x) {
      const int status = position.statusAt(x, y);
      if (status == GRID_OFF_BOARD)
        continue;
      any = true;
      row[static_cast<std::size_t>(2 * x - y + kGridSize)] =
          status == GRID_EMPTY ? '.' : static_cast<char>('0' + status);
    }
    if (any)
      std::fprintf(stderr, "%s\n", row.c_str());
  }
}

// Takes the values by copy, so sorting leaves the caller's order alone. The index is rounded down:
// of 10 values, 0.5 gives index 4, 0.99 gives index 8 and 1.0 the largest. No values give 0.
double percentile(std::vector<double> values, double fraction) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  return values[index];
}

// The format must take exactly one double; text beyond 31 characters would be cut off.
std::string fixed(double value, const char* format) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::optional<DuelPlayer> duelPlayerFromName(const std::string& name) {
  // The level beside the textbook flag is what plays when the textbook offers no move.
  if (name == "textbook")
    return DuelPlayer{CL_NORMAL, true};
  if (const std::optional<ComputerLevel> level = computerLevelFromName(name))
    return DuelPlayer{*level, false};
  return std::nullopt;
}

std::string duelPlayerName(const DuelPlayer& player) {
  return player.textbook ? "textbook" : computerLevelName(player.level);
}

// Spreads the players over seats 0 to 5: two or three evenly, four as two pairs three apart. Other
// counts, 5 among them, give an empty list, and playDuel then plays nothing.
std::vector<int> duelSeats(int seatCount) {
  switch (seatCount) {
    case 2:
      return {0, 3};
    case 3:
      return {0, 2, 4};
    case 4:
      return {0, 1, 3, 4};
    case 6:
      return {0, 1, 2, 3, 4, 5};
    default:
      return {};
  }
}

// Gives the opening that playDuel starts with for the same seed and seats.
Opening openingFor(const std::vector<int>& seats, std::uint32_t seed) {
  std::mt19937 random(seed);
  return randomOpening(seats, random);
}

DuelResult playDuel(const DuelSetup& setup) {
  const std::vector<int> seats = duelSeats(setup.seatCount);
  std::mt19937 random(setup.seed);
  DuelResult result;
  // The count rises only in the inner loop, so without the check for empty seats this would never
  // end. With 3 seats and 7 games, two openings are played from every seat and the third from the
  // first seat only.
  for (int game = 0; game < setup.games && !seats.empty();) {
    const Opening opening = randomOpening(seats, random);
    for (std::size_t k = 0; k < seats.size() && game < setup.games; ++k, ++game) {
      Position last;
      // The result needs a name of its own because winner points into its places.
      const MatchResult played = playMatch(seats, opening, seats[k], setup, result.aMoveMs, last);
      const MatchResult::Place* winner = soleWinner(played);
      // Draws are shown too, not just matches that B won.
      if (setup.showLost && (!winner || winner->seatIndex != seats[k])) {
        std::fprintf(stderr, "match %d: A on seat %d, %s in round %d\n", game, seats[k],
                     winner ? ("seat " + std::to_string(winner->seatIndex) + " won").c_str()
                            : "no sole winner",
                     played.step);
        printBoard(last);
      }
      if (!winner) {
        ++result.draws;
        continue;
      }
      // Reached only with a sole winner, so draws add no rounds and the average divides by wins
      // plus losses.
      result.winnerRounds += winner->round;
      if (winner->seatIndex == seats[k]) {
        ++result.wins;
      } else {
        ++result.losses;
        ++result.bFirstsBySeat[static_cast<std::size_t>(winner->seatIndex)];
      }
    }
  }
  return result;
}

std::string duelLine(const DuelSetup& setup, const DuelResult& result) {
  std::string line = "{\"a\":\"" + duelPlayerName(setup.a) + "\",\"b\":\"" +
                     duelPlayerName(setup.b) + "\",\"seats\":" + std::to_string(setup.seatCount) +
                     ",\"games\":" + std::to_string(setup.games) +
                     (setup.finishRule == FinishRule::AntiSpoil ? ",\"rule\":\"anti-spoil\"" : "") +
                     ",\"wins\":" + std::to_string(result.wins) +
                     ",\"losses\":" + std::to_string(result.losses) +
                     ",\"draws\":" + std::to_string(result.draws);
  if (setup.seatCount != 2) {
    line += ",\"bFirstsBySeat\":[";
    // Lists every seat by index, with 0 for those not in play, so positions in the array mean the
    // same for any seat count.
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (seat > 0)
        line += ',';
      line += std::to_string(result.bFirstsBySeat[static_cast<std::size_t>(seat)]);
    }
    line += ']';
  }
  const int winners = result.wins + result.losses;
  // When every match was a draw this writes 0 instead of dividing by zero.
  line += ",\"winnerRound\":" +
          fixed(winners > 0 ? static_cast<double>(result.winnerRounds) / winners : 0, "%.1f");
  line += ",\"aMoveMsP50\":" + fixed(percentile(result.aMoveMs, 0.5), "%.2f");
  line += ",\"aMoveMsP99\":" + fixed(percentile(result.aMoveMs, 0.99), "%.2f");
  line += ",\"aMoveMsMax\":" + fixed(percentile(result.aMoveMs, 1.0), "%.2f");
  return line + "}";
}

}  // namespace lab
