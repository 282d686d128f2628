// Arabic drawing: Noto Sans Arabic's line box is 2.1 font sizes high, and its letters hang low
// in it. The turn caption is limited by its font size, not that box; outlines stay thin enough
// to keep the dots apart; wrapped lines keep a tighter skip; the tail of "تم!" stays in the
// finishing ribbon.
#include <gtest/gtest.h>

#include <string>

#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/core/Scene.h"
#include "engine/core/Stage.h"
#include "game/board/DoneMark.h"
#include "game/match/TurnCaption.h"
#include "game/services/Palette.h"
#include "game/services/QXLabelUtils.h"
#include "tests/matchscreen/MatchScreenFixture.h"

namespace matchscreen_test {
namespace {

class ArabicDrawingTest : public MatchScreenTest {};

struct LanguageCase {
  const char* language;
  float fontScale;  // the language's font scale rate
};

const LanguageCase kLanguages[] = {{"en", 0.95f}, {"ar", 0.95f}, {"ru", 0.9f}, {"ja", 0.95f}};

// Regression: measured by its line box, the Arabic caption passed its height limit and shrank.
TEST_F(ArabicDrawingTest, TheTurnCaptionKeepsItsFontSizeInEveryLanguage) {
  for (const LanguageCase& each : kLanguages) {
    useLanguage(each.language);
    engine::Handle<TurnCaption> caption(TurnCaption::create(600));
    ASSERT_NE(caption.get(), nullptr);
    for (int seat = 0; seat < 6; ++seat) {
      caption->show(seat);
      EXPECT_NEAR(caption->getLabel()->style().fontSize, TurnCaption::kFontSize * each.fontScale,
                  0.01f)
          << each.language << " seat " << seat;
    }
  }
}

// Regression: the 4-pixel outline filled the dots of "البرتقالي" and "الأزرق".
TEST_F(ArabicDrawingTest, OutlinesAreThinnerForArabicOnly) {
  struct Case {
    const char* language;
    int asked;
    int given;
  };
  for (const Case& each : {Case{"en", 4, 4}, Case{"ar", 4, 3}, Case{"ar", 6, 3}, Case{"ar", 2, 2},
                           Case{"ar", 1, 1}, Case{"ja", 6, 6}}) {
    useLanguage(each.language);
    EXPECT_EQ(QXLabelUtils::outlineSizeFor(each.language, each.asked), each.given)
        << each.language << " " << each.asked;
    engine::Handle<engine::Label> label(QXLabelUtils::createLabelWithSizeColorAndOutline(
        "x", 30, palette::kWhite, each.asked, palette::kBlack, ""));
    ASSERT_NE(label.get(), nullptr);
    EXPECT_EQ(label->style().outlineSize, each.given) << each.language << " " << each.asked;
  }
}

// Regression: two-line Arabic toasts and help captions stood about 1.5 times as far apart as
// Latin ones.
TEST_F(ArabicDrawingTest, ArabicLinesKeepATighterSkip) {
  struct Case {
    const char* language;
    const char* text;
    float mostSkip;  // in font sizes
  };
  for (const Case& each : {Case{"en", "Step one\nStep two", 1.5f},
                           Case{"ar", "لا توجد نقلة ممكنة،\nينتقل الدور.", 1.5f}}) {
    useLanguage(each.language);
    engine::Handle<engine::Label> one(
        QXLabelUtils::createLabelWithFontSizeAndColor("x", 40, palette::kWhite, ""));
    engine::Handle<engine::Label> two(
        QXLabelUtils::createLabelWithFontSizeAndColor(each.text, 40, palette::kWhite, ""));
    one->setString(std::string(each.text).substr(0, std::string(each.text).find('\n')));
    const float skip = two->contentSize().height - one->contentSize().height;
    EXPECT_LE(skip, each.mostSkip * two->style().fontSize) << each.language;
    EXPECT_GE(skip, 1.2f * two->style().fontSize) << each.language << ": lines must not touch";
  }
}

// Regression: the tail of "تم!" dropped out of the ribbon under it.
TEST_F(ArabicDrawingTest, TheFinishingWordStaysInsideItsRibbon) {
  // The ribbon runs from 0.31 to 0.53 of the mark's height (docs/art.md).
  constexpr float kRibbonBottom = 0.31f;
  for (const char* language : {"ar", "en", "ja", "ru"}) {
    useLanguage(language);
    engine::SpriteFrameCache::instance().addSheet(res::sheet::kZelmo);
    engine::Stage& stage = engine::Stage::instance();
    engine::Scene* scene = engine::Scene::create();
    stage.run(scene);
    // Coloured letters: the fourth place's white ones would match the white card.
    for (int place : {1, 2, 3}) {
      engine::Sprite* mark = createDoneMark({750, 930}, 0, 2, place);
      ASSERT_NE(mark, nullptr);
      mark->setPosition(375, 667);
      mark->setScale(2);
      scene->addChild(mark);
      const engine::Label* done = nullptr;
      for (engine::Node* child : mark->children())
        if (auto* label = dynamic_cast<engine::Label*>(child); label != nullptr && done == nullptr)
          done = label;
      ASSERT_NE(done, nullptr);
      const engine::Vec2 low = done->toWorld({0, 0});
      const engine::Vec2 high =
          done->toWorld({done->contentSize().width, done->contentSize().height});
      const engine::Rect box{low, {high.x - low.x, high.y - low.y}};
      const float ribbonBottom = mark->toWorld({0, kRibbonBottom * mark->contentSize().height}).y;
      engine::sdl::OffscreenTarget target(stage);
      ASSERT_TRUE(target.ok());
      ASSERT_TRUE(target.draw(stage));
      const engine::Rgba ink = done->textColor();
      int below = 0;
      for (float y = box.minY(); y < ribbonBottom - 1; y += 1)
        for (float x = box.minX(); x < box.maxX(); x += 1) {
          const engine::Vec2 pixel = stage.resolution().designToFrame({x, y});
          const std::optional<engine::Rgba> seen =
              target.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
          if (seen &&
              std::abs(seen->r - ink.r) + std::abs(seen->g - ink.g) + std::abs(seen->b - ink.b) <
                  60)
            ++below;
        }
      EXPECT_EQ(below, 0) << language << " place " << place << ": " << done->string();
      mark->removeFromParent();
    }
    stage.reset();
  }
}

}  // namespace
}  // namespace matchscreen_test
