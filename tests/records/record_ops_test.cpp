// The record-operations engine on its own: the carried-column shift against a
// naive row-by-row model, reference renumbering, and the copy state.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "data/layouts.h"
#include "records/record_kinds.h"

namespace vesk {
namespace {

struct Engine : ::testing::Test {
    // st must stay declared before db, since db refers into the state st owns.
    std::unique_ptr<SharedState> st = std::make_unique<SharedState>();
    Database& db = st->db;
};

// ---- the shift, against a model that moves one row at a time -------------

// Carries only three columns of the device table, so that every other byte
// of a row must stay where it was.
const RecordKind& narrowDevices() {
    // Only Name, Range and Ceiling are carried; the kind's other three lists are empty.
    static const RecordKind k{Kind::Device, "device", {&DeviceTable::Name, &DeviceTable::Range, &DeviceTable::Ceiling},
                              {}, {}, {}};
    return k;
}

void randomFill(Table& t, unsigned seed) {
    std::mt19937 rng(seed);
    // Fills one table only, deterministically from the seed.
    for (auto& b : t.bytes()) b = std::uint8_t(rng());
}

void blankRow(Table& t, const RecordKind& rk, int row) {
    // Zeroes the carried columns of one row; the row's other bytes keep their values.
    for (const Column* c : rk.carried) std::memset(t.at(*c, row), 0, c->bytesPerRow());
}

// Row i of every carried column into row j, byte by byte.
void modelCopyRow(Table& t, const RecordKind& rk, int from, int to) {
    // Copies a single row; the caller picks the walking direction so that no source row is
    // overwritten before it is read.
    for (const Column* c : rk.carried)
        for (std::uint32_t b = 0; b < c->bytesPerRow(); ++b) t.at(*c, to)[b] = t.at(*c, from)[b];
}

TEST_F(Engine, InsertAndRemoveShiftOnlyCarriedColumnsLikeARowByRowCopy) {
    const RecordKind& rk = narrowDevices();
    // Positions cover row 1, the middle and rows 998 and 999, where the shift has one row or none
    // to move.
    for (int p : {1, 2, 500, 998, 999}) {
        for (bool insert : {true, false}) {
            SCOPED_TRACE(testing::Message() << (insert ? "insert at " : "remove at ") << p);
            // Each case gets its own seed, e.g. insert at 500 uses 3501 and remove at 500 uses
            // 3500.
            randomFill(db.device, unsigned(p) * 7 + insert);
            // Row 999 is the last device row; leaving carried bytes there would make Insert
            // refuse.
            blankRow(db.device, rk, 999);  // lets Insert drop the last row
            Table model = db.device;
            const int n = model.rows();
            if (insert) {
                // Downward from the second-to-last row, so each row is read before being
                // overwritten; an upward walk would copy row p into every later row.
                for (int i = n - 2; i >= p; --i) modelCopyRow(model, rk, i, i + 1);
                blankRow(model, rk, p);
                EXPECT_EQ(insertRows(*st, rk, p), InsertResult::Inserted);
            } else {
                // Upward for Remove, for the same reason in the other direction.
                for (int i = p; i <= n - 2; ++i) modelCopyRow(model, rk, i + 1, i);
                blankRow(model, rk, n - 1);
                EXPECT_TRUE(removeRows(*st, rk, p));
            }
            // The whole table is compared, so a non-carried byte that moved would fail here.
            ASSERT_EQ(std::memcmp(model.data(), db.device.data(), model.size()), 0);
        }
    }
}

// Row 0 counts as no selection. Insert, Remove and Move at 0 change no byte and leave
// UnsavedChanges false.
TEST_F(Engine, NothingHappensWithoutASelectedRow) {
    randomFill(db.device, 3);
    const Table before = db.device;
    EXPECT_EQ(insertRows(*st, deviceRecords(), 0), InsertResult::NothingSelected);
    EXPECT_FALSE(removeRows(*st, deviceRecords(), 0));
    // A copy exists here, so Move's refusal must come from destination 0 rather than from an empty
    // copy.
    copyRow(*st, deviceRecords(), 5);
    EXPECT_FALSE(moveRow(*st, deviceRecords(), 0));
    EXPECT_EQ(std::memcmp(before.data(), db.device.data(), before.size()), 0);
    EXPECT_FALSE(st->UnsavedChanges);
}

TEST_F(Engine, InsertThatWouldDropANonBlankRowIsRefusedAndChangesNothing) {
    db.device.setName(999, "Last gun");
    // Ship 4's slot 0 names device 12, which an Insert at 10 would renumber; the ship compare
    // shows a refused Insert renumbers nothing.
    db.ship.set(ShipTable::WeaponDevice, 4, 12, 0);
    const Table devices = db.device, ships = db.ship;
    std::string why;
    EXPECT_EQ(insertRows(*st, deviceRecords(), 10, &why), InsertResult::WouldDropRow);
    // The reason names the row that would drop, in the form row number, "- ", then name.
    EXPECT_NE(why.find("999- Last gun"), std::string::npos) << why;
    EXPECT_EQ(std::memcmp(devices.data(), db.device.data(), devices.size()), 0);
    EXPECT_EQ(std::memcmp(ships.data(), db.ship.data(), ships.size()), 0);
    EXPECT_FALSE(st->UnsavedChanges);

    // A non-zero carried number counts too; a non-carried byte does not.
    db.device.setName(999, "");
    // Pool is a carried column, so a non-zero value refuses the Insert; SlotStamp is not carried,
    // so 77 there lets it through.
    db.device.set(DeviceTable::Pool, 999, 3);
    EXPECT_EQ(insertRows(*st, deviceRecords(), 10), InsertResult::WouldDropRow);
    db.device.set(DeviceTable::Pool, 999, 0);
    db.device.set(DeviceTable::SlotStamp, 999, 77);
    EXPECT_EQ(insertRows(*st, deviceRecords(), 10), InsertResult::Inserted);
    EXPECT_TRUE(st->UnsavedChanges);
}

// ---- device references ----------------------------------------------------

struct SlotCase {
    const char* op;
    std::vector<int> before, after;
};

TEST_F(Engine, OneByteDeviceSlotsFollowInsertAndRemove) {
    // Insert at 10 leaves 9, turns 10 into 11 and 11 into 12, and turns 255 into 0. Remove at 10
    // empties 10, turns 11 into 10 and 255 into 254. Slots holding 0 stay 0.
    const std::vector<SlotCase> cases = {
        {"insert", {9, 10, 11, 255, 0}, {9, 11, 12, 0, 0}},
        {"remove", {9, 10, 11, 255, 0}, {9, 0, 10, 254, 0}},
    };
    const Column* slotColumns[] = {&ShipClassTable::WeaponDevice, &ShipTable::WeaponDevice,
                                   &AircraftTable::WeaponDevice, &AirGroupTable::WeaponDevice};
    const Kind slotKinds[] = {Kind::ShipClass, Kind::Ship, Kind::Aircraft, Kind::AirGroup};
    for (const SlotCase& c : cases) {
        for (int t = 0; t < 4; ++t) {
            SCOPED_TRACE(testing::Message() << c.op << " in " << slotColumns[t]->name);
            Table& table = db.table(slotKinds[t]);
            // The last row is used so that a scan stopping one row short would fail.
            const int row = table.rows() - 1;  // the last row is scanned too
            // The fourth argument is the slot index j within the row.
            for (std::size_t j = 0; j < c.before.size(); ++j) table.set(*slotColumns[t], row, c.before[j], int(j));
        }
        if (std::string(c.op) == "insert")
            ASSERT_EQ(insertRows(*st, deviceRecords(), 10), InsertResult::Inserted);
        else
            ASSERT_TRUE(removeRows(*st, deviceRecords(), 10));
        for (int t = 0; t < 4; ++t) {
            Table& table = db.table(slotKinds[t]);
            for (std::size_t j = 0; j < c.after.size(); ++j)
                EXPECT_EQ(table.get(*slotColumns[t], table.rows() - 1, int(j)), c.after[j])
                    << c.op << " " << slotColumns[t]->name << " slot " << j;
        }
    }
}

TEST_F(Engine, LocationSlotsRenumberDevicesAndLeaveAircraftAlone) {
    const int values[] = {9, 10, 11, 999, 1000, 1005, 1249, 2000};
    // Eight slots of location row 3999; the last row is used here too.
    for (int j = 0; j < 8; ++j) db.location.set(LocationTable::WeaponDevice, 3999, values[j], j);
    ASSERT_EQ(insertRows(*st, deviceRecords(), 10), InsertResult::Inserted);
    // Insert at 10 shifts 10 and 11 up by one and empties 999, whose device is pushed off. Values
    // from 1000 up are left as they were.
    const int afterInsert[] = {9, 11, 12, 0, 1000, 1005, 1249, 2000};
    for (int j = 0; j < 8; ++j) EXPECT_EQ(db.location.get(LocationTable::WeaponDevice, 3999, j), afterInsert[j]) << j;
    ASSERT_TRUE(removeRows(*st, deviceRecords(), 11));
    // Remove at 11 empties the slot that held 11 (the former 10) and brings 12 back to 11.
    const int afterRemove[] = {9, 0, 11, 0, 1000, 1005, 1249, 2000};
    for (int j = 0; j < 8; ++j) EXPECT_EQ(db.location.get(LocationTable::WeaponDevice, 3999, j), afterRemove[j]) << j;
}

TEST_F(Engine, UpgradesFollowTheirDeviceButRowZeroIsNotScanned) {
    // Upgrades on rows 0, 20, 30 and 40 name devices 21, 21, -3 and 999.
    db.device.set(DeviceTable::Upgrade, 20, 21);
    db.device.set(DeviceTable::Upgrade, 0, 21);
    db.device.set(DeviceTable::Upgrade, 30, -3);
    db.device.set(DeviceTable::Upgrade, 40, 999);
    // Insert at 21: row 20's 21 becomes 22, and row 0 keeps 21 because it is not scanned. Rows 30
    // and 40 move to 31 and 41; -3 stays, and 999 becomes 0.
    ASSERT_EQ(insertRows(*st, deviceRecords(), 21), InsertResult::Inserted);
    EXPECT_EQ(db.device.get(DeviceTable::Upgrade, 20), 22);
    EXPECT_EQ(db.device.get(DeviceTable::Upgrade, 0), 21);
    EXPECT_EQ(db.device.get(DeviceTable::Upgrade, 31), -3);
    EXPECT_EQ(db.device.get(DeviceTable::Upgrade, 41), 0) << "the dropped device 999 is no upgrade any more";
    // Removing row 22, the device row 20's upgrade now names, empties that upgrade.
    ASSERT_TRUE(removeRows(*st, deviceRecords(), 22));
    EXPECT_EQ(db.device.get(DeviceTable::Upgrade, 20), 0);
}

// Device 10 moves to 300. The one-byte ship and ship-class slots cannot hold 300, so they become
// 0, while the location slot and the upgrade take 300.
TEST_F(Engine, MoveRedirectsReferencesAndEmptiesSlotsThatCannotHoldTheNewRow) {
    db.device.setName(10, "Gun 10");
    db.device.set(DeviceTable::Range, 10, 44);
    db.ship.set(ShipTable::WeaponDevice, 5, 10, 3);
    db.shipClass.set(ShipClassTable::WeaponDevice, 5, 10, 0);
    db.location.set(LocationTable::WeaponDevice, 5, 10, 19);
    db.device.set(DeviceTable::Upgrade, 7, 10);
    copyRow(*st, deviceRecords(), 10);
    ASSERT_TRUE(moveRow(*st, deviceRecords(), 300));
    EXPECT_EQ(db.device.name(300), "Gun 10");
    EXPECT_EQ(db.device.get(DeviceTable::Range, 300), 44);
    EXPECT_EQ(db.device.name(10), "");
    EXPECT_EQ(db.device.get(DeviceTable::Range, 10), 0);
    EXPECT_EQ(db.ship.get(ShipTable::WeaponDevice, 5, 3), 0);
    EXPECT_EQ(db.shipClass.get(ShipClassTable::WeaponDevice, 5, 0), 0);
    EXPECT_EQ(db.location.get(LocationTable::WeaponDevice, 5, 19), 300);
    EXPECT_EQ(db.device.get(DeviceTable::Upgrade, 7), 300);
    // A completed Move empties the device copy.
    EXPECT_EQ(st->copy(Kind::Device).full, 0);
    EXPECT_TRUE(st->UnsavedChanges);
}

// ---- the copy source ------------------------------------------------------

TEST_F(Engine, CopySourceFollowsTheCopiedRecord) {
    struct Case {
        const char* what;
        int copied;
        bool insert;
        int at;
        int source;
        bool valid;
    };
    // With 9 copied: an Insert at or before 9 moves the source to 10, and a later one leaves it. A
    // Remove before 9 moves it to 8, and removing 9 itself invalidates it. Copying 999 and
    // inserting pushes the source off the table.
    const Case cases[] = {
        {"insert before", 9, true, 5, 10, true},  {"insert at", 9, true, 9, 10, true},
        {"insert after", 9, true, 12, 9, true},   {"remove before", 9, false, 5, 8, true},
        {"remove after", 9, false, 12, 9, true},  {"remove the copied row", 9, false, 9, 9, false},
        {"insert drops it", 999, true, 3, 999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case copies afresh, which sets the source again before the operation.
        copyRow(*st, deviceRecords(), c.copied);
        if (c.insert)
            ASSERT_EQ(insertRows(*st, deviceRecords(), c.at), InsertResult::Inserted);
        else
            ASSERT_TRUE(removeRows(*st, deviceRecords(), c.at));
        EXPECT_EQ(st->copy(Kind::Device).sourceValid, c.valid);
        if (c.valid) {
            EXPECT_EQ(st->copy(Kind::Device).source, c.source);
        }
    }
}

TEST_F(Engine, MoveWithAStaleSourceActsAsPasteAndEmptiesTheCopy) {
    db.device.setName(9, "Copied");
    db.device.setName(10, "Next");
    db.ship.set(ShipTable::WeaponDevice, 1, 9, 0);
    db.ship.set(ShipTable::WeaponDevice, 1, 10, 1);
    copyRow(*st, deviceRecords(), 10);
    // Removing the copied row leaves the copy's source invalid, and row 10 now holds the device
    // that was at 11.
    ASSERT_TRUE(removeRows(*st, deviceRecords(), 10));  // row 10 now holds another device
    db.device.setName(10, "Other");
    // With an invalid source, Move writes the buffered row at 50 as a paste. It clears nothing at
    // 10 and redirects no reference, so ship 1's slot naming 9 is untouched.
    ASSERT_TRUE(moveRow(*st, deviceRecords(), 50));
    EXPECT_EQ(db.device.name(50), "Next");
    EXPECT_EQ(db.device.name(10), "Other") << "the row that now stands at the old source is kept";
    EXPECT_EQ(db.ship.get(ShipTable::WeaponDevice, 1, 0), 9);
    EXPECT_EQ(st->copy(Kind::Device).full, 0);

    // A copy of row 0 names no record: nothing is cleared or redirected.
    db.device.setName(0, "Zero");
    // Ship 1's slot 5 names device 0.
    db.ship.set(ShipTable::WeaponDevice, 1, 0, 5);
    copyRow(*st, deviceRecords(), 0);
    // Row 0's copy is written at 60, row 0 keeps its name, and the slot that names 0 is left at 0.
    ASSERT_TRUE(moveRow(*st, deviceRecords(), 60));
    EXPECT_EQ(db.device.name(60), "Zero");
    EXPECT_EQ(db.device.name(0), "Zero");
    EXPECT_EQ(db.ship.get(ShipTable::WeaponDevice, 1, 5), 0);
}

TEST_F(Engine, MoveOntoTheSourceRowChangesNoDataButEmptiesTheCopy) {
    db.device.setName(12, "Self");
    db.ship.set(ShipTable::WeaponDevice, 2, 12, 0);
    copyRow(*st, deviceRecords(), 12);
    const Table before = db.device;
    // Moving onto its own source leaves the table byte for byte unchanged and ship 2 still naming
    // 12, yet the copy is emptied.
    ASSERT_TRUE(moveRow(*st, deviceRecords(), 12));
    EXPECT_EQ(std::memcmp(before.data(), db.device.data(), before.size()), 0);
    EXPECT_EQ(db.ship.get(ShipTable::WeaponDevice, 2, 0), 12);
    EXPECT_EQ(st->copy(Kind::Device).full, 0);
}

// ---- ship classes ---------------------------------------------------------

TEST_F(Engine, ClassHiddenValueStaysWithItsRowButTravelsWithCopyPasteMove) {
    using C = ShipClassTable;
    for (int r = 1; r < 10; ++r) {
        // Hidden42000 gets 100 + r and Fuel gets r, so after a shift each value shows which row it
        // came from.
        db.shipClass.set(C::Hidden42000, r, 100 + r);
        db.shipClass.set(C::Fuel, r, r);
    }
    // Insert at 5 leaves Hidden42000 in place (105 stays at row 5) but shifts Fuel, blanking it at
    // 5 and moving 5 to row 6.
    ASSERT_EQ(insertRows(*st, shipClassRecords(), 5), InsertResult::Inserted);
    EXPECT_EQ(db.shipClass.get(C::Hidden42000, 5), 105);
    EXPECT_EQ(db.shipClass.get(C::Fuel, 5), 0);
    EXPECT_EQ(db.shipClass.get(C::Fuel, 6), 5);

    copyRow(*st, shipClassRecords(), 3);
    // Copy and Paste do carry the hidden value: row 30 gets 103 from row 3.
    pasteRow(*st, shipClassRecords(), 30);
    EXPECT_EQ(db.shipClass.get(C::Hidden42000, 30), 103);
    // Move takes the hidden value to 40 and clears it at the source row 3.
    ASSERT_TRUE(moveRow(*st, shipClassRecords(), 40));
    EXPECT_EQ(db.shipClass.get(C::Hidden42000, 40), 103);
    EXPECT_EQ(db.shipClass.get(C::Hidden42000, 3), 0);
}

TEST_F(Engine, ShipsFollowTheirClass) {
    using S = ShipTable;
    // Ships 100 to 105 name classes 3, 5, 7, 1999, 0 and -4.
    const int classes[] = {3, 5, 7, 1999, 0, -4};
    for (int i = 0; i < 6; ++i) db.ship.set(S::ClassIndex, 100 + i, classes[i]);
    // Insert at 5 turns 5 into 6 and 7 into 8. Class 1999 is pushed off and becomes 0, and 0 and
    // -4 are left alone.
    ASSERT_EQ(insertRows(*st, shipClassRecords(), 5), InsertResult::Inserted);
    const int afterInsert[] = {3, 6, 8, 0, 0, -4};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(db.ship.get(S::ClassIndex, 100 + i), afterInsert[i]) << i;
    // Removing class 6 empties the ship that named it and brings 8 back to 7.
    ASSERT_TRUE(removeRows(*st, shipClassRecords(), 6));
    const int afterRemove[] = {3, 0, 7, 0, 0, -4};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(db.ship.get(S::ClassIndex, 100 + i), afterRemove[i]) << i;
    copyRow(*st, shipClassRecords(), 7);
    // Ship 102 names class 7, so the Move from 7 to 30 redirects it to 30.
    ASSERT_TRUE(moveRow(*st, shipClassRecords(), 30));
    EXPECT_EQ(db.ship.get(S::ClassIndex, 102), 30);
}

}  // namespace
}  // namespace vesk
