#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

// Number, time and text helpers, two angle calculations and the translation-table tool.
// Static functions only; no state beyond the wall clock the platform installs.
class QXTools {
 public:
  // Decimal text, padded with leading "0" to `width` characters when width >= 1 (the zeros go in
  // front of a minus sign: -5 at width 4 is "00-5").
  static std::string qxIntToStr(int value, int width);
  static std::string qxLongToStr(std::int64_t value, int width);
  // 2 to the power `level`, with a unit letter from level 14 on ("16K", "1M", ...).
  static std::string qxLevelToNumStr(int level);
  static std::string qxFloatToStr(float value, int decimals);
  // "mm:ss" below an hour, "hh:mm:ss" from one hour on.
  static std::string qxTimeToStr(int seconds);
  // Whole days since 1 January 1970 by the wall clock that the platform installed; 0 without one.
  static int qxDaysFrom1970();
  static float qxAngleToRadian(float degrees);
  // Clockwise rotation in degrees that turns an upward-pointing picture at `from` towards `to`.
  static float qxRotateAngle(engine::Vec2 from, engine::Vec2 to);
  // Decimal digits of a positive value; 0 for 0 and negative values.
  static int qxDigitCount(int value);
  // The pieces between the separators; a trailing separator gives no empty last piece, an empty
  // text gives none, an empty separator gives the text itself.
  static std::vector<std::string> qxSplit(std::string text, std::string separator);

  // Converts a translation table (lines of comma-separated columns, column 0 in the loaded
  // language) into the seven strings files "gameinfo_zh.plist" .. "gameinfo_it.plist" in the
  // writable folder. The keys are those of the loaded texts (QXTextManager::getStringKey);
  // `keyOf` stands in for it: the key whose text equals a text, or "" for none.
  static void qxGameInfoHandle(std::string file);
  static void qxGameInfoHandle(std::string file,
                               const std::function<std::string(const std::string&)>& keyOf);

  // The platform's wall clock, seconds since 1970, which the programs install at start. Only
  // qxDaysFrom1970 reads it; the match, the rules and the engine core take their time from
  // step(dt) and never see it.
  using WallClock = std::function<double()>;
  static void setWallClock(WallClock clock);
};
