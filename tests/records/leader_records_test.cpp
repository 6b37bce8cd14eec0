// The leader kind: its carried columns, and the four columns of other tables
// that name leaders, checked value by value against the renumbering each
// operation must do.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <random>

#include "data/layouts.h"
#include "records/record_kinds.h"
#include "row_model.h"

namespace vesk {
namespace {

using namespace recordtest;
using L = LeaderTable;

// The highest leader row, and the row an Insert pushes off the end of the table.
constexpr int LastLeader = L::Rows - 1;

struct LeaderReference {
    Kind table;
    const Column* column;
};
// Every test walks this one list to plant and to remap references, so a column added here is
// covered by all of them.
constexpr LeaderReference References[] = {
    {Kind::Pilot, &PilotTable::Command},
    {Kind::AirGroup, &AirGroupTable::Commander},
    {Kind::Location, &LocationTable::Leader},
    {Kind::Ship, &ShipTable::Captain},
};

// Only 1 to LastLeader name a leader. 0 means none, and values that are negative or at or above
// Rows must come through every operation untouched.
bool namesLeader(std::int64_t v) { return v >= 1 && v <= LastLeader; }

struct LeaderRecords : ::testing::Test {
    std::unique_ptr<SharedState> st = std::make_unique<SharedState>();
    Database& db = st->db;

    // Random bytes everywhere, then leader references drawn so that the
    // values around p, the last leader and the values that name no leader
    // all occur in every column.
    void fill(unsigned seed, int p) {
        randomFill(db, seed);
        std::mt19937 rng(seed);
        // Beside the rows around p, this list has values just past the table and far outside it,
        // so the out-of-range rule is exercised in each column.
        const std::int64_t special[] = {0, 1, p - 1, p, p + 1, LastLeader - 1, LastLeader, L::Rows, 65535, -1,
                                        INT_MIN, INT_MAX};
        for (const LeaderReference& r : References) {
            Table& t = db.table(r.table);
            for (int row = 0; row < t.rows(); ++row) {
                const std::uint32_t pick = rng();
                // One pick in three takes a special value, and the rest take a leader from 1 to
                // LastLeader. For example, pick 9 gives special[3], which is p, and pick 7 gives 1
                // + 2 % LastLeader, which is 3.
                const std::int64_t v = pick % 3 == 0 ? special[pick / 3 % std::size(special)]
                                                     : std::int64_t(1 + pick / 3 % LastLeader);
                t.set(*r.column, row, v);
            }
        }
        // The flag is cleared so that each later check of UnsavedChanges sees only the change made
        // by the operation under test.
        st->UnsavedChanges = false;
    }

