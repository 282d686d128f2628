#pragma once

#include <string>
#include <string_view>

namespace engine {

// What the characters of a text say about how to pick a font and lay it out.
struct TextScript {
  // fontconfig language tag: "en", "zh-cn", "ja", "ko", "ru", "uk", "ar" or "he"
  std::string language;
  bool rightToLeft = false;
};

// textLanguage (ISO 639-1, may be empty) decides for Han characters without kana: "ja" makes
// them Japanese, anything else Chinese.
TextScript detectTextScript(std::string_view utf8, std::string_view textLanguage = {});

bool isArabicChar(char32_t c);
bool isHebrewChar(char32_t c);
// Hangul syllables and jamo.
bool isHangul(char32_t c);
// Marks drawn on the character before them (Unicode's nonspacing and enclosing marks, such as
// the Arabic fatha U+064E): a line never starts with one.
bool isCombiningMark(char32_t c);
// Characters of scripts written without spaces: a line may break before or after any of them.
bool isBreakAnywhereChar(char32_t c);
// Marks that Chinese and Japanese never put at the start of a line (a kinsoku rule): the full
// stop and comma 。、，．, ！？：；, the long-vowel mark ー and closing brackets and quotes, full
// width or not. A line breaks before the character in front of them instead.
bool isNoLineStartChar(char32_t c);
// Opening brackets and quotes, which never end a line: they go to the next line with what
// follows them.
bool isNoLineEndChar(char32_t c);

}  // namespace engine
