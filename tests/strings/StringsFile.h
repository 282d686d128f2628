#pragma once

#include <map>
#include <string>

namespace zelmo::stringscheck {

// A strings file as the game would see it, before its markers are turned into control characters.
struct StringsFile {
  std::map<std::string, std::string> texts;
  std::string
      error;  // empty when the file is a property list whose root is a dictionary of strings
};

StringsFile readStringsText(const std::string& xml);
StringsFile readStringsFile(const std::string& path);

}  // namespace zelmo::stringscheck
