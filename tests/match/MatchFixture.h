#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/RecordingAudioEngine.h"
#include "game/rules/BoardState.h"
#include "game/services/QXSoundEngine.h"
#include "tests/board/BoardFixture.h"

namespace match_test {

using board_test::kFrame;

// A board whose turn state a test may set up.
class MatchBoard : public GameBoard {
 public:
  static MatchBoard* create() { return engine::createAutoreleased(new MatchBoard()); }
  void setCounters(int step, int startIndex, int curIndex) {
    MatchTurns turns = match->turns();
    turns.gameStep = step;
    turns.startPlayerIndex = startIndex;
    turns.curPlayerIndex = curIndex;
    *match = Match(match->position(), turns);
  }
  void setFinishGameCount(int count) {
    MatchTurns turns = match->turns();
    turns.finishGameCount = count;
    *match = Match(match->position(), turns);
  }
};

// A board in the running scene, stepped like the match screen steps it: frames of 0.02 s
// and boardLoop every 0.1 s. Sounds go to a recorder.
class MatchTest : public board_test::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    for (int place = 1; place <= 6; ++place)
      addFrame("done_" + std::to_string(place) + ".png", {120, 90});
  }

  void TearDown() override {
    QXSoundEngine::releaseInstance();
    board_.reset();
    scene_.reset();
    BoardTest::TearDown();
  }

  // The board of a new match of the seats set in GameData, in a running scene.
  MatchBoard* startBoard() {
    scene_ = engine::Scene::create();
    board_ = MatchBoard::create();
    board_->setPosition(375, 640);
    scene_->addChild(board_.get());
    engine::Stage& stage = engine::Stage::instance();
    if (stage.runningScene())
      stage.replaceScene(scene_.get());
    else
      stage.run(scene_.get());
    MatchBoard* board = board_.get();
    board->schedule(
        "gameLoop", [board](float dt) { board->boardLoop(dt); }, 0.1f);
    return board;
  }

  // Steps until play begins (the deal has ended).
  void dealIn() {
    stepUntil([this] { return board_->getGameState() == GS_PLAYING; }, 30);
    ASSERT_EQ(board_->getGameState(), GS_PLAYING) << describe();
  }

  // Steps frames until the condition holds or the time is up; true when it holds.
  bool stepUntil(const std::function<bool()>& condition, float maxSeconds) {
    for (float t = 0; t < maxSeconds; t += kFrame) {
      if (condition())
        return true;
      engine::Stage::instance().step(kFrame);
    }
    return condition();
  }

  // Where a hole is drawn, in design points.
  engine::Vec2 holeInWorld(int x, int y) const {
    return board_->getBoardSprite()->toWorld(board_->getGridPosition(x, y));
  }

  void touch(engine::TouchPhase phase, engine::Vec2 where, int id = 1) {
    engine::Stage::instance().queueTouch(phase, id, where);
  }

  // A finger down and up on a hole, delivered in one frame.
  void tap(int x, int y) {
    touch(engine::TouchPhase::Began, holeInWorld(x, y));
    touch(engine::TouchPhase::Ended, holeInWorld(x, y));
    engine::Stage::instance().step(kFrame);
  }

  // The files of the sounds started since the last call.
  std::vector<std::string> takeSounds() {
    std::vector<std::string> files = audio_.startedFiles();
    audio_.clearCalls();
    return files;
  }

  // The board as a board state string (pasteable into the lab), with its state, for failure
  // messages. Pieces still off the board are written on the holes they will land on.
  std::string describe() const {
    if (!board_)
      return "no board";
    std::array<int, kSeatCount> types{};
    for (const Player* player : board_->getPlayerList())
      types[static_cast<std::size_t>(player->getPlayerIndex())] = player->getPlayerType();
    return "state " + std::to_string(board_->getGameState()) + " step " +
           std::to_string(board_->getGameStep()) + " board " +
           writeBoardState(std::max(board_->getGameStep(), 2), board_->getStartPlayerIndex(),
                           board_->getCurPlayerIndex(), types, board_->getBoardPosition());
  }

  // Shows the position on the board (the pieces on their holes) with play going on and the
  // seat at list position `turn` to move.
  void showPosition(const Position& position, int turn = 0) {
    board_->loadPosition(position);
    board_->setCounters(board_->getGameStep(), board_->getStartPlayerIndex(), turn);
    board_->changeCurPlayerState(PS_WAIT_MOVE);
    board_->updateBoardView();
  }

  engine::Scene* scene() const { return scene_.get(); }
  MatchBoard* board() const { return board_.get(); }

 private:
  engine::RecordingAudioEngine& audio_ = headless_.audio();
  engine::Handle<engine::Scene> scene_;
  engine::Handle<MatchBoard> board_;
};

}  // namespace match_test
