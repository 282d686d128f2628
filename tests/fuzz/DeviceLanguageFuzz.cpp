// DeviceLanguage on any string: a result is always a known two-letter code, and detection
// only ever answers what parsing one of the variables answers.

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DeviceLanguage.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using engine::DeviceLanguage;

// Finding no language is a valid answer, so the rules bind only a code that is present.
void checkCode(const std::optional<std::string>& code) {
  if (!code)
    return;
  // The size test comes first, so the two index reads stay in range.
  fuzz::check(code->size() == 2 && (*code)[0] >= 'a' && (*code)[0] <= 'z' && (*code)[1] >= 'a' &&
                  (*code)[1] <= 'z',
              "a language is two lower-case letters");
  fuzz::check(DeviceLanguage::parse(*code) == code, "a language parses as itself");
  fuzz::check(*code != "iw" && *code != "in" && *code != "ji", "retired codes are replaced");
}

// Changes ASCII letters only and leaves other bytes alone, whatever the C locale is.
std::string upperCased(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The input split at NUL bytes gives LANGUAGE, LC_ALL, LC_MESSAGES and LANG; missing ones are
// unset.
std::vector<std::string> variablesOf(std::string_view text) {
  std::vector<std::string> values;
  // Text after the fourth NUL is dropped. Copying each piece into a string gives the terminated
  // c_str() that the lookup in checkDetect returns.
  while (values.size() < 4) {
    const std::size_t nul = text.find('\0');
    values.emplace_back(text.substr(0, nul));
    if (nul == std::string_view::npos)
      break;
    text.remove_prefix(nul + 1);
  }
  return values;
}

void checkDetect(std::string_view text) {
  static const char* const kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  const std::vector<std::string> values = variablesOf(text);
  const auto detected = DeviceLanguage::detect([&](const char* name) -> const char* {
    // A name past the end of values is unset, while an empty piece is set but empty: "en", NUL,
    // NUL, "de" gives LANGUAGE en, an empty LC_ALL, LC_MESSAGES de and no LANG.
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (std::string_view(name) == kNames[i])
        return values[i].c_str();
    }
    return nullptr;
  });
  checkCode(detected);
  if (!detected)
    return;
  // Tests only that some variable explains the answer, not which one takes precedence.
  bool explained = false;
  // values[0] exists because variablesOf stores a piece before it can stop. LANGUAGE is a
  // colon-separated list, so each entry is tried by itself; the other variables are parsed whole.
  std::string_view list = values[0];
  while (!explained) {
    const std::size_t colon = list.find(':');
    explained = DeviceLanguage::parse(list.substr(0, colon)) == detected;
    if (colon == std::string_view::npos)
      break;
    list.remove_prefix(colon + 1);
  }
  for (std::size_t i = 1; i < values.size() && !explained; ++i) {
    explained = DeviceLanguage::parse(values[i]) == detected;
  }
  fuzz::check(explained, "a detected language comes from one of the variables");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::textOf(data, size);
  const auto code = DeviceLanguage::parse(text);
  checkCode(code);
  // Compares optionals, so text that gives no language must give none in upper case either.
  fuzz::check(DeviceLanguage::parse(upperCased(std::string(text))) == code, "case does not matter");

  checkDetect(text);

  DeviceLanguage::setOverride(std::string(text));
  const auto forced = DeviceLanguage::current();
  // The override outlives this call, so it is cleared before the next input runs.
  DeviceLanguage::setOverride({});
  if (!text.empty())
    fuzz::check(forced == code, "an override parses like any locale");
  return 0;
}
