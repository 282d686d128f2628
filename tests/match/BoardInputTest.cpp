#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/TouchListener.h"
#include "game/board/LastMoveMarks.h"
#include "tests/match/MatchFixture.h"
#include "tests/match/MatchPositions.h"

namespace match_test {
namespace {

// Seat 0 human against seat 3 computer; the human moves first.
class BoardInputTest : public MatchTest {
 protected:
  // Only sets the seats. Each test starts its own board, so it can change the game's options
  // before that.
  void SetUp() override {
    MatchTest::SetUp();
    setSeats({PT_HUMAN, PT_NONE, PT_NONE, PT_COMPUTER});
  }

  // A node behind the board that takes every touch the board leaves.
  void addTouchCatcher() {
    engine::Node* catcher = engine::Node::create();
    // The negative order puts the catcher behind the board, so a touch reaches it only when the
    // board has not claimed it.
    scene()->addChild(catcher, -1);
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onBegan = [this](const engine::Touch&, const engine::TouchEvent&) {
      ++caught_;
      return true;
    };
    engine::Stage::instance().eventDispatcher().addTouchListener(listener, catcher);
  }

  // Seat 0's piece on (8,4) can hop (8,6), (8,8), (8,10), (8,12) over seat 3's pieces.
  static Position chainPosition() {
    // Both seats keep ten pieces. Seat 0's last one moves out to (8,4), and four of seat 3's stand
    // on the odd cells of the same line, leaving the even ones free to land on.
    std::vector<Cell> human = corner(0);
    human[9] = {8, 4};
    std::vector<Cell> computer = corner(3);
    computer.resize(6);
    for (int y : {5, 7, 9, 11})
      computer.push_back({8, y});
    return landedPosition({{0, human}, {3, computer}});
  }

