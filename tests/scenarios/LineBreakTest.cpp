// Chinese and Japanese are written without spaces, so the label's wrap may break between any
// two characters, also inside a word (一番, 空き). Their texts therefore carry their own breaks,
// and no shown label of theirs may need one more.
#include "engine/core/Backends.h"
#include "engine/core/TextEngine.h"
#include "engine/render/Label.h"
#include "game/services/QXTextManager.h"
#include "game/services/QXToastManager.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/SceneQuery.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace scenario {
namespace {

// Checks every shown label that wraps: each line of its own must fit and the wrap adds none.
// Returns how many such labels there were.
int expectNoAddedBreaks(engine::Node* root, const std::string& where) {
  engine::TextEngine* text = engine::textEngine();
  EXPECT_NE(text, nullptr);
  if (text == nullptr)
    return 0;
  int wrapped = 0;
  for (const engine::Label* label : findAll<engine::Label>(root)) {
    const engine::TextStyle& style = label->style();
    if (!isShown(label) || style.text.empty() || style.lineWidth <= 0)
      continue;
    ++wrapped;
    engine::TextStyle unwrapped = style;
    unwrapped.lineWidth = 0;
    const engine::Size own = text->measure(unwrapped);
    EXPECT_LE(own.width, style.lineWidth) << where << ": " << style.text;
    EXPECT_EQ(text->measure(style).height, own.height) << where << ": " << style.text;
  }
  return wrapped;
}

class SpacelessScript : public ::testing::TestWithParam<std::string> {};

TEST_P(SpacelessScript, WrappedLabelsBreakOnlyWhereTheTextDoes) {
  int wrapped = 0;
  for (const ScreenVisit& screen : screenTour()) {
    engine::test::TempDir dir;
    const std::unique_ptr<AppDriver> app = visit(screen, dir.file("settings.xml"), GetParam());
    ASSERT_NE(app, nullptr) << screen.name << " could not be reached";
    wrapped += expectNoAddedBreaks(app->scene(), screen.name);
  }
  EXPECT_GT(wrapped, 4) << "the tour shows the help captions, the question and the toast";
}

// The notice of a seat without a move shows only in a match; the toast is the same either way.
TEST_P(SpacelessScript, ToastsBreakOnlyWhereTheTextDoes) {
  for (const char* key : {"least_two_player", "str_no_move"}) {
    engine::test::TempDir dir;
    LaunchOptions options(dir.file("settings.xml"));
    options.language = GetParam();
    AppDriver app(options, makeGame);
    ASSERT_TRUE(app.launch());
    app.frames(1);
    QXToastManager::showToastWithPlist(key, 2.0f);
    app.frames(1);
    const std::string text = QXTextManager::getInstance()->getStringByName(key);
    const std::vector<engine::Label*> labels = findAll<engine::Label>(app.scene());
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [&](const engine::Label* label) { return label->string() == text; }))
        << key << " is not shown";
    expectNoAddedBreaks(app.scene(), key);
  }
}

INSTANTIATE_TEST_SUITE_P(ChineseAndJapanese, SpacelessScript, ::testing::Values("zh", "ja"),
                         [](const auto& testInfo) { return testInfo.param; });

}  // namespace
}  // namespace scenario
