/*
 * Checks how a toast is built, placed, wrapped and timed, by showing it through the toast manager
 * and then looking for it among the scene's children. A toast goes to the running scene, so the
 * fixture starts one before each test body. Its label lies over a box of 1.2 times the label's
 * size. Time passes through frames(), with 50 frames to the second, so the end of a toast can be
 * checked to the exact frame.
 */
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/ColorLayer.h"
#include "engine/core/Handle.h"
#include "engine/render/Label.h"
#include "game/services/MessageToast.h"
#include "game/services/QXLabelUtils.h"
#include "game/services/QXToastManager.h"
#include "tests/platform/LogCapture.h"
#include "tests/services/WidgetsFixture.h"

namespace widgets::test {
namespace {

class ToastTest : public WidgetsTest {
 protected:
  ToastTest() : scene_(runNewScene()) {}

  // Picks out the toasts by type and keeps the draw order, so the last one is drawn on top. The
  // pointers own nothing: ask again after frames have run, as a toast may be gone by then.
  std::vector<MessageToast*> toasts() const {
    std::vector<MessageToast*> found;
    for (engine::Node* child : scene_->childrenInDrawOrder()) {
      if (auto* toast = dynamic_cast<MessageToast*>(child))
        found.push_back(toast);
    }
    return found;
  }
  // Gives the first label among the children, or null if there is none.
  static engine::Label* labelOf(const MessageToast* toast) {
    for (engine::Node* child : toast->children()) {
      if (auto* label = dynamic_cast<engine::Label*>(child))
        return label;
    }
    return nullptr;
  }
  // Found by type as well, so the order in which the toast adds its children does not matter.
  static engine::ColorLayer* boxOf(const MessageToast* toast) {
    for (engine::Node* child : toast->children()) {
      if (auto* box = dynamic_cast<engine::ColorLayer*>(child))
        return box;
    }
    return nullptr;
  }
  // The box as it lies in the toast's space.
  static engine::Rect boxArea(const MessageToast* toast) { return boxOf(toast)->boundingBox(); }

