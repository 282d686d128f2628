#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace engine::test {

// Sets the process's locale variables (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) to known values,
// those not given unset, and puts back what was there when it goes. For checks of what the
// real environment gives, which would otherwise depend on the machine running them.
class ScopedLocale {
 public:
  explicit ScopedLocale(const std::map<std::string, std::string>& variables) {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      const auto given = variables.find(name);
      if (given == variables.end())
        ::unsetenv(name);
      else
        ::setenv(name, given->second.c_str(), 1);
    }
  }
  ~ScopedLocale() {
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }
  // Only LANG, as most desktops set it.
  explicit ScopedLocale(const char* lang)
      : ScopedLocale(std::map<std::string, std::string>{{"LANG", lang}}) {}
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace engine::test
