#include "screens/air_ground/location_line.h"

#include <cstring>

#include "data/layouts.h"
#include "screens/air_ground/unit_sizes.h"

namespace vesk {

std::string locationLine(const Table& location, int row) {
    // Built by hand: every fill and record operation writes 3,999 of these.
    char number[12];
    int n = 0;
    for (int v = row < 0 ? 0 : row; v > 0 || n < 3; v /= 10) number[n++] = char('0' + v % 10);
    const std::string_view size = unitSizeAbbreviation(location.get(LocationTable::Suffix, row));
    const char* name = reinterpret_cast<const char*>(location.data()) + std::size_t(NameLength) * std::size_t(row);
    std::string line;
    line.reserve(std::size_t(n) + 3 + NameLength + size.size());
    while (n > 0) line += number[--n];
    line += "- ";
    line.append(name, strnlen(name, NameLength));
    line += ' ';
    line += size;
    return line;
}

}  // namespace vesk
