/*
 * Works out positions from sizes alone, without touching a node, so the same input gives the same
 * layout.
 */
#include "game/match/MatchLayout.h"

#include <algorithm>

MatchLayout MatchLayout::compute(float windowHeight, float iconHeight, float boardHeight,
                                 bool banner, bool notch) {
  const float height = windowHeight;
  MatchLayout layout;
  layout.top = height - 0.65f * iconHeight;
  // With a banner, the board's top edge stays at least 0.6 icon heights below the row's centre,
  // measured before a notch lowers the row.
  layout.boardY =
      banner ? std::min(0.58f * height, layout.top - 0.6f * iconHeight - 0.5f * boardHeight)
             : 0.52f * height;
  if (notch)
    layout.top -= 0.03f * height;
  // Keeps the row 0.06 board heights above the board's edge, even after the notch shift.
  layout.top = std::max(layout.top, layout.boardY + 0.56f * boardHeight);
  const float boardBottom = layout.boardY - 0.5f * boardHeight;
  layout.low = banner ? boardBottom - 0.6f * iconHeight : boardBottom * 0.5f;
  return layout;
}

HeaderPlacement HeaderPlacement::compute(float windowWidth, float top, bool rightToLeft) {
  const engine::Vec2 left{0.48f * windowWidth, top};
  const engine::Vec2 right{0.52f * windowWidth, top};
  const engine::Vec2 rightEdge{1, 0.5f};
  const engine::Vec2 leftEdge{0, 0.5f};
  if (rightToLeft)
    return {right, leftEdge, left, rightEdge};
  return {left, rightEdge, right, leftEdge};
}

RankRowColumns RankRowColumns::compute(bool rightToLeft) {
  const RankRowColumns leftToRight{0.18f, 0.48f, 0.8f};
  if (!rightToLeft)
    return leftToRight;
  // Mirrored about the middle: 0.18 becomes 0.82 and 0.8 becomes 0.2.
  return {1 - leftToRight.badge, 1 - leftToRight.avatar, 1 - leftToRight.steps};
}
