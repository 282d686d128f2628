#pragma once

#include "engine/core/Color.h"

// The colours that several screens share; a colour used once stays beside its use.
namespace palette {

inline constexpr engine::Rgba kWhite{255, 255, 255, 255};
inline constexpr engine::Rgba kBlack{0, 0, 0, 255};
// The brown of every panel's title.
inline constexpr engine::Rgba kPanelTitle{185, 101, 76, 255};
// The purple outline of the captions on the panels' buttons.
inline constexpr engine::Rgba kButtonOutline{178, 31, 199, 255};

}  // namespace palette
