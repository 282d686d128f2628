/*
 * Runs the JNI layer against a real Java VM and checks that its calls leave no exception, local
 * reference or attached thread behind. The main function starts one VM before the tests and shares
 * it through a global pointer; each fixture test builds its own layer on top. The shared host
 * cases cover ordinary answers, and the VM's own messages are collected round each test as a
 * second check. The UTF-16 conversion is tested here as well, without the VM.
 */
#include "engine/backends/jni/JavaVmJniLayer.h"

#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/text/Utf16.h"
#include "tests/platform/JniContract.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TestJvm.h"

namespace engine {
namespace {

// Borrowed from main, which owns the VM. It stays null when main does not start one.
test::TestJvm* jvm = nullptr;

class JavaVmJniLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This test is only built where a JDK was found, so a VM that does not start is a fault.
    ASSERT_TRUE(jvm != nullptr && jvm->vm() != nullptr)
        << "no Java VM: " << (jvm ? jvm->error() : std::string("not started"));
    // Drops messages from VM start or earlier work, so that TearDown judges only what this test
    // caused.
    test::TestJvm::takeMessages();
  }

  // -Xcheck:jni warns about leaked local references and unchecked exceptions.
  void TearDown() override {
    if (jvm != nullptr && jvm->vm() != nullptr) {
      EXPECT_EQ(test::TestJvm::takeMessages(), "");
    }
  }
};

TEST_F(JavaVmJniLayerTest, CallsTheHostClassAndAnswersNotFound) {
  JavaVmJniLayer layer(jvm->vm());
  test::runHostCases(layer);
}

TEST_F(JavaVmJniLayerTest, AThrowingMethodFailsAndLeavesNothingPending) {
  JavaVmJniLayer layer(jvm->vm());
  test::LogCapture capture;
  const JniResult<bool> thrown = layer.callBoolean({test::kHostClass, "explode", "()Z"});
  EXPECT_EQ(thrown.status, JniStatus::Failed);
  EXPECT_FALSE(thrown.value);
  EXPECT_EQ(capture.lines.size(), 1u);
  // With an exception still pending, most JNI calls are not allowed, so a normal answer here shows
  // that the layer cleared it.
  EXPECT_TRUE(layer.callBoolean({test::kHostClass, "isShowSplashScene", "()Z"}).value);
}

TEST_F(JavaVmJniLayerTest, ManyCallsDropTheirLocalReferences) {
  JavaVmJniLayer layer(jvm->vm());
  JNIEnv* env = nullptr;
  // GetEnv succeeds only on a thread that is already attached, which the frame below needs.
  ASSERT_EQ(jvm->vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
  // With a frame of 16 local references the VM warns at once if a call keeps its class or string.
  ASSERT_EQ(env->PushLocalFrame(16), 0);
  // Each round takes one path that succeeds and one that fails at the lookup, since either could
  // keep a reference.
  for (int i = 0; i < 5000; ++i) {
    ASSERT_EQ(layer.callString({test::kHostClass, "getGameAgeStr", "()Ljava/lang/String;"}).status,
              JniStatus::Ok);
    ASSERT_EQ(layer.callBoolean({test::kHostClass, "missing", "()Z"}).status, JniStatus::NotFound);
  }
  // Frees the frame's references. Null means that no result is carried over to the outer frame.
  env->PopLocalFrame(nullptr);
}

TEST_F(JavaVmJniLayerTest, AThreadAttachedForACallIsDetachedWhenItEnds) {
  JavaVmJniLayer layer(jvm->vm());
  const JniMethod liveThreads{test::kHostClass, "liveThreadCount", "()Ljava/lang/String;"};
  const JniResult<std::string> before = layer.callString(liveThreads);
  ASSERT_TRUE(before.ok());
  // Each thread is joined before the next starts, so all three have ended when the count is read
  // again. If they stayed attached, the VM would still count them as live.
  for (int i = 0; i < 3; ++i) {
    std::thread([&layer] {
      EXPECT_TRUE(layer.callBoolean({test::kHostClass, "isShowSplashScene", "()Z"}).value);
    }).join();
  }
  EXPECT_EQ(layer.callString(liveThreads).value, before.value);
}

TEST(JavaVmJniLayer, WithoutAVmEverythingFails) {
  JavaVmJniLayer layer(nullptr);
  EXPECT_EQ(layer.callVoid({test::kHostClass, "showExitView", "()V"}), JniStatus::Failed);
  EXPECT_FALSE(layer.hasMethod({test::kHostClass, "showExitView", "()V"}));
}

TEST(Utf16, ConvertsToUtf8) {
  struct Case {
    std::u16string text;
    std::string expected;
  };
  // A surrogate pair becomes one four-byte character, so D83C DFAE gives F0 9F 8E AE. Either half
  // alone becomes the replacement character EF BF BD, and the text after it is kept.
  const Case cases[] = {
      {u"", ""},
      {u"abc", "abc"},
      {std::u16string(u"a\0b", 3), std::string("a\0b", 3)},
      {u"\u00e4\u4e2d", "\xC3\xA4\xE4\xB8\xAD"},
      {u"\U0001F3AE", "\xF0\x9F\x8E\xAE"},
      {std::u16string(1, char16_t(0xD83C)), "\xEF\xBF\xBD"},
      {std::u16string(1, char16_t(0xDFAE)) + u"x", "\xEF\xBF\xBDx"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utf16ToUtf8(c.text.data(), c.text.size()), c.expected);
  }
}

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Declared at this level so that the VM outlives RUN_ALL_TESTS.
  std::unique_ptr<engine::test::TestJvm> started;
  // Listing the test names needs no VM, so none is started for it.
  if (!::testing::GTEST_FLAG(list_tests)) {
    started = std::make_unique<engine::test::TestJvm>(ZELMO_TEST_CLASSES);
    engine::jvm = started.get();
  }
  return RUN_ALL_TESTS();
}
