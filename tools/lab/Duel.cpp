#include "tools/lab/Duel.h"

#include <random>
#include <utility>
#include <vector>

#include "game/rules/HeadlessMatch.h"
#include "game/rules/MoveSearch.h"

namespace lab {
namespace {

constexpr int kOpeningRounds = 2;
// Far more steps than a match takes: the round limit settles every all-computer match.
constexpr int kMaxSteps = 1'000'000;

using Opening = std::vector<std::pair<int, int>>;  // piece index, destination

std::vector<int> seatsFor(int seatCount) {
  if (seatCount == 2)
    return {0, 3};
  return {0, 1, 2, 3, 4, 5};
}

HeadlessMatch newMatch(const std::vector<int>& seats, int seatOfA = -1,
                       const DuelSetup& setup = {}) {
  std::vector<HeadlessMatch::Seat> list;
  for (const int seat : seats)
    list.push_back({seat, PT_COMPUTER, seat == seatOfA ? setup.a : setup.b});
  return HeadlessMatch(list);
}

// Every move of the seat on turn, in piece-list order.
std::vector<std::pair<int, int>> movesOnTurn(const HeadlessMatch& match) {
  std::vector<std::pair<int, int>> moves;
  const SeatTurn* seat = match.turns().current();
  const Position& position = match.position();
  MoveSearch search;
  for (int i = 0; seat && i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    if (piece.seat != seat->seatIndex)
      continue;
    search.searchPiece(position.statusArray(), piece.hole / kGridSize, piece.hole % kGridSize);
    for (const std::int16_t hole : search.touchedHoles())
      moves.emplace_back(i, hole);
  }
  return moves;
}

Opening randomOpening(const std::vector<int>& seats, std::mt19937& random) {
  HeadlessMatch match = newMatch(seats);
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

// The seat index that alone finished first, or -1.
int soleWinner(const MatchResult& result) {
  int winner = -1;
  for (const MatchResult::Place& place : result.places) {
    if (place.place != 1)
      continue;
    if (winner >= 0)
      return -1;
    winner = place.seatIndex;
  }
  return winner;
}

int playMatch(const std::vector<int>& seats, const Opening& opening, int seatOfA,
              const DuelSetup& setup) {
  HeadlessMatch match = newMatch(seats, seatOfA, setup);
  for (const auto& move : opening) {
    match.playMove(move.first, move.second);
    match.advance();
  }
  match.playOn(kMaxSteps);
  return soleWinner(match.result());
}

}  // namespace

DuelResult playDuel(const DuelSetup& setup) {
  const std::vector<int> seats = seatsFor(setup.seatCount);
  std::mt19937 random(setup.seed);
  DuelResult result;
  for (int game = 0; game < setup.games;) {
    const Opening opening = randomOpening(seats, random);
    for (std::size_t k = 0; k < seats.size() && game < setup.games; ++k, ++game) {
      const int winner = playMatch(seats, opening, seats[k], setup);
      if (winner < 0) {
        ++result.draws;
      } else if (winner == seats[k]) {
        ++result.wins;
      } else {
        ++result.losses;
        ++result.bFirstsBySeat[static_cast<std::size_t>(winner)];
      }
    }
  }
  return result;
}

std::string duelLine(const DuelSetup& setup, const DuelResult& result) {
  std::string line =
      std::string("{\"a\":\"") + computerLevelName(setup.a) + "\",\"b\":\"" +
      computerLevelName(setup.b) + "\",\"seats\":" + std::to_string(setup.seatCount) +
      ",\"games\":" + std::to_string(setup.games) + ",\"wins\":" + std::to_string(result.wins) +
      ",\"losses\":" + std::to_string(result.losses) + ",\"draws\":" + std::to_string(result.draws);
  if (setup.seatCount != 2) {
    line += ",\"bFirstsBySeat\":[";
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (seat > 0)
        line += ',';
      line += std::to_string(result.bFirstsBySeat[static_cast<std::size_t>(seat)]);
    }
    line += ']';
  }
  return line + "}";
}

}  // namespace lab
