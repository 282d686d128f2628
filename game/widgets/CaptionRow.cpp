#include "game/widgets/CaptionRow.h"

#include <algorithm>
#include <cstddef>

namespace caption_row {

namespace {

// Least distance from the centre of column i to that of column i + 1 with captions at `scale`.
float step(const std::vector<Column>& columns, std::size_t i, float scale, Spacing spacing) {
  const Column& a = columns[i];
  const Column& b = columns[i + 1];
  return std::max(scale * (a.caption + b.caption) / 2 + spacing.captionGap,
                  (a.control + b.control) / 2 + spacing.controlGap);
}

float halfWidth(const Column& column, float scale) {
  return std::max(scale * column.caption, column.control) / 2;
}

// The width the row takes with its columns packed as close as they may stand.
float span(const std::vector<Column>& columns, float scale, Spacing spacing) {
  float total = halfWidth(columns.front(), scale) + halfWidth(columns.back(), scale);
  for (std::size_t i = 0; i + 1 < columns.size(); ++i)
    total += step(columns, i, scale, spacing);
  return total;
}

}  // namespace

Fitting fit(const std::vector<Column>& columns, float width, Spacing spacing) {
  Fitting fitting;
  if (columns.empty())
    return fitting;
  // The span grows with the scale, so halving finds the largest one that fits.
  if (span(columns, 1, spacing) > width) {
    float low = 0;
    float high = 1;
    for (int i = 0; i < 24; ++i) {
      const float middle = (low + high) / 2;
      (span(columns, middle, spacing) > width ? high : low) = middle;
    }
    fitting.captionScale = low;
  }
  const float scale = fitting.captionScale;
  const float spare = std::max(0.0f, width - span(columns, scale, spacing));
  const float share = spare / static_cast<float>(columns.size());
  float centre = share / 2 + halfWidth(columns.front(), scale);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    fitting.centres.push_back(centre);
    if (i + 1 < columns.size())
      centre += step(columns, i, scale, spacing) + share;
  }
  return fitting;
}

}  // namespace caption_row
