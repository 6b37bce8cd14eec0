// The line of a location in the record list and the location lists.
#pragma once

#include <string>

#include "data/table.h"

namespace vesk {

// "%03d- %.20s %s": the row, its name and the short unit-size name of its
// suffix code.
std::string locationLine(const Table& location, int row);

}  // namespace vesk
