/*
 * Sorts characters by fixed code point ranges and lists, except combining marks, for which
 * FriBidi's tables are asked. The script detection decodes the whole text, notes which scripts
 * occur at all, and then picks one by a fixed priority, not by how many characters each has. The
 * line-breaking predicates stand apart from it and keep no state.
 */
#include "engine/text/TextScript.h"

#include "engine/text/Utf8.h"

#include <fribidi/fribidi.h>

namespace engine {

namespace {

bool inRange(char32_t c, char32_t low, char32_t high) {
  return c >= low && c <= high;
}

// The first range takes in the long-vowel mark U+30FC, so Han text with that mark alone already
// counts as having kana.
bool isKana(char32_t c) {
  return inRange(c, 0x3040, 0x30FF) || inRange(c, 0x31F0, 0x31FF);
}

bool isHan(char32_t c) {
  return inRange(c, 0x4E00, 0x9FFF) || inRange(c, 0x3400, 0x4DBF) || inRange(c, 0xF900, 0xFAFF) ||
         inRange(c, 0x20000, 0x2FA1F);
}

bool isCyrillic(char32_t c) {
  return inRange(c, 0x0400, 0x052F);
}

bool isUkrainianOnly(char32_t c) {
  // і ї є ґ and their capitals do not occur in Russian.
  return c == 0x0456 || c == 0x0457 || c == 0x0454 || c == 0x0491 || c == 0x0406 || c == 0x0407 ||
         c == 0x0404 || c == 0x0490;
}

}  // namespace

bool isArabicChar(char32_t c) {
  return inRange(c, 0x0600, 0x06FF) || inRange(c, 0x0750, 0x077F) || inRange(c, 0x08A0, 0x08FF) ||
         inRange(c, 0xFB50, 0xFDFF) || inRange(c, 0xFE70, 0xFEFF);
}

bool isHebrewChar(char32_t c) {
  return inRange(c, 0x0590, 0x05FF) || inRange(c, 0xFB1D, 0xFB4F);
}

bool isHangul(char32_t c) {
  return inRange(c, 0xAC00, 0xD7AF) || inRange(c, 0x1100, 0x11FF) || inRange(c, 0x3130, 0x318F);
}

bool isCombiningMark(char32_t c) {
  // The bidirectional class NSM is exactly the general categories Mn and Me.
  return fribidi_get_bidi_type(c) == FRIBIDI_TYPE_NSM;
}

// The ranges hold punctuation as well as letters: 、 (U+3001) passes here and in
// isNoLineStartChar() too. A caller has to let the no-start and no-end lists overrule this one.
// Hangul is left out, so two syllables side by side get no break from it.
bool isBreakAnywhereChar(char32_t c) {
  return isHan(c) || isKana(c) || inRange(c, 0x3000, 0x303F) || inRange(c, 0xFF00, 0xFFEF);
}

bool isNoLineStartChar(char32_t c) {
  switch (c) {
    case 0x3001:  // 、
    case 0x3002:  // 。
    case 0x30FC:  // ー
    case 0xFF01:  // ！
    case 0xFF0C:  // ，
    case 0xFF0E:  // ．
    case 0xFF1A:  // ：
    case 0xFF1B:  // ；
    case 0xFF1F:  // ？
    case 0xFF09:  // ）
    case 0xFF3D:  // ］
    case 0xFF5D:  // ｝
    case 0x3009:  // 〉
    case 0x300B:  // 》
    case 0x300D:  // 」
    case 0x300F:  // 』
    case 0x3011:  // 】
    case 0x3015:  // 〕
    case 0x3017:  // 〗
    case 0x3019:  // 〙
    case 0x301B:  // 〛
    case 0x2019:  // ’
    case 0x201D:  // ”
    case ')':
    case ']':
    case '}':
    case '!':
    case '?':
    case ',':
    case '.':
    case ':':
    case ';':
      return true;
    default:
      return false;
  }
}

bool isNoLineEndChar(char32_t c) {
  switch (c) {
    case 0xFF08:  // （
    case 0xFF3B:  // ［
    case 0xFF5B:  // ｛
    case 0x3008:  // 〈
    case 0x300A:  // 《
    case 0x300C:  // 「
    case 0x300E:  // 『
    case 0x3010:  // 【
    case 0x3014:  // 〔
    case 0x3016:  // 〖
    case 0x3018:  // 〘
    case 0x301A:  // 〚
    case 0x2018:  // ‘
    case 0x201C:  // “
    case '(':
    case '[':
    case '{':
      return true;
    default:
      return false;
  }
}

TextScript detectTextScript(std::string_view utf8, std::string_view textLanguage) {
  bool arabic = false, hebrew = false, hangul = false, kana = false, han = false, cyrillic = false,
       ukrainian = false;
  for (const Utf8Char& ch : decodeUtf8(utf8)) {
    const char32_t c = ch.code;
    arabic = arabic || isArabicChar(c);
    hebrew = hebrew || isHebrewChar(c);
    hangul = hangul || isHangul(c);
    kana = kana || isKana(c);
    han = han || isHan(c);
    cyrillic = cyrillic || isCyrillic(c);
    ukrainian = ukrainian || isUkrainianOnly(c);
  }
  // The order of these tests is the priority: one Arabic letter in an English sentence gives "ar"
  // and right to left.
  if (arabic)
    return {"ar", true};
  if (hebrew)
    return {"he", true};
  if (hangul)
    return {"ko", false};
  // Kana is tested before Han because Japanese mixes the two: "漢字かな" is "ja" whatever textLanguage
  // says, while "漢字" alone depends on it.
  if (kana)
    return {"ja", false};
  if (han)
    return {textLanguage == "ja" ? "ja" : "zh-cn", false};
  // The letters isUkrainianOnly() accepts also lie in the Cyrillic range, so a single ї sets both
  // flags and turns the result from "ru" to "uk".
  if (cyrillic)
    return {ukrainian ? "uk" : "ru", false};
  return {"en", false};
}

}  // namespace engine
