/*
 * Builds the table through which the game's calls to its phone host are answered on the desktop.
 * Methods that return something reply from values copied out of the answers while the table is
 * filled. The others are handed to the actions object, and either way it hears of the call first.
 */
#include "app/desktop/HostTable.h"

#include "game/services/PlatformHandler.h"

namespace zelmo::desktop {

namespace {

// The signature uses JNI notation: "()Z" takes nothing and returns a boolean, "(Z)V" takes a
// boolean and returns nothing.
engine::JniMethod method(const std::string& name, const char* signature) {
  return {kPlatformHandlerClass, name, signature};
}

// "setBannerAdVisible" with false becomes "setBannerAdVisible(false)"; without an argument the
// name stays bare.
std::string withArgument(const std::string& name, std::optional<bool> argument) {
  if (!argument)
    return name;
  return name + (*argument ? "(true)" : "(false)");
}

}  // namespace

void fillHostTable(engine::NativeJniTable& table, const HostAnswers& answers,
                   HostActions& actions) {
  for (int i = 0; i < HostAnswers::kSwitchCount; ++i) {
    // The same index picks the method name and its answer, so the two orders must agree.
    const std::string name = PlatformHandler::settingMethodName(i);
    const bool value = answers.switches[static_cast<std::size_t>(i)];
    table.addBoolean(method(name, "()Z"), [&actions, name, value](auto) {
      actions.called(name);
      return value;
    });
  }
  table.addString(method("getGameAgeStr", "()Ljava/lang/String;"),
                  [&actions, text = answers.ageText](auto) {
                    actions.called("getGameAgeStr");
                    return text;
                  });
  table.addBoolean(method("isBangsScreen", "()Z"), [&actions, notch = answers.notch](auto) {
    actions.called("isBangsScreen");
    return notch;
  });

  using Page = void (HostActions::*)();
  const std::pair<const char*, Page> pages[] = {
      {"showExitView", &HostActions::showExitView},
      {"showAbout", &HostActions::showAbout},
      {"showMoreGame", &HostActions::showMoreGame},
      {"rateGame", &HostActions::rateGame},
  };
  for (const auto& [name, page] : pages) {
    // The captures copy name and member pointer because the array they come from ends with this
    // function.
    table.addVoid(method(name, "()V"), [&actions, name = std::string(name), page = page](auto) {
      actions.called(name);
      (actions.*page)();
    });
  }

  const std::pair<const char*, const char*> advertisements[] = {
      {"showInterstitialAd", "()V"}, {"setBannerAdVisible", "(Z)V"}, {"loadInterstitialAd", "()V"},
      {"loadRewardAd", "()V"},       {"showRewardAd", "()V"},
  };
  for (const auto& [name, signature] : advertisements) {
    table.addVoid(method(name, signature),
                  [&actions, name = std::string(name)](std::optional<bool> argument) {
                    // Built once, so called() and advertisement() get identical text.
                    const std::string call = withArgument(name, argument);
                    actions.called(call);
                    actions.advertisement(call);
                  });
  }
}

}  // namespace zelmo::desktop
