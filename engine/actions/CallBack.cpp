#include "engine/actions/CallBack.h"

namespace engine {

CallBack* CallBack::create(std::function<void()> function) {
  return createAutoreleased(new CallBack(std::move(function)));
}

double CallBack::advance(double dt) {
  if (isDone())
    return dt;
  finish();
  // A copy, so the call may drop the last reference to this action.
  auto function = function_;
  if (function)
    function();
  return dt;
}

}  // namespace engine
