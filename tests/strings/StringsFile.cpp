/*
 * Turns a property list into a map of texts, or into an error message with no texts.
 * readStringsFile loads the bytes and passes them to readStringsText, which parses them with
 * pugixml and checks the tree from the root down. The first broken rule returns through failure,
 * so callers need to look at error before they use texts.
 */
#include "tests/strings/StringsFile.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

namespace zelmo::stringscheck {
namespace {

StringsFile failure(std::string message) {
  StringsFile file;
  file.error = std::move(message);
  return file;
}

bool isElement(const pugi::xml_node& node, const char* name) {
  return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

}  // namespace

StringsFile readStringsText(const std::string& xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    return failure(std::string("not well-formed XML: ") + parsed.description());
  }
  const pugi::xml_node plist = document.document_element();
  if (!isElement(plist, "plist")) {
    return failure("root element is not <plist>");
  }
  const pugi::xml_node dict = plist.first_child();
  // An empty <plist> gives a null node here, which isElement rejects because its type is not an
  // element.
  if (!isElement(dict, "dict") || dict.next_sibling()) {
    return failure("<plist> does not hold exactly one <dict>");
  }

  StringsFile file;
  for (pugi::xml_node key = dict.first_child(); key; key = key.next_sibling()) {
    if (!isElement(key, "key")) {
      return failure(std::string("<") + key.name() + "> where a <key> belongs");
    }
    // After a last key without a value this is a null node, so the check below reports it.
    const pugi::xml_node value = key.next_sibling();
    const std::string name = key.text().get();
    if (!isElement(value, "string")) {
      return failure("key " + name + " is not followed by a <string>");
    }
    // text() reads only the first piece of character data, so "x<b/>y" would otherwise be cut to
    // "x" unnoticed.
    if (value.find_child(
            [](const pugi::xml_node& child) { return child.type() == pugi::node_element; })) {
      return failure("the <string> of key " + name + " holds markup");
    }
    // emplace keeps the first text and returns false when the name is already in the map.
    if (name.empty() || !file.texts.emplace(name, value.text().get()).second) {
      return failure("key '" + name + "' is empty or given twice");
    }
    // Moves onto the value, so that the loop's own step lands on the next key.
    key = value;
  }
  return file;
}

StringsFile readStringsFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return failure("cannot open " + path);
  }
  std::ostringstream content;
  content << in.rdbuf();
  return readStringsText(content.str());
}

}  // namespace zelmo::stringscheck
