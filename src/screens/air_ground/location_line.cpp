#include "screens/air_ground/location_line.h"

#include "data/layouts.h"
#include "data/numtext.h"
#include "screens/air_ground/unit_sizes.h"

namespace vesk {

std::string locationLine(const Table& location, int row) {
    const std::string_view size = unitSizeAbbreviation(location.get(LocationTable::Suffix, row));
    return format("%03d- %.20s %.*s", row, location.name(row).c_str(), int(size.size()), size.data());
}

}  // namespace vesk
