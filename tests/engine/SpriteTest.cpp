/*
 * Checks what sprites, nine-patches and labels show and hand to the renderer. The fixture fills
 * the frame cache with four 32 by 32 pointer frames laid side by side on a made-up texture, so the
 * frame on show can be told from its x origin. Animation tests step the stage and sample that
 * index, while drawing tests put one node into a new scene, draw once and read the recorded quads.
 * Label tests plug in a text engine with simple arithmetic, so sizes can be worked out by hand.
 */
#include <cmath>

#include "TestSupport.h"
#include "engine/actions/RepeatForever.h"
#include "engine/core/Renderer.h"
#include "engine/core/TextEngine.h"
#include "engine/render/FrameAnimate.h"
#include "engine/render/NinePatchSprite.h"
#include "engine/render/Sprite.h"

namespace enginetest {
namespace {

using namespace engine;

class SpriteTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // Created with new, so the fixture owns this reference and gives it back in TearDown; the path
    // is not loaded from disk.
    texture_ = new Texture("/fake/sheet.png", {256, 256});
    for (int i = 0; i < 4; ++i) {
      SpriteFrameCache::instance().addFrame(
          "pointer_" + std::to_string(i) + ".png",
          SpriteFrame::create(texture_, Rect{{32.0f * i, 0}, {32, 32}}, false, {0, 0}, {32, 32}));
    }
  }
  void TearDown() override {
    // The base goes first so that the stage and caches let go of their frames while the fixture's
    // reference still keeps the texture alive.
    StageTest::TearDown();
    texture_->release();
  }

  // count may be at most 4: the cache holds pointer_0 to pointer_3, and find returns null for
  // other names.
  Animation* pointerAnimation(int count, float delay, int loops) {
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < count; ++i)
      frames.push_back(SpriteFrameCache::instance().find("pointer_" + std::to_string(i) + ".png"));
    return Animation::create(frames, delay, loops);
  }

  static int shownIndex(const Handle<Sprite>& sprite) {
    // Frame i starts at x = 32 * i, so an origin of 64 gives index 2.
    return static_cast<int>(sprite->spriteFrame()->rect().origin.x / 32);
  }

  Texture* texture_ = nullptr;
};

TEST_F(SpriteTest, FrameAnimationShowsEachFrameForItsDelayAndLoops) {
  // Starts on a frame that is not part of the animation, so the very first step has to show a
  // change.
  Handle<Sprite> sprite(Sprite::fromFrame("pointer_3.png"));
  sprite->runAction(FrameAnimate::create(pointerAnimation(3, 0.1f, 2)));
  std::vector<int> shown;
  for (int frame = 1; frame <= 32; ++frame) {
    frames(1);
    shown.push_back(shownIndex(sprite));
  }
  // At 0.02 s a step, frame 5 reaches 0.1 s and already shows index 1, so the first picture is
  // seen four times and later ones five. The second loop starts on step 15 at 0.3 s. After step 30
  // the last picture stays, since restoring is off.
  const std::vector<int> expected = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 0, 0,
                                     0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(sprite->runningActionCount(), 0u) << "two loops of 0.3 s end on frame 30";
}

TEST_F(SpriteTest, FrameAnimationCanRestoreTheEarlierFrame) {
  Handle<Sprite> sprite(Sprite::fromFrame("pointer_3.png"));
  Animation* animation = pointerAnimation(2, 0.1f, 1);
  animation->setRestoresOriginalFrame(true);
  sprite->runAction(FrameAnimate::create(animation));
  // Two pictures of 0.1 s end on step 10. Step 9, at 0.18 s, still shows the second one, and the
  // next step puts pointer_3 back.
  frames(9);
  EXPECT_EQ(shownIndex(sprite), 1);
  frames(1);
  EXPECT_EQ(shownIndex(sprite), 3);
}

