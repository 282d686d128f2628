// SettingsStore loading any file: never crashes, a corrupt file reads as empty and is kept
// byte for byte on the next flush, and a good one survives a flush and a reload unchanged.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <pugixml.hpp>

#include "engine/platform/SettingsStore.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using engine::SettingsStore;

constexpr const char* kMarker = "zelmo.fuzz.marker";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return 0;
}

std::string fromHexLoosely(std::string_view hex) {
  std::string text;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    text += static_cast<char>(hexDigit(hex[i]) * 16 + hexDigit(hex[i + 1]));
  return text;
}

// Keys to ask about: every key attribute pugixml finds, however broken the rest of the file,
// raw and read as hex, plus the keys the game uses.
class KeyCollector : public pugi::xml_tree_walker {
 public:
  std::set<std::string> keys = {"isHaveSaveData", "vdpqdgzntzvkvtgrnlchezyz_0",
                                "y46tmyoiha202kx21ifhzt", ""};

  bool for_each(pugi::xml_node& node) override {
    if (const pugi::xml_attribute key = node.attribute("key")) {
      keys.insert(key.value());
      keys.insert(fromHexLoosely(key.value()));
    }
    return true;
  }
};

std::set<std::string> probeKeys(std::string_view text) {
  pugi::xml_document document;
  document.load_buffer(text.data(), text.size(),
                       pugi::parse_default & ~(pugi::parse_wconv_attribute | pugi::parse_eol));
  KeyCollector collector;
  document.traverse(collector);
  return std::move(collector.keys);
}

bool sameEntry(const SettingsStore& a, const SettingsStore& b, const std::string& key) {
  return a.contains(key) == b.contains(key) &&
         a.getString(key, "\x01") == b.getString(key, "\x01") &&
         a.getInt(key, -7) == b.getInt(key, -7) && a.getBool(key, true) == b.getBool(key, true) &&
         a.getBool(key, false) == b.getBool(key, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::textOf(data, size);
  const std::string path = fuzz::scratch().file("settings.xml");
  const std::string kept = path + ".corrupt";
  std::filesystem::remove(kept);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;

  SettingsStore store(path);
  const auto result = store.loadResult();
  fuzz::check(
      result == SettingsStore::LoadResult::Loaded || result == SettingsStore::LoadResult::Corrupt,
      "a regular file loads or is corrupt");
  const std::set<std::string> keys = probeKeys(text);
  if (result == SettingsStore::LoadResult::Corrupt) {
    for (const std::string& key : keys)
      fuzz::check(!store.contains(key), "a corrupt file reads as empty");
  }

  store.setString(kMarker, "1");
  fuzz::check(store.flush(), "a flush into a writable folder succeeds");
  if (result == SettingsStore::LoadResult::Corrupt) {
    fuzz::check(readFile(kept) == text, "a corrupt file is kept byte for byte");
  }

  const SettingsStore reloaded(path);
  fuzz::check(reloaded.loadResult() == SettingsStore::LoadResult::Loaded, "a flushed store loads");
  fuzz::check(reloaded.getString(kMarker) == "1", "a flushed value reads back");
  for (const std::string& key : keys) {
    if (key != kMarker)
      fuzz::check(sameEntry(store, reloaded, key), "every entry survives a flush and a reload");
  }
  return 0;
}
