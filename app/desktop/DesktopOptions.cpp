/*
 * Turns the command line into a DesktopOptions, or into one error message for the first argument
 * that is wrong. parseDesktopOptions walks the arguments once and hands values to small checks
 * that give an empty optional or false on bad text; nothing is rounded or clamped to fit. Two
 * settings need more than the text and are settled afterwards by the caller: checkDataDir looks at
 * the file system, and settleSplashSwitch needs the device language, so it has to come after the
 * --lang override. usageText builds its device list from the same table the parser searches.
 */
#include "app/desktop/DesktopOptions.h"

#include "app/desktop/SplashDefault.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/NumberChars.h"
#include "engine/text/Utf8.h"
#include "game/services/QXTextChecks.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace zelmo::desktop {

namespace {

// The parser uses the name and the size; what is only printed in the help text.
struct DevicePreset {
  const char* name;
  int width;
  int height;
  const char* what;
};

// The count must match the rows. With fewer rows than the count the rest would hold null names,
// which the search and usageText would both read. Names must differ, as the search keeps the last
// match.
constexpr std::array<DevicePreset, 9> kDevices{{
    {"1080x2400", 1080, 2400, "a common Android phone (20:9)"},
    {"1170x2532", 1170, 2532, "a 6.1-inch phone (19.5:9)"},
    {"1440x3200", 1440, 3200, "a large high-density phone"},
    {"720x1280", 720, 1280, "a small 16:9 phone"},
    {"750x1334", 750, 1334, "the design size (16:9)"},
    {"2048x1536", 2048, 1536, "a tablet held wide (4:3)"},
    {"phone", 1080, 2400, "same as 1080x2400"},
    {"design", 750, 1334, "same as 750x1334"},
    {"tablet", 2048, 1536, "same as 2048x1536"},
}};

// Both ends are allowed: 16 and 8192 pass, 15 and 8193 do not. The numbers are written out again
// in the --size message and in usageText, so change them together.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;
constexpr double kMaxSeconds = 3600;

// The whole text must be one decimal number. from_chars skips no spaces and takes no plus sign,
// but it does take a minus: "-5" comes back as -5, and the caller's range has to refuse it.
std::optional<int> strictInt(std::string_view text) {
  // Five characters hold at most 99999, so the value fits an int.
  if (text.empty() || text.size() > 5)
    return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number with something behind it stops early: "16x1" gives 16 with end at the x, and is
  // refused.
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

}  // namespace

std::optional<engine::Size> parseFrameSize(std::string_view text) {
  // Splits at the first x, so "16x16x1" leaves "16x1" as the height, which strictInt refuses.
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos)
    return std::nullopt;
  const std::optional<int> w = strictInt(text.substr(0, cross));
  const std::optional<int> h = strictInt(text.substr(cross + 1));
  // The two optionals are tested before they are read; keep that order.
  if (!w || !h || *w < kMinSide || *h < kMinSide || *w > kMaxSide || *h > kMaxSide)
    return std::nullopt;
  return engine::Size{static_cast<float>(*w), static_cast<float>(*h)};
}

namespace {

std::optional<double> parseSeconds(std::string_view text) {
  if (text.empty() || text.size() > 16)
    return std::nullopt;
  // Only digits and dots go on to the conversion, which rules out signs, exponents and words such
  // as inf or nan.
  for (char c : text) {
    if ((c < '0' || c > '9') && c != '.')
      return std::nullopt;
  }
  double value = 0;
  const auto [end, error] = engine::fromChars(text.data(), text.data() + text.size(), value);
  // A second dot ends the conversion early: "1.2.3" stops before ".3" and is refused. No lower
  // bound is needed, since a minus sign cannot get this far. 3600 itself is allowed.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
      value > kMaxSeconds) {
    return std::nullopt;
  }
  return value;
}

// Bounds the text as given; checkDataDir measures the absolute name against the same number,
// because a short relative name can become a long one.
constexpr std::size_t kMaxPathBytes = 4096;

bool hasControlBytes(std::string_view path) {
  for (char c : path) {
    // Where char is signed, the bytes of UTF-8 letters are negative and would count as below 0x20
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f)
      return true;
  }
  return false;
}