  engine::Scene* scene_;
};

// Allows a hundredth for rounding, as the expected sizes come from a float multiplication by 1.2.
void expectSizeNear(engine::Size a, engine::Size b) {
  EXPECT_NEAR(a.width, b.width, 0.01f);
  EXPECT_NEAR(a.height, b.height, 0.01f);
}

TEST_F(ToastTest, AShortTextIsOneLineCentredOnThePointInABlackBox) {
  QXToastManager::showToast("Two players at least", {300, 500}, 2);
  ASSERT_EQ(toasts().size(), 1u);
  MessageToast* toast = toasts()[0];
  EXPECT_EQ(toast->position(), (engine::Vec2{300, 500}));
  EXPECT_EQ(toast->localZOrder(), QXToastManager::kToastZOrder);
  engine::Label* label = labelOf(toast);
  ASSERT_NE(label, nullptr);
  // A line width of 0 means no wrapping; the text is narrower than the limit for one line.
  EXPECT_EQ(label->style().lineWidth, 0);
  EXPECT_EQ(label->style().alignment, engine::HorizontalAlignment::Center);
  EXPECT_EQ(label->position(), (engine::Vec2{0, 0}));
  EXPECT_EQ(label->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(label->localZOrder(), 0);
  // The base size 46 times the scale 0.95 that English has, so about 43.7.
  EXPECT_FLOAT_EQ(label->style().fontSize, 46 * 0.95f);
  EXPECT_EQ(label->textColor(), (engine::Rgba{255, 255, 255, 255}));

  engine::ColorLayer* box = boxOf(toast);
  ASSERT_NE(box, nullptr);
  // Below the label's 0, so the box is drawn behind the text.
  EXPECT_EQ(box->localZOrder(), -1);
  EXPECT_EQ(box->rgba(), (engine::Rgba{0, 0, 0, 255}));
  expectSizeNear(box->contentSize(), label->contentSize() * 1.2f);
  const engine::Rect area = boxArea(toast);
  // Origin plus half the size is the middle of the box, which has to lie on the toast's own point,
  // like the label.
  EXPECT_NEAR(area.origin.x + area.size.width / 2, 0, 0.01f);
  EXPECT_NEAR(area.origin.y + area.size.height / 2, 0, 0.01f);
}

TEST_F(ToastTest, WithoutAPointTheToastIsCentredInTheWindow) {
  QXToastManager::showToast("Hello", 1);
  ASSERT_EQ(toasts().size(), 1u);
  // Half of a window of 750 by 1334.
  EXPECT_EQ(toasts()[0]->position(), (engine::Vec2{375, 667}));
}

TEST_F(ToastTest, AWideTextWrapsAndTheBoxFollowsWhileTheLogShowsTheUnwrappedSize) {
  const std::string text =
      "At least two seats must play: choose a person or the computer for another seat";
  engine::test::LogCapture log;
  QXToastManager::showToast(text, {375, 667}, 4);
  ASSERT_EQ(toasts().size(), 1u);
  engine::Label* label = labelOf(toasts()[0]);
  // A line may take 60 % of the window's width: 450 of 750.
  const float maxWidth = 750 * 0.6f;
  EXPECT_FLOAT_EQ(label->style().lineWidth, maxWidth);
  // Sizes are whole pixels, rounded up.
  EXPECT_LE(label->contentSize().width, maxWidth + 1);
  // The same text unwrapped, as the log line reports it.
  engine::Label* unwrapped = QXLabelUtils::createLabelWithFontSizeAndColor(text, 46, {}, "");
  // Being taller than the single line shows that the text really wrapped.
  EXPECT_GT(label->contentSize().height, unwrapped->contentSize().height);
  expectSizeNear(boxOf(toasts()[0])->contentSize(), label->contentSize() * 1.2f);
  char expected[64];
  std::snprintf(expected, sizeof expected, "size:(%.2f, %.2f)",
                static_cast<double>(unwrapped->contentSize().width),
                static_cast<double>(unwrapped->contentSize().height));
  ASSERT_FALSE(log.lines.empty());
  // Looks at the newest line, so lines logged earlier do not disturb the check.
  EXPECT_NE(log.lines.back().find("Toast msg ---> " + text), std::string::npos) << log.lines.back();
  EXPECT_NE(log.lines.back().find(expected), std::string::npos) << log.lines.back();
}

TEST_F(ToastTest, AKeyTheStringsLackGivesAnEmptyToastForTheWholeDuration) {
  QXToastManager::showToastWithPlist("no_such_key", 1);
  ASSERT_EQ(toasts().size(), 1u);
  EXPECT_EQ(labelOf(toasts()[0])->string(), "");
  expectSizeNear(boxOf(toasts()[0])->contentSize(), {0, 0});
  // One frame short of the full second; the next one completes it.
  frames(49);
  EXPECT_EQ(toasts().size(), 1u);
  frames(1);
  EXPECT_TRUE(toasts().empty());
}

TEST_F(ToastTest, AKeyGivesItsLocalText) {
  useLanguage("de");
  QXToastManager::showToastWithPlist("title_pause", {100, 100}, 1);
  ASSERT_EQ(toasts().size(), 1u);
  EXPECT_EQ(labelOf(toasts()[0])->string(),
            QXTextManager::getInstance()->getStringByName("title_pause"));
  EXPECT_EQ(toasts()[0]->position(), (engine::Vec2{100, 100}));
}

TEST_F(ToastTest, ADurationOfTwoRemovesTheToastTwoSecondsAfterItEntered) {
  // Keeps the toast alive after the scene has dropped it, so that its parent can still be asked
  // for.
  engine::Handle<MessageToast> held;
  QXToastManager::showToast("Two seconds", 2);
  held.reset(toasts().at(0));
  // Two seconds are 100 frames: the toast has to be there after 99 and gone after one more.
  frames(99);
  EXPECT_EQ(held->parent(), scene_);
  frames(1);
  EXPECT_EQ(held->parent(), nullptr);
  EXPECT_TRUE(toasts().empty());
}

TEST_F(ToastTest, ASecondToastIsDrawnAboveTheFirstAndNeitherWaits) {
  QXToastManager::showToast("first", 1);
  // Half of the first toast's second, so the two overlap for 25 frames.
  frames(25);
  QXToastManager::showToast("second", 1);
  ASSERT_EQ(toasts().size(), 2u);
  EXPECT_EQ(labelOf(toasts()[1])->string(), "second");
  // The first toast has now had its 50 frames, the second just 25.
  frames(25);
  ASSERT_EQ(toasts().size(), 1u);
  EXPECT_EQ(labelOf(toasts()[0])->string(), "second");
  frames(25);
  EXPECT_TRUE(toasts().empty());
}

TEST_F(ToastTest, ADurationThatIsNoTimeRemovesTheToastAtTheNextFrame) {
  // Zero, negative, NaN and infinity are treated alike; an infinite duration does not keep the
  // toast for ever.
  for (const float duration : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(duration);
    QXToastManager::showToast("gone", duration);
    ASSERT_EQ(toasts().size(), 1u);
    frames(1);
    EXPECT_TRUE(toasts().empty());
  }
}

TEST_F(ToastTest, WithNoRunningSceneNothingIsShownAndNothingRemains) {
  // Drops the scene the fixture started, so toasts(), which reads scene_, is not called after
  // this.
  engine::Stage::instance().reset();
  QXToastManager::showToast("nobody sees this", 2);
  EXPECT_EQ(engine::Stage::instance().runningScene(), nullptr);
  // The toast was autoreleased; the drain frees it (a leak would show under ASan).
  frames(1);
}

}  // namespace
}  // namespace widgets::test
