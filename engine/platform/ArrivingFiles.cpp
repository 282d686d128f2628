/*
 * Keeps one process-wide list of awaited resource names: expect adds to it, arrived takes names
 * off it, and the queries compare paths or folders with what is left, so they report everything as
 * there while the list is empty.
 */
#include "engine/platform/ArrivingFiles.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<std::string>& onTheirWay() {
  static std::vector<std::string> names;
  return names;
}

// The match must start at a path boundary: "res/a.png" matches "/data/res/a.png" but not
// "/data/xres/a.png".
bool names(std::string_view path, const std::string& name) {
  if (path.size() < name.size() || path.substr(path.size() - name.size()) != name)
    return false;
  return path.size() == name.size() || path[path.size() - name.size() - 1] == '/';
}

}  // namespace

void ArrivingFiles::expect(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // An empty name would match any path ending in '/', so it is not listed; a name already
    // covered by the list is not added twice.
    if (!name.empty() && !pending(name))
      onTheirWay().push_back(name);
  }
}

void ArrivingFiles::arrived(const std::vector<std::string>& names) {
  std::erase_if(onTheirWay(), [&names](const std::string& waiting) {
    return std::find(names.begin(), names.end(), waiting) != names.end();
  });
}

bool ArrivingFiles::pending(std::string_view path) {
  return std::any_of(onTheirWay().begin(), onTheirWay().end(),
                     [path](const std::string& name) { return names(path, name); });
}

bool ArrivingFiles::allArrived() {
  return onTheirWay().empty();
}

bool ArrivingFiles::allArrivedBut(const std::vector<std::string_view>& folders) {
  return std::all_of(onTheirWay().begin(), onTheirWay().end(), [&folders](const std::string& name) {
    return std::any_of(folders.begin(), folders.end(),
                       [&name](std::string_view folder) { return name.starts_with(folder); });
  });
}

}  // namespace engine
