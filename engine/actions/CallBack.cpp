#include "engine/actions/CallBack.h"

namespace engine {

CallBack* CallBack::create(std::function<void()> function) {
  return static_cast<CallBack*>((new CallBack(std::move(function)))->autorelease());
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
