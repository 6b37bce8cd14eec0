// The ships' record operations: block heads through Insert, Remove and Move
// against a model that does one pass per row as the fleets were first
// edited, the air groups aboard, the copy source, and stale copies.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "data/layouts.h"
#include "data/numtext.h"
#include "records/record_kinds.h"

namespace vesk {
namespace {

using S = ShipTable;
using G = AirGroupTable;

// Row count of the ship table; the last ship row is Rows - 1.
constexpr int Rows = S::Rows;
// An air-group location v names a ship only when Base < v < Base + Rows, the ship being v - Base.
// Base itself names no ship.
constexpr int Base = ShipLocationBase;
// Rows from here on are blank, so that an Insert may push them off.
constexpr int FirstBlank = 9990;

// ---- the model: one pass per row, as written for a single row -------------

struct Model {
    // Model tables are separate Table objects, so the model never touches the database it was
    // built from.
    Table ships{layoutOf(Kind::Ship)};
    Table groups{layoutOf(Kind::AirGroup)};
    // source and valid mirror the engine's copy state, so expectSame can compare where the copy
    // points after an operation.
    int source = 0;
    bool valid = false;
    // The copy buffer: one row's carried columns, column by column.
    std::vector<std::vector<std::uint8_t>> buffer;
};

// Copies one row's carried ship columns, the list taken from shipRecords().
void copyCarried(Table& t, int from, int to) {
    for (const Column* c : shipRecords().carried) std::memcpy(t.at(*c, to), t.at(*c, from), c->bytesPerRow());
}

void clearCarried(Table& t, int row) {
    for (const Column* c : shipRecords().carried) std::memset(t.at(*c, row), 0, c->bytesPerRow());
}

// Applies f to the air-group location of every group that names a ship.
template <class F>
void eachShipLocation(Model& m, F f) {
    // Bounds are strict, so Base, values at Base + Rows or above, and values below Base are never
    // rewritten.
    for (int g = 0; g < m.groups.rows(); ++g) {
        const std::int64_t v = m.groups.get(G::Location, g);
        if (v > Base && v < Base + Rows) m.groups.set(G::Location, g, f(v));
    }
}

void insertPass(Model& m, int r) {
    // Downward from the last row, so each row is read before being overwritten; the last row's
    // carried data is lost.
    for (int i = Rows - 1; i > r; --i) copyCarried(m.ships, i - 1, i);
    // The ship pushed off the table takes its groups with it.
    eachShipLocation(m, [&](std::int64_t v) { return v < Base + r ? v : v == Base + Rows - 1 ? 0 : v + 1; });
    clearCarried(m.ships, r);
    // A source at or after r moves down one. A source pushed past the last row is marked invalid,
    // though source itself keeps the out-of-range number.
    if (m.source >= r) ++m.source;
    if (m.source > Rows - 1) m.valid = false;
}

void removePass(Model& m, int r) {
    for (int i = r; i < Rows - 1; ++i) copyCarried(m.ships, i + 1, i);
    clearCarried(m.ships, Rows - 1);
    // Groups aboard the removed ship go to 0, and groups on later ships move up one.
    eachShipLocation(m, [&](std::int64_t v) { return v < Base + r ? v : v == Base + r ? 0 : v - 1; });
    // The check for the removed row must come before the decrement, or the row after it would be
    // taken for the source.
    if (m.source == r) m.valid = false;
    if (m.source > r) --m.source;
}

// n + 1 passes for a head with count n. Once every row from r on has gone,
// further passes change nothing, so the model stops there.
int headPasses(Model& m, int r) {
    // A row with class 1 or more is a single ship and takes one pass.
    if (m.ships.get(S::ClassIndex, r) >= 1) return 1;
    const std::int64_t n = m.ships.get(S::BlockCount, r);
    // The count is zeroed before the passes, so the head carries a count of 0 wherever the shift
    // leaves it.
    m.ships.set(S::BlockCount, r, 0);
    // Passes are the count plus one, with a negative count taken as 0, capped at the rows left
    // from r. Count 2 gives 3 passes, -4 gives 1, and 32767 at row 9900 gives 100.
    return int(std::min<std::int64_t>(std::max<std::int64_t>(n, 0) + 1, Rows - r));
}

void modelInsert(Model& m, int r) {
    // Each pass inserts at the same r, so a head with count 2 ends up at r + 3 behind three blank
    // rows.
    for (int pass = headPasses(m, r); pass > 0; --pass) insertPass(m, r);
}

void modelRemove(Model& m, int r) {
    for (int pass = headPasses(m, r); pass > 0; --pass) removePass(m, r);
}

// Snapshots the row's carried columns in carried order and records the row as source; valid is not
// touched.
void modelCopy(Model& m, int row) {
    m.buffer.clear();
    for (const Column* c : shipRecords().carried) {
        const std::uint8_t* p = m.ships.at(*c, row);
        m.buffer.emplace_back(p, p + c->bytesPerRow());
    }
    m.source = row;
}

// Move pass by pass; right for blocks whose destination does not overlap
// them further down.
void modelMove(Model& m, int d) {
    const auto& carried = shipRecords().carried;
    // Decodes one column of the buffer by writing its bytes into row 0 of a scratch table and
    // reading them back.
    auto bufferValue = [&](const Column& c) {
        Table one{layoutOf(Kind::Ship)};
        for (std::size_t i = 0; i < carried.size(); ++i)
            if (carried[i] == &c) std::memcpy(one.at(c, 0), m.buffer[i].data(), c.bytesPerRow());
        return one.get(c, 0);
    };
    std::int64_t n = 0;
    // A buffered row with class below 1 is a head. Its count sets how many further rows follow,
    // and the count is zeroed in the buffer so the head lands with 0.
    if (bufferValue(S::ClassIndex) < 1) {
        n = bufferValue(S::BlockCount);
        for (std::size_t i = 0; i < carried.size(); ++i)
            if (carried[i] == &S::BlockCount) std::fill(m.buffer[i].begin(), m.buffer[i].end(), 0);
    }
    int s = m.source;
    for (;;) {
        for (std::size_t i = 0; i < carried.size(); ++i)
            std::memcpy(m.ships.at(*carried[i], d), m.buffer[i].data(), carried[i]->bytesPerRow());
        // When source and destination coincide the row is not cleared, since it was just written.
        if (s != d) clearCarried(m.ships, s);
        // Only groups aboard the current source row are redirected, and this happens right after
        // that row is written.
        eachShipLocation(m, [&](std::int64_t v) { return v == Base + s ? Base + d : v; });
        // A count of 0 or less ends the block after the head.
        if (n <= 0) break;
        --n, ++s, ++d;
        // The next source row is buffered fresh, so each later row travels with its own bytes.
        modelCopy(m, s);
    }
}

// ---- the fixture ----------------------------------------------------------

struct ShipRecords : ::testing::Test {
    std::unique_ptr<SharedState> st = std::make_unique<SharedState>();
    Database& db = st->db;
    Table& ships = db.ship;
    Table& groups = db.airGroup;
    const RecordKind& rk = shipRecords();

