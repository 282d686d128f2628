#pragma once

#include "engine/core/Geometry.h"

// Where the match screen puts the board and its two rows of buttons, in design points.
struct MatchLayout {
  float boardY = 0;  // centre of the board
  float top = 0;     // the row of the pause button, the round counter and the sound switch
  float low = 0;     // the help button

  // iconHeight: the round button background; boardHeight: the board picture. With a banner
  // the board moves up to leave the bottom to it; a notch lowers the top row only.
  static MatchLayout compute(float windowHeight, float iconHeight, float boardHeight, bool banner,
                             bool notch);
};

// The round counter's title and number meet at the middle of the screen. Right-to-left
// languages read the title first from the right, so the two swap sides.
struct HeaderPlacement {
  engine::Vec2 titlePosition;
  engine::Vec2 titleAnchor;
  engine::Vec2 valuePosition;
  engine::Vec2 valueAnchor;

  static HeaderPlacement compute(float windowWidth, float top, bool rightToLeft);
};

// The columns of a result row as fractions of the list's width: the medal, the avatar and the
// round count. Right-to-left languages read the row from the right, so the order reverses.
struct RankRowColumns {
  float badge = 0;
  float avatar = 0;
  float steps = 0;

  static RankRowColumns compute(bool rightToLeft);
};
