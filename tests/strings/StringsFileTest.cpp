/*
 * Checks the strings reader with property lists built in memory: one good dictionary whose texts
 * must come back decoded, then a table of broken ones that must each leave an error. A last test
 * covers a path that cannot be opened.
 */
#include "tests/strings/StringsFile.h"

#include <gtest/gtest.h>

namespace zelmo::stringscheck {
namespace {

// Wraps a body in the XML declaration and the <plist> root, so a case spells out only the part it
// is about.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

TEST(StringsFileTest, ReadsDictionaryOfStringsWithEntities) {
  const StringsFile file = readStringsText(plist(
      "<dict><key>a</key><string>x &amp; y</string><key>b</key><string>Ходов: %d</string></dict>"));
  ASSERT_EQ(file.error, "");
  EXPECT_EQ(file.texts.size(), 2U);
  EXPECT_EQ(file.texts.at("a"), "x & y");
  EXPECT_EQ(file.texts.at("b"), "Ходов: %d");
}

// The name becomes part of the test's name, and xml is the whole input, not just a body.
struct MalformedCase {
  const char* name;
  std::string xml;
};

void PrintTo(const MalformedCase& c, std::ostream* out) {
  *out << c.name;
}

class MalformedStringsFileTest : public testing::TestWithParam<MalformedCase> {};

// Only the presence of an error is checked, so the messages can be reworded freely.
TEST_P(MalformedStringsFileTest, IsRejected) {
  EXPECT_NE(readStringsText(GetParam().xml).error, "");
}

// The first two inputs fail in the parser; the others are well-formed XML that breaks a rule of
// the structure. RootNotPlist goes without the helper because the helper would supply the root it
// has to lack.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedStringsFileTest,
    testing::Values(
        MalformedCase{"NotXml", "key = value"},
        MalformedCase{"Unclosed", plist("<dict><key>a</key><string>x</dict>")},
        MalformedCase{"RootNotPlist", "<dict><key>a</key><string>x</string></dict>"},
        MalformedCase{"RootArray", plist("<array><string>x</string></array>")},
        MalformedCase{"TwoDicts", plist("<dict/><dict/>")},
        MalformedCase{"IntegerValue", plist("<dict><key>a</key><integer>1</integer></dict>")},
        MalformedCase{"NestedDict", plist("<dict><key>a</key><dict/></dict>")},
        MalformedCase{"KeyWithoutValue", plist("<dict><key>a</key></dict>")},
        MalformedCase{"ValueWithoutKey", plist("<dict><string>x</string></dict>")},
        MalformedCase{"MarkupInValue", plist("<dict><key>a</key><string>x<b/></string></dict>")},
        MalformedCase{"EmptyKey", plist("<dict><key></key><string>x</string></dict>")},
        MalformedCase{"DuplicateKey",
                      plist("<dict><key>a</key><string>x</string><key>a</key><string>y</string>"
                            "</dict>")}),
    [](const testing::TestParamInfo<MalformedCase>& param) {
      // GoogleTest accepts only letters, digits and underscores here, and each name must be unique
      // within the suite.
      return std::string(param.param.name);
    });

TEST(StringsFileTest, MissingFileIsAnError) {
  EXPECT_NE(readStringsFile("/nonexistent/gameinfo_xx.plist").error, "");
}

}  // namespace
}  // namespace zelmo::stringscheck
