/*
 * Copies the outcome of a settled match out of its turn data into a plain result, and writes that
 * result as one line of JSON.
 */
#include "game/match/MatchResult.h"

MatchResult describeResult(const MatchTurns& turns, const std::int32_t* status) {
  MatchResult result;
  result.step = turns.gameStep;
  for (const SeatTurn& seat : turns.seats) {
    result.places.push_back({seat.seatIndex, seat.completeOrder, seat.completeStep});
    // One unfinished seat is enough to mark the whole match as ended by the round limit.
    if (!isSeatFinished(status, seat.seatIndex))
      result.roundLimit = true;
  }
  return result;
}

std::string resultLine(const MatchResult& result) {
  std::string line = "{\"result\":\"";
  line += result.roundLimit ? "round limit" : "all finished";
  line += "\",\"step\":" + std::to_string(result.step) + ",\"places\":[";
  for (std::size_t i = 0; i < result.places.size(); ++i) {
    const MatchResult::Place& place = result.places[i];
    if (i > 0)
      line += ",";
    line += "[" + std::to_string(place.seatIndex) + "," + std::to_string(place.place) + "," +
            std::to_string(place.round) + "]";
  }
  line += "]}";
  return line;
}
