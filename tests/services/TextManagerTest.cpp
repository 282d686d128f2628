/*
 * Checks how a device language turns into loaded strings and label settings, and how those strings
 * are repaired, looked up and formatted. The fixture's managerFor releases the single text
 * manager, overrides the device language and builds a new one, so a test has to write its strings
 * files before that call. Tests that call useOwnFiles read from the temporary folder alone; the
 * others read the real resources. A log capture is made before the manager, so that lines logged
 * while loading are counted too.
 */
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/services/QXTextChecks.h"
#include "game/services/QXTextManager.h"
#include "tests/platform/LogCapture.h"
#include "tests/services/TextManagerFixture.h"

namespace services::test {
namespace {

// One row of expectations for a device language. The same rows later drive the check of the real
// step formats.
struct LanguageCase {
  std::string device;
  std::string file;  // the strings file that is read, from the real resources
  bool useFontFile;
  // Belongs to the device language, not to the file: en and nl read the same file but expect 0.95
  // and 1.0.
  float fontScaleRate;
  // Differs from the device's language where English stands in: nl gives en.
  std::string textLanguage;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid for both tests that loop over it. A file's suffix need not be the language code: es
// reads gameinfo_sp.plist.
const std::vector<LanguageCase>& languageCases() {
  static const std::vector<LanguageCase> cases = {
      {"en", "gameinfo_en.plist", true, 0.95f, "en"},
      {"zh", "gameinfo_zh.plist", true, 1.0f, "zh"},
      {"fr", "gameinfo_fr.plist", false, 0.9f, "fr"},
      {"it", "gameinfo_it.plist", false, 0.95f, "it"},
      {"de", "gameinfo_de.plist", false, 0.92f, "de"},
      {"es", "gameinfo_sp.plist", false, 0.95f, "es"},
      {"nl", "gameinfo_en.plist", true, 1.0f, "en"},
      {"ru", "gameinfo_ru.plist", false, 0.9f, "ru"},
      {"ko", "gameinfo_ko.plist", false, 1.0f, "ko"},
      {"ja", "gameinfo_ja.plist", false, 0.95f, "ja"},
      {"hu", "gameinfo_hu.plist", false, 0.95f, "hu"},
      {"pt", "gameinfo_pt.plist", false, 0.9f, "pt"},
      {"ar", "gameinfo_ar.plist", false, 0.95f, "ar"},
      {"nb", "gameinfo_en.plist", true, 1.0f, "en"},
      {"pl", "gameinfo_en.plist", true, 1.0f, "en"},
      {"tr", "gameinfo_tr.plist", false, 0.95f, "tr"},
      {"uk", "gameinfo_uk.plist", false, 0.9f, "uk"},
      {"ro", "gameinfo_ro.plist", false, 0.95f, "ro"},
      {"bg", "gameinfo_en.plist", true, 1.0f, "en"},
      {"be", "gameinfo_en.plist", true, 1.0f, "en"},
      // Not in the table, or not a language at all: English.
      {"he", "gameinfo_en.plist", true, 0.95f, "en"},
      {"C", "gameinfo_en.plist", true, 0.95f, "en"},
      {"", "gameinfo_en.plist", true, 0.95f, "en"},
  };
  return cases;
}

TEST_F(TextManagerTest, TheDeviceLanguagePicksTheFileTheFontAndTheScale) {
  for (const LanguageCase& c : languageCases()) {
    SCOPED_TRACE("device language \"" + c.device + "\"");
    // Each turn discards the manager of the turn before, so a pointer must not be kept from one
    // row to the next.
    QXTextManager* texts = managerFor(c.device);
    const std::string loaded = texts->getLoadedFile();
    // The loaded name may have folders in front; the file name starts one past the last slash.
    // Without a slash, npos + 1 wraps to 0 and the whole name is compared.
    EXPECT_EQ(loaded.substr(loaded.rfind('/') + 1), c.file);
    EXPECT_EQ(texts->isUseFontFile(), c.useFontFile);
    EXPECT_FLOAT_EQ(texts->getFontScaleRate(), c.fontScaleRate);
    EXPECT_EQ(texts->getTextLanguage(), c.textLanguage);
    // Shows that entries were really read, not just that a file was chosen.
    EXPECT_FALSE(texts->getStringByName("title_pause").empty());
  }
}

// A folder where the file should be was skipped without a word.
TEST_F(TextManagerTest, AMissingFileOrAFolderInItsPlaceGivesEnglishTextsAndALogLine) {
  useOwnFiles();
  // English is the one file written here, so the German device has to fall back on it.
  writeStrings("_en.", entry("title_pause", "Paused"));
  // The missing file has to come first: the folder made in the second turn stays in place.
  for (const bool folder : {false, true}) {
    if (folder)
      std::filesystem::create_directories(folderPath() / "strings/gameinfo_de.plist");
    // Fresh in each turn, so the single line expected below belongs to one load.
    engine::test::LogCapture log;
    QXTextManager* texts = managerFor("de");
    EXPECT_EQ(texts->getStringByName("title_pause"), "Paused");
    // The language's own label settings stay.
    EXPECT_FALSE(texts->isUseFontFile());
    EXPECT_FLOAT_EQ(texts->getFontScaleRate(), 0.92f);
    // Stops the test before lines[0] would be read from an empty list.
    ASSERT_EQ(log.lines.size(), 1u);
    const std::string said = folder ? "is a folder, not a strings file" : "is missing";
    EXPECT_NE(log.lines[0].find("strings/gameinfo_de.plist " + said), std::string::npos)
        << log.lines[0];
  }
}

TEST_F(TextManagerTest, AnEnglishDeviceWithItsFileLogsNothing) {
  useOwnFiles();
  writeStrings("_en.", entry("title_pause", "Paused"));
  engine::test::LogCapture log;
  // The language table sends nl straight to the English file, so reading it is no fallback and has
  // to stay silent.
  for (const char* device : {"en", "nl"})
    EXPECT_EQ(managerFor(device)->getStringByName("title_pause"), "Paused");
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(TextManagerTest, WithNoFileAtAllEveryTextIsEmpty) {
  useOwnFiles();
  engine::test::LogCapture log;
  // A folder takes the English file's name, so the fallback fails as well. One log line has to
  // give both reasons: Korean missing, English a folder.
  std::filesystem::create_directories(folderPath() / "strings/gameinfo_en.plist");
  QXTextManager* texts = managerFor("ko");
  EXPECT_EQ(texts->getStringByName("title_pause"), "");
  // Korean's own setting; English would give true.
  EXPECT_FALSE(texts->isUseFontFile());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("gameinfo_ko.plist is missing, and strings/gameinfo_en.plist is a "
                              "folder"),
            std::string::npos)
      << log.lines[0];
}

TEST_F(TextManagerTest, MarkersBecomeLineBreaksAndTabs) {
  useOwnFiles();
  // The doubled backslash is a single one in the file. Each backslash becomes a line break and
  // each # a tab, so "b##c" gets two tabs in a row.
  writeStrings("_en.", entry("two_lines", "Keep it?\\Yes") + entry("tabbed", "a#b##c") +
                           entry("plain", "plain"));
  QXTextManager* texts = managerFor("en");
  EXPECT_EQ(texts->getStringByName("two_lines"), "Keep it?\nYes");
  EXPECT_EQ(texts->getStringByName("tabbed"), "a\tb\t\tc");
  EXPECT_EQ(texts->getStringByName("plain"), "plain");
  EXPECT_EQ(texts->getStringByName("absent"), "");
  // Keys are matched exactly: not by case, and a text is no key.
  EXPECT_EQ(texts->getStringByName("Plain"), "");
  EXPECT_EQ(texts->getStringByName("Keep it?\nYes"), "");
}

TEST_F(TextManagerTest, AKeyIsFoundByItsTextInKeyOrder) {
  useOwnFiles();
  writeStrings("_en.", entry("b_second", "same") + entry("a_first", "same") + entry("c", "other"));
  QXTextManager* texts = managerFor("en");
  // The file lists b_second first, so a_first can win only by the order of the keys, not by the
  // order of the entries.
  EXPECT_EQ(texts->getStringKey("same"), "a_first");
  EXPECT_EQ(texts->getStringKey("other"), "c");
  EXPECT_EQ(texts->getStringKey("nowhere"), "");
}

TEST_F(TextManagerTest, ReplaceAllGoesLeftToRightWithoutSearchingWhatItInserted) {
  struct Case {
    std::string text, from, to, expected;
  };
  // With "a" to "aa", each of the two original letters is replaced once, giving four; searching
  // the inserted text again would never end. "aaa" with "aa" to "b" uses up the first two letters
  // and leaves the third: "ba". An empty search string changes nothing.
  const Case cases[] = {
      {"aa", "a", "aa", "aaaa"}, {"a\\b\\", "\\", "\n", "a\nb\n"}, {"abcabc", "bc", "", "aa"},
      {"aaa", "aa", "b", "ba"},  {"text", "", "x", "text"},        {"", "a", "b", ""},
  };
  for (const Case& c : cases) {
    // replaceAll works in place, so a copy is changed and the case keeps its text for the failure
    // message.
    std::string text = c.text;
    QXTextManager::replaceAll(text, c.from, c.to);
    EXPECT_EQ(text, c.expected) << c.text << " " << c.from << " -> " << c.to;
  }
}

TEST_F(TextManagerTest, LocalPicturesCarryTheEnglishSuffixExceptInChinese) {
  struct Case {
    std::string device, name, expected;
  };
  // The suffix goes in front of the extension. The name "a.b" stays as it is even on a French
  // device, so a dot alone does not earn a suffix.
  const Case cases[] = {
      {"fr", "res/title.png", "res/title_en.png"},
      {"nl", "res/title.png", "res/title_en.png"},
      {"zh", "res/title.png", "res/title.png"},
      {"fr", "a.b", "a.b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(managerFor(c.device)->getLocalImg(c.name), c.expected) << c.device << " " << c.name;
  }
}

// Bad UTF-8 is repaired and entries that are not texts are skipped, each file with one log line.
TEST_F(TextManagerTest, FaultyEntriesAreRepairedOrSkippedWithOneLogLine) {
  struct Case {
    const char* name;
    std::string entries;
    std::vector<std::pair<std::string, std::string>> texts;  // key, text as read
  };
  // C3 opens a two-byte character, but "(" cannot continue it, so C3 alone becomes U+FFFD (EF BF
  // BD) and "(" stays. FF never occurs in UTF-8 and is replaced too. C3 A4 is well formed and
  // passes unchanged.
  const Case cases[] = {
      {"bad UTF-8",
       entry("broken", "ab\xC3(\xFF") + entry("fine", "\xC3\xA4"),
       {{"broken", "ab\xEF\xBF\xBD(\xEF\xBF\xBD"}, {"fine", "\xC3\xA4"}}},
      {"not texts",
       "<key>number</key><integer>5</integer><key>list</key><array/>" + entry("text", "kept"),
       {{"number", ""}, {"text", "kept"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    useOwnFiles();
    // Overwrites the English file of the turn before, so the new manager reads this case's entries
    // alone.
    writeStrings("_en.", c.entries);
    engine::test::LogCapture log;
    QXTextManager* texts = managerFor("en");
    for (const auto& [key, text] : c.texts)
      EXPECT_EQ(texts->getStringByName(key), text) << key;
    // Both cases hold two faults, yet the file gets a single line.
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

// The step counter's text used to reach printf unchecked: "%s" or a second "%d" read memory
// that was never passed.
TEST_F(TextManagerTest, BadStepFormatFallsBackOnEnglishWithOneLogLine) {
  struct Case {
    std::string localText;
    std::string englishText;
    std::string expected;  // for the value 12
    int logLines;
  };
  // A local format without exactly one integer placeholder gives way to the English one. In the
  // last row both are refused, and the bare number is left: "12".
  const Case cases[] = {
      {"%d Runden", "%d moves", "12 Runden", 0}, {"%s Runden", "%d moves", "12 moves", 1},
      {"%d von %d", "%d moves", "12 moves", 1},  {"Runden", "%d moves", "12 moves", 1},
      {"%n%d", "%d moves", "12 moves", 1},       {"%s", "%s too", "12", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.localText);
    useOwnFiles();
    writeStrings("_en.", entry("format_player_step", c.englishText));
    writeStrings("_de.", entry("format_player_step", c.localText));
    engine::test::LogCapture log;
    QXTextManager* texts = managerFor("de");
    EXPECT_EQ(texts->formatIntByName("format_player_step", 12, 23), c.expected);
    // A repeated call has to give the same text without logging again, as the count below covers
    // both calls.
    EXPECT_EQ(texts->formatIntByName("format_player_step", 12, 23), c.expected);
    EXPECT_EQ(static_cast<int>(log.lines.size()), c.logLines);
  }
}

TEST_F(TextManagerTest, AFormattedTextIsCutBetweenCharacters) {
  useOwnFiles();
  // "Ходов: %d": two bytes a letter, so 5 bytes end inside the third letter.
  writeStrings("_ru.", entry("format_player_step", "\xD0\xA5\xD0\xBE\xD0\xB4\xD0\xBE\xD0\xB2: %d"));
  QXTextManager* texts = managerFor("ru");
  // The half letter is dropped whole, which leaves two letters in 4 bytes.
  EXPECT_EQ(texts->formatIntByName("format_player_step", 7, 5), "\xD0\xA5\xD0\xBE");
  // Five letters take 10 bytes and ": 7" takes 3, so all 13 fit within 23.
  EXPECT_EQ(texts->formatIntByName("format_player_step", 7, 23),
            "\xD0\xA5\xD0\xBE\xD0\xB4\xD0\xBE\xD0\xB2: 7");
}

// Tests the real translations: a bad placeholder in one of them shows up here, where the game
// itself would quietly show another text.
TEST_F(TextManagerTest, EveryRealStepFormatHoldsOneIntegerPlaceholder) {
  for (const LanguageCase& c : languageCases()) {
    EXPECT_TRUE(
        QXTextChecks::isIntFormat(managerFor(c.device)->getStringByName("format_player_step")))
        << c.device;
  }
}

TEST(TextChecks, IntFormatsAreThoseWithExactlyOneIntegerConversion) {
  struct Case {
    std::string format;
    bool accepted;
  };
  // "%%" prints a percent sign and takes no argument, so "100%% %d" has one conversion and "%%d"
  // has none. A star would read its width or precision from a further argument, and %ld expects a
  // long. Small widths pass, but 999 and a precision of 100 are refused. The last row passes its
  // length, 5, to keep the zero byte and the %s after it; without the length the string would end
  // at %d and be accepted.
  const Case cases[] = {
      {"%d moves", true},
      {"Mutări: %d", true},
      {"%i", true},
      {"%5d", true},
      {"%-3d|", true},
      {"%02d", true},
      {"%.2d", true},
      {"100%% %d", true},
      {"", false},
      {"moves", false},
      {"%s", false},
      {"%d %d", false},
      {"%ld", false},
      {"%n", false},
      {"%*d", false},
      {"%.*d", false},
      {"%999d", false},
      {"%.100d", false},
      {"%", false},
      {"%d%", false},
      {"%%d", false},
      {"%x", false},
      {"%1$d", false},
      {"%f", false},
      {std::string("%d\0%s", 5), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QXTextChecks::isIntFormat(c.format), c.accepted) << c.format;
  }
  // A refused format gives an empty text, not the format itself.
  EXPECT_EQ(QXTextChecks::formatInt("%s", 3), "");
  // Width 4, aligned left: "-3" is followed by two spaces.
  EXPECT_EQ(QXTextChecks::formatInt("[%-4d]", -3), "[-3  ]");
}

TEST(TextChecks, Utf8IsRepairedByteByByte) {
  struct Case {
    std::string text;
    std::string repaired;
  };
  // Each byte that belongs to no valid character gets its own U+FFFD, so the cut-off E4 B8 gives
  // two and the surrogate ED A0 80 gives three.
  const Case cases[] = {
      {"plain", "plain"},
      {"\xE4\xB8\xAD", "\xE4\xB8\xAD"},
      {"\xE4\xB8", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                                  // overlong
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},                  // surrogate
      {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // past U+10FFFF
      {"\xF0\x9F\x8E\xAE!", "\xF0\x9F\x8E\xAE!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QXTextChecks::repairUtf8(c.text), c.repaired);
    // Valid has to mean that a repair would change nothing, which ties the two functions to one
    // rule.
    EXPECT_EQ(QXTextChecks::isValidUtf8(c.text), c.text == c.repaired);
  }
}

}  // namespace
}  // namespace services::test
