package com.wopa.qxlibs;

// Stand-in host class for the JNI layer's test: the same answers as the test's native table.
public class QXPlatformHandler {
    private static boolean bannerVisible = false;
    private static boolean exitViewShown = false;

    public static boolean isShowSplashScene() { return true; }
    public static boolean isCanHoldBanner() { return false; }
    public static String getGameAgeStr() { return "\u9002\u9f84\u63d0\u793a 16+ \ud83c\udfae"; }
    public static String getNothing() { return null; }
    public static String textWithNul() { return "a\u0000b"; }
    public static String echoFlag(boolean flag) { return flag ? "yes" : "no"; }
    public static boolean negate(boolean flag) { return !flag; }
    public static void setBannerAdVisible(boolean visible) { bannerVisible = visible; }
    public static boolean isBannerAdVisible() { return bannerVisible; }
    public static void showExitView() { exitViewShown = true; }
    public static boolean wasExitViewShown() { return exitViewShown; }
    public static boolean explode() { throw new IllegalStateException("thrown on purpose"); }
    public static String liveThreadCount() { return Integer.toString(Thread.getAllStackTraces().size()); }
}
