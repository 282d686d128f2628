#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/ImageDecoder.h"
#include "engine/core/Renderer.h"
#include "engine/core/Stage.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/HeadlessEngine.h"

namespace enginetest {

inline constexpr float kFrame = 0.02f;

// A case's name as a test's name: its spaces become underscores.
inline std::string caseTestName(std::string name) {
  for (char& c : name)
    c = c == ' ' ? '_' : c;
  return name;
}

// Every test starts and ends with an empty stage, caches and pool, on headless backends.
class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {}
  void TearDown() override { resetAll(); }

  static void resetAll() { engine::test::HeadlessEngine::resetProcessState(); }

  static void frames(int count) {
    for (int i = 0; i < count; ++i)
      engine::Stage::instance().step(kFrame);
  }

  // One frame drawn into renderer; the stage keeps no pointer to it afterwards.
  static void drawFrameInto(engine::Renderer& renderer) {
    engine::Stage::instance().setRenderer(&renderer);
    engine::Stage::instance().drawFrame();
    engine::Stage::instance().setRenderer(nullptr);
  }

  static engine::Scene* runNewScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Stage::instance().run(scene);
    return scene;
  }

  engine::test::HeadlessEngine headless;
};

// Any image is as big as the table says; unknown files are unreadable.
class FakeImageDecoder : public engine::ImageDecoder {
 public:
  explicit FakeImageDecoder(std::map<std::string, engine::Size> sizes) : sizes_(std::move(sizes)) {}
  std::optional<engine::Size> pixelSize(const std::string& fullPath) override {
    const auto slash = fullPath.rfind('/');
    const std::string name = slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
    const auto found = sizes_.find(name);
    if (found == sizes_.end())
      return std::nullopt;
    return found->second;
  }

 private:
  std::map<std::string, engine::Size> sizes_;
};

// Writes down every draw call. Clips go to `clips` as "clip x y w h" and "unclip", and also
// to `journal` when one is set, so they can be read in order with a Probe's draws.
class RecordingRenderer : public engine::Renderer {
 public:
  std::vector<engine::TexturedQuad> quads;
  std::vector<engine::SolidRect> rects;
  std::vector<const engine::Label*> labels;
  std::vector<std::string> clips;
  std::vector<std::string>* journal = nullptr;
  int frames = 0;

  void beginFrame(engine::Rgba) override {
    quads.clear();
    rects.clear();
    labels.clear();
    clips.clear();
  }
  void pushClip(const engine::Rect& area) override {
    char text[96];
    std::snprintf(text, sizeof text, "clip %g %g %g %g", static_cast<double>(area.minX()),
                  static_cast<double>(area.minY()), static_cast<double>(area.size.width),
                  static_cast<double>(area.size.height));
    note(text);
  }
  void popClip() override { note("unclip"); }
  void drawTexturedQuad(const engine::TexturedQuad& quad) override { quads.push_back(quad); }
  void drawSolidRect(const engine::SolidRect& rect) override { rects.push_back(rect); }
  void drawLabel(const engine::LabelDraw& label) override { labels.push_back(label.label); }
  void endFrame() override { ++frames; }

 private:
  void note(const std::string& what) {
    clips.push_back(what);
    if (journal)
      journal->push_back(what);
  }
};

}  // namespace enginetest

namespace enginetest {

// A node that writes what happens to it into a shared journal.
class Probe : public engine::Node {
 public:
  static Probe* create(std::string label, std::vector<std::string>* journal) {
    auto* probe = new Probe();
    probe->label_ = std::move(label);
    probe->journal_ = journal;
    probe->autorelease();
    return probe;
  }
  void draw(engine::Renderer&, const engine::DrawContext&) override { note("draw "); }
  void onEnter() override { note("enter "); }
  void onExit() override { note("exit "); }

 protected:
  ~Probe() override { note("gone "); }

 private:
  void note(const char* what) {
    if (journal_)
      journal_->push_back(what + label_);
  }
  std::string label_;
  std::vector<std::string>* journal_ = nullptr;
};

// Probes and the renderer's clips write into one journal; the test hands the renderer to the
// stage when it wants drawing, and the fixture takes it back even after a failed assertion.
class DrawJournalTest : public StageTest {
 protected:
  std::vector<std::string> journal;
  RecordingRenderer renderer;

  void SetUp() override {
    StageTest::SetUp();
    renderer.journal = &journal;
  }
  void TearDown() override {
    engine::Stage::instance().setRenderer(nullptr);
    StageTest::TearDown();
  }

  std::vector<std::string> draws() {
    journal.clear();
    engine::Stage::instance().drawFrame();
    return journal;
  }
};

}  // namespace enginetest
