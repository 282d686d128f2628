/*
 * Plays child actions in order, with current_ marking the one in progress: start begins the first,
 * and advance starts each later one as its turn comes. Time a child leaves unused goes to the next
 * within the same call. The quiet-time queries walk the same list to tell how long no frame is
 * needed.
 */
#include "engine/actions/Sequence.h"

#include "engine/core/Handle.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<Action*> actions) {
  return create(std::vector<Action*>(actions));
}

Sequence* Sequence::create(const std::vector<Action*>& actions) {
  return createAutoreleased(new Sequence(actions));
}

void Sequence::start(Node* target) {
  Action::start(target);
  current_ = 0;
  if (!actions_.empty())
    actions_[0]->start(target);
}

double Sequence::advance(double dt) {
  if (isDone())
    return dt;
  // A child's call-back may drop the last reference to this sequence, whose members are still read
  // after the step.
  Handle<Action> keep(this);
  while (current_ < actions_.size()) {
    Handle<Action> action(actions_[current_]);
    dt = action->advance(dt);
    // Stopped from inside the step (a call-back that stopped its node's actions).
    if (isDone())
      return 0;
    if (!action->isDone())
      return 0;
    // After the last child current_ equals the size, so stop then reaches no child.
    ++current_;
    if (current_ < actions_.size())
      actions_[current_]->start(target_);
  }
  finish();
  return dt;
}

void Sequence::stop() {
  Action::stop();
  if (current_ < actions_.size())
    actions_[current_]->stop();
}

double Sequence::duration() const {
  double total = 0;
  for (Action* action : actions_)
    total += action->duration();
  return total;
}

double Sequence::timeLeft() const {
  if (isDone())
    return 0;
  double left = 0;
  for (std::size_t i = current_; i < actions_.size(); ++i)
    left += i == current_ ? actions_[i]->timeLeft() : actions_[i]->duration();
  return left;
}

// The first child that is not quiet to its end decides; those before it pass their time.
double Sequence::quietTime(bool shown) const {
  if (isDone())
    return kNever;
  return quietFrom(current_, shown);
}

double Sequence::freshQuietTime(bool shown) const {
  return quietFrom(0, shown, true);
}

double Sequence::quietFrom(std::size_t first, bool shown, bool fresh) const {
  double passed = 0;
  for (std::size_t i = first; i < actions_.size(); ++i) {
    const Action* action = actions_[i];
    const bool started = !fresh && i == first;
    const double quiet = started ? action->quietTime(shown) : action->freshQuietTime(shown);
    const double left = started ? action->timeLeft() : action->duration();
    // Equality counts: a CallBack has 0 for both and would otherwise be passed over. A fresh
    // 2-second Delay before a MoveTo, shown, gives 2 + 0 = 2.
    if (quiet <= left)
      return passed + quiet;
    passed += left;
  }
  return kNever;
}

}  // namespace engine
