// SettingsStore reading any file's text: never crashes, a corrupt text reads as empty, and a
// good one survives writing and reading again unchanged. In memory: what the disk adds (the
// corrupt file kept aside, the atomic write) does not depend on the bytes, and SettingsStoreTest
// covers it.

#include <set>
#include <string>

#include <pugixml.hpp>

#include "engine/platform/SettingsStore.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using engine::SettingsStore;

constexpr const char* kMarker = "zelmo.fuzz.marker";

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
  fuzz::silenceLog();
  const std::string_view text = fuzz::textOf(data, size);
  SettingsStore store = SettingsStore::fromText(text);
  const auto result = store.loadResult();
  fuzz::check(
      result == SettingsStore::LoadResult::Loaded || result == SettingsStore::LoadResult::Corrupt,
      "a text loads or is corrupt");
  const std::set<std::string> keys = probeKeys(text);
  if (result == SettingsStore::LoadResult::Corrupt) {
    for (const std::string& key : keys)
      fuzz::check(!store.contains(key), "a corrupt text reads as empty");
  }

  store.setString(kMarker, "1");
  fuzz::check(store.flush(), "a flush of a store without a file succeeds");
  const std::string written = store.text();
  const SettingsStore reloaded = SettingsStore::fromText(written);
  fuzz::check(reloaded.loadResult() == SettingsStore::LoadResult::Loaded, "a written text loads");
  fuzz::check(reloaded.getString(kMarker) == "1", "a written value reads back");
  for (const std::string& key : keys) {
    if (key != kMarker)
      fuzz::check(sameEntry(store, reloaded, key), "every entry survives writing and reading");
  }
  fuzz::check(reloaded.text() == written, "a text read back is written the same");
  return 0;
}
