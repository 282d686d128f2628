// The board built from the game's own sprite sheets, with real image sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/sdl/SdlImageDecoder.h"
#include "engine/platform/Log.h"
#include "tests/board/BoardFixture.h"

namespace board_test {
namespace {

// Swaps the base fixture's frames for the game's sheets, decoded for real, and gathers the
// warnings logged from then on. A picture the board names but no sheet holds shows up as such a
// warning.
class RealSheetTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // The base fixture's frames would otherwise stand in for ones the sheets lack.
    engine::SpriteFrameCache::instance().removeAll();
    headless_.setImageDecoder(&decoder_);
    // Set before the sheets load, so that warnings from loading count too.
    engine::Log::setSink(
        [this](engine::LogPriority priority, std::string_view, std::string_view message) {
          if (priority >= engine::LogPriority::Warn)
            warnings_.emplace_back(message);
        });
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSheet("res/common.plist"));
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSheet("res/zelmo.plist"));
  }
  void TearDown() override {
    // The sink captures this fixture and must be gone before the fixture is.
    engine::Log::setSink({});
    BoardTest::TearDown();
  }
  engine::sdl::SdlImageDecoder decoder_;
  std::vector<std::string> warnings_;
};

TEST_F(RealSheetTest, EveryPictureTheBoardNamesIsInTheSheets) {
  setSeats({PT_HUMAN, PT_COMPUTER, PT_HUMAN, PT_COMPUTER, PT_HUMAN, PT_COMPUTER});
  TestBoard* board = makeBoard();
  ASSERT_NE(board, nullptr);
  for (int seat = 0; seat < 6; ++seat)
    board->getGridNodes().at(4 * 17 + 4)->showTrack(seat, MD_NONE, 0);
  board->getGridNodes().at(4 * 17 + 4)->showTrack(0, MD_RIGHT, 0);
  step(0.2f);
  // The message after << is evaluated on failure alone, so front() is not called on an empty list.
  EXPECT_TRUE(warnings_.empty()) << warnings_.front();
}

TEST_F(RealSheetTest, EveryHoleLiesOnThePicture) {
  TestBoard* board = makeBoard();
  const engine::Size picture = board->contentSize();
  EXPECT_GT(picture.width, 0);
  for (const auto& [index, grid] : board->getGridNodes()) {
    const engine::Vec2 p = grid->position();
    // A position on the very edge of the picture fails too.
    EXPECT_TRUE(p.x > 0 && p.x < picture.width && p.y > 0 && p.y < picture.height) << index;
  }
}

}  // namespace
}  // namespace board_test
