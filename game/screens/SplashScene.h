#pragma once

#include <string>

#include "engine/core/Scene.h"

// The age-rating badge's picture and the font of the splash texts.
extern const char* const img_game_age;
extern const char* const splash_font;

// The first scene when the host asks for it: the age-rating badge and the health advisory on
// white, for 3.5 seconds; then the menu. It takes no touches or keys.
class SplashScene : public engine::Scene {
 public:
  static constexpr float showSeconds = 3.5f;
  static constexpr const char* fallbackAge = "8+";

  static SplashScene* create();
  bool init() override;
  void onEnter() override;
  void showEndCallback();
  // The window took a new size: the badge and the advisory are placed for it.
  void layOutAgain();

  // The badge's text from the host's answer: "8+" unless the host gave a short, printable one.
  static std::string ageRatingText(const std::string& hostText);

 protected:
  SplashScene() = default;
  ~SplashScene() override;

 private:
  void build();
  void addBadge(float width, float height);
  void addAdvisory(float width, float height);
};
