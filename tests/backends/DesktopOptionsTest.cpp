/*
 * Checks how the desktop program's command line is read, by feeding argument lists to
 * parseDesktopOptions and comparing what comes back. The result holds either options or an error
 * text, so a test looks at whether options are there before it reads their fields. A large table
 * covers sizes, screenshots, folders and languages; a smaller one covers the renderer and the
 * frame rate flag. The parser keeps a data folder as typed, and checkDataDir then turns it into an
 * absolute path, which is tested against real files in the temporary folder.
 */
#include "app/desktop/DesktopOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace zelmo::desktop {
namespace {

// The table's rows hold only views into this string, so it must live as long as the tests do. It
// is made of plain letters, which leaves its length as the one reason for refusing it.
const std::string kLongPath(4097, 'a');

// One row of the table. Rows are filled by position and may stop early: what they leave out keeps
// the default, which is also what the parser must give when the flag is absent. A row that expects
// a language therefore has to spell out frame, screenshot, after and dataDir first. Where accepted
// is false the later fields are never compared.
struct OptionsCase {
  const char* name;
  std::vector<std::string_view> arguments;
  bool accepted;
  engine::Size frame{1080, 2400};
  std::string screenshot{};
  double after = 0;
  std::string dataDir{};
  std::string language{};
};

class DesktopOptionCases : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(DesktopOptionCases, ParsesStrictly) {
  const OptionsCase& c = GetParam();
  const ParsedOptions parsed = parseDesktopOptions(c.arguments);
  // An assertion, not an expectation: if a row is refused against expectation the test must end
  // here with the parser's error, since the code below reads the options.
  ASSERT_EQ(parsed.options.has_value(), c.accepted) << parsed.error;
  if (!parsed.options) {
    EXPECT_FALSE(parsed.error.empty());
    return;
  }
  EXPECT_EQ(parsed.options->frameSize, c.frame);
  EXPECT_EQ(parsed.options->screenshotPath, c.screenshot);
  EXPECT_DOUBLE_EQ(parsed.options->afterSeconds, c.after);
  EXPECT_EQ(parsed.options->dataDir, c.dataDir);
  EXPECT_EQ(parsed.options->language, c.language);
}

// Most refused rows break one rule of an accepted neighbour. The limits are tested from both sides
// where it matters: 16x16 passes, 15x100 does not. A value that starts like a flag is refused, so
// "--screenshot --after" does not name a picture "--after". A repeated flag is refused too,
// instead of the last one winning. The retired code "iw" is accepted but comes back as "he". The
// row names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, DesktopOptionCases,
    ::testing::Values(
        OptionsCase{"Nothing", {}, true},
        OptionsCase{"DevicePhone", {"--device", "1170x2532"}, true, {1170, 2532}},
        OptionsCase{"DeviceTablet", {"--device", "tablet"}, true, {2048, 1536}},
        OptionsCase{"DeviceDesign", {"--device", "750x1334"}, true, {750, 1334}},
        OptionsCase{"UnknownDevice", {"--device", "1234x5678"}, false},
        OptionsCase{"Size", {"--size", "800x1280"}, true, {800, 1280}},
        OptionsCase{"SizeSmallest", {"--size", "16x16"}, true, {16, 16}},
        OptionsCase{"SizeTooSmall", {"--size", "15x100"}, false},
        OptionsCase{"SizeTooLarge", {"--size", "100x8193"}, false},
        OptionsCase{"SizeNegative", {"--size", "-100x200"}, false},
        OptionsCase{"SizeSpaces", {"--size", " 100x200"}, false},
        OptionsCase{"SizeTrailing", {"--size", "100x200px"}, false},
        OptionsCase{"SizeUpperX", {"--size", "100X200"}, false},
        OptionsCase{"SizeTwoX", {"--size", "100x200x3"}, false},
        OptionsCase{"SizeHuge", {"--size", "99999999999x2"}, false},
        OptionsCase{"SizeMissing", {"--size"}, false},
        OptionsCase{"SizeAndDevice", {"--size", "100x200", "--device", "tablet"}, false},
        OptionsCase{"Screenshot",
                    {"--screenshot", "out/shot.png", "--after", "1.5"},
                    true,
                    {1080, 2400},
                    "out/shot.png",
                    1.5},
        OptionsCase{
            "ScreenshotWithoutAfter", {"--screenshot", "a.png"}, true, {1080, 2400}, "a.png", 0},
        OptionsCase{"AfterWithoutScreenshot", {"--after", "2"}, false},
        OptionsCase{"AfterNotANumber", {"--screenshot", "a.png", "--after", "soon"}, false},
        OptionsCase{"AfterNegative", {"--screenshot", "a.png", "--after", "-1"}, false},
        OptionsCase{"AfterExponent", {"--screenshot", "a.png", "--after", "1e3"}, false},
        OptionsCase{"AfterTooLong", {"--screenshot", "a.png", "--after", "3601"}, false},
        OptionsCase{"ScreenshotLooksLikeAFlag", {"--screenshot", "--after"}, false},
        OptionsCase{"ScreenshotIsAFolder", {"--screenshot", "shots/"}, false},
        OptionsCase{"ScreenshotTwice", {"--screenshot", "a.png", "--screenshot", "b.png"}, false},
        OptionsCase{"ScreenshotWithEscape", {"--screenshot", "a\x1b[2J.png"}, false},
        OptionsCase{"ScreenshotWithNewline", {"--screenshot", "a\n.png"}, false},
        OptionsCase{"ScreenshotTooLong", {"--screenshot", std::string_view(kLongPath)}, false},
        OptionsCase{"DataDir",
                    {"--data-dir", "/tmp/zelmo data"},
                    true,
                    {1080, 2400},
                    "",
                    0,
                    "/tmp/zelmo data"},
        OptionsCase{"DataDirRelativeWithSlash",
                    {"--data-dir", "saves/"},
                    true,
                    {1080, 2400},
                    "",
                    0,
                    "saves/"},
        OptionsCase{"DataDirMissing", {"--data-dir"}, false},
        OptionsCase{"DataDirEmpty", {"--data-dir", ""}, false},
        OptionsCase{"DataDirLooksLikeAFlag", {"--data-dir", "--lang"}, false},
        OptionsCase{"DataDirWithNewline", {"--data-dir", "a\nb"}, false},
        OptionsCase{"DataDirWithEscape", {"--data-dir", "a\x1b[2Jb"}, false},
        OptionsCase{"DataDirTooLong", {"--data-dir", std::string_view(kLongPath)}, false},
        OptionsCase{"DataDirTwice", {"--data-dir", "a", "--data-dir", "b"}, false},
        OptionsCase{"Lang", {"--lang", "de"}, true, {1080, 2400}, "", 0, "", "de"},
        OptionsCase{"LangArabicWithScreenshot",
                    {"--lang", "ar", "--screenshot", "a.png"},
                    true,
                    {1080, 2400},
                    "a.png",
                    0,
                    "",
                    "ar"},
        OptionsCase{"LangRetiredCodeGivesTheCurrentOne",
                    {"--lang", "iw"},
                    true,
                    {1080, 2400},
                    "",
                    0,
                    "",
                    "he"},
        OptionsCase{"LangUpperCase", {"--lang", "DE"}, false},
        OptionsCase{"LangWithRegion", {"--lang", "de_DE"}, false},
        OptionsCase{"LangThreeLetters", {"--lang", "deu"}, false},
        OptionsCase{"LangOneLetter", {"--lang", "d"}, false},
        OptionsCase{"LangNotACode", {"--lang", "qq"}, false},
        OptionsCase{"LangPathLike", {"--lang", "../"}, false},
        OptionsCase{"LangMissing", {"--lang"}, false},
        OptionsCase{"LangTwice", {"--lang", "de", "--lang", "fr"}, false},
        OptionsCase{"UnknownFlag", {"--fullscreen"}, false},
        OptionsCase{"StrayValue", {"1080x2400"}, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(DesktopOptions, HelpIsRecognisedAndListsTheDevicesAndFlags) {
  const ParsedOptions parsed = parseDesktopOptions({"--help"});
  // Asking for help counts as a successful parse with showHelp set, not as an error. The size
  // looked for in the text below is the one that "--device tablet" gives.
  ASSERT_TRUE(parsed.options.has_value());
  EXPECT_TRUE(parsed.options->showHelp);
  for (const char* shown : {"2048x1536", "--data-dir DIR", "--lang CODE"}) {
    EXPECT_NE(usageText().find(shown), std::string::npos) << shown;
  }
}

TEST(DesktopOptions, RendererAndFrameRateAreParsedStrictly) {
  using engine::sdl::RendererChoice;
  // In refused rows the renderer and fps values are only fillers, because the loop moves on before
  // comparing them. "--fps 50" is refused since the flag takes no value, which leaves 50 as a
  // stray argument.
  const struct {
    std::vector<std::string_view> arguments;
    bool accepted;
    RendererChoice renderer;
    bool fps;
  } cases[] = {
      {{}, true, RendererChoice::Automatic, false},
      {{"--fps"}, true, RendererChoice::Automatic, true},
      {{"--renderer", "auto"}, true, RendererChoice::Automatic, false},
      {{"--renderer", "software", "--fps"}, true, RendererChoice::Software, true},
      {{"--renderer", "accelerated"}, true, RendererChoice::Accelerated, false},
      {{"--renderer", "opengl"}, false, RendererChoice::Automatic, false},
      {{"--renderer", "Software"}, false, RendererChoice::Automatic, false},
      {{"--renderer"}, false, RendererChoice::Automatic, false},
      {{"--renderer", "auto", "--renderer", "software"}, false, RendererChoice::Automatic, false},
      {{"--fps", "50"}, false, RendererChoice::Automatic, false},
  };
  for (const auto& c : cases) {
    // Names the failing row by its last argument. The empty row needs its own text, as back() on
    // an empty vector is undefined.
    SCOPED_TRACE(c.arguments.empty() ? "nothing" : std::string(c.arguments.back()));
    const ParsedOptions parsed = parseDesktopOptions(c.arguments);
    ASSERT_EQ(parsed.options.has_value(), c.accepted) << parsed.error;
    if (!parsed.options)
      continue;
    EXPECT_EQ(parsed.options->renderer, c.renderer);
    EXPECT_EQ(parsed.options->showsFrameRate, c.fps);
  }
}

// A folder need not exist yet: "not/yet" is accepted. Steps such as "exists/../exists" are folded
// to "exists", while a slash at the end is kept. One name of 255 bytes passes and one of 256 does
// not, even as a parent of a short name.
TEST(DesktopOptions, DataDirBecomesAnAbsoluteFolderAndIsNoFile) {
  // The process id keeps test programs running at the same time out of each other's folders.
  const std::filesystem::path base =
      std::filesystem::path(::testing::TempDir()) / ("zelmo_datadir_" + std::to_string(::getpid()));
  std::filesystem::create_directories(base / "exists");
  { std::ofstream(base / "file") << "x"; }
  const struct {
    std::string value;
    std::string folder;  // empty: refused
  } cases[] = {
      {(base / "exists").string(), (base / "exists").string()},
      {(base / "exists/").string(), (base / "exists/").string()},
      {(base / "not/yet").string(), (base / "not/yet").string()},
      {(base / "exists/../exists").string(), (base / "exists").string()},
      {(base / "file").string(), ""},
      // Too long for a file inside it, or with a name longer than the system allows.
      {(base / std::string(4000, 'd')).string(), ""},
      {(base / std::string(256, 'd') / "x").string(), ""},
      {(base / std::string(255, 'd')).string(), (base / std::string(255, 'd')).string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const DataDirCheck checked = checkDataDir(c.value);
    EXPECT_EQ(checked.folder, c.folder);
    // Exactly one of the two is filled: a folder without an error, or an error without a folder.
    EXPECT_EQ(checked.error.empty(), !c.folder.empty());
  }
  // A relative name is resolved against the current directory, so the expected path is built from
  // it and not from the temporary folder.
  const DataDirCheck relative = checkDataDir("saves");
  EXPECT_EQ(relative.folder, (std::filesystem::current_path() / "saves").string());
  std::filesystem::remove_all(base);
}

// Control bytes and bytes that are not valid UTF-8 are written as \x and two hex digits, so a tab
// becomes \x09 and a lone 0xff becomes \xff. The two bytes C3 A9 form one valid character and pass
// through unchanged. Without this an argument could send escape sequences to the terminal through
// the error line.
TEST(DesktopOptions, ErrorLinesQuoteABadArgumentWithItsUnprintableBytesEscaped) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string error;
  };
  const Case cases[] = {
      {{"--full\x1b[2Jscreen"}, "unknown argument: --full\\x1b[2Jscreen"},
      {{"--device", "tab\tlet\xff"}, "unknown device: tab\\x09let\\xff (see --help)"},
      {{"--d\xC3\xA9vice"}, "unknown argument: --d\xC3\xA9vice"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parseDesktopOptions(c.arguments).error, c.error);

  const std::filesystem::path base =
      std::filesystem::path(::testing::TempDir()) / ("zelmo_quoted_" + std::to_string(::getpid()));
  std::filesystem::create_directories(base);
  { std::ofstream(base / "a\nfile") << "x"; }
  // The newline is byte 0x0a, so the message reads \x0a followed directly by "file". The base path
  // is put into the expected text as it is, which holds only while the temporary folder's own path
  // needs no escaping.
  EXPECT_EQ(checkDataDir((base / "a\nfile").string()).error,
            "--data-dir " + base.string() + "/a\\x0afile is not a folder");
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace zelmo::desktop
