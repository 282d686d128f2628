/*
 * Moves a strip of pages behind a clipping window, by finger or by timer. A touch drags the strip
 * through placeStrip(); its end picks a page in settleTarget() and passes it to startSettling(),
 * whose timer eases the strip until finishScroll() lands it and reports a turn. The two never
 * drive the strip together: a new touch stops the scroll, and a scroll or jump by call drops the
 * touch. current_ changes as soon as a destination is chosen and reported_ catches up on landing
 * or on a jump.
 */
#include "engine/ui/HorizontalPager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Action.h"
#include "engine/platform/Log.h"
#include "engine/ui/TouchSupport.h"

namespace engine {

namespace {
const char* const kScrollTimer = "pager.scroll";
}

HorizontalPager* HorizontalPager::create(Size viewSize) {
  return createAutoreleased<HorizontalPager>(viewSize);
}

bool HorizontalPager::init() {
  Log::warn("ui", "a page view needs a size");
  return false;
}

bool HorizontalPager::init(Size viewSize) {
  if (!Node::init())
    return false;
  // The negated comparisons refuse a NaN size as well as zero and negative ones.
  if (!(viewSize.width > 0) || !(viewSize.height > 0)) {
    Log::warn("ui", "page view size %gx%g is not positive", static_cast<double>(viewSize.width),
              static_cast<double>(viewSize.height));
    return false;
  }
  setContentSize(viewSize);
  setClipToContent(true);
  strip_ = Node::create();
  addChild(strip_);
  return true;
}

void HorizontalPager::setContentSize(Size size) {
  Node::setContentSize(size);
  // init() sets the size before it creates the strip, so there may be nothing to lay out yet.
  if (strip_)
    layOutPages();
}

void HorizontalPager::setRightToLeft(bool rightToLeft) {
  direction_ = rightToLeft ? -1.0f : 1.0f;
  if (strip_)
    layOutPages();
}

// Offsets depend on width and direction, so a scroll or drag begun under the old values is
// dropped. The strip jumps to current_ without reporting a turn.
void HorizontalPager::layOutPages() {
  stopScroll();
  touchId_.reset();
  for (std::size_t i = 0; i < pageCount(); ++i)
    pageAt(i)->setPosition(pageX(i), 0);
  placeStrip(current_ < 0 ? 0 : offsetOf(current_));
}

std::size_t HorizontalPager::pageCount() const {
  return strip_->childCount();
}

Node* HorizontalPager::pageAt(std::size_t index) const {
  return strip_->children().at(index);
}

void HorizontalPager::addPage(Node* page) {
  if (!page || page->parent()) {
    Log::warn("ui", "a page must be a node without a parent; ignored");
    return;
  }
  page->setAnchorPoint({0, 0});
  // Until addChild() runs, pageCount() is the new page's own index.
  page->setPosition(pageX(pageCount()), 0);
  strip_->addChild(page);
  if (current_ < 0)
    current_ = reported_ = 0;
  placeStrip(stripOffset());
}

float HorizontalPager::stripOffset() const {
  return strip_->position().x;
}

bool HorizontalPager::validIndex(int index, const char* what) const {
  if (index >= 0 && static_cast<std::size_t>(index) < pageCount())
    return true;
  Log::debug("ui", "%s page %d ignored: the page view has %zu pages", what, index, pageCount());
  return false;
}

void HorizontalPager::setCurrentPage(int index) {
  if (!validIndex(index, "jump to"))
    return;
  stopScroll();
  touchId_.reset();
  current_ = reported_ = index;
  placeStrip(offsetOf(index));
}

void HorizontalPager::scrollToPage(int index) {
  if (!validIndex(index, "scroll to"))
    return;
  touchId_.reset();
  startSettling(index);
}

// Both edge tests are strict: with width 320 and offset -320, page 0 ends at 0 and page 2 starts
// at 320, so only page 1 shows.
void HorizontalPager::placeStrip(float offset) {
  strip_->setPosition(offset, 0);
  const float width = pageWidth();
  for (std::size_t i = 0; i < pageCount(); ++i) {
    const float left = offset + pageX(i);
    pageAt(i)->setVisible(left < width && left + width > 0);
  }
}

void HorizontalPager::startSettling(int page) {
  current_ = page;
  scrollFrom_ = stripOffset();
  scrollTo_ = offsetOf(page);
  scrollElapsed_ = 0;
  if (std::fabs(scrollTo_ - scrollFrom_) < 0.01f) {
    finishScroll();
    return;
  }
  scrolling_ = true;
  schedule(kScrollTimer, [this](float dt) { advanceScroll(dt); });
}

void HorizontalPager::advanceScroll(float dt) {
  if (!scrolling_)
    return;
  scrollElapsed_ += dt;
  if (scrollElapsed_ + Action::kTimeTolerance >= kScrollSeconds) {
    finishScroll();
    return;
  }
  const double progress = scrollElapsed_ / kScrollSeconds;
  // Eases out: at half the time, 1 - 0.5 * 0.5 = 0.75 of the way is covered.
  const double eased = 1 - (1 - progress) * (1 - progress);
  placeStrip(scrollFrom_ + static_cast<float>((scrollTo_ - scrollFrom_) * eased));
}

void HorizontalPager::stopScroll() {
  scrolling_ = false;
  unschedule(kScrollTimer);
}

void HorizontalPager::finishScroll() {
  stopScroll();
  placeStrip(offsetOf(current_));
  if (current_ == reported_)
    return;
  // Updated before the listener runs, so a scroll started from inside it is compared with this
  // page.
  reported_ = current_;
  if (!turnListener_)
    return;
  Handle<HorizontalPager> keep(this);
  const TurnListener listener = turnListener_;
  listener(this, current_);
}

// Dividing by direction_ makes forward positive in both reading orders. With width 100, a drag
// from page 1 to offset -120 gives from 1 and to 1.2; 0.2 passes kTurnFraction, so the target is
// max(1, 2) = 2. At -110 it stays current_. The strip needs at least one page, or the clamp's
// bounds would cross.
int HorizontalPager::settleTarget() const {
  const float width = pageWidth();
  if (!(width > 0))
    return current_;
  // Fractional page positions where the drag began and where it ends.
  const float from = -dragStartOffset_ / (direction_ * width);
  const float to = -stripOffset() / (direction_ * width);
  const int nearest = static_cast<int>(std::lround(to));
  int target = current_;
  if (to - from >= kTurnFraction)
    target = std::max(nearest, static_cast<int>(std::floor(from)) + 1);
  if (to - from <= -kTurnFraction)
    target = std::min(nearest, static_cast<int>(std::ceil(from)) - 1);
  return std::clamp(target, 0, static_cast<int>(pageCount()) - 1);
}

void HorizontalPager::onEnter() {
  Node::onEnter();
  touchListener_ = listenForTouches(this);
  touchListener_->onBegan = [this](const Touch& touch, const TouchEvent&) {
    return onTouchBegan(touch);
  };
  touchListener_->onMoved = [this](const Touch& touch, const TouchEvent&) { onTouchMoved(touch); };
  touchListener_->onEnded = [this](const Touch& touch, const TouchEvent&) { onTouchEnded(touch); };
  touchListener_->onCancelled = [this](const Touch& touch, const TouchEvent&) {
    // A drag dropped by a jump, scroll or new layout no longer matches, so the rest of that touch
    // is ignored.
    if (touch.id != touchId_)
      return;
    touchId_.reset();
    startSettling(current_);
  };
}

void HorizontalPager::onExit() {
  stopListening(touchListener_);
  if (touchId_) {
    touchId_.reset();
    placeStrip(offsetOf(current_));
  }
  Node::onExit();
}

bool HorizontalPager::onTouchBegan(const Touch& touch) {
  if (touchId_ || pageCount() == 0 || !contentContains(*this, touch.location))
    return false;
  // The finger may catch a moving strip; current_ stays the scroll's destination, so a short drag
  // resumes towards it.
  stopScroll();
  touchId_ = touch.id;
  dragStartX_ = toLocal(touch.location).x;
  dragStartOffset_ = stripOffset();
  return true;
}

void HorizontalPager::onTouchMoved(const Touch& touch) {
  if (touch.id != touchId_)
    return;
  const float dragged = toLocal(touch.location).x - dragStartX_;
  // Negative left to right, positive right to left, hence min and max: three pages of width 100
  // allow -200 to 0, or 0 to 200.
  const float lastOffset = offsetOf(static_cast<int>(pageCount()) - 1);
  placeStrip(std::clamp(dragStartOffset_ + dragged, std::min(lastOffset, 0.0f),
                        std::max(lastOffset, 0.0f)));
}

void HorizontalPager::onTouchEnded(const Touch& touch) {
  if (touch.id != touchId_)
    return;
  // settleTarget() reads the strip's offset, so the final finger position must be applied first.
  onTouchMoved(touch);
  touchId_.reset();
  startSettling(settleTarget());
}

}  // namespace engine