  // Counts the touches that began on the catcher; moves and ends are not counted.
  int caught_ = 0;
};

// Regression: during the deal the human seat on turn could move a piece, which a flying
// piece could then land on.
TEST_F(BoardInputTest, TouchDuringTheDealIsLeftToWhatLiesBeneath) {
  MatchBoard* board = startBoard();
  addTouchCatcher();
  stepUntil([board] { return board->getGameState() == GS_DEALING; }, 1);
  // (4,3) belongs to the human's corner, so after the deal this same touch would select a piece.
  touch(engine::TouchPhase::Began, holeInWorld(4, 3));
  touch(engine::TouchPhase::Ended, holeInWorld(4, 3));
  engine::Stage::instance().step(kFrame);
  EXPECT_EQ(caught_, 1);
  EXPECT_FALSE(board->getTouchPointer()->isVisible());
  EXPECT_EQ(board->getSelectedChess(), nullptr);
}

// Follows the claim through three states: the human to move, the human's move running, and the
// computer on turn. Each tap the board leaves raises caught_ by one, so the counts go 0, 1, 2.
TEST_F(BoardInputTest, TouchIsTheBoardsOnlyWhileAHumanIsToMove) {
  MatchBoard* board = startBoard();
  addTouchCatcher();
  dealIn();
  takeSounds();
  tap(4, 3);
  EXPECT_EQ(caught_, 0);
  EXPECT_EQ(board->getSelectedChess(), board->getChessByGridXY(4, 3));

  // The human's move running: no touch is claimed.
  tap(4, 4);
  ASSERT_EQ(board->getPlayerList().at(0)->getPlayerState(), PS_MOVING);
  takeSounds();
  tap(5, 3);
  EXPECT_EQ(caught_, 1) << "during the human's move";

  // The computer on turn.
  stepUntil([board] { return board->getCurPlayerIndex() == 1; }, 2);
  tap(5, 3);
  EXPECT_EQ(caught_, 2) << "computer on turn";
  EXPECT_FALSE(board->getTouchPointer()->isVisible());
}

// Regression: after the computer's piece landed, the turn passed only at the next step of the
// turn cycle (up to 0.1 s), and a person's touch that began in between was refused as a whole,
// however long the finger stayed: the tap was lost.
TEST_F(BoardInputTest, ATapRightAfterTheComputersLandingIsTaken) {
  MatchBoard* board = startBoard();
  dealIn();
  tap(4, 3);
  tap(4, 4);
  ASSERT_TRUE(stepUntil([board] { return board->getMatch().history().size() == 2; }, 10));
  const SeatTurn* mover = board->getMatch().seatOnTurn();
  ASSERT_EQ(mover->seatIndex, 3) << "the turn has not passed yet";
  ASSERT_EQ(mover->state, PS_MOVE_DONE);
  ASSERT_FALSE(board->isCanTouchBoard());
  takeSounds();
  tap(5, 3);
  EXPECT_EQ(board->getMatch().seatOnTurn()->seatIndex, 0);
  EXPECT_EQ(board->getSelectedChess(), board->getChessByGridXY(5, 3));
}

TEST_F(BoardInputTest, PointerMarksTheNearestHoleAndHidesOffTheStar) {
  MatchBoard* board = startBoard();
  dealIn();
  engine::Sprite* pointer = board->getTouchPointer();
  // The offset is about 8 points long, well inside the hole's reach. The pointer must still stand
  // on the hole's exact centre, not under the finger.
  touch(engine::TouchPhase::Began, holeInWorld(8, 8) + engine::Vec2{6, -5});
  engine::Stage::instance().step(kFrame);
  EXPECT_TRUE(pointer->isVisible());
  EXPECT_EQ(pointer->position(), board->getGridPosition(8, 8));

  // (0, 16) is a cell outside the star.
  touch(engine::TouchPhase::Moved, holeInWorld(0, 16));
  // Leaving the star hides the pointer but does not end the touch: the next move back onto a hole
  // shows it again.
  engine::Stage::instance().step(kFrame);
  EXPECT_FALSE(pointer->isVisible());

  touch(engine::TouchPhase::Moved, holeInWorld(9, 8));
  engine::Stage::instance().step(kFrame);
  EXPECT_TRUE(pointer->isVisible());
  EXPECT_EQ(pointer->position(), board->getGridPosition(9, 8));

  touch(engine::TouchPhase::Ended, holeInWorld(9, 8));
  engine::Stage::instance().step(kFrame);
  EXPECT_FALSE(pointer->isVisible());
}

struct FarTouchCase {
  const char* name;
  int x, y;             // the hole the touch is measured from
  engine::Vec2 offset;  // board points away from that hole
  bool takenAsTheHole;
};

// Regression: a tap far below the bottom tip, outside the frame, selected the tip's piece,
// because the nearest cell was taken however far it was. Neighbouring holes stand 52 to 63
// points apart, so a touch up to 31 points from a hole still means it.
TEST_F(BoardInputTest, ATouchFartherThanHalfAHoleGapFromEveryHoleIsOffTheBoard) {
  const FarTouchCase cases[] = {
      {"on the bottom tip", 4, 0, {0, 0}, true},
      {"30 below the bottom tip", 4, 0, {0, -30}, true},
      {"33 below the bottom tip", 4, 0, {0, -33}, false},
      {"110 below the bottom tip, outside the frame", 4, 0, {0, -110}, false},
      {"40 left of the bottom tip", 4, 0, {-40, 0}, false},
      {"near half way across the widest gap", 11, 9, {13, 27}, true},
  };
  for (const FarTouchCase& c : cases) {
    MatchBoard* board = startBoard();
    dealIn();
    tap(4, 3);
    takeSounds();
    const engine::Vec2 where =
        board->getBoardSprite()->toWorld(board->getGridPosition(c.x, c.y) + c.offset);
    touch(engine::TouchPhase::Began, where);
    engine::Stage::instance().step(kFrame);
    EXPECT_EQ(board->getTouchPointer()->isVisible(), c.takenAsTheHole) << c.name;
    if (c.takenAsTheHole) {
      EXPECT_EQ(board->getTouchPointer()->position(), board->getGridPosition(c.x, c.y)) << c.name;
    }
    touch(engine::TouchPhase::Ended, where);
    engine::Stage::instance().step(kFrame);
    EXPECT_FALSE(board->getTouchPointer()->isVisible()) << c.name;
    // A hole taken selects its piece, or, empty and out of reach, clears the selection.
    const Chess* expected =
        c.takenAsTheHole ? board->getChessByGridXY(c.x, c.y) : board->getChessByGridXY(4, 3);
    EXPECT_EQ(takeSounds().empty(), !c.takenAsTheHole) << c.name << ": only a hole sounds";
    EXPECT_EQ(board->getSelectedChess(), expected) << c.name;
  }
}

TEST_F(BoardInputTest, NearestCellTiesGoToTheSmallerXThenTheSmallerY) {
  MatchBoard* board = startBoard();
  const engine::Vec2 a = board->getGridPosition(8, 8);
  const engine::Vec2 b = board->getGridPosition(9, 8);
  // The midpoint is equally far from both holes, so only the order of the search decides.
  EXPECT_EQ(board->convertPositionToGrid((a + b) * 0.5f), (std::pair<float, float>{8, 8}));
  // Cells off the star share positions; the first of them wins.
  EXPECT_EQ(board->convertPositionToGrid({20, 313}), (std::pair<float, float>{0, 5}));
}

TEST_F(BoardInputTest, TapsSelectHintRefuseAndClear) {
  MatchBoard* board = startBoard();
  dealIn();
  takeSounds();

  tap(8, 8);
  EXPECT_EQ(board->getSelectedChess(), nullptr);
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"sounds/effect_button.mp3"}))
      << "an empty hole with nothing selected clicks";

  Chess* piece = board->getChessByGridXY(4, 3);
  tap(4, 3);
  EXPECT_EQ(board->getSelectedChess(), piece);
  EXPECT_TRUE(piece->getSelectMark()->isVisible());
  const engine::RefIntMap<MovePath> moves = board->getChessReachablePath(piece);
  EXPECT_EQ(board->getReachablePaths().keys(), moves.keys());
  ASSERT_FALSE(moves.empty());
  for (const auto& [hole, grid] : board->getGridNodes())
    EXPECT_EQ(grid->getPosHint()->isVisible(), moves.contains(hole))
        << hole / 17 << "," << hole % 17;
  EXPECT_EQ(takeSounds(), (std::vector<std::string>{"sounds/effect_button.mp3"}));

  // Each of these taps clears the selection and its hints: an empty hole the piece cannot
  // reach, the selected piece itself, another seat's piece.
  struct Clearing {
    const char* name;
    int x, y;
    const char* sound;
  };
  for (const Clearing& c : {Clearing{"unreachable hole", 8, 8, "sounds/effect_wrong.wav"},
                            Clearing{"the selected piece", 4, 3, "sounds/effect_button.mp3"},
                            Clearing{"the computer's piece", 12, 16, "sounds/effect_button.mp3"}}) {
    if (board->getSelectedChess() != piece)
      tap(4, 3);
    ASSERT_EQ(board->getSelectedChess(), piece) << c.name;
    takeSounds();
    tap(c.x, c.y);
    EXPECT_EQ(board->getSelectedChess(), nullptr) << c.name;
    EXPECT_TRUE(board->getReachablePaths().empty()) << c.name;
    EXPECT_FALSE(piece->getSelectMark()->isVisible()) << c.name;
    for (const auto& [hole, grid] : board->getGridNodes())
      EXPECT_FALSE(grid->getPosHint()->isVisible()) << c.name << " " << hole;
    EXPECT_EQ(takeSounds(), (std::vector<std::string>{c.sound})) << c.name;
  }
}

