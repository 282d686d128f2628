/*
 * Checks that the texture registry counts the owners of a sheet or image by key and keeps it
 * loaded until the last one lets go, and that a sprite stays drawable after its sheet is unloaded.
 * Every successful add needs a removal with the same key. The results are read from the engine's
 * shared frame and texture caches as well as from the registry. SheetOwner ties an add and its
 * removal to the life of a node, and the drawing tests compare the centre pixel before and after
 * the unload.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/backends/sdl/OffscreenTarget.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "game/services/QXTextureManager.h"
#include "game/services/ResourceNames.h"
#include "tests/platform/LogCapture.h"
#include "tests/services/WidgetsFixture.h"

namespace widgets::test {
namespace {

using TextureManagerTest = WidgetsTest;

engine::SpriteFrameCache& frameCache() {
  return engine::SpriteFrameCache::instance();
}

// True only if the sheet is registered, one of its frames is found and its picture is in the
// texture cache. A false result does not tell which part is gone, so the first test checks the
// three one by one after the unload.
bool sheetLoaded() {
  return frameCache().hasSheet(res::sheet::kCommon) &&
         frameCache().find(res::frame::kIconBtnBg) != nullptr &&
         engine::TextureCache::instance().find(res::sheet::kCommonImage) != nullptr;
}

TEST_F(TextureManagerTest, ASheetIsUnloadedOnlyWhenItsLastOwnerLetsGo) {
  QXTextureManager* textures = QXTextureManager::getInstance();
  textures->addTextureByPlistFile(res::sheet::kCommon, res::sheet::kCommonImage);
  textures->addTextureByPlistFile(res::sheet::kCommon, res::sheet::kCommonImage);
  EXPECT_EQ(textures->getRefCount(res::sheet::kCommon), 2);
  EXPECT_TRUE(sheetLoaded());

  // The count falls from 2 to 1, which must not unload anything.
  textures->removeTextureByPlistFile(res::sheet::kCommon, res::sheet::kCommonImage);
  EXPECT_EQ(textures->getRefCount(res::sheet::kCommon), 1);
  EXPECT_TRUE(sheetLoaded());

  textures->removeTextureByPlistFile(res::sheet::kCommon, res::sheet::kCommonImage);
  // At zero the record itself goes, not just its count.
  EXPECT_FALSE(textures->hasKey(res::sheet::kCommon));
  EXPECT_FALSE(frameCache().hasSheet(res::sheet::kCommon));
  EXPECT_EQ(frameCache().find(res::frame::kIconBtnBg), nullptr);
  EXPECT_EQ(engine::TextureCache::instance().find(res::sheet::kCommonImage), nullptr);

  // A later owner loads it again.
  textures->addTextureByPlistFile(res::sheet::kCommon, res::sheet::kCommonImage);
  EXPECT_EQ(textures->getRefCount(res::sheet::kCommon), 1);
  EXPECT_TRUE(sheetLoaded());
}

TEST_F(TextureManagerTest, AnImageIsCountedLikeASheet) {
  QXTextureManager* textures = QXTextureManager::getInstance();
  textures->addTextureByImgFile(res::image::kMenuBg);
  textures->addTextureByImgFile(res::image::kMenuBg);
  textures->removeTextureByImgFile(res::image::kMenuBg);
  // One of the two adds is still open here, so the picture has to be in the cache.
  EXPECT_NE(engine::TextureCache::instance().find(res::image::kMenuBg), nullptr);
  textures->removeTextureByImgFile(res::image::kMenuBg);
  EXPECT_EQ(engine::TextureCache::instance().find(res::image::kMenuBg), nullptr);
  EXPECT_FALSE(textures->hasKey(res::image::kMenuBg));
}

TEST_F(TextureManagerTest, KeysAreCountedApart) {
  QXTextureManager* textures = QXTextureManager::getInstance();
  textures->addTextureByPlistFile(res::sheet::kCommon, res::sheet::kCommonImage);
  textures->addTextureByPlistFile(res::sheet::kZelmo, res::sheet::kZelmoImage);
  // This sheet goes from 1 to 0 and is unloaded, while the other keeps its own count.
  textures->removeTextureByPlistFile(res::sheet::kZelmo, res::sheet::kZelmoImage);
  EXPECT_TRUE(sheetLoaded());
  EXPECT_FALSE(frameCache().hasSheet(res::sheet::kZelmo));
}

TEST_F(TextureManagerTest, RemovingAKeyThatWasNeverAddedDoesNothing) {
  QXTextureManager* textures = QXTextureManager::getInstance();
  textures->addTextureByPlistFile(res::sheet::kCommon, res::sheet::kCommonImage);
  // Neither this key nor the empty one below has a record, so both calls must leave the existing
  // count at 1.
  textures->removeTextureByKey(res::sheet::kZelmo);
  textures->removeTextureByImgFile("");
  EXPECT_EQ(textures->getRefCount(res::sheet::kCommon), 1);
  EXPECT_TRUE(sheetLoaded());
}

TEST_F(TextureManagerTest, NamesThatLoadNothingGiveARecordOfCountZeroThatOneRemovalForgets) {
  engine::test::LogCapture log;
  QXTextureManager* textures = QXTextureManager::getInstance();
  for (const std::string name : {"", "res/no_such_picture.png"}) {
    SCOPED_TRACE(name);
    textures->addTextureByImgFile(name);
    EXPECT_TRUE(textures->hasKey(name));
    // A failed load still leaves a record, so hasKey is true although nothing is held. The removal
    // then erases the record instead of counting down to -1.
    EXPECT_EQ(textures->getRefCount(name), 0);
    textures->removeTextureByImgFile(name);
    EXPECT_FALSE(textures->hasKey(name));
  }
  textures->addTextureByPlistFile("res/no_such_sheet.plist", "res/no_such_sheet.png");
  EXPECT_EQ(textures->getRefCount("res/no_such_sheet.plist"), 0);
  // The picture's name is left empty, unlike in the add: the record is found by the sheet's name
  // alone.
  textures->removeTextureByPlistFile("res/no_such_sheet.plist", "");
  EXPECT_FALSE(textures->hasKey("res/no_such_sheet.plist"));
  EXPECT_FALSE(log.lines.empty());
}

TEST_F(TextureManagerTest, ReleasingTheRegistryUnloadsWhatItHeld) {
  QXTextureManager::getInstance()->addTextureByPlistFile(res::sheet::kCommon,
                                                         res::sheet::kCommonImage);
  // The add above has no removal of its own, so the release has to do the unloading.
  QXTextureManager::releaseInstance();
  EXPECT_FALSE(frameCache().hasSheet(res::sheet::kCommon));
  // getInstance makes a new registry here, which must not know the old key.
  EXPECT_FALSE(QXTextureManager::getInstance()->hasKey(res::sheet::kCommon));
}

// Stands for a screen or panel: it needs the sheet from its construction to its destruction.
class SheetOwner : public engine::Node {
 public:
  static SheetOwner* create() { return engine::createAutoreleased(new SheetOwner()); }
  // Works on a finished object, so the constructor has already loaded the sheet when the frame is
  // looked up.
  bool init() override {
    addChild(engine::Sprite::fromFrame(res::frame::kIconBtnBg));
    return true;
  }

 protected:
  // A constructed object is destroyed whether or not init succeeds, so adding here keeps the add
  // and the destructor's removal in balance.
  SheetOwner() {
    QXTextureManager::getInstance()->addTextureByPlistFile(res::sheet::kCommon,
                                                           res::sheet::kCommonImage);
  }
  // Runs before the node base lets go of the children, so the sprite is still alive here.
  ~SheetOwner() override {
    QXTextureManager::getInstance()->removeTextureByPlistFile(res::sheet::kCommon,
                                                              res::sheet::kCommonImage);
  }
};

TEST_F(TextureManagerTest, TwoPanelsSharingASheetKeepItUntilBothAreGone) {
  engine::Scene* scene = runNewScene();
  SheetOwner* first = SheetOwner::create();
  SheetOwner* second = SheetOwner::create();
  scene->addChild(first);
  scene->addChild(second);
  EXPECT_EQ(QXTextureManager::getInstance()->getRefCount(res::sheet::kCommon), 2);
  first->removeFromParent();
  // Lets the engine free what was autoreleased, so that the panel's destructor has run before the
  // sheet is checked.
  frames(1);
  EXPECT_TRUE(sheetLoaded());
  second->removeFromParent();
  frames(1);
  EXPECT_FALSE(frameCache().hasSheet(res::sheet::kCommon));
}

// Background of the drawing tests and also the answer when no pixel can be read, so any other
// colour means that something was drawn.
constexpr engine::Rgba kClear{255, 0, 255, 255};

// The pixel at the centre of the frame, drawn with the software renderer.
engine::Rgba centrePixel() {
  // The target is made from the stage, so the frame size and the clear colour have to be set
  // before this function is called.
  engine::sdl::OffscreenTarget target(engine::Stage::instance());
  EXPECT_TRUE(target.ok());
  EXPECT_TRUE(target.draw(engine::Stage::instance()));
  return target.pixel(target.width() / 2, target.height() / 2).value_or(kClear);
}

TEST_F(TextureManagerTest, ASheetReleasedWhileItsSpriteIsStillInTheTreeLeavesTheSpriteDrawable) {
  engine::Stage::instance().setFrameSize({150, 267});
  engine::Stage::instance().setClearColor(kClear);
  engine::Scene* scene = runNewScene();
  QXTextureManager* textures = QXTextureManager::getInstance();
  textures->addTextureByPlistFile(res::sheet::kCommon, res::sheet::kCommonImage);
  engine::Sprite* sprite = engine::Sprite::fromFrame(res::frame::kIconBtnBg);
  ASSERT_NE(sprite, nullptr);
  // Enlarged and placed at the middle of the window, the sprite covers the one pixel that is read.
  sprite->setScale(8);
  sprite->setPosition(375, 667);
  scene->addChild(sprite);
  const engine::Rgba before = centrePixel();
  // Without this, two empty frames would compare as equal and the last check would pass with no
  // sprite drawn.
  ASSERT_NE(before, kClear);

  textures->removeTextureByPlistFile(res::sheet::kCommon, res::sheet::kCommonImage);
  ASSERT_FALSE(frameCache().hasSheet(res::sheet::kCommon));
  frames(1);
  // The cache has let go of the sheet, yet the sprite has to show the same picture as before.
  EXPECT_EQ(centrePixel(), before);
}

TEST_F(TextureManagerTest, AScreenThatReleasesItsSheetInItsDestructorOutlivesNoTexture) {
  engine::Stage::instance().setFrameSize({150, 267});
  engine::Stage::instance().setClearColor(kClear);
  engine::Scene* scene = runNewScene();
  SheetOwner* screen = SheetOwner::create();
  scene->addChild(screen);
  // The first child is the sprite that init added, which makes the cast valid.
  engine::Sprite* sprite = static_cast<engine::Sprite*>(screen->children().at(0));
  sprite->setScale(8);
  sprite->setPosition(375, 667);
  const engine::Rgba before = centrePixel();
  ASSERT_NE(before, kClear);

  // The screen goes (its destructor releases the sheet first, then its children go), while a
  // sprite of it is moved on to the next screen and drawn there.
  engine::Handle<engine::Node> kept(sprite);
  screen->removeFromParent();
  frames(1);
  // Proves that the screen's destructor has run; only then does the drawing below use a sprite
  // whose sheet is gone.
  ASSERT_FALSE(frameCache().hasSheet(res::sheet::kCommon));
  kept->removeFromParent();
  scene->addChild(kept.get());
  EXPECT_EQ(centrePixel(), before);
}

}  // namespace
}  // namespace widgets::test
