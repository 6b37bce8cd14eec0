// The air-group record kind: which bytes of a row travel with the group and
// which stay with the row position, and the pilots' group numbers that
// follow their group through Insert, Remove and Move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string_view>

#include "data/layouts.h"
#include "records/record_kinds.h"

namespace vesk {
namespace {

using G = AirGroupTable;
using P = PilotTable;

struct AirGroupKind : ::testing::Test {
    std::unique_ptr<SharedState> st = std::make_unique<SharedState>();
    Database& db = st->db;

    void randomFill(Table& t, unsigned seed) {
        std::mt19937 rng(seed);
        for (auto& b : t.bytes()) b = std::uint8_t(rng());
    }
    // Carried bytes of the last row zeroed, so that Insert may drop it.
    void blankLastRow() {
        for (const Column* c : airGroupRecords().carried)
            std::memset(db.airGroup.at(*c, G::Rows - 1), 0, c->bytesPerRow());
    }
    bool sameElement(const Table& a, int rowA, const Table& b, int rowB, const Column& c) {
        return std::memcmp(a.at(c, rowA), b.at(c, rowB), c.bytesPerRow()) == 0;
    }
};

// The columns bound to the row position; every other named column moves.
bool staysWithRow(std::string_view column) {
    return column == G::Hidden192000.name || column == G::ZeroStamp.name || column == G::SlotStamp.name;
}

TEST_F(AirGroupKind, EveryColumnButTheHiddenSortKeyAndTheStampsTravelsWithTheGroup) {
    const RecordKind& rk = airGroupRecords();
    EXPECT_EQ(rk.carried.size(), 25u);
    EXPECT_EQ(rk.carried.front(), &G::Name);

    const int at = 10;
    for (const char* op : {"insert", "remove", "move"}) {
        SCOPED_TRACE(op);
        randomFill(db.airGroup, 7);
        blankLastRow();
        const Table before = db.airGroup;
        // Where row `at`'s group is found after the operation, and the row
        // whose group now stands at `at`.
        int groupNowAt = at, cameFrom = at;
        if (std::string_view(op) == "insert") {
            ASSERT_EQ(insertRows(*st, rk, at), InsertResult::Inserted);
            groupNowAt = at + 1;
            cameFrom = -1;  // blank
        } else if (std::string_view(op) == "remove") {
            ASSERT_TRUE(removeRows(*st, rk, at));
            groupNowAt = -1;
            cameFrom = at + 1;
        } else {
            copyRow(*st, rk, at);
            ASSERT_TRUE(moveRow(*st, rk, 40));
            groupNowAt = 40;
            cameFrom = -1;  // the source row is emptied
        }
        for (const Column& c : G::layout.columns) {
            SCOPED_TRACE(c.name);
            if (staysWithRow(c.name)) {
                EXPECT_TRUE(sameElement(before, at, db.airGroup, at, c));
                if (groupNowAt >= 0) {
                    EXPECT_TRUE(sameElement(before, groupNowAt, db.airGroup, groupNowAt, c));
                }
                continue;
            }
            if (groupNowAt >= 0) {
                EXPECT_TRUE(sameElement(before, at, db.airGroup, groupNowAt, c));
            }
            if (cameFrom >= 0) {
                EXPECT_TRUE(sameElement(before, cameFrom, db.airGroup, at, c));
            } else {
                const std::uint8_t* p = db.airGroup.at(c, at);
                EXPECT_TRUE(std::all_of(p, p + c.bytesPerRow(), [](std::uint8_t b) { return b == 0; }));
            }
        }
        for (const OpaqueRange& o : G::layout.opaque)
            EXPECT_EQ(std::memcmp(before.data() + o.offset, db.airGroup.data() + o.offset,
                                  std::size_t(o.bytesPerRow) * G::Rows),
                      0);
    }
}

TEST_F(AirGroupKind, PilotsFollowTheirGroupAndKeepNumbersThatNameNoGroup) {
    struct Case {
        const char* op;
        int at;     // the current row
        int from;   // Move: the copied row
        std::vector<std::int64_t> before, after;
    };
    const std::vector<std::int64_t> groups = {-1, 0, 9, 10, 11, 2998, 2999, 3000, 70000};
    const std::vector<Case> cases = {
        {"insert", 10, 0, groups, {-1, 0, 9, 11, 12, 2999, 0, 3000, 70000}},
        {"remove", 10, 0, groups, {-1, 0, 9, 0, 10, 2997, 2998, 3000, 70000}},
        {"move", 40, 10, groups, {-1, 0, 9, 40, 11, 2998, 2999, 3000, 70000}},
        {"insert at the last group", 2999, 0, groups, {-1, 0, 9, 10, 11, 2998, 0, 3000, 70000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        db = Database{};
        // The first and the last pilot rows are scanned like the others.
        for (std::size_t i = 0; i < c.before.size(); ++i) {
            db.pilot.set(P::Group, int(i), c.before[i]);
            db.pilot.set(P::Group, P::Rows - 1 - int(i), c.before[i]);
        }
        const std::string_view op = c.op;
        if (op.starts_with("insert"))
            ASSERT_EQ(insertRows(*st, airGroupRecords(), c.at), InsertResult::Inserted);
        else if (op == "remove")
            ASSERT_TRUE(removeRows(*st, airGroupRecords(), c.at));
        else {
            db.airGroup.setName(c.from, "Copied");
            copyRow(*st, airGroupRecords(), c.from);
            ASSERT_TRUE(moveRow(*st, airGroupRecords(), c.at));
        }
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(db.pilot.get(P::Group, int(i)), c.after[i]) << "group " << c.before[i];
            EXPECT_EQ(db.pilot.get(P::Group, P::Rows - 1 - int(i)), c.after[i]) << "group " << c.before[i];
        }
    }
}

}  // namespace
}  // namespace vesk
