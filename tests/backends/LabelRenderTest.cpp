/*
 * Draws text labels and judges them by counting pixels, since the exact glyph shapes depend on the
 * font. addLabel puts a label at a fixed place, draw() renders it, and census sorts the lit pixels
 * by colour and by whether they lie in the label's box. Other tests follow the label's backend
 * data from frame to frame to see when its pixels are made again, and at which scale.
 */
#include "RenderFixture.h"

#include "engine/backends/sdl/GpuTexture.h"
#include "engine/core/Backends.h"
#include "engine/core/Stage.h"
#include "engine/core/TextEngine.h"
#include "engine/render/Label.h"

#include <vector>

namespace engine::sdl {
namespace {

using namespace ::engine::sdl::testing;

// These colour tests leave gaps between them: a smoothed edge pixel that mixes white, red or black
// may count as none of the three.
bool isWhite(Rgba c) {
  return c.r > 240 && c.g > 240 && c.b > 240;
}
bool isRed(Rgba c) {
  return c.r > 240 && c.g < 20 && c.b < 20;
}
bool isBlack(Rgba c) {
  return c.r < 8 && c.g < 8 && c.b < 8;
}

struct Census {
  int white = 0;
  int red = 0;
  int outside = 0;  // lit pixels outside the label's box
  int whiteWithoutRedNearby = 0;
};

class LabelRendering : public RenderFixture {
 protected:
  Label* addLabel(const std::string& text, float size) {
    Label* label = Label::create(text, "", size);
    EXPECT_NE(label, nullptr);
    label->setTextColor(kWhite);
    label->setAnchorPoint({0, 0});
    // census works out the label's box from this same position, so the 4 and the 60 must be
    // changed in both places.
    label->setPosition(4, 60);
    scene->addChild(label);
    return label;
  }

  // Counts the frame's pixels against the label's box, in frame pixels (scale k per point).
  Census census(const Label& label, float k, int width, int height) {
    Census out;
    const Size size = label.contentSize();
    const float left = 4 * k, right = (4 + size.width) * k;
    // Frame rows run downwards, so the box's bottom is measured from the frame's height: 200 - 60
    // = 140 at one pixel per point, 400 - 120 = 280 at two.
    const float bottom = static_cast<float>(height) - 60 * k, top = bottom - size.height * k;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Rgba c = pixel(x, y).value();
        if (isBlack(c))
          continue;
        // One pixel of slack on every side allows for rounding and smoothed edges.
        const bool inside = x >= left - 1 && x <= right + 1 && y >= top - 1 && y <= bottom + 1;
        if (!inside)
          ++out.outside;
        if (isWhite(c)) {
          ++out.white;
          // The reach is 5 pixels at scale 1 and 9 at scale 2, a little more than the outlines
          // used here, which are 3 and 4 pixels wide.
          if (!redWithin(x, y, static_cast<int>(4 * k) + 1, width, height))
            ++out.whiteWithoutRedNearby;
        }
        if (isRed(c))
          ++out.red;
      }
    }
    return out;
  }

 private:
  // Every glyph pixel lies within the outline's reach of some outline pixel.
  bool redWithin(int x, int y, int reach, int width, int height) {
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        const int px = x + dx, py = y + dy;
        // The search square may hang over the frame's edge, where there is no pixel to read.
        if (px < 0 || py < 0 || px >= width || py >= height)
          continue;
        if (isRed(pixel(px, py).value()))
          return true;
      }
    }
    return false;
  }
};

TEST_F(LabelRendering, DrawsInsideItsContentSizeWithTheOutlineAroundTheGlyphs) {
  Label* label = addLabel("Hi!", 40);
  label->enableOutline(kRed, 3);
  const Size size = label->contentSize();
  ASSERT_GT(size.width, 20);
  ASSERT_GT(size.height, 30);
  draw();
  const Census counted = census(*label, 1, 100, 200);
  EXPECT_EQ(counted.outside, 0);
  // The lower bounds matter: an empty picture would pass the check for pixels outside the box.
  EXPECT_GT(counted.white, 40);
  EXPECT_GT(counted.red, 40);
  EXPECT_EQ(counted.whiteWithoutRedNearby, 0);
}

TEST_F(LabelRendering, WithoutOutlineThereIsNoOutlineColour) {
  Label* label = addLabel("Hi!", 40);
  draw();
  const Census counted = census(*label, 1, 100, 200);
  EXPECT_EQ(counted.outside, 0);
  EXPECT_GT(counted.white, 40);
  EXPECT_EQ(counted.red, 0);
}

