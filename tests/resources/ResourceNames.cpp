/*
 * Flattens the game's resource tables into one list of frame names per sheet, joining the plain
 * frames, the per-seat names and the numbered series in that order.
 */
#include "tests/resources/ResourceNames.h"

#include <cstdio>

namespace resource_checks {

namespace {

// "res/zelmo.plist" -> "zelmo"
std::string sheetName(const std::string& plist) {
  // Without a slash, npos + 1 wraps round to 0 and the name starts at the first character.
  const std::size_t slash = plist.rfind('/');
  const std::size_t dot = plist.rfind('.');
  return plist.substr(slash + 1, dot - slash - 1);
}

}  // namespace

std::vector<SheetContents> expectedSheets() {
  std::vector<SheetContents> out;
  for (const res::SheetContents& sheet : res::kSheets) {
    SheetContents expected{sheetName(sheet.plist), {}};
    expected.frames.assign(sheet.frames.begin(), sheet.frames.end());
    for (const res::PerSeat* names : sheet.perSeat) {
      expected.frames.insert(expected.frames.end(), names->begin(), names->end());
    }
    for (const res::NumberedFrames& numbered : sheet.numbered) {
      // last is included: first 1 and last 3 give three names.
      for (int i = numbered.first; i <= numbered.last; ++i) {
        char name[50];
        std::snprintf(name, sizeof name, numbered.pattern, i);
        expected.frames.emplace_back(name);
      }
    }
    out.push_back(std::move(expected));
  }
  return out;
}

}  // namespace resource_checks
