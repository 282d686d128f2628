#pragma once

#include <string>
#include <vector>

#include "game/services/ResourceNames.h"

namespace resource_checks {

// The seat colours in seat order, as the frame names spell them.
inline const std::vector<std::string> kSeatColours(res::kSeatColours.begin(),
                                                   res::kSeatColours.end());

struct SheetContents {
  std::string name;  // res/<name>.plist with res/<name>.png
  std::vector<std::string> frames;
};

// Every frame that the game's resource names give, by the sheet that must hold it.
std::vector<SheetContents> expectedSheets();

}  // namespace resource_checks
