#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/DoneMark.h"
#include "tests/matchscreen/MatchScreenFixture.h"

namespace matchscreen_test {
namespace {

const char* const kLanguages[] = {"en", "zh", "fr", "it", "de", "es", "ru", "ko",
                                  "ja", "hu", "pt", "ar", "tr", "uk", "ro"};

// The card's white inner line runs from 22 to 178 of the mark's 200 points (docs/art.md): the
// ribbon's text and the round count stay inside it.
constexpr float kCardInnerLeft = 0.11f;
constexpr float kCardInnerRight = 0.89f;

class DoneMarkTest : public MatchScreenTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    MatchScreenTest::SetUp();
    useLanguage(GetParam());
    engine::SpriteFrameCache::instance().addSheet(res::sheet::kZelmo);
  }
};

std::vector<const engine::Label*> labelsOf(const engine::Node* mark) {
  std::vector<const engine::Label*> labels;
  for (const engine::Node* child : mark->children())
    if (const auto* label = dynamic_cast<const engine::Label*>(child))
      labels.push_back(label);
  return labels;
}

// Regression: "38 jugadas", "Mutări: 38" and "النقلات: 38" crossed the card's border and
// "Terminé !" filled the ribbon.
TEST_P(DoneMarkTest, BothTextsStayInsideTheCardForTwoAndThreeDigitRounds) {
  for (int round : {2, 38, 100}) {
    for (int place : {1, 4}) {
      engine::Handle<engine::Sprite> mark(createDoneMark({750, 930}, 0, round, place));
      ASSERT_NE(mark.get(), nullptr);
      const float width = mark->contentSize().width;
      const std::vector<const engine::Label*> labels = labelsOf(mark.get());
      ASSERT_EQ(labels.size(), 2u);
      for (const engine::Label* label : labels) {
        const engine::Rect box = label->boundingBox();
        EXPECT_GE(box.minX(), kCardInnerLeft * width) << label->string() << " round " << round;
        EXPECT_LE(box.maxX(), kCardInnerRight * width) << label->string() << " round " << round;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FifteenLanguages, DoneMarkTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& testInfo) { return std::string(testInfo.param); });

// A short text keeps its size: only what would not fit shrinks.
TEST_F(MatchScreenTest, DoneMarkKeepsTheSizeOfTextsThatFit) {
  useLanguage("en");
  engine::SpriteFrameCache::instance().addSheet(res::sheet::kZelmo);
  engine::Handle<engine::Sprite> mark(createDoneMark({750, 930}, 0, 2, 1));
  ASSERT_NE(mark.get(), nullptr);
  const float scale = QXTextManager::getInstance()->getFontScaleRate();
  const std::vector<const engine::Label*> labels = labelsOf(mark.get());
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_FLOAT_EQ(labels[0]->style().fontSize, 0.2f * mark->contentSize().height * scale);
  EXPECT_FLOAT_EQ(labels[1]->style().fontSize, 38 * scale);
}

}  // namespace
}  // namespace matchscreen_test
