// A plain model of what the record operations do to the rows of one kind,
// moving one row at a time, to hold the engine's result against, and a
// database filled with random bytes so that every byte a kind must not
// carry has a value that would show if it moved.
#pragma once

#include <gtest/gtest.h>

#include "records/record_ops.h"

namespace vesk::recordtest {

void randomFill(Database& db, unsigned seed);

// The carried columns of `rk` in `t`, row by row.
void modelInsert(Table& t, const RecordKind& rk, int p);
void modelRemove(Table& t, const RecordKind& rk, int p);
void modelMove(Table& t, const RecordKind& rk, int source, int p);
void blankRow(Table& t, const RecordKind& rk, int row);

// Every table byte for byte, naming the first table and row that differ.
::testing::AssertionResult sameBytes(const Database& expected, const Database& actual);

}  // namespace vesk::recordtest