// The leading dash catches a forgotten value, as in "--data-dir --fps". A folder whose name does
// start with a dash can be given as ./-name. The empty test must stay ahead of front().
bool isUsableFolder(std::string_view path) {
  return !path.empty() && path.size() <= kMaxPathBytes && path.front() != '-' &&
         !hasControlBytes(path);
}

// A name that ends in a slash means a folder, and the screenshot needs a file.
bool isUsablePath(std::string_view path) {
  return isUsableFolder(path) && path.back() != '/';
}

// The longest name the game gives a file in its data folder ("settings.xml.match.corrupt9",
// a temporary with a process id), with room to spare.
constexpr std::size_t kLongestFileName = 40;
// What the system allows for one name in a path.
constexpr std::size_t kMaxNameBytes = 255;

// The form is tested first, so upper case and longer tags are refused whatever
// DeviceLanguage::parse would make of them; parse then decides whether the two letters are a known
// language.
bool isLanguageCode(std::string_view code) {
  if (code.size() != 2)
    return false;
  for (char c : code) {
    if (c < 'a' || c > 'z')
      return false;
  }
  return engine::DeviceLanguage::parse(code).has_value();
}

constexpr std::size_t kMaxAgeTextBytes = 32;

// The limit counts bytes, not characters: of characters that take three bytes each, ten fit into
// 32.
bool isUsableAgeText(std::string_view text) {
  if (text.empty() || text.size() > kMaxAgeTextBytes || text.front() == '-' ||
      !QXTextChecks::isValidUtf8(text)) {
    return false;
  }
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f)
      return false;
  }
  return true;
}

// Empty means neither word, which callers must keep apart from a valid off.
std::optional<bool> parseOnOff(std::string_view text) {
  if (text == "on")
    return true;
  if (text == "off")
    return false;
  return std::nullopt;
}

std::optional<engine::sdl::RendererChoice> parseRenderer(std::string_view text) {
  if (text == "auto")
    return engine::sdl::RendererChoice::Automatic;
  if (text == "software")
    return engine::sdl::RendererChoice::Software;
  if (text == "accelerated")
    return engine::sdl::RendererChoice::Accelerated;
  return std::nullopt;
}

// The empty options are what tells main that the command line was refused.
ParsedOptions failure(std::string message) {
  return {std::nullopt, std::move(message)};
}

}  // namespace

