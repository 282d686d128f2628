#pragma once

#include <functional>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/TouchListener.h"

namespace engine {

// A window of a given size onto a row of pages, one page wide. Pages sit side by side on a
// strip, page i at x = i * width; pages entirely outside the window are hidden, and a page
// half in view is clipped to the window. Anchor (0, 0).
//
// A finger that comes down inside the window drags the strip (never past the first or last
// page) and the touch is swallowed. On release the strip settles on a page: the next or the
// previous one when it was dragged at least kTurnFraction of the width that way (or the
// page under the middle of the window, if that is further), otherwise the page it was on or
// heading for. Settling and scrollToPage() move the strip in kScrollSeconds,
// easing out, advanced by the frame step.
//
// Right to left (for languages read that way), page i sits at x = -i * width instead: the next
// page comes in from the left, and a drag to the right turns to it.
//
// currentPage() is the page the strip rests on or is heading for. When a settle or a scroll
// ends on another page than the last one reported, the turn listener runs with the new page.
// setCurrentPage() jumps without a report.
class HorizontalPager : public Node {
 public:
  static constexpr float kScrollSeconds = 0.3f;
  static constexpr float kTurnFraction = 0.15f;

  using TurnListener = std::function<void(HorizontalPager* sender, int page)>;

  static HorizontalPager* create(Size viewSize);
  // Without a size there is no page view: this refuses, with a log line.
  bool init() override;
  bool init(Size viewSize);

  // Appends a page; its anchor becomes (0, 0). The first page becomes the current one.
  void addPage(Node* page);
  std::size_t pageCount() const;
  Node* pageAt(std::size_t index) const;
  // -1 while there are no pages.
  int currentPage() const { return current_; }
  // Out-of-range indices are ignored with a log line.
  void setCurrentPage(int index);
  void scrollToPage(int index);
  bool isScrolling() const { return scrolling_; }
  bool isDragging() const { return touchId_.has_value(); }
  // Where the strip is: 0 on the first page, -i * width on page i (+i * width right to left).
  float stripOffset() const;

  // Lays the pages out again in that order and rests on the current page.
  void setRightToLeft(bool rightToLeft);
  bool isRightToLeft() const { return direction_ < 0; }

  void setTurnListener(TurnListener listener) { turnListener_ = std::move(listener); }

  // A new size lays the pages out again and rests on the current page.
  void setContentSize(Size size) override;

  void onEnter() override;
  void onExit() override;

 private:
  bool validIndex(int index, const char* what) const;
  float pageWidth() const { return contentSize().width; }
  float offsetOf(int page) const { return -direction_ * static_cast<float>(page) * pageWidth(); }
  float pageX(std::size_t index) const {
    return direction_ * static_cast<float>(index) * pageWidth();
  }
  void layOutPages();
  void placeStrip(float offset);
  void startSettling(int page);
  void advanceScroll(float dt);
  void stopScroll();
  void finishScroll();
  int settleTarget() const;
  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);

  Node* strip_ = nullptr;  // non-owning: a child
  Handle<TouchListener> touchListener_;
  TurnListener turnListener_;
  float direction_ = 1;  // 1 left to right, -1 right to left
  int current_ = -1;
  int reported_ = -1;
  bool scrolling_ = false;
  float scrollFrom_ = 0;
  float scrollTo_ = 0;
  double scrollElapsed_ = 0;
  std::optional<int> touchId_;
  float dragStartX_ = 0;
  float dragStartOffset_ = 0;
};

}  // namespace engine
