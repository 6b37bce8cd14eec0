// The unit-size names of ground units, indexed by a location's suffix code
// (type * 10 + size item).
#pragma once

#include <array>
#include <string_view>

namespace vesk {

inline constexpr int UnitSizeCodes = 300;

// Long names (offered in the suffix list) and short names (ending the
// location lines). Codes without a name hold the empty text.
extern const std::array<std::string_view, UnitSizeCodes> UnitSizeNames;
extern const std::array<std::string_view, UnitSizeCodes> UnitSizeAbbreviations;

// The entry of a stored code; a code outside the tables (negative, or 300
// and more) has no name and reads as the empty text.
std::string_view unitSizeName(long long code);
std::string_view unitSizeAbbreviation(long long code);

}  // namespace vesk

