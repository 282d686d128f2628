/*
 * Keeps named cleanup callbacks in one process-wide list, filled by add() and walked from newest
 * to oldest by runAll().
 */
#include "engine/platform/ResetHooks.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

std::vector<std::pair<std::string, std::function<void()>>>& hooks() {
  // Built on first use, so a constant in another file can register during static initialisation,
  // whatever the order of the files.
  static std::vector<std::pair<std::string, std::function<void()>>> registered;
  return registered;
}

}  // namespace

void ResetHooks::add(const std::string& name, std::function<void()> hook) {
  auto& all = hooks();
  auto found =
      std::find_if(all.begin(), all.end(), [&](const auto& entry) { return entry.first == name; });
  // A replaced hook keeps its old place in the order.
  if (found != all.end())
    found->second = std::move(hook);
  else
    all.emplace_back(name, std::move(hook));
}

void ResetHooks::runAll() {
  // A copy, so a hook that registers another does not disturb the walk.
  const auto all = hooks();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (it->second)
      it->second();
  }
}

}  // namespace engine
