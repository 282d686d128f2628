#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Resources that the host is still bringing: the browser loads the files that the first screen
// does not need after its first frame. A file named here is not there yet, so its readers wait
// or do without it until the host says it has arrived. With nothing named (the desktop) every
// file is there.
class ArrivingFiles {
 public:
  // Resource names as the game asks for them ("sounds/bgm.mp3", "res/zelmo.png").
  static void expect(const std::vector<std::string>& names);
  static void arrived(const std::vector<std::string>& names);
  // True for a name still on its way, also when asked by a full path ending in "/" + name.
  static bool pending(std::string_view path);
  static bool allArrived();
  // True when nothing is on its way but names in the given folders ("sounds/").
  static bool allArrivedBut(const std::vector<std::string_view>& folders);
};

}  // namespace engine
