#pragma once

#include <vector>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/HorizontalPager.h"
#include "game/framework/BasePanel.h"

// The rules: four picture pages, swiped or stepped with the arrows, with a caption that follows
// the page. The first close marks the rules as seen.
class HelpPanel : public BasePanel {
 public:
  static constexpr int pageCount = 4;

  static HelpPanel* create();
  bool init() override;

  void onPageChanged(engine::Node* sender, int event);
  void onLeft(engine::Node* sender);
  void onRight(engine::Node* sender);
  void onClose(engine::Node* sender);
  void onKeyBackHandle() override;

  engine::HorizontalPager* getPageView() const { return pageView; }
  engine::Label* getTipsLabel() const { return tipsLabel; }
  // The page indicator's dots, dot i for page i; the current page's dot is marked.
  const std::vector<engine::Sprite*>& getPageDots() const { return pageDots; }

 protected:
  HelpPanel();
  ~HelpPanel() override;

 private:
  void addPages(engine::Node* body, engine::Node* inner);
  void addButtons(engine::Node* body);
  void addPageDots(engine::Node* body);
  void markPageDot(int page);
  // No way back on the first page, none on past the last: those arrows are hidden.
  void showArrows(int page);

  // The caption of the page on show, made smaller when it would not fit above the pictures.
  void showCaption(int page);

  engine::HorizontalPager* pageView = nullptr;  // non-owning: a child of the body
  engine::Label* tipsLabel = nullptr;           // non-owning: a child of the body
  std::vector<engine::Sprite*> pageDots;        // non-owning: children of the body
  engine::MenuButton* backArrow = nullptr;      // non-owning: in the body's button menu
  engine::MenuButton* onArrow = nullptr;        // non-owning: in the body's button menu
  float captionFontSize = 0;
  engine::Size captionRoom;
};