TEST_F(SpriteTest, PointerAnimationRepeatsForEver) {
  Handle<Sprite> sprite(Sprite::fromFrame("pointer_0.png"));
  sprite->runAction(RepeatForever::create(FrameAnimate::create(pointerAnimation(4, 0.15f, 1))));
  for (int frame = 1; frame <= 150; ++frame) {
    frames(1);
    // Frame k of the cycle shows from 0.15 k s on: 7.5 steps of 0.02 s each.
    ASSERT_EQ(shownIndex(sprite), (frame * 2 / 15) % 4) << "at frame " << frame;
  }
}

TEST_F(SpriteTest, SpriteDrawsItsFrameTintedAtItsSize) {
  RecordingRenderer renderer;
  Sprite* sprite = Sprite::fromFrame("pointer_2.png");
  sprite->setColor({200, 100, 50});
  sprite->setOpacity(90);
  sprite->setPosition(100, 100);
  runNewScene()->addChild(sprite);
  drawFrameInto(renderer);
  ASSERT_EQ(renderer.quads.size(), 1u);
  const TexturedQuad& quad = renderer.quads[0];
  EXPECT_EQ(quad.texture, texture_);
  EXPECT_EQ(quad.source, (Rect{{64, 0}, {32, 32}}));
  EXPECT_EQ(quad.destination, (Rect{{0, 0}, {32, 32}}));
  EXPECT_EQ(quad.tint, (Rgb{200, 100, 50}));
  EXPECT_EQ(quad.opacity, 90);
  // The destination is in the sprite's own space, and the transform places it: centred on (100,
  // 100), half of 32 back gives 84.
  const Vec2 corner = quad.transform.apply({0, 0});
  EXPECT_FLOAT_EQ(corner.x, 84);
  EXPECT_FLOAT_EQ(corner.y, 84);
}

TEST_F(SpriteTest, NinePatchKeepsCornersAndStretchesTheRest) {
  RecordingRenderer renderer;
  SpriteFrameCache::instance().addFrame(
      "panel.png",
      SpriteFrame::create(texture_, Rect{{0, 100}, {30, 60}}, false, {0, 0}, {30, 60}));
  // Caps of 10 at the sides and 20 at top and bottom leave a 10 by 20 middle of the 30 by 60
  // frame. At 100 by 200 the middle grows to 80 by 160.
  NinePatchSprite* patch = NinePatchSprite::fromFrame("panel.png", CapInsets{10, 20, 10, 20});
  ASSERT_NE(patch, nullptr);
  patch->setPreferredSize({100, 200});
  runNewScene()->addChild(patch);
  drawFrameInto(renderer);

  ASSERT_EQ(renderer.quads.size(), 9u);
  // Top-left corner first, row by row from the top.
  EXPECT_EQ(renderer.quads[0].source, (Rect{{0, 100}, {10, 20}}));
  // Source y counts down from the top of the texture, destination y up from the bottom of the
  // node, so the top row lands at 200 - 20 = 180.
  EXPECT_EQ(renderer.quads[0].destination, (Rect{{0, 180}, {10, 20}}));
  EXPECT_EQ(renderer.quads[4].source, (Rect{{10, 120}, {10, 20}}));
  EXPECT_EQ(renderer.quads[4].destination, (Rect{{10, 20}, {80, 160}}));
  EXPECT_EQ(renderer.quads[8].source, (Rect{{20, 140}, {10, 20}}));
  EXPECT_EQ(renderer.quads[8].destination, (Rect{{90, 0}, {10, 20}}));
}

TEST_F(SpriteTest, NinePatchShrinksCapsWhenSmallerThanThem) {
  RecordingRenderer renderer;
  SpriteFrameCache::instance().addFrame(
      "panel.png", SpriteFrame::create(texture_, Rect{{0, 0}, {30, 30}}, false, {0, 0}, {30, 30}));
  NinePatchSprite* patch = NinePatchSprite::fromFrame("panel.png");
  patch->setPreferredSize({10, 10});
  runNewScene()->addChild(patch);
  drawFrameInto(renderer);
  // Two caps share a side of 10, so each shrinks to 5. The middle row and column are then empty,
  // and the four corners are what is left to draw.
  ASSERT_EQ(renderer.quads.size(), 4u) << "the middle has no room left";
  EXPECT_EQ(renderer.quads[0].destination, (Rect{{0, 5}, {5, 5}}));
}

