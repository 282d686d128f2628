/*
 * Reads a sprite sheet's plist into a SheetPlist, turning its text values such as
 * "{{12,34},{5,6}}" into numbers. readSheetPlist indexes each dictionary with dictEntries, fetches
 * texts with stringValue and converts them with parseRect or parsePair. Absent or malformed values
 * travel as empty optionals up to readSheetPlist, which decides whether they are an error.
 */
#include "tests/resources/SheetPlist.h"

#include <cstdio>
#include <pugixml.hpp>

namespace resource_checks {

namespace {

// Values of a plist <dict>, by key.
std::map<std::string, pugi::xml_node> dictEntries(const pugi::xml_node& dict) {
  std::map<std::string, pugi::xml_node> out;
  // A plist dictionary is a flat run of siblings in which each key is followed by its value. When
  // a key occurs twice, the later value wins.
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    pugi::xml_node value = key.next_sibling();
    if (value) {
      out[key.text().as_string()] = value;
    }
  }
  return out;
}

std::optional<std::string> stringValue(const std::map<std::string, pugi::xml_node>& entries,
                                       const char* key) {
  auto it = entries.find(key);
  // The element name carries the type in a plist, so an <integer> under this key counts as absent.
  if (it == entries.end() || std::string(it->second.name()) != "string") {
    return std::nullopt;
  }
  return std::string(it->second.text().as_string());
}

}  // namespace

std::optional<PixelRect> parseRect(const std::string& text) {
  PixelRect r;
  char tail = 0;
  // The final %c catches leftover text: "{{1,2},{3,4}}x" converts five values and is refused.
  // "{{1,2},{3}}" stops after three.
  if (std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}%c", &r.x, &r.y, &r.w, &r.h, &tail) != 4) {
    return std::nullopt;
  }
  return r;
}

std::optional<std::pair<int, int>> parsePair(const std::string& text) {
  int a = 0;
  int b = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "{%d,%d}%c", &a, &b, &tail) != 2) {
    return std::nullopt;
  }
  return std::make_pair(a, b);
}

std::optional<SheetPlist> readSheetPlist(const std::string& path, std::string& error) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_file(path.c_str());
  if (!parsed) {
    error = path + ": " + parsed.description();
    return std::nullopt;
  }
  pugi::xml_node root = doc.child("plist").child("dict");
  if (!root) {
    error = path + ": no root dictionary";
    return std::nullopt;
  }
  auto top = dictEntries(root);
  // Checked before the lookups below, because operator[] would quietly add an empty node for an
  // absent key.
  if (!top.count("frames") || !top.count("metadata")) {
    error = path + ": frames or metadata missing";
    return std::nullopt;
  }
  SheetPlist sheet;
  auto meta = dictEntries(top["metadata"]);
  // A missing name or format is no error here; it becomes an empty text or 0 for the caller to
  // judge.
  sheet.textureFileName = stringValue(meta, "textureFileName").value_or("");
  sheet.format = meta.count("format") ? meta["format"].text().as_int() : 0;
  // A missing size becomes an empty text, which parsePair refuses, so absent and malformed share
  // one error path. The frame fields below work the same way.
  auto size = parsePair(stringValue(meta, "size").value_or(""));
  if (!size) {
    error = path + ": metadata size unreadable";
    return std::nullopt;
  }
  sheet.width = size->first;
  sheet.height = size->second;
  for (auto& [name, node] : dictEntries(top["frames"])) {
    auto entries = dictEntries(node);
    auto frame = parseRect(stringValue(entries, "frame").value_or(""));
    auto colorRect = parseRect(stringValue(entries, "sourceColorRect").value_or(""));
    auto source = parsePair(stringValue(entries, "sourceSize").value_or(""));
    auto offset = parsePair(stringValue(entries, "offset").value_or(""));
    // One incomplete frame rejects the whole sheet, so a returned sheet has no partly filled
    // frames.
    if (!frame || !colorRect || !source || !offset || !entries.count("rotated")) {
      error = path + ": frame " + name + " is incomplete";
      return std::nullopt;
    }
    SheetFrame f;
    f.frame = *frame;
    f.sourceColorRect = *colorRect;
    f.sourceWidth = source->first;
    f.sourceHeight = source->second;
    // Plist booleans are the empty elements <true/> and <false/>, so the value is the element's
    // name, not its text.
    f.rotated = std::string(entries["rotated"].name()) == "true";
    sheet.frames[name] = f;
  }
  return sheet;
}

}  // namespace resource_checks
