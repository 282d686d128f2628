/*
 * Draws sprites, colour layers and nine-patch panels into an offscreen frame and compares chosen
 * pixels with colours worked out by hand. A test writes its picture as a PNG, makes a node from
 * it, adds the node to the running scene and calls draw(); pixel() then reads that last frame, so
 * a change to a node shows only after another draw. Nodes are placed in design points with y up,
 * while checks are in frame pixels with y down, so in the 100 x 200 frame design y 120 is frame y
 * 80.
 */
#include "RenderFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/core/ColorLayer.h"
#include "engine/core/Stage.h"
#include "engine/render/Label.h"
#include "engine/render/NinePatchSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/platform/LogCapture.h"

namespace engine::sdl {
namespace {

using namespace ::engine::sdl::testing;

// 20 x 20 picture of four 10 x 10 squares: red top-left, green top-right, blue bottom-left,
// white bottom-right.
Rgba quadrants(int x, int y) {
  if (y < 10)
    return x < 10 ? kRed : kGreen;
  return x < 10 ? kBlue : kWhite;
}

class SpriteRendering : public RenderFixture {
 protected:
  // The sprite is already in the scene when it is returned, so callers only adjust it and draw.
  // The check is an EXPECT because GoogleTest's ASSERT macros need a function that returns void.
  Sprite* addQuadrants() {
    Sprite* sprite = Sprite::fromFile(writeImage("quadrants.png", 20, 20, quadrants));
    EXPECT_NE(sprite, nullptr);
    scene->addChild(sprite);
    return sprite;
  }
};

struct PixelCheck {
  int x, y;  // frame pixels, y down
  Rgba colour;
};

// The position is in design points with y up, the anchor is a fraction of the picture counted from
// its lower-left corner, and the rotation is in degrees, clockwise.
struct SpriteCase {
  const char* name;
  Vec2 position;
  Vec2 anchor;
  float rotation;
  float scale;
  std::vector<PixelCheck> checks;
};

class SpritePlacement : public SpriteRendering, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(SpritePlacement, DrawsThePictureWhereItsTransformPutsIt) {
  const SpriteCase& c = GetParam();
  Sprite* sprite = addQuadrants();
  ASSERT_NE(sprite, nullptr);
  sprite->setPosition(c.position);
  sprite->setAnchorPoint(c.anchor);
  sprite->setRotation(c.rotation);
  sprite->setScale(c.scale);
  draw();
  for (const PixelCheck& check : c.checks) {
    // value() throws when there is no frame to read, which fails the test instead of comparing
    // against a made-up colour.
    EXPECT_TRUE(colourNear(pixel(check.x, check.y).value(), check.colour))
        << "at " << check.x << ", " << check.y;
  }
}

// The checks mostly sit well inside a square, so that filtering at its edges does not matter. In
// HalfTurn the red square's middle, (45, 95), lies (-5, -5) from the pivot (50, 100) and lands at
// (55, 105). In DoubleScale the red square grows to x 30..50, y 80..100, which holds (35, 85),
// while (25, 85) stays outside.
INSTANTIATE_TEST_SUITE_P(
    Table, SpritePlacement,
    ::testing::Values(
        // Anchor (0, 0) at design (50, 100): frame x 50..70, y 80..100.
        SpriteCase{"AnchorBottomLeft",
                   {50, 100},
                   {0, 0},
                   0,
                   1,
                   {{55, 85, kRed},
                    {65, 85, kGreen},
                    {55, 95, kBlue},
                    {65, 95, kWhite},
                    {45, 85, kBlack},
                    {55, 105, kBlack},
                    {75, 95, kBlack}}},
        // Centre anchor: frame x 40..60, y 90..110.
        SpriteCase{"AnchorCentre",
                   {50, 100},
                   {0.5f, 0.5f},
                   0,
                   1,
                   {{45, 95, kRed},
                    {55, 95, kGreen},
                    {45, 105, kBlue},
                    {55, 105, kWhite},
                    {35, 95, kBlack}}},
        // Anchor top-right: frame x 30..50, y 100..120.
        SpriteCase{"AnchorTopRight",
                   {50, 100},
                   {1, 1},
                   0,
                   1,
                   {{35, 105, kRed}, {45, 115, kWhite}, {55, 105, kBlack}}},
        // A quarter turn clockwise about the centre: top-left goes to top-right.
        SpriteCase{"QuarterTurnClockwise",
                   {50, 100},
                   {0.5f, 0.5f},
                   90,
                   1,
                   {{55, 95, kRed}, {55, 105, kGreen}, {45, 95, kBlue}, {45, 105, kWhite}}},
        SpriteCase{"HalfTurn",
                   {50, 100},
                   {0.5f, 0.5f},
                   180,
                   1,
                   {{55, 105, kRed}, {45, 105, kGreen}, {55, 95, kBlue}, {45, 95, kWhite}}},
        // Scale 2 about the centre: frame x 30..70, y 80..120.
        SpriteCase{"DoubleScale",
                   {50, 100},
                   {0.5f, 0.5f},
                   0,
                   2,
                   {{35, 85, kRed},
                    {65, 85, kGreen},
                    {35, 115, kBlue},
                    {65, 115, kWhite},
                    {25, 85, kBlack}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SpriteRendering, FrameStoredRotatedInTheSheetIsTurnedBack) {
  // The picture is 20 wide and 10 high: its left half red over blue, its right half green.
  const auto picture = [](int x, int y) { return x >= 10 ? kGreen : (y < 5 ? kRed : kBlue); };
  // Turned clockwise into a 10 x 20 region of the sheet, at (4, 2) in a 16 x 24 sheet.
  const std::string sheet = writeImage("sheet.png", 16, 24, [&](int x, int y) {
    // Position inside the turned region, which is 10 wide and 20 high; everything around it is
    // magenta, so sampling outside the region shows up as a colour that no check expects.
    const int rx = x - 4;
    const int ry = y - 2;
    if (rx < 0 || ry < 0 || rx >= 10 || ry >= 20)
      return Rgba{255, 0, 255, 255};
    // Undoes the clockwise turn to find which picture pixel is stored here. The picture's top-left
    // pixel (0, 0) comes from rx 9, ry 0, the region's top-right corner, at (13, 2) in the sheet.
    return picture(ry, 9 - rx);
  });
  Texture* texture = TextureCache::instance().add(sheet);
  ASSERT_NE(texture, nullptr);
  // The rectangle gives the region's corner in the sheet but the size of the upright picture, 20 x
  // 10, although the region itself is 10 x 20; the true flag marks it as turned.
  SpriteFrame* frame = SpriteFrame::create(texture, Rect{{4, 2}, {20, 10}}, true, {0, 0}, {20, 10});
  Sprite* sprite = Sprite::fromFrame(frame);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->contentSize(), (Size{20, 10}));
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(40, 100);  // frame x 40..60, y 90..100
  scene->addChild(sprite);
  draw();
  // The four checks are picture pixels (3, 1), (6, 8), (15, 1) and (15, 8). Turned back the wrong
  // way, the picture would be upside down and the first two would be green.
  EXPECT_TRUE(colourNear(pixel(43, 91).value(), kRed));
  EXPECT_TRUE(colourNear(pixel(46, 98).value(), kBlue));
  EXPECT_TRUE(colourNear(pixel(55, 91).value(), kGreen));
  EXPECT_TRUE(colourNear(pixel(55, 98).value(), kGreen));
}

// Over black, each expected channel is the tint times opacity / 255, and the frame's own alpha
// stays 255. HalfOpacity gives 255 * 128 / 255 = 128, and GreenAtQuarter gives 64 in green alone.
struct TintCase {
  const char* name;
  Rgb tint;
  std::uint8_t opacity;
  Rgba expected;  // white picture over black
};

class SpriteTint : public SpriteRendering, public ::testing::WithParamInterface<TintCase> {};

TEST_P(SpriteTint, MultipliesThePictureByTintAndOpacity) {
  const TintCase& c = GetParam();
  // White leaves the tint unchanged when multiplied, so the drawn colour is the tint and opacity
  // alone.
  Sprite* sprite =
      Sprite::fromFile(writeImage("white.png", 10, 10, [](int, int) { return kWhite; }));
  ASSERT_NE(sprite, nullptr);
  sprite->setPosition(50, 100);
  sprite->setColor(c.tint);
  sprite->setOpacity(c.opacity);
  scene->addChild(sprite);
  EXPECT_TRUE(colourNear(drawnPixel(50, 100), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpriteTint,
    ::testing::Values(TintCase{"None", {255, 255, 255}, 255, kWhite},
                      TintCase{"Red", {255, 0, 0}, 255, kRed},
                      TintCase{"Grey", {180, 180, 180}, 255, {180, 180, 180, 255}},
                      TintCase{"HalfOpacity", {255, 255, 255}, 128, {128, 128, 128, 255}},
                      TintCase{"GreenAtQuarter", {0, 255, 0}, 64, {0, 64, 0, 255}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SpriteRendering, ChildInheritsParentTransformAndCascadedOpacity) {
  Node* parent = Node::create();
  parent->setPosition(50, 100);
  parent->setScale(2);
  parent->setOpacity(128);
  // The child's own opacity is not touched, so the expected grey of 128 can only come from the
  // parent's opacity passed down to it.
  parent->setPassOpacity(true);
  scene->addChild(parent);
  Sprite* child =
      Sprite::fromFile(writeImage("white.png", 10, 10, [](int, int) { return kWhite; }));
  ASSERT_NE(child, nullptr);
  child->setAnchorPoint({0, 0});
  child->setPosition(5, 5);  // world x 60..80, y 110..130: frame x 60..80, y 70..90
  parent->addChild(child);
  draw();
  // These two points lie near opposite corners of the scaled child. Without the parent's scale the
  // child would cover only x 55..65, and the pixel at x 78 would be black.
  EXPECT_TRUE(colourNear(pixel(62, 72).value(), {128, 128, 128, 255}));
  EXPECT_TRUE(colourNear(pixel(78, 88).value(), {128, 128, 128, 255}));
  EXPECT_TRUE(colourNear(pixel(58, 80).value(), kBlack));
  EXPECT_TRUE(colourNear(pixel(82, 80).value(), kBlack));
}

// Regression: SDL's software triangles misplaced a background drawn one texture pixel to one
// frame pixel in half of a 750 x 1334 frame (not at every size).
TEST_F(SpriteRendering, FrameSizedPictureAtOnePixelPerPointLandsPixelForPixel) {
  constexpr int W = 750;
  constexpr int H = 1334;
  // Red steps by 2 per column and green by 1 per row, so a misplaced pixel shows in its colour.
  // With the tolerance of 3 used below, a shift of two columns already fails, as red is then off
  // by 4.
  const auto gradient = [](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(x * 2 % 256), static_cast<std::uint8_t>(y % 256), 128,
                255};
  };
  // Frame and design space get the same size in place of the fixture's 100 x 200, which keeps one
  // point to one pixel.
  Stage::instance().setFrameSize({W, H});
  Stage::instance().setDesignResolution({W, H}, ResolutionPolicy::FixedWidth);
  const std::string image = writeImage("gradient.png", W, H, gradient);
  // The mirror flags say how the expected picture is read: a half turn reverses both axes, while a
  // scale of -1 across reverses x alone.
  const struct {
    float rotation;
    float scaleX;
    bool mirrorX, mirrorY;
  } cases[] = {{0, 1, false, false}, {180, 1, true, true}, {0, -1, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "turn " << c.rotation << " scale x " << c.scaleX);
    // Takes away the previous case's picture, which could otherwise show through wherever the new
    // one leaves a gap and hide the error.
    scene->removeAllChildren();
    Sprite* picture = Sprite::fromFile(image);
    ASSERT_NE(picture, nullptr);
    // The picture covers the frame exactly only when its anchor is its centre, the point about
    // which it is also turned and mirrored, so this relies on that being a sprite's default.
    picture->setPosition(W / 2.0f, H / 2.0f);
    picture->setRotation(c.rotation);
    picture->setScaleX(c.scaleX);
    scene->addChild(picture);
    draw();
    // Samples 23 rows by 19 columns, reaching into both halves of the frame, without reading all
    // of its million pixels.
    for (int y = 5; y < H; y += 60) {
      for (int x = 5; x < W; x += 40) {
        // Mirrored, column 5 shows picture column 750 - 1 - 5 = 744, whose red is 1488 % 256 =
        // 208; unmirrored it would be 10.
        const Rgba expected = gradient(c.mirrorX ? W - 1 - x : x, c.mirrorY ? H - 1 - y : y);
        EXPECT_TRUE(colourNear(pixel(x, y).value(), expected, 3)) << "at " << x << ", " << y;
      }
    }
  }
}

TEST_F(SpriteRendering, TextureIsLoadedOnceForManyDraws) {
  Sprite* first = addQuadrants();
  // Loading by the first texture's full path must give back the same Texture object, not a second
  // copy of the picture.
  Sprite* second = Sprite::fromFile(first->spriteFrame()->texture()->fullPath());
  ASSERT_NE(second, nullptr);
  scene->addChild(second);
  Texture* texture = first->spriteFrame()->texture();
  EXPECT_EQ(texture, second->spriteFrame()->texture());
  draw();
  // Read only after a draw, since the renderer is what loads the texture; the second draw must
  // then leave the very same data in place.
  const BackendData* loaded = texture->backendData();
  ASSERT_NE(loaded, nullptr);
  draw();
  EXPECT_EQ(texture->backendData(), loaded);
}

TEST_F(SpriteRendering, MissingImageDrawsNothingAndDoesNotCrash) {
  EXPECT_EQ(Sprite::fromFile("/nonexistent/picture.png"), nullptr);
  // Written as a sound PNG first only to get a path in the temporary folder; reopening it with
  // "wb" empties it, so the file exists but holds plain text.
  const std::string broken = writeImage("broken.png", 4, 4, [](int, int) { return kWhite; });
  std::FILE* f = std::fopen(broken.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("not a png", f);
  std::fclose(f);
  EXPECT_EQ(Sprite::fromFile(broken), nullptr);
  EXPECT_TRUE(colourNear(drawnPixel(50, 100), kBlack));
}

// A picture whose head and end are sound (so its size is read and a sprite made) but whose
// pixels are spoilt: the renderer's load says so once and draws nothing of it, and a sound
// picture beside it still draws.
TEST_F(SpriteRendering, SpoiltPixelsOfAPictureLogOnceAndDrawNothing) {
  const std::string good = writeImage("good.png", 10, 10, [](int, int) { return kRed; });
  // As large as the whole frame, so anything drawn of it would show at (10, 10), far from the
  // small red picture in the middle.
  const std::string spoilt = writeImage("spoilt.png", 100, 200, [](int, int) { return kWhite; });
  std::string bytes;
  {
    // The inner scope closes the file before it is written again below.
    std::ifstream in(spoilt, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The loop needs more than 45 + 12 = 57 bytes to have anything to spoil; at 81 bytes it would
  // change 24 of them. A picture that compressed too well would make the test pass over nothing.
  ASSERT_GT(bytes.size(), 80u);
  // The compressed pixels lie between the 33 bytes of the head and the 12 of the end.
  for (std::size_t at = 45; at + 12 < bytes.size(); ++at)
    bytes[at] = static_cast<char>(0x5a ^ at);
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the sprite reads it.
  std::ofstream(spoilt, std::ios::binary | std::ios::trunc) << bytes;
  Sprite* broken = Sprite::fromFile(spoilt);
  ASSERT_NE(broken, nullptr) << "its size comes from the head";
  broken->setAnchorPoint({0, 0});
  scene->addChild(broken);
  Sprite* fine = Sprite::fromFile(good);
  ASSERT_NE(fine, nullptr);
  fine->setPosition(50, 100);
  scene->addChild(fine);
  // Capture starts once both sprites exist, so only lines logged while drawing are counted.
  test::LogCapture log;
  // Drawn twice on purpose: if the failed load were not remembered, the second draw would try
  // again and log a second warning.
  draw();
  draw();
  EXPECT_TRUE(colourNear(pixel(50, 100).value(), kRed));
  EXPECT_TRUE(colourNear(pixel(10, 10).value(), kBlack)) << "nothing of the spoilt picture";
  // Counts only lines that begin with "W/"; lines of other levels may appear without failing the
  // test.
  const auto warnings = std::count_if(log.lines.begin(), log.lines.end(),
                                      [](const auto& line) { return line.rfind("W/", 0) == 0; });
  EXPECT_EQ(warnings, 1) << ::testing::PrintToString(log.lines);
}

// The expected colour is layer * a + clear * (1 - a), with a the layer's alpha / 255.
// PanelBackdrop is black at 180 over white: 255 * 75 / 255 = 75. HalfRedOverBlue keeps 128 of red
// and 127 of blue.
struct LayerCase {
  const char* name;
  Rgba clear;
  Rgba layer;
  Rgba expected;
};

class ColourLayerAlpha : public RenderFixture, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(ColourLayerAlpha, BlendsOverWhatIsBeneath) {
  const LayerCase& c = GetParam();
  Stage::instance().setClearColor(c.clear);
  ColorLayer* layer = ColorLayer::create(c.layer, {60, 60});
  ASSERT_NE(layer, nullptr);
  layer->setPosition(20, 20);  // frame x 20..80, y 120..180
  scene->addChild(layer);
  draw();
  EXPECT_TRUE(colourNear(pixel(50, 150).value(), c.expected));
  // Ten pixels above the layer and ten to its left, the clear colour must be untouched.
  EXPECT_TRUE(colourNear(pixel(50, 110).value(), c.clear));
  EXPECT_TRUE(colourNear(pixel(10, 150).value(), c.clear));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColourLayerAlpha,
    ::testing::Values(LayerCase{"Opaque", kWhite, {10, 20, 30, 255}, {10, 20, 30, 255}},
                      LayerCase{"PanelBackdrop", kWhite, {0, 0, 0, 180}, {75, 75, 75, 255}},
                      LayerCase{"HalfRedOverBlue", kBlue, {255, 0, 0, 128}, {128, 0, 127, 255}},
                      LayerCase{"Invisible", kWhite, {0, 0, 0, 0}, kWhite}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SpriteRendering, NinePatchKeepsItsCornersAndStretchesTheRest) {
  // 30 x 30: 10-pixel red corners, green edges, blue centre.
  const std::string file = writeImage("panel.png", 30, 30, [](int x, int y) {
    const bool edgeX = x < 10 || x >= 20;
    const bool edgeY = y < 10 || y >= 20;
    if (edgeX && edgeY)
      return kRed;
    if (edgeX || edgeY)
      return kGreen;
    return kBlue;
  });
  Texture* texture = TextureCache::instance().add(file);
  ASSERT_NE(texture, nullptr);
  NinePatchSprite* panel =
      NinePatchSprite::fromFrame(SpriteFrame::create(texture), CapInsets{10, 10, 10, 10});
  ASSERT_NE(panel, nullptr);
  // The corners stay 10 x 10 while the middle grows from 10 x 10 to 70 x 40.
  panel->setPreferredSize({90, 60});
  panel->setAnchorPoint({0, 0});
  panel->setPosition(5, 100);  // frame x 5..95, y 40..100
  scene->addChild(panel);
  draw();
  // (13, 48) is still inside the top-left corner, which ends at x 15, y 50. Stretching the whole
  // picture instead would make that corner 30 x 20 and turn (30, 42) red. The three black points
  // lie just outside the panel.
  const std::vector<PixelCheck> checks{
      {7, 42, kRed},    {13, 48, kRed},   {93, 42, kRed},   {87, 48, kRed},   {7, 98, kRed},
      {93, 98, kRed},   {30, 42, kGreen}, {50, 45, kGreen}, {70, 45, kGreen}, {8, 70, kGreen},
      {92, 70, kGreen}, {50, 95, kGreen}, {25, 60, kBlue},  {50, 70, kBlue},  {75, 80, kBlue},
      {3, 70, kBlack},  {50, 38, kBlack}, {97, 70, kBlack}};
  for (const PixelCheck& check : checks) {
    EXPECT_TRUE(colourNear(pixel(check.x, check.y).value(), check.colour))
        << "at " << check.x << ", " << check.y;
  }
}

struct SeamCase {
  const char* name;
  Size picture;  // a width or height not divisible by 3 puts the patch edges between pixels
  Vec2 origin;   // lower-left corner in design points
  Size size;
  float scale;
};

class NinePatchSeams : public SpriteRendering, public ::testing::WithParamInterface<SeamCase> {};

// Every pixel inside the panel's rounded edges is covered and none outside: adjacent patches
// meet exactly, with no column or row of background between them.
TEST_P(NinePatchSeams, PatchesWithoutInsetsMeetWithoutAGap) {
  const SeamCase& c = GetParam();
  const int pw = static_cast<int>(c.picture.width);
  const int ph = static_cast<int>(c.picture.height);
  Texture* texture = TextureCache::instance().add(
      writeImage("solid.png", pw, ph, [](int, int) { return kWhite; }));
  ASSERT_NE(texture, nullptr);
  // The panel is looked up by this name below, so the frame has to be registered first.
  SpriteFrameCache::instance().addFrame("solid.png", SpriteFrame::create(texture));
  NinePatchSprite* panel = NinePatchSprite::fromFrame("solid.png");
  ASSERT_NE(panel, nullptr);
  panel->setPreferredSize(c.size);
  panel->setAnchorPoint({0, 0});
  panel->setPosition(c.origin);
  panel->setScale(c.scale);
  scene->addChild(panel);
  draw();
  // The panel's edges rounded to whole pixels; right and bottom are the first pixels outside.
  // FractionalPositionAndSize runs across from 7.3 to 90.75, giving columns 7 to 90, and down from
  // 38.1 to 109.4, giving rows 38 to 108.
  const int left = static_cast<int>(std::lround(c.origin.x));
  const int right = static_cast<int>(std::lround(c.origin.x + c.size.width * c.scale));
  const int top = static_cast<int>(std::lround(200 - c.origin.y - c.size.height * c.scale));
  const int bottom = static_cast<int>(std::lround(200 - c.origin.y));
  // Each row is read across its full width, so a gap between columns of patches shows wherever it
  // falls; the three rows pass near the top, through the middle and near the bottom. The loop over
  // x below does the same for gaps between rows.
  for (const int y : {top + 1, (top + bottom) / 2, bottom - 2}) {
    for (int x = left; x < right; ++x) {
      EXPECT_TRUE(colourNear(pixel(x, y).value(), kWhite)) << "at " << x << ", " << y;
    }
    // The pixels just outside are read too, so a new case must keep its panel clear of the frame's
    // border. The present ones reach from column 3 to column 95 of 100.
    EXPECT_TRUE(colourNear(pixel(left - 1, y).value(), kBlack)) << "left of " << left << ", " << y;
    EXPECT_TRUE(colourNear(pixel(right, y).value(), kBlack)) << "right of " << right << ", " << y;
  }
  for (const int x : {left + 1, (left + right) / 2, right - 2}) {
    for (int y = top; y < bottom; ++y) {
      EXPECT_TRUE(colourNear(pixel(x, y).value(), kWhite)) << "at " << x << ", " << y;
    }
    EXPECT_TRUE(colourNear(pixel(x, top - 1).value(), kBlack)) << "above " << x << ", " << top;
    EXPECT_TRUE(colourNear(pixel(x, bottom).value(), kBlack)) << "below " << x << ", " << bottom;
  }
}

// In PictureLargerThanThePanel the outer thirds of a 100 x 100 picture would need about 67 points
// each way, more than the 47.2 x 31.1 panel has, so those patches cannot keep their full size.
INSTANTIATE_TEST_SUITE_P(
    Table, NinePatchSeams,
    ::testing::Values(
        // The dialog's inner background: 560 x 300 stretched to 600 x 140, here a tenth of it.
        SeamCase{"DialogInnerAtATenth", {56, 30}, {10, 100}, {60, 14}, 1},
        SeamCase{"WholePointsThirdsBetweenPixels", {20, 20}, {5, 100}, {90, 61}, 1},
        SeamCase{"FractionalPosition", {20, 20}, {5.5f, 100.25f}, {89, 61}, 1},
        SeamCase{"FractionalPositionAndSize", {25, 17}, {7.3f, 90.6f}, {83.45f, 71.3f}, 1},
        SeamCase{"JustUnderHalves", {31, 29}, {3.49f, 80.49f}, {92.02f, 88.51f}, 1},
        SeamCase{"Scaled", {20, 20}, {4.6f, 50.2f}, {30.3f, 25.7f}, 2.9f},
        SeamCase{"PictureLargerThanThePanel", {100, 100}, {20.7f, 120.3f}, {47.2f, 31.1f}, 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace engine::sdl
