/*
 * Builds a single scene that exercises pictures, rotation, translucency, text in several scripts
 * and input. The background goes in first and yields the height left free below its title; the
 * marbles, board and spinner are fitted between that line and the panel, and the texts go on the
 * panel. Positions are shares of the visible size, with y growing upwards. The sprite sheet is
 * loaded along with the marbles, ahead of the input echo, which also asks for a frame by name.
 */
#include "app/desktop/DemoScene.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/core/Backends.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/KeyListener.h"
#include "engine/core/Stage.h"
#include "engine/core/TouchListener.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/Label.h"
#include "engine/render/NinePatchSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/services/PlatformHandler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace zelmo::desktop {

namespace {

using engine::Rgba;
using engine::Vec2;

// The lower edge of the title painted into the menu background, in its pixels from the top.
constexpr float kTitleBottom = 345;
// Shared by addMarbles, which stays above this line, and addPanel, whose upper edge lies on it;
// changing it moves both.
constexpr float kPanelTop = 0.51f;  // of the visible height
constexpr float kGap = 20;

// Returns how far up the free space reaches: the title's lower edge, or the top of the
// screen where the background is cropped above the title (a wide tablet).
float addBackground(engine::Scene& scene, engine::Size visible) {
  engine::Sprite* background = engine::Sprite::fromFile("bgs/menu_bg.png");
  if (background == nullptr) {
    scene.addChild(engine::ColorLayer::create({40, 70, 110, 255}));
    return visible.height;
  }
  const engine::Size picture = background->contentSize();
  // The larger of the two ratios makes the picture cover the whole screen, with the excess cropped
  // on one axis. For a 750x1334 screen and a 1000x1334 picture they are 0.75 and 1, so 1 is taken
  // and the sides are cut.
  const float scale = std::max(visible.width / picture.width, visible.height / picture.height);
  background->setScale(scale);
  background->setPosition(visible.width / 2, visible.height / 2);
  scene.addChild(background, -1);
  // The picture is centred, so the title's edge lies (half its height - 345) * scale above the
  // middle of the screen. With a height of 1334 for both and scale 1 that is 667 + 322 = 989.
  const float titleBottom = visible.height / 2 + (picture.height / 2 - kTitleBottom) * scale;
  return std::min(titleBottom, visible.height);
}

// A row of marbles under the title, the board and a turning sprite side by side below it,
// each scaled to fit the band between the row and the panel.
void addMarbles(engine::Scene& scene, engine::Size visible, float top) {
  // Without the sheet there are no frames to draw, so this part is left out and the rest of the
  // scene is still built.
  if (!engine::SpriteFrameCache::instance().addSheet("res/zelmo.plist"))
    return;
  constexpr float kMarbleScale = 1.3f;
  const std::array<const char*, 6> colours{"red", "yellow", "orange", "green", "purple", "blue"};
  // 13 percent of the width, but at most 95: a 750 wide screen would give 97.5 and so gets 95.
  const float spacing = std::min(visible.width * 0.13f, 95.0f);
  // Starts at the top, so that the band below takes the whole free height if no marble can be
  // made.
  float rowBottom = top;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    engine::Sprite* marble =
        engine::Sprite::fromFrame(std::string("marble_") + colours[i] + ".png");
    if (marble == nullptr)
      continue;
    marble->setScale(kMarbleScale);
    const float half = marble->contentSize().height * kMarbleScale / 2;
    // Six marbles have their middle between the third and the fourth, at index 2.5. With a spacing
    // of 95 the offsets run from -237.5 to 237.5. The upper edges line up one gap below the title.
    marble->setPosition(visible.width / 2 + spacing * (static_cast<float>(i) - 2.5f),
                        top - kGap - half);
    // Keeps the lowest edge of the row, should the marbles differ in height.
    rowBottom = std::min(rowBottom, top - kGap - 2 * half);
    scene.addChild(marble);
  }
  const float bandBottom = visible.height * kPanelTop + kGap;
  // What is left between the row and the panel after a gap on either side. On a low, wide screen
  // it can be zero or negative, and a scale made from it would be useless, so the board and the
  // spinner are then left out.
  const float band = rowBottom - kGap - bandBottom;
  if (band <= 0)
    return;
  const float middle = bandBottom + band / 2;
  if (engine::Sprite* board = engine::Sprite::fromFrame("game_board.png")) {
    board->setRotation(15);
    // The upright box around the turned board, measured after the rotation is set and before the
    // scale is, so the ratios below apply to the board at its full size.
    const engine::Rect hull = board->nodeToParent().applyToRect({{0, 0}, board->contentSize()});
    // The smaller ratio wins: the turned board takes at most 42 percent of the width and never
    // more than the band's height.
    board->setScale(std::min(0.42f * visible.width / hull.size.width, band / hull.size.height));
    board->setPosition(visible.width * 0.3f, middle);
    scene.addChild(board);
  }
  if (engine::Sprite* spinner = engine::Sprite::fromFrame("cur_player_tag.png")) {
    // Turning, it sweeps a circle as wide as its diagonal.
    const engine::Size size = spinner->contentSize();
    // Fitting the diagonal rather than the height keeps the corners inside the band at every
    // angle: a 60x80 frame needs 100.
    const float diagonal = std::sqrt(size.width * size.width + size.height * size.height);
    spinner->setScale(std::min(0.8f, band / diagonal));
    spinner->setPosition(visible.width * 0.75f, middle);
    spinner->setRotation(30);
    // A full turn ends at the angle it began with, so the repeats join without a jump.
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(4, 360)));
    scene.addChild(spinner);
  }
}

