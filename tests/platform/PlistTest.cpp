/*
 * Checks the property list reader and writer by sending values through format and parse and
 * comparing them, and by parsing handwritten, malformed and randomly damaged text. A failed parse
 * shows in two ways, a None value and a line in the log, so tests of bad input install a
 * LogCapture before they parse. The readers of PlistValue are checked on their own, for what they
 * answer when the stored kind is not the one asked for.
 */
#include "engine/platform/Plist.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "tests/platform/LogCapture.h"

namespace engine {
namespace {

std::string wrap(std::string_view body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + std::string(body) +
         "</plist>\n";
}

TEST(Plist, RoundTripsEveryKind) {
  const PlistValue::Dictionary nested = {{"inner", PlistValue(PlistValue::Array{1, "two", 3.5})}};
  // Several strings would not survive plain XML output: a parser turns \r\n and a lone \r into \n,
  // and XML 1.0 has no place for control bytes such as 0x01, so the writer has to encode both for
  // the reader to restore.
  const PlistValue cases[] = {
      PlistValue(true),
      PlistValue(false),
      PlistValue(0),
      PlistValue(std::numeric_limits<std::int64_t>::min()),
      PlistValue(std::numeric_limits<std::int64_t>::max()),
      PlistValue(-0.25),
      PlistValue(1e300),
      PlistValue(0.1),
      PlistValue(""),
      PlistValue("  spaces kept  "),
      PlistValue("<&>\"' and ]]> markup"),
      PlistValue("two\nlines\tand tab"),
      PlistValue("carriage\rreturn\r\nand line end\r"),
      PlistValue(PlistValue::Dictionary{{"key\r\n", "text"}}),
      PlistValue("control \x01\x1f bytes"),
      PlistValue("\xE4\xBD\xA0\xE5\xA5\xBD \xC3\xA4"),
      PlistValue("{{2,4},{60,80}}"),
      PlistValue(PlistValue::Array{}),
      PlistValue(PlistValue::Dictionary{}),
      PlistValue(PlistValue::Array{PlistValue(PlistValue::Array{true}), PlistValue(nested)}),
      PlistValue(
          PlistValue::Dictionary{{"", "empty key"}, {"a<b", 1}, {"frames", PlistValue(nested)}}),
  };
  for (const PlistValue& value : cases) {
    const std::string text = Plist::format(value);
    EXPECT_EQ(Plist::parse(text), value) << text;
  }
}

TEST(Plist, NonFiniteRealsRoundTrip) {
  const double values[] = {std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity()};
  for (double v : values) {
    EXPECT_EQ(Plist::parse(Plist::format(PlistValue(v))).asReal(), v);
  }
  EXPECT_TRUE(std::isnan(Plist::parse(Plist::format(PlistValue(std::nan("")))).asReal()));
}

TEST(Plist, ReadsASpriteSheet) {
  const std::string text = wrap(R"(
<dict>
  <key>frames</key>
  <dict>
    <key>piece_red.png</key>
    <dict>
      <key>frame</key><string>{{2,4},{60,62}}</string>
      <key>offset</key><string>{0,-1}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{64,64}</string>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer> 2 </integer>
    <key>textureFileName</key><string>zelmo.png</string>
    <key>scale</key><real>+1.5</real>
  </dict>
</dict>)");
  const PlistValue sheet = Plist::parse(text, "zelmo.plist");
  const PlistValue* frame = sheet.find("frames")->find("piece_red.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->find("frame")->asString(), "{{2,4},{60,62}}");
  EXPECT_EQ(frame->find("offset")->asString(), "{0,-1}");
  EXPECT_TRUE(frame->find("rotated")->asBool());
  const PlistValue* metadata = sheet.find("metadata");
  // The integer has spaces around it and the real a leading plus, which std::from_chars refuses on
  // its own; both must still read as numbers.
  EXPECT_EQ(metadata->find("format")->asInteger(), 2);
  EXPECT_EQ(metadata->find("textureFileName")->asString(), "zelmo.png");
  EXPECT_EQ(metadata->find("scale")->asReal(), 1.5);
}

TEST(Plist, TextJoinsCdataAndReadsDateAndDataAsText) {
  const PlistValue value =
      Plist::parse(wrap("<array><string>a<![CDATA[<b>]]>c</string>"
                        "<date>2024-01-02T03:04:05Z</date><data>AAEC</data></array>"));
  // The string reaches the parser in three pieces, "a", the CDATA section and "c"; markup inside
  // CDATA is plain text, so they join to a<b>c. The data element keeps its base64 text undecoded.
  const PlistValue::Array expected = {"a<b>c", "2024-01-02T03:04:05Z", "AAEC"};
  EXPECT_EQ(value, PlistValue(expected));
}

TEST(Plist, WhatTheFileHeldReachesTheLogEscaped) {
  test::LogCapture capture;
  // The raw escape byte makes the integer malformed. Printed unescaped, ESC [2J would clear a
  // terminal showing the log, so neither the value nor the file name may bring the byte through.
  EXPECT_TRUE(Plist::parse(wrap("<integer>1\x1b[2J</integer>"), "odd\x1b.plist").isNone());
  ASSERT_EQ(capture.lines.size(), 1u);
  EXPECT_EQ(capture.lines[0].find('\x1b'), std::string::npos) << capture.lines[0];
  EXPECT_NE(capture.lines[0].find("1\\x1b[2J"), std::string::npos) << capture.lines[0];
}

TEST(Plist, MalformedTextGivesNoneAndOneWarning) {
  const std::string deep = std::string(500, '[');
  // The nested arrays are well formed, so their depth of 300 is the one reason to refuse them.
  std::string nested;
  for (int i = 0; i < 300; ++i) {
    nested += "<array>";
  }
  for (int i = 0; i < 300; ++i) {
    nested += "</array>";
  }
  // One bad element spoils the whole document, even after good ones, as with <oops/> behind
  // <true/>. The twenty-digit integer is beyond the 64-bit limit of 9223372036854775807, and 1e999
  // is beyond a double, so both are refused, not clamped.
  const std::string cases[] = {
      "",
      "not xml at all",
      "<plist><dict><key>a</key>",
      "<dict><key>a</key><true/></dict>",
      wrap(""),
      wrap("<dict><key>a</key></dict>"),
      wrap("<dict><string>no key</string></dict>"),
      wrap("<dict><key>a</key><float>1</float></dict>"),
      wrap("<integer>12abc</integer>"),
      wrap("<integer></integer>"),
      wrap("<integer>99999999999999999999</integer>"),
      wrap("<real>one</real>"),
      wrap("<real>1e999</real>"),
      wrap("<string>a<b/>c</string>"),
      wrap("<dict><key>k<i/></key><true/></dict>"),
      wrap(nested),
      wrap("<array><true/><oops/></array>"),
  };
  for (const std::string& text : cases) {
    test::LogCapture capture;
    EXPECT_TRUE(Plist::parse(text, "broken.plist").isNone()) << text;
    ASSERT_EQ(capture.lines.size(), 1u) << text;
    EXPECT_NE(capture.lines[0].find("broken.plist"), std::string::npos) << capture.lines[0];
  }
}

TEST(Plist, LaterDuplicateKeyWins) {
  const PlistValue value = Plist::parse(
      wrap("<dict><key>k</key><integer>1</integer><key>k</key><integer>2</integer></dict>"));
  EXPECT_EQ(value.find("k")->asInteger(), 2);
}

TEST(PlistValue, ReadersAnswerFallbackForOtherKinds) {
  // A string holding digits is still a string: nothing is converted, and the caller's fallback
  // comes back.
  const PlistValue text("7");
  EXPECT_EQ(text.asInteger(5), 5);
  EXPECT_EQ(text.asReal(2.5), 2.5);
  EXPECT_TRUE(text.asBool(true));
  EXPECT_TRUE(text.asArray().empty());
  EXPECT_TRUE(text.asDictionary().empty());
  EXPECT_EQ(text.find("x"), nullptr);
  EXPECT_EQ(PlistValue(7).asString(), "");
  // Numbers do convert into each other: 7 reads as 7.0 and 7.9 is cut to 7. A real too large for
  // 64 bits, such as 1e300, gives the fallback, since converting it would be undefined.
  EXPECT_EQ(PlistValue(7).asReal(), 7.0);
  EXPECT_EQ(PlistValue(7.9).asInteger(), 7);
  EXPECT_EQ(PlistValue(1e300).asInteger(-1), -1);
}

TEST(PlistValue, FormatLeavesOutNone) {
  // A None has no form in the text, so its key goes with it; the reloaded dictionary holds just
  // "kept".
  const PlistValue value(PlistValue::Dictionary{{"gone", PlistValue()}, {"kept", 1}});
  const PlistValue expected(PlistValue::Dictionary{{"kept", 1}});
  EXPECT_EQ(Plist::parse(Plist::format(value)), expected);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Damaged copies of a good file must read as some value or as None, never crash (run under ASan).
TEST(Plist, DamagedFilesNeverCrash) {
  const std::string good = Plist::format(PlistValue(PlistValue::Dictionary{
      {"frames", PlistValue(PlistValue::Dictionary{
                     {"a.png", PlistValue(PlistValue::Dictionary{{"frame", "{{0,0},{1,1}}"},
                                                                 {"rotated", false}})}})},
      {"list", PlistValue(PlistValue::Array{1, 2.5, "x", true})},
  }));
  std::mt19937 random(7);
  const char bytes[] = "<>/&;\"'![]x0-.\n\x00\xff";
  for (int round = 0; round < 2000; ++round) {
    std::string damaged = good;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < edits; ++i) {
      const std::size_t at = random() % damaged.size();
      switch (random() % 3) {
        case 0:
          // The size less one leaves out the literal's closing nul but keeps the \x00 written
          // inside it.
          damaged[at] = bytes[random() % (sizeof bytes - 1)];
          break;
        case 1:
          damaged.erase(at, 1 + random() % 8);
          break;
        default:
          damaged.insert(at, 1, bytes[random() % (sizeof bytes - 1)]);
          break;
      }
      // An erase can empty the text, and the next pass of the loop would then take a remainder by
      // zero.
      if (damaged.empty()) {
        break;
      }
    }
    test::LogCapture quiet;
    const PlistValue value = Plist::parse(damaged);
    // A value and a warning must not come together: whatever is logged as damaged has to be
    // returned as None.
    EXPECT_TRUE(value.isNone() || quiet.lines.empty()) << damaged;
  }
}

}  // namespace
}  // namespace engine
