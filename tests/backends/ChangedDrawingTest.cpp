// A frame drawn only where it changed, over the frame before, equals the same frame drawn
// whole: after each change of a table of them, and without a change it draws nothing.
#include "RenderFixture.h"

#include "engine/core/Stage.h"
#include "engine/render/CachedNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {
namespace {

using namespace ::engine::sdl::testing;

// A soft round spot: transparent rim, opaque middle, so blending shows.
Rgba spot(int x, int y) {
  const int dx = x - 8;
  const int dy = y - 8;
  const int d2 = dx * dx + dy * dy;
  const auto alpha = static_cast<std::uint8_t>(d2 >= 64 ? 0 : d2 <= 25 ? 255 : 255 - 6 * d2);
  return Rgba{static_cast<std::uint8_t>(40 + 12 * x), 200, static_cast<std::uint8_t>(15 * y),
              alpha};
}

Rgba stripes(int x, int y) {
  return (x / 4 + y / 4) % 2 == 0 ? Rgba{230, 200, 150, 255} : Rgba{90, 120, 200, 255};
}

// What a change acts on: the live board over a cached picture, two spots on it, a label.
struct Shown {
  Node* board = nullptr;
  Sprite* piece = nullptr;
  Sprite* other = nullptr;
  Label* label = nullptr;
  std::string spotFile;
};

struct Change {
  const char* name;
  std::function<void(Shown&)> apply;
};

class ChangedDrawing : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    CachedNode* back = CachedNode::create({100, 200});
    scene->addChild(back);
    Sprite* picture = Sprite::fromFile(writeImage("stripes.png", 100, 200, stripes));
    ASSERT_NE(picture, nullptr);
    picture->setAnchorPoint({0, 0});
    picture->setChildrenLive(true);
    back->addChild(picture);
    shown.board = picture;
    shown.spotFile = writeImage("spot.png", 16, 16, spot);
    shown.piece = Sprite::fromFile(shown.spotFile);
    shown.piece->setPosition(30, 40);
    shown.board->addChild(shown.piece, 1);
    shown.other = Sprite::fromFile(shown.spotFile);
    shown.other->setPosition(36, 44);
    shown.other->setScale(1.5f);
    shown.board->addChild(shown.other, 2);
    shown.label = Label::create("Ab", "", 14);
    shown.label->setPosition(60, 150);
    scene->addChild(shown.label, 3);
  }

  Shown shown;
};

const Change kChanges[] = {
    {"nothing", [](Shown&) {}},
    {"moved", [](Shown& s) { s.piece->setPosition(70, 120); }},
    {"moved under another", [](Shown& s) { s.piece->setPosition(38, 46); }},
    {"scaled", [](Shown& s) { s.piece->setScale(1.3f); }},
    {"stretched anew", [](Shown& s) { s.piece->setScale(1.37f); }},
    {"turned", [](Shown& s) { s.piece->setRotation(30); }},
    {"turned on", [](Shown& s) { s.piece->setRotation(75); }},
    {"upside down", [](Shown& s) { s.piece->setRotation(180); }},
    {"upside down and grown", [](Shown& s) { s.piece->setScale(1.45f); }},
    {"tinted",
     [](Shown& s) {
       s.other->setColor({255, 80, 80});
     }},
    {"faded", [](Shown& s) { s.other->setOpacity(120); }},
    {"hidden", [](Shown& s) { s.other->setVisible(false); }},
    {"shown", [](Shown& s) { s.other->setVisible(true); }},
    {"raised", [](Shown& s) { s.piece->setLocalZOrder(5); }},
    {"text", [](Shown& s) { s.label->setString("Abc"); }},
    {"added",
     [](Shown& s) {
       Sprite* more = Sprite::fromFile(s.spotFile);
       more->setPosition(20, 170);
       s.board->addChild(more, 0);
     }},
    {"removed", [](Shown& s) { s.piece->removeFromParent(); }},
};

