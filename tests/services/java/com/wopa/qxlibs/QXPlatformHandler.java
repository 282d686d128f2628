package com.wopa.qxlibs;

import java.util.ArrayList;
import java.util.List;

// Stand-in host for the bridge test: some methods answer, two throw, and isShowMoreGameBtn and
// isBangsScreen are missing. The test's recording host is set up to answer the same way.
public class QXPlatformHandler {
    private static final List<String> calls = new ArrayList<>();

    private static void called(String call) { calls.add(call); }

    public static boolean isShowSplashScene() { called("isShowSplashScene"); return true; }
    public static boolean isCanHoldBanner() { called("isCanHoldBanner"); return true; }
    public static boolean isShowAboutBtn() { throw new IllegalStateException("thrown on purpose"); }
    public static boolean isShowRateGameBtn() { called("isShowRateGameBtn"); return false; }
    public static String getGameAgeStr() { called("getGameAgeStr"); return null; }
    public static void showExitView() { called("showExitView"); }
    public static void showAbout() { called("showAbout"); }
    public static void showMoreGame() { throw new IllegalStateException("thrown on purpose"); }
    public static void rateGame() { called("rateGame"); }
    public static void showInterstitialAd() { called("showInterstitialAd"); }
    public static void setBannerAdVisible(boolean visible) {
        called("setBannerAdVisible(" + visible + ")");
    }
    public static void loadInterstitialAd() { called("loadInterstitialAd"); }
    public static void loadRewardAd() { called("loadRewardAd"); }
    public static void showRewardAd() { called("showRewardAd"); }

    // The calls since the last time, joined by ";".
    public static String takeCalls() {
        String joined = String.join(";", calls);
        calls.clear();
        return joined;
    }

    // The native callbacks, as the host would call them when an advertisement reports.
    static native void rewardAdHandle(boolean granted);
    static native void interstitialAdReady(boolean ready);
    static native void rewardAdReady(boolean ready);

    public static void fireCallbacks() {
        rewardAdHandle(true);
        interstitialAdReady(true);
        rewardAdReady(true);
    }
}