void addPanel(engine::Scene& scene, engine::Size visible) {
  // The panel starts at 5 percent of the height, so that share is taken off its own height to make
  // its top land on kPanelTop.
  engine::ColorLayer* dim = engine::ColorLayer::create(
      {0, 0, 0, 120}, {visible.width * 0.9f, visible.height * (kPanelTop - 0.05f)});
  dim->setPosition(visible.width * 0.05f, visible.height * 0.05f);
  scene.addChild(dim);
}

struct DemoText {
  const char* text;
  bool gameFont;  // the game's TrueType file; otherwise the system font
  Rgba colour;
  Rgba outline;
};

void addTexts(engine::Scene& scene, engine::Size visible) {
  const std::string gameFont = engine::files().fullPath("fonts/font_fzcyt.ttf");
  const std::array<DemoText, 5> texts{{
      {"Zelmo - Chinese checkers", true, {255, 255, 255, 255}, {200, 60, 20, 255}},
      {"中国跳棋 开始游戏", true, {255, 230, 90, 255}, {120, 40, 0, 255}},
      {"Новая игра — Продолжить", false, {255, 255, 255, 255}, {30, 60, 160, 255}},
      {"لعبة جديدة — النقلات: 35", false, {255, 255, 255, 255}, {20, 120, 60, 255}},
      {"Größe · Ünïcødé · Çava? ¿Sí!", false, {240, 240, 240, 255}, {0, 0, 0, 255}},
  }};
  // Five lines, 6.5 percent of the height apart, run from 0.45 down to 0.19 of it, which leaves
  // the wrapped text at 0.1 clear. A label that can't be made is skipped without using up a line.
  float y = visible.height * 0.45f;
  for (const DemoText& demo : texts) {
    engine::Label* label = engine::Label::create(demo.text, demo.gameFont ? gameFont : "", 52);
    if (label == nullptr)
      continue;
    label->setTextColor(demo.colour);
    label->enableOutline(demo.outline, 3);
    label->setPosition(visible.width / 2, y);
    // Texts wider than the panel (in some fonts) are shrunk to fit it.
    const float room = visible.width * 0.86f;
    // On a 750 wide screen the room is 645, so a label 860 wide is scaled by 0.75; narrower ones
    // keep their size.
    if (label->contentSize().width > room)
      label->setScale(room / label->contentSize().width);
    scene.addChild(label);
    y -= visible.height * 0.065f;
  }
  engine::Label* wrapped = engine::Label::create(
      "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。Long lines wrap at spaces inside "
      "the label's width.",
      gameFont, 34);
  if (wrapped != nullptr) {
    wrapped->setLineWidth(visible.width * 0.8f);
    wrapped->setAlignment(engine::HorizontalAlignment::Center);
    wrapped->setTextColor({255, 255, 255, 255});
    wrapped->setPosition(visible.width / 2, visible.height * 0.1f);
    scene.addChild(wrapped);
  }
}

// The pointer follows the finger, and input is logged, so a manual run shows it arrives.
void addInputEcho(engine::Scene& scene) {
  // May be null when the frame is missing. The handlers below capture this raw pointer and test it
  // before each use, so touches are still logged without a picture. The scene holds the sprite,
  // and the listeners are registered for that same scene.
  engine::Sprite* pointer = engine::Sprite::fromFrame("pointer_0.png");
  if (pointer != nullptr) {
    pointer->setVisible(false);
    scene.addChild(pointer, 10);
  }
  engine::TouchListener* touches = engine::TouchListener::create();
  touches->onBegan = [pointer](const engine::Touch& touch, const engine::TouchEvent&) {
    engine::Log::info("demo", "touch began at (%.0f, %.0f)", static_cast<double>(touch.location.x),
                      static_cast<double>(touch.location.y));
    if (pointer != nullptr) {
      pointer->setPosition(touch.location);
      pointer->setVisible(true);
    }
    return true;
  };
  touches->onMoved = [pointer](const engine::Touch& touch, const engine::TouchEvent&) {
    if (pointer != nullptr)
      pointer->setPosition(touch.location);
  };
  // Makes the handler for both ways a touch can finish, differing only in the logged word. The
  // word is captured as a bare pointer, so callers must pass a string literal or other text that
  // outlives the listener.
  const auto lifted = [pointer](const char* how) {
    return [pointer, how](const engine::Touch& touch, const engine::TouchEvent&) {
      engine::Log::info("demo", "touch %s at (%.0f, %.0f)", how,
                        static_cast<double>(touch.location.x),
                        static_cast<double>(touch.location.y));
      if (pointer != nullptr)
        pointer->setVisible(false);
    };
  };
  touches->onEnded = lifted("ended");
  touches->onCancelled = lifted("cancelled");
  engine::KeyListener* keys = engine::KeyListener::create();
  keys->onReleased = [](int keyCode, const engine::KeyEvent&) {
    engine::Log::info("demo", "key %d released", keyCode);
    // As on the game's menu: the back key asks the host whether to quit.
    if (keyCode == engine::keys::kBack)
      PlatformHandler::showExitView();
  };
  engine::EventDispatcher& events = engine::Stage::instance().eventDispatcher();
  events.addTouchListener(touches, &scene);
  events.addKeyListener(keys, &scene);
}

}  // namespace

engine::Scene* createDemoScene() {
  engine::Scene* scene = engine::Scene::create();
  if (scene == nullptr)
    return nullptr;
  const engine::Size visible = engine::Stage::instance().visibleSize();
  // The returned height is the upper limit for addMarbles, so the background has to come first.
  const float top = addBackground(*scene, visible);
  addMarbles(*scene, visible, top);
  addPanel(*scene, visible);
  addTexts(*scene, visible);
  addInputEcho(*scene);
  return scene;
}

}  // namespace zelmo::desktop