// Measures with plain arithmetic: each byte is half the font size wide, so "hello" at 20 is 5 * 10
// = 50 wide and 20 high. A positive line width wraps longer text by rounding up: at 20 that is
// ceil(50 / 20) = 3 lines, 60 high. Zero or less means no wrapping.
class CountingTextEngine : public TextEngine {
 public:
  int measured = 0;
  Size measure(const TextStyle& style) override {
    ++measured;
    const float width = style.fontSize * 0.5f * static_cast<float>(style.text.size());
    if (style.lineWidth > 0 && width > style.lineWidth) {
      const float lines = std::ceil(width / style.lineWidth);
      return {style.lineWidth, style.fontSize * lines};
    }
    return {width, style.text.empty() ? 0 : style.fontSize};
  }
};

TEST_F(SpriteTest, LabelMeasuresThroughTheTextEngineAndCountsRevisions) {
  Label* bare = Label::create("hello", "", 20);
  EXPECT_EQ(bare->contentSize(), (Size{0, 0})) << "no text engine, no size";

  CountingTextEngine counting;
  CountingTextEngine* engine = &counting;
  headless.setTextEngine(engine);
  Label* label = Label::create("hello", "", 20);
  EXPECT_EQ(label->contentSize(), (Size{50, 20}));
  // The revision tells a renderer when its cached pixels are stale, so it has to rise on a visible
  // change and stay put when the same text is set again.
  const unsigned revision = label->revision();

  label->setString("hello");
  EXPECT_EQ(label->revision(), revision) << "same text, nothing to redo";
  label->setTextColor({1, 2, 3, 255});
  EXPECT_GT(label->revision(), revision);
  label->setLineWidth(20);
  EXPECT_EQ(label->contentSize(), (Size{20, 60}));
  label->enableOutline({255, 255, 255, 255}, 4);
  EXPECT_EQ(label->style().outlineSize, 4);
  EXPECT_GT(engine->measured, 3);
  // The engine object is a local and the fixture outlives it, so the pointer has to be withdrawn
  // before the test returns.
  headless.setTextEngine(nullptr);
}

// Stands for a renderer's pixels; says when it is freed.
class CacheProbe : public BackendData {
 public:
  // The flag is written from the destructor, so it must outlive whatever owns the probe.
  explicit CacheProbe(bool* freed) : freed_(freed) {}
  ~CacheProbe() override { *freed_ = true; }

 private:
  bool* freed_;
};

// What a renderer does with the const label of a LabelDraw.
void cacheThroughDraw(const LabelDraw& draw, bool* freed) {
  // Hands ownership to the label, which frees the earlier data when it takes the new.
  draw.label->setBackendData(std::make_unique<CacheProbe>(freed));
}

TEST_F(SpriteTest, LabelPixelCacheIsFilledThroughTheDrawAndFreedWithTheLabel) {
  engine::Scene* scene = runNewScene();
  Label* label = Label::create("hello", "", 20);
  scene->addChild(label);
  bool firstFreed = false;
  bool secondFreed = false;
  cacheThroughDraw(LabelDraw{label, {}, {}, 255}, &firstFreed);
  ASSERT_NE(dynamic_cast<CacheProbe*>(label->backendData()), nullptr);
  cacheThroughDraw(LabelDraw{label, {}, {}, 255}, &secondFreed);
  EXPECT_TRUE(firstFreed) << "replaced pixels are freed at once";
  EXPECT_FALSE(secondFreed);
  label->removeFromParent();
  // Removal drops the scene's reference, but the one from create still sits in the pool; draining
  // it frees the label and with it the second probe.
  AutoreleasePool::instance().drain();
  EXPECT_TRUE(secondFreed);
}

}  // namespace
}  // namespace enginetest
