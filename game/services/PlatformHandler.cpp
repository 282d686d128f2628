/*
 * Forwards requests to static Java methods of one host class, with small helpers that check for a
 * JNI layer and pair each method name with its signature. Answers are taken from the result's
 * value alone, so callers cannot tell a failed call from a false or empty answer. The exported
 * functions at the end are called from the Java side and do nothing.
 */
#include "game/services/PlatformHandler.h"

#include <array>

#include "engine/core/Backends.h"
#include "engine/platform/JniLayer.h"

const char* const kPlatformHandlerClass = "com/wopa/qxlibs/QXPlatformHandler";

namespace {

// The position is the switch number, so index 2 asks isShowAboutBtn; reordering the names would
// change what callers' numbers mean.
constexpr std::array<const char*, 5> kSettingMethods = {"isShowSplashScene", "isCanHoldBanner",
                                                        "isShowAboutBtn", "isShowMoreGameBtn",
                                                        "isShowRateGameBtn"};

// The signature has to match the Java method exactly, return type included, or the lookup fails:
// "()Z" takes nothing and returns a boolean, "(Z)V" takes a boolean and returns nothing.
engine::JniMethod method(std::string name, const char* signature) {
  return {kPlatformHandlerClass, std::move(name), signature};
}

// The layer clears whatever a failed lookup or a throwing method leaves pending and reports
// it as a status, which counts as no answer here.
bool callBoolean(std::string name) {
  return engine::jniLayer() &&
         engine::jniLayer()->callBoolean(method(std::move(name), "()Z")).value;
}

void callVoid(const char* name) {
  if (engine::jniLayer())
    engine::jniLayer()->callVoid(method(name, "()V"));
}

}  // namespace

std::string PlatformHandler::settingMethodName(int i) {
  if (i < 0 || i >= static_cast<int>(kSettingMethods.size()))
    return {};
  return kSettingMethods[static_cast<std::size_t>(i)];
}

bool PlatformHandler::decodeSetting(int i) {
  // A number outside the table gives an empty method name, whose failed lookup reads as false.
  return callBoolean(settingMethodName(i));
}

std::string PlatformHandler::getGameAgeStr() {
  if (!engine::jniLayer())
    return {};
  return engine::jniLayer()->callString(method("getGameAgeStr", "()Ljava/lang/String;")).value;
}

bool PlatformHandler::isBangsScreen() {
  return callBoolean("isBangsScreen");
}

void PlatformHandler::showExitView() {
  callVoid("showExitView");
}

void PlatformHandler::showAbout() {
  callVoid("showAbout");
}

void PlatformHandler::showMoreGame() {
  callVoid("showMoreGame");
}

void PlatformHandler::rateGame() {
  callVoid("rateGame");
}

void PlatformHandler::showInterstitialAd() {
  callVoid("showInterstitialAd");
}

void PlatformHandler::setBannerAdVisible(bool visible) {
  if (engine::jniLayer())
    engine::jniLayer()->callVoid(method("setBannerAdVisible", "(Z)V"), visible);
}

void PlatformHandler::loadInterstitialAd() {
  callVoid("loadInterstitialAd");
}

void PlatformHandler::loadRewardAd() {
  callVoid("loadRewardAd");
}

void PlatformHandler::showRewardAd() {
  callVoid("showRewardAd");
}

extern "C" {
// JNI finds these by names built from package, class and method, so renaming either side breaks
// the link.
void Java_com_wopa_qxlibs_QXPlatformHandler_rewardAdHandle(void*, void*, unsigned char) {}
void Java_com_wopa_qxlibs_QXPlatformHandler_interstitialAdReady(void*, void*, unsigned char) {}
void Java_com_wopa_qxlibs_QXPlatformHandler_rewardAdReady(void*, void*, unsigned char) {}
}