    // Every byte of the ships random, the carried columns of rows 9990 on
    // blank, every other row a ship with a class. The air groups stand
    // aboard ships all over the table, at bases, aboard "no ship" (4000)
    // and at values beyond any ship.
    void SetUp() override {
        // A fixed seed gives every case the same starting bytes.
        std::mt19937 rng(11);
        for (auto& b : ships.bytes()) b = std::uint8_t(rng());
        // Rows from 9990 on are blank so that an Insert may push up to ten of them off.
        for (int r = FirstBlank; r < Rows; ++r) clearCarried(ships, r);
        // Classes run from 1 to 1999, so no row is a head until head() makes one.
        for (int r = 0; r < FirstBlank; ++r) ships.set(S::ClassIndex, r, 1 + r % 1999);
        for (auto& b : groups.bytes()) b = std::uint8_t(rng());
        // Spreads groups over the ships: group 10 sits at Base + 370, and group 0 at Base, which
        // names no ship.
        for (int g = 0; g < groups.rows(); ++g) groups.set(G::Location, g, Base + (g * 37) % Rows);
        // Group 1 is at Base, which names no ship, and group 2 at Base - 1, a base. Group 3 is
        // just beyond the table and group 4 aboard the last ship. Group 5 is at 0, group 6 at
        // 65535, and groups 7 and 8 aboard ships 501 and 502.
        const std::pair<int, int> special[] = {{1, Base}, {2, Base - 1}, {3, Base + Rows}, {4, Base + Rows - 1},
                                               {5, 0}, {6, 65535}, {7, Base + 501}, {8, Base + 502}};
        for (auto [g, v] : special) groups.set(G::Location, g, v);
    }

