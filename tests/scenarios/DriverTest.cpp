#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TempDir.h"
#include "tests/scenarios/support/AppDriver.h"
#include "tests/scenarios/support/SceneQuery.h"
#include "tests/scenarios/support/ScreenTour.h"

#include <gtest/gtest.h>

namespace scenario {
namespace {

TEST(Driver, LaunchesTheGameHeadlessWithRealSizes) {
  engine::test::TempDir dir;
  AppDriver app(LaunchOptions(dir.file("settings.xml")), makeGame);
  ASSERT_TRUE(app.launch());
  app.frames(5);
  ASSERT_NE(app.scene(), nullptr);
  EXPECT_EQ(app.windowSize(), (engine::Size{750, 1334}));
  const std::vector<engine::Label*> labels = findAll<engine::Label>(app.scene());
  ASSERT_FALSE(labels.empty());
  for (const engine::Label* label : labels)
    EXPECT_GT(label->contentSize().width, 0) << label->string();
  app.tap({375, 600});
  app.drag({100, 100}, {600, 900});
  app.back();
  app.background();
  app.frames(3);
  app.foreground();
  app.frames(3);
}

}  // namespace
}  // namespace scenario
