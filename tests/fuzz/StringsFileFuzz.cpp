// QXTextManager's strings-file loader on any text, as the file of the device language and as
// the English file it falls back on: every text it keeps is valid UTF-8 without markers, and
// the step counter's format never reads more than its one integer.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Backends.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Files.h"
#include "engine/platform/Plist.h"
#include "game/services/QXTextChecks.h"
#include "game/services/QXTextManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr const char* kGoodEnglish =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
    "<key>format_player_step</key><string>%d moves</string>"
    "<key>title_pause</key><string>Paused</string></dict></plist>\n";

// Two folders that stay for the whole run: one with a good English file beside the device
// language's, one with the English file alone. Each input rewrites one file in each.
const std::string& withGoodEnglish() {
  static const std::string folder = [] {
    const std::string path = fuzz::scratch().file("with-english");
    std::filesystem::create_directories(path + "/strings");
    std::ofstream(path + "/strings/gameinfo_en.plist", std::ios::binary) << kGoodEnglish;
    engine::DeviceLanguage::setOverride("de");
    return path;
  }();
  return folder;
}

const std::string& englishOnly() {
  static const std::string folder = [] {
    const std::string path = fuzz::scratch().file("english-only");
    std::filesystem::create_directories(path + "/strings");
    return path;
  }();
  return folder;
}

void writeStrings(const std::string& folder, const char* name, std::string_view contents) {
  std::ofstream(folder + "/strings/" + name, std::ios::binary | std::ios::trunc) << contents;
  engine::files().setSearchPaths({folder});
}

void checkText(const std::string& text) {
  fuzz::check(QXTextChecks::isValidUtf8(text), "a kept text is valid UTF-8");
  fuzz::check(text.find('\\') == std::string::npos, "no backslash is left in a text");
  fuzz::check(text.find('#') == std::string::npos, "no # is left in a text");
}

void checkLoaded(std::string_view input) {
  QXTextManager::releaseInstance();
  QXTextManager* texts = QXTextManager::getInstance();
  const engine::PlistValue root = engine::Plist::parse(input, "fuzz");
  for (const auto& [key, value] : root.asDictionary()) {
    const std::string text = texts->getStringByName(key);
    checkText(text);
    if (!text.empty()) {
      const std::string found = texts->getStringKey(text);
      fuzz::check(texts->getStringByName(found) == text, "a text's key holds that text");
    }
  }
  fuzz::check(QXTextChecks::isIntFormat(texts->getIntFormatByName("format_player_step")),
              "the step format holds exactly one integer placeholder");
  for (const int value : {0, -2147483647 - 1, 99}) {
    const std::string step = texts->formatIntByName("format_player_step", value, 23);
    fuzz::check(step.size() <= 23, "a formatted step fits its buffer");
    fuzz::check(QXTextChecks::isValidUtf8(step), "a cut step text is valid UTF-8");
  }
  QXTextManager::releaseInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::textOf(data, size);
  writeStrings(withGoodEnglish(), "gameinfo_de.plist", input);
  checkLoaded(input);
  writeStrings(englishOnly(), "gameinfo_en.plist", input);
  checkLoaded(input);
  return 0;
}
