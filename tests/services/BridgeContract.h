#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop/RecordingHost.h"
#include "game/services/PlatformHandler.h"

namespace services::test {

// What each call of PlatformHandler gives against the test host (the Java class in java/, or
// the recording host made by mirrorOfJavaHost()); the calls run in this order.
struct BridgeCase {
  std::string what;
  std::function<std::string()> call;
  std::string expected;
};

inline std::string text(bool value) {
  return value ? "true" : "false";
}

inline std::function<std::string()> setting(int i) {
  return [i] { return text(PlatformHandler::decodeSetting(i)); };
}

inline std::function<std::string()> page(void (*function)()) {
  return [function] {
    function();
    return std::string("done");
  };
}

inline std::vector<BridgeCase> bridgeCases() {
  return {
      {"splash switch", setting(0), "true"},
      {"banner switch", setting(1), "true"},
      {"about switch, whose method throws", setting(2), "false"},
      {"more-games switch, whose method is missing", setting(3), "false"},
      {"rate switch", setting(4), "false"},
      {"switch -1 names no method", setting(-1), "false"},
      {"switch 5 names no method", setting(5), "false"},
      {"age text, a null string", [] { return PlatformHandler::getGameAgeStr(); }, ""},
      {"notch, missing", [] { return text(PlatformHandler::isBangsScreen()); }, "false"},
      {"exit view", page(PlatformHandler::showExitView), "done"},
      {"about", page(PlatformHandler::showAbout), "done"},
      {"more games, which throws", page(PlatformHandler::showMoreGame), "done"},
      {"rate", page(PlatformHandler::rateGame), "done"},
      {"interstitial", page(PlatformHandler::showInterstitialAd), "done"},
      {"banner on", page([] { PlatformHandler::setBannerAdVisible(true); }), "done"},
      {"banner off", page([] { PlatformHandler::setBannerAdVisible(false); }), "done"},
      {"load interstitial", page(PlatformHandler::loadInterstitialAd), "done"},
      {"load reward", page(PlatformHandler::loadRewardAd), "done"},
      {"show reward", page(PlatformHandler::showRewardAd), "done"},
      {"still answers after all that", setting(0), "true"},
  };
}

// The calls that reached the host, in order: those of methods that exist and did not throw.
inline std::string expectedHostCalls() {
  return "isShowSplashScene;isCanHoldBanner;isShowRateGameBtn;getGameAgeStr;showExitView;"
         "showAbout;rateGame;showInterstitialAd;setBannerAdVisible(true);"
         "setBannerAdVisible(false);loadInterstitialAd;loadRewardAd;showRewardAd;"
         "isShowSplashScene";
}

inline void runBridgeCases() {
  for (const BridgeCase& c : bridgeCases())
    EXPECT_EQ(c.call(), c.expected) << c.what;
}

// The recording host answering as the Java test host does; a method that throws there is
// simply missing here.
inline zelmo::desktop::HostAnswers javaHostAnswers() {
  zelmo::desktop::HostAnswers answers;
  answers.switches = {true, true, false, false, false};
  return answers;
}

inline void removeWhatTheJavaHostLacks(zelmo::desktop::RecordingHost& host) {
  host.removeMethod("isShowAboutBtn", "()Z");
  host.removeMethod("isShowMoreGameBtn", "()Z");
  host.removeMethod("isBangsScreen", "()Z");
  host.removeMethod("showMoreGame", "()V");
}

inline std::string joined(const std::vector<std::string>& calls) {
  std::string text;
  for (const std::string& call : calls)
    text += (text.empty() ? "" : ";") + call;
  return text;
}

}  // namespace services::test
