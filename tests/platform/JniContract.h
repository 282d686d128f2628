/*
 * Holds one set of JNI calls with their expected answers, so that a native table and a real Java
 * VM can be held to the same behaviour. fillHostTable supplies the native side, hostCases lists
 * the calls, and runHostCases plays them in order on any JniLayer. The cases share state: a setter
 * early in the list changes what a later query must answer, so they cannot be reordered freely.
 */
#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/JniLayer.h"
#include "engine/platform/NativeJniTable.h"

namespace engine::test {

// JNI writes class names with slashes in place of dots.
inline const char* const kHostClass = "com/wopa/qxlibs/QXPlatformHandler";

// The answers the test host class gives, as a native table; the Java class in java/ gives the same.
inline void fillHostTable(NativeJniTable& table) {
  // Static, so the handlers stored in the table can use them after this function has returned. All
  // tables filled here share the same two flags.
  static bool bannerVisible = false;
  static bool exitViewShown = false;
  // A static initialiser runs only once, so the flags are reset by hand. Without this a second
  // table would start with wasExitViewShown already true.
  bannerVisible = false;
  exitViewShown = false;
  const auto method = [](const char* name, const char* signature) {
    return JniMethod{kHostClass, name, signature};
  };
  table.addBoolean(method("isShowSplashScene", "()Z"), [](auto) { return true; });
  table.addBoolean(method("isCanHoldBanner", "()Z"), [](auto) { return false; });
  table.addString(method("getGameAgeStr", "()Ljava/lang/String;"), [](auto) {
    // The last character lies outside the basic plane. JNI's modified UTF-8 would write it as two
    // three-byte surrogates, so a layer has to produce standard UTF-8 to match these four bytes.
    return std::string("\xE9\x80\x82\xE9\xBE\x84\xE6\x8F\x90\xE7\xA4\xBA 16+ \xF0\x9F\x8E\xAE");
  });
  table.addString(method("getNothing", "()Ljava/lang/String;"), [](auto) { return std::string(); });
  table.addString(method("textWithNul", "()Ljava/lang/String;"),
                  [](auto) { return std::string("a\0b", 3); });
  // value() throws when the optional is empty. The (Z) signature prevents that, as a call without
  // an argument is refused with BadSignature before a handler is reached.
  table.addString(method("echoFlag", "(Z)Ljava/lang/String;"), [](std::optional<bool> flag) {
    return std::string(flag.value() ? "yes" : "no");
  });
  table.addBoolean(method("negate", "(Z)Z"),
                   [](std::optional<bool> flag) { return !flag.value(); });
  table.addVoid(method("setBannerAdVisible", "(Z)V"),
                [](std::optional<bool> visible) { bannerVisible = visible.value(); });
  table.addBoolean(method("isBannerAdVisible", "()Z"), [](auto) { return bannerVisible; });
  table.addVoid(method("showExitView", "()V"), [](auto) { exitViewShown = true; });
  table.addBoolean(method("wasExitViewShown", "()Z"), [](auto) { return exitViewShown; });
}

// Calls run in this order against either implementation; each names what it expects.
struct JniCase {
  enum class Call { Boolean, String, Void, Has };
  Call call;
  std::string className;
  std::string name;
  std::string signature;
  // Empty means that the call passes no argument, which is different from passing false.
  std::optional<bool> argument;
  // For a Has case, Ok stands for an expected true and any other status for false; booleanValue is
  // not looked at.
  JniStatus status;
  // Compared for failed calls too, so the default says that a failure must carry false, just as
  // stringValue then expects empty text.
  bool booleanValue = false;
  std::string stringValue;
};

// isBannerAdVisible is asked three times and must answer false, true and false round the two
// setter calls. The first answer assumes a fresh host whose banner is still hidden.
inline std::vector<JniCase> hostCases() {
  using C = JniCase::Call;
  const std::string host = kHostClass;
  const std::string string = "()Ljava/lang/String;";
  // The status tells two mistakes apart. Calling isShowSplashScene as Boolean with ()V is
  // BadSignature, because that signature cannot yield a boolean. Calling it as Void with ()V is
  // NotFound: the signature fits the call, but the class has no such method. An argument that is
  // missing, or given where the signature takes none, is also BadSignature.
  return {
      {C::Boolean, host, "isShowSplashScene", "()Z", {}, JniStatus::Ok, true, ""},
      {C::Boolean, host, "isCanHoldBanner", "()Z", {}, JniStatus::Ok, false, ""},
      {C::String,
       host,
       "getGameAgeStr",
       string,
       {},
       JniStatus::Ok,
       false,
       "\xE9\x80\x82\xE9\xBE\x84\xE6\x8F\x90\xE7\xA4\xBA 16+ \xF0\x9F\x8E\xAE"},
      {C::String, host, "getNothing", string, {}, JniStatus::Ok, false, ""},
      {C::String, host, "textWithNul", string, {}, JniStatus::Ok, false, std::string("a\0b", 3)},
      {C::String, host, "echoFlag", "(Z)Ljava/lang/String;", true, JniStatus::Ok, false, "yes"},
      {C::String, host, "echoFlag", "(Z)Ljava/lang/String;", false, JniStatus::Ok, false, "no"},
      {C::Boolean, host, "negate", "(Z)Z", true, JniStatus::Ok, false, ""},
      {C::Boolean, host, "negate", "(Z)Z", false, JniStatus::Ok, true, ""},
      {C::Boolean, host, "isBannerAdVisible", "()Z", {}, JniStatus::Ok, false, ""},
      {C::Void, host, "setBannerAdVisible", "(Z)V", true, JniStatus::Ok, false, ""},
      {C::Boolean, host, "isBannerAdVisible", "()Z", {}, JniStatus::Ok, true, ""},
      {C::Void, host, "setBannerAdVisible", "(Z)V", false, JniStatus::Ok, false, ""},
      {C::Boolean, host, "isBannerAdVisible", "()Z", {}, JniStatus::Ok, false, ""},
      {C::Void, host, "showExitView", "()V", {}, JniStatus::Ok, false, ""},
      {C::Boolean, host, "wasExitViewShown", "()Z", {}, JniStatus::Ok, true, ""},
      {C::Has, host, "showExitView", "()V", {}, JniStatus::Ok, true, ""},
      // Missing class, name, or a signature the class does not have.
      {C::Has, host, "showAbout", "()V", {}, JniStatus::NotFound, false, ""},
      {C::Void, host, "showAbout", "()V", {}, JniStatus::NotFound, false, ""},
      {C::Boolean, host, "", "()Z", {}, JniStatus::NotFound, false, ""},
      {C::Boolean, host, "isShowRateGameBtn", "()Z", {}, JniStatus::NotFound, false, ""},
      {C::Boolean,
       "com/wopa/qxlibs/Nowhere",
       "isShowSplashScene",
       "()Z",
       {},
       JniStatus::NotFound,
       false,
       ""},
      {C::Has,
       "com/wopa/qxlibs/Nowhere",
       "isShowSplashScene",
       "()Z",
       {},
       JniStatus::NotFound,
       false,
       ""},
      {C::String,
       host,
       "getGameAgeStr",
       "()Ljava/lang/Object;",
       {},
       JniStatus::BadSignature,
       false,
       ""},
      {C::Void, host, "isShowSplashScene", "()V", {}, JniStatus::NotFound, false, ""},
      {C::Boolean, host, "showExitView", "()Z", {}, JniStatus::NotFound, false, ""},
      // Signatures that do not fit the call are refused before any lookup.
      {C::Boolean, host, "isShowSplashScene", "()V", {}, JniStatus::BadSignature, false, ""},
      {C::Boolean, host, "isShowSplashScene", "()Z", true, JniStatus::BadSignature, false, ""},
      {C::Void, host, "setBannerAdVisible", "(Z)V", {}, JniStatus::BadSignature, false, ""},
      {C::Boolean, host, "negate", "(I)Z", true, JniStatus::BadSignature, false, ""},
      {C::String, host, "getGameAgeStr", "()Z", {}, JniStatus::BadSignature, false, ""},
      {C::Void, host, "showExitView", "", {}, JniStatus::BadSignature, false, ""},
      // Still answers after all the failed lookups.
      {C::Boolean, host, "isShowSplashScene", "()Z", {}, JniStatus::Ok, true, ""},
  };
}

// Several cases share a method and differ only in the argument, as with negate, so the argument is
// part of the text.
inline std::string describe(const JniCase& c) {
  return c.className + "." + c.name + " " + c.signature +
         (c.argument ? (*c.argument ? " true" : " false") : "");
}

// Uses EXPECT throughout, so a failed case is reported and the rest still run. That matters for
// the closing case, which checks that earlier failures did not spoil the layer.
inline void runHostCases(JniLayer& layer) {
  for (const JniCase& c : hostCases()) {
    const JniMethod method{c.className, c.name, c.signature};
    switch (c.call) {
      case JniCase::Call::Boolean: {
        const JniResult<bool> result = layer.callBoolean(method, c.argument);
        EXPECT_EQ(result.status, c.status) << describe(c);
        // The value is checked whatever the status, so a failed call may not return a leftover
        // true.
        EXPECT_EQ(result.value, c.booleanValue) << describe(c);
        break;
      }
      case JniCase::Call::String: {
        const JniResult<std::string> result = layer.callString(method, c.argument);
        EXPECT_EQ(result.status, c.status) << describe(c);
        EXPECT_EQ(result.value, c.stringValue) << describe(c);
        break;
      }
      case JniCase::Call::Void:
        EXPECT_EQ(layer.callVoid(method, c.argument), c.status) << describe(c);
        break;
      case JniCase::Call::Has:
        // hasMethod answers only yes or no, so the expected status is reduced to whether it is Ok.
        EXPECT_EQ(layer.hasMethod(method), c.status == JniStatus::Ok) << describe(c);
        break;
    }
  }
}

}  // namespace engine::test
