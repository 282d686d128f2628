/*
 * Checks the text of log lines, the switch for debug output and the limit on message length.
 * LogCapture takes the place of the normal sink during a test, so the finished lines can be
 * compared. The debug switch is global and has to be turned back on before a test ends.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include "tests/platform/LogCapture.h"

namespace engine {
namespace {

TEST(Log, LinesCarryPriorityLetterAndTag) {
  struct Case {
    LogPriority priority;
    const char* expected;
  };
  const Case cases[] = {
      {LogPriority::Verbose, "V/Board: moved\n"}, {LogPriority::Debug, "D/Board: moved\n"},
      {LogPriority::Info, "I/Board: moved\n"},    {LogPriority::Warn, "W/Board: moved\n"},
      {LogPriority::Error, "E/Board: moved\n"},   {LogPriority::Fatal, "F/Board: moved\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Log::formatLine(c.priority, "Board", "moved"), c.expected);
  }
}

TEST(Log, FormatsPrintfStyle) {
  test::LogCapture capture;
  Log::debug("Tools", "------>%s", "Start");
  Log::warn("Files", "%d of %d", 3, 7);
  // An ASSERT, because the lines below index into the list and must not run on a shorter one.
  ASSERT_EQ(capture.lines.size(), 2u);
  EXPECT_EQ(capture.lines[0], "D/Tools: ------>Start\n");
  EXPECT_EQ(capture.lines[1], "W/Files: 3 of 7\n");
}

TEST(Log, DebugLinesCanBeTurnedOff) {
  test::LogCapture capture;
  Log::setDebugEnabled(false);
  Log::debug("T", "hidden");
  // The switch silences Verbose as well as Debug, while Info and Error still pass.
  Log::write(LogPriority::Verbose, "T", "hidden");
  Log::info("T", "shown");
  Log::error("T", "shown");
  // Restores the global setting for later tests; the next line proves that output resumes.
  Log::setDebugEnabled(true);
  Log::debug("T", "back");
  const std::vector<std::string> expected = {"I/T: shown\n", "E/T: shown\n", "D/T: back\n"};
  EXPECT_EQ(capture.lines, expected);
}

TEST(Log, OverlongMessageIsCutNotOverrun) {
  test::LogCapture capture;
  const std::string longText(10000, 'x');
  Log::info("T", "%s", longText.c_str());
  ASSERT_EQ(capture.lines.size(), 1u);
  // The 10000 characters must be cut to fewer than 4200, prefix included, and still arrive as one
  // line.
  EXPECT_LT(capture.lines[0].size(), 4200u);
}

}  // namespace
}  // namespace engine