TEST_F(LabelRendering, DrawnAtTheFrameResolutionInTheSameBox) {
  Stage::instance().setFrameSize({200, 400});  // two pixels per point
  Label* label = addLabel("Hi!", 40);
  label->enableOutline(kRed, 2);
  draw();
  const Census counted = census(*label, 2, 200, 400);
  EXPECT_EQ(counted.outside, 0);
  // Twice the scale gives four times the pixels, hence 160 in place of 40.
  EXPECT_GT(counted.white, 160);
  EXPECT_GT(counted.red, 160);
}

TEST_F(LabelRendering, ContentSizeIsTheMeasuredSizeAndWrapsToTheLineWidth) {
  Label* label = addLabel("游戏开始了", 20);
  const Size single = label->contentSize();
  ASSERT_NE(textEngine(), nullptr);
  TextStyle style = label->style();
  EXPECT_EQ(textEngine()->measure(style), single);
  // The text has no spaces, so it must break between characters. At about 20 points each, two fit
  // into 45 and five need three lines, so the height exceeds two single lines.
  label->setLineWidth(45);
  const Size wrapped = label->contentSize();
  EXPECT_FLOAT_EQ(wrapped.width, 45);
  EXPECT_GT(wrapped.height, 2 * single.height);
  draw();
  EXPECT_EQ(census(*label, 1, 100, 200).outside, 0);
}

TEST_F(LabelRendering, PixelsAreMadeAgainOnlyWhenTheLabelChanges) {
  Label* label = addLabel("one", 30);
  draw();
  const BackendData* first = label->backendData();
  ASSERT_NE(first, nullptr);
  draw();
  // The same pointer after a second draw means that the texture was reused.
  EXPECT_EQ(label->backendData(), first);
  label->setString("two");
  draw();
  const BackendData* second = label->backendData();
  EXPECT_NE(second, first);
  label->setTextColor({0, 255, 0, 255});
  draw();
  EXPECT_NE(label->backendData(), second);
}

TEST_F(LabelRendering, ScaledLabelsAreRasterisedAtTheScaleTheyAreShownAt) {
  // The expected scale is parent times label, rounded up to the next quarter and held between 0.25
  // and 4. For example 2 * 1.2 = 2.4 gives 2.5, and 3 * 3 = 9 is capped at 4. Rotation plays no
  // part.
  const struct {
    const char* name;
    float parentScale;
    float labelScale;
    float rotation;
    float rasterScale;
  } cases[] = {
      {"resting", 1, 1, 0, 1},       {"pressed button", 1, 1.2f, 0, 1.25f},
      {"scaled parent", 2, 1, 0, 2}, {"both, turned", 2, 1.2f, 90, 2.5f},
      {"shrunk", 0.5f, 1, 0, 0.5f},  {"huge is capped", 3, 3, 0, 4},
      {"vanished", 1, 0, 0, 0.25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scene->removeAllChildren();
    Node* parent = Node::create();
    parent->setScale(c.parentScale);
    scene->addChild(parent);
    Label* label = Label::create("Ab", "", 20);
    ASSERT_NE(label, nullptr);
    label->setScale(c.labelScale);
    label->setRotation(c.rotation);
    parent->addChild(label);
    draw();
    const auto* pixels = dynamic_cast<const GpuTexture*>(label->backendData());
    // The cast gives null for any other kind of backend data, as well as for a label without
    // pixels.
    ASSERT_NE(pixels, nullptr);
    EXPECT_FLOAT_EQ(pixels->scale, c.rasterScale);
  }
}

TEST_F(LabelRendering, GrowingLabelIsMadeAgainOnlyAtQuarterSteps) {
  Label* label = addLabel("press", 30);
  std::vector<const BackendData*> made;
  // Scales from 1.04 to 1.2 all round up to 1.25, as does 1.1 on the way back, so new pixels are
  // due only on leaving 1 and on returning to it.
  for (const float scale : {1.0f, 1.04f, 1.08f, 1.12f, 1.16f, 1.2f, 1.1f, 1.0f}) {
    label->setScale(scale);
    draw();
    // Notes the backend data only when it differs from that of the frame before.
    if (made.empty() || made.back() != label->backendData())
      made.push_back(label->backendData());
  }
  EXPECT_EQ(made.size(), 3u) << "at 1, on growing past 1, back at 1";
}

TEST_F(LabelRendering, EmptyLabelDrawsNothing) {
  Label* label = addLabel("", 30);
  EXPECT_EQ(label->contentSize(), (Size{0, 0}));
  // The sampled pixel lies just inside the corner where text would start, at column 4 and row 140.
  EXPECT_TRUE(colourNear(drawnPixel(10, 130), kBlack));
}

}  // namespace
}  // namespace engine::sdl
