/*
 * Turns XML property lists into PlistValue trees and back. Parsing lets pugixml build a document,
 * then a Reader walks the first element inside <plist> recursively; one bad node makes the whole
 * result None and logs a single warning. Formatting walks the value with append, builds a new
 * document and saves it as UTF-8. Numbers pass through from_chars, fromChars and toChars, so the
 * text does not depend on the locale. Both directions use the same element names, but date and
 * data come back as strings and are written again as <string>.
 */
#include "engine/platform/Plist.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <sstream>

#include <pugixml.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/NumberChars.h"

namespace engine {

namespace {

// Deeper nesting than any real file has; keeps the recursion bounded on hostile input.
constexpr int kMaxDepth = 128;

// Text made up of blanks alone gives an empty view, which both number readers then refuse.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Recursive reader for one document. An empty optional means failure and travels up through every
// caller at once, while error_ holds the reason for the warning in parse. Use a new Reader for
// each text, since error_ is not cleared.
class Reader {
 public:
  // Chooses by element name; containers call back in here with depth + 1. The outermost value has
  // depth 0, so depth 128 is still read and 129 fails.
  std::optional<PlistValue> read(const pugi::xml_node& node, int depth) {
    if (depth > kMaxDepth) {
      return fail("nested too deeply");
    }
    const std::string_view name = node.name();
    if (name == "dict") {
      return readDictionary(node, depth);
    }
    if (name == "array") {
      PlistValue::Array items;
      for (const pugi::xml_node& child : node.children()) {
        // Whitespace between elements arrives as text nodes, because parse keeps them, and
        // comments or stray text are passed over in the same way.
        if (child.type() != pugi::node_element) {
          continue;
        }
        auto item = read(child, depth + 1);
        if (!item) {
          return std::nullopt;
        }
        items.push_back(std::move(*item));
      }
      return PlistValue(std::move(items));
    }
    if (name == "true" || name == "false") {
      return PlistValue(name == "true");
    }
    // What remains must be a leaf. The text is fetched before the name is checked, so an unknown
    // element that holds another element is reported as "element inside" and not as unknown.
    auto text = textOf(node);
    if (!text) {
      return std::nullopt;
    }
    if (name == "string" || name == "date" || name == "data") {
      return PlistValue(std::move(*text));
    }
    if (name == "integer") {
      return readInteger(trimmed(*text));
    }
    if (name == "real") {
      return readReal(trimmed(*text));
    }
    return fail("unknown element <" + std::string(name) + ">");
  }

  const std::string& error() const { return error_; }

 private:
  // Keeps the first reason if called again. The nullopt it returns fits each reader's optional
  // type, so a caller can fail in one return statement.
  std::nullopt_t fail(std::string reason) {
    if (error_.empty()) {
      error_ = std::move(reason);
    }
    return std::nullopt;
  }

  // Children must alternate between <key> and a value. An engaged key means that the next element
  // is its value, so a <key> found there goes to read and fails as an unknown element.
  std::optional<PlistValue> readDictionary(const pugi::xml_node& node, int depth) {
    PlistValue::Dictionary entries;
    std::optional<std::string> key;
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() != pugi::node_element) {
        continue;
      }
      if (!key) {
        if (std::string_view(child.name()) != "key") {
          return fail("dict entry without <key>");
        }
        key = textOf(child);
        if (!key) {
          return std::nullopt;
        }
        continue;
      }
      auto value = read(child, depth + 1);
      if (!value) {
        return std::nullopt;
      }
      // A repeated key takes the later value. The reset below is needed because an optional stays
      // engaged after its content is moved out, and the next <key> would be taken for a value.
      entries.insert_or_assign(std::move(*key), std::move(*value));
      key.reset();
    }
    if (key) {
      return fail("<key> without a value");
    }
    return PlistValue(std::move(entries));
  }

