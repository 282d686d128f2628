#pragma once

#include <string>
#include <string_view>

#include "engine/platform/PlistValue.h"

namespace engine {

// XML property lists: <plist version="1.0"> around one dict, array, string, integer, real,
// true or false (date and data read as their text).
class Plist {
 public:
  // A malformed text gives a None value and one warning line naming sourceName; nothing of it is
  // kept.
  static PlistValue parse(std::string_view text, std::string_view sourceName = "plist");

  // The XML text of value; a None value (also inside containers) is left out.
  static std::string format(const PlistValue& value);
};

}  // namespace engine
