/*
 * Checks formation matching on the location table and the air group reset. formationScore compares
 * a unit row's 20 weapon slots with a template row's. A slot with equal devices scores 100, plus
 * 500 more when the counts are also equal, and nothing when the devices differ, so two empty rows
 * score 20 × 600 = 12,000. The Japanese and Allied searches write the best-scoring row into the
 * unit's Formation column, or 0; candidates must lie in their side's range and hold their side's
 * Capacity mark. ResetAirGroupDefaults copies each group's aircraft weapon slots and resets its
 * mission columns.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "data/formation.h"

namespace vesk {
namespace {

using L = LocationTable;

class FormationTest : public ::testing::Test {
protected:
    std::unique_ptr<Database> owner = std::make_unique<Database>();
    Database& db = *owner;
    // Location row used as the unit; it lies outside both template ranges.
    static constexpr int Unit = 50;

    // Sets the first slots of `row`; the others stay as they are.
    void slots(int row, std::initializer_list<int> devices, std::initializer_list<int> counts = {}) {
        int j = 0;
        for (int d : devices) db.location.set(L::WeaponDevice, row, d, j++);
        j = 0;
        for (int c : counts) db.location.set(L::WeaponCount, row, c, j++);
    }
    // Every slot of `row` holds a device that no other row uses.
    void uniqueDevices(int row) {
        // Row 50 gets devices 1100 to 1119 and row 800 gets 6100 to 6119. The rows used here all
        // have different row mod 500 values, so their slots never share a device.
        for (int j = 0; j < 20; ++j) db.location.set(L::WeaponDevice, row, 100 + row % 500 * 20 + j, j);
    }
    void mark(int row, int capacity) { db.location.set(L::Capacity, row, capacity); }
    int formation(int row) const { return int(db.location.get(L::Formation, row)); }
};

TEST_F(FormationTest, EmptyUnitMatchesTheFirstFullyEmptyTemplate) {
    mark(800, JapaneseTemplateMark);
    slots(800, {5});  // one slot differs: 19 x 600
    mark(805, JapaneseTemplateMark);
    mark(810, JapaneseTemplateMark);
    // Row 800's slot 0 holds device 5 against the unit's empty slot, so that slot scores nothing
    // even though both counts are 0.
    EXPECT_EQ(formationScore(db.location, Unit, 800), 11400);
    EXPECT_EQ(formationScore(db.location, Unit, 805), 12000);

    FindJapaneseFormation(db, Unit);
    // Rows 805 and 810 tie at 12,000, and the search keeps the lower row.
    EXPECT_EQ(formation(Unit), 805);
}

TEST_F(FormationTest, NoTemplateScoringAboveZeroGivesNone) {
    db.location.set(L::Formation, Unit, 999);  // a stale value is replaced
    uniqueDevices(Unit);
    for (int t : {800, 900, 1064}) {
        mark(t, JapaneseTemplateMark);
        uniqueDevices(t);
    }
    FindJapaneseFormation(db, Unit);
    // Every slot differs, so all templates score 0, and a score of 0 is no match; the stale 999 is
    // overwritten with 0.
    EXPECT_EQ(formation(Unit), 0);

    db.location.set(L::Formation, Unit, 999);
    FindAlliedFormation(db, Unit);  // no row marked 221 at all
    EXPECT_EQ(formation(Unit), 0);
}

TEST_F(FormationTest, EqualScoresKeepTheLowerRowAndHigherScoresWin) {
    uniqueDevices(Unit);
    slots(Unit, {11, 12, 13}, {4, 5, 6});
    // Same devices in three slots, counts equal in two of them: 3 x 100 + 2 x 500.
    for (int t : {1950, 1960}) {
        mark(t, AlliedTemplateMark);
        uniqueDevices(t);
        slots(t, {11, 12, 13}, {4, 5, 9});
    }
    // Three equal devices give 300, and the equal counts in slots 0 and 1 add 1,000; slot 2's
    // counts of 6 and 9 add nothing.
    EXPECT_EQ(formationScore(db.location, Unit, 1950), 1300);
    FindAlliedFormation(db, Unit);
    // Row 1960 ties at 1,300 and loses to the lower row.
    EXPECT_EQ(formation(Unit), 1950);

    mark(1970, AlliedTemplateMark);
    uniqueDevices(1970);
    slots(1970, {11, 12, 13}, {4, 5, 6});
    FindAlliedFormation(db, Unit);
    // Row 1970 matches all three slots fully for 1,800, beating the lower rows' 1,300.
    EXPECT_EQ(formation(Unit), 1970);
}

TEST_F(FormationTest, OnlyRowsInsideTheirSidesRangeWithTheirSidesMarkAreCandidates) {
    struct Case {
        int row;
        int mark;
        bool japanese;  // which search runs
        int expected;
    };
    // The Japanese range is 800 to 1064 and the Allied range 1901 to 2219, both inclusive. A row
    // carrying the other side's mark is never a candidate.
    const Case cases[] = {
        {800, JapaneseTemplateMark, true, 800},    {1064, JapaneseTemplateMark, true, 1064},
        {799, JapaneseTemplateMark, true, 0},      {1065, JapaneseTemplateMark, true, 0},
        {900, AlliedTemplateMark, true, 0},        {1901, AlliedTemplateMark, false, 1901},
        {2219, AlliedTemplateMark, false, 2219},   {1900, AlliedTemplateMark, false, 0},
        {2220, AlliedTemplateMark, false, 0},      {2000, JapaneseTemplateMark, false, 0},
        {900, JapaneseTemplateMark, false, 0},     {2000, AlliedTemplateMark, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " mark " << c.mark);
        Database fresh;  // every row empty: a candidate scores 12,000
        fresh.location.set(L::Capacity, c.row, c.mark);
        c.japanese ? FindJapaneseFormation(fresh, Unit) : FindAlliedFormation(fresh, Unit);
        EXPECT_EQ(fresh.location.get(L::Formation, Unit), c.expected);
    }
}

TEST_F(FormationTest, ATemplateRowFindsItself) {
    mark(850, JapaneseTemplateMark);
    slots(850, {7, 8}, {1, 1});
    mark(840, JapaneseTemplateMark);
    slots(840, {7, 9}, {1, 1});
    FindJapaneseFormation(db, 850);
    // The unit's own row is a candidate. Row 850 scores 12,000 against itself, while row 840
    // differs in slot 1 and scores 11,400, so the lower row does not win.
    EXPECT_EQ(formation(850), 850);
}

TEST_F(FormationTest, RowsOutsideTheTableAreIgnored) {
    const auto before = std::vector<std::uint8_t>(db.location.bytes().begin(), db.location.bytes().end());
    FindJapaneseFormation(db, -1);
    FindAlliedFormation(db, L::Rows);
    // Rows -1 and Rows lie outside the table, and neither search changes any byte.
    EXPECT_TRUE(std::equal(before.begin(), before.end(), db.location.bytes().begin()));
}

class AirGroupDefaultsTest : public ::testing::Test {
protected:
    std::unique_ptr<Database> owner = std::make_unique<Database>();
    Database& db = *owner;
    using G = AirGroupTable;
    using A = AircraftTable;

    void SetUp() override {
        for (int j = 0; j < 10; ++j) {
            db.aircraft.set(A::WeaponDevice, 3, 30 + j, j);
            db.aircraft.set(A::WeaponCount, 3, j, j);
            db.aircraft.set(A::WeaponFacing, 3, j % 4, j);
            db.aircraft.set(A::WeaponDevice, 249, 200 + j, j);
        }
        // With every byte set to 0x5A, any column the reset leaves alone keeps a visible nonzero
        // value.
        db.airGroup.fill(0x5A);  // every column holds something
    }
    // Mission setup columns that every group receives.
    void expectMissionDefaults(int g) {
        EXPECT_EQ(db.airGroup.get(G::Target, g), 0);
        EXPECT_EQ(db.airGroup.get(G::Mission, g), 7);
        EXPECT_EQ(db.airGroup.get(G::Altitude, g), 6000);
        EXPECT_EQ(db.airGroup.get(G::Secondary, g), 0);
        EXPECT_EQ(db.airGroup.get(G::NightDay, g), 0);
        EXPECT_EQ(db.airGroup.get(G::Search, g), 50);
        EXPECT_EQ(db.airGroup.get(G::Max, g), 0);
    }
};

TEST_F(AirGroupDefaultsTest, GroupsTakeTheirAircraftsSlotsAndTheMissionDefaults) {
    db.airGroup.set(G::AircraftType, 12, 3);
    db.airGroup.set(G::AircraftType, 13, 249);
    const std::vector<std::uint8_t> before(db.airGroup.bytes().begin(), db.airGroup.bytes().end());
    ResetAirGroupDefaults(db);

    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(db.airGroup.get(G::WeaponDevice, 12, j), 30 + j);
        EXPECT_EQ(db.airGroup.get(G::WeaponCount, 12, j), j);
        EXPECT_EQ(db.airGroup.get(G::WeaponFacing, 12, j), j % 4);
        EXPECT_EQ(db.airGroup.get(G::WeaponDevice, 13, j), 200 + j);
    }
    expectMissionDefaults(0);
    expectMissionDefaults(12);
    expectMissionDefaults(2999);

    // Nothing outside those columns changes, in any row.
    const Column* changed[] = {&G::Target, &G::Mission,      &G::Altitude,    &G::Secondary,  &G::NightDay,
                               &G::Search, &G::Max,          &G::WeaponDevice, &G::WeaponCount, &G::WeaponFacing};
    std::vector<bool> allowed(db.airGroup.size(), false);
    for (const Column* c : changed)
        for (std::uint32_t i = 0; i < c->span(G::Rows); ++i) allowed[c->offset + i] = true;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (allowed[i]) continue;
        ASSERT_EQ(db.airGroup.data()[i], before[i]) << "byte " << i;
    }
}

TEST_F(AirGroupDefaultsTest, AircraftTypesPastTheTableLeaveTheSlotsAlone) {
    // Types 250 and 255 are past the last aircraft row, 249. The group's devices keep their values
    // and the counts keep the 0x5A fill, while the mission columns are still reset.
    for (int type : {250, 255}) {
        SCOPED_TRACE(type);
        db.airGroup.set(G::AircraftType, 20, type);
        for (int j = 0; j < 10; ++j) db.airGroup.set(G::WeaponDevice, 20, 90 + j, j);
        ResetAirGroupDefaults(db);
        for (int j = 0; j < 10; ++j) {
            EXPECT_EQ(db.airGroup.get(G::WeaponDevice, 20, j), 90 + j);
            EXPECT_EQ(db.airGroup.get(G::WeaponCount, 20, j), 0x5A);
        }
        expectMissionDefaults(20);
    }
}

}  // namespace
}  // namespace vesk
