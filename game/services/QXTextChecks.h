#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Checks for texts that come from files or the host before they reach a format or a buffer.
namespace QXTextChecks {

// True for a printf format with exactly one integer conversion (%d or %i, with flags, a width
// and a precision of at most two digits each) and no other conversion; "%%" stays allowed.
bool isIntFormat(std::string_view format);

// format filled with value. format must pass isIntFormat; anything else gives an empty text.
std::string formatInt(const std::string& format, int value);

// Well-formed UTF-8 stays as it is; every byte that starts no valid sequence becomes U+FFFD.
std::string repairUtf8(std::string_view text);
bool isValidUtf8(std::string_view text);

// At most maxBytes bytes of a UTF-8 text, cut before a character, never inside one.
std::string cutUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace QXTextChecks
