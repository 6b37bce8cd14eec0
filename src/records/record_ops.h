// The record operations shared by all eight kinds: Insert, Remove, Copy,
// Paste and Move of rows, with every reference to the moved rows kept
// naming the same record. What differs between kinds is data: the carried
// columns, the columns only Copy/Paste/Move carry, the block rule and the
// reference rules.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/state.h"

namespace vesk {

// One column, in some table, whose values name rows of the kind being
// edited. A value v names row t = v - base when 1 <= t <= rows - 1 and v
// lies in [minValue, maxValue] (the values the column can hold that mean a
// row of this kind). Every other value is left alone.
//   Insert: t >= p names t + k; past the last row, or not fitting the
//           column, it becomes 0 (none).
//   Remove: t in [p, p + k) becomes 0; t >= p + k names t - k.
//   Move:   t in [source, source + k) names destination + (t - source)
//           (0 when it does not fit).
struct ReferenceRule {
    Kind table;               // the table holding the references
    const Column* column;     // every element of every scanned row is checked
    int firstRow;             // rows scanned, inclusive
    int lastRow;
    std::int64_t base = 0;    // 1000 for aircraft in location slots, 4000 for ships
    std::int64_t minValue;    // values outside [minValue, maxValue] are no
    std::int64_t maxValue;    // reference of this kind
    // When set, only rows whose value in this column is above 0 hold
    // references (pilots without experience keep their group numbers).
    const Column* onlyWhenPositive = nullptr;
};

// A head row (one whose `headColumn` reads below 1, or whose name is empty
// when `headColumn` is null) takes the `countColumn` rows after it along
// with it through Insert and Remove, and through Move when `moves` is set.
// A count of 0 or below is a block of the head alone. Every operation that
// acts on a head uses its count up: the head arrives with count 0.
struct BlockRule {
    const Column* headColumn = nullptr;
    const Column* countColumn = nullptr;
    bool enabled = false;
    bool moves = false;
};

struct RecordKind {
    Kind kind;
    std::string_view singular;               // "device", used in messages
    std::vector<const Column*> carried;      // the name first, then the columns
    std::vector<const Column*> copyOnly = {};     // carried by Copy, Paste, Move only
    std::vector<ReferenceRule> references = {};
    BlockRule block = {};
};

enum class InsertResult { Inserted, NothingSelected, WouldDropRow };

// p is the current row (selection + 1). Insert and Remove of row 0 do
// nothing. Each sets UnsavedChanges when it changes data.
InsertResult insertRows(SharedState& st, const RecordKind& rk, int p, std::string* refusal = nullptr);
bool removeRows(SharedState& st, const RecordKind& rk, int p);
void copyRow(SharedState& st, const RecordKind& rk, int p);
void pasteRow(SharedState& st, const RecordKind& rk, int p);
// Writes the copy at p and clears its source row; a copied block head (when
// the kind's block rule moves) brings the rows that follow its source as
// they stand now, all arriving together with the data they had, and every
// reference to them is redirected by one mapping. Rows that would lie past
// the table's end on either side stay where they are. A copy whose source
// no longer names it is written like Paste. Empties the copy. Returns false
// when nothing was done (no row selected, nothing copied).
bool moveRow(SharedState& st, const RecordKind& rk, int p);

// Whether row p heads a block under the kind's block rule.
bool isBlockHead(const Table& t, const RecordKind& rk, int p);
// Number of rows Insert and Remove take at p: 1, or 1 + the block count of
// a head row.
int blockLength(const SharedState& st, const RecordKind& rk, int p);

// Renumbers the references the rules describe after a reordering of the
// whole table: a value naming row t (1 to rows - 1) names newRow[t] after
// it, 0 for none. Used by the air-group sort.
void renumberByMap(SharedState& st, std::span<const ReferenceRule> rules, int rows, std::span<const int> newRow);

// Maps one reference value; exposed for tests and the bulk tools.
std::int64_t mapInsert(const ReferenceRule& r, int rows, std::int64_t v, int p, int k);
std::int64_t mapRemove(const ReferenceRule& r, int rows, std::int64_t v, int p, int k);
std::int64_t mapMove(const ReferenceRule& r, int rows, std::int64_t v, int from, int to, int k = 1);

}  // namespace vesk