TEST_F(BoardInputTest, WithTipsOffOnlyTheRingShowsAndTheMoveStillStarts) {
  // Set before the board starts, so the option is in force for the whole match.
  GameData::getInstance()->setAllowTips(false);
  MatchBoard* board = startBoard();
  dealIn();
  tap(4, 3);
  Chess* piece = board->getSelectedChess();
  ASSERT_NE(piece, nullptr);
  EXPECT_TRUE(piece->getSelectMark()->isVisible());
  for (const auto& [hole, grid] : board->getGridNodes())
    EXPECT_FALSE(grid->getPosHint()->isVisible());
  // The move needs the reachable paths, not the hints that show them, so it starts with the tips
  // off.
  tap(4, 4);
  EXPECT_EQ(board->getPlayerList().at(0)->getPlayerState(), PS_MOVING);
}

TEST_F(BoardInputTest, OneStepTakesOneHopOfTimeWithOneClick) {
  MatchBoard* board = startBoard();
  dealIn();
  Chess* piece = board->getChessByGridXY(4, 3);
  tap(4, 3);
  takeSounds();
  tap(4, 4);
  // While it moves, the piece is drawn above the others. Its order and scale must be back at 0 and
  // 1 once it lands.
  EXPECT_EQ(piece->localZOrder(), 10);
  EXPECT_EQ(board->getGridStatus(4, 3), 0) << "the grid shows the origin while the piece moves";
  // The tap's frame runs the move's first frame; the 23rd ends the hop.
  board_test::BoardTest::step(0.42f);
  EXPECT_EQ(board->getPlayerList().at(0)->getPlayerState(), PS_MOVING);
  board_test::BoardTest::step(0.04f);
  EXPECT_EQ(board->getGridStatus(4, 4), 0) << describe();
  EXPECT_EQ(board->getGridStatus(4, 3), GRID_EMPTY);
  EXPECT_EQ(piece->position(), board->getGridPosition(4, 4));
  EXPECT_EQ(piece->localZOrder(), 0);
  EXPECT_EQ(piece->scale(), 1.0f);
  const std::vector<std::string> sounds = takeSounds();
  // Other sounds may be in the list, so only the marble's is counted: one for each hop.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sounds/effect_marble.mp3"), 1);
}

