// The air groups at a place: a location's stationed groups (Location = the
// location's row) and a ship's groups aboard (Location = ShipLocationBase +
// the ship's row).
#pragma once

#include <cstdint>
#include <vector>

#include "data/database.h"

namespace vesk {

// Rows 1 to rows - 1 of the air-group table whose Location equals `place`,
// in row order, skipping the first `skip` of them and returning at most
// `limit`. Row 0 is the none row and is never a group at a place.
std::vector<int> groupsAt(const Table& airGroup, std::int64_t place, int limit, int skip = 0);

}  // namespace vesk
