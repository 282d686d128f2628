#include "engine/platform/SettingsStore.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pugixml.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/KeptCopies.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr const char* kTag = "Settings";

// Attribute text round-trips exactly only without whitespace and line-end conversion.
constexpr unsigned kParseOptions =
    pugi::parse_default & ~(pugi::parse_wconv_attribute | pugi::parse_eol);

// Bytes that XML 1.0 cannot carry at all; texts holding them are stored as hex.
bool needsHex(std::string_view text) {
  for (unsigned char c : text) {
    // Tab, line feed and carriage return are allowed in XML, so they do not force the hex form.
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      return true;
    }
  }
  return false;
}

std::string toHex(std::string_view text) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(text.size() * 2);
  for (unsigned char c : text) {
    // High half first: byte 0x1b becomes "1b", the order in which fromHex reads a pair.
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

bool fromHex(std::string_view hex, std::string& text) {
  if (hex.size() % 2 != 0) {
    return false;
  }
  text.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    // Both characters must be used up: "1g" gives 1 without an error but stops at the g, and is
    // refused. On failure, text keeps the bytes decoded so far.
    const auto [end, status] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    if (status != std::errc() || end != hex.data() + i + 2) {
      return false;
    }
    text += static_cast<char>(value);
  }
  return true;
}

}  // namespace

SettingsStore::SettingsStore(std::string filePath) : filePath_(std::move(filePath)) {
  load();
}

// The store has no path, so flush on it just clears the dirty mark and writes nothing.
SettingsStore SettingsStore::fromText(std::string_view text) {
  SettingsStore store;
  store.loadText(text);
  return store;
}

void SettingsStore::load() {
  AtomicFile::removeStaleTemporaries(filePath_);
  const std::string shownPath = Log::printable(filePath_);
  std::error_code error;
  const auto status = std::filesystem::status(filePath_, error);
  // Only a file that is really absent counts as Missing. If the lookup fails for another reason,
  // the type is neither not_found nor regular, so the file is not opened and ends as Unreadable.
  if (status.type() == std::filesystem::file_type::not_found) {
    loadResult_ = LoadResult::Missing;
    Log::info(kTag, "no settings yet at %s", shownPath.c_str());
    return;
  }
  // The type is checked before the open, and the open does not wait, so that a pipe or a
  // device in place of the file cannot hold up the start.
  std::string contents;
  const int fd = status.type() == std::filesystem::file_type::regular
                     ? ::open(filePath_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
                     : -1;
  struct stat opened {};
  // Checks the type again on the open descriptor, because the path may have come to name something
  // else since the first check.
  bool readable = fd >= 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
  while (readable) {
    char buffer[16384];
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR)
      continue;
    // Zero is the end of the file and a success. A negative count is an error, and then the part
    // read so far is not parsed, as a cut text would look like a corrupt file.
    if (count <= 0) {
      readable = count == 0;
      break;
    }
    contents.append(buffer, static_cast<std::size_t>(count));
  }
  if (fd >= 0)
    ::close(fd);
  if (!readable) {
    // This result makes flush refuse to write for as long as the store lives.
    loadResult_ = LoadResult::Unreadable;
    Log::error(kTag,
               "cannot read %s (not a regular file, or unreadable); it will not be overwritten",
               shownPath.c_str());
    return;
  }
  loadText(contents);
}

void SettingsStore::loadText(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), kParseOptions);
  const pugi::xml_node root = document.child("settings");
  const std::string source = filePath_.empty() ? "the settings text" : Log::printable(filePath_);
  if (!parsed || !root) {
    loadResult_ = LoadResult::Corrupt;
    // Makes the next flush rename the damaged file first, so its content is not lost under the new
    // settings.
    keepBeforeWrite_ = true;
    Log::warn(kTag, "%s is corrupt (%s); starting with empty settings", source.c_str(),
              parsed ? "unexpected content" : parsed.description());
    return;
  }
  // One entry that cannot be read costs only itself.
  int skipped = 0;
  for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
    if (node.type() != pugi::node_element) {
      continue;
    }
    const pugi::xml_attribute keyAttribute = node.attribute("key");
    std::string key = keyAttribute.value();
    std::string value = node.attribute("value").value();
    // An entry needs a key attribute, though the key may be empty. fromHex gets copies because it
    // clears its output before reading, which would wipe a view of the same string.
    const bool good =
        keyAttribute && (!node.attribute("hex").as_bool() ||
                         (fromHex(std::string(key), key) && fromHex(std::string(value), value)));
    if (!good) {
      ++skipped;
      Log::warn(kTag, "%s: skipping an unreadable <%s> entry with key \"%s\"", source.c_str(),
                Log::printable(node.name()).c_str(), Log::printable(keyAttribute.value()).c_str());
      continue;
    }
    // The element name serves as the kind, whatever it is, so entries of kinds without a getter
    // survive a load and a save. Of two entries with the same key the later wins.
    entries_.insert_or_assign(std::move(key), Entry{node.name(), std::move(value)});
  }
  // Skipped entries are not in entries_ and would vanish with the next write, so the old file is
  // kept in this case too.
  keepBeforeWrite_ = skipped > 0;
  loadResult_ = LoadResult::Loaded;
}

const SettingsStore::Entry* SettingsStore::find(std::string_view key, std::string_view kind) const {
  const auto it = entries_.find(key);
  return it != entries_.end() && it->second.kind == kind ? &it->second : nullptr;
}

