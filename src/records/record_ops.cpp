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

template <class Map>
void rewriteReferences(SharedState& st, const RecordKind& rk, Map map) {
    const int rows = st.db.table(rk.kind).rows();
    for (const ReferenceRule& r : rk.references) {
        Table& t = st.db.table(r.table);
        const int last = std::min(r.lastRow, t.rows() - 1);
        for (int row = std::max(0, r.firstRow); row <= last; ++row) {
            for (int j = 0; j < r.column->perRow; ++j) {
                const std::int64_t v = t.get(*r.column, row, j);
                const std::int64_t nv = map(r, rows, v);
                if (nv != v) t.set(*r.column, row, nv, j);
            }
        }
    }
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

bool rowIsBlank(const Table& t, const RecordKind& rk, int row) {
    bool blank = true;
    forEachCarried(rk, false, [&](const Column& c) {
        if (!blank) return;
        if (c.isText) {
            blank = t.at(c, row)[0] == 0;
            return;
        }
        const std::uint8_t* p = t.at(c, row);
        blank = std::all_of(p, p + c.bytesPerRow(), [](std::uint8_t b) { return b == 0; });
    });
    return blank;
}

}  // namespace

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

std::int64_t mapMove(const ReferenceRule& r, int rows, std::int64_t v, int from, int to) {
    std::int64_t t = 0;
    if (!namesRow(r, rows, v, t) || t != from) return v;
    return encode(r, rows, to);
}

int blockLength(const SharedState& st, const RecordKind& rk, int p) {
    const Table& t = st.db.table(rk.kind);
    if (!rk.block.enabled || p < 1 || p >= t.rows()) return 1;
    const bool head = rk.block.headColumn ? t.get(*rk.block.headColumn, p) < 1
                                          : t.data()[std::size_t(NameLength) * std::size_t(p)] == 0;
    if (!head) return 1;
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
        if (!rowIsBlank(t, rk, row)) {
            if (refusal)
                *refusal = format("Cannot insert: the last %.*s, %03d- %.20s, is not empty and would be lost. "
                                  "Remove or move it first.",
                                  int(rk.singular.size()), rk.singular.data(), row, t.name(row).c_str());
            return InsertResult::WouldDropRow;
        }
    }

    if (k > 1) t.set(*rk.block.countColumn, p, 0);
    rewriteReferences(st, rk, [&](const ReferenceRule& r, int n, std::int64_t v) { return mapInsert(r, n, v, p, k); });
    const int moved = rows - p - k;
    forEachCarried(rk, false, [&](const Column& c) {
        const std::size_t bpr = c.bytesPerRow();
        if (moved > 0) std::memmove(t.at(c, p + k), t.at(c, p), bpr * std::size_t(moved));
        std::memset(t.at(c, p), 0, bpr * std::size_t(k));
    });

    CopyState& cs = st.copy(rk.kind);
    if (cs.sourceValid && cs.source >= p) {
        cs.source += k;
        if (cs.source > rows - 1) cs.sourceValid = false;  // pushed off the table
    }
    st.UnsavedChanges = true;
    return InsertResult::Inserted;
}

bool removeRows(SharedState& st, const RecordKind& rk, int p) {
    Table& t = st.db.table(rk.kind);
    const int rows = t.rows();
    if (p < 1 || p > rows - 1) return false;
    const int k = blockLength(st, rk, p);

    rewriteReferences(st, rk, [&](const ReferenceRule& r, int n, std::int64_t v) { return mapRemove(r, n, v, p, k); });
    const int moved = rows - p - k;
    forEachCarried(rk, false, [&](const Column& c) {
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
    st.UnsavedChanges = true;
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
    std::size_t at = 0;
    forEachCarried(rk, true, [&](const Column& c) {
        const std::size_t n = c.bytesPerRow();
        if (at + n <= cs.buffer.size()) std::memcpy(t.at(c, p), cs.buffer.data() + at, n);
        at += n;
    });
    st.UnsavedChanges = true;
}

bool moveRow(SharedState& st, const RecordKind& rk, int p) {
    Table& t = st.db.table(rk.kind);
    if (p < 1 || p > t.rows() - 1) return false;
    CopyState& cs = st.copy(rk.kind);
    if (cs.full != 1) return false;
    const int s = cs.source;
    if (!cs.sourceValid || s < 1 || s > t.rows() - 1) {
        // The source row no longer holds the copy: write it like Paste and
        // leave every other row and reference alone.
        pasteRow(st, rk, p);
    } else if (s != p) {
        pasteRow(st, rk, p);
        clearRows(t, rk, s, 1, true);
        rewriteReferences(st, rk, [&](const ReferenceRule& r, int n, std::int64_t v) { return mapMove(r, n, v, s, p); });
        st.UnsavedChanges = true;
    }
    cs.full = 0;
    cs.sourceValid = false;
    return true;
}

}  // namespace vesk
