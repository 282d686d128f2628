/*
 * Gives tests a sprite that needs no image file, and a layer and a panel that write what reaches
 * them into a journal. The test owns the journal vector and passes it to both, so the order of the
 * entries shows who was reached first; it has to outlive them. The panel comes with a body and a
 * button at a known point, or with neither.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Stage.h"
#include "engine/core/TouchListener.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/ButtonMenu.h"
#include "engine/ui/SpriteButton.h"
#include "game/framework/BaseLayer.h"
#include "game/framework/BasePanel.h"

namespace screenstest {

// A picture of a known size without any image file.
inline engine::Sprite* picture(const std::string& name, float width, float height) {
  // The reference that comes with new is given up below, once the sprite frame holds the texture;
  // releasing it earlier would destroy the texture.
  auto* texture = new engine::Texture("fake.png", {width, height});
  engine::Sprite* sprite = engine::Sprite::fromFrame(engine::SpriteFrame::create(texture));
  texture->release();
  sprite->setName(name);
  return sprite;
}

// A screen layer that writes down the back keys and touches it gets.
class JournalLayer : public BaseLayer {
 public:
  static JournalLayer* create(std::vector<std::string>* journal, bool listens = true) {
    auto* layer = new JournalLayer();
    layer->journal = journal;
    layer->listenKeyBack = listens;
    return engine::createAutoreleased(layer);
  }
  void onEnter() override {
    BaseLayer::onEnter();
    engine::TouchListener* touches = engine::TouchListener::create();
    // Returning true claims the touch for this layer, so an entry also means that nothing above it
    // kept the touch back.
    touches->onBegan = [this](const engine::Touch&, const engine::TouchEvent&) {
      journal->push_back("layer touch");
      return true;
    };
    engine::Stage::instance().eventDispatcher().addTouchListener(touches, this);
  }
  void onLayerKeyBack() override { journal->push_back("layer back"); }
  void onAppBackground() override { journal->push_back("layer background"); }

 private:
  std::vector<std::string>* journal = nullptr;
};

// A panel with a 400 x 300 body centred at (375, 667) holding one 100 x 50 button at the
// body's centre, or with no body at all.
class JournalPanel : public BasePanel {
 public:
  static constexpr engine::Vec2 buttonPoint{375, 667};

  static JournalPanel* create(std::string name, std::vector<std::string>* journal,
                              bool withBody = true) {
    // init() reads withBody, so the fields are filled in before createAutoreleased() gets the
    // panel.
    auto* panel = new JournalPanel();
    panel->label = std::move(name);
    panel->journal = journal;
    panel->withBody = withBody;
    return engine::createAutoreleased(panel);
  }
  bool init() override {
    if (!BasePanel::init())
      return false;
    if (!withBody)
      return true;
    engine::Sprite* body = picture("body", 400, 300);
    body->setPosition(375, 667);
    addChild(body);
    // Tells the base class which node is the body. A panel without a body returns above and never
    // sets it.
    panelBg = body;
    engine::ButtonMenu* menu = engine::ButtonMenu::create();
    body->addChild(menu);
    engine::SpriteButton* button =
        engine::SpriteButton::create(picture("button", 100, 50), picture("pressed", 100, 50));
    // Measured from the body's lower left corner, which lies at (375 - 200, 667 - 150) = (175,
    // 517). Adding (200, 150) gives (375, 667), which is buttonPoint; change the two together.
    button->setPosition(200, 150);
    button->setCallback(whileOpen([this](engine::Node*) { note("button"); }));
    menu->addChild(button);
    return true;
  }
  void onKeyBackHandle() override {
    // Noted before the base class acts, so each call leaves an entry whatever the base class does
    // with it.
    note("back");
    BasePanel::onKeyBackHandle();
  }

 private:
  // Label "a" and the word "back" become "a back", the form that tests compare with.
  void note(const std::string& what) { journal->push_back(label + " " + what); }

  std::string label;
  std::vector<std::string>* journal = nullptr;
  bool withBody = true;
};

}  // namespace screenstest
