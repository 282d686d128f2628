#include "app/desktop/DemoScene.h"

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Stage.h"
#include "engine/platform/Files.h"
#include "engine/render/Label.h"
#include "engine/render/NinePatchSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <array>
#include <string>

namespace zelmo::desktop {

namespace {

using engine::Rgba;
using engine::Vec2;

void addBackground(engine::Scene& scene, engine::Size visible) {
    engine::Sprite* background = engine::Sprite::create("bgs/menu_bg.png");
    if (background == nullptr) {
        scene.addChild(engine::ColorLayer::create({40, 70, 110, 255}));
        return;
    }
    const engine::Size picture = background->contentSize();
    background->setScale(std::max(visible.width / picture.width, visible.height / picture.height));
    background->setPosition(visible.width / 2, visible.height / 2);
    scene.addChild(background, -1);
}

void addMarbles(engine::Scene& scene, engine::Size visible) {
    if (!engine::SpriteFrameCache::instance().addSheet("res/zelmo.plist")) return;
    const std::array<const char*, 6> colours{"red", "yellow", "orange", "green", "purple", "blue"};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        engine::Sprite* marble = engine::Sprite::createWithFrameName(std::string("marble_") + colours[i] + ".png");
        if (marble == nullptr) continue;
        marble->setScale(1.6f);
        marble->setPosition(visible.width * (0.2f + 0.12f * static_cast<float>(i)), visible.height * 0.86f);
        scene.addChild(marble);
    }
    if (engine::Sprite* board = engine::Sprite::createWithFrameName("game_board.png")) {
        board->setScale(0.42f * visible.width / board->contentSize().width);
        board->setPosition(visible.width * 0.3f, visible.height * 0.66f);
        board->setRotation(15);
        scene.addChild(board);
    }
    if (engine::Sprite* spinner = engine::Sprite::createWithFrameName("cur_player_tag.png")) {
        spinner->setScale(0.8f);
        spinner->setPosition(visible.width * 0.75f, visible.height * 0.66f);
        spinner->setRotation(30);
        spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(4, 360)));
        scene.addChild(spinner);
    }
}

void addPanel(engine::Scene& scene, engine::Size visible) {
    engine::ColorLayer* dim = engine::ColorLayer::create({0, 0, 0, 120}, {visible.width * 0.9f, visible.height * 0.46f});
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
    const std::string gameFont = engine::Files::standard().fullPath("fonts/font_fzcyt.ttf");
    const std::array<DemoText, 5> texts{{
        {"Zelmo - Chinese checkers", true, {255, 255, 255, 255}, {200, 60, 20, 255}},
        {"中国跳棋 开始游戏", true, {255, 230, 90, 255}, {120, 40, 0, 255}},
        {"Новая игра — Продолжить", false, {255, 255, 255, 255}, {30, 60, 160, 255}},
        {"لعبة جديدة — متابعة", false, {255, 255, 255, 255}, {20, 120, 60, 255}},
        {"Größe · Ünïcødé · Çava? ¿Sí!", false, {240, 240, 240, 255}, {0, 0, 0, 255}},
    }};
    float y = visible.height * 0.45f;
    for (const DemoText& demo : texts) {
        engine::Label* label = engine::Label::create(demo.text, demo.gameFont ? gameFont : "", 52);
        if (label == nullptr) continue;
        label->setTextColor(demo.colour);
        label->enableOutline(demo.outline, 3);
        label->setPosition(visible.width / 2, y);
        scene.addChild(label);
        y -= visible.height * 0.065f;
    }
    engine::Label* wrapped = engine::Label::create(
        "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。Long lines wrap at spaces inside the label's width.",
        gameFont, 34);
    if (wrapped != nullptr) {
        wrapped->setLineWidth(visible.width * 0.8f);
        wrapped->setAlignment(engine::HorizontalAlignment::Center);
        wrapped->setTextColor({255, 255, 255, 255});
        wrapped->setPosition(visible.width / 2, visible.height * 0.1f);
        scene.addChild(wrapped);
    }
}

}  // namespace

engine::Scene* createDemoScene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    const engine::Size visible = engine::Stage::instance().visibleSize();
    addBackground(*scene, visible);
    addMarbles(*scene, visible);
    addPanel(*scene, visible);
    addTexts(*scene, visible);
    return scene;
}

}  // namespace zelmo::desktop
