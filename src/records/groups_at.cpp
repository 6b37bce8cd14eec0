/*
 * Lists the air groups at one place in row order. Skipped matches do not count toward the limit,
 * so skip 2 with limit 3 returns matches three to five.
 */
#include "records/groups_at.h"

#include "data/layouts.h"

namespace vesk {

std::vector<int> groupsAt(const Table& airGroup, std::int64_t place, int limit, int skip) {
    std::vector<int> found;
    for (int g = 1; g < airGroup.rows() && int(found.size()) < limit; ++g) {
        if (airGroup.get(AirGroupTable::Location, g) != place) continue;
        if (skip > 0)
            --skip;
        else
            found.push_back(g);
    }
    return found;
}

}  // namespace vesk
