#pragma once

#include <string>
#include <vector>

namespace screens {

struct SheetTile {
  std::string caption;    // the language code
  std::string imagePath;  // absolute path of one full-size frame
};

// Lays the frames out five to a row, shrunk, each under its caption, and writes the sheet as
// a PNG. Draws with the engine itself (sprites and labels offscreen), so it must run while no
// application is on the stage. False (with a log line) when the sheet cannot be written.
bool writeContactSheet(const std::string& title, const std::vector<SheetTile>& tiles,
                       const std::string& path);

}  // namespace screens
