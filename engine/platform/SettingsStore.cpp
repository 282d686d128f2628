/*
 * Keeps typed settings as text in a sorted map and moves them to and from XML. Loading fills the
 * map only if the whole document is good, and otherwise records why in loadResult_, which later
 * decides whether flush() may write, must first move the old file aside, or must refuse. Setters
 * go through set(), which marks the store dirty only on a real change; the typed getters go
 * through find(), which also demands the matching kind.
 */
#include "engine/platform/SettingsStore.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <pugixml.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr const char* kTag = "Settings";

// Attribute text round-trips exactly only without whitespace and line-end conversion.
constexpr unsigned kParseOptions =
    pugi::parse_default & ~(pugi::parse_wconv_attribute | pugi::parse_eol);

// Bytes that XML 1.0 cannot carry at all; texts holding them are stored as hex.
bool needsHex(std::string_view text) {
  // Unsigned, because with a signed char the UTF-8 bytes from 0x80 up would be negative and count
  // as below 0x20.
  for (unsigned char c : text) {
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      return true;
    }
  }
  return false;
}

// Two digits a byte, high half first: a newline, byte 0x0a, becomes "0a".
std::string toHex(std::string_view text) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(text.size() * 2);
  for (unsigned char c : text) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

// Reverses toHex(). The output is cleared before the input is read, so hex must not view the
// string passed as text; on failure text may hold part of the result.
bool fromHex(std::string_view hex, std::string& text) {
  if (hex.size() % 2 != 0) {
    return false;
  }
  text.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    const auto [end, status] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    // Both characters must be consumed: "4g" parses as 4 but stops one short and is rejected.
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

SettingsStore SettingsStore::fromText(std::string_view text) {
  SettingsStore store;
  store.loadText(text);
  return store;
}

void SettingsStore::load() {
  AtomicFile::removeStaleTemporaries(filePath_);
  std::error_code error;
  const auto status = std::filesystem::status(filePath_, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    loadResult_ = LoadResult::Missing;
    Log::info(kTag, "no settings yet at %s", filePath_.c_str());
    return;
  }
  std::ifstream in(filePath_, std::ios::binary);
  // Some systems let a directory be opened as a stream, so the file type is checked as well.
  if (status.type() != std::filesystem::file_type::regular || !in) {
    loadResult_ = LoadResult::Unreadable;
    Log::error(kTag, "cannot read %s; it will not be overwritten", filePath_.c_str());
    return;
  }
  std::ostringstream contents;
  contents << in.rdbuf();
  loadText(std::move(contents).str());
}

void SettingsStore::loadText(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), kParseOptions);
  const pugi::xml_node root = document.child("settings");
  // Filled apart from entries_, so a fault halfway through leaves the store as it was.
  std::map<std::string, Entry, std::less<>> loaded;
  bool good = parsed && root;
  for (pugi::xml_node node = root.first_child(); good && node; node = node.next_sibling()) {
    if (node.type() != pugi::node_element) {
      continue;
    }
    const pugi::xml_attribute keyAttribute = node.attribute("key");
    std::string key = keyAttribute.value();
    std::string value = node.attribute("value").value();
    if (node.attribute("hex").as_bool()) {
      // Each input is a temporary copy, because the same string is also the output.
      good = fromHex(std::string(key), key) && fromHex(std::string(value), value);
    }
    // An element without a key makes the whole text corrupt; one without a value just has an empty
    // value.
    good = good && keyAttribute;
    // For a repeated key the last element wins.
    loaded.insert_or_assign(std::move(key), Entry{node.name(), std::move(value)});
  }
  if (!good) {
    loadResult_ = LoadResult::Corrupt;
    Log::warn(kTag, "%s is corrupt (%s); starting with empty settings",
              filePath_.empty() ? "the settings text" : filePath_.c_str(),
              parsed ? "unexpected content" : parsed.description());
    return;
  }
  entries_ = std::move(loaded);
  loadResult_ = LoadResult::Loaded;
}

const SettingsStore::Entry* SettingsStore::find(std::string_view key, std::string_view kind) const {
  const auto it = entries_.find(key);
  return it != entries_.end() && it->second.kind == kind ? &it->second : nullptr;
}

bool SettingsStore::getBool(std::string_view key, bool fallback) const {
  const Entry* entry = find(key, "bool");
  if (!entry) {
    return fallback;
  }
  if (entry->value == "true") {
    return true;
  }
  return entry->value == "false" ? false : fallback;
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
  const Entry* entry = find(key, "int");
  int value = 0;
  if (!entry) {
    return fallback;
  }
  const std::string& text = entry->value;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number in range: "12x", an empty text and, with a 32-bit int,
  // "3000000000" all give the fallback.
  return status == std::errc() && end == text.data() + text.size() && !text.empty() ? value
                                                                                    : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string fallback) const {
  const Entry* entry = find(key, "string");
  return entry ? entry->value : fallback;
}

bool SettingsStore::contains(std::string_view key) const {
  return entries_.find(key) != entries_.end();
}

void SettingsStore::set(std::string_view key, std::string kind, std::string value) {
  const auto it = entries_.find(key);
  if (it != entries_.end()) {
    // An equal value does not set dirty_, so it gives the next flush() nothing to write.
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
    // One hex attribute covers key and value, so both are encoded even if just one needs it.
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

// A copy kept from an earlier corruption is never replaced: the next free name is taken.
bool SettingsStore::keepCorruptFile() const {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string kept =
        filePath_ + ".corrupt" + (attempt == 0 ? std::string() : std::to_string(attempt));
    std::error_code error;
    // The link itself is examined, so a dangling symbolic link also counts as a taken name.
    if (std::filesystem::symlink_status(kept, error).type() !=
        std::filesystem::file_type::not_found) {
      continue;
    }
    // ENOENT means the corrupt file has gone meanwhile, so nothing is left to keep.
    if (std::rename(filePath_.c_str(), kept.c_str()) == 0 || errno == ENOENT) {
      return true;
    }
    Log::error(kTag, "not writing %s: cannot keep the corrupt file (%s)", filePath_.c_str(),
               std::strerror(errno));
    return false;
  }
  Log::error(kTag, "not writing %s: no free name to keep the corrupt file", filePath_.c_str());
  return false;
}

// Loading does not set dirty_, so a corrupt file stays in place until a setter changes something.
// A failed attempt leaves dirty_ set, and a later call tries again.
bool SettingsStore::flush() {
  if (!dirty_) {
    return true;
  }
  if (filePath_.empty()) {
    dirty_ = false;
    return true;
  }
  if (loadResult_ == LoadResult::Unreadable) {
    Log::error(kTag, "not writing %s: it could not be read", filePath_.c_str());
    return false;
  }
  if (loadResult_ == LoadResult::Corrupt && !corruptKept_) {
    if (!keepCorruptFile()) {
      return false;
    }
    // Remembered at once, so later flushes do not move aside the good file that has replaced the
    // corrupt one.
    corruptKept_ = true;
  }
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(filePath_).parent_path();
  if (!folder.empty()) {
    // This overload reports a file system error through its argument instead of throwing; the
    // write below decides the outcome.
    std::filesystem::create_directories(folder, error);
  }
  if (!AtomicFile::write(filePath_, text())) {
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace engine
