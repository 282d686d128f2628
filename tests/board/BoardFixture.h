#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Stage.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/testing/HeadlessEngine.h"
#include "game/board/GameBoard.h"
#include "game/data/GameData.h"
#include "game/data/LevelData.h"
#include "game/services/ResourceNames.h"

namespace board_test {

inline constexpr float kFrame = 0.02f;
inline constexpr engine::Size kBoardPicture{760, 930};

// A board that shows the test its start point.
class TestBoard : public GameBoard {
 public:
  static TestBoard* create() { return engine::createAutoreleased(new TestBoard()); }
  engine::Vec2 startPoint() const { return pieceStartPoint(); }
  // The match's counters as a test sets them up, the seats and the position kept.
  void setCounters(int step, int start, int current) {
    MatchTurns turns = match->turns();
    turns.gameStep = step;
    turns.startPlayerIndex = start;
    turns.curPlayerIndex = current;
    *match = Match(match->position(), turns);
  }
};

// A position of pieces on the board, given as (x, y, seat).
struct Placed {
  int x, y, seat;
};
inline Position positionWith(std::initializer_list<Placed> pieces) {
  Position position;
  for (const Placed& p : pieces) {
    const int index = position.addPiece(p.seat, p.x * 17 + p.y);
    EXPECT_GE(index, 0) << "no piece can stand on " << p.x << "," << p.y;
    if (index >= 0)
      position.land(index);
  }
  return position;
}

// Every test gets fresh caches, stage and data on headless backends (a settings store in a
// temporary file) and the frames the board names, made from textures of fixed sizes, so no
// image decoder is needed.
class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    addFrame(res::frame::kGameBoard, kBoardPicture);
    for (int i = 0; i < res::frame::kPointerFrameCount; ++i) {
      addFrame("pointer_" + std::to_string(i) + ".png", {40, 40});
    }
    for (const char* name :
         {res::frame::kChessHint, res::frame::kPosHint, res::frame::kCurPlayerTag,
          res::frame::kPlayerNone, res::frame::kTurnRing, res::frame::kLastMoveRing,
          res::frame::kLastMoveDot}) {
      addFrame(name, {40, 40});
    }
    for (const res::PerSeat* names :
         {&res::frame::kMarble, &res::frame::kHumanAvatar, &res::frame::kComputerAvatar,
          &res::frame::kTrackArrow, &res::frame::kTrackEnd}) {
      for (const char* name : *names) {
        addFrame(name, {30, 30});
      }
    }
  }

  void TearDown() override {
    board_.reset();
    engine::test::HeadlessEngine::resetProcessState();
  }

  static void addFrame(const std::string& name, engine::Size size) {
    auto* texture = new engine::Texture("fixture/" + name, size);
    engine::SpriteFrameCache::instance().addFrame(name, engine::SpriteFrame::create(texture));
    texture->release();
  }

  static engine::SpriteFrame* frame(const std::string& name) {
    return engine::SpriteFrameCache::instance().find(name);
  }

  static void step(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame)
      engine::Stage::instance().step(kFrame);
  }

  void setSeats(std::initializer_list<int> types) {
    int seat = 0;
    for (int type : types)
      GameData::getInstance()->setPlayerType(seat++, type);
  }

  // A board kept alive by the test until the end of the test.
  TestBoard* makeBoard() {
    board_ = TestBoard::create();
    return board_.get();
  }

  engine::SettingsStore& store() { return headless_.settings(); }

  engine::test::HeadlessEngine headless_;

 private:
  engine::Handle<TestBoard> board_;
};

}  // namespace board_test