    // The expected database: the leader rows by the model, each reference by
    // `map` of the value the column holds.
    template <class Map>
    std::unique_ptr<Database> expected(Map map) const {
        // `map` reads each value back from the copy, so it maps what the column actually stores,
        // which is not always what fill drew. The leader rows themselves are shifted by the
        // caller's model call afterwards.
        auto e = std::make_unique<Database>(db);
        for (const LeaderReference& r : References) {
            Table& t = e->table(r.table);
            for (int row = 0; row < t.rows(); ++row) t.set(*r.column, row, map(t.get(*r.column, row)));
        }
        return e;
    }
};

TEST_F(LeaderRecords, InsertRaisesEveryReferenceFromPAndDropsTheLastLeader) {
    for (int p : {1, 40, LastLeader}) {
        SCOPED_TRACE(p);
        fill(unsigned(p), p);
        // Insert refuses while the last leader row holds data, so that row is blanked first.
        blankRow(db.leader, leaderRecords(), LastLeader);
        // With p = 40, the value 39 stays, 40 becomes 41, and LastLeader becomes 0 because its row
        // falls off the table.
        auto e = expected([p](std::int64_t v) {
            if (!namesLeader(v) || v < p) return v;
            return v == LastLeader ? std::int64_t(0) : v + 1;
        });
        modelInsert(e->leader, leaderRecords(), p);
        ASSERT_EQ(insertRows(*st, leaderRecords(), p), InsertResult::Inserted);
        EXPECT_TRUE(sameBytes(*e, db));
        EXPECT_TRUE(st->UnsavedChanges);
    }
}

TEST_F(LeaderRecords, RemoveLowersReferencesAbovePAndEmptiesThoseToP) {
    for (int p : {1, 40, LastLeader}) {
        SCOPED_TRACE(p);
        fill(unsigned(p) + 100, p);
        // With p = 40, the value 40 becomes 0, 41 becomes 40, and 39 stays.
        auto e = expected([p](std::int64_t v) {
            if (!namesLeader(v) || v < p) return v;
            return v == p ? std::int64_t(0) : v - 1;
        });
        modelRemove(e->leader, leaderRecords(), p);
        ASSERT_TRUE(removeRows(*st, leaderRecords(), p));
        EXPECT_TRUE(sameBytes(*e, db));
    }
}

TEST_F(LeaderRecords, MoveRedirectsTheSourceToTheDestinationOnly) {
    // The moves go both ways and include the last leader moving to row 1.
    const std::pair<int, int> moves[] = {{40, 70}, {LastLeader, 1}, {70, 40}};
    for (auto [s, p] : moves) {
        SCOPED_TRACE(::testing::Message() << s << " to " << p);
        fill(unsigned(s * 3 + p), p);
        // Unlike Insert and Remove, a Move shifts no other value; only references to s are
        // redirected to p.
        auto e = expected([s, p](std::int64_t v) { return v == s ? std::int64_t(p) : v; });
        modelMove(e->leader, leaderRecords(), s, p);
        copyRow(*st, leaderRecords(), s);
        ASSERT_TRUE(moveRow(*st, leaderRecords(), p));
        EXPECT_TRUE(sameBytes(*e, db));
        // A move must leave the copy state's `full` at 0.
        EXPECT_EQ(st->copy(Kind::Leader).full, 0);
    }
}

TEST_F(LeaderRecords, CopyCarriesTheThirteenFieldsAndPasteWritesThemWhole) {
    fill(7, 40);
    auto e = std::make_unique<Database>(db);
    // The expected result changes only the carried columns of row 70. Stamps, opaque bytes and all
    // references keep their bytes.
    for (const Column* c : leaderRecords().carried)
        std::memcpy(e->leader.at(*c, 70), db.leader.at(*c, 40), c->bytesPerRow());
    copyRow(*st, leaderRecords(), 40);
    EXPECT_EQ(st->copy(Kind::Leader).buffer.size(), std::size_t(NameLength + 11 + 4));
    pasteRow(*st, leaderRecords(), 70);
    EXPECT_TRUE(sameBytes(*e, db)) << "no reference changes, stamps and opaque bytes stay";
}

TEST_F(LeaderRecords, InsertRefusesToDropANamedLastLeader) {
    fill(11, 40);
    blankRow(db.leader, leaderRecords(), LastLeader);
    // A delay alone is enough to make the otherwise blank last row count as data.
    db.leader.set(L::Delay, LastLeader, -1);
    const auto before = std::make_unique<Database>(db);
    std::string why;
    EXPECT_EQ(insertRows(*st, leaderRecords(), 40, &why), InsertResult::WouldDropRow);
    EXPECT_NE(why.find("leader"), std::string::npos) << why;
    // A refused insert changes no byte and sets no flag.
    EXPECT_TRUE(sameBytes(*before, db));
    EXPECT_FALSE(st->UnsavedChanges);
}

// Among the blank rows at the end of the table an Insert or a Remove may
// shift nothing but zeros: it changes no byte and marks no change. A row with
// data past p, or a reference past p, does change.
TEST_F(LeaderRecords, InsertAndRemoveMarkAChangeOnlyWhenAByteChanges) {
    struct Case {
        const char* what;
        std::function<void(Database&)> setUp;
        bool changes;
    };
    // Each case puts its data at row 19500, past the operated row 19000.
    const Case cases[] = {
        {"blank rows only", [](Database&) {}, false},
        {"a named leader after p", [](Database& d) { d.leader.setName(19500, "Koga"); }, true},
        {"a delay after p", [](Database& d) { d.leader.set(L::Delay, 19500, 3); }, true},
        {"a pilot naming a leader after p", [](Database& d) { d.pilot.set(PilotTable::Command, 7, 19500); }, true},
        {"a stamp after p, which no operation moves", [](Database& d) { d.leader.set(L::SlotStamp, 19500, 9); },
         false},
    };
    for (const Case& c : cases) {
        for (const bool insert : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.what << (insert ? ", insert" : ", remove"));
            // Each case and direction gets a fresh state, so no result carries over into the next.
            auto fresh = std::make_unique<SharedState>();
            c.setUp(fresh->db);
            const auto before = std::make_unique<Database>(fresh->db);
            if (insert)
                ASSERT_EQ(insertRows(*fresh, leaderRecords(), 19000), InsertResult::Inserted);
            else
                ASSERT_TRUE(removeRows(*fresh, leaderRecords(), 19000));
            // Whether any byte changed and whether the flag is set must both match the case's
            // expectation.
            EXPECT_EQ(!sameBytes(*before, fresh->db), c.changes);
            EXPECT_EQ(fresh->UnsavedChanges, c.changes);
        }
    }
}

}  // namespace
}  // namespace vesk
