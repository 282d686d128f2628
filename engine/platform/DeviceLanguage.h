#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The device language as a two-letter ISO 639-1 code ("de"), or nothing when it is not recognised.
class DeviceLanguage {
 public:
  using Environment = std::function<const char*(const char* name)>;

  // "de_DE.UTF-8", "de-AT", "DE" and "de@euro" give "de"; "C", "POSIX", "" and codes that
  // are not ISO 639-1 give nothing. The retired codes iw, in and ji give he, id and yi.
  static std::optional<std::string> parse(std::string_view locale);

  // The first recognised entry of the colon list in LANGUAGE; otherwise the first set one of
  // LC_ALL, LC_MESSAGES and LANG decides, recognised or not.
  static std::optional<std::string> detect(const Environment& environment);

  // A flag's value replaces the environment (parsed the same way); empty clears it.
  static void setOverride(std::string locale);

  static std::optional<std::string> current();
};

}  // namespace engine