// The frame that draws only what changed, read, then the same frame drawn whole on the same
// target (a second renderer would load every texture again and so change every call).
TEST_F(ChangedDrawing, EqualsTheFrameDrawnWhole) {
  OffscreenTarget target(Stage::instance());
  ASSERT_TRUE(target.draw(Stage::instance()));
  EXPECT_TRUE(target.drewWhole()) << "the first frame is drawn whole";
  std::vector<Rgba> changed(100 * 200);
  for (const Change& change : kChanges) {
    change.apply(shown);
    ASSERT_TRUE(target.draw(Stage::instance()));
    EXPECT_FALSE(target.drewWhole()) << change.name << " drew the whole frame";
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 100; ++x)
        changed[static_cast<std::size_t>(y * 100 + x)] = *target.pixel(x, y);
    target.invalidate();
    ASSERT_TRUE(target.draw(Stage::instance()));
    ASSERT_TRUE(target.drewWhole());
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 100; ++x) {
        ASSERT_TRUE(
            colourNear(changed[static_cast<std::size_t>(y * 100 + x)], *target.pixel(x, y), 0))
            << change.name << ": pixel " << x << "," << y;
      }
    }
  }
  ASSERT_TRUE(target.draw(Stage::instance()));
  EXPECT_FALSE(target.drewWhole());
  EXPECT_TRUE(target.changedRects().empty()) << "a frame like the one before draws nothing";
}

bool inside(const SDL_Rect& small, const SDL_Rect& big) {
  return small.x >= big.x && small.y >= big.y && small.x + small.w <= big.x + big.w &&
         small.y + small.h <= big.y + big.h;
}

bool coveredByOne(const SDL_Rect& rect, const std::vector<SDL_Rect>& rects) {
  for (const SDL_Rect& big : rects) {
    if (inside(rect, big))
      return true;
  }
  return false;
}

// A window shows several frames at once when steps are caught up after a sleep: what it is
// sent must hold every place each of those frames changed, not only the last one's.
TEST_F(ChangedDrawing, FramesDrawnBeforeOneShowingAreShownTogether) {
  OffscreenTarget target(Stage::instance());
  ASSERT_TRUE(target.draw(Stage::instance()));
  EXPECT_TRUE(target.unshownWhole()) << "the first frame is shown whole";
  target.markShown();
  EXPECT_FALSE(target.unshownWhole());
  EXPECT_TRUE(target.unshownRects().empty());

  shown.piece->setPosition(20, 30);
  ASSERT_TRUE(target.draw(Stage::instance()));
  ASSERT_FALSE(target.drewWhole());
  const std::vector<SDL_Rect> first = target.changedRects();
  ASSERT_FALSE(first.empty());
  shown.label->setString("Abc");
  ASSERT_TRUE(target.draw(Stage::instance()));
  ASSERT_FALSE(target.drewWhole());
  const std::vector<SDL_Rect> second = target.changedRects();
  ASSERT_FALSE(second.empty());

  ASSERT_FALSE(target.unshownWhole());
  for (const SDL_Rect& rect : first)
    EXPECT_TRUE(coveredByOne(rect, target.unshownRects()))
        << "the piece's move of the frame before is not shown: " << rect.x << "," << rect.y << " "
        << rect.w << "x" << rect.h;
  for (const SDL_Rect& rect : second)
    EXPECT_TRUE(coveredByOne(rect, target.unshownRects()))
        << "the label's change is not shown: " << rect.x << "," << rect.y;
  target.markShown();
  ASSERT_TRUE(target.draw(Stage::instance()));
  EXPECT_TRUE(target.unshownRects().empty()) << "a frame like the one shown sends nothing";

  target.invalidate();
  ASSERT_TRUE(target.draw(Stage::instance()));
  EXPECT_TRUE(target.unshownWhole()) << "a frame drawn whole is shown whole";
}

}  // namespace
}  // namespace engine::sdl
