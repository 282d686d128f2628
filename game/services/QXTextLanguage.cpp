/*
 * Looks a device language up in a fixed table and returns its settings. forDevice scans the rows
 * in order, and fromRow copies the match out of the constant views into owned strings.
 */
#include "game/services/QXTextLanguage.h"

#include <array>
#include <string_view>

namespace {

struct Row {
  std::string_view device;
  // Ends in "." because it takes the place of that dot in the file name.
  std::string_view suffix;
  bool useFontFile;
  float fontScaleRate;
  // Differs from device where English is borrowed: "nl" has "en" here.
  std::string_view textLanguage;
};

// Languages that only borrow the English file keep the scale 1.0; English proper has 0.95.
constexpr std::array<Row, 20> kRows{{
    {"en", "_en.", true, 0.95f, "en"},  {"zh", "_zh.", true, 1.0f, "zh"},
    {"fr", "_fr.", false, 0.9f, "fr"},  {"it", "_it.", false, 0.95f, "it"},
    {"de", "_de.", false, 0.92f, "de"}, {"es", "_sp.", false, 0.95f, "es"},
    {"nl", "_en.", true, 1.0f, "en"},   {"ru", "_ru.", false, 0.9f, "ru"},
    {"ko", "_ko.", false, 1.0f, "ko"},  {"ja", "_ja.", false, 0.95f, "ja"},
    {"hu", "_hu.", false, 0.95f, "hu"}, {"pt", "_pt.", false, 0.9f, "pt"},
    {"ar", "_ar.", false, 0.95f, "ar"}, {"nb", "_en.", true, 1.0f, "en"},
    {"pl", "_en.", true, 1.0f, "en"},   {"tr", "_tr.", false, 0.95f, "tr"},
    {"uk", "_uk.", false, 0.9f, "uk"},  {"ro", "_ro.", false, 0.95f, "ro"},
    {"bg", "_en.", true, 1.0f, "en"},   {"be", "_en.", true, 1.0f, "en"},
}};

QXTextLanguage fromRow(const Row& row) {
  return {std::string(row.suffix), row.useFontFile, row.fontScaleRate,
          std::string(row.textLanguage)};
}

}  // namespace

QXTextLanguage QXTextLanguage::forDevice(const std::optional<std::string>& deviceLanguage) {
  if (deviceLanguage) {
    for (const Row& row : kRows) {
      // An exact, case-sensitive comparison, so "en-US" or "FR" ends in the English row.
      if (row.device == *deviceLanguage)
        return fromRow(row);
    }
  }
  // The default is taken by position, so English has to stay the first row.
  return fromRow(kRows[0]);
}
