/*
 * Lays out a dialog as a tree of nodes under root_: a dimmed screen, a shadow, a white card, then
 * the title, message and buttons. The constructor measures the texts first, because the card's
 * height depends on them, and places everything from the top down, with y growing upwards. Each
 * button's area and pressed shade are stored under the button's index, which buttonAt and press
 * use afterwards. Right-to-left dialogs are mirrored.
 */
#include "app/desktop/DialogCard.h"

#include <algorithm>

#include "engine/render/Label.h"
#include "engine/text/TextScript.h"

namespace zelmo::desktop {

namespace {

// Design points; the window is at least 750 wide and 1334 high in them.
constexpr float kMargin = 48;
constexpr float kMaxWidth = 640;
constexpr float kPadding = 44;
constexpr float kGap = 20;
constexpr float kTitleSize = 40;
constexpr float kMessageSize = 30;
constexpr float kButtonSize = 32;
constexpr float kButtonHeight = 84;
constexpr float kButtonPadding = 28;
constexpr float kButtonGap = 8;

constexpr engine::Rgba kDim{0, 0, 0, 140};
constexpr engine::Rgba kShadow{0, 0, 0, 60};
constexpr engine::Rgba kCard{255, 255, 255, 255};
constexpr engine::Rgba kTitle{33, 33, 33, 255};
constexpr engine::Rgba kMessage{84, 84, 84, 255};
constexpr engine::Rgba kButton{214, 96, 24, 255};
constexpr engine::Rgba kPressed{214, 96, 24, 40};

// A line width of 0 leaves the text on one line, as the buttons need; their own width is then
// taken from the label.
engine::Label* makeLabel(const std::string& text, float size, engine::Rgba color,
                         const std::string& language, float lineWidth) {
  engine::Label* label = engine::Label::create(text, "", size);
  label->setTextColor(color);
  label->setLanguage(language);
  label->setAlignment(engine::HorizontalAlignment::Start);
  if (lineWidth > 0)
    label->setLineWidth(lineWidth);
  return label;
}

engine::ColorLayer* makeRect(engine::Rgba color, const engine::Rect& area) {
  engine::ColorLayer* layer = engine::ColorLayer::create(color, area.size);
  layer->setPosition(area.origin);
  return layer;
}

}  // namespace

DialogCard::DialogCard(const DialogText& text, engine::Vec2 visibleOrigin, engine::Size visibleSize)
    : root_(engine::Node::create()) {
  root_->addChild(makeRect(kDim, {visibleOrigin, visibleSize}));
  // Title and message are judged together, so the whole card gets one direction even if the two
  // are in different scripts.
  const bool rightToLeft =
      engine::detectTextScript(text.title + text.message, text.language).rightToLeft;
  // At a visible width of 750 the margins leave 654, so the cap of 640 applies and the text gets
  // 640 - 88 = 552.
  const float width = std::min(kMaxWidth, visibleSize.width - 2 * kMargin);
  const float textWidth = width - 2 * kPadding;
  engine::Label* title = text.title.empty()
                             ? nullptr
                             : makeLabel(text.title, kTitleSize, kTitle, text.language, textWidth);
  engine::Label* message = text.message.empty() ? nullptr
                                                : makeLabel(text.message, kMessageSize, kMessage,
                                                            text.language, textWidth);
  // The title keeps to the dialog's side even when it is a Latin name in an Arabic dialog.
  if (title != nullptr && rightToLeft)
    title->setAlignment(engine::HorizontalAlignment::Right);
  // Includes the gap below the title, so a dialog without one leaves no empty space.
  const float titleHeight = title != nullptr ? title->contentSize().height + kGap : 0;
  const float messageHeight = message != nullptr ? message->contentSize().height : 0;
  // With a title 48 high and a message 120 high this is 44 + 68 + 120 + 20 + 84 + 14 = 350. The
  // last 14 is the space under the buttons, which addButtons is given as its bottom.
  const float height =
      kPadding + titleHeight + messageHeight + kGap + kButtonHeight + kButtonPadding / 2;
  card_ = {{visibleOrigin.x + (visibleSize.width - width) / 2,
            visibleOrigin.y + (visibleSize.height - height) / 2},
           {width, height}};
  // Added before the card and shifted 2 to the left and 4 down, so only a thin rim shows at those
  // edges.
  root_->addChild(makeRect(kShadow, {{card_.minX() - 2, card_.minY() - 4}, card_.size}));
  root_->addChild(makeRect(kCard, card_));
  const float centreX = card_.minX() + width / 2;
  float top = card_.maxY() - kPadding;
  if (title != nullptr) {
    title->setPosition(centreX, top - title->contentSize().height / 2);
    root_->addChild(title);
    top -= titleHeight;
  }
  if (message != nullptr) {
    message->setPosition(centreX, top - messageHeight / 2);
    root_->addChild(message);
  }
  addButtons(text, card_.minY() + kButtonPadding / 2, rightToLeft);
}

// Fills one row and keeps the buttons in reading order. For a card from 55 to 695 read left to
// right, the edge starts at 673; a last button with a label 60 wide takes 557 to 673, and the next
// one ends at 549.
void DialogCard::addButtons(const DialogText& text, float bottom, bool rightToLeft) {
  // From the end of the reading direction inwards, the last button first.
  float edge = rightToLeft ? card_.minX() + kPadding / 2 : card_.maxX() - kPadding / 2;
  buttonAreas_.resize(text.buttons.size());
  shades_.resize(text.buttons.size());
  // Counts down with an unsigned index: the test comes before the decrement, so the body sees the
  // last index down to 0, and an empty list is skipped.
  for (std::size_t i = text.buttons.size(); i-- > 0;) {
    engine::Label* label = makeLabel(text.buttons[i], kButtonSize, kButton, text.language, 0);
    const float width = label->contentSize().width + 2 * kButtonPadding;
    const float left = rightToLeft ? edge : edge - width;
    const engine::Rect area{{left, bottom}, {width, kButtonHeight}};
    edge = rightToLeft ? area.maxX() + kButtonGap : area.minX() - kButtonGap;
    buttonAreas_[i] = area;
    // Kept in shades_ for press to switch on and off, and added before the label so that the text
    // is drawn over it.
    shades_[i] = makeRect(kPressed, area);
    shades_[i]->setVisible(false);
    root_->addChild(shades_[i].get());
    label->setPosition(area.minX() + width / 2, bottom + kButtonHeight / 2);
    root_->addChild(label);
  }
}

// The point must be in the same coordinates as the visible origin given to the constructor. The
// gaps between buttons belong to none and give -1.
int DialogCard::buttonAt(engine::Vec2 point) const {
  for (std::size_t i = 0; i < buttonAreas_.size(); ++i)
    if (buttonAreas_[i].contains(point))
      return static_cast<int>(i);
  return -1;
}

// Shades one button and clears the others. An index that fits no button, such as the -1 from
// buttonAt, clears them all, so its result can be passed on directly.
void DialogCard::press(int button) {
  for (std::size_t i = 0; i < shades_.size(); ++i)
    shades_[i]->setVisible(static_cast<int>(i) == button);
}

}  // namespace zelmo::desktop
