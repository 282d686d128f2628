/*
 * Checks decoding, validation and escaping of UTF-8 against byte sequences that are partly
 * malformed. Both parameterised tests run over one table: the first compares code points and byte
 * coverage, the second derives from the same row whether the strict functions must accept the
 * input.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::vector<char32_t> codes;
};

class Utf8Cases : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Cases, DecodesEveryByteOnce) {
  const DecodeCase& c = GetParam();
  const std::vector<Utf8Char> chars = decodeUtf8(c.bytes);
  std::vector<char32_t> codes;
  std::size_t covered = 0;
  for (const Utf8Char& ch : chars) {
    codes.push_back(ch.code);
    // Each character must start where the one before it ended. Together with the final total this
    // proves that no byte is skipped or read twice, even in malformed input.
    EXPECT_EQ(ch.offset, covered);
    covered += ch.length;
  }
  EXPECT_EQ(covered, c.bytes.size());
  EXPECT_EQ(codes, c.codes);
}

TEST_P(Utf8Cases, IsWellFormedExactlyWhenNoByteIsReplaced) {
  const DecodeCase& c = GetParam();
  bool replaced = false;
  // A row counts as malformed if it expects U+FFFD, so a row with a genuine, well-formed U+FFFD
  // would be judged wrongly here.
  for (const char32_t code : c.codes)
    replaced = replaced || code == 0xFFFD;
  EXPECT_EQ(isWellFormedUtf8(c.bytes), !replaced);
  EXPECT_EQ(decodeUtf8Strict(c.bytes).has_value(), !replaced);
}

// Malformed input yields one U+FFFD per byte, not per sequence: the three bytes of the encoded
// surrogate give three.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Cases,
    ::testing::Values(DecodeCase{"Ascii", "ab", {U'a', U'b'}}, DecodeCase{"TwoBytes", "é", {0xE9}},
                      DecodeCase{"ThreeBytes", "中", {0x4E2D}},
                      DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", {0x1F600}},
                      DecodeCase{"CutShort", "\xE4\xB8", {0xFFFD, 0xFFFD}},
                      DecodeCase{"Overlong", "\xC0\xAF", {0xFFFD, 0xFFFD}},
                      DecodeCase{"Surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
                      DecodeCase{"StrayContinuation", "\x80z", {0xFFFD, U'z'}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Utf8Escape, WritesControlCharactersAndMalformedBytesAsHex) {
  struct Case {
    std::string text, shown;
  };
  // The explicit length 4 keeps the NUL in the string. A backslash passes through unchanged, so
  // escaped output can't be turned back into the input without ambiguity.
  const Case cases[] = {
      {"plain 1080x2400", "plain 1080x2400"},
      {"", ""},
      {"tab\there", "tab\\x09here"},
      {"bell\x07\x1b[31m", "bell\\x07\\x1b[31m"},
      {std::string("nul\0", 4), "nul\\x00"},
      {"del\x7f", "del\\x7f"},
      {"c1 \xC2\x9B", "c1 \\xc2\\x9b"},
      {"cut \xE4\xB8", "cut \\xe4\\xb8"},
      {"\xff\xfe", "\\xff\\xfe"},
      {"\xE4\xB8\xAD\xE6\x96\x87 \xD8\xB9", "\xE4\xB8\xAD\xE6\x96\x87 \xD8\xB9"},
      {"back\\slash", "back\\slash"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(escapeUnprintable(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace engine
