#include "records/record_ops.h"

#include "data/numtext.h"

#include <algorithm>
#include <cstring>

namespace vesk {

namespace {

bool namesRow(const ReferenceRule& r, int rows, std::int64_t v, std::int64_t& t) {
    if (v < r.minValue || v > r.maxValue) return false;
    t = v - r.base;
    return t >= 1 && t <= rows - 1;
}

// A target row expressed in the column, or 0 when it cannot be.
std::int64_t encode(const ReferenceRule& r, int rows, std::int64_t t) {
    if (t < 1 || t > rows - 1) return 0;
    const std::int64_t v = r.base + t;
    return v > r.maxValue ? 0 : v;
}

// Returns whether any reference changed.
template <class Map>
bool rewriteReferences(SharedState& st, std::span<const ReferenceRule> rules, int rows, Map map) {
    bool changed = false;
    for (const ReferenceRule& r : rules) {
        Table& t = st.db.table(r.table);
        const int last = std::min(r.lastRow, t.rows() - 1);
        for (int row = std::max(0, r.firstRow); row <= last; ++row) {
            if (r.rowHolds && !r.rowHolds(t, row)) continue;
            for (int j = 0; j < r.column->perRow; ++j) {
                const std::int64_t v = t.get(*r.column, row, j);
                const std::int64_t nv = map(r, rows, v);
                if (nv == v) continue;
                t.set(*r.column, row, nv, j);
                changed = true;
            }
        }
    }
    return changed;
}

template <class Map>
bool rewriteReferences(SharedState& st, const RecordKind& rk, Map map) {
    return rewriteReferences(st, rk.references, st.db.table(rk.kind).rows(), map);
}

template <class F>
void forEachCarried(const RecordKind& rk, bool withCopyOnly, F f) {
    for (const Column* c : rk.carried) f(*c);
    if (withCopyOnly)
        for (const Column* c : rk.copyOnly) f(*c);
}

void clearRows(Table& t, const RecordKind& rk, int first, int count, bool withCopyOnly) {
    if (count <= 0) return;
    forEachCarried(rk, withCopyOnly, [&](const Column& c) {
        std::memset(t.at(c, first), 0, std::size_t(c.bytesPerRow()) * std::size_t(count));
    });
}

bool allZero(const std::uint8_t* p, std::size_t n) {
    return std::all_of(p, p + n, [](std::uint8_t b) { return b == 0; });
}

// Whether moving `moved` rows of a column from row `from` to row `to` and
// then clearing `cleared` rows from row `clearedAt` changes any byte: among
// the blank rows at a table's end an Insert or a Remove only moves zeros.
bool shiftChanges(const Table& t, const Column& c, int from, int to, int moved, int clearedAt, int cleared) {
    const std::size_t bpr = c.bytesPerRow();
    if (moved > 0 && std::memcmp(t.at(c, to), t.at(c, from), bpr * std::size_t(moved)) != 0) return true;
    return cleared > 0 && !allZero(t.at(c, clearedAt), bpr * std::size_t(cleared));
}

// `ignore`, when set, is a column whose value does not count (a block head's
// own count, which the operation uses up anyway).
bool rowIsBlank(const Table& t, const RecordKind& rk, int row, const Column* ignore = nullptr) {
    bool blank = true;
    forEachCarried(rk, false, [&](const Column& c) {
        if (!blank || &c == ignore) return;
        if (c.isText) {
            blank = t.at(c, row)[0] == 0;
            return;
        }
        const std::uint8_t* p = t.at(c, row);
        blank = allZero(p, c.bytesPerRow());
    });
    return blank;
}

// Where a column's bytes lie in a copy buffer (packed in carried order, then
// the copy-only columns); npos for a column the kind does not copy.
std::size_t bufferOffset(const RecordKind& rk, const Column& column) {
    std::size_t at = 0, found = std::string::npos;
    forEachCarried(rk, true, [&](const Column& c) {
        if (&c == &column) found = at;
        at += c.bytesPerRow();
    });
    return found;
}

// A one-element column's value in the copy buffer, read and written as the
// table would; 0 when the buffer does not hold it.
std::int64_t bufferGet(const RecordKind& rk, const CopyState& cs, const Column& c) {
    const std::size_t at = bufferOffset(rk, c);
    if (at == std::string::npos || at + c.width > cs.buffer.size()) return 0;
    std::uint32_t bits = 0;
    for (int b = c.width - 1; b >= 0; --b) bits = (bits << 8) | cs.buffer[at + std::size_t(b)];
    return truncateToColumn(c, std::int64_t(bits));
}

void bufferSet(const RecordKind& rk, CopyState& cs, const Column& c, std::int64_t value) {
    const std::size_t at = bufferOffset(rk, c);
    if (at == std::string::npos || at + c.width > cs.buffer.size()) return;
    auto bits = std::uint32_t(value);
    for (int b = 0; b < c.width; ++b, bits >>= 8) cs.buffer[at + std::size_t(b)] = std::uint8_t(bits & 0xFF);
}

// The bytes of every copied column of rows [first, first + count), to tell
// afterwards whether an operation really changed them.
std::vector<std::uint8_t> rowBytes(const Table& t, const RecordKind& rk, int first, int count) {
    std::vector<std::uint8_t> bytes;
    forEachCarried(rk, true, [&](const Column& c) {
        const std::uint8_t* p = t.at(c, first);
        bytes.insert(bytes.end(), p, p + std::size_t(c.bytesPerRow()) * std::size_t(count));
    });
    return bytes;
}

bool isHeadRow(const Table& t, const RecordKind& rk, int p) {
    if (!rk.block.enabled || p < 1 || p >= t.rows()) return false;
    return rk.block.headColumn ? t.get(*rk.block.headColumn, p) < 1
                               : t.data()[std::size_t(NameLength) * std::size_t(p)] == 0;
}

// A head row's count is used up by the operation that takes its block:
// it becomes 0. Returns whether it held anything else.
bool useUpCount(Table& t, const RecordKind& rk, int p) {
    if (!isHeadRow(t, rk, p) || t.get(*rk.block.countColumn, p) == 0) return false;
    t.set(*rk.block.countColumn, p, 0);
    return true;
}

}  // namespace

bool isBlockHead(const Table& t, const RecordKind& rk, int p) { return isHeadRow(t, rk, p); }

std::int64_t mapInsert(const ReferenceRule& r, int rows, std::int64_t v, int p, int k) {
    std::int64_t t = 0;
    if (!namesRow(r, rows, v, t) || t < p) return v;
    return encode(r, rows, t + k);
}

std::int64_t mapRemove(const ReferenceRule& r, int rows, std::int64_t v, int p, int k) {
    std::int64_t t = 0;
    if (!namesRow(r, rows, v, t) || t < p) return v;
    return t < p + k ? 0 : encode(r, rows, t - k);
}

std::int64_t mapMove(const ReferenceRule& r, int rows, std::int64_t v, int from, int to, int k) {
    std::int64_t t = 0;
    if (!namesRow(r, rows, v, t) || t < from || t >= from + k) return v;
    return encode(r, rows, to + (t - from));
}

int blockLength(const SharedState& st, const RecordKind& rk, int p) {
    const Table& t = st.db.table(rk.kind);
    if (!isHeadRow(t, rk, p)) return 1;
    const std::int64_t n = t.get(*rk.block.countColumn, p);
    // A count that runs past the table only blanks the table to its end.
    return int(std::clamp<std::int64_t>(n, 0, t.rows() - 1 - p)) + 1;
}

InsertResult insertRows(SharedState& st, const RecordKind& rk, int p, std::string* refusal) {
    Table& t = st.db.table(rk.kind);
    const int rows = t.rows();
    if (p < 1 || p > rows - 1) return InsertResult::NothingSelected;
    const int k = blockLength(st, rk, p);

    // Rows rows-k .. rows-1 fall off the end; never lose a record silently.
    for (int row = std::max(p, rows - k); row < rows; ++row) {
        if (!rowIsBlank(t, rk, row, row == p && isHeadRow(t, rk, p) ? rk.block.countColumn : nullptr)) {
            if (refusal)
                *refusal = format("Cannot insert: the last %.*s, %03d- %.20s, is not empty and would be lost. "
                                  "Remove or move it first.",
                                  int(rk.singular.size()), rk.singular.data(), row, t.name(row).c_str());
            return InsertResult::WouldDropRow;
        }
    }

    // The head uses its count up, whatever it held.
    bool changed = useUpCount(t, rk, p);
    changed = rewriteReferences(st, rk, [&](const ReferenceRule& r, int n, std::int64_t v) {
                  return mapInsert(r, n, v, p, k);
              }) || changed;
    const int moved = rows - p - k;
    forEachCarried(rk, false, [&](const Column& c) {
        const std::size_t bpr = c.bytesPerRow();
        changed = changed || shiftChanges(t, c, p, p + k, moved, p, k);
        if (moved > 0) std::memmove(t.at(c, p + k), t.at(c, p), bpr * std::size_t(moved));
        std::memset(t.at(c, p), 0, bpr * std::size_t(k));
    });

    CopyState& cs = st.copy(rk.kind);
    if (cs.sourceValid && cs.source >= p) {
        cs.source += k;
        if (cs.source > rows - 1) cs.sourceValid = false;  // pushed off the table
    }
    if (changed) st.UnsavedChanges = true;
    return InsertResult::Inserted;
}

bool removeRows(SharedState& st, const RecordKind& rk, int p) {
    Table& t = st.db.table(rk.kind);
    const int rows = t.rows();
    if (p < 1 || p > rows - 1) return false;
    const int k = blockLength(st, rk, p);
    bool changed = useUpCount(t, rk, p);

    changed = rewriteReferences(st, rk, [&](const ReferenceRule& r, int n, std::int64_t v) {
                  return mapRemove(r, n, v, p, k);
              }) || changed;
    const int moved = rows - p - k;
    forEachCarried(rk, false, [&](const Column& c) {
        changed = changed || shiftChanges(t, c, p + k, p, moved, rows - k, k);
        if (moved > 0) std::memmove(t.at(c, p), t.at(c, p + k), std::size_t(c.bytesPerRow()) * std::size_t(moved));
    });
    clearRows(t, rk, rows - k, k, false);

    CopyState& cs = st.copy(rk.kind);
    if (cs.sourceValid && cs.source >= p) {
        if (cs.source < p + k)
            cs.sourceValid = false;  // the copied record itself is gone
        else
            cs.source -= k;
    }
    if (changed) st.UnsavedChanges = true;
    return true;
}

void copyRow(SharedState& st, const RecordKind& rk, int p) {
    Table& t = st.db.table(rk.kind);
    if (p < 0 || p > t.rows() - 1) return;
    CopyState& cs = st.copy(rk.kind);
    cs.buffer.clear();
    forEachCarried(rk, true, [&](const Column& c) {
        const std::uint8_t* src = t.at(c, p);
        cs.buffer.insert(cs.buffer.end(), src, src + c.bytesPerRow());
    });
    cs.source = p;
    cs.full = 1;
    // Row 0 is the none value of every reference: Move must never redirect by it.
    cs.sourceValid = p != 0;
}

void pasteRow(SharedState& st, const RecordKind& rk, int p) {
    Table& t = st.db.table(rk.kind);
    CopyState& cs = st.copy(rk.kind);
    if (p < 0 || p > t.rows() - 1 || cs.buffer.empty()) return;
    const auto before = rowBytes(t, rk, p, 1);
    std::size_t at = 0;
    forEachCarried(rk, true, [&](const Column& c) {
        const std::size_t n = c.bytesPerRow();
        if (at + n <= cs.buffer.size()) std::memcpy(t.at(c, p), cs.buffer.data() + at, n);
        at += n;
    });
    if (rowBytes(t, rk, p, 1) != before) st.UnsavedChanges = true;
}

bool moveRow(SharedState& st, const RecordKind& rk, int p) {
    Table& t = st.db.table(rk.kind);
    const int rows = t.rows();
    if (p < 1 || p > rows - 1) return false;
    CopyState& cs = st.copy(rk.kind);
    if (cs.full != 1) return false;
    const int s = cs.source;
    if (!cs.sourceValid || s < 1 || s > rows - 1) {
        // The source row no longer holds the copy: write it like Paste and
        // leave every other row and reference alone.
        pasteRow(st, rk, p);
    } else if (s != p) {
        // A copied head brings the rows that follow its source now; they
        // travel only as far as both ends stay inside the table.
        // The name is the buffer's first column.
        const bool head = rk.block.headColumn ? bufferGet(rk, cs, *rk.block.headColumn) < 1
                                              : !cs.buffer.empty() && cs.buffer[0] == 0;
        int further = 0;
        if (rk.block.enabled && rk.block.moves && head) {
            const std::int64_t n = bufferGet(rk, cs, *rk.block.countColumn);
            bufferSet(rk, cs, *rk.block.countColumn, 0);
            further = int(std::clamp<std::int64_t>(n, 0, std::min(rows - 1 - s, rows - 1 - p)));
        }
        const int k = further + 1;
        const auto sourceBefore = rowBytes(t, rk, s, k);
        const auto destinationBefore = rowBytes(t, rk, p, k);

        // Every row is taken before any is written, so that a destination
        // overlapping the block reads no row the move has already written.
        std::vector<std::vector<std::uint8_t>> block;
        std::size_t at = 0;
        forEachCarried(rk, true, [&](const Column& c) {
            const std::size_t bpr = c.bytesPerRow();
            std::vector<std::uint8_t> bytes(bpr * std::size_t(k), 0);
            if (at + bpr <= cs.buffer.size()) std::memcpy(bytes.data(), cs.buffer.data() + at, bpr);
            if (further > 0) std::memcpy(bytes.data() + bpr, t.at(c, s + 1), bpr * std::size_t(further));
            block.push_back(std::move(bytes));
            at += bpr;
        });
        clearRows(t, rk, s, k, true);
        std::size_t i = 0;
        forEachCarried(rk, true, [&](const Column& c) {
            std::memcpy(t.at(c, p), block[i].data(), block[i].size());
            ++i;
        });

        bool changed = rewriteReferences(
            st, rk, [&](const ReferenceRule& r, int n, std::int64_t v) { return mapMove(r, n, v, s, p, k); });
        changed = changed || rowBytes(t, rk, s, k) != sourceBefore || rowBytes(t, rk, p, k) != destinationBefore;
        if (changed) st.UnsavedChanges = true;
    }
    // Onto its own row a copy (and its block) stays as it stands.
    cs.full = 0;
    cs.sourceValid = false;
    return true;
}

void renumberByMap(SharedState& st, std::span<const ReferenceRule> rules, int rows, std::span<const int> newRow) {
    rewriteReferences(st, rules, rows, [&](const ReferenceRule& r, int n, std::int64_t v) {
        std::int64_t t = 0;
        if (!namesRow(r, n, v, t) || t >= std::int64_t(newRow.size())) return v;
        return encode(r, n, newRow[std::size_t(t)]);
    });
}

}  // namespace vesk
