/*
 * Checks the generated sample data. SampleRandom yields a fixed sequence per seed, and
 * generateSampleSlot fills a Database from a seed, so the same seed repeats its bytes. Further
 * tests check that every table is partly filled, that references point at named rows, and that the
 * special rows, template marks and opaque bytes are present. writeSampleSlot must write one data
 * file per table plus the comment file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "data/formation.h"
#include "data/sample_slot.h"
#include "data/support.h"

namespace vesk {
namespace {

TEST(SampleRandom, IsFixedForASeed) {
    // Pinned values: the sample data must not change between builds.
    SampleRandom a(1);
    // A pinned first output for seed 1 fails the test if the generator's sequence ever changes.
    EXPECT_EQ(a.next(), 0x910A2DEC89025CC1ull);
    SampleRandom b(1), c(2);
    b.next();
    // Seed 2's first value is compared with seed 1's second, so one seed's sequence is not the
    // other's shifted by one step.
    EXPECT_NE(b.next(), c.next());
    SampleRandom r(5);
    for (int i = 0; i < 1000; ++i) {
        // range includes both ends, so every value stays within −3 to 3.
        const int v = r.range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
    }
}

class SampleSlotTest : public ::testing::Test {
protected:
    std::unique_ptr<Database> owner = std::make_unique<Database>();
    Database& db = *owner;
    void SetUp() override { generateSampleSlot(db, 1030); }

    static int populated(const Table& t) {
        int n = 0;
        // Row 0 is skipped, so only named rows from 1 up are counted.
        for (int r = 1; r < t.rows(); ++r) n += !t.name(r).empty();
        return n;
    }
};

TEST_F(SampleSlotTest, SameSeedSameBytesOtherSeedOtherBytes) {
    Database again, other;
    generateSampleSlot(again, 1030);
    generateSampleSlot(other, 1031);
    EXPECT_TRUE(test::snapshot(again) == test::snapshot(db));
    EXPECT_FALSE(test::snapshot(other) == test::snapshot(db));
}

TEST_F(SampleSlotTest, EveryTableHasRowsButIsNotFull) {
    for (Kind k : FileOrder) {
        SCOPED_TRACE(std::string(layoutOf(k).name));
        const Table& t = db.table(k);
        const int n = populated(t);
        EXPECT_GE(n, 100);
        // Fewer than rows − 1 means at least one row from 1 up is still unnamed.
        EXPECT_LT(n, t.rows() - 1);
    }
}

TEST_F(SampleSlotTest, ReferencesNameRowsThatExist) {
    // A reference counts only if it is a row from 1 to rows − 1 with a nonempty name; 0 is not
    // accepted.
    auto named = [](const Table& t, std::int64_t r) { return r > 0 && r < t.rows() && !t.name(int(r)).empty(); };
    for (int r = 1; r < ShipTable::Rows; ++r) {
        const auto cls = db.ship.get(ShipTable::ClassIndex, r);
        // Ships with class 0 are skipped, including the head rows counted below.
        if (cls == 0) continue;
        ASSERT_TRUE(named(db.shipClass, cls)) << "ship " << r;
        const auto base = db.ship.get(ShipTable::BaseLocation, r);
        ASSERT_TRUE(named(db.location, base)) << "ship " << r;
        const auto captain = db.ship.get(ShipTable::Captain, r);
        // The captain is only checked against the leader table's size, not for a name.
        ASSERT_TRUE(captain == 0 || captain < LeaderTable::Rows);
        for (int j = 0; j < 20; ++j) {
            const auto d = db.ship.get(ShipTable::WeaponDevice, r, j);
            ASSERT_TRUE(d == 0 || (d < DeviceTable::Rows)) << "ship " << r;
        }
    }
    for (int g = 1; g < AirGroupTable::Rows; ++g) {
        if (db.airGroup.name(g).empty()) continue;
        ASSERT_TRUE(named(db.aircraft, db.airGroup.get(AirGroupTable::AircraftType, g))) << "group " << g;
        const auto where = db.airGroup.get(AirGroupTable::Location, g);
        // A value above ShipLocationBase refers to a ship by its offset from that base; any other
        // value must be a named location row.
        if (where > ShipLocationBase)
            ASSERT_LT(where - ShipLocationBase, ShipTable::Rows);
        else
            ASSERT_TRUE(named(db.location, where)) << "group " << g;
    }
    for (int p = 1; p < PilotTable::Rows; ++p) {
        const auto group = db.pilot.get(PilotTable::Group, p);
        // Every pilot row, named or not, must point at an air group row in range, 0 included.
        ASSERT_TRUE(group >= 0 && group < AirGroupTable::Rows);
    }
}

TEST_F(SampleSlotTest, HoldsTheSpecialRowsTheEditorHandles) {
    int shipHeads = 0, locationHeads = 0, fullNames = 0, aircraftSlots = 0, transferMarks = 0;
    for (int r = 1; r < ShipTable::Rows; ++r)
        shipHeads += db.ship.get(ShipTable::ClassIndex, r) == 0 && db.ship.get(ShipTable::BlockCount, r) > 0;
    for (int r = 1; r < LocationTable::Rows; ++r) {
        locationHeads += db.location.name(r).empty() && db.location.get(LocationTable::BlockCount, r) > 0;
        // 234 is the Experience value fixShipBases looks for.
        transferMarks += db.location.get(LocationTable::Experience, r) == 234;
        for (int j = 0; j < 20; ++j) aircraftSlots += db.location.get(LocationTable::WeaponDevice, r, j) > 1000;
    }
    for (Kind k : FileOrder)
        for (int r = 1; r < db.table(k).rows(); ++r) fullNames += db.table(k).name(r).size() == 20;
    EXPECT_GT(shipHeads, 10);
    EXPECT_GT(locationHeads, 3);
    EXPECT_GT(fullNames, 20);
    EXPECT_GT(aircraftSlots, 10);
    EXPECT_GT(transferMarks, 0);

    int japanese = 0, allied = 0;
    for (int r = JapaneseTemplateFirst; r <= JapaneseTemplateLast; ++r)
        japanese += db.location.get(LocationTable::Capacity, r) == JapaneseTemplateMark;
    for (int r = AlliedTemplateFirst; r <= AlliedTemplateLast; ++r)
        allied += db.location.get(LocationTable::Capacity, r) == AlliedTemplateMark;
    EXPECT_GT(japanese, 10);
    EXPECT_GT(allied, 10);

    // Unit sizes follow the location type.
    for (int r = 1; r < LocationTable::Rows; ++r) {
        if (db.location.name(r).empty()) continue;
        // Suffix divided by 10 must equal Type, so a Type 3 location has a Suffix from 30 to 39.
        ASSERT_EQ(db.location.get(LocationTable::Suffix, r) / 10, db.location.get(LocationTable::Type, r));
    }

    for (Kind k : FileOrder) {
        const Table& t = db.table(k);
        bool nonZero = false;
        for (const OpaqueRange& o : t.layout().opaque)
            for (std::uint32_t i = 0; i < o.bytesPerRow * std::uint32_t(t.rows()) && !nonZero; ++i)
                nonZero = t.data()[o.offset + i] != 0;
        EXPECT_TRUE(nonZero) << layoutOf(k).name;
    }
}

TEST(SampleSlotFiles, WritesEightFilesAndTheComment) {
    test::TempDir dir;
    ASSERT_TRUE(writeSampleSlot(dir.path(), 31, 5, "Guadalcanal"));
    for (Kind k : FileOrder)
        EXPECT_EQ(test::readWholeFile(dataFilePath(dir.path(), k, 31)).size(), layoutOf(k).blockSize());
    const auto comment = test::readWholeFile(commentFilePath(dir.path(), 31));
    // The comment file holds just the text, with no terminator or padding.
    EXPECT_EQ(std::string(comment.begin(), comment.end()), "Guadalcanal");
}

}  // namespace
}  // namespace vesk
