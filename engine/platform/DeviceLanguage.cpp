/*
 * Works out a two-letter language code from an override or from the process's locale variables.
 * Every candidate goes through parse(), which cuts off region and encoding, lowercases, maps old
 * codes and checks the result against a table. An empty result means that no known language was
 * named.
 */
#include "engine/platform/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

// Must stay sorted for the binary search in parse(), and the size must match the number of
// entries: surplus slots would be empty strings at the end and break the order.
constexpr std::array<std::string_view, 183> kIsoCodes = {
    "aa", "ab", "ae", "af", "ak", "am", "an", "ar", "as", "av", "ay", "az", "ba", "be", "bg", "bi",
    "bm", "bn", "bo", "br", "bs", "ca", "ce", "ch", "co", "cr", "cs", "cu", "cv", "cy", "da", "de",
    "dv", "dz", "ee", "el", "en", "eo", "es", "et", "eu", "fa", "ff", "fi", "fj", "fo", "fr", "fy",
    "ga", "gd", "gl", "gn", "gu", "gv", "ha", "he", "hi", "ho", "hr", "ht", "hu", "hy", "hz", "ia",
    "id", "ie", "ig", "ii", "ik", "io", "is", "it", "iu", "ja", "jv", "ka", "kg", "ki", "kj", "kk",
    "kl", "km", "kn", "ko", "kr", "ks", "ku", "kv", "kw", "ky", "la", "lb", "lg", "li", "ln", "lo",
    "lt", "lu", "lv", "mg", "mh", "mi", "mk", "ml", "mn", "mr", "ms", "mt", "my", "na", "nb", "nd",
    "ne", "ng", "nl", "nn", "no", "nr", "nv", "ny", "oc", "oj", "om", "or", "os", "pa", "pi", "pl",
    "ps", "pt", "qu", "rm", "rn", "ro", "ru", "rw", "sa", "sc", "sd", "se", "sg", "si", "sk", "sl",
    "sm", "sn", "so", "sq", "sr", "ss", "st", "su", "sv", "sw", "ta", "te", "tg", "th", "ti", "tk",
    "tl", "tn", "to", "tr", "ts", "tt", "tw", "ty", "ug", "uk", "ur", "uz", "ve", "vi", "vo", "wa",
    "wo", "xh", "yi", "yo", "za", "zh", "zu",
};

std::optional<std::string>& overrideValue() {
  static std::optional<std::string> value;
  return value;
}

const char* nonEmpty(const char* value) {
  return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

std::optional<std::string> DeviceLanguage::parse(std::string_view locale) {
  // "pt_BR.UTF-8" is cut to "pt"; "C" and "POSIX" are turned away by the length check.
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  if (language.size() != 2) {
    return std::nullopt;
  }
  std::string code;
  for (char c : language) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
    code += c;
  }
  // These older codes are replaced before the lookup, as the table holds only their current forms.
  if (code == "iw") {
    code = "he";
  } else if (code == "in") {
    code = "id";
  } else if (code == "ji") {
    code = "yi";
  }
  if (!std::binary_search(kIsoCodes.begin(), kIsoCodes.end(), std::string_view(code))) {
    return std::nullopt;
  }
  return code;
}

std::optional<std::string> DeviceLanguage::detect(const Environment& environment) {
  if (const char* list = nonEmpty(environment("LANGUAGE"))) {
    std::string_view rest(list);
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      // Entries that do not parse are skipped: "xx:de_DE" gives "de".
      if (auto code = parse(rest.substr(0, colon))) {
        return code;
      }
      // The last entry has no colon, and npos + 1 would wrap to 0 and repeat the list's tail
      // forever.
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = nonEmpty(environment(name))) {
      // The first non-empty variable decides, even when it names no language: LC_ALL=C with
      // LANG=de_DE gives nothing.
      return parse(value);
    }
  }
  return std::nullopt;
}

void DeviceLanguage::setOverride(std::string locale) {
  // An empty locale removes the override.
  overrideValue() = locale.empty() ? std::nullopt : std::optional<std::string>(std::move(locale));
}

std::optional<std::string> DeviceLanguage::current() {
  if (const auto& forced = overrideValue()) {
    // An override that does not parse gives nothing; the environment is not consulted instead.
    return parse(*forced);
  }
  return detect([](const char* name) { return std::getenv(name); });
}

}  // namespace engine
