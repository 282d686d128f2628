#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace zelmo::web {

// What a screen reader is told of a match, in the player's language: whose turn it is at each
// turn change (so also that a move was made), and the result once the match is settled. The
// page reads it out through an ARIA live region.
class Announcer {
 public:
  // The message for the running scene now; empty when there is no match to speak of.
  static std::string describe(engine::Scene* scene);
  // The message when it differs from the last one told, else empty.
  std::string changed(engine::Scene* scene);

 private:
  std::string last_;
};

}  // namespace zelmo::web
