/*
 * Turns the finished seats of a match into a short text and back. Writing sorts the seats by place
 * and joins their numbers. Reading first parses the whole text, then checks every entry against
 * the match and the entries against each other, and records the finishes only once nothing can be
 * refused any more. That order is what leaves the match untouched when the result is false.
 */
#include "game/data/StoredFinishes.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "game/rules/BoardDefs.h"
#include "game/rules/FinishRule.h"

namespace {

struct Finish {
  int seat = 0;
  int place = 0;
  int round = 0;
};

// The whole text must be one int: "12x", "+3", an empty text and a value too large for int all
// give nothing. A minus sign does parse, so ranges are left to the caller.
std::optional<int> number(std::string_view text) {
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || status != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

std::optional<Finish> readFinish(std::string_view text) {
  const std::size_t first = text.find(':');
  const std::size_t second = first == text.npos ? text.npos : text.find(':', first + 1);
  if (second == text.npos)
    return std::nullopt;
  const auto seat = number(text.substr(0, first));
  const auto place = number(text.substr(first + 1, second - first - 1));
  // The last field takes everything after the second colon, so a fourth field fails here:
  // "3:1:40:7" leaves "40:7", which is not a number.
  const auto round = number(text.substr(second + 1));
  if (!seat || !place || !round)
    return std::nullopt;
  return Finish{*seat, *place, *round};
}

// An empty text gives an empty list, which is a valid result and differs from nothing, the answer
// to a malformed entry.
std::optional<std::vector<Finish>> readFinishes(std::string_view text) {
  std::vector<Finish> finishes;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const auto finish = readFinish(text.substr(0, comma));
    if (!finish)
      return std::nullopt;
    finishes.push_back(*finish);
    text = comma == text.npos ? std::string_view() : text.substr(comma + 1);
    // After a trailing comma the rest is empty and the loop would end as if all were well;
    // "3:1:40," is refused here instead.
    if (comma != std::string_view::npos && text.empty())
      return std::nullopt;
  }
  return finishes;
}

// Under the rule against spoiling a seat finishes when its target corner holds its own pieces
// and, in the other holes, pieces of the corner's seat that never left; those may leave later,
// and the position alone no longer shows the finish. The seat's own pieces stay: a finished
// seat does not move. Without the corner's seat in the match there were no such pieces.
bool mayHaveFinishedAgainstStayers(const Match& match, int seat) {
  if (match.finishRule() != FinishRule::AntiSpoil || match.seat(targetSeat(seat)) == nullptr)
    return false;
  const Position& position = match.position();
  // One own piece in the target corner is enough. This shows only that the finish is possible, not
  // that it happened.
  for (int i = 0; i < position.pieceCount(); ++i) {
    const Position::Piece& piece = position.piece(i);
    if (piece.seat == seat && homeCornerOf(piece.hole) == targetSeat(seat))
      return true;
  }
  return false;
}

}  // namespace

std::string writeStoredFinishes(const MatchTurns& turns) {
  std::vector<const SeatTurn*> finished;
  for (const SeatTurn& seat : turns.seats) {
    if (seat.isFinished())
      finished.push_back(&seat);
  }
  std::stable_sort(finished.begin(), finished.end(), [](const SeatTurn* a, const SeatTurn* b) {
    return a->completeOrder < b->completeOrder;
  });
  std::string text;
  for (const SeatTurn* seat : finished) {
    if (!text.empty())
      text += ',';
    text += std::to_string(seat->seatIndex) + ':' + std::to_string(seat->completeOrder) + ':' +
            std::to_string(seat->completeStep);
  }
  return text;
}

bool applyStoredFinishes(const std::string& text, Match& match) {
  const auto finishes = readFinishes(text);
  if (!finishes)
    return false;
  const std::vector<SeatTurn>& seats = match.seats();
  const auto finishedCount =
      std::count_if(seats.begin(), seats.end(), [](const SeatTurn& s) { return s.isFinished(); });
  // One slot more than there are entries, so that a place from 1 to n is its own index; slot 0
  // stays unused.
  std::vector<bool> placeTaken(finishes->size() + 1, false);
  std::vector<int> positions;
  std::ptrdiff_t finishedListed = 0;
  for (const Finish& finish : *finishes) {
    const auto at = std::find_if(seats.begin(), seats.end(),
                                 [&](const SeatTurn& s) { return s.seatIndex == finish.seat; });
    // The range is tested before the slot is read. As n entries must take n different places
    // within 1..n, no place can be left out.
    const bool placeFree = finish.place >= 1 &&
                           finish.place <= static_cast<int>(finishes->size()) &&
                           !placeTaken[static_cast<std::size_t>(finish.place)];
    // The place in the seats vector, which recordFinish takes, is not the seat index: when the
    // vector holds seats 0 and 3, seat 3 is at position 1. For an unknown seat this is the
    // vector's size, refused on the next line before the seat is looked at.
    const int position = static_cast<int>(at - seats.begin());
    if (at == seats.end() || !placeFree || finish.round < 1 || finish.round > match.gameStep() ||
        std::find(positions.begin(), positions.end(), position) != positions.end())
      return false;
    if (at->isFinished())
      ++finishedListed;
    else if (!mayHaveFinishedAgainstStayers(match, finish.seat))
      return false;
    placeTaken[static_cast<std::size_t>(finish.place)] = true;
    positions.push_back(position);
  }
  // Repeated seats were refused above, so equal counts mean that no seat the match shows as
  // finished is missing from the text.
  if (finishedListed != finishedCount)
    return false;
  // All pairs are compared because the entries may come in any order. "0:2:30,3:1:40" fails, as
  // place 1 would come ten rounds after place 2; equal rounds pass.
  for (const Finish& a : *finishes) {
    for (const Finish& b : *finishes) {
      if (a.place < b.place && a.round > b.round)
        return false;
    }
  }
  for (std::size_t i = 0; i < finishes->size(); ++i)
    match.recordFinish(positions[i], (*finishes)[i].place, (*finishes)[i].round);
  return true;
}
