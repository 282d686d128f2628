/*
 * Plays child actions in order, with current_ as the index of the running one. advance hands each
 * child the time its predecessor left over, so several short children can end in one frame; an
 * empty list finishes at once and returns all of dt.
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
  // A child's step may release this sequence, so it holds itself until the loop is over.
  Handle<Action> keep(this);
  while (current_ < actions_.size()) {
    Handle<Action> action(actions_[current_]);
    dt = action->advance(dt);
    // Stopped from inside the step (a call-back that stopped its node's actions).
    if (isDone())
      return 0;
    if (!action->isDone())
      return 0;
    ++current_;
    if (current_ < actions_.size())
      actions_[current_]->start(target_);
  }
  finish();
  return dt;
}

void Sequence::stop() {
  Action::stop();
  // Once the last child has ended, current_ equals the size and nothing is left to stop.
  if (current_ < actions_.size())
    actions_[current_]->stop();
}

double Sequence::duration() const {
  double total = 0;
  for (Action* action : actions_)
    total += action->duration();
  return total;
}

}  // namespace engine
