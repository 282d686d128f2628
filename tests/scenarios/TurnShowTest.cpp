// Whose turn it is: the avatar of the seat on turn is ringed, a caption names the seat by colour
// when two or more people play, and a person's turn after a computer's sounds.
#include "engine/render/Label.h"
#include "game/board/GameBoard.h"
#include "game/board/SeatStyle.h"
#include "game/match/GameLayer.h"
#include "game/match/GameScene.h"
#include "game/match/TurnCaption.h"
#include "game/services/ResourceNames.h"
#include "shared/scenario/AppDriver.h"
#include "shared/scenario/GameFlow.h"
#include "shared/scenario/ScreenTour.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>

namespace scenario {
namespace {

class TurnShow : public ::testing::Test {
 protected:
  void launch(const std::array<int, 6>& seats, const std::string& language = "en") {
    open(seats, language);
    ASSERT_TRUE(waitForState(*app, GS_PLAYING, 30));
    board = shownBoard(*app);
    app->seconds(0.2);
  }
  // The match shown, its deal just begun.
  void open(const std::array<int, 6>& seats, const std::string& language = "en") {
    {
      engine::SettingsStore store(dir.file("settings.xml"));
      seedSeats(store, seats);
    }
    LaunchOptions options(dir.file("settings.xml"));
    options.language = language;
    app = std::make_unique<AppDriver>(options, makeGame);
    ASSERT_TRUE(app->launch());
    app->frames(1);
    ASSERT_TRUE(startMatch(*app));
    board = shownBoard(*app);
  }
  TurnCaption* caption() const {
    auto* scene = dynamic_cast<GameScene*>(app->scene());
    return scene ? scene->getGameLayer()->getTurnCaption() : nullptr;
  }
  // Seat indices whose avatar is ringed.
  std::vector<int> ringed() const {
    std::vector<int> seats;
    for (const Player* player : board->getPlayerList())
      if (player->isOnTurn() && player->getTurnRing() && player->getTurnRing()->isVisible())
        seats.push_back(player->getPlayerIndex());
    return seats;
  }
  int seatOnTurn() const { return board->getMatch().seatOnTurn()->seatIndex; }
  engine::Vec2 hole(int x, int y) const {
    return board->getBoardSprite()->toWorld(board->getGridPosition(x, y));
  }
  void personMoves() { ASSERT_TRUE(tapFirstMove(*app)) << "the person has no move"; }
  // Steps until the seat is on turn and waits for its move.
  bool waitForTurnOf(int seat) {
    return app->stepUntil(
        [this, seat] {
          const SeatTurn* turn = board->getMatch().seatOnTurn();
          return turn && turn->seatIndex == seat && turn->state == PS_WAIT_MOVE;
        },
        20);
  }

