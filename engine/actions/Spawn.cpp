/*
 * Steps its children side by side: each unfinished one gets the whole frame time, and the group
 * finishes once none is still running. Lengths are the maximum over the children, but quiet times
 * the minimum, since the earliest change already needs a frame.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>
#include <limits>

#include "engine/core/Handle.h"

namespace engine {

Spawn* Spawn::create(std::initializer_list<Action*> actions) {
  return create(std::vector<Action*>(actions));
}

Spawn* Spawn::create(const std::vector<Action*>& actions) {
  return createAutoreleased(new Spawn(actions));
}

void Spawn::start(Node* target) {
  Action::start(target);
  for (Action* action : actions_)
    action->start(target);
}

double Spawn::advance(double dt) {
  if (isDone())
    return dt;
  Handle<Action> keep(this);
  double leftover = dt;
  bool allDone = true;
  for (Action* action : actions_) {
    // The child that ends last leaves the least over: with dt 0.5 and children having 0.2 and 0.4
    // left, 0.3 and 0.1 come back, and 0.1 is passed on.
    if (!action->isDone())
      leftover = std::min(leftover, action->advance(dt));
    if (isDone())
      return 0;
    allDone = allDone && action->isDone();
  }
  if (!allDone)
    return 0;
  finish();
  return leftover;
}

void Spawn::stop() {
  Action::stop();
  for (Action* action : actions_)
    action->stop();
}

double Spawn::duration() const {
  double longest = 0;
  for (Action* action : actions_)
    longest = std::max(longest, action->duration());
  return longest;
}

double Spawn::timeLeft() const {
  double longest = 0;
  if (isDone())
    return longest;
  for (const Action* action : actions_)
    longest = std::max(longest, action->timeLeft());
  return longest;
}

double Spawn::quietTime(bool shown) const {
  double soonest = kNever;
  if (isDone())
    return soonest;
  for (const Action* action : actions_) {
    // A finished child has nothing more to show, so it must not shorten the wait.
    if (!action->isDone())
      soonest = std::min(soonest, action->quietTime(shown));
  }
  return soonest;
}

double Spawn::freshQuietTime(bool shown) const {
  double soonest = kNever;
  for (const Action* action : actions_)
    soonest = std::min(soonest, action->freshQuietTime(shown));
  return soonest;
}

}  // namespace engine
