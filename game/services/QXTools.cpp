/*
 * Converts numbers, times and angles, and turns a comma-separated table into plist files. The
 * table converter uses qxSplit twice, by line and then by column, and asks keyOf for the key of a
 * row; the overload without keyOf needs QXTextManager to hold the language of column 0.
 * qxDaysFrom1970 depends on a clock installed through setWallClock.
 */
#include "game/services/QXTools.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "engine/core/Backends.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlistValue.h"
#include "game/services/QXTextManager.h"

namespace {

// A function-local static is built on first use, so a clock can be installed even while other
// globals are still being initialised.
QXTools::WallClock& wallClock() {
  static QXTools::WallClock clock;
  return clock;
}

// Never shortens: "7" at width 3 becomes "007", while "1234" stays.
std::string padded(std::string text, int width) {
  if (width >= 1 && text.size() < static_cast<std::size_t>(width))
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  return text;
}

// The output files of the translation tool, in column order.
constexpr const char* kInfoFiles[] = {
    "gameinfo_zh.plist", "gameinfo_ja.plist", "gameinfo_ko.plist", "gameinfo_de.plist",
    "gameinfo_fr.plist", "gameinfo_ru.plist", "gameinfo_it.plist",
};
constexpr std::size_t kInfoFileCount = sizeof(kInfoFiles) / sizeof(kInfoFiles[0]);

}  // namespace

std::string QXTools::qxIntToStr(int value, int width) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%d", value);
  return padded(buffer, width);
}

std::string QXTools::qxLongToStr(std::int64_t value, int width) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%" PRId64, value);
  return padded(buffer, width);
}

// Up to 13 the number is written out, so 13 gives "8192". From 14 on the last digit is the
// exponent and the tens choose the unit: 14 gives 1 << 4 with "K", "16K", and 25 gives 1 << 5 with
// kUnits[1], "32M".
std::string QXTools::qxLevelToNumStr(int level) {
  static constexpr const char* kUnits[] = {"K", "M", "G", "T", "P", "E", "Z", "Y", "B", "N"};
  int exponent = level <= 0 ? 0 : level;
  const char* unit = "";
  if (level > 13) {
    exponent = level % 10;
    if (level < 110)
      unit = kUnits[level < 20 ? 0 : level / 10 - 1];
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%d%s", 1 << exponent, unit);
  return buffer;
}

std::string QXTools::qxFloatToStr(float value, int decimals) {
  char format[16];
  // Builds the format for the second call: "%%" becomes "%", so 2 decimals give "%.2f".
  std::snprintf(format, sizeof format, "%%.%df", decimals < 0 ? 0 : decimals);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, static_cast<double>(value));
  return buffer;
}

// 3599 gives "59:59" and 3600 gives "01:00:00". Hours do not wrap at 24, so 90000 gives
// "25:00:00".
std::string QXTools::qxTimeToStr(int seconds) {
  const int minutes = (seconds % 3600) / 60;
  const int rest = seconds % 60;
  char buffer[64];
  if (seconds < 3600) {
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, rest);
  } else {
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", seconds / 3600, minutes, rest);
  }
  return buffer;
}

int QXTools::qxDaysFrom1970() {
  if (!wallClock())
    return 0;
  // A day has 86400 seconds and the division drops the rest: 86399 is still day 0, 86400 is day 1.
  return static_cast<int>(static_cast<std::int64_t>(wallClock()()) / 86400);
}

float QXTools::qxAngleToRadian(float degrees) {
  return static_cast<float>(static_cast<double>(degrees) * 3.1415927 / 180.0);
}

float QXTools::qxRotateAngle(engine::Vec2 from, engine::Vec2 to) {
  const engine::Vec2 d = to - from;
  // The unsigned angle between (0, 1) and d.
  const float angle = std::atan2(std::fabs(d.x), d.y) * 57.29578f;
  // The sign of x picks the side: a target straight to the right gives 90, to the left -90, and
  // two equal points give 0.
  return d.x < 0 ? -angle : angle;
}

// 305 goes to 30, 3 and 0, which counts 3.
int QXTools::qxDigitCount(int value) {
  int count = 0;
  for (; value > 0; value /= 10)
    ++count;
  return count;
}

std::vector<std::string> QXTools::qxSplit(std::string text, std::string separator) {
  std::vector<std::string> pieces;
  if (text.empty())
    return pieces;
  if (separator.empty()) {
    pieces.push_back(std::move(text));
    return pieces;
  }
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t found = text.find(separator, position);
    if (found == std::string::npos)
      break;
    // An empty piece between two separators is kept, so later columns do not shift: "a,,b," gives
    // "a", "" and "b".
    pieces.push_back(text.substr(position, found - position));
    position = found + separator.size();
  }
  if (position < text.size())
    pieces.push_back(text.substr(position));
  return pieces;
}

void QXTools::qxGameInfoHandle(std::string file) {
  const QXTextManager* texts = QXTextManager::getInstance();
  qxGameInfoHandle(std::move(file),
                   [texts](const std::string& text) { return texts->getStringKey(text); });
}

void QXTools::qxGameInfoHandle(std::string file,
                               const std::function<std::string(const std::string&)>& keyOf) {
  const engine::Files& files = engine::files();
  const std::string path = files.fullPath(file);
  if (path.empty())
    return;
  const std::optional<std::string> text = files.readText(path);
  if (!text)
    return;
  // One dictionary per output file, in the order of kInfoFiles. When two rows have the same key,
  // the later one overwrites the columns it has.
  engine::PlistValue::Dictionary tables[kInfoFileCount];
  for (const std::string& line : qxSplit(*text, "\n")) {
    if (line.empty())
      continue;
    const std::vector<std::string> fields = qxSplit(line, ",");
    if (fields.empty() || fields[0].empty())
      continue;
    const std::string key = keyOf(fields[0]);
    // Without a key the row has no place in the tables, so its first column is logged and the row
    // is left out.
    if (key.empty()) {
      engine::Log::debug("QXTools", "------>%s", fields[0].c_str());
      continue;
    }
    // A row longer than the seven tables keeps only its first seven columns.
    for (std::size_t j = 0; j < fields.size() && j < kInfoFileCount; ++j)
      tables[j][key] = engine::PlistValue(fields[j]);
  }
  // All seven files are written, even for a table that stayed empty; a source that cannot be found
  // or read has returned earlier and writes none.
  const std::string folder = files.writableDir();
  for (std::size_t j = 0; j < kInfoFileCount; ++j)
    engine::Files::writePlist(engine::PlistValue(std::move(tables[j])), folder + kInfoFiles[j]);
}

void QXTools::setWallClock(WallClock clock) {
  wallClock() = std::move(clock);
}
