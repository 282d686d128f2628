#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/strings/FormatCheck.h"
#include "tests/strings/StringsFile.h"
#include "tests/strings/Utf8Text.h"

namespace zelmo::stringscheck {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// Letters that every text of a language needs at least one of, and code points that give away a
// text written for a neighbouring language or with look-alike letters.
struct LanguageCase {
  const char* suffix;
  std::vector<Range> script;
  std::vector<Range> foreign;
};

void PrintTo(const LanguageCase& language, std::ostream* out) {
  *out << language.suffix;
}

const std::vector<Range> latin = {{U'A', U'Z'}, {U'a', U'z'}, {0x00C0, 0x024F}};
const std::vector<Range> notLatinScript = {{0x0370, 0x06FF}, {0x3040, 0x9FFF}, {0xAC00, 0xD7A3}};
const std::vector<Range> cyrillic = {{0x0400, 0x04FF}};
const std::vector<Range> arabic = {{0x0600, 0x06FF}};
const std::vector<Range> han = {{0x4E00, 0x9FFF}};
const std::vector<Range> kana = {{0x3040, 0x30FF}};
const std::vector<Range> hangul = {{0xAC00, 0xD7A3}};

std::vector<Range> join(std::vector<Range> a, const std::vector<Range>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<LanguageCase>& languages() {
  static const std::vector<LanguageCase> table = {
      {"en", latin, notLatinScript},
      {"zh", han, join(kana, hangul)},
      {"fr", latin, notLatinScript},
      {"it", latin, notLatinScript},
      {"de", latin, notLatinScript},
      {"sp", latin, notLatinScript},
      // Ukrainian-only letters in Russian, and Russian-only letters in Ukrainian.
      {"ru",
       cyrillic,
       {{0x0404, 0x0404}, {0x0406, 0x0407}, {0x0454, 0x0454}, {0x0456, 0x0457}, {0x0490, 0x0491}}},
      {"ko", hangul, join(kana, han)},
      {"ja", join(kana, han), hangul},
      {"hu", latin, notLatinScript},
      {"pt", latin, notLatinScript},
      // Persian letters (keheh, farsi yeh and the four extra consonants) that look like Arabic
      // ones.
      {"ar",
       arabic,
       {{0x067E, 0x067E},
        {0x0686, 0x0686},
        {0x0698, 0x0698},
        {0x06A9, 0x06A9},
        {0x06AF, 0x06AF},
        {0x06CC, 0x06CC}}},
      // Turkish writes s and t with a cedilla, Romanian with a comma below.
      {"tr", latin, join(notLatinScript, {{0x0218, 0x021B}})},
      {"uk",
       cyrillic,
       {{0x0401, 0x0401},
        {0x042A, 0x042B},
        {0x042D, 0x042D},
        {0x044A, 0x044B},
        {0x044D, 0x044D},
        {0x0451, 0x0451}}},
      {"ro", latin, join(notLatinScript, {{0x015E, 0x015F}, {0x0162, 0x0163}})},
  };
  return table;
}

// Texts written without the language's own letters on purpose: a loan word.
// Japanese "OK" serves the setup's start button and the notes' button alike, where 決定
// ("decide") would be wrong.
const std::set<std::pair<std::string, std::string>> withoutOwnScript = {{"ja", "str_ai"},
                                                                        {"ja", "str_ok"}};

// Keys whose text may be the same word as in English.
const std::set<std::string> sharedWithEnglish = {"str_ok", "str_home", "str_level_normal",
                                                 "str_level_expert"};

// The browser page's notices and its own texts (page_, also written to app/web/site/page-texts.js).
const std::set<std::string> pageKeys = {
    "notice_no_storage", "notice_save_failed",   "notice_match_dropped", "notice_update_ready",
    "page_loading",      "page_could_not_start", "page_open_elsewhere",  "page_play_here",
    "page_turn_upright", "page_canvas_name",
};

// Told to a screen reader in the browser, never shown: the move just made.
const std::set<std::string> spokenKeys = {
    "moved_seat_0", "moved_seat_1", "moved_seat_2", "moved_seat_3",     "moved_seat_4",
    "moved_seat_5", "said_step",    "said_hop",     "format_said_hops",
};

const std::set<std::string>& expectedKeys() {
  static const std::set<std::string> keys = {
      "str_done",          "format_player_step", "str_step",
      "title_pause",       "title_game_over",    "str_continue",
      "str_restart",       "str_home",           "str_rate",
      "str_help",          "str_about",          "str_more",
      "str_sound_on",      "str_sound_off",      "str_continue_game",
      "str_renew",         "title_setting",      "str_ok",
      "setting_tips",      "str_player",         "str_ai",
      "str_none",          "str_jump_tips",      "str_track_tips",
      "least_two_player",  "str_no_move",        "title_help",
      "help_tips_0",       "help_tips_1",        "help_tips_2",
      "help_tips_3",       "exit_question",      "str_quit",
      "str_cancel",        "about_game",         "about_built_with",
      "more_not_offered",  "rate_not_offered",   "help_tips_3",
      "headline_place_1",  "headline_place_2",   "headline_place_3",
      "headline_place_4",  "headline_place_5",   "headline_place_6",
      "format_best_round", "turn_seat_0",        "turn_seat_1",
      "turn_seat_2",       "turn_seat_3",        "turn_seat_4",
      "turn_seat_5",       "str_ai_level",       "str_level_easy",
      "str_level_normal",  "str_level_hard",     "str_level_expert",
      "str_records",       "title_records",      "records_seats",
      "records_played",    "records_won",        "records_best",
      "records_note",      "str_clear_records",  "records_clear_ask",
      "str_replay",        "str_anti_spoil",     "lone_person_question",
      "str_finish_now",    "str_play_on",        "restart_question",
  };
  return keys;
}

// Widest line, in half-width cells, that each place shows without crowding its neighbours. A help
// caption takes two or three lines and shrinks to its room.
const std::map<std::string, int>& widthBudgets() {
  static const std::map<std::string, int> budgets = {
      {"str_done", 10},
      {"format_player_step", 14},
      {"str_step", 10},
      {"title_pause", 14},
      {"title_game_over", 14},
      {"title_setting", 14},
      {"title_help", 14},
      {"str_continue", 15},
      {"str_restart", 15},
      {"str_home", 15},
      {"str_renew", 15},
      {"str_ok", 15},
      {"str_rate", 13},
      {"str_help", 13},
      {"str_about", 13},
      {"str_more", 13},
      {"str_sound_on", 13},
      {"str_sound_off", 13},
      {"str_jump_tips", 13},
      {"str_track_tips", 13},
      {"str_player", 8},
      {"str_ai", 8},
      {"str_none", 8},
      {"setting_tips", 32},
      {"least_two_player", 48},
      {"str_no_move", 48},
      {"str_continue_game", 40},
      {"help_tips_0", 92},
      {"help_tips_1", 92},
      {"help_tips_2", 92},
      {"help_tips_3", 92},
      {"exit_question", 48},
      {"str_quit", 15},
      {"str_cancel", 15},
      {"about_game", 80},
      {"about_built_with", 40},
      {"more_not_offered", 60},
      {"rate_not_offered", 60},
      {"help_tips_3", 92},
      {"headline_place_1", 20},
      {"headline_place_2", 20},
      {"headline_place_3", 20},
      {"headline_place_4", 20},
      {"headline_place_5", 20},
      {"headline_place_6", 20},
      {"format_best_round", 22},
      {"turn_seat_0", 24},
      {"turn_seat_1", 24},
      {"turn_seat_2", 24},
      {"turn_seat_3", 24},
      {"turn_seat_4", 24},
      {"turn_seat_5", 24},
      {"str_ai_level", 13},
      {"str_level_easy", 12},
      {"str_level_normal", 12},
      {"str_level_hard", 12},
      {"str_level_expert", 12},
      {"str_records", 13},
      {"title_records", 14},
      {"records_seats", 12},
      {"records_played", 12},
      {"records_won", 12},
      {"records_best", 12},
      {"records_note", 80},
      {"str_clear_records", 15},
      {"records_clear_ask", 40},
      {"str_replay", 15},
      {"str_anti_spoil", 13},
      {"str_finish_now", 15},
      {"str_play_on", 15},
      // Questions wrap within their panel's message width.
      {"lone_person_question", 50},
      {"restart_question", 50},
  };
  return budgets;
}

// The title of each language's round counter: a word for a round of the table, not for one move
// or one seat's turn.
const std::map<std::string, std::string>& roundWords() {
  static const std::map<std::string, std::string> words = {
      {"en", "Round"},  {"zh", "回合"},   {"fr", "Tour"},   {"it", "Giro"},     {"de", "Runde"},
      {"sp", "Ronda"},  {"ru", "Раунд"},  {"ko", "라운드"}, {"ja", "ラウンド"}, {"hu", "Kör"},
      {"pt", "Rodada"}, {"ar", "الجولة"}, {"tr", "Tur"},    {"uk", "Раунд"},    {"ro", "Runda"},
  };
  return words;
}

std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The finishing mark keeps at most 23 bytes of the formatted text; rounds reach three digits.
constexpr int largeStep = 999;
constexpr std::size_t markTextLimit = 23;

std::string pathOf(const std::string& suffix) {
  return std::string(ZELMO_SOURCE_RESOURCES) + "/strings/gameinfo_" + suffix + ".plist";
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines(1);
  for (const char c : text) {
    if (c == '\\') {
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

bool inRanges(char32_t point, const std::vector<Range>& ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [point](const Range& r) { return point >= r.first && point <= r.last; });
}

std::string formatStep(const std::string& format, int step) {
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, format.c_str(), step);
  return length < 0 ? std::string() : std::string(buffer);
}

class GameInfoFileTest : public testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    file = readStringsFile(pathOf(GetParam().suffix));
    ASSERT_EQ(file.error, "") << pathOf(GetParam().suffix);
  }

  StringsFile file;
};

TEST_P(GameInfoFileTest, HasExactlyTheKeySet) {
  std::set<std::string> keys;
  for (const auto& [key, text] : file.texts) {
    keys.insert(key);
    EXPECT_TRUE(expectedKeys().count(key) || pageKeys.count(key) || spokenKeys.count(key))
        << "unknown key " << key;
  }
  for (const std::set<std::string>* set : {&expectedKeys(), &pageKeys, &spokenKeys}) {
    for (const std::string& key : *set)
      EXPECT_TRUE(keys.count(key)) << "missing key " << key;
  }
}

TEST_P(GameInfoFileTest, TextsAreWellFormedAndNotEmpty) {
  for (const auto& [key, text] : file.texts) {
    const std::optional<std::u32string> decoded = decodeUtf8(text);
    ASSERT_TRUE(decoded) << key << " is not UTF-8";
    EXPECT_TRUE(std::any_of(decoded->begin(), decoded->end(),
                            [](char32_t c) { return c > U' ' && c != 0xA0; }))
        << key << " is empty";
    for (const char32_t point : *decoded) {
      EXPECT_FALSE(point < 0x20 || point == 0x7F || point == 0xFFFD)
          << key << " holds U+" << std::hex << static_cast<unsigned>(point);
    }
  }
}

// A backslash becomes a line feed and "#" a tab when the game loads the file, with no escape for
// either.
TEST_P(GameInfoFileTest, MarkersAppearOnlyAsLineBreaks) {
  for (const auto& [key, text] : file.texts) {
    EXPECT_EQ(text.find('#'), std::string::npos) << key << ": " << text;
    for (const std::string& line : linesOf(text)) {
      EXPECT_FALSE(line.empty()) << key
                                 << " has a line break at its edge or two in a row: " << text;
      EXPECT_TRUE(line.empty() || (line.front() != ' ' && line.back() != ' '))
          << key << " has a space beside a line break or at an end: '" << text << "'";
    }
  }
}

TEST_P(GameInfoFileTest, StepFormatTakesExactlyOneInteger) {
  const std::string& format = file.texts["format_player_step"];
  const FormatConversions found = countConversions(format);
  EXPECT_EQ(found.integers, 1) << format;
  EXPECT_EQ(found.others, 0) << format;
  if (found.integers == 1 && found.others == 0) {
    const std::string shown = formatStep(format, largeStep);
    EXPECT_NE(shown.find(std::to_string(largeStep)), std::string::npos) << shown;
    EXPECT_LE(shown.size(), markTextLimit) << "the finishing mark would cut '" << shown << "'";
  }
}

// The result row's record beside the player's own round.
TEST_P(GameInfoFileTest, BestRoundFormatTakesExactlyOneInteger) {
  const std::string& format = file.texts["format_best_round"];
  const FormatConversions found = countConversions(format);
  EXPECT_EQ(found.integers, 1) << format;
  EXPECT_EQ(found.others, 0) << format;
  if (found.integers == 1 && found.others == 0) {
    EXPECT_NE(formatStep(format, largeStep).find(std::to_string(largeStep)), std::string::npos);
  }
}

// Regression: the header counted rounds while the finishing mark and the result rows said
// "moves", and Russian, Ukrainian, Italian and Spanish titled the rounds "move" or "turn".
TEST_P(GameInfoFileTest, TheRoundCounterAndTheFinishingRoundShareTheWordForARound) {
  const std::string& word = file.texts["str_step"];
  EXPECT_EQ(word, roundWords().at(GetParam().suffix));
  const std::string& format = file.texts["format_player_step"];
  EXPECT_NE(lowerAscii(format).find(lowerAscii(word)), std::string::npos)
      << "'" << format << "' does not name the round as '" << word << "'";
}

TEST_P(GameInfoFileTest, TextsFitTheirPlaces) {
  for (const auto& [key, budget] : widthBudgets()) {
    std::string text = file.texts[key];
    if (key.rfind("format_", 0) == 0 && countConversions(text).others == 0) {
      text = formatStep(text, largeStep);
    }
    for (const std::string& line : linesOf(text)) {
      const std::optional<std::u32string> decoded = decodeUtf8(line);
      ASSERT_TRUE(decoded) << key;
      EXPECT_LE(displayWidth(*decoded), budget) << key << ": " << line;
    }
  }
}

TEST_P(GameInfoFileTest, TextsAreWrittenInTheLanguagesScript) {
  const LanguageCase& language = GetParam();
  for (const auto& [key, text] : file.texts) {
    const std::optional<std::u32string> decoded = decodeUtf8(text);
    ASSERT_TRUE(decoded) << key;
    if (!withoutOwnScript.count({language.suffix, key})) {
      EXPECT_TRUE(std::any_of(decoded->begin(), decoded->end(),
                              [&](char32_t c) { return inRanges(c, language.script); }))
          << key << " has no letter of this language's script: " << text;
    }
    for (const char32_t point : *decoded) {
      EXPECT_FALSE(inRanges(point, language.foreign))
          << key << " holds U+" << std::hex << static_cast<unsigned>(point) << ": " << text;
    }
  }
}

TEST_P(GameInfoFileTest, EveryTextIsTranslated) {
  if (std::string(GetParam().suffix) == "en") {
    GTEST_SKIP() << "English is the reference";
  }
  const StringsFile english = readStringsFile(pathOf("en"));
  ASSERT_EQ(english.error, "");
  for (const auto& [key, text] : file.texts) {
    const auto found = english.texts.find(key);
    if (found != english.texts.end() && !sharedWithEnglish.count(key)) {
      EXPECT_NE(text, found->second) << key << " is still the English text";
    }
  }
}

// Apostrophes are the typographic one (l’angolo), as printed text has them.
TEST_P(GameInfoFileTest, ApostrophesAreTypographic) {
  for (const auto& [key, text] : file.texts) {
    EXPECT_EQ(text.find('\''), std::string::npos) << key << ": " << text;
  }
}

// Russian and Ukrainian keep a one-letter preposition or conjunction on the line of the word
// after it: a no-break space follows it ("в соседнюю").
TEST(OneLetterWords, KeepToTheNextWord) {
  const std::pair<const char*, std::u32string> oneLetterWords[] = {
      {"ru", U"вксуоиаВКСУОИА"},
      {"uk", U"вузійаоВУЗІЙАО"},
  };
  for (const auto& [suffix, words] : oneLetterWords) {
    const StringsFile file = readStringsFile(pathOf(suffix));
    ASSERT_EQ(file.error, "") << suffix;
    for (const auto& [key, text] : file.texts) {
      const std::optional<std::u32string> decoded = decodeUtf8(text);
      ASSERT_TRUE(decoded) << key;
      const std::u32string& s = *decoded;
      for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const bool wordStart = i == 0 || s[i - 1] == U' ' || s[i - 1] == 0xA0 || s[i - 1] == U'\\';
        EXPECT_FALSE(wordStart && words.find(s[i]) != std::u32string::npos && s[i + 1] == U' ')
            << suffix << " " << key << ": a plain space after a one-letter word: " << text;
      }
    }
  }
}

