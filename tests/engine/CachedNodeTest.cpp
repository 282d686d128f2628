#include <functional>
#include <memory>

#include "TestSupport.h"
#include "engine/render/CachedNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

namespace enginetest {
namespace {

using namespace engine;

// Keeps pictures: writes "picture" when one is made and counts the draws that went into it
// and the times one was shown.
class PictureRenderer : public RecordingRenderer {
 public:
  int made = 0;
  int shown = 0;
  int drawnIntoPicture = 0;
  bool inPicture = false;

  bool beginPicture(std::unique_ptr<BackendData>& picture, const Rect&) override {
    // A picture that already exists is filled again, so made counts the fillings and not the
    // objects.
    if (!picture)
      picture = std::make_unique<BackendData>();
    ++made;
    inPicture = true;
    return true;
  }
  void endPicture() override { inPicture = false; }
  bool showPicture(const BackendData* picture) override {
    // A null picture is neither counted nor reported as shown.
    shown += picture != nullptr ? 1 : 0;
    return picture != nullptr;
  }
  void drawTexturedQuad(const TexturedQuad& quad) override {
    // Quads drawn between beginPicture and endPicture are counted here and still go on to the base
    // class, so quads holds them as well in a frame that makes a picture.
    drawnIntoPicture += inPicture ? 1 : 0;
    RecordingRenderer::drawTexturedQuad(quad);
  }
};

// A scene with a cached node that holds a picture and a board with a piece on it; the board
// keeps its children live.
class CachedNodeTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    texture_ = new Texture("/fake/sheet.png", {64, 64});
    frameA_ = SpriteFrame::create(texture_, Rect{{0, 0}, {32, 32}}, false, {0, 0}, {32, 32});
    // This frame starts at x 32 of the sheet and frameA_ at x 0, so the source origin of a
    // recorded quad tells which of the two was drawn.
    frameB_ = SpriteFrame::create(texture_, Rect{{32, 0}, {32, 32}}, false, {0, 0}, {32, 32});
    scene = runNewScene();
    cached = CachedNode::create({100, 200});
    scene->addChild(cached);
    picture = Sprite::fromFrame(frameA_.get());
    cached->addChild(picture);
    board = Sprite::fromFrame(frameA_.get());
    // The board itself goes into the picture, but its children are drawn anew over it in each
    // frame.
    board->setChildrenLive(true);
    cached->addChild(board);
    piece = Sprite::fromFrame(frameB_.get());
    board->addChild(piece);
    // Makes the first picture and leaves the node not dirty; the tests count on from made 1 and
    // shown 1.
    drawFrameInto(renderer);
  }
  void TearDown() override {
    StageTest::TearDown();
    // Gives up the reference that came with new in SetUp.
    texture_->release();
  }

 public:
  // Public, like the fields below, because the lambdas of the change table are not members of the
  // fixture and one of them has to draw a frame.
  void frame() { drawFrameInto(renderer); }

  PictureRenderer renderer;
  Scene* scene = nullptr;
  CachedNode* cached = nullptr;
  Sprite* picture = nullptr;
  Sprite* board = nullptr;
  Sprite* piece = nullptr;

 private:
  Texture* texture_ = nullptr;
  Handle<SpriteFrame> frameA_;
  Handle<SpriteFrame> frameB_;
};

TEST_F(CachedNodeTest, TheFirstFrameMakesThePictureAndLaterOnesShowIt) {
  EXPECT_EQ(renderer.made, 1);
  EXPECT_EQ(renderer.drawnIntoPicture, 2) << "the picture and the board, not the piece";
  EXPECT_FALSE(cached->isDirty());
  drawFrameInto(renderer);
  drawFrameInto(renderer);
  EXPECT_EQ(renderer.made, 1);
  // One showing from SetUp and two from the frames above: the frame that makes the picture also
  // shows it.
  EXPECT_EQ(renderer.shown, 3);
  // Each frame shows the live piece over the picture.
  ASSERT_EQ(renderer.quads.size(), 1u);
  // Only the piece uses the frame that starts at x 32.
  EXPECT_EQ(renderer.quads[0].source.origin.x, 32);
}

// One edit to the fixture's scene and whether the next frame must make the picture again. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ChangeCase {
  const char* name;
  std::function<void(CachedNodeTest&)> change;
  bool makesAgain;
};

class CachedNodeChange : public CachedNodeTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CachedNodeChange, MakesThePictureAgainOnlyWhenWhatItShowsChanged) {
  GetParam().change(*this);
  // Only the cases that keep the picture are checked before the draw. For the others it stays open
  // whether the edit marks the node at once or is noticed while drawing; the count below settles
  // it.
  if (!GetParam().makesAgain) {
    EXPECT_FALSE(cached->isDirty());
  }
  drawFrameInto(renderer);
  EXPECT_EQ(renderer.made, GetParam().makesAgain ? 2 : 1);
  EXPECT_FALSE(cached->isDirty());
}

