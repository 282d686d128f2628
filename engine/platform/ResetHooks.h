#pragma once

#include <functional>
#include <string>

namespace engine {

// Process-wide state that lives outside the engine, such as the game's singletons, registers
// here how to drop itself, so a test (engine/testing/HeadlessEngine.h) can start from nothing.
// A hook must leave its state as a fresh process has it, and must not depend on other hooks:
// they run in the reverse order of registration, which across files is not fixed.
class ResetHooks {
 public:
  // The same name again replaces the earlier hook.
  static void add(const std::string& name, std::function<void()> hook);
  static void runAll();
};

// Registers a hook when constructed; meant for one constant at namespace scope in the file that
// owns the state:
//   const engine::ResetHook kResetGameData("GameData", &GameData::releaseInstance);
struct ResetHook {
  ResetHook(const std::string& name, std::function<void()> hook) {
    ResetHooks::add(name, std::move(hook));
  }
};

}  // namespace engine
