/*
 * Checks how the animation manager builds frame animations by number from a loaded sheet, when it
 * caches them by name and when it drops them again. The fixture loads the sheet that holds the
 * pointer frames before each test, and unloading it through the texture manager is what makes the
 * cached pointer animation go. Tests therefore compare object identity between the manager's
 * results and the engine's animation and frame caches. A complete animation is cached, while one
 * with missing frames or one built from separate image files is made anew for each request.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/actions/RepeatForever.h"
#include "engine/core/Backends.h"
#include "engine/core/Handle.h"
#include "engine/platform/Files.h"
#include "engine/render/Animation.h"
#include "engine/render/FrameAnimate.h"
#include "engine/render/Sprite.h"
#include "game/services/QXAnimationManager.h"
#include "game/services/QXTextureManager.h"
#include "game/services/ResourceNames.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempDir.h"
#include "tests/services/WidgetsFixture.h"

namespace widgets::test {
namespace {

using res::frame::kPointerAnimation;
using res::frame::kPointerFrameCount;

class AnimationManagerTest : public WidgetsTest {
 protected:
  // The sheet is loaded here so that its frames are in the frame cache before a test first asks
  // for the pointer animation.
  void SetUp() override {
    WidgetsTest::SetUp();
    loadZelmo();
  }
  static void loadZelmo() {
    QXTextureManager::getInstance()->addTextureByPlistFile(res::sheet::kZelmo,
                                                           res::sheet::kZelmoImage);
  }
  static void unloadZelmo() {
    QXTextureManager::getInstance()->removeTextureByPlistFile(res::sheet::kZelmo,
                                                              res::sheet::kZelmoImage);
  }
  static QXAnimationManager* animations() { return QXAnimationManager::getInstance(); }
  // The first call in a test builds and caches the animation; later calls return that same object
  // until the sheet is unloaded.
  static engine::Animation* pointer() {
    return animations()->getAnimationByName(kPointerAnimation, kPointerFrameCount, 0.15f);
  }
};

TEST_F(AnimationManagerTest, ANamedAnimationHasItsNumberedFramesInOrder) {
  engine::Animation* animation = pointer();
  ASSERT_EQ(animation->frames().size(), 4u);
  for (int i = 0; i < kPointerFrameCount; ++i) {
    const std::string name = "pointer_" + std::to_string(i) + ".png";
    // Comparing pointers proves that the animation shares the cached frames instead of holding
    // copies.
    EXPECT_EQ(animation->frames().at(static_cast<std::size_t>(i)),
              engine::SpriteFrameCache::instance().find(name))
        << name;
  }
  EXPECT_FLOAT_EQ(animation->delayPerFrame(), 0.15f);
  EXPECT_EQ(animation->loops(), 1);
  EXPECT_EQ(engine::AnimationCache::instance().find(kPointerAnimation), animation);
}

TEST_F(AnimationManagerTest, TheSecondRequestGetsTheCachedAnimationWhateverItsCountAndDelay) {
  engine::Animation* first = pointer();
  // The lookup goes by name alone, so the count of 2 and the delay of 1.0 are ignored and the
  // animation keeps its four frames.
  EXPECT_EQ(animations()->getAnimationByName(kPointerAnimation, 2, 1.0f), first);
  EXPECT_EQ(first->frames().size(), 4u);
  EXPECT_EQ(animations()->getAnimationByFirstFrameName(res::frame::kPointerFirst, 4, 0.15f), first);
}

TEST_F(AnimationManagerTest, TheFirstFrameNameGivesTheSameAnimationAsItsBaseName) {
  engine::Animation* byFirst =
      animations()->getAnimationByFirstFrameName(res::frame::kPointerFirst, 4, 0.15f);
  EXPECT_EQ(byFirst, pointer());
  // Cut at the last "_" only; a name without one is its own base.
  engine::test::LogCapture log;
  EXPECT_EQ(animations()->getAnimationByFirstFrameName("pointer", 4, 0.15f), byFirst);
}

TEST_F(AnimationManagerTest, ACountOfZeroOrLessGivesAnEmptyAnimationThatIsCached) {
  // The names become "empty0" and "empty-3", so each count gets its own cache entry and the second
  // pass cannot simply find the first one's animation.
  for (const int count : {0, -3}) {
    const std::string name = "empty" + std::to_string(count);
    engine::Animation* animation = animations()->getAnimationByName(name.c_str(), count, 0.1f);
    EXPECT_EQ(animation->frames().size(), 0u);
    EXPECT_EQ(engine::AnimationCache::instance().find(name), animation);
  }
}

TEST_F(AnimationManagerTest, MissingFramesAreLeftOutAndSuchAnAnimationIsNotCached) {
  engine::test::LogCapture log;
  // The sheet has pointer_0 to pointer_3 only.
  engine::Animation* animation = animations()->getAnimationByName(kPointerAnimation, 6, 0.15f);
  // Six frames were asked for and 4 and 5 do not exist, so four remain. The request logs one line,
  // not one for each missing frame.
  EXPECT_EQ(animation->frames().size(), 4u);
  EXPECT_EQ(engine::AnimationCache::instance().find(kPointerAnimation), nullptr);
  EXPECT_EQ(log.lines.size(), 1u);
  // A null name is accepted: it gives an empty animation and one more log line.
  EXPECT_EQ(animations()->getAnimationByName(nullptr, 1, 0.1f)->frames().size(), 0u);
  EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(AnimationManagerTest, FrameNamesAreCutTo63Characters) {
  EXPECT_EQ(QXAnimationManager::frameName("pointer", 3), "pointer_3.png");
  EXPECT_EQ(QXAnimationManager::frameName("a", -1), "a_-1.png");
  const std::string longName(70, 'x');
  // The cut applies to the finished name, so 70 characters leave no room for the number or the
  // extension.
  EXPECT_EQ(QXAnimationManager::frameName(longName, 0), std::string(63, 'x'));
  // 58 characters plus "_12.png" make 65, so the last two are lost and the name ends in ".p".
  EXPECT_EQ(QXAnimationManager::frameName(std::string(58, 'y'), 12),
            std::string(58, 'y') + "_12.p");
}

TEST_F(AnimationManagerTest, ThePointerAnimationIsBuiltAgainAfterItsSheetWasUnloaded) {
  // The handles keep the old animation and frame alive past the unload. Without them the new
  // objects could be given the same addresses, and the inequality checks below would mean nothing.
  engine::Handle<engine::Animation> old(pointer());
  engine::Handle<engine::SpriteFrame> oldFrame(old->frames().at(0));
  unloadZelmo();
  EXPECT_EQ(engine::AnimationCache::instance().find(kPointerAnimation), nullptr);

  // The next match loads the sheet again: its pointer shows the frames loaded now.
  loadZelmo();
  engine::Animation* fresh = pointer();
  EXPECT_NE(fresh, old.get());
  ASSERT_EQ(fresh->frames().size(), 4u);
  EXPECT_EQ(fresh->frames().at(0), engine::SpriteFrameCache::instance().find("pointer_0.png"));
  EXPECT_NE(fresh->frames().at(0)->texture(), oldFrame->texture());
}

TEST_F(AnimationManagerTest, AnAnimationStillRunningWhenItsSheetGoesKeepsPlaying) {
  engine::Scene* scene = runNewScene();
  engine::Sprite* sprite = engine::Sprite::fromFrame(res::frame::kPointerFirst);
  scene->addChild(sprite);
  // The running action has to keep the animation and its frames alive by itself, since the unload
  // takes them out of the caches.
  sprite->runAction(engine::RepeatForever::create(engine::FrameAnimate::create(pointer())));
  unloadZelmo();
  frames(40);
  ASSERT_NE(sprite->spriteFrame(), nullptr);
  // Reading the size goes through the frame to its texture, so both must have survived the unload.
  EXPECT_GT(sprite->spriteFrame()->texture()->pixelSize().width, 0);
}

TEST_F(AnimationManagerTest, AnotherSheetGoingLeavesTheAnimationCached) {
  QXTextureManager::getInstance()->addTextureByPlistFile(res::sheet::kCommon,
                                                         res::sheet::kCommonImage);
  engine::Animation* animation = pointer();
  QXTextureManager::getInstance()->removeTextureByPlistFile(res::sheet::kCommon,
                                                            res::sheet::kCommonImage);
  // Unloading a sheet drops the animations made from its own frames, not the whole animation
  // cache.
  EXPECT_EQ(engine::AnimationCache::instance().find(kPointerAnimation), animation);
}

TEST_F(AnimationManagerTest, AnAnimationCachedByOthersUnderTheSameNameIsLeftAlone) {
  pointer();
  engine::Animation* theirs = engine::Animation::create({}, 0.5f, 1);
  // This replaces the manager's entry under the same name. The unload must compare the cached
  // object with the one the manager made, because going by name alone would remove someone else's
  // animation.
  engine::AnimationCache::instance().add(kPointerAnimation, theirs);
  unloadZelmo();
  EXPECT_EQ(engine::AnimationCache::instance().find(kPointerAnimation), theirs);
}

TEST_F(AnimationManagerTest, AnimationsFromPicturesAreBuiltFromImageFilesAndNotCached) {
  engine::test::TempDir folder;
  const std::string image = engine::files().fullPath(res::image::kGameAge);
  ASSERT_FALSE(image.empty());
  // The copies are named flag_0.png to flag_2.png, the base name plus number that the manager
  // looks for.
  for (int i = 0; i < 3; ++i)
    std::filesystem::copy_file(image, folder.file("flag_" + std::to_string(i) + ".png"));
  const std::string base = folder.file("flag");

  engine::Animation* animation = animations()->getAnimationByNameFromPic(base.c_str(), 3, 0.2f);
  ASSERT_EQ(animation->frames().size(), 3u);
  // Each file gets its own texture even though the three pictures have the same content.
  EXPECT_NE(animation->frames().at(0)->texture(), animation->frames().at(2)->texture());
  EXPECT_FALSE(animation->restoresOriginalFrame());
  EXPECT_EQ(engine::AnimationCache::instance().find(base), nullptr);
  // With nothing cached, the same request builds a second animation.
  EXPECT_NE(animations()->getAnimationByNameFromPic(base.c_str(), 3, 0.2f), animation);
}

}  // namespace
}  // namespace widgets::test