// The first error ends the parsing. --help and --version only set a mark, so a wrong argument
// after them is still refused. The saw marks exist because a given value can equal the default,
// which would hide a repeated flag.
ParsedOptions parseDesktopOptions(const std::vector<std::string_view>& arguments) {
  DesktopOptions options;
  bool sawAfter = false;
  bool sawFrame = false;
  bool sawDataDir = false;
  bool sawLanguage = false;
  bool sawAgeText = false;
  bool sawNotch = false;
  bool sawRenderer = false;
  std::array<bool, HostAnswers::kSwitchCount> sawSwitch{};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view flag = arguments[i];
    if (flag == "--help" || flag == "-h") {
      options.showHelp = true;
      continue;
    }
    if (flag == "--version") {
      options.showVersion = true;
      continue;
    }
    if (flag == "--fps") {
      options.showsFrameRate = true;
      continue;
    }
    // A new flag with a value needs a place in this list and a branch of its own below: the last
    // branch has no test and treats whatever reaches it as --after.
    const bool takesValue = flag == "--device" || flag == "--size" || flag == "--screenshot" ||
                            flag == "--after" || flag == "--data-dir" || flag == "--lang" ||
                            flag == "--host-switch" || flag == "--age-text" || flag == "--notch" ||
                            flag == "--renderer";
    if (!takesValue)
      return failure("unknown argument: " + engine::escapeUnprintable(flag));
    if (i + 1 >= arguments.size())
      return failure(std::string(flag) + " needs a value");
    // Steps over the value so that the loop does not read it as a flag. Whatever comes next is
    // taken, even another flag, and it is left to the checks below to refuse it.
    const std::string_view value = arguments[++i];
    // The two flags share one mark because both set frameSize: --device with --size is refused
    // just as either one twice.
    if (flag == "--device" || flag == "--size") {
      if (sawFrame)
        return failure("give one of --device and --size, once");
      sawFrame = true;
    }
    if (flag == "--device") {
      const DevicePreset* found = nullptr;
      for (const DevicePreset& preset : kDevices) {
        if (value == preset.name)
          found = &preset;
      }
      if (found == nullptr)
        return failure("unknown device: " + engine::escapeUnprintable(value) + " (see --help)");
      options.frameSize = {static_cast<float>(found->width), static_cast<float>(found->height)};
    } else if (flag == "--size") {
      const std::optional<engine::Size> size = parseFrameSize(value);
      if (!size)
        return failure("--size wants WIDTHxHEIGHT in pixels, each 16 to 8192, such as 1080x2400");
      options.frameSize = *size;
    } else if (flag == "--data-dir") {
      if (sawDataDir)
        return failure("give --data-dir once");
      if (!isUsableFolder(value))
        return failure("--data-dir wants a folder name");
      options.dataDir = std::string(value);
      sawDataDir = true;
    } else if (flag == "--lang") {
      if (sawLanguage)
        return failure("give --lang once");
      if (!isLanguageCode(value))
        return failure("--lang wants a two-letter language code in lower case, such as de");
      // A retired code (iw) is kept as the one the game will use (he).
      options.language = engine::DeviceLanguage::parse(value).value_or(std::string(value));
      sawLanguage = true;
    } else if (flag == "--host-switch") {
      // In "1=on" the equals sign is at position 1 and the word starts at 2. "12=on" fails because
      // position 1 holds a 2, and "1=" because it is too short.
      const std::optional<bool> on =
          value.size() > 2 && value[1] == '=' ? parseOnOff(value.substr(2)) : std::nullopt;
      // Characters other than digits fall outside the range tested next: a slash gives -1, the
      // letter a gives 49.
      const int index = value.empty() ? -1 : value[0] - '0';
      if (!on || index < 0 || index >= HostAnswers::kSwitchCount)
        return failure("--host-switch wants INDEX=on or INDEX=off, INDEX 0 to 4, such as 1=on");
      if (sawSwitch[static_cast<std::size_t>(index)])
        return failure("give --host-switch " + std::to_string(index) + " once");
      sawSwitch[static_cast<std::size_t>(index)] = true;
      options.host.switches[static_cast<std::size_t>(index)] = *on;
      // The or keeps the mark when another switch follows, as in 0=off and then 1=on.
      options.splashGiven = options.splashGiven || index == 0;
    } else if (flag == "--age-text") {
      if (sawAgeText)
        return failure("give --age-text once");
      if (!isUsableAgeText(value))
        return failure("--age-text wants 1 to 32 bytes of UTF-8 text, such as 12+");
      options.host.ageText = std::string(value);
      sawAgeText = true;
    } else if (flag == "--notch") {
      if (sawNotch)
        return failure("give --notch once");
      const std::optional<bool> on = parseOnOff(value);
      if (!on)
        return failure("--notch wants on or off");
      options.host.notch = *on;
      sawNotch = true;
    } else if (flag == "--renderer") {
      if (sawRenderer)
        return failure("give --renderer once");
      const std::optional<engine::sdl::RendererChoice> choice = parseRenderer(value);
      if (!choice)
        return failure("--renderer wants auto, software or accelerated");
      options.renderer = *choice;
      sawRenderer = true;
    } else if (flag == "--screenshot") {
      // The path is its own mark: isUsablePath refuses an empty one, so a path that is set was
      // given.
      if (!options.screenshotPath.empty())
        return failure("give --screenshot once");
      if (!isUsablePath(value))
        return failure("--screenshot wants a file name, without control characters");
      options.screenshotPath = std::string(value);
    } else {
      const std::optional<double> seconds = parseSeconds(value);
      if (!seconds)
        return failure("--after wants a number of seconds from 0 to 3600, such as 1.5");
      options.afterSeconds = *seconds;
      sawAfter = true;
    }
  }
  // Tested after the loop so that --after may stand before --screenshot.
  if (sawAfter && options.screenshotPath.empty())
    return failure("--after goes with --screenshot");
  return {options, {}};
}

void settleSplashSwitch(DesktopOptions& options, const std::optional<std::string>& deviceLanguage) {
  if (!options.splashGiven)
    options.host.switches[0] = splashShownByDefault(deviceLanguage);
}

