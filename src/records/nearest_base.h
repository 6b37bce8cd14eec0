// The nearest base of a location: the closest location of a base type by
// straight-line distance over the map-hex coordinates. Nothing of it is
// stored; it is worked out whenever a screen shows it.
#pragma once

#include <cstdint>

#include "data/table.h"

namespace vesk {

// The distance of a point that is not on the map (a coordinate below 1).
inline constexpr int OffMapDistance = 99999;
// Bases this far away or farther are never the nearest.
inline constexpr int NearBaseLimit = 9999;

// Straight-line distance, truncated toward zero; OffMapDistance when any
// coordinate is below 1.
int HexDistance(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

// Types 1, 5 and 6 (base, airfield and the unnamed seventh) are bases.
bool isBaseType(std::int64_t type);

// The nearest base of location `row` other than itself (the lowest row among
// equal truncated distances), or -1 when there is none within the limit.
int FindNearestBase(const Table& location, int row);

}  // namespace vesk
