/*
 * Converts edit-box text to a 32-bit integer and formats printf-style text into a std::string,
 * measuring the text with a first vsnprintf pass.
 */
#include "data/numtext.h"

#include <cstdarg>
#include <cstdio>

namespace vesk {

std::int32_t textToNumber(std::string_view text) {
    std::size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10u + std::uint32_t(text[i] - '0');
    // The negation is done in unsigned arithmetic, so it cannot overflow: "-5" gives 2^32 − 5,
    // which the cast turns back into -5.
    if (negative) value = 0u - value;
    return std::int32_t(value);
}

std::string format(const char* fmt, ...) {
    char small[256];
    va_list args;
    va_start(args, fmt);
    va_list again;
    // The first vsnprintf consumes args, so this copy is what the second pass uses when the text
    // needs more than 255 characters.
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, fmt, args);
    va_end(args);
    std::string out;
    if (n < 0) {
        va_end(again);
        return out;
    }
    if (std::size_t(n) < sizeof small) {
        out.assign(small, std::size_t(n));
    } else {
        out.resize(std::size_t(n));
        std::vsnprintf(out.data(), out.size() + 1, fmt, again);
    }
    va_end(again);
    return out;
}

}  // namespace vesk
