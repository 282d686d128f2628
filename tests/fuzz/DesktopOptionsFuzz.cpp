// The desktop program's command line on any arguments (the input split at NUL bytes): parsing
// never crashes, a refusal says why, and whatever is accepted lies within the limits that the
// usage text gives.

#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop/DesktopOptions.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/text/Utf8.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using namespace zelmo::desktop;

// Keeps empty pieces, so the result has at least one argument: "a", NUL, NUL, "b" gives "a", ""
// and "b", and a trailing NUL adds an empty last argument. The views point into text, which must
// outlive them.
std::vector<std::string_view> argumentsOf(std::string_view text) {
  std::vector<std::string_view> arguments;
  while (true) {
    const std::size_t nul = text.find('\0');
    arguments.push_back(text.substr(0, nul));
    if (nul == std::string_view::npos)
      return arguments;
    text.remove_prefix(nul + 1);
  }
}

// NaN fails the range comparisons, and the floor test turns down fractions such as 16.5.
bool isWholeSide(float side) {
  return side >= 16 && side <= 8192 && std::floor(side) == side;
}

// Compares whole contents, so a value that the parser trimmed or rewrote would not be found.
bool isArgument(const std::vector<std::string_view>& arguments, const std::string& value) {
  for (std::string_view argument : arguments) {
    if (argument == value)
      return true;
  }
  return false;
}

bool hasControlByte(std::string_view text) {
  for (char c : text) {
    // Where plain char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
    // bytes without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f)
      return true;
  }
  return false;
}

// What an error line may print: well-formed UTF-8 without control bytes.
bool isShowable(std::string_view text) {
  return engine::isWellFormedUtf8(text) && !hasControlByte(text);
}

// An empty string or a zero delay counts as an option that was not given, so the checks tied to it
// are skipped.
void checkAccepted(const DesktopOptions& options, const std::vector<std::string_view>& arguments) {
  fuzz::check(isWholeSide(options.frameSize.width) && isWholeSide(options.frameSize.height),
              "a frame side is a whole number of pixels from 16 to 8192");
  fuzz::check(std::isfinite(options.afterSeconds) && options.afterSeconds >= 0 &&
                  options.afterSeconds <= 3600,
              "--after is from 0 to 3600 seconds");
  fuzz::check(options.afterSeconds == 0 || !options.screenshotPath.empty(),
              "--after comes with --screenshot");
  if (!options.screenshotPath.empty()) {
    const std::string& path = options.screenshotPath;
    fuzz::check(isArgument(arguments, path), "the screenshot file is one of the arguments");
    // front() and back() need a non-empty string, which the enclosing test ensures.
    fuzz::check(path.front() != '-' && path.back() != '/',
                "the screenshot file is no flag and no folder");
  }
  if (!options.dataDir.empty()) {
    const std::string& folder = options.dataDir;
    fuzz::check(isArgument(arguments, folder), "the data folder is one of the arguments");
    fuzz::check(folder.size() <= 4096 && folder.front() != '-' && !hasControlByte(folder),
                "the data folder is no flag, at most 4096 bytes, without control characters");
    const DataDirCheck checked = checkDataDir(folder);
    // The two empty() results must differ, so a result with both folder and error filled, or with
    // neither, fails.
    fuzz::check(checked.folder.empty() != checked.error.empty(),
                "a data folder is taken or refused with a reason");
    fuzz::check(isShowable(checked.error), "a data folder's refusal shows no raw bytes");
    if (!checked.folder.empty()) {
      // The argument itself may be relative; only the folder that checkDataDir hands back has to
      // be absolute.
      fuzz::check(std::filesystem::path(checked.folder).is_absolute(),
                  "a data folder is made absolute");
    }
  }
  if (!options.language.empty()) {
    // A code that no longer parses fails here too, since an empty optional never equals a string.
    fuzz::check(engine::DeviceLanguage::parse(options.language) == options.language,
                "a language is a code that parses as itself");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // argumentsOf turns empty text into one empty argument, so size 0 is handled apart to cover a
  // command line with no arguments at all.
  const std::vector<std::string_view> arguments =
      size == 0 ? std::vector<std::string_view>{} : argumentsOf(fuzz::textOf(data, size));
  const ParsedOptions parsed = parseDesktopOptions(arguments);
  // Passes for options with an empty error or for no options with an error text; the other two
  // combinations fail.
  fuzz::check(parsed.options.has_value() == parsed.error.empty(),
              "a command line is accepted, or refused with a reason");
  fuzz::check(isShowable(parsed.error), "a refusal quotes an argument with its bytes escaped");
  if (parsed.options)
    checkAccepted(*parsed.options, arguments);
  return 0;
}