  // Joins the text and CDATA pieces, so a comment or a CDATA section in the middle does not cut
  // the string: "a", CDATA "b" and "c" give "abc". No pieces give an empty string, not a failure.
  std::optional<std::string> textOf(const pugi::xml_node& node) {
    std::string text;
    for (const pugi::xml_node& child : node.children()) {
      if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
        text += child.value();
      } else if (child.type() == pugi::node_element) {
        return fail("element inside <" + std::string(node.name()) + ">");
      }
    }
    return text;
  }

  std::optional<PlistValue> readInteger(std::string_view text) {
    // std::from_chars accepts no leading plus, so "+5" is read as "5".
    if (!text.empty() && text.front() == '+') {
      text.remove_prefix(1);
    }
    std::int64_t value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be checked as well as the status: "12x" converts to 12 without an error but
    // stops at the x. A number beyond 64 bits fails through the status.
    if (text.empty() || status != std::errc() || end != text.data() + text.size()) {
      return fail("bad integer '" + std::string(text) + "'");
    }
    return PlistValue(value);
  }

  std::optional<PlistValue> readReal(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
      text.remove_prefix(1);
    }
    double value = 0.0;
    // Follows the same rules as readInteger. "1e999" is out of range and fails, while "inf" and
    // "nan" are accepted, which lets such values written by append be read again.
    const auto [end, status] = fromChars(text.data(), text.data() + text.size(), value);
    if (text.empty() || status != std::errc() || end != text.data() + text.size()) {
      return fail("bad real '" + std::string(text) + "'");
    }
    return PlistValue(value);
  }

  std::string error_;
};

// Adds value as the last child of parent and recurses into containers. None adds no node, so an
// array with a None item comes back one item shorter.
void append(pugi::xml_node parent, const PlistValue& value) {
  switch (value.kind()) {
    case PlistValue::Kind::None:
      return;
    case PlistValue::Kind::Boolean:
      parent.append_child(value.asBool() ? "true" : "false");
      return;
    case PlistValue::Kind::Integer:
      parent.append_child("integer").text().set(std::to_string(value.asInteger()).c_str());
      return;
    case PlistValue::Kind::Real: {
      // The shortest text of a double needs at most 24 characters, as in
      // "-2.2250738585072014e-308", so toChars has room and result.ptr marks the end of the text.
      char buffer[64];
      const auto result = toChars(buffer, buffer + sizeof buffer, value.asReal());
      parent.append_child("real").text().set(std::string(buffer, result.ptr).c_str());
      return;
    }
    case PlistValue::Kind::String:
      parent.append_child("string").text().set(value.asString().c_str());
      return;
    case PlistValue::Kind::Array: {
      pugi::xml_node array = parent.append_child("array");
      for (const PlistValue& item : value.asArray()) {
        append(array, item);
      }
      return;
    }
    case PlistValue::Kind::Dictionary: {
      pugi::xml_node dict = parent.append_child("dict");
      for (const auto& [key, item] : value.asDictionary()) {
        // Must come before the key is written, since a <key> without a value would make parse
        // reject the whole text.
        if (item.isNone()) {
          continue;
        }
        dict.append_child("key").text().set(key.c_str());
        append(dict, item);
      }
      return;
    }
  }
}

}  // namespace

PlistValue Plist::parse(std::string_view text, std::string_view sourceName) {
  pugi::xml_document document;
  // By default pugixml drops text nodes of blanks alone, which would turn a <string> of two spaces
  // into an empty one.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), options);
  Reader reader;
  std::optional<PlistValue> value;
  if (!parsed) {
    Log::warn("Plist", "%s: not XML (%s at byte %td)", Log::printable(sourceName).c_str(),
              parsed.description(), parsed.offset);
    return {};
  }
  pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) == "plist") {
    // Skips whitespace and comments to reach the first element; any further elements beside it are
    // ignored.
    pugi::xml_node first =
        root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (first) {
      value = reader.read(first, 0);
    }
  }
  if (!value) {
    // An empty error means that the reader was not run: the root is not <plist>, or it has no
    // element inside.
    const std::string reason = reader.error().empty() ? "no <plist> value" : reader.error();
    Log::warn("Plist", "%s: malformed property list (%s)", Log::printable(sourceName).c_str(),
              Log::printable(reason).c_str());
    return {};
  }
  return std::move(*value);
}

std::string Plist::format(const PlistValue& value) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  document.append_child(pugi::node_doctype)
      .set_value(
          "plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
          "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
  pugi::xml_node plist = document.append_child("plist");
  plist.append_attribute("version") = "1.0";
  append(plist, value);
  std::ostringstream out;
  document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
  // pugixml writes a carriage return in a text as it is, and every XML reader turns it into a
  // line feed; as a character reference it reads back unchanged. Only texts hold one here.
  std::string text = std::move(out).str();
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    if (c == '\r') {
      escaped += "&#13;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace engine
