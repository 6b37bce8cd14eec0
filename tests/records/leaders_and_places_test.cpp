// The leader rule and the groups at a place, on small hand-made tables.
#include <gtest/gtest.h>

#include <memory>

#include "data/layouts.h"
#include "records/groups_at.h"
#include "records/leaders.h"

namespace vesk {
namespace {

struct LeaderRule : ::testing::Test {
    std::unique_ptr<SharedState> st = std::make_unique<SharedState>();
    Database& db = st->db;

    // The holders sit at row 0 and at high rows, so any scan that skips either end of a table
    // shows up as a wrong count.
    void SetUp() override {
        // Leader 77 commands two units in each table; leader 5 one ship.
        db.airGroup.set(AirGroupTable::Commander, 0, 77);
        db.airGroup.set(AirGroupTable::Commander, 2999, 77);
        db.location.set(LocationTable::Leader, 12, 77);
        db.location.set(LocationTable::Leader, 3999, 77);
        db.ship.set(ShipTable::Captain, 4, 77);
        db.ship.set(ShipTable::Captain, 9999, 77);
        db.ship.set(ShipTable::Captain, 8, 5);
        db.pilot.set(PilotTable::Command, 3, 77);
    }
    // Counts the rows whose leader column holds 77. Any kind other than AirGroup or Location reads
    // the ship Captain column.
    int holders(Kind k) {
        const Column* c = k == Kind::AirGroup   ? &AirGroupTable::Commander
                          : k == Kind::Location ? &LocationTable::Leader
                                                : &ShipTable::Captain;
        const Table& t = db.table(k);
        int n = 0;
        for (int row = 0; row < t.rows(); ++row) n += t.get(*c, row) == 77;
        return n;
    }
};

TEST_F(LeaderRule, TakesTheLeaderFromTheOtherTwoUnitTablesOnly) {
    struct Case {
        Kind taker;
        int groups, locations, ships;
    };
    for (const Case& c : {Case{Kind::Ship, 0, 0, 2}, Case{Kind::AirGroup, 2, 0, 0}, Case{Kind::Location, 0, 2, 0}}) {
        // SetUp runs again because the previous case cleared 77 from the other two tables.
        SetUp();
        st->UnsavedChanges = false;
        // The taker's table keeps both of its units, and the other two unit tables lose theirs.
        EXPECT_TRUE(takeLeader(*st, 77, c.taker));
        EXPECT_EQ(holders(Kind::AirGroup), c.groups);
        EXPECT_EQ(holders(Kind::Location), c.locations);
        EXPECT_EQ(holders(Kind::Ship), c.ships);
        EXPECT_TRUE(st->UnsavedChanges);
        EXPECT_EQ(db.ship.get(ShipTable::Captain, 8), 5) << "another leader keeps his ship";
        EXPECT_EQ(db.pilot.get(PilotTable::Command, 3), 77) << "pilots are never touched";
    }
}

TEST_F(LeaderRule, NoneAndAnUnheldLeaderChangeNothing) {
    st->UnsavedChanges = false;
    // Leader 0 and a leader held nowhere both return false and leave the flag clear.
    EXPECT_FALSE(takeLeader(*st, 0, Kind::Ship));
    EXPECT_FALSE(takeLeader(*st, 1234, Kind::Ship));
    EXPECT_FALSE(st->UnsavedChanges);
}

TEST(GroupsAt, ListsTheGroupsOfAPlaceInRowOrderPastRowZero) {
    auto db = std::make_unique<Database>();
    Table& g = db->airGroup;
    for (int row : {0, 3, 40, 41, 900, 2999}) g.set(AirGroupTable::Location, row, 4012);
    g.set(AirGroupTable::Location, 7, 12);
    // Row 0 is skipped, and the limit of 4 drops 2999.
    EXPECT_EQ(groupsAt(g, 4012, 4), (std::vector<int>{3, 40, 41, 900}));
    // The fourth argument skips the first two matches, 3 and 40.
    EXPECT_EQ(groupsAt(g, 4012, 5, 2), (std::vector<int>{41, 900, 2999}));
    EXPECT_EQ(groupsAt(g, 12, 5), (std::vector<int>{7}));
    EXPECT_TRUE(groupsAt(g, 99, 5).empty());
}

}  // namespace
}  // namespace vesk