// Called by a getter about to answer its fallback. Warns once and notes the answer: if "abc" is
// stored and getInt answers 3, a later setInt of 3 changes nothing, while setInt of 4 replaces
// "abc". The first note stands until set drops it, even if another fallback is given later.
void SettingsStore::readAsFallback(std::string_view key, const Entry& entry, std::string_view kind,
                                   std::string readAs) const {
  if (standIns_.find(key) != standIns_.end())
    return;
  Log::warn(kTag, "stored <%s> \"%s\" of %s is not a %.*s this version reads; it reads as %s",
            Log::printable(entry.kind).c_str(), Log::printable(entry.value).c_str(),
            Log::printable(key).c_str(), static_cast<int>(kind.size()), kind.data(),
            readAs.c_str());
  standIns_.emplace(std::string(key), Entry{std::string(kind), std::move(readAs)});
}

// Covers a number that getInt reads well but the caller replaces with readAs. Setting readAs then
// leaves the stored number alone. Unlike readAsFallback, it overwrites an earlier note.
void SettingsStore::keepUnusedInt(std::string_view key, int readAs) const {
  standIns_.insert_or_assign(std::string(key), Entry{"int", std::to_string(readAs)});
}

bool SettingsStore::getBool(std::string_view key, bool fallback) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) {
    return fallback;
  }
  const Entry& entry = it->second;
  // Plain meanings of another kind: an int 0 or 1.
  if ((entry.kind == "bool" && entry.value == "true") ||
      (entry.kind == "int" && entry.value == "1")) {
    return true;
  }
  if ((entry.kind == "bool" && entry.value == "false") ||
      (entry.kind == "int" && entry.value == "0")) {
    return false;
  }
  // Reached by any other text or kind, such as an int 2.
  readAsFallback(key, entry, "bool", fallback ? "true" : "false");
  return fallback;
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) {
    return fallback;
  }
  const Entry& entry = it->second;
  const std::string& text = entry.value;
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number that fits an int; "12x" and "99999999999" both give the
  // fallback.
  if (entry.kind == "int" && status == std::errc() && end == text.data() + text.size() &&
      !text.empty()) {
    return value;
  }
  readAsFallback(key, entry, "int", std::to_string(fallback));
  return fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string fallback) const {
  const Entry* entry = find(key, "string");
  return entry ? entry->value : fallback;
}

bool SettingsStore::contains(std::string_view key) const {
  return entries_.find(key) != entries_.end();
}

void SettingsStore::set(std::string_view key, std::string kind, std::string value) {
  if (const auto held = standIns_.find(key); held != standIns_.end()) {
    if (held->second.kind == kind && held->second.value == value) {
      return;
    }
    standIns_.erase(held);
  }
  const auto it = entries_.find(key);
  if (it != entries_.end()) {
    // Setting what is already stored does not mark the store dirty, which spares a write.
    if (it->second.kind == kind && it->second.value == value) {
      return;
    }
    it->second = Entry{std::move(kind), std::move(value)};
  } else {
    entries_.emplace(std::string(key), Entry{std::move(kind), std::move(value)});
  }
  dirty_ = true;
}

void SettingsStore::setBool(std::string_view key, bool value) {
  set(key, "bool", value ? "true" : "false");
}

void SettingsStore::setInt(std::string_view key, int value) {
  set(key, "int", std::to_string(value));
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
  set(key, "string", std::string(value));
}

std::string SettingsStore::text() const {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = document.append_child("settings");
  for (const auto& [key, entry] : entries_) {
    pugi::xml_node node = root.append_child(entry.kind.c_str());
    // One hex mark covers both attributes, so key and value are encoded together even if just one
    // of them needs it.
    if (needsHex(key) || needsHex(entry.value)) {
      node.append_attribute("key") = toHex(key).c_str();
      node.append_attribute("value") = toHex(entry.value).c_str();
      node.append_attribute("hex") = true;
    } else {
      node.append_attribute("key") = key.c_str();
      node.append_attribute("value") = entry.value.c_str();
    }
  }
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return std::move(out).str();
}

// Renames the file, so nothing is left at filePath_ until flush writes there. A file that has
// disappeared meanwhile counts as success, since there is nothing left to keep.
bool SettingsStore::keepCorruptFile() const {
  const std::string kept = KeptCopies::nextName(filePath_);
  if (std::rename(filePath_.c_str(), kept.c_str()) == 0) {
    Log::warn(kTag, "the damaged settings are kept in %s", Log::printable(kept).c_str());
    return true;
  }
  // Saved at once, because the calls made for the log message may change errno.
  const int code = errno;
  if (code == ENOENT) {
    return true;
  }
  Log::error(kTag, "not writing %s: cannot keep the damaged file as %s (%s)",
             Log::printable(filePath_).c_str(), Log::printable(kept).c_str(), std::strerror(code));
  return false;
}

// True means that nothing is left to write. Every failure leaves dirty_ set, so a later flush
// tries again.
bool SettingsStore::flush() {
  if (!dirty_) {
    return true;
  }
  if (filePath_.empty()) {
    dirty_ = false;
    return true;
  }
  if (loadResult_ == LoadResult::Unreadable) {
    Log::error(kTag, "not writing %s: it could not be read", Log::printable(filePath_).c_str());
    return false;
  }
  if (keepBeforeWrite_) {
    if (!keepCorruptFile()) {
      return false;
    }
    // Cleared before the write, not after it: if the write fails, the old file has already been
    // moved, and the next flush need not move anything.
    keepBeforeWrite_ = false;
  }
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(filePath_).parent_path();
  if (!folder.empty()) {
    // The error is not looked at here; the result of the write below decides.
    std::filesystem::create_directories(folder, error);
  }
  if (!AtomicFile::write(filePath_, text())) {
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
