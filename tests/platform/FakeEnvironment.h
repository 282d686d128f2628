#pragma once

#include <map>
#include <string>

namespace engine::test {

// Variables for code that takes an environment lookup; names not listed are unset.
class FakeEnvironment {
 public:
  explicit FakeEnvironment(std::map<std::string, std::string> variables)
      : variables_(std::move(variables)) {}

  const char* operator()(const char* name) const {
    const auto it = variables_.find(name);
    return it == variables_.end() ? nullptr : it->second.c_str();
  }

 private:
  std::map<std::string, std::string> variables_;
};

}  // namespace engine::test
