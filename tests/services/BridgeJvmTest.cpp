#include <memory>

#include <gtest/gtest.h>

#include "engine/backends/jni/JavaVmJniLayer.h"
#include "engine/testing/HeadlessEngine.h"
#include "game/services/PlatformHandler.h"
#include "game/services/QXAdManager.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TestJvm.h"
#include "tests/services/BridgeContract.h"

namespace services::test {
namespace {

engine::test::TestJvm* jvm = nullptr;

// PlatformHandler on a real Java VM, run with -Xcheck:jni, which reports a JNI call made while
// an exception is pending and which ends the process on Android.
class BridgeJvmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(jvm != nullptr && jvm->vm() != nullptr)
        << "no Java VM: " << (jvm ? jvm->error() : std::string("not started"));
    layer_ = std::make_unique<engine::JavaVmJniLayer>(jvm->vm());
    headless_.setJniLayer(layer_.get());
    takeHostCalls();
    engine::test::TestJvm::takeMessages();
  }
  void TearDown() override {
    QXAdManager::releaseInstance();
    EXPECT_EQ(engine::test::TestJvm::takeMessages(), "");
  }

  std::string takeHostCalls() {
    return layer_->callString({kPlatformHandlerClass, "takeCalls", "()Ljava/lang/String;"}).value;
  }

  engine::test::HeadlessEngine headless_;
  std::unique_ptr<engine::JavaVmJniLayer> layer_;
  engine::test::LogCapture log_;
};

TEST_F(BridgeJvmTest, EveryHostMethodAnswersOrGivesFalseOrAnEmptyText) {
  runBridgeCases();
  EXPECT_EQ(takeHostCalls(), expectedHostCalls());
}

// decodeSetting outside 0..4 looked up an empty name, and a throwing host method left its
// exception pending; the next JNI call then ended the process.
TEST_F(BridgeJvmTest, AFailedLookupOrAThrowingHostMethodLeavesNoExceptionPending) {
  EXPECT_FALSE(PlatformHandler::decodeSetting(7));
  EXPECT_TRUE(PlatformHandler::decodeSetting(0));
  EXPECT_FALSE(PlatformHandler::decodeSetting(2));
  PlatformHandler::showMoreGame();
  EXPECT_TRUE(PlatformHandler::decodeSetting(1));
  EXPECT_EQ(takeHostCalls(), "isShowSplashScene;isCanHoldBanner");
}

TEST_F(BridgeJvmTest, TheNativeCallbacksAnswerTheHostAndChangeNothing) {
  JNIEnv* env = nullptr;
  ASSERT_EQ(jvm->vm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
  jclass host = env->FindClass(kPlatformHandlerClass);
  ASSERT_NE(host, nullptr);
  // The desktop test program is no shared library the VM searches, so the exported functions
  // are registered by hand, as their names would bind them on the phone.
  JNINativeMethod natives[] = {
      {const_cast<char*>("rewardAdHandle"), const_cast<char*>("(Z)V"),
       reinterpret_cast<void*>(&Java_com_wopa_qxlibs_QXPlatformHandler_rewardAdHandle)},
      {const_cast<char*>("interstitialAdReady"), const_cast<char*>("(Z)V"),
       reinterpret_cast<void*>(&Java_com_wopa_qxlibs_QXPlatformHandler_interstitialAdReady)},
      {const_cast<char*>("rewardAdReady"), const_cast<char*>("(Z)V"),
       reinterpret_cast<void*>(&Java_com_wopa_qxlibs_QXPlatformHandler_rewardAdReady)},
  };
  ASSERT_EQ(env->RegisterNatives(host, natives, 3), JNI_OK);
  env->DeleteLocalRef(host);

  QXAdManager* ads = QXAdManager::getInstance();
  EXPECT_EQ(layer_->callVoid({kPlatformHandlerClass, "fireCallbacks", "()V"}),
            engine::JniStatus::Ok);
  EXPECT_FALSE(ads->getIsInterstitialAdReady());
  EXPECT_FALSE(ads->getIsRewardAdReady());
  EXPECT_EQ(ads->getRewardResult(), 0);
}

}  // namespace
}  // namespace services::test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<engine::test::TestJvm> started;
  if (!::testing::GTEST_FLAG(list_tests)) {
    started = std::make_unique<engine::test::TestJvm>(ZELMO_TEST_CLASSES);
    services::test::jvm = started.get();
  }
  return RUN_ALL_TESTS();
}
