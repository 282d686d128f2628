#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "engine/core/Backends.h"
#include "engine/core/Stage.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace enginetest {
namespace {

using namespace engine;

class SpriteFrameCacheTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    scratch_ = std::filesystem::path(::testing::TempDir()) / "zelmo-sheets";
    std::filesystem::create_directories(scratch_);
    // One byte is enough: the file has to exist to be found, while its size comes from the
    // decoder's table.
    std::ofstream(scratch_ / "sheet.png") << "x";
    // The fixture folder is listed before the scratch folder; both can hold a sheet.png, and the
    // first test expects the texture from the fixtures.
    headless.files().setSearchPaths({ZELMO_ENGINE_FIXTURES, scratch_.string()});
    headless.setImageDecoder(&decoder_);
  }

  void writeScratch(const std::string& name, const std::string& body) {
    // Opening the stream truncates, so writing the same name again replaces the earlier body.
    std::ofstream(scratch_ / name) << body;
  }

  // Keyed by bare file name, so a sheet.png in either folder counts as 128 by 64.
  FakeImageDecoder decoder_{std::map<std::string, Size>{{"sheet.png", {128, 64}}}};
  std::filesystem::path scratch_;
};

TEST_F(SpriteFrameCacheTest, LoadsFramesWithRectRotationOffsetAndSourceSize) {
  auto& cache = SpriteFrameCache::instance();
  ASSERT_TRUE(cache.addSheet("sheet.plist"));
  EXPECT_EQ(cache.size(), 4u);

  SpriteFrame* plain = cache.find("pointer_1.png");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->rect(), (Rect{{32, 0}, {32, 32}}));
  EXPECT_FALSE(plain->isRotated());
  EXPECT_EQ(plain->texture()->pixelSize(), (Size{128, 64}));
  EXPECT_NE(plain->texture()->fullPath().find("fixtures/sheet.png"), std::string::npos);

  SpriteFrame* turned = cache.find("btn_play.png");
  ASSERT_NE(turned, nullptr);
  EXPECT_TRUE(turned->isRotated());
  EXPECT_EQ(turned->offset(), (Vec2{2, -3}));
  EXPECT_EQ(turned->originalSize(), (Size{30, 40}));
  // The trimmed picture is 20 by 30 upright; stored turned, it covers 30 by 20 in the texture.
  EXPECT_EQ(turned->textureRegion(), (Rect{{96, 0}, {30, 20}}));
  // The trimmed picture is centred in the original size and then moved by the offset: x = (30 -
  // 20) / 2 + 2 = 7 and y = (40 - 30) / 2 - 3 = 2.
  EXPECT_EQ(turned->trimmedDestination(), (Rect{{7, 2}, {20, 30}}));
  EXPECT_EQ(plain->texture(), turned->texture()) << "one texture per sheet image";
}