TEST_F(BoardInputTest, ChainOfFourHopsWithTracks) {
  MatchBoard* board = startBoard();
  dealIn();
  showPosition(chainPosition());
  Chess* piece = board->getChessByGridXY(8, 4);
  tap(8, 4);
  // The hole (8,12) has the key 8 * 17 + 12 = 148. The path lists the four landings and not the
  // origin, hence the count of 4.
  const MovePath* path = board->getReachablePaths().at(8 * 17 + 12);
  ASSERT_NE(path, nullptr) << describe();
  ASSERT_EQ(path->getPathNodeCount(), 4);
  takeSounds();
  tap(8, 12);

  // Four marks at once: three arrows up the line, then the seat's end mark.
  const auto& grids = board->getGridNodes();
  // The marks stand on the landings only, not on the cells jumped over, and the last differs from
  // the others because it shows the end.
  for (int y : {6, 8, 10, 12}) {
    engine::Sprite* mark = grids.at(8 * 17 + y)->getTrackMark();
    EXPECT_TRUE(mark->isVisible()) << y;
    EXPECT_EQ(mark->spriteFrame(), frame(y == 12 ? "track_red.png" : "arrow_red.png")) << y;
    if (y != 12) {
      EXPECT_EQ(mark->rotation(), -120.0f) << y;
    }
  }
  EXPECT_FALSE(grids.at(8 * 17 + 4)->getTrackMark()->isVisible()) << "the origin has no mark";

  // The tap's frame already runs the first frame of the move.
  board_test::BoardTest::step(1.76f);
  // The grid changes only when the whole chain ends, not at each hop. That falls between 1.76 and
  // 1.80 s of further stepping, which fits four hops of about 0.45 s each.
  EXPECT_EQ(board->getGridStatus(8, 12), GRID_EMPTY) << "still on its way";
  EXPECT_GT(piece->localZOrder(), 0);
  board_test::BoardTest::step(0.04f);
  EXPECT_EQ(board->getGridStatus(8, 12), 0) << describe();
  const std::vector<std::string> sounds = takeSounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sounds/effect_marble.mp3"), 4);
  for (const auto& [hole, grid] : grids)
    EXPECT_FALSE(grid->getTrackMark()->isVisible()) << "marks go when the move ends";
  // The move has ended, but the player's state shows it before the turn has passed on.
  EXPECT_EQ(board->getPlayerList().at(0)->getPlayerState(), PS_MOVE_DONE);
}