using T = CachedNodeTest;
INSTANTIATE_TEST_SUITE_P(
    Changes, CachedNodeChange,
    ::testing::Values(
        ChangeCase{"Nothing", [](T&) {}, false},
        ChangeCase{"Position", [](T& f) { f.picture->setPosition(3, 4); }, true},
        ChangeCase{"Scale", [](T& f) { f.picture->setScale(2); }, true},
        ChangeCase{"Rotation", [](T& f) { f.picture->setRotation(30); }, true},
        ChangeCase{"Anchor",
                   [](T& f) {
                     f.picture->setAnchorPoint({0, 0});
                   },
                   true},
        ChangeCase{"Hidden", [](T& f) { f.picture->setVisible(false); }, true},
        ChangeCase{"Colour",
                   [](T& f) {
                     f.picture->setColor({1, 2, 3});
                   },
                   true},
        ChangeCase{"Opacity", [](T& f) { f.picture->setOpacity(9); }, true},
        ChangeCase{"ZOrder", [](T& f) { f.picture->setLocalZOrder(5); }, true},
        ChangeCase{"Frame", [](T& f) { f.picture->setSpriteFrame(f.piece->spriteFrame()); }, true},
        ChangeCase{"ChildAdded", [](T& f) { f.picture->addChild(Node::create()); }, true},
        ChangeCase{"Removed", [](T& f) { f.picture->removeFromParent(); }, true},
        ChangeCase{"GrandchildMoved",
                   [](T& f) {
                     Node* under = Node::create();
                     f.picture->addChild(under);
                     f.frame();
                     f.renderer.made = 1;
                     under->setPosition(1, 1);
                   },
                   true},
        // A new text of the same size changes no geometry, only the letters.
        ChangeCase{"LabelTextOfTheSameSize",
                   [](T& f) {
                     Label* label = Label::create("12", "", 20);
                     f.picture->addChild(label);
                     f.frame();
                     f.renderer.made = 1;
                     const Size before = label->contentSize();
                     label->setString("34");
                     EXPECT_EQ(label->contentSize(), before);
                   },
                   true},
        ChangeCase{"BoardMoved", [](T& f) { f.board->setPosition(5, 5); }, true},
        // What stands on a board with live children is drawn every frame, not kept.
        ChangeCase{"PieceMoved", [](T& f) { f.piece->setPosition(5, 5); }, false},
        ChangeCase{"PieceRemoved", [](T& f) { f.piece->removeFromParent(); }, false},
        ChangeCase{"PieceAdded", [](T& f) { f.board->addChild(Node::create()); }, false},
        // The picture was made for where the node stood and how it was tinted.
        ChangeCase{"CachedNodeMoved", [](T& f) { f.cached->setPosition(1, 0); }, true},
        ChangeCase{"SceneMoved", [](T& f) { f.scene->setPosition(0, 1); }, true},
        ChangeCase{"CascadedOpacity",
                   [](T& f) {
                     f.scene->setPassOpacity(true);
                     f.scene->setOpacity(100);
                   },
                   true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CachedNodeTest, ARendererWithoutPicturesDrawsTheWholeSubtreeEveryFrame) {
  RecordingRenderer plain;
  drawFrameInto(plain);
  // The picture, the board and the piece. The second frame gives 3 again and not 6, because the
  // list holds the quads of the latest frame only.
  EXPECT_EQ(plain.quads.size(), 3u);
  drawFrameInto(plain);
  EXPECT_EQ(plain.quads.size(), 3u);
}

TEST_F(CachedNodeTest, ACachedNodeInsideAnotherIsDrawnIntoTheOuterPicture) {
  CachedNode* inner = CachedNode::create({10, 10});
  inner->addChild(Sprite::fromFrame(piece->spriteFrame()));
  picture->addChild(inner);
  drawFrameInto(renderer);
  // One from SetUp and one because the outer subtree changed; a picture for the inner node would
  // have made it 3.
  EXPECT_EQ(renderer.made, 2) << "only the outer one makes a picture, again";
  EXPECT_EQ(inner->picture(), nullptr);
}

TEST_F(CachedNodeTest, AHiddenCachedNodeShowsNothing) {
  cached->setVisible(false);
  drawFrameInto(renderer);
  // The one showing is from SetUp. The live piece is left out too, so no quads remain.
  EXPECT_EQ(renderer.shown, 1);
  EXPECT_TRUE(renderer.quads.empty());
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A cached node off the stage keeps no frame of pixels; back on it, it draws a picture again.
TEST_F(CachedNodeTest, PictureGoesWhenTheNodeLeavesTheStage) {
  ASSERT_NE(cached->picture(), nullptr);
  Handle<CachedNode> keep(cached);
  cached->removeFromParent(false);
  EXPECT_EQ(cached->picture(), nullptr);
  scene->addChild(cached);
  const int made = renderer.made;
  frame();
  EXPECT_EQ(renderer.made, made + 1);
  EXPECT_NE(cached->picture(), nullptr);
}

}  // namespace
}  // namespace enginetest
