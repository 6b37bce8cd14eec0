// What the record operations of each kind carry and which references to the
// kind's rows they keep in step, as data for the one engine.
#pragma once

#include "screens/naval/record_ops.h"

namespace vesk {

const RecordKind& deviceRecords();
const RecordKind& shipClassRecords();

}  // namespace vesk