DataDirCheck checkDataDir(const std::string& value) {
  std::error_code error;
  // Dots are folded in the text alone, without following links, so the lengths below are those of
  // the folded name.
  const std::filesystem::path folder = std::filesystem::absolute(value, error).lexically_normal();
  if (error)
    return {{}, "--data-dir " + engine::escapeUnprintable(value) + ": " + error.message()};
  // Past these lengths every file in the folder fails to open: refuse the folder at once
  // rather than play a game that can save nothing.
  const std::string shown = engine::escapeUnprintable(value);
  // The 1 is the slash before the file name. A folder of 4054 bytes passes, as 4054 + 1 + 40 is
  // 4095; one of 4055 is refused, the limit the message names.
  if (folder.native().size() + 1 + kLongestFileName >= kMaxPathBytes) {
    return {{},
            "--data-dir " + shown.substr(0, 60) + "...: the folder's full name is " +
                std::to_string(folder.native().size()) +
                " bytes long, the files in it need it under " +
                std::to_string(kMaxPathBytes - 1 - kLongestFileName)};
  }
  // The full name can be short enough while a single name in it is not; 255 bytes still pass.
  for (const std::filesystem::path& part : folder) {
    if (part.native().size() > kMaxNameBytes)
      return {{},
              "--data-dir " + shown.substr(0, 60) + "...: a name in it is longer than " +
                  std::to_string(kMaxNameBytes) + " bytes"};
  }
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  // A missing folder passes, and so does a link to a folder, since status follows links. The error
  // from status is not reported.
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
    return {{}, "--data-dir " + engine::escapeUnprintable(value) + " is not a folder"};
  }
  return {folder.string(), {}};
}

std::string usageText() {
  std::string text =
      "Usage: zelmo [--device NAME | --size WIDTHxHEIGHT] [--screenshot FILE.png [--after "
      "SECONDS]]\n"
      "             [--data-dir DIR] [--lang CODE]\n"
      "             [--host-switch INDEX=on|off]... [--age-text TEXT] [--notch on|off]\n"
      "             [--renderer auto|software|accelerated] [--fps]\n"
      "       zelmo --help | --version\n"
      "\n"
      "Opens the game in a window shaped like a phone's screen. The window is scaled to fit the\n"
      "desktop and may be resized. Mouse: touch. Escape or Backspace: the back key.\n"
      "\n"
      "  --device NAME        the screen of a device (default 1080x2400):\n";
  // A preset added to kDevices shows up here by itself; the limits and defaults in the text around
  // it are typed by hand.
  for (const DevicePreset& preset : kDevices) {
    text += "                         " + std::string(preset.name) + "  " + preset.what + "\n";
  }
  text +=
      "  --size WxH           any screen size in pixels, each side 16 to 8192\n"
      "  --screenshot FILE    open no window: run the game for --after seconds (default 0),\n"
      "                       write the screen to FILE as PNG and quit; needs no display\n"
      "  --after SECONDS      game time before the screenshot, in steps of the frame interval\n"
      "  --data-dir DIR       keep the settings and saved games in DIR (made when missing)\n"
      "                       instead of ~/.local/share/zelmo\n"
      "  --lang CODE          play in this language, a two-letter code such as de or ar,\n"
      "                       instead of the one the environment gives\n"
      "  --host-switch I=on|off\n"
      "                       what the phone's host would decide, by index (default in\n"
      "                       brackets): 0 splash screen with the health advisory (on when\n"
      "                       the game speaks Chinese), 1 banner advertisement (off),\n"
      "                       2 about button (on), 3 more-games button (on), 4 rate button (on)\n"
      "  --age-text TEXT      the age rating on the splash screen (default: the game's 8+)\n"
      "  --notch on|off       whether the screen has a notch (default off)\n"
      "  --renderer NAME      what draws the window: auto (default) takes the graphics card,\n"
      "                       or SDL's software renderer where OpenGL itself runs in software\n"
      "                       (llvmpipe, softpipe, SwiftShader); software or accelerated\n"
      "                       force one. SDL_RENDER_DRIVER, when set, is kept as it asks\n"
      "  --fps                write the frames shown a second to the log, once a second\n"
      "  --version            print the version and quit\n"
      "  --help               print this text and quit\n";
  return text;
}

}  // namespace zelmo::desktop