// The notices are whole sentences and end like one.
TEST_P(GameInfoFileTest, NoticesEndWithAFullStop) {
  const std::u32string marks = U".!?。！？";
  for (const char* key : {"least_two_player", "str_no_move"}) {
    const std::optional<std::u32string> decoded = decodeUtf8(file.texts[key]);
    ASSERT_TRUE(decoded && !decoded->empty()) << key;
    EXPECT_NE(marks.find(decoded->back()), std::u32string::npos) << key << ": " << file.texts[key];
  }
}

// The two-seat notice counts computers among the players, so the human seat has its own word.
TEST_P(GameInfoFileTest, HumanSeatIsNotCalledPlayer) {
  const std::map<std::string, std::string> playerStems = {
      {"en", "layer"},  {"zh", "玩家"}, {"fr", "oueur"},  {"it", "iocator"},    {"de", "pieler"},
      {"sp", "ugador"}, {"ru", "грок"}, {"ko", "참가자"}, {"ja", "プレイヤー"}, {"hu", "átékos"},
      {"pt", "ogador"}, {"ar", "لاعب"}, {"tr", "oyuncu"}, {"uk", "равц"},       {"ro", "ucăt"},
  };
  const std::string& stem = playerStems.at(GetParam().suffix);
  const std::string& human = file.texts["str_player"];
  const std::string& notice = file.texts["least_two_player"];
  EXPECT_FALSE(human.find(stem) != std::string::npos && notice.find(stem) != std::string::npos)
      << human << " / " << notice;
}

