// The host's dialogs once hung off the window's edge: the card is centred on the window at
// every size and direction, holds its texts and buttons, and mirrors the buttons in Arabic.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/desktop/DialogCard.h"
#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/backends/sdl/SdlTextEngine.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/render/Label.h"
#include "engine/testing/HeadlessEngine.h"
#include "game/services/QXTextManager.h"

namespace zelmo::desktop {
namespace {

// The policy goes with the frame's shape: frames as narrow as the 750 x 1334 design, or narrower,
// use FixedWidth, and the two wider tablets use FixedHeight.
struct WindowCase {
  const char* name;
  engine::Size frame;
  engine::ResolutionPolicy policy;
};

// The text's last field is its language; rightToLeft is what the test expects of the button order,
// not something passed to the card.
struct TextCase {
  const char* name;
  DialogText text;
  bool rightToLeft;
};

// Built on the first call and kept for the whole run, so references into the list stay valid.
const std::vector<WindowCase>& windows() {
  static const std::vector<WindowCase> cases = {
      {"Design", {750, 1334}, engine::ResolutionPolicy::FixedWidth},
      {"Phone", {1080, 2400}, engine::ResolutionPolicy::FixedWidth},
      {"TabletWide", {2048, 1536}, engine::ResolutionPolicy::FixedHeight},
      {"TabletTall", {1536, 2048}, engine::ResolutionPolicy::FixedHeight},
  };
  return cases;
}

// Buttons are listed with the answer last, and their position here is the index that buttonAt()
// must return. LongNote has one button and its own line breaks, which tries a tall card.
const std::vector<TextCase>& texts() {
  static const std::vector<TextCase> cases = {
      {"English", {"Zelmo", "Do you want to quit the game?", {"Cancel", "Quit"}, "en"}, false},
      {"Japanese", {"Zelmo", "ゲームを終了しますか？", {"キャンセル", "終了"}, "ja"}, false},
      {"Arabic", {"Zelmo", "هل تريد الخروج من اللعبة؟", {"إلغاء", "خروج"}, "ar"}, true},
      {"LongNote",
       {"About",
        "Zelmo 1.0\nChinese checkers for two to six players, people or computers.\n\nBuilt "
        "with:\nSDL2, SDL2_image, SDL2_ttf, SDL2_mixer: zlib licence\nFreeType: FreeType "
        "licence; HarfBuzz: MIT licence\npugixml: MIT licence; fontconfig: MIT licence",
        {"OK"},
        "en"},
       false},
  };
  return cases;
}

// Half a unit of slack absorbs rounding: an inner edge 0.4 outside still passes, one 0.6 outside
// fails.
bool inside(const engine::Rect& outer, const engine::Rect& inner) {
  constexpr float slack = 0.5f;
  return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
         inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

// A node's position is where its anchor sits, so the corner is found by going back by the anchor's
// share of the size. A 100 x 40 node anchored at 0.5, 0.5 and placed at 200, 300 starts at 150,
// 280. Scale and rotation are not taken into account, and the result is in the parent's
// coordinates.
engine::Rect boxOf(const engine::Node* node) {
  const engine::Size size = node->contentSize();
  const engine::Vec2 anchor = node->anchorPoint();
  const engine::Vec2 at = node->position();
  return {{at.x - anchor.x * size.width, at.y - anchor.y * size.height}, size};
}

class DialogCardTest : public ::testing::Test {
 protected:
  engine::test::HeadlessEngine headless_;
  engine::sdl::SdlTextEngine textEngine_;
  // Set before any card is built, so that labels are measured with the SDL text engine.
  void SetUp() override { headless_.setTextEngine(&textEngine_); }
};

TEST_F(DialogCardTest, CardsAreCentredOnTheWindowAndHoldTheirTexts) {
  engine::Stage& stage = engine::Stage::instance();
  for (const WindowCase& window : windows()) {
    stage.setFrameSize(window.frame);
    stage.setDesignResolution({750, 1334}, window.policy);
    // Read after both the frame and the design resolution are set, because the visible area
    // depends on them.
    const engine::Vec2 origin = stage.visibleOrigin();
    const engine::Size visible = stage.visibleSize();
    const engine::Rect screen{origin, visible};
    for (const TextCase& c : texts()) {
      const std::string where = std::string(window.name) + " " + c.name;
      const DialogCard card(c.text, origin, visible);
      const engine::Rect& box = card.card();
      EXPECT_NEAR(box.minX() + box.size.width / 2, origin.x + visible.width / 2, 0.5f) << where;
      EXPECT_NEAR(box.minY() + box.size.height / 2, origin.y + visible.height / 2, 0.5f) << where;
      // The card keeps at least 40 design units free on its left and right.
      EXPECT_GE(box.minX() - screen.minX(), 40) << where;
      EXPECT_GE(screen.maxX() - box.maxX(), 40) << where;
      EXPECT_TRUE(inside(screen, box)) << where;
      // Labels are counted so that a missing one fails, not only a misplaced one. Title and
      // message make two and each button adds one: 4 for the English question, 3 for LongNote.
      int labels = 0;
      for (const engine::Node* child : card.root()->children()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        if (label == nullptr)
          continue;
        ++labels;
        // An empty box would pass the containment check below, so a label must also have a width.
        EXPECT_GT(label->contentSize().width, 0) << where << ": " << label->string();
        EXPECT_TRUE(inside(box, boxOf(label))) << where << ": " << label->string();
      }
      EXPECT_EQ(labels, 2 + static_cast<int>(c.text.buttons.size())) << where;
      // ASSERT, because the loop below indexes buttonAreas() by the text's button count.
      ASSERT_EQ(card.buttonAreas().size(), c.text.buttons.size()) << where;
      for (std::size_t i = 0; i < c.text.buttons.size(); ++i) {
        const engine::Rect& area = card.buttonAreas()[i];
        EXPECT_TRUE(inside(box, area)) << where;
        const engine::Vec2 centre{area.minX() + area.size.width / 2,
                                  area.minY() + area.size.height / 2};
        // A press in the middle of an area must give that button's own index, which also fails if
        // another area covers it.
        EXPECT_EQ(card.buttonAt(centre), static_cast<int>(i)) << where;
      }
      // A point half-way across and two units inside the maxY edge belongs to the card but to no
      // button.
      EXPECT_EQ(card.buttonAt({box.minX() + box.size.width / 2, box.maxY() - 2}), -1) << where;
      // The last button, the answer, stands outermost on the side the text ends.
      if (c.text.buttons.size() == 2) {
        // Index 1 is the answer: it has the larger x in English and Japanese and the smaller x in
        // Arabic.
        const bool answerLeft = card.buttonAreas()[1].minX() < card.buttonAreas()[0].minX();
        EXPECT_EQ(answerLeft, c.rightToLeft) << where;
      }
    }
  }
}

// Chinese and Japanese break only where their texts do (the wrap could split a word).
TEST_F(DialogCardTest, ChineseAndJapaneseTextsBreakOnlyWhereTheyDo) {
  engine::Stage& stage = engine::Stage::instance();
  stage.setDesignResolution({750, 1334}, engine::ResolutionPolicy::FixedWidth);
  for (const char* language : {"zh", "ja"}) {
    engine::DeviceLanguage::setOverride(language);
    QXTextManager::releaseInstance();
    for (const char* key : {"exit_question", "about_game", "about_built_with", "more_not_offered",
                            "rate_not_offered"}) {
      const std::string text = QXTextManager::getInstance()->getStringByName(key);
      ASSERT_FALSE(text.empty()) << language << " " << key;
      const DialogCard card({"Zelmo", text, {"OK"}, language}, stage.visibleOrigin(),
                            stage.visibleSize());
      for (const engine::Node* child : card.root()->children()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        // A lineWidth of 0 turns wrapping off, so only labels that could be wrapped are of
        // interest.
        if (label == nullptr || label->style().lineWidth <= 0)
          continue;
        // The same style is measured again without wrapping. If that width fits in lineWidth and
        // both heights agree, the wrap added no line and the breaks are those written in the text.
        engine::TextStyle unwrapped = label->style();
        unwrapped.lineWidth = 0;
        const engine::Size own = textEngine_.measure(unwrapped);
        EXPECT_LE(own.width, label->style().lineWidth) << language << ": " << label->string();
        EXPECT_EQ(textEngine_.measure(label->style()).height, own.height)
            << language << ": " << label->string();
      }
    }
  }
  engine::DeviceLanguage::setOverride("");
}

// The dimming covers the whole window, bars of a wide screen included, and the card is opaque.
TEST_F(DialogCardTest, TheWholeWindowDimsBehindAnOpaqueCard) {
  engine::Stage& stage = engine::Stage::instance();
  for (const WindowCase& window : windows()) {
    stage.setFrameSize(window.frame);
    stage.setDesignResolution({750, 1334}, window.policy);
    engine::Scene* scene = engine::Scene::create();
    // A white layer lies behind the card so that any dimming shows as a red value below 255.
    scene->addChild(engine::ColorLayer::create({255, 255, 255, 255}));
    stage.run(scene);
    const DialogCard card(texts().front().text, stage.visibleOrigin(), stage.visibleSize());
    scene->addChild(card.root());
    engine::sdl::OffscreenTarget target(stage);
    ASSERT_TRUE(target.ok() && target.draw(stage)) << window.name;
    const int w = target.width();
    const int h = target.height();
    // Two opposite corners and the middle of the left edge, each a little inside the picture: w -
    // 3 is as far from the right edge as 2 is from the left.
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{2, 2}, {w - 3, h - 3}, {2, h / 2}}) {
      const std::optional<engine::Rgba> dimmed = target.pixel(x, y);
      ASSERT_TRUE(dimmed) << window.name;
      // White must lose more than 95 of its 255 to count as dimmed.
      EXPECT_LT(dimmed->r, 160) << window.name << " at " << x << "," << y;
    }
    const engine::Rect& box = card.card();
    // The card's box is in design units while pixel() wants picture coordinates, so the point, 8
    // units in from a corner of the card, is converted first.
    const engine::Vec2 inCard = stage.resolution().designToFrame({box.minX() + 8, box.maxY() - 8});
    const std::optional<engine::Rgba> white =
        target.pixel(static_cast<int>(inCard.x), static_cast<int>(inCard.y));
    ASSERT_TRUE(white) << window.name;
    // What lies behind is already dimmed, so a card that let any of it through would read below
    // 255.
    EXPECT_EQ(white->r, 255) << window.name;
    // The root leaves the scene before card goes out of scope, and the reset lets the next window
    // size start with its own scene.
    scene->removeChild(card.root());
    stage.reset();
  }
}

}  // namespace
}  // namespace zelmo::desktop
