#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Stage.h"
#include "engine/core/TextEngine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "tests/engine/TestSupport.h"

namespace uitest {

// Every character is half the font size wide; a line is the font size high.
class FixedWidthText : public engine::TextEngine {
 public:
  engine::Size measure(const engine::TextStyle& style) override {
    return {static_cast<float>(style.text.size()) * style.fontSize / 2, style.fontSize};
  }
};

// A running scene on a fresh stage; touches go through the stage's queue, one phase per frame.
class UiTest : public enginetest::StageTest {
 protected:
  engine::Scene* scene = nullptr;

  void SetUp() override {
    StageTest::SetUp();
    headless.setTextEngine(&text_);
    scene = runNewScene();
  }

  static void touch(engine::TouchPhase phase, engine::Vec2 at, int id = 1) {
    engine::Stage::instance().queueTouch(phase, id, at);
    frames(1);
  }
  static void down(engine::Vec2 at, int id = 1) { touch(engine::TouchPhase::Began, at, id); }
  static void move(engine::Vec2 at, int id = 1) { touch(engine::TouchPhase::Moved, at, id); }
  static void up(engine::Vec2 at, int id = 1) { touch(engine::TouchPhase::Ended, at, id); }
  static void cancel(engine::Vec2 at, int id = 1) { touch(engine::TouchPhase::Cancelled, at, id); }
  static void tap(engine::Vec2 at) {
    down(at);
    up(at);
  }

  // A picture of a known size without any image file: a texture that only has a size.
  static engine::SpriteFrame* fakeFrame(float width, float height) {
    auto* texture = new engine::Texture("fake.png", {width, height});
    engine::SpriteFrame* frame = engine::SpriteFrame::create(texture);
    texture->release();
    return frame;
  }
  static engine::Sprite* picture(const std::string& name, float width, float height) {
    engine::Sprite* sprite = engine::Sprite::fromFrame(fakeFrame(width, height));
    sprite->setName(name);
    return sprite;
  }
  static void addSheetFrame(const std::string& name, float width, float height) {
    engine::SpriteFrameCache::instance().addFrame(name, fakeFrame(width, height));
  }

 private:
  FixedWidthText text_;
};

}  // namespace uitest
