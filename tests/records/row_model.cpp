/*
 * A plain reference for the record tests to compare the engine against. randomFill gives every
 * table of a database bytes from one seeded generator. The model functions shift or relocate a
 * kind's carried columns inside one table, a row at a time, and leave every other byte of the row
 * where it is. sameBytes then checks the engine's database against the modelled one table by
 * table, in FileOrder.
 */
#include "row_model.h"

#include <cstring>
#include <random>

namespace vesk::recordtest {

void randomFill(Database& db, unsigned seed) {
    std::mt19937 rng(seed);
    // One generator runs across all tables in FileOrder, so a single seed fixes every byte of the
    // database, and two calls with the same seed give identical databases.
    for (Kind k : FileOrder)
        for (auto& b : db.table(k).bytes()) b = std::uint8_t(rng());
}

namespace {
void copyCarried(Table& t, const RecordKind& rk, int from, int to) {
    for (const Column* c : rk.carried) std::memcpy(t.at(*c, to), t.at(*c, from), c->bytesPerRow());
}
}  // namespace

void blankRow(Table& t, const RecordKind& rk, int row) {
    for (const Column* c : rk.carried) std::memset(t.at(*c, row), 0, c->bytesPerRow());
}

void modelInsert(Table& t, const RecordKind& rk, int p) {
    // The walk goes downward from the second-to-last row, so each row is read before it is
    // overwritten. The last row's carried bytes are lost, and row p is left for the blank.
    for (int i = t.rows() - 2; i >= p; --i) copyCarried(t, rk, i, i + 1);
    blankRow(t, rk, p);
}

void modelRemove(Table& t, const RecordKind& rk, int p) {
    for (int i = p; i <= t.rows() - 2; ++i) copyCarried(t, rk, i + 1, i);
    // After the upward shift the final row still holds its old bytes, so it is blanked here.
    blankRow(t, rk, t.rows() - 1);
}

void modelMove(Table& t, const RecordKind& rk, int source, int p) {
    // The copy must come before the blank. When source equals p, this order leaves the row blank.
    copyCarried(t, rk, source, p);
    blankRow(t, rk, source);
}

::testing::AssertionResult sameBytes(const Database& expected, const Database& actual) {
    for (Kind k : FileOrder) {
        const Table& a = expected.table(k);
        const Table& b = actual.table(k);
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a.data()[i] == b.data()[i]) continue;
            // The report gives the table's layout name and the byte offset within that table, not
            // a row number.
            return ::testing::AssertionFailure()
                   << a.layout().name << " differs at byte " << i << ": expected " << int(a.data()[i]) << ", got " << int(b.data()[i]);
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace vesk::recordtest
