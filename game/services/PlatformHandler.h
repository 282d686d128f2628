#pragma once

#include <string>

// The host class every call goes to.
extern const char* const kPlatformHandlerClass;

// The native side of the bridge to the host: each function calls one static method of the
// host class through the installed JNI layer (engine::jniLayer()). No layer, a method the host
// lacks, or one that throws, gives false, an empty string or no effect.
class PlatformHandler {
 public:
  // Host feature switch i: 0 splash, 1 banner, 2 about, 3 more games, 4 rate; false outside.
  static bool decodeSetting(int i);
  static std::string getGameAgeStr();
  static bool isBangsScreen();
  static void showExitView();
  static void showAbout();
  static void showMoreGame();
  static void rateGame();
  static void showInterstitialAd();
  static void setBannerAdVisible(bool visible);
  static void loadInterstitialAd();
  static void loadRewardAd();
  static void showRewardAd();

  // The host method name of switch i; empty outside 0..4.
  static std::string settingMethodName(int i);
};

// Called by the host; they change nothing (the advertisement state has no driver here).
extern "C" {
void Java_com_wopa_qxlibs_QXPlatformHandler_rewardAdHandle(void* env, void* cls,
                                                           unsigned char granted);
void Java_com_wopa_qxlibs_QXPlatformHandler_interstitialAdReady(void* env, void* cls,
                                                                unsigned char ready);
void Java_com_wopa_qxlibs_QXPlatformHandler_rewardAdReady(void* env, void* cls,
                                                          unsigned char ready);
}