// The marks of a real chain, against the holes the position is built with: rings on (8,4) and
// (8,12), a dot in each hole it landed in between, and none inside the landing ring.
TEST_F(BoardInputTest, AChainLeavesRingsOnItsEndsAndDotsOnlyBetween) {
  MatchBoard* board = startBoard();
  dealIn();
  showPosition(chainPosition());
  tap(8, 4);
  tap(8, 12);
  ASSERT_TRUE(stepUntil([board] { return board->getLastMoveMarks()->isShown(); }, 3)) << describe();
  const LastMoveMarks* marks = board->getLastMoveMarks();
  const auto at = [board](int y) { return board->getGridPosition(8, y); };
  EXPECT_EQ(marks->getSeatIndex(), 0);
  ASSERT_EQ(marks->getRings().size(), 2u);
  EXPECT_EQ(marks->getRings()[0]->position(), at(4));
  EXPECT_EQ(marks->getRings()[1]->position(), at(12));
  std::vector<engine::Vec2> dots;
  for (const engine::Sprite* dot : marks->getDots())
    dots.push_back(dot->position());
  EXPECT_EQ(dots, (std::vector<engine::Vec2>{at(6), at(8), at(10)}));
  EXPECT_EQ(marks->childCount(), 5u);
}

TEST_F(BoardInputTest, WithTracksOffAMoveLeavesNoMarks) {
  GameData::getInstance()->setAllowTrack(false);
  startBoard();
  dealIn();
  showPosition(chainPosition());
  tap(8, 4);
  // The same move as in the test above, which did show marks, so here only the option can keep
  // them away.
  tap(8, 12);
  for (const auto& [hole, grid] : board()->getGridNodes())
    EXPECT_FALSE(grid->getTrackMark()->isVisible());
}

// Regression: a finger held down while the pause panel opened started a move under the
// frozen board when it lifted.
TEST_F(BoardInputTest, TouchEndingWhileThePausedBoardIsNoTap) {
  MatchBoard* board = startBoard();
  dealIn();
  tap(4, 3);
  // With (4,3) selected, lifting the finger on (4,4) would start a move. The pause comes between
  // the press and the lift.
  touch(engine::TouchPhase::Began, holeInWorld(4, 4));
  engine::Stage::instance().step(kFrame);
  board->pauseGame();
  touch(engine::TouchPhase::Ended, holeInWorld(4, 4));
  engine::Stage::instance().step(kFrame);
  EXPECT_EQ(board->getPlayerList().at(0)->getPlayerState(), PS_WAIT_MOVE);
  EXPECT_FALSE(board->getTouchPointer()->isVisible());
  board->resumeGame();
  // Steps on after resuming, so that a move merely held back by the pause would show as well.
  board_test::BoardTest::step(1);
  EXPECT_EQ(board->getGridStatus(4, 4), GRID_EMPTY) << describe();
}

