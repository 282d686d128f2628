#pragma once

#include <vector>

// A row of controls, each with a caption over or under it (the setup's check boxes and level
// pill, the pause panel's buttons). The captions keep their set size where the row has room for
// them side by side; the columns are spread by what each needs rather than at fixed places, so
// a long caption takes room from a short neighbour instead of shrinking alone. Only when the
// whole row cannot hold them do all captions shrink, by one factor, so they stay alike.
namespace caption_row {

struct Column {
  float caption = 0;  // width of the caption at its set size
  float control = 0;  // width of the control under or over it
};

struct Spacing {
  float captionGap = 0;  // least room between two captions
  float controlGap = 0;  // least room between two controls
};

struct Fitting {
  std::vector<float> centres;  // from the row's start, in reading order
  float captionScale = 1;      // at most 1
};

// Columns in reading order across `width`; the room left over goes evenly between them, half
// as much at each end.
Fitting fit(const std::vector<Column>& columns, float width, Spacing spacing);

}  // namespace caption_row
