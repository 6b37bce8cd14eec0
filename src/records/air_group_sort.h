// The air-group sort: deals every group into a fixed order (by aircraft
// role, nationality, aircraft type and old row), the groups of nationalities
// 0 to 2 into the low slots and all others from slot 950 on, and makes every
// pilot's group number follow his group.
#pragma once

#include "records/record_ops.h"

namespace vesk {

inline constexpr int AirGroupHighSideFirst = 950;
// The slot that stands outside the sort: never taken, never overwritten.
inline constexpr int AirGroupFixedSlot = 1618;

enum class AirGroupSortResult { Sorted, LowSideFull, HighSideFull };

// `groups` is the air-group kind: its carried columns (with the hidden
// column and the zero stamp) move with a group. On a full side nothing
// changes. A sort sets UnsavedChanges and leaves the copy source stale.
AirGroupSortResult sortAirGroups(SharedState& st, const RecordKind& groups);

}  // namespace vesk
