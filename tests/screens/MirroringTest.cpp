#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Stage.h"
#include "game/framework/BasePanel.h"
#include "game/screens/HelpPanel.h"
#include "game/screens/MenuScene.h"
#include "game/screens/ScreenNames.h"
#include "game/screens/SettingPanel.h"
#include "tests/screens/ScreenFixture.h"

namespace screenstest {
namespace {

using engine::Stage;
namespace names = screen_names;

class MirroringTest : public ScreenTest {
 protected:
  // Shows the panel over the menu; null when it could not be made.
  static BasePanel* show(BasePanel* panel) {
    if (panel == nullptr || !panel->showPanel())
      return nullptr;
    seconds(0.5);
    return panel;
  }
};

// Regression: in Arabic the menu's bottom row kept sound at the left, and the panels' close
// buttons stayed at the top right, while every other row was mirrored.
TEST_F(MirroringTest, BottomRowAndCloseButtonsStartOnTheReadingSide) {
  struct Case {
    const char* what;
    std::function<BasePanel*()> open;  // null: the menu itself
  };
  const Case cases[] = {
      {"menu row", {}},
      {"help", [] { return show(HelpPanel::create()); }},
      {"setup", [] { return show(SettingPanel::create()); }},
  };
  for (const char* language : {"en", "ar"}) {
    const bool mirrored = std::string(language) == "ar";
    for (const Case& each : cases) {
      useLanguage(language);
      useHost(hostWithSwitches(true));
      Stage::instance().run(MenuScene::create());
      frames(2);
      if (!each.open) {
        const float sound = worldCentre(findNamed(scene(), names::kSound)).x;
        const float more = worldCentre(findNamed(scene(), names::kMore)).x;
        EXPECT_EQ(sound > more, mirrored) << language << " " << each.what;
        continue;
      }
      BasePanel* panel = each.open();
      ASSERT_NE(panel, nullptr) << each.what;
      const engine::Rect body = worldBox(panel->getPanelBg());
      const engine::Node* close = findNamed(panel, names::kClose);
      ASSERT_NE(close, nullptr) << each.what;
      const float x = worldCentre(close).x;
      EXPECT_EQ(x < 0.5f * (body.minX() + body.maxX()), mirrored) << language << " " << each.what;
      // Still in the corner: as far from its side as in the other direction.
      const float fromSide = mirrored ? x - body.minX() : body.maxX() - x;
      EXPECT_LT(fromSide, 0.1f * body.size.width) << language << " " << each.what;
    }
  }
}

}  // namespace
}  // namespace screenstest
