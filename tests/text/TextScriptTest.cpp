/*
 * Checks which language tag and reading direction detectTextScript picks from the characters of a
 * text. The table calls it with the text alone; the last test adds the language of the label as a
 * hint, which decides only where the characters leave the choice open.
 */
#include "engine/text/TextScript.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ScriptCase {
  const char* text;
  const char* language;
  bool rightToLeft;
};

class TextScriptCases : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(TextScriptCases, PicksTheLanguageOfTheText) {
  const ScriptCase& c = GetParam();
  const TextScript script = detectTextScript(c.text);
  EXPECT_EQ(script.language, c.language) << c.text;
  EXPECT_EQ(script.rightToLeft, c.rightToLeft) << c.text;
}

// Latin letters give way to another script: OK followed by one Chinese character is zh-cn. Empty
// and malformed input fall back to en.
INSTANTIATE_TEST_SUITE_P(
    Table, TextScriptCases,
    ::testing::Values(ScriptCase{"Start", "en", false}, ScriptCase{"Größe", "en", false},
                      ScriptCase{"开始游戏", "zh-cn", false},
                      ScriptCase{"ゲームを始める", "ja", false},
                      ScriptCase{"新しいゲーム", "ja", false}, ScriptCase{"새 게임", "ko", false},
                      ScriptCase{"Новая игра", "ru", false},
                      ScriptCase{"Нова гра, їжак", "uk", false},
                      ScriptCase{"لعبة جديدة 2", "ar", true}, ScriptCase{"משחק חדש", "he", true},
                      ScriptCase{"OK 好", "zh-cn", false}, ScriptCase{"", "en", false},
                      ScriptCase{"\xff\xfe broken", "en", false}));

// Japanese without kana (一時停止, 決定, 人間) was drawn with the Chinese font.
TEST(TextScript, KanjiOnlyTextOfAJapaneseLabelIsJapanese) {
  // The same characters give ja or zh-cn depending on the hint, and zh-cn without one.
  for (const char* text : {"一時停止", "決定", "人間"}) {
    EXPECT_EQ(detectTextScript(text, "ja").language, "ja") << text;
    EXPECT_EQ(detectTextScript(text, "zh").language, "zh-cn") << text;
    EXPECT_EQ(detectTextScript(text).language, "zh-cn") << text;
  }
  // The hint must not override text that shows its own script, so Latin stays en and Cyrillic
  // stays ru.
  EXPECT_EQ(detectTextScript("CPU", "ja").language, "en");
  EXPECT_EQ(detectTextScript("Новая", "ja").language, "ru");
}

}  // namespace
}  // namespace engine
