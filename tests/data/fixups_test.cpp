/*
 * Exercises the fix-up passes that rewrite a Database's tables: moving legacy location fuel and
 * supply into wider columns, copying a formation template's devices into a unit's empty weapon
 * slots, moving ship bases through marked location rows, marking ship class bitmaps and writing
 * save stamps into row zero. Each test writes values with set, runs one pass and reads the result
 * back with get. The expected numbers spell out each pass's rules case by case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/fixups.h"

namespace vesk {
namespace {

using L = LocationTable;
using S = ShipTable;
using C = ShipClassTable;

class FixupTest : public ::testing::Test {
protected:
    std::unique_ptr<Database> owner = std::make_unique<Database>();
    // gtest builds a new fixture for every test, so each test starts from a freshly constructed
    // Database.
    Database& db = *owner;
};

TEST_F(FixupTest, LegacyFuelAndSupplyMoveIntoTheWideColumns) {
    db.location.set(L::LegacyFuel, 1, 500);
    db.location.set(L::Fuel, 1, 123456);
    db.location.set(L::Fuel, 2, 777);  // LegacyFuel 0: Fuel stays as read
    db.location.set(L::LegacySupply, 3, 65535);
    // Row 3999 is the last of the 4,000 location rows, so the move must reach the table's end.
    db.location.set(L::LegacySupply, 3999, 9);

    // A nonzero legacy value replaces the wide value, and the legacy column is then zeroed: row
    // 1's 500 overwrites 123456.
    moveLegacyLocationValues(db.location);
    EXPECT_EQ(db.location.get(L::Fuel, 1), 500);
    EXPECT_EQ(db.location.get(L::LegacyFuel, 1), 0);
    EXPECT_EQ(db.location.get(L::Fuel, 2), 777);
    EXPECT_EQ(db.location.get(L::Supply, 3), 65535);  // zero-extended, not -1
    EXPECT_EQ(db.location.get(L::LegacySupply, 3), 0);
    EXPECT_EQ(db.location.get(L::Supply, 3999), 9);
}

TEST_F(FixupTest, EmptySlotsWithACountTakeTheirTemplatesDevice) {
    // Row 10 follows template 812 in slot 5.
    db.location.set(L::Formation, 10, 812);
    db.location.set(L::WeaponCount, 10, 3, 5);
    db.location.set(L::WeaponDevice, 812, 77, 5);
    // The template's own count of 9 is not copied; the unit keeps its count of 3.
    db.location.set(L::WeaponCount, 812, 9, 5);
    // Slots that must not change: a device already there, a zero count,
    // a template slot that is itself empty.
    db.location.set(L::WeaponDevice, 10, 15, 6);
    db.location.set(L::WeaponCount, 10, 3, 6);
    db.location.set(L::WeaponDevice, 812, 66, 6);
    db.location.set(L::WeaponDevice, 812, 55, 7);
    // Slot 7 has template device 55 but a zero count in row 10, and slot 8 has count 4 but an
    // empty template slot, so both stay 0.
    db.location.set(L::WeaponCount, 10, 4, 8);

    inheritFormationDevices(db.location);
    EXPECT_EQ(db.location.get(L::WeaponDevice, 10, 5), 77);
    EXPECT_EQ(db.location.get(L::WeaponCount, 10, 5), 3);  // only the device is taken
    EXPECT_EQ(db.location.get(L::WeaponDevice, 10, 6), 15);
    EXPECT_EQ(db.location.get(L::WeaponDevice, 10, 7), 0);
    EXPECT_EQ(db.location.get(L::WeaponDevice, 10, 8), 0);
}

TEST_F(FixupTest, InheritanceRunsInRowOrder) {
    // Row 2 reads row 7 before row 7 inherits; row 5 reads row 3 after it did.
    db.location.set(L::WeaponDevice, 1, 41);
    db.location.set(L::Formation, 3, 1);
    db.location.set(L::WeaponCount, 3, 1);
    db.location.set(L::Formation, 5, 3);
    db.location.set(L::WeaponCount, 5, 1);
    db.location.set(L::Formation, 2, 7);
    db.location.set(L::WeaponCount, 2, 1);
    db.location.set(L::Formation, 7, 1);
    db.location.set(L::WeaponCount, 7, 1);

    // The pass runs once in ascending row order. Row 2 is handled while row 7 is still empty, so
    // it gets 0. Row 3 has already copied 41 from row 1 when row 5 reads it, so row 5 gets 41.
    inheritFormationDevices(db.location);
    EXPECT_EQ(db.location.get(L::WeaponDevice, 3), 41);
    EXPECT_EQ(db.location.get(L::WeaponDevice, 5), 41);
    EXPECT_EQ(db.location.get(L::WeaponDevice, 2), 0);
    EXPECT_EQ(db.location.get(L::WeaponDevice, 7), 41);
}

TEST_F(FixupTest, FormationsPastTheLastRowAreSkipped) {
    // Formation values of 4000 and above name no location row, so the unit's slot with count 2
    // stays empty.
    for (int f : {4000, 4001, 65535}) {
        db.location.set(L::Formation, 9, f);
        db.location.set(L::WeaponCount, 9, 2, 0);
        inheritFormationDevices(db.location);
        EXPECT_EQ(db.location.get(L::WeaponDevice, 9, 0), 0) << f;
    }
}

TEST_F(FixupTest, ShipBasesOnSave) {
    struct Case {
        const char* what;
        int taskForce, base;
        int markAt, markExperience, markTarget;  // location row given experience and BlockCount
        int expected;
    };
    // A positive task force clears the base to 0 before the mark is checked, so the cleared base
    // can still match a marked row 0. A row is marked when its Experience is exactly 234, and the
    // base then becomes that row's BlockCount.
    const Case cases[] = {
        {"task force clears the base", 12, 40, 0, 0, 0, 0},
        {"marked base moves the ship", 0, 40, 40, 234, 17, 17},
        {"unmarked base stays", 0, 40, 40, 233, 17, 40},
        {"negative task force is none", -3, 40, 0, 0, 0, 40},
        {"cleared base then meets a marked row 0", 12, 40, 0, 234, 9, 9},
        {"base -1 is no row", 0, -1, 0, 234, 9, -1},
        {"base past the table is no row", 0, 4000, 0, 234, 9, 4000},
        {"base at the last row", 0, 3999, 3999, 234, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Database per case keeps one case's marks out of the next. The cases with markAt
        // 0 and zero values leave row 0 unmarked.
        Database fresh;
        fresh.ship.set(S::TaskForce, 1, c.taskForce);
        fresh.ship.set(S::BaseLocation, 1, c.base);
        fresh.location.set(L::Experience, c.markAt, c.markExperience);
        fresh.location.set(L::BlockCount, c.markAt, c.markTarget);
        fixShipBases(fresh.ship, fresh.location);
        EXPECT_EQ(fresh.ship.get(S::BaseLocation, 1), c.expected);
    }
}

TEST_F(FixupTest, ShipRowZeroIsNotFixedUp) {
    db.ship.set(S::TaskForce, 0, 12);
    db.ship.set(S::BaseLocation, 0, 40);
    db.ship.set(S::TaskForce, 9999, 12);
    db.ship.set(S::BaseLocation, 9999, 40);
    fixShipBases(db.ship, db.location);
    EXPECT_EQ(db.ship.get(S::BaseLocation, 0), 40);
    // Row 0 keeps its base despite a task force, while the last row 9999 is cleared to 0.
    EXPECT_EQ(db.ship.get(S::BaseLocation, 9999), 0);
}

TEST_F(FixupTest, ClassesWithATypeGetBitmapOne) {
    db.shipClass.set(C::Type, 0, 4);
    db.shipClass.set(C::Type, 1, 4);
    db.shipClass.set(C::Type, 3, 4);
    db.shipClass.set(C::BitMap, 3, 5);
    // Row 0 takes part here. A class whose BitMap is already nonzero keeps it, as row 3 keeps 5.
    markShipClassBitmaps(db.shipClass);
    EXPECT_EQ(db.shipClass.get(C::BitMap, 0), 1);
    EXPECT_EQ(db.shipClass.get(C::BitMap, 1), 1);
    EXPECT_EQ(db.shipClass.get(C::BitMap, 2), 0);  // type 0 keeps 0
    EXPECT_EQ(db.shipClass.get(C::BitMap, 3), 5);
}

TEST_F(FixupTest, StampsGoIntoRowZeroOnlyCutToTheirWidth) {
    struct Case {
        Kind kind;
        const Column& slot;
        const Column& zero;
        int value;
        std::int64_t stored;
    };
    const Case cases[] = {
        {Kind::Aircraft, AircraftTable::SlotStamp, AircraftTable::ZeroStamp, 300, 44},
        {Kind::Device, DeviceTable::SlotStamp, DeviceTable::ZeroStamp, 300, 300},
        {Kind::Location, L::SlotStamp, L::ZeroStamp, 7, 7},
        {Kind::AirGroup, AirGroupTable::SlotStamp, AirGroupTable::ZeroStamp, 7, 7},
        {Kind::ShipClass, C::SlotStamp, C::ZeroStamp, 7, 7},
        {Kind::Ship, S::SlotStamp, S::ZeroStamp, 7, 7},
        {Kind::Leader, LeaderTable::SlotStamp, LeaderTable::ZeroStamp, 7, 7},
        {Kind::Pilot, PilotTable::SlotStamp, PilotTable::ZeroStamp, 70000, 70000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.slot.name));
        Table& t = db.table(c.kind);
        t.fill(0xEE);
        // The value is cut to the slot column's width: the aircraft stamp keeps 300 − 256 = 44,
        // while the device and pilot stamps keep 300 and 70000.
        setSaveStamps(t, c.kind, c.value);
        EXPECT_EQ(t.get(c.slot, 0), c.stored);
        EXPECT_EQ(t.get(c.zero, 0), 0);
        std::size_t changed = 0;
        for (std::uint8_t b : t.bytes()) changed += b != 0xEE;
        // Only the row-0 bytes of the two stamp columns may differ from the 0xEE fill.
        EXPECT_LE(changed, std::size_t(c.slot.width + c.zero.width));
        // Row 1's zero stamp still reads the fill pattern cut to that column's width.
        EXPECT_EQ(t.get(c.zero, 1), truncateToColumn(c.zero, 0xEEEEEEEE));
    }
}

}  // namespace
}  // namespace vesk
