#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/core/RefList.h"

namespace engine {

// What Sequence and Spawn share: their child actions, one reference each, in the order given.
class ActionGroup : public Action {
 protected:
  explicit ActionGroup(const std::vector<Action*>& actions) {
    for (Action* action : actions)
      actions_.pushBack(action);
  }

  RefList<Action> actions_;
};

}  // namespace engine
