// The board's touch pointer across two matches, with the match's sheet unloaded in between.
#include <gtest/gtest.h>

#include <string>

#include "engine/backends/sdl/SdlImageDecoder.h"
#include "engine/render/Sprite.h"
#include "game/services/QXTextureManager.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

class PointerAnimationTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    engine::SpriteFrameCache::instance().removeAll();
    headless_.setImageDecoder(&decoder_);
    QXTextureManager::getInstance()->addTextureByPlistFile(res::sheet::kCommon,
                                                           res::sheet::kCommonImage);
  }
  static void loadMatchSheet() {
    QXTextureManager::getInstance()->addTextureByPlistFile(res::sheet::kZelmo,
                                                           res::sheet::kZelmoImage);
  }
  static void unloadMatchSheet() {
    QXTextureManager::getInstance()->removeTextureByPlistFile(res::sheet::kZelmo,
                                                              res::sheet::kZelmoImage);
  }
  // Whether the pointer shows one of the pointer frames that the frame cache holds now.
  static bool showsCurrentFrame(const GameBoard& board) {
    const engine::SpriteFrame* shown = board.getTouchPointer()->spriteFrame();
    for (int i = 0; i < res::frame::kPointerFrameCount; ++i) {
      if (shown == frame("pointer_" + std::to_string(i) + ".png"))
        return true;
    }
    return false;
  }
  engine::sdl::SdlImageDecoder decoder_;
};

TEST_F(PointerAnimationTest, TheNextMatchsPointerShowsNoFrameOfTheSheetTheLastMatchReleased) {
  loadMatchSheet();
  {
    engine::Handle<GameBoard> first(GameBoard::create());
    step(0.4f);
    EXPECT_TRUE(showsCurrentFrame(*first));
  }
  unloadMatchSheet();
  step(0.02f);

  loadMatchSheet();
  TestBoard* second = makeBoard();
  // Through every frame of the pointer's loop.
  for (int i = 0; i < 2 * res::frame::kPointerFrameCount; ++i) {
    step(0.16f);
    EXPECT_TRUE(showsCurrentFrame(*second)) << "after " << i + 1 << " frames of the pointer";
  }
}

}  // namespace
}  // namespace board_test
