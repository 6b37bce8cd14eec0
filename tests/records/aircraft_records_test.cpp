// The aircraft kind: what its record carries, and the three columns that
// name aircraft rows (upgrades, air groups' types, location slots from
// AircraftSlotBase on) through Insert, Remove and Move.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "data/layouts.h"
#include "records/record_kinds.h"

namespace vesk {
namespace {

using A = AircraftTable;
using G = AirGroupTable;
using L = LocationTable;

struct AircraftKind : ::testing::Test {
    std::unique_ptr<SharedState> st = std::make_unique<SharedState>();
    Database& db = st->db;
};

bool isStamp(const Column& c) { return c.offset == A::ZeroStamp.offset || c.offset == A::SlotStamp.offset; }

// Copy and Paste carry every column of the layout but the save stamps, and
// leave the stamps and the unnamed bytes of the target row alone.
TEST_F(AircraftKind, PasteCarriesEveryColumnButTheStampsAndTheUnnamedBytes) {
    std::mt19937 rng(5);
    for (auto& b : db.aircraft.bytes()) b = std::uint8_t(rng());
    const Table before = db.aircraft;
    copyRow(*st, aircraftRecords(), 12);
    pasteRow(*st, aircraftRecords(), 40);
    for (const Column& c : A::layout.columns) {
        SCOPED_TRACE(c.name);
        const int from = isStamp(c) ? 40 : 12;
        EXPECT_EQ(std::memcmp(db.aircraft.at(c, 40), before.at(c, from), c.bytesPerRow()), 0);
    }
    for (const OpaqueRange& o : A::layout.opaque)
        EXPECT_EQ(std::memcmp(db.aircraft.data() + o.offset + 40 * o.bytesPerRow,
                              before.data() + o.offset + 40 * o.bytesPerRow, o.bytesPerRow),
                  0);
    EXPECT_EQ(aircraftRecords().carried.size(), 22u);
}

// One value in each of the three reference columns, and what it becomes.
struct RefCase {
    std::int64_t value;    // names aircraft `value` (a location slot holds 1000 + value)
    std::int64_t insert;   // after Insert at 100
    std::int64_t remove;   // after Remove of 100
    std::int64_t move;     // after a Move of 120 to 140
};
// 0 is none; 250 and above name no aircraft and are never touched.
constexpr RefCase Cases[] = {
    {100, 101, 0, 100}, {157, 158, 156, 157}, {99, 99, 99, 99},   {0, 0, 0, 0},
    {249, 0, 248, 249}, {250, 250, 250, 250}, {255, 255, 255, 255}, {120, 121, 119, 140},
};

enum class Op { Insert, Remove, Move };

struct References : AircraftKind, ::testing::WithParamInterface<Op> {
    // The upgrades sit in rows 1 to 8, above the rows that shift.
    void plant() {
        int at = 1;
        for (const RefCase& c : Cases) {
            db.aircraft.set(A::Upgrade, at, c.value);
            db.airGroup.set(G::AircraftType, at * 300, c.value);
            db.location.set(L::WeaponDevice, at * 400, AircraftSlotBase + c.value, 19);
            db.location.set(L::WeaponCount, at * 400, 7, 19);
            ++at;
        }
        db.aircraft.set(A::Upgrade, 0, 100);        // row 0 is not scanned
        db.aircraft.set(A::Upgrade, 9, 60000);      // no aircraft
        db.location.set(L::WeaponDevice, 5, 100, 0);  // device 100
        db.location.set(L::WeaponDevice, 5, 1300, 1);
        db.location.set(L::WeaponDevice, 5, 65535, 2);
        db.aircraft.setName(120, "Moved");
    }
    void run(Op op) {
        switch (op) {
        case Op::Insert: ASSERT_EQ(insertRows(*st, aircraftRecords(), 100), InsertResult::Inserted); break;
        case Op::Remove: ASSERT_TRUE(removeRows(*st, aircraftRecords(), 100)); break;
        case Op::Move:
            copyRow(*st, aircraftRecords(), 120);
            ASSERT_TRUE(moveRow(*st, aircraftRecords(), 140));
            break;
        }
    }
};

TEST_P(References, FollowTheirAircraftAndLeaveValuesThatNameNone) {
    plant();
    run(GetParam());
    int at = 1;
    for (const RefCase& c : Cases) {
        SCOPED_TRACE(::testing::Message() << "value " << c.value);
        const std::int64_t want = GetParam() == Op::Insert ? c.insert : GetParam() == Op::Remove ? c.remove : c.move;
        EXPECT_EQ(db.aircraft.get(A::Upgrade, at), want);
        EXPECT_EQ(db.airGroup.get(G::AircraftType, at * 300), want);
        // A slot whose aircraft is gone is emptied; one holding 1000 stays.
        const std::int64_t slot = want == 0 && c.value != 0 ? 0 : AircraftSlotBase + want;
        EXPECT_EQ(db.location.get(L::WeaponDevice, at * 400, 19), slot);
        EXPECT_EQ(db.location.get(L::WeaponCount, at * 400, 19), 7);
        ++at;
    }
    EXPECT_EQ(db.aircraft.get(A::Upgrade, 0), 100);
    EXPECT_EQ(db.aircraft.get(A::Upgrade, 9), 60000);
    EXPECT_EQ(db.location.get(L::WeaponDevice, 5, 0), 100);
    EXPECT_EQ(db.location.get(L::WeaponDevice, 5, 1), 1300);
    EXPECT_EQ(db.location.get(L::WeaponDevice, 5, 2), 65535);
    EXPECT_TRUE(st->UnsavedChanges);
}

INSTANTIATE_TEST_SUITE_P(AircraftKind, References, ::testing::Values(Op::Insert, Op::Remove, Op::Move),
                         [](const auto& info) {
                             return info.param == Op::Insert ? "Insert" : info.param == Op::Remove ? "Remove" : "Move";
                         });

TEST_F(AircraftKind, InsertKeepsTheLastAircraftUnlessItIsBlank) {
    // Only a hidden column set: still an aircraft that Insert would lose.
    db.aircraft.set(A::Hidden19250, 249, 3);
    const Table before = db.aircraft;
    std::string refusal;
    EXPECT_EQ(insertRows(*st, aircraftRecords(), 5, &refusal), InsertResult::WouldDropRow);
    EXPECT_EQ(std::memcmp(before.data(), db.aircraft.data(), before.size()), 0);
    EXPECT_FALSE(st->UnsavedChanges);
    EXPECT_NE(refusal.find("aircraft"), std::string::npos);

    // The stamps are no part of the record: a row holding only them is blank.
    db.aircraft.set(A::Hidden19250, 249, 0);
    db.aircraft.set(A::ZeroStamp, 249, 9);
    EXPECT_EQ(insertRows(*st, aircraftRecords(), 5), InsertResult::Inserted);
    EXPECT_EQ(db.aircraft.get(A::ZeroStamp, 249), 9);
}

}  // namespace
}  // namespace vesk