// Words that a native reader struck: each says something else than its place means.
struct StruckWord {
  const char* suffix;
  const char* key;
  const char* word;
};

TEST(StruckWords, StayOut) {
  const StruckWord struck[] = {
      {"en", "str_none", "None"},           // the seat is empty, not "none"
      {"en", "help_tips_3", "jump"},        // the help pages call it a hop
      {"zh", "least_two_player", "玩家"},   // the computers count as sides too
      {"zh", "str_no_move", "回合"},        // a seat's turn passes, not the round
      {"ja", "str_none", "なし"},           // an empty seat
      {"ja", "help_tips_2", "飛"},          // the pages jump with 跳
      {"ja", "help_tips_3", "飛"},          // likewise
      {"ko", "str_none", "없음"},           // an empty seat
      {"fr", "str_done", "Terminé"},        // too long for the ribbon
      {"sp", "title_game_over", "juego"},   // the match is over, not the game
      {"pt", "help_tips_0", "encher"},      // pieces occupy a corner, nothing fills it
      {"ru", "help_tips_0", "Первым"},      // the goal reads better as "Займите ..."
      {"uk", "help_tips_0", "Першим"},      // likewise
      {"uk", "str_none", "Пусто"},          // a free seat
      {"hu", "str_jump_tips", "Segítség"},  // that is "help"; the box shows move hints
      {"tr", "help_tips_1", "ilerlet"},     // a step may also go sideways or back
      {"tr", "help_tips_3", "boşluk"},      // the other pages say "delik"
      {"tr", "str_more", "Diğer"},          // shrank far below its neighbours
      {"ro", "str_player", "Jucător"},      // the notice's word for every seat
      {"ar", "str_player", "لاعب"},         // likewise
  };
  for (const StruckWord& row : struck) {
    const StringsFile file = readStringsFile(pathOf(row.suffix));
    ASSERT_EQ(file.error, "") << row.suffix;
    const auto text = file.texts.find(row.key);
    ASSERT_NE(text, file.texts.end()) << row.suffix << " " << row.key;
    EXPECT_EQ(text->second.find(row.word), std::string::npos)
        << row.suffix << " " << row.key << ": " << text->second;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, GameInfoFileTest, testing::ValuesIn(languages()),
                         [](const testing::TestParamInfo<LanguageCase>& param) {
                           return std::string(param.param.suffix);
                         });

}  // namespace
}  // namespace zelmo::stringscheck
