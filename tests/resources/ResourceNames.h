#pragma once

#include <string>
#include <vector>

namespace resource_checks {

// The seat colours in seat order, as the frame names spell them.
inline const std::vector<std::string> kSeatColours = {"red",   "yellow", "orange",
                                                      "green", "purple", "blue"};

struct SheetContents {
  std::string name;  // res/<name>.plist with res/<name>.png
  std::vector<std::string> frames;
};

// Every frame that the game asks for, by the sheet that must hold it.
std::vector<SheetContents> expectedSheets();

}  // namespace resource_checks
