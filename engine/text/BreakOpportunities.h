#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// Where a line may end inside one paragraph (a text without line feeds), by the Unicode line
// breaking algorithm: the byte offsets after which a new line may start, in order, the last one
// the paragraph's size. A break falls after the spaces that follow a word, so the spaces stay at
// the end of the line before it.
std::vector<std::size_t> lineBreakOpportunities(std::string_view paragraph);

}  // namespace engine
