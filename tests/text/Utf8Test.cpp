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
    EXPECT_EQ(ch.offset, covered);
    covered += ch.length;
  }
  EXPECT_EQ(covered, c.bytes.size());
  EXPECT_EQ(codes, c.codes);
}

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

}  // namespace
}  // namespace engine
