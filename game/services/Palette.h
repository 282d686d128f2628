#pragma once

#include "engine/core/Color.h"

// The colours that several screens share; a colour used once stays beside its use.
namespace palette {

inline constexpr engine::Rgba kWhite{255, 255, 255, 255};
inline constexpr engine::Rgba kBlack{0, 0, 0, 255};
// The brown of every panel's title, dark enough against its white outline (5.5:1).
inline constexpr engine::Rgba kPanelTitle{157, 86, 65, 255};
// The purple outline of the captions on the panels' buttons, dark enough that the white
// letters read on the pink button (7.7:1 against the outline).
inline constexpr engine::Rgba kButtonOutline{140, 20, 160, 255};
// The outline of the captions on the panels' buttons, in pixels: thick enough to stand between
// the letters and the pink.
inline constexpr int kButtonOutlineSize = 3;

}  // namespace palette