    // Class 0 makes the row a head whose block count is count.
    void head(int row, int count) {
        ships.set(S::ClassIndex, row, 0);
        ships.set(S::BlockCount, row, count);
    }
    // Snapshots both tables and the engine's copy source, so the model starts from exactly the
    // state the engine will act on.
    Model model() const {
        Model m;
        m.ships = ships;
        m.groups = groups;
        m.source = st->copy(Kind::Ship).source;
        m.valid = st->copy(Kind::Ship).sourceValid;
        return m;
    }
    // The source is compared only while the copy is valid; once invalid its number is not checked.
    void expectSame(const Model& m) const {
        EXPECT_EQ(std::memcmp(m.ships.data(), ships.data(), ships.size()), 0) << "ships";
        EXPECT_EQ(std::memcmp(m.groups.data(), groups.data(), groups.size()), 0) << "air groups";
        EXPECT_EQ(st->copy(Kind::Ship).sourceValid, m.valid);
        if (m.valid) {
            EXPECT_EQ(st->copy(Kind::Ship).source, m.source);
        }
    }
    // The location column of air group g.
    std::int64_t location(int g) const { return groups.get(G::Location, g); }
};

// ---- Insert and Remove --------------------------------------------------------

struct HeadCase {
    const char* what;
    int row;
    int cls;     // the row's class: below 1 makes it a head
    int count;   // its block count
    int copied;  // the row copied before the operation
};

// The 9900 case runs far past the table's end, and 9999 is a head on the last row.
const HeadCase HeadCases[] = {
    {"a ship with a class keeps its count", 500, 12, 5, 600},
    {"a head with count 2", 500, 0, 2, 501},
    {"a head with count 0", 500, 0, 0, 500},
    {"a head with count -4", 500, -3, -4, 499},
    {"a head whose block runs past the table", 9900, 0, 32767, 9950},
    {"a head on the last row", 9999, 0, 3, 9999},
};

TEST_F(ShipRecords, InsertAndRemoveOfHeadsMatchOnePassPerRow) {
    for (const HeadCase& c : HeadCases) {
        for (bool insert : {true, false}) {
            SCOPED_TRACE(::testing::Message() << (insert ? "insert: " : "remove: ") << c.what);
            // The fixture is built once per test, so SetUp is rerun to give every case the same
            // starting state.
            SetUp();
            ships.set(S::ClassIndex, c.row, c.cls);
            ships.set(S::BlockCount, c.row, c.count);
            // Blank rows push off; the head on the last row pushes itself off.
            if (insert && c.count > 100) continue;
            // A head on the last row pushes itself off, so its carried columns must be blank for
            // the Insert to go through.
            if (insert && c.row == Rows - 1) clearCarried(ships, c.row);
            // A copy is made first so the test also checks how each operation moves or invalidates
            // the source.
            copyRow(*st, rk, c.copied);
            Model m = model();
            if (insert) {
                modelInsert(m, c.row);
                ASSERT_EQ(insertRows(*st, rk, c.row), InsertResult::Inserted);
            } else {
                modelRemove(m, c.row);
                ASSERT_TRUE(removeRows(*st, rk, c.row));
            }
            expectSame(m);
        }
    }
}

TEST_F(ShipRecords, BlockInsertLeavesBlankRowsBeforeTheHeadAndRedirectsGroupsAboard) {
    head(500, 2);
    // Count 2 means three passes: rows 500 to 502 become blank and the head lands at 503.
    ASSERT_EQ(insertRows(*st, rk, 500), InsertResult::Inserted);
    for (int r = 500; r <= 502; ++r) EXPECT_EQ(ships.name(r), "") << r;
    EXPECT_EQ(ships.get(S::ClassIndex, 503), 0);
    EXPECT_EQ(ships.get(S::BlockCount, 503), 0) << "the head uses its count up";
    // Group 7 was aboard ship 501, which the three passes move to 504.
    EXPECT_EQ(location(7), Base + 504) << "aboard ship 501, now at 504";
    EXPECT_EQ(location(1), Base) << "4000 is no ship";
    EXPECT_EQ(location(2), Base - 1) << "a base";
    EXPECT_EQ(location(3), Base + Rows) << "no ship of the table";
    // Group 4 was aboard the last ship, which the first pass pushed off.
    EXPECT_EQ(location(4), 0) << "aboard ship 9999, pushed off";
    EXPECT_TRUE(st->UnsavedChanges);
}

TEST_F(ShipRecords, InsertIsRefusedWhenAnyRowOfTheBlockWouldPushOffARecord) {
    head(500, 2);
    // A block Insert of three rows pushes off rows Rows - 3 to Rows - 1, so a name in any one of
    // them refuses it.
    for (int last : {Rows - 3, Rows - 1}) {
        SCOPED_TRACE(last);
        ships.setName(last, "Last");
        const Model before = model();
        std::string why;
        EXPECT_EQ(insertRows(*st, rk, 500, &why), InsertResult::WouldDropRow);
        // The reason shows the row number padded to three digits, then "- " and the name.
        EXPECT_NE(why.find(format("%03d- Last", last)), std::string::npos) << why;
        expectSame(before);
        EXPECT_EQ(ships.get(S::BlockCount, 500), 2) << "a refused Insert uses up nothing";
        clearCarried(ships, last);
    }
    EXPECT_FALSE(st->UnsavedChanges);
    // Rows - 4 lies just outside the three rows pushed off, so after the Insert it stands at Rows
    // - 1.
    ships.setName(Rows - 4, "Stays");  // one row beyond the three pushed off
    EXPECT_EQ(insertRows(*st, rk, 500), InsertResult::Inserted);
    EXPECT_EQ(ships.name(Rows - 1), "Stays");

    // A head whose count reaches past the table pushes itself off.
    head(600, 32767);
    // Counts up to 32767 may be stored, and such a block reaches past the table, so the head
    // itself would be pushed off.
    EXPECT_EQ(insertRows(*st, rk, 600), InsertResult::WouldDropRow);
}

TEST_F(ShipRecords, RemovingAHeadWithTheLargestCountBlanksTheTableFromItOn) {
    head(20, 32767);
    // The pass count is capped at Rows - 20, which blanks every row from 20 on.
    ASSERT_TRUE(removeRows(*st, rk, 20));
    const Table blank{layoutOf(Kind::Ship)};
    // Rows from 20 on are sampled every 997 rows, not checked one by one.
    for (int r = 20; r < Rows; r += 997) {
        for (const Column* c : rk.carried)
            EXPECT_EQ(std::memcmp(ships.at(*c, r), blank.at(*c, r), c->bytesPerRow()), 0) << c->name << " " << r;
    }
    for (int g = 0; g < groups.rows(); ++g) {
        const std::int64_t v = location(g);
        // Every group that was aboard a ship from 20 on has been emptied. Groups at Base, beyond
        // the table or at 65535 are untouched.
        EXPECT_FALSE(v >= Base + 20 && v < Base + Rows) << "group " << g << " still aboard " << v - Base;
    }
    EXPECT_EQ(location(1), Base);
    EXPECT_EQ(location(3), Base + Rows);
    EXPECT_EQ(location(6), 65535);
}

// ---- Move ---------------------------------------------------------------------

TEST_F(ShipRecords, MoveOfABlockMatchesOnePassPerRowWhereTheyCannotDiffer) {
    struct Case {
        const char* what;
        int from;
        bool isHead;
        int count, to;
    };
    const Case cases[] = {
        {"a single ship", 40, false, 0, 70},
        {"a block down the table", 100, true, 2, 300},
        {"a block up the table", 300, true, 3, 100},
        {"a block one row up over itself", 300, true, 3, 299},
        {"a head with count -4", 40, true, -4, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.isHead) head(c.from, c.count);
        copyRow(*st, rk, c.from);
        Model m = model();
        // model() does not fill the buffer, so the model copies the source row itself.
        modelCopy(m, c.from);
        modelMove(m, c.to);
        // Cleared so the later check shows that moveRow itself sets it.
        st->UnsavedChanges = false;
        ASSERT_TRUE(moveRow(*st, rk, c.to));
        EXPECT_EQ(std::memcmp(m.ships.data(), ships.data(), ships.size()), 0) << "ships";
        EXPECT_EQ(std::memcmp(m.groups.data(), groups.data(), groups.size()), 0) << "air groups";
        EXPECT_EQ(st->copy(Kind::Ship).full, 0);
        EXPECT_TRUE(st->UnsavedChanges);
    }
}

TEST_F(ShipRecords, BlockMovedDownOntoItselfArrivesWholeWithOneRedirection) {
    head(100, 3);
    const Model before = model();
    // Groups 20 and 21 are aboard the first two rows of the block, 100 and 101.
    for (int g : {20, 21}) groups.set(G::Location, g, Base + 100 + (g - 20));  // aboard 100 and 101
    groups.set(G::Location, 22, Base + 102);
    groups.set(G::Location, 23, Base + 104);  // the ship after the block
    copyRow(*st, rk, 100);
    // The block of rows 100 to 103 lands on 102 to 105, overlapping its own tail, which the pass
    // model is not used for.
    ASSERT_TRUE(moveRow(*st, rk, 102));
    for (int i = 0; i <= 3; ++i) {
        SCOPED_TRACE(i);
        for (const Column* c : rk.carried) {
            // The head's count is excluded because it lands as 0.
            if (i == 0 && c == &S::BlockCount) continue;
            EXPECT_EQ(std::memcmp(ships.at(*c, 102 + i), before.ships.at(*c, 100 + i), c->bytesPerRow()), 0)
                << c->name;
        }
    }
    EXPECT_EQ(ships.get(S::BlockCount, 102), 0);
    EXPECT_EQ(ships.name(100), "");
    EXPECT_EQ(ships.name(101), "");
    EXPECT_EQ(location(20), Base + 102);
    // Had redirection run per pass, the group moved to 103 would be moved again when row 103
    // travels.
    EXPECT_EQ(location(21), Base + 103) << "redirected once, not again by the next row";
    EXPECT_EQ(location(22), Base + 104);
    EXPECT_EQ(location(23), Base + 104) << "not in the block: stays";
}

TEST_F(ShipRecords, RowsThatWouldRunPastTheTableStayWhereTheyAre) {
    struct Case {
        const char* what;
        int from, count, to;
        int moved;  // rows that travel, the head included
    };
    // From 9970, only 30 of the 41 block rows exist before the table ends. At destination 9995,
    // only 5 rows fit.
    const Case cases[] = {
        {"source near the end", 9970, 40, 100, 30},
        {"destination near the end", 100, 20, 9995, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        head(c.from, c.count);
        // Group 30 is aboard the last row that travels and group 31 aboard the first row that
        // stays.
        groups.set(G::Location, 30, Base + c.from + c.moved - 1);  // aboard the last row that travels
        groups.set(G::Location, 31, Base + c.from + c.moved);      // aboard the first that stays
        const Model before = model();
        copyRow(*st, rk, c.from);
        ASSERT_TRUE(moveRow(*st, rk, c.to));
        for (int i = 0; i < c.moved; ++i) {
            EXPECT_EQ(ships.name(c.to + i), before.ships.name(c.from + i)) << i;
            EXPECT_EQ(ships.name(c.from + i), "") << i;
        }
        // Past the block's travelling part nothing is read or written.
        for (int r : {c.from + c.moved, c.to + c.moved}) {
            // The first row past the destination part can lie beyond the table, as with 9995 + 5.
            if (r >= Rows) continue;
            for (const Column* col : rk.carried)
                EXPECT_EQ(std::memcmp(ships.at(*col, r), before.ships.at(*col, r), col->bytesPerRow()), 0)
                    << col->name << " " << r;
        }
        // Only the group aboard a travelling row follows it; group 31 keeps its old location.
        EXPECT_EQ(location(30), Base + c.to + c.moved - 1);
        EXPECT_EQ(location(31), before.groups.get(G::Location, 31));
    }
}

TEST_F(ShipRecords, CopiedBlockFollowsItsSourceThroughAnInsert) {
    head(100, 2);
    const Model before = model();
    copyRow(*st, rk, 100);
    // The Insert at 50 shifts the copied block to 101, and the copy source follows it there.
    ASSERT_EQ(insertRows(*st, rk, 50), InsertResult::Inserted);
    ASSERT_TRUE(moveRow(*st, rk, 300));
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(ships.name(300 + i), before.ships.name(100 + i)) << i;
    EXPECT_EQ(ships.get(S::BlockCount, 300), 0);
    // The block rows 101 to 103 are empty after the Move, so the Move read them from their shifted
    // place.
    for (int r = 101; r <= 103; ++r) EXPECT_EQ(ships.name(r), "") << r;
}

TEST_F(ShipRecords, MoveByAStaleCopyWritesTheCopiedRowAloneAndEmptiesTheCopy) {
    struct Case {
        const char* what;
        int copied;
        bool isHead;
        void (*makeStale)(ShipRecords&);
    };
    // Four ways to make a copy stale: the copied row removed, the copied row pushed off by an
    // Insert, a copy of row 0, and the valid flag cleared directly.
    const Case cases[] = {
        {"copied row removed", 100, true, [](ShipRecords& t) { removeRows(*t.st, t.rk, 100); }},
        // Insert pushes off only blank rows, so the copy is of one.
        {"copied row pushed off", Rows - 1, false,
         [](ShipRecords& t) { ASSERT_EQ(insertRows(*t.st, t.rk, 5), InsertResult::Inserted); }},
        {"copy of row 0", 0, true, [](ShipRecords&) {}},
        {"another slot loaded", 100, true, [](ShipRecords& t) { t.st->copy(Kind::Ship).sourceValid = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.isHead) head(c.copied, 2);
        copyRow(*st, rk, c.copied);
        c.makeStale(*this);
        Model m = model();
        // The engine's buffer holds the carried columns back to back in carried order, so writing
        // them at 300 in that order gives the expected row.
        const std::vector<std::uint8_t>& buffer = st->copy(Kind::Ship).buffer;
        std::size_t at = 0;
        for (const Column* col : rk.carried) {
            std::memcpy(m.ships.at(*col, 300), buffer.data() + at, col->bytesPerRow());
            at += col->bytesPerRow();
        }
        ASSERT_TRUE(moveRow(*st, rk, 300));
        EXPECT_EQ(std::memcmp(m.ships.data(), ships.data(), ships.size()), 0) << "only row 300 written";
        EXPECT_EQ(std::memcmp(m.groups.data(), groups.data(), groups.size()), 0) << "no group redirected";
        // A head written from a stale copy keeps its count of 2, as Paste writes it, and no block
        // follows.
        EXPECT_EQ(ships.get(S::BlockCount, 300), c.isHead ? 2 : 0) << "written as Paste writes it";
        EXPECT_EQ(st->copy(Kind::Ship).full, 0);
    }
}

TEST_F(ShipRecords, CopyAndPasteCarryEveryColumnWithoutTheBlockRule) {
    head(100, 2);
    // Extreme values show that wide and negative numbers survive the copy intact.
    ships.set(S::Sunk, 100, 100000);
    ships.set(S::Delay, 100, -1);
    const Model before = model();
    copyRow(*st, rk, 100);
    pasteRow(*st, rk, 400);
    for (const Column* c : rk.carried)
        EXPECT_EQ(std::memcmp(ships.at(*c, 400), before.ships.at(*c, 100), c->bytesPerRow()), 0) << c->name;
    EXPECT_EQ(ships.get(S::BlockCount, 400), 2);
    // SlotStamp is not carried, so row 400 keeps its own stamp.
    EXPECT_EQ(ships.get(S::SlotStamp, 400), before.ships.get(S::SlotStamp, 400)) << "stamps stay with their row";
    EXPECT_EQ(ships.name(401), before.ships.name(401)) << "no block rows";
    EXPECT_EQ(std::memcmp(before.groups.data(), groups.data(), groups.size()), 0);
    // Paste leaves the copy full, unlike Move, which empties it.
    EXPECT_EQ(st->copy(Kind::Ship).full, 1);
}

}  // namespace
}  // namespace vesk
