// What the record operations of each kind carry and which references to the
// kind's rows they keep in step, as data for the one engine. Each kind is
// defined in its own file under records/kinds/.
#pragma once

#include "records/record_ops.h"

namespace vesk {

// A one-byte device slot can name devices 1 to 255 only.
inline constexpr std::int64_t OneByteDeviceMax = 255;

const RecordKind& deviceRecords();
const RecordKind& shipClassRecords();
const RecordKind& shipRecords();
const RecordKind& aircraftRecords();
const RecordKind& airGroupRecords();
const RecordKind& pilotRecords();
const RecordKind& leaderRecords();
const RecordKind& locationRecords();

}  // namespace vesk
