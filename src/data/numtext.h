// Conversions between the text of an edit box and the number stored in a
// column, and the printf-style formatting the screens use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vesk {

// Leading white space skipped, one optional sign, then decimal digits up to
// the first other character, accumulated as a 32-bit integer that wraps
// modulo 2^32. No digits reads as 0.
std::int32_t textToNumber(std::string_view text);

// printf into a std::string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace vesk
