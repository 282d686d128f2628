/*
 * Runs the bridge cases without a Java VM, against a recording host that is installed as a native
 * method table, and then compares the calls that reached it. The other tests cover having no host
 * at all and the mapping from setting index to method name.
 */
#include <gtest/gtest.h>

#include "app/desktop/RecordingHost.h"
#include "engine/testing/HeadlessEngine.h"
#include "game/services/PlatformHandler.h"
#include "tests/platform/LogCapture.h"
#include "tests/services/BridgeContract.h"

namespace services::test {
namespace {

// The same cases as on the Java VM, against a native host table that answers alike.
TEST(BridgeTable, EveryHostMethodAnswersOrGivesFalseOrAnEmptyText) {
  engine::test::HeadlessEngine headless;
  zelmo::desktop::RecordingHost host(javaHostAnswers());
  // With these methods gone their lookups fail, so the callers have to fall back to false or do
  // nothing.
  removeWhatTheJavaHostLacks(host);
  host.install();
  runBridgeCases();
  EXPECT_EQ(joined(host.calls()), expectedHostCalls());
}

TEST(BridgeTable, WithoutAHostEveryCallGivesFalseOrNothing) {
  engine::test::HeadlessEngine headless;
  headless.setJniLayer(nullptr);
  // The range covers the five valid settings and one index beyond each end.
  for (int i = -1; i <= 5; ++i)
    EXPECT_FALSE(PlatformHandler::decodeSetting(i)) << i;
  EXPECT_EQ(PlatformHandler::getGameAgeStr(), "");
  EXPECT_FALSE(PlatformHandler::isBangsScreen());
  PlatformHandler::showExitView();
  PlatformHandler::setBannerAdVisible(true);
}

TEST(BridgeTable, TheSettingNamesAreTheHostsFiveSwitches) {
  const char* const names[] = {"isShowSplashScene", "isCanHoldBanner", "isShowAboutBtn",
                               "isShowMoreGameBtn", "isShowRateGameBtn"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(PlatformHandler::settingMethodName(i), names[i]);
  // An index outside 0 to 4 gives an empty name instead of reading past the table.
  EXPECT_EQ(PlatformHandler::settingMethodName(-1), "");
  EXPECT_EQ(PlatformHandler::settingMethodName(5), "");
}

}  // namespace
}  // namespace services::test
