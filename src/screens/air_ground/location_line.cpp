/*
 * Builds a location's list line from the table's row line, a blank, and the short unit-size name
 * of its suffix code.
 */
#include "screens/air_ground/location_line.h"

#include "data/layouts.h"
#include "screens/air_ground/unit_sizes.h"
#include "screens/screen.h"

namespace vesk {

std::string locationLine(const Table& location, int row) {
    std::string line = rowLine(location, row);
    line += ' ';
    line += unitSizeAbbreviation(location.get(LocationTable::Suffix, row));
    return line;
}

}  // namespace vesk
