/*
 * Checks how the data folder is chosen from an override and environment variables, and that the
 * result ends in one slash.
 */
#include "engine/platform/DataDir.h"

#include <gtest/gtest.h>

#include "tests/platform/FakeEnvironment.h"

namespace engine {
namespace {

TEST(DataDir, ResolvesOverrideThenEnvironment) {
  struct Case {
    std::string overridePath;
    std::map<std::string, std::string> variables;
    std::string expected;
  };
  // An empty variable counts as unset and a relative XDG_DATA_HOME is skipped, so both fall
  // through to HOME. Only the XDG and HOME folders get zelmo/ added.
  const Case cases[] = {
      {"/flag/dir", {{"ZELMO_DATA_DIR", "/env"}, {"HOME", "/home/u"}}, "/flag/dir/"},
      {"", {{"ZELMO_DATA_DIR", "/env/"}, {"XDG_DATA_HOME", "/xdg"}}, "/env/"},
      {"", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/zelmo/"},
      {"", {{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/u"}}, "/home/u/.local/share/zelmo/"},
      {"",
       {{"ZELMO_DATA_DIR", ""}, {"XDG_DATA_HOME", ""}, {"HOME", "/home/u/"}},
       "/home/u/.local/share/zelmo/"},
      {"", {}, "./"},
      {"", {{"ZELMO_DATA_DIR", "/a b/$(rm -rf x)"}}, "/a b/$(rm -rf x)/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataDir::resolve(c.overridePath, test::FakeEnvironment(c.variables)), c.expected)
        << c.expected;
  }
}

TEST(DataDir, OverrideIsUsedUntilCleared) {
  DataDir::setOverride("/somewhere");
  EXPECT_EQ(DataDir::path(), "/somewhere/");
  // The override outlasts the test unless cleared, and would then reach later tests.
  DataDir::setOverride("");
  EXPECT_NE(DataDir::path(), "/somewhere/");
}

}  // namespace
}  // namespace engine
