#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace screens {

struct SheetTile {
  std::string caption;    // the language code
  std::string imagePath;  // absolute path of one full-size frame
};

// Lays the frames (each of frameSize pixels) out in rows, five portrait or three landscape
// ones to a row, shrunk to one height, each under its caption, and writes the sheet as a PNG.
// Draws with the engine itself (sprites and labels offscreen), so it must run while no
// application is on the stage. False (with a log line) when the sheet cannot be written.
bool writeContactSheet(const std::string& title, engine::Size frameSize,
                       const std::vector<SheetTile>& tiles, const std::string& path);

}  // namespace screens
