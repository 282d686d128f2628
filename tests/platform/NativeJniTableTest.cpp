#include "engine/platform/NativeJniTable.h"

#include <gtest/gtest.h>

#include "tests/platform/JniContract.h"
#include "tests/platform/LogCapture.h"

namespace engine {
namespace {

TEST(NativeJniTable, AnswersLikeTheJavaHostClass) {
  NativeJniTable table;
  test::fillHostTable(table);
  test::runHostCases(table);
}

TEST(NativeJniTable, RefusesEntriesWhoseSignatureDoesNotFit) {
  NativeJniTable table;
  test::LogCapture capture;
  // A boolean entry needs a signature that returns Z, so ()V is refused. The two after it fail for
  // an unsupported argument type and for a null handler.
  const JniMethod method{test::kHostClass, "isShowAboutBtn", "()V"};
  EXPECT_FALSE(table.addBoolean(method, [](auto) { return true; }));
  EXPECT_FALSE(table.addVoid({test::kHostClass, "showAbout", "(I)V"}, [](auto) {}));
  EXPECT_FALSE(
      table.addString({test::kHostClass, "getGameAgeStr", "()Ljava/lang/String;"}, nullptr));
  // One line for each of the three refusals.
  EXPECT_EQ(capture.lines.size(), 3u);
  EXPECT_FALSE(table.hasMethod(method));
}

TEST(NativeJniTable, ReplacesAndRemovesEntries) {
  NativeJniTable table;
  const JniMethod method{test::kHostClass, "isShowAboutBtn", "()Z"};
  table.addBoolean(method, [](auto) { return false; });
  // Adding the same method again replaces the handler, so the answer changes from false to true.
  table.addBoolean(method, [](auto) { return true; });
  EXPECT_TRUE(table.callBoolean(method).value);
  table.remove(method);
  EXPECT_EQ(table.callBoolean(method).status, JniStatus::NotFound);
  EXPECT_FALSE(table.callBoolean(method).value);
}

}  // namespace
}  // namespace engine
