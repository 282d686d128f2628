/*
 * Turns the final turn state and board into a result, seat by seat in list order, and writes such
 * a result as one line of JSON.
 */
#include "game/rules/MatchResult.h"

MatchResult describeResult(const MatchTurns& turns, const std::int32_t* status) {
  MatchResult result;
  result.step = turns.gameStep;
  for (const SeatTurn& seat : turns.seats) {
    result.places.push_back({seat.seatIndex, seat.completeOrder, seat.completeStep});
    if (!isSeatFinished(status, seat.seatIndex))
      result.roundLimit = true;
  }
  return result;
}

std::string resultLine(const MatchResult& result) {
  std::string line = "{\"result\":\"";
  line += result.roundLimit ? "round limit" : "all finished";
  line += "\",\"step\":";
  line += std::to_string(result.step);
  line += ",\"places\":[";
  for (std::size_t i = 0; i < result.places.size(); ++i) {
    const MatchResult::Place& place = result.places[i];
    line += i > 0 ? ",[" : "[";
    for (const int value : {place.seatIndex, place.place, place.round}) {
      line += std::to_string(value);
      line += ',';
    }
    // Each value was followed by a comma, so the last comma becomes the bracket: "[2,1,30," ends
    // as "[2,1,30]".
    line.back() = ']';
  }
  line += "]}";
  return line;
}
