#pragma once

#include <cstddef>
#include <string>

#include "game/rules/Match.h"

class GameBoard;
namespace engine {
class Scene;
}

namespace zelmo::web {

// What a screen reader is told of a match, in the player's language: the move just made (whose,
// and whether a step, a hop or a chain of hops), whose turn it is at each turn change, and the
// result once the match is settled. The page reads it out through an ARIA live region.
class Announcer {
 public:
  // The message for the running scene now; empty when there is no match to speak of.
  static std::string describe(engine::Scene* scene);
  // Whose move it was and its kind ("Red moved. A chain of 3 hops").
  static std::string describeMove(const Match& match, const Match::PlayedMove& move);
  // The message when it differs from the last one told, else empty; led by the move made since.
  std::string changed(engine::Scene* scene);

 private:
  std::string last_;
  std::size_t toldMoves_ = 0;
  const GameBoard* toldBoard_ = nullptr;  // compared only, never followed
};

}  // namespace zelmo::web
