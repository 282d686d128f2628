/*
 * Draws clipped node trees and samples frame pixels on both sides of the clip edges. The fixture
 * tests build a tree under the scene, call draw() and only then read pixels; the letterbox test
 * drives an SdlRenderer directly on its own surface. Design coordinates run upwards and frame rows
 * downwards, so on the 100 x 200 frame design y becomes row 200 - y. Sample points mostly sit one
 * pixel inside or outside an edge, so a clip that is off by a few pixels fails.
 */
#include "RenderFixture.h"

#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Stage.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace engine::sdl {
namespace {

using namespace ::engine::sdl::testing;

Rgba allRed(int, int) {
  return kRed;
}

struct PixelCheck {
  int x, y;  // frame pixels, y down
  bool painted;
};

class ClipRendering : public RenderFixture {
 protected:
  // The area is in the parent's space, and the returned node can be the parent of the next clip,
  // which is how nested clips are built.
  Node* clipNode(Node* parent, Rect area) {
    Node* node = Node::create();
    node->setPosition(area.origin);
    node->setContentSize(area.size);
    node->setClipToContent(true);
    parent->addChild(node);
    return node;
  }
  // Pixels that are not painted must be black, the background, not merely different from the
  // paint. One call handles one paint colour.
  void expectPixels(const std::vector<PixelCheck>& checks, Rgba paint) {
    for (const PixelCheck& check : checks) {
      const Rgba expected = check.painted ? paint : kBlack;
      EXPECT_TRUE(colourNear(pixel(check.x, check.y).value(), expected))
          << "at " << check.x << ", " << check.y;
    }
  }
};

TEST_F(ClipRendering, SpriteHalfOutsideTheClipDrawsOnlyInside) {
  // Clip: design x 30..70, y 80..120, which is frame x 30..70, y 80..120.
  Node* window = clipNode(scene, {{30, 80}, {40, 40}});
  Sprite* sprite = Sprite::fromFile(writeImage("red.png", 40, 40, allRed));
  ASSERT_NE(sprite, nullptr);
  // With the anchor at the lower left corner, the position is that corner: 30 + 20 = 50 and 80 +
  // 10 = 90 in world points.
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(20, 10);  // world x 50..90, y 90..130
  window->addChild(sprite);
  draw();
  // The sprite covers columns 50..90 and rows 70..110, so columns 50..70 and rows 80..110 remain.
  // (71, 100) and (55, 75) are on the sprite but past the clip; (45, 100) is in the clip but
  // beside the sprite, so it shows that the clip itself paints nothing.
  expectPixels({{55, 100, true},
                {69, 81, true},
                {71, 100, false},
                {85, 100, false},
                {55, 75, false},
                {55, 60, false},
                {45, 100, false}},
               kRed);
}

struct NestedCase {
  const char* name;
  Size design;              // on the fixture's 100 x 200 frame
  std::vector<Rect> clips;  // each inside the one before, in its parent's space
  std::vector<PixelCheck> checks;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on failure instead
// of the struct's bytes.
void PrintTo(const NestedCase& c, std::ostream* out) {
  *out << c.name;
}

class NestedClips : public ClipRendering, public ::testing::WithParamInterface<NestedCase> {};

TEST_P(NestedClips, DrawOnlyWhereEveryClipAllows) {
  const NestedCase& c = GetParam();
  // The width decides the scale: a design 50 wide on the 100 pixel frame gives two pixels per
  // point.
  Stage::instance().setDesignResolution(c.design, ResolutionPolicy::FixedWidth);
  Node* parent = scene;
  // Each clip hangs below the one before, so origins add up. In "Overlap" the second clip starts
  // at x 10 + 20 = 30 and would reach 90, but the first ends at 50.
  for (const Rect& area : c.clips)
    parent = clipNode(parent, area);
  // The layer reaches 2000 points to every side of the innermost clip's origin, far past the
  // frame, so a black pixel can only come from clipping.
  ColorLayer* paint = ColorLayer::create(kWhite, {4000, 4000});
  paint->setPosition(-2000, -2000);
  parent->addChild(paint);
  draw();
  expectPixels(c.checks, kWhite);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NestedClips,
    ::testing::Values(
        // Frame x 10..50, y 110..190.
        NestedCase{"One",
                   {100, 200},
                   {{{10, 10}, {40, 80}}},
                   {{11, 111, true},
                    {49, 189, true},
                    {9, 150, false},
                    {51, 150, false},
                    {30, 109, false},
                    {30, 191, false}}},
        // The second clip pokes out of the first to the right: only the overlap, x 30..50, shows.
        NestedCase{"Overlap",
                   {100, 200},
                   {{{10, 10}, {40, 80}}, {{20, 0}, {60, 40}}},
                   {{31, 170, true},
                    {49, 151, true},
                    {29, 170, false},
                    {55, 170, false},
                    {40, 149, false}}},
        // Clips that do not meet show nothing.
        NestedCase{"Apart",
                   {100, 200},
                   {{{10, 10}, {20, 20}}, {{50, 50}, {10, 10}}},
                   {{15, 185, false}, {65, 135, false}, {5, 5, false}}},
        // Two pixels per point: design x 5..25, y 10..50 is frame x 10..50, y 100..180.
        NestedCase{"DesignScale",
                   {50, 100},
                   {{{5, 10}, {20, 40}}},
                   {{11, 101, true},
                    {49, 179, true},
                    {9, 140, false},
                    {51, 140, false},
                    {30, 99, false},
                    {30, 181, false}}}),
    [](const ::testing::TestParamInfo<NestedCase>& param) {
      // The name becomes part of the test's name, so it must be unique in the table and use only
      // letters, digits and underscores.
      return std::string(param.param.name);
    });

// The white layer is cut to the lower left 10 x 10 points, rows 190..200. The green layer is a
// later sibling far outside that square, so it would vanish if the clip were still in force after
// its subtree.
TEST_F(ClipRendering, ClipEndsWithItsSubtree) {
  Node* window = clipNode(scene, {{0, 0}, {10, 10}});
  window->addChild(ColorLayer::create(kWhite, {100, 200}));
  ColorLayer* after = ColorLayer::create(kGreen, {20, 20});
  after->setPosition(50, 50);
  scene->addChild(after);
  draw();
  EXPECT_TRUE(colourNear(pixel(5, 195).value(), kWhite));
  EXPECT_TRUE(colourNear(pixel(20, 195).value(), kBlack));
  EXPECT_TRUE(colourNear(pixel(60, 140).value(), kGreen));
}

// The letterbox moves the frame inside the target, and the clip with it.
TEST(ClipLetterbox, ClipIsMappedThroughTheLetterboxAndKeptInsideTheFrame) {
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(surface);
  // Declared after the surface so that it is destroyed first: a software renderer draws into the
  // surface's memory.
  std::shared_ptr<SDL_Renderer> software(SDL_CreateSoftwareRenderer(surface.get()),
                                         SDL_DestroyRenderer);
  ASSERT_TRUE(software);
  SdlRenderer renderer(software);
  DesignResolution resolution;
  resolution.frameSize = {100, 200};
  resolution.designSize = {100, 200};
  // A 100 x 200 frame in a 200 x 200 target: one pixel per point, 50 pixel bars left and right.
  renderer.setTarget(resolution, Letterbox(200, 200, 100, 200));
  renderer.beginFrame(kBlack);
  // In the target this is x 20..80 and rows 100..200. The frame starts at column 50, so only
  // columns 50..80 may be painted.
  renderer.pushClip({{-30, 0}, {60, 100}});  // half of it left of the frame
  renderer.drawSolidRect(SolidRect{{{-1000, -1000}, {3000, 3000}}, Affine::identity(), kWhite});
  renderer.popClip();
  renderer.endFrame();
  // SDL may queue drawing commands until the present, so the surface's bytes are read only after
  // it.
  SDL_RenderPresent(software.get());

  const auto white = [&](int x, int y) {
    // Rows are stepped by pitch, which may be larger than 4 bytes times the width.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    return row[4 * x] == 255 && row[4 * x + 1] == 255 && row[4 * x + 2] == 255;
  };
  EXPECT_TRUE(white(51, 150)) << "inside the clip and the frame";
  EXPECT_TRUE(white(79, 101));
  EXPECT_FALSE(white(81, 150)) << "right of the clip";
  EXPECT_FALSE(white(60, 99)) << "above the clip";
  // Column 40 is inside the clip's own 20..80, so only the limit to the frame keeps it unpainted.
  EXPECT_FALSE(white(40, 150)) << "in the bar: outside the frame";
}

}  // namespace
}  // namespace engine::sdl
