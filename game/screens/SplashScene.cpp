#include "game/screens/SplashScene.h"

#include <algorithm>
#include <optional>

#include "engine/actions/CallBack.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Stage.h"
#include "engine/platform/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Utf8.h"
#include "game/screens/AppDelegate.h"
#include "game/screens/MenuScene.h"
#include "game/services/Palette.h"
#include "game/services/PlatformHandler.h"
#include "game/services/QXLabelUtils.h"

const char* const img_game_age = "res/game_age.png";
const char* const splash_font = "fonts/font_fzcyt.ttf";

namespace {

constexpr engine::Rgba kAdvisoryColor{83, 51, 38, 255};
// The white letters of the green age badge read at 4.5:1 or more on it.
constexpr engine::Rgba kBadgeOutline{20, 70, 35, 255};
// Ratings read "8+", "12+", "16+"; anything much longer would not fit the badge.
constexpr std::size_t kMaxAgeCharacters = 6;

const char* const kAdvisoryTitle = "健康游戏忠告";
const char* const kAdvisory =
    "抵制不良游戏，拒绝盗版游戏。\n\n注意自我保护，谨防受骗上当。\n\n"
    "适度游戏益脑，沉迷游戏伤身。\n\n合理安排时间，享受健康生活。";

// Gives null when the label cannot be made, so a caller that uses the result has to check it. The
// position is in the parent's coordinates.
engine::Label* addLabel(engine::Node* parent, const std::string& text, float size,
                        engine::Rgba color, const std::string& font, engine::Vec2 at) {
  engine::Label* label = QXLabelUtils::createLabelWithFontSizeAndColor(text, size, color, font);
  if (label == nullptr)
    return nullptr;
  label->setPosition(at);
  parent->addChild(label);
  return label;
}

// The fixed Chinese texts stay Chinese whatever the device language: a Japanese device would
// otherwise draw their Han characters with Japanese glyph forms.
void markChinese(engine::Label* label) {
  if (label != nullptr)
    label->setLanguage("zh");
}

}  // namespace

SplashScene* SplashScene::create() {
  return engine::createAutoreleased(new SplashScene());
}

// Without this the texture cache could go on holding the badge picture after the scene is gone.
SplashScene::~SplashScene() {
  engine::TextureCache::instance().remove(img_game_age);
}

std::string SplashScene::ageRatingText(const std::string& hostText) {
  // No answer from the host is an ordinary case and falls back without a warning, unlike an
  // unusable one.
  if (hostText.empty())
    return fallbackAge;
  const std::optional<std::u32string> characters = engine::decodeUtf8Strict(hostText);
  // The length is counted in decoded characters, not bytes: six Chinese characters pass although
  // they take 18 bytes, while "1234567" is refused. Malformed UTF-8 decodes to no value and is
  // refused before the loop reads it.
  bool printable = characters.has_value() && characters->size() <= kMaxAgeCharacters;
  if (printable) {
    // Control characters are refused: below 0x20, 0x7F, and 0x80 to 0x9F. One is enough, as
    // printable cannot become true again.
    for (char32_t c : *characters)
      printable = printable && c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);
  }
  if (!printable) {
    engine::Log::warn("splash", "the host's age rating is not a short text; showing %s",
                      fallbackAge);
    return fallbackAge;
  }
  return hostText;
}

bool SplashScene::init() {
  if (!Scene::init())
    return false;
  build();
  return true;
}

void SplashScene::layOutAgain() {
  // Its time runs on the scene itself, which stays.
  removeAllChildren();
  build();
}

void SplashScene::build() {
  const engine::Size window = engine::Stage::instance().visibleSize();
  if (engine::ColorLayer* backdrop = engine::ColorLayer::create(palette::kWhite, window))
    addChild(backdrop);
  addBadge(window.width, window.height);
  addAdvisory(window.width, window.height);
}

void SplashScene::addBadge(float width, float height) {
  engine::Sprite* badge = engine::Sprite::fromFile(img_game_age);
  if (badge == nullptr)
    return;
  badge->setPosition(0.8f * width, 0.8f * height);
  addChild(badge);
  const engine::Size size = badge->contentSize();
  const std::string age = ageRatingText(PlatformHandler::getGameAgeStr());
  if (engine::Label* rating = addLabel(badge, age, 0.5f * size.width, palette::kWhite, "",
                                       {0.5f * size.width, 0.6f * size.height})) {
    rating->enableOutline(kBadgeOutline, 3);
    // A wide rating ("16+" in a wide font) shrinks to stay on the badge.
    QXLabelUtils::shrinkToFit(rating, {0.9f * size.width, 0});
  }
  if (engine::Label* cadpa = addLabel(badge, "CADPA", 0.18f * size.width, palette::kWhite, "",
                                      {0.5f * size.width, 0.32f * size.height}))
    cadpa->enableOutline(kBadgeOutline, 2);
  markChinese(addLabel(badge, "适龄提示", 0.2f * size.width, palette::kBlack, splash_font,
                       {0.5f * size.width, 0.14f * size.height}));
}

void SplashScene::addAdvisory(float width, float height) {
  // Sized by the width of an upright screen: on a tablet held wide, sizes taken from its width
  // would run the title into the advisory.
  const engine::Size design = AppDelegate::designSize;
  // With a design of 720 by 1280, say, a window of 1600 by 1280 gives min(1600, 720) = 720 and a
  // title of about 46, where its full width would give 102. An upright window of 720 by 1600 gives
  // min(720, 900) and keeps its own width.
  const float column = std::min(width, height * design.width / design.height);
  markChinese(addLabel(this, kAdvisoryTitle, 0.064f * column, kAdvisoryColor, splash_font,
                       {0.5f * width, 0.725f * height}));
  markChinese(addLabel(this, kAdvisory, 0.043f * column, kAdvisoryColor, splash_font,
                       {0.5f * width, 0.45f * height}));
}

void SplashScene::onEnter() {
  Scene::onEnter();
  // Started on entry rather than in init, so time between making the scene and showing it does not
  // shorten the display.
  runAction(engine::Sequence::create({engine::Delay::create(showSeconds),
                                      engine::CallBack::create([this] { showEndCallback(); })}));
}

void SplashScene::showEndCallback() {
  MenuScene* menu = MenuScene::create();
  // Without a menu the running scene stays, and replaceScene is not handed a null.
  if (menu == nullptr) {
    engine::Log::error("splash", "the menu could not be made");
    return;
  }
  engine::Stage::instance().replaceScene(menu);
}
