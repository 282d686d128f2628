#pragma once

#include <cstddef>
#include <string>

namespace engine {

// UTF-16 as Java strings hold it, to UTF-8; a lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(const char16_t* text, std::size_t length);

}  // namespace engine