// Regression: a second finger lifted during a move started another move out of turn.
TEST_F(BoardInputTest, SecondFingerDuringAMoveIsNoTap) {
  MatchBoard* board = startBoard();
  dealIn();
  tap(5, 3);
  // Both fingers go down while the human is to move, so the board claims both. Finger 1 then
  // starts the move from (5,3) to (5,4), with finger 2 still held.
  touch(engine::TouchPhase::Began, holeInWorld(4, 3), 2);
  touch(engine::TouchPhase::Began, holeInWorld(5, 4), 1);
  touch(engine::TouchPhase::Ended, holeInWorld(5, 4), 1);
  engine::Stage::instance().step(kFrame);
  ASSERT_EQ(board->getPlayerList().at(0)->getPlayerState(), PS_MOVING);
  tap(5, 4);  // would select again
  touch(engine::TouchPhase::Ended, holeInWorld(4, 3), 2);
  engine::Stage::instance().step(kFrame);
  EXPECT_EQ(board->getSelectedChess(), nullptr);
  // Waits for the turn to pass, so the move has landed. The piece on (4,3) must still be there, as
  // finger 2 moved nothing.
  stepUntil([board] { return board->getCurPlayerIndex() == 1; }, 2);
  EXPECT_EQ(board->getGridStatus(5, 4), 0) << describe();
  EXPECT_EQ(board->getGridStatus(4, 3), 0) << describe();
}

// Regression: a finger held while the board froze, or while another finger's move ran, kept
// the pointer on the board and moved it about.
TEST_F(BoardInputTest, PointerHidesOnceTheHeldTouchCanNoLongerAct) {
  struct Case {
    const char* name;
    // Runs while finger 2 is held on the board, and must leave that touch unable to act.
    std::function<void(GameBoard*)> interrupt;
  };
  const std::vector<Case> cases = {
      {"pause", [](GameBoard* board) { board->pauseGame(); }},
      {"another finger's move",
       [this](GameBoard*) {
         // These taps use the default finger: the first selects the piece, the second starts its
         // move.
         tap(5, 3);
         tap(5, 4);
       }},
  };
  for (const Case& c : cases) {
    MatchBoard* board = startBoard();
    dealIn();
    engine::Sprite* pointer = board->getTouchPointer();
    touch(engine::TouchPhase::Began, holeInWorld(8, 8), 2);
    engine::Stage::instance().step(kFrame);
    ASSERT_TRUE(pointer->isVisible()) << c.name;
    c.interrupt(board);
    // Checked before the held finger moves again, so the interruption itself has to hide the
    // pointer. The move that follows must not bring it back.
    EXPECT_FALSE(pointer->isVisible()) << c.name;
    touch(engine::TouchPhase::Moved, holeInWorld(9, 8), 2);
    engine::Stage::instance().step(kFrame);
    EXPECT_FALSE(pointer->isVisible()) << c.name << " " << describe();
    // Lifts the finger, so the next case can press it again on a fresh board.
    touch(engine::TouchPhase::Ended, holeInWorld(9, 8), 2);
    engine::Stage::instance().step(kFrame);
  }
}

// Regression: a cancelled touch left the pointer on the board.
TEST_F(BoardInputTest, CancelledTouchHidesThePointerAndIsNoTap) {
  MatchBoard* board = startBoard();
  dealIn();
  tap(4, 3);
  takeSounds();
  touch(engine::TouchPhase::Began, holeInWorld(4, 4));
  engine::Stage::instance().step(kFrame);
  EXPECT_TRUE(board->getTouchPointer()->isVisible());
  touch(engine::TouchPhase::Cancelled, holeInWorld(4, 4));
  engine::Stage::instance().step(kFrame);
  EXPECT_FALSE(board->getTouchPointer()->isVisible());
  EXPECT_EQ(board->getPlayerList().at(0)->getPlayerState(), PS_WAIT_MOVE);
  // The list was emptied before the press, so neither pressing nor cancelling makes a sound.
  EXPECT_TRUE(takeSounds().empty());
}

TEST_F(BoardInputTest, LeavingTheSceneRemovesTheBoardsListener) {
  MatchBoard* board = startBoard();
  const std::size_t withBoard = engine::Stage::instance().eventDispatcher().listenerCount();
  // The handle keeps the board alive after its parent lets go. The listener count must therefore
  // fall because the board left the scene, not because it was destroyed.
  engine::Handle<MatchBoard> keep(board);
  board->removeFromParent(false);
  EXPECT_EQ(engine::Stage::instance().eventDispatcher().listenerCount(), withBoard - 1);
}

}  // namespace
}  // namespace match_test
