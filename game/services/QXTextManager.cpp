/*
 * Loads one dictionary of texts for the device language and answers plain lookups from it.
 * loadFFStringData picks the file and readStringsFile turns it into texts_; getInstance hands that
 * loader to its holder together with the constructor. Integer formats take a longer path:
 * getIntFormatByName tests the text before use, falls back to English or "%d", and keeps the
 * outcome in checkedFormats_.
 */
#include "game/services/QXTextManager.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Backends.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/ResetHooks.h"
#include "game/services/QXTextChecks.h"
#include "game/services/SingleInstance.h"

const char* const kStringsFileEnglish = "strings/gameinfo_en.plist";

namespace {

constexpr const char* kTag = "QXTextManager";
constexpr const char* kStringsFileBase = "strings/gameinfo.plist";
// Index of the "." in kStringsFileBase, after the 8 characters each of "strings/" and "gameinfo";
// change the two together.
constexpr std::size_t kSuffixAt = 16;
SingleInstance<QXTextManager> instance;

engine::Files& files() {
  return engine::files();
}

// Why no search folder offers name as a file: a folder of that name is no strings file either.
const char* whyNotFound(const std::string& name) {
  for (const std::string& folder : files().searchPaths()) {
    std::error_code error;
    // This overload reports through error instead of throwing; a path that cannot be examined
    // counts as no folder.
    if (std::filesystem::is_directory(std::filesystem::path(folder) / name, error))
      return "is a folder, not a strings file";
  }
  return "is missing";
}

}  // namespace

const engine::ResetHook kResetTextManager("QXTextManager", &QXTextManager::releaseInstance);

QXTextManager* QXTextManager::getInstance() {
  return instance.get([] { return new QXTextManager(); }, &QXTextManager::loadFFStringData);
}

void QXTextManager::releaseInstance() {
  instance.drop();
}

QXTextManager::~QXTextManager() = default;

void QXTextManager::loadFFStringData() {
  language_ = QXTextLanguage::forDevice(engine::DeviceLanguage::current());
  std::string name = kStringsFileBase;
  // With the suffix "_sp." the name becomes "strings/gameinfo_sp.plist".
  name.replace(kSuffixAt, 1, language_.suffix);
  std::string path = files().fullPath(name);
  if (path.empty()) {
    path = files().fullPath(kStringsFileEnglish);
    if (path.empty()) {
      engine::Log::warn(kTag, "no texts: %s %s, and %s %s", name.c_str(), whyNotFound(name),
                        kStringsFileEnglish, whyNotFound(kStringsFileEnglish));
      // texts_ and loadedFile_ keep what they held; on a first load both are empty.
      return;
    }
    if (name != kStringsFileEnglish)
      engine::Log::warn(kTag, "%s %s; using the English texts", name.c_str(), whyNotFound(name));
  }
  loadedFile_ = path;
  texts_ = readStringsFile(path);
}

std::map<std::string, std::string> QXTextManager::readStringsFile(const std::string& path) {
  std::map<std::string, std::string> texts;
  int notTexts = 0;
  int repaired = 0;
  for (const auto& [key, value] : files().readPlistDictionary(path)) {
    if (value.kind() != engine::PlistValue::Kind::String) {
      ++notTexts;
      continue;
    }
    std::string text = value.asString();
    if (!QXTextChecks::isValidUtf8(text)) {
      text = QXTextChecks::repairUtf8(text);
      ++repaired;
    }
    // The literal is a single backslash. Both markers are ASCII, so in valid UTF-8 they cannot
    // match part of a longer character.
    replaceAll(text, "\\", "\n");
    replaceAll(text, "#", "\t");
    // If two repaired keys turn out equal, emplace keeps the first entry.
    texts.emplace(QXTextChecks::isValidUtf8(key) ? key : QXTextChecks::repairUtf8(key),
                  std::move(text));
  }
  if (notTexts > 0 || repaired > 0) {
    engine::Log::warn(kTag, "%s: %d entries are not texts and were skipped, %d had bad UTF-8",
                      path.c_str(), notTexts, repaired);
  }
  return texts;
}

std::string QXTextManager::getStringByName(const std::string& key) const {
  const auto found = texts_.find(key);
  return found == texts_.end() ? std::string() : found->second;
}

// Walks the map and compares with texts whose markers are already replaced, so a line break must
// be passed as a newline, not as a backslash.
std::string QXTextManager::getStringKey(const std::string& text) const {
  for (const auto& [key, stored] : texts_) {
    if (stored == text)
      return key;
  }
  return {};
}

void QXTextManager::replaceAll(std::string& str, std::string from, std::string to) {
  if (from.empty())
    return;
  std::size_t at = 0;
  while ((at = str.find(from, at)) != std::string::npos) {
    str.replace(at, from.size(), to);
    // Stepping past the inserted text keeps the loop finite when `to` contains `from`: "a" to "aa"
    // turns "aba" into "aabaa".
    at += to.size();
  }
}

std::string QXTextManager::getLocalImg(const std::string& name) const {
  // The length test keeps size() - 4 below from wrapping around. A device with no known language
  // also gets "_en".
  if (engine::DeviceLanguage::current() == std::optional<std::string>("zh") || name.size() < 4)
    return name;
  std::string local = name;
  // "title.png" has 9 characters, so inserting at 5 gives "title_en.png".
  local.insert(local.size() - 4, "_en");
  return local;
}

std::string QXTextManager::getIntFormatByName(const std::string& key) {
  // A key is judged once and then answered from here, so a bad text costs one log line and at most
  // one extra read of the English file.
  if (const auto checked = checkedFormats_.find(key); checked != checkedFormats_.end())
    return checked->second;
  std::string format = getStringByName(key);
  // A missing key arrives as an empty text, which has no conversion, and so takes the fallback
  // too.
  if (!QXTextChecks::isIntFormat(format)) {
    const std::string english = [this, &key] {
      const std::string path = files().fullPath(kStringsFileEnglish);
      // Read from the English file already, the text is the one that does not fit.
      if (path.empty() || path == loadedFile_)
        return std::string();
      const auto texts = readStringsFile(path);
      const auto found = texts.find(key);
      return found == texts.end() ? std::string() : found->second;
    }();
    const bool englishFits = QXTextChecks::isIntFormat(english);
    engine::Log::warn(kTag, "the text of %s is not a format for one integer; using %s", key.c_str(),
                      englishFits ? "the English one" : "\"%d\"");
    format = englishFits ? english : "%d";
  }
  checkedFormats_.emplace(key, format);
  return format;
}

std::string QXTextManager::formatIntByName(const std::string& key, int value,
                                           std::size_t maxBytes) {
  // The cut comes after formatting, because the byte length is known only then and cutting the
  // format could split its placeholder.
  return QXTextChecks::cutUtf8(QXTextChecks::formatInt(getIntFormatByName(key), value), maxBytes);
}

void QXTextManager::printAllString() const {
  // The text goes in as an argument, since a '%' in it would be read as a conversion if it were
  // the format.
  for (const auto& entry : texts_)
    engine::Log::debug(kTag, "%s", entry.second.c_str());
}
