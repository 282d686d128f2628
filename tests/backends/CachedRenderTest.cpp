#include "RenderFixture.h"

#include "engine/render/CachedNode.h"
#include "engine/render/Sprite.h"

namespace engine::sdl {
namespace {

using namespace ::engine::sdl::testing;

Rgba red(int, int) {
  return kRed;
}

Rgba white(int, int) {
  return kWhite;
}

// A cached node over the whole frame: a red picture, a white 20 x 20 square in its middle,
// and a board (a white square too) whose children are live.
class CachedRendering : public RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    cached = CachedNode::create({100, 200});
    scene->addChild(cached);
    Sprite* back = Sprite::fromFile(writeImage("red.png", 100, 200, red));
    ASSERT_NE(back, nullptr);
    back->setAnchorPoint({0, 0});
    cached->addChild(back);
    const std::string square = writeImage("white.png", 20, 20, white);
    middle = Sprite::fromFile(square);
    middle->setPosition(50, 100);
    cached->addChild(middle);
    board = Sprite::fromFile(square);
    board->setPosition(20, 20);
    board->setChildrenLive(true);
    cached->addChild(board);
    piece = Sprite::fromFile(square);
    piece->setScale(0.5f);
    piece->setColor({0, 0, 255});
    board->addChild(piece);
  }

  CachedNode* cached = nullptr;
  Sprite* middle = nullptr;
  Sprite* board = nullptr;
  Sprite* piece = nullptr;
};

TEST_F(CachedRendering, ThePictureShowsTheSubtreeAndLiveChildrenOverIt) {
  EXPECT_TRUE(colourNear(drawnPixel(5, 5), kRed, 0));
  EXPECT_TRUE(colourNear(drawnPixel(50, 100), kWhite, 0));
  // The board's square at design (20, 20) is frame row 180; its piece covers its lower left.
  EXPECT_TRUE(colourNear(drawnPixel(27, 177), kWhite, 0));
  EXPECT_TRUE(colourNear(drawnPixel(12, 187), kBlue, 0));
  EXPECT_NE(cached->picture(), nullptr);
}

TEST_F(CachedRendering, AChangeBelowShowsAtTheNextFrame) {
  draw();
  const BackendData* first = cached->picture();
  middle->setColor({0, 255, 0});
  EXPECT_TRUE(colourNear(drawnPixel(50, 100), kGreen, 0));
  EXPECT_EQ(cached->picture(), first) << "the same texture is drawn again";
}

TEST_F(CachedRendering, ALivePieceMovesWithoutANewPicture) {
  draw();
  piece->setPosition(20, 20);
  EXPECT_FALSE(cached->isDirty());
  EXPECT_TRUE(colourNear(drawnPixel(12, 187), kWhite, 0));
  EXPECT_TRUE(colourNear(drawnPixel(30, 170), kBlue, 0));
}

TEST_F(CachedRendering, APictureOfPartOfTheFrameCutsOffWhatLiesOutside) {
  cached->setContentSize({50, 50});
  cached->setPosition(10, 20);
  // Design (10..60, 20..70) is frame columns 10..60 and rows 130..180.
  EXPECT_TRUE(colourNear(drawnPixel(11, 178), kRed, 0));
  EXPECT_TRUE(colourNear(drawnPixel(58, 131), kRed, 0));
  EXPECT_TRUE(colourNear(drawnPixel(5, 178), kBlack, 0));
  EXPECT_TRUE(colourNear(drawnPixel(50, 100), kBlack, 0)) << "the middle square is outside";
  EXPECT_TRUE(colourNear(drawnPixel(70, 150), kBlack, 0));
}

}  // namespace
}  // namespace engine::sdl
