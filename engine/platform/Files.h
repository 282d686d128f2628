#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PlistValue.h"

namespace engine {

// Finds resources by name ("res/common.plist") in a list of folders and reads them; knows the
// folder the game may write to. Names are relative and may not climb out with "..".
class Files {
 public:
  Files() = default;
  Files(std::vector<std::string> searchPaths, std::string writableDir);

  // Files as a program finds them: <folder of the program>/resources, then the data folder of
  // the prefix the program is installed in (<program>/../share/zelmo/resources), then the data
  // folder it was built for; the writable folder from DataDir. The process-wide one is
  // engine::files() (engine/core/Backends.h).
  static Files forProgram();

  void setSearchPaths(std::vector<std::string> searchPaths);
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }

  // Always ends with '/'; the folder is created when missing.
  std::string writableDir() const;
  void setWritableDir(std::string folder);

  // The path of the first search folder holding name as a regular file; an absolute name
  // stands for itself. Empty when there is none.
  std::string fullPath(std::string_view name) const;
  bool exists(std::string_view name) const { return !fullPath(name).empty(); }

  // The whole file of a name or path; nothing when it is missing or unreadable.
  std::optional<std::string> readText(std::string_view name) const;

  // A property list by name or path; None (with a log line) when missing or malformed.
  PlistValue readPlist(std::string_view name) const;
  // The dictionary at the root of a property list; empty for anything else.
  PlistValue::Dictionary readPlistDictionary(std::string_view name) const;

  // Writes a property list by full path, atomically.
  static bool writePlist(const PlistValue& value, const std::string& path);

  // The folder holding the running program, from /proc/self/exe; empty when unknown.
  static std::string programDir();

 private:
  std::vector<std::string> searchPaths_;
  std::string writableDir_;
};

}  // namespace engine