TEST_F(SpriteFrameCacheTest, SpriteTakesItsSizeFromTheFrame) {
  SpriteFrameCache::instance().addSheet("sheet.plist");
  Sprite* sprite = Sprite::fromFrame("btn_play.png");
  ASSERT_NE(sprite, nullptr);
  // The size is the untrimmed 30 by 40, not the 20 by 30 left after trimming, so trimming does not
  // shift the layout.
  EXPECT_EQ(sprite->contentSize(), (Size{30, 40}));
  EXPECT_EQ(sprite->anchorPoint(), (Vec2{0.5f, 0.5f}));
  EXPECT_TRUE(sprite->setSpriteFrame("pointer_0.png"));
  EXPECT_EQ(sprite->contentSize(), (Size{32, 32}));
  EXPECT_FALSE(sprite->setSpriteFrame("missing.png"));
  EXPECT_EQ(Sprite::fromFrame("missing.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetRemovesItsFramesOnly) {
  auto& cache = SpriteFrameCache::instance();
  ASSERT_TRUE(cache.addSheet("sheet.plist"));
  // This frame uses the same image as the sheet but is added by hand, so removing the sheet must
  // not take it along.
  Handle<SpriteFrame> own(SpriteFrame::create(TextureCache::instance().add("sheet.png")));
  cache.addFrame("own.png", own.get());
  Sprite* sprite = Sprite::fromFrame("pointer_0.png");
  cache.removeSheet("sheet.plist");
  EXPECT_EQ(cache.find("pointer_0.png"), nullptr);
  EXPECT_EQ(cache.find("btn_play.png"), nullptr);
  EXPECT_NE(cache.find("own.png"), nullptr);
  EXPECT_FALSE(cache.hasSheet("sheet.plist"));
  EXPECT_NE(sprite->spriteFrame(), nullptr) << "a sprite keeps the frame it shows";
  EXPECT_TRUE(cache.addSheet("sheet.plist"));
  EXPECT_NE(cache.find("pointer_0.png"), nullptr);
}

// Builds a sheet with a single frame "a.png". Both arguments go into the XML unescaped, which lets
// a case add further keys after the rectangle.
std::string sheetWith(const std::string& frameBody, const std::string& metadata = "sheet.png") {
  return "<?xml version=\"1.0\"?><plist "
         "version=\"1.0\"><dict><key>frames</key><dict><key>a.png</key><dict>" +
         frameBody + "</dict></dict><key>metadata</key><dict><key>textureFileName</key><string>" +
         metadata + "</string></dict></dict></plist>";
}

TEST_F(SpriteFrameCacheTest, MalformedSheetsLoadNothing) {
  const std::string good = "<key>frame</key><string>{{0,0},{8,8}}</string>";
  // Two cases hang on the 128 by 64 texture. 120 + 16 = 136 passes its right edge. The 70 by 10
  // frame would fit upright, but turned it is 70 high and passes 64, so the bounds check has to
  // swap the sides first.
  const struct {
    const char* name;
    std::string body;
  } cases[] = {
      {"not xml", "{{{ garbage"},
      {"no frames dictionary", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict/></plist>"},
      {"frames is an array",
       "<plist version=\"1.0\"><dict><key>frames</key><array/></dict></plist>"},
      {"rectangle with three numbers", sheetWith("<key>frame</key><string>{{0,0},{8}}</string>")},
      {"rectangle with words", sheetWith("<key>frame</key><string>{{a,b},{c,d}}</string>")},
      {"unbalanced braces", sheetWith("<key>frame</key><string>{{0,0},{8,8}</string>")},
      {"negative size", sheetWith("<key>frame</key><string>{{0,0},{-8,8}}</string>")},
      {"outside the texture", sheetWith("<key>frame</key><string>{{120,0},{16,16}}</string>")},
      {"rotated outside the texture", sheetWith("<key>frame</key><string>{{0,0},{70,10}}</string>"
                                                "<key>rotated</key><true/>")},
      {"no rectangle", sheetWith("<key>offset</key><string>{0,0}</string>")},
      {"bad offset", sheetWith(good + "<key>offset</key><string>{0}</string>")},
      {"texture outside the folder", sheetWith(good, "../sheet.png")},
      {"absolute texture path", sheetWith(good, "/etc/passwd")},
      {"texture missing", sheetWith(good, "nothing.png")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One name serves every case, which works because a refused sheet is not recorded as loaded
    // and the next addSheet reads the file afresh.
    writeScratch("broken.plist", c.body);
    EXPECT_FALSE(SpriteFrameCache::instance().addSheet("broken.plist"));
    EXPECT_EQ(SpriteFrameCache::instance().size(), 0u);
    EXPECT_FALSE(SpriteFrameCache::instance().hasSheet("broken.plist"));
  }
  // Counter-check: the same builder with an intact body loads, so the refusals above come from the
  // defect in each case and not from the template.
  writeScratch("fine.plist", sheetWith(good));
  EXPECT_TRUE(SpriteFrameCache::instance().addSheet("fine.plist"));
  EXPECT_EQ(SpriteFrameCache::instance().size(), 1u);
}

TEST_F(SpriteFrameCacheTest, MissingSheetOrImageLoadsNothing) {
  EXPECT_FALSE(SpriteFrameCache::instance().addSheet("res/none.plist"));
  EXPECT_EQ(Sprite::fromFile("bgs/none.png"), nullptr);
  // A failed load must not leave an empty texture entry behind.
  EXPECT_EQ(TextureCache::instance().size(), 0u);
}

TEST_F(SpriteFrameCacheTest, TextureCacheLoadsEachFileOnce) {
  Texture* first = TextureCache::instance().add("sheet.png");
  ASSERT_NE(first, nullptr);
  // Compares pointers: the second request has to return the same object, not an equal one.
  EXPECT_EQ(TextureCache::instance().add("sheet.png"), first);
  Sprite* sprite = Sprite::fromFile("sheet.png");
  ASSERT_NE(sprite, nullptr);
  // Made straight from an image, the sprite's frame spans the whole texture.
  EXPECT_EQ(sprite->contentSize(), (Size{128, 64}));
  EXPECT_EQ(sprite->spriteFrame()->texture(), first);
  TextureCache::instance().remove("sheet.png");
  EXPECT_EQ(TextureCache::instance().find("sheet.png"), nullptr);
}

// What a scene left behind goes; what a sprite or a sheet's frame still shows stays.
TEST_F(SpriteFrameCacheTest, UnusedTexturesGoAndUsedOnesStay) {
  writeScratch("other.png", "x");
  FakeImageDecoder both{
      std::map<std::string, Size>{{"sheet.png", {128, 64}}, {"other.png", {8, 8}}}};
  headless.setImageDecoder(&both);
  Handle<Sprite> shown(Sprite::fromFile("sheet.png"));
  ASSERT_NE(TextureCache::instance().add("other.png"), nullptr);
  ASSERT_EQ(TextureCache::instance().size(), 2u);
  EXPECT_EQ(TextureCache::instance().removeUnused(), 1u);
  EXPECT_EQ(TextureCache::instance().find("other.png"), nullptr);
  EXPECT_NE(TextureCache::instance().find("sheet.png"), nullptr);
  headless.setImageDecoder(&decoder_);
}

// With the host's handler on a scene change, the image only the old scene showed is gone
// when the new scene draws its first frame, and the new scene's image is loaded.
TEST_F(SpriteFrameCacheTest, OldScenesImageGoesBeforeTheNewSceneDraws) {
  writeScratch("other.png", "x");
  FakeImageDecoder both{
      std::map<std::string, Size>{{"sheet.png", {128, 64}}, {"other.png", {8, 8}}}};
  headless.setImageDecoder(&both);
  Scene* menu = Scene::create();
  menu->addChild(Sprite::fromFile("sheet.png"));
  Stage::instance().run(menu);
  frames(1);
  struct Watching : RecordingRenderer {
    bool sheetHeld = true;
    void beginFrame(Rgba color) override {
      RecordingRenderer::beginFrame(color);
      sheetHeld = TextureCache::instance().find("sheet.png") != nullptr;
    }
  } renderer;
  Stage::instance().setSceneGoneHandler([] { TextureCache::instance().removeUnused(); });
  Stage::instance().setRenderer(&renderer);
  Scene* match = Scene::create();
  match->addChild(Sprite::fromFile("other.png"));
  Stage::instance().replaceScene(match);
  frames(1);
  Stage::instance().setRenderer(nullptr);
  Stage::instance().setSceneGoneHandler(nullptr);
  EXPECT_EQ(renderer.frames, 1);
  EXPECT_FALSE(renderer.sheetHeld);
  EXPECT_NE(TextureCache::instance().find("other.png"), nullptr);
  headless.setImageDecoder(&decoder_);
}

}  // namespace
}  // namespace enginetest