  engine::test::TempDir dir;
  std::unique_ptr<AppDriver> app;
  GameBoard* board = nullptr;
};

TEST_F(TurnShow, TheAvatarOnTurnIsRingedAndTheRingFollowsTheTurn) {
  launch({PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  EXPECT_EQ(ringed(), std::vector<int>{0});
  personMoves();
  ASSERT_TRUE(waitForTurnOf(3));
  EXPECT_EQ(ringed(), std::vector<int>{3});
  ASSERT_TRUE(waitForTurnOf(0));
  EXPECT_EQ(ringed(), std::vector<int>{0});
}

TEST_F(TurnShow, OnePersonGetsNoCaption) {
  launch({PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  EXPECT_EQ(caption(), nullptr);
}

// While the pieces fly in nobody is on turn yet: the caption names no seat until play begins.
TEST_F(TurnShow, TheCaptionStaysHiddenDuringTheDeal) {
  open({PT_HUMAN, PT_NONE, PT_NONE, PT_HUMAN, PT_NONE, PT_NONE});
  ASSERT_NE(caption(), nullptr);
  ASSERT_NE(board->getGameState(), GS_PLAYING);
  int dealFrames = 0;
  while (board->getGameState() != GS_PLAYING && dealFrames < 1500) {
    EXPECT_FALSE(caption()->isVisible()) << "frame " << dealFrames;
    EXPECT_LT(caption()->shownSeat(), 0) << "frame " << dealFrames;
    if (caption()->isVisible())
      break;
    app->frames(1);
    ++dealFrames;
  }
  ASSERT_EQ(board->getGameState(), GS_PLAYING);
  app->frames(6);
  EXPECT_TRUE(caption()->isVisible());
  EXPECT_EQ(caption()->shownSeat(), 0);
}

// Regression guard for the sound: the person hears that the computer's move is over.
TEST_F(TurnShow, APersonsTurnAfterAComputersPlaysTheYourTurnSound) {
  launch({PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER, PT_NONE, PT_NONE});
  personMoves();
  ASSERT_TRUE(waitForTurnOf(3));
  // Clearing here, with the computer already on turn, leaves only the sounds from its move up to
  // the person's turn. The count must be exactly 1, so a sound played twice fails too.
  app->clearSounds();
  ASSERT_TRUE(waitForTurnOf(0));
  const std::vector<std::string> sounds = app->sounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), res::sound::kHumanPlayer), 1);
}

// The captions as a reader of each language sees them, written out here rather than built as
// the code builds its key, so that a caption naming the wrong seat fails.
struct CaptionCase {
  const char* language;
  std::map<int, std::string> captions;  // by seat
};

class TurnCaptionText : public TurnShow, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(TurnCaptionText, TwoPeopleSeeWhoseTurnItIsByColour) {
  launch({PT_HUMAN, PT_NONE, PT_COMPUTER, PT_HUMAN, PT_NONE, PT_NONE}, GetParam().language);
  ASSERT_NE(caption(), nullptr);
  const auto expectSeat = [&](int seat) {
    EXPECT_TRUE(caption()->isVisible());
    EXPECT_EQ(caption()->shownSeat(), seat);
    EXPECT_EQ(caption()->getLabel()->string(), GetParam().captions.at(seat));
    const engine::Rgb tint = seatTint(seat);
    EXPECT_EQ(caption()->getLabel()->textColor(), (engine::Rgba{tint.r, tint.g, tint.b, 255}));
  };
  expectSeat(0);
  personMoves();
  ASSERT_TRUE(waitForTurnOf(2));
  expectSeat(2);
  ASSERT_TRUE(waitForTurnOf(3));
  expectSeat(3);
  // Inside the screen and between the buttons under the board.
  const engine::Size window = app->windowSize();
  const float width = caption()->getLabel()->contentSize().width * caption()->getLabel()->scale();
  EXPECT_LE(width, 0.5f * window.width + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TurnCaptionText,
    ::testing::Values(
        CaptionCase{"en",
                    {{0, "Red\u2019s turn"}, {2, "Orange\u2019s turn"}, {3, "Green\u2019s turn"}}},
        CaptionCase{
            "ar",
            {{0, "\u062f\u0648\u0631 \u0627\u0644\u0623\u062d\u0645\u0631"},
             {2, "\u062f\u0648\u0631 \u0627\u0644\u0628\u0631\u062a\u0642\u0627\u0644\u064a"},
             {3, "\u062f\u0648\u0631 \u0627\u0644\u0623\u062e\u0636\u0631"}}},
        CaptionCase{"ja", {{0, "赤の番"}, {2, "オレンジの番"}, {3, "緑の番"}}},
        CaptionCase{"ru", {{0, "Ход красных"}, {2, "Ход оранжевых"}, {3, "Ход зелёных"}}},
        CaptionCase{
            "ro",
            {{0, "Roșul la mutare"}, {2, "Portocaliul la mutare"}, {3, "Verdele la mutare"}}}),
    [](const auto& param) { return std::string(param.param.language); });

}  // namespace
}  // namespace scenario
