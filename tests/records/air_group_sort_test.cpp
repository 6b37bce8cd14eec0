// The air-group sort on a hand-made table: the dealing order, both sides,
// the fixed slot, the groups not dealt, the pilots and the full-side refusal.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "data/layouts.h"
#include "records/air_group_sort.h"
#include "records/record_kinds.h"

namespace vesk {
namespace {

using G = AirGroupTable;
using A = AircraftTable;
using P = PilotTable;

struct AirGroupSort : ::testing::Test {
    std::unique_ptr<SharedState> st = std::make_unique<SharedState>();
    Database& db = st->db;
    const RecordKind& kind = airGroupRecords();

    void SetUp() override {
        // Aircraft: 5 fighter, 6 jet fighter, 7 electronic warfare, 8 a
        // fighter without speed.
        for (auto [a, role, speed] : {std::array{5, 0, 300}, {6, 6, 500}, {7, 7, 200}, {8, 0, 0}}) {
            db.aircraft.set(A::Type, a, role);
            db.aircraft.set(A::MaxSpeed, a, speed);
        }
    }
    void group(int g, int nationality, int type, int delay = 0) {
        db.airGroup.setName(g, "G" + std::to_string(g));
        db.airGroup.set(G::Nationality, g, nationality);
        db.airGroup.set(G::AircraftType, g, type);
        db.airGroup.set(G::Delay, g, delay);
    }
    void pilot(int p, int experience, int groupNumber) {
        db.pilot.set(P::Experience, p, experience);
        db.pilot.set(P::Group, p, groupNumber);
    }
};

TEST_F(AirGroupSort, DealsByRoleNationalityTypeAndRowWithBothSidesAndPilotsFollowing) {
    group(40, 2, 5);
    group(12, 2, 5);
    group(30, 1, 6);         // a jet comes first
    group(35, 2, 8);         // no speed: not dealt, not lost
    group(100, 5, 5);        // high side
    group(200, 1, 7);        // electronic warfare: not dealt, not lost
    group(300, 0, 5, 9999);  // delayed for good: not dealt, not lost
    group(1618, 1, 5);       // outside the sort
    db.airGroup.set(G::SlotStamp, 40, 9);
    pilot(1, 5, 40);
    pilot(2, 0, 40);
    pilot(3, 5, 1618);
    pilot(4, 5, 77);  // an empty row
    pilot(5, 3, 3000);
    pilot(6, 2, -4);
    pilot(7, 1, 300);
    st->copy(Kind::AirGroup).sourceValid = true;

    ASSERT_EQ(sortAirGroups(*st, kind), AirGroupSortResult::Sorted);

    struct Case {
        int row;
        const char* name;
    };
    for (const Case& c : {Case{1, "G30"}, {2, "G12"}, {3, "G40"}, {4, "G35"}, {5, "G200"}, {6, "G300"},
                          {7, ""}, {950, "G100"}, {951, ""}, {1618, "G1618"}, {40, ""}}) {
        EXPECT_EQ(db.airGroup.name(c.row), c.name) << "row " << c.row;
    }
    EXPECT_EQ(db.airGroup.get(G::Nationality, 950), 5);
    EXPECT_EQ(db.airGroup.get(G::SlotStamp, 40), 9) << "the slot stamp stays with its row";
    EXPECT_EQ(db.airGroup.get(G::SlotStamp, 3), 0);
    struct PilotCase {
        int pilot;
        std::int64_t group;
    };
    for (const PilotCase& c : {PilotCase{1, 3}, {2, 40}, {3, 1618}, {4, 0}, {5, 3000}, {6, -4}, {7, 6}})
        EXPECT_EQ(db.pilot.get(P::Group, c.pilot), c.group) << "pilot " << c.pilot;
    EXPECT_TRUE(st->UnsavedChanges);
    EXPECT_FALSE(st->copy(Kind::AirGroup).sourceValid);
}

TEST_F(AirGroupSort, EmptyRowsAreNeverDealtEvenWhenTheirZeroAircraftTypeCouldFly) {
    // Every field of an empty row reads as nationality 0 and aircraft type
    // 0; with a type 0 that flies as a fighter it would meet every condition.
    db.aircraft.set(A::MaxSpeed, 0, 100);
    group(500, 1, 5);
    pilot(1, 5, 500);
    pilot(2, 5, 20);  // an empty row
    ASSERT_EQ(sortAirGroups(*st, kind), AirGroupSortResult::Sorted);
    EXPECT_EQ(db.airGroup.name(1), "G500");
    for (int row : {2, 500, 949, 950}) EXPECT_EQ(db.airGroup.name(row), "") << "row " << row;
    EXPECT_EQ(db.pilot.get(P::Group, 1), 1);
    EXPECT_EQ(db.pilot.get(P::Group, 2), 0);
}

TEST_F(AirGroupSort, TheHighSidePassesOverTheFixedSlot) {
    // One more group than the slots below the fixed one.
    const int count = AirGroupFixedSlot - AirGroupHighSideFirst + 1;
    for (int i = 0; i < count; ++i) group(1 + i, 3, 5);
    db.airGroup.setName(AirGroupFixedSlot, "");
    ASSERT_EQ(sortAirGroups(*st, kind), AirGroupSortResult::Sorted);
    EXPECT_EQ(db.airGroup.name(AirGroupFixedSlot - 1), "G" + std::to_string(count - 1));
    EXPECT_EQ(db.airGroup.name(AirGroupFixedSlot), "");
    EXPECT_EQ(db.airGroup.name(AirGroupFixedSlot + 1), "G" + std::to_string(count));
}

TEST_F(AirGroupSort, AFullLowSideIsRefusedAndChangesNothing) {
    for (int g = 1; g <= 949; ++g) group(g, 1, 5);
    ASSERT_EQ(sortAirGroups(*st, kind), AirGroupSortResult::Sorted) << "949 low-side groups fit";
    group(1000, 0, 5);
    st->UnsavedChanges = false;
    const auto before = std::vector<std::uint8_t>(db.airGroup.bytes().begin(), db.airGroup.bytes().end());
    EXPECT_EQ(sortAirGroups(*st, kind), AirGroupSortResult::LowSideFull);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), db.airGroup.bytes().begin()));
    EXPECT_FALSE(st->UnsavedChanges);
}

}  // namespace
}  // namespace vesk
