// The location kind on the engine: every column that names a location
// through Insert, Remove and Move, block heads in one step against their
// single passes, and the nearest base and formation rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

#include "data/fixups.h"
#include "data/formation.h"
#include "data/layouts.h"
#include "records/formations.h"
#include "records/nearest_base.h"
#include "records/record_kinds.h"

namespace vesk {
namespace {

using L = LocationTable;
using G = AirGroupTable;
using S = ShipTable;

struct LocationKind : ::testing::Test {
    std::unique_ptr<SharedState> st = std::make_unique<SharedState>();
    Database& db = st->db;
    const RecordKind& rk = locationRecords();

    void name(int row, const char* text) { db.location.setName(row, text); }
    void nameRows(int first, int last) {
        for (int r = first; r <= last; ++r) db.location.setName(r, "L" + std::to_string(r));
    }
};

TEST_F(LocationKind, CarriesFiftyFourColumnsOfTwoHundredTwentyEightBytes) {
    std::uint32_t bytes = 0;
    for (const Column* c : rk.carried) bytes += c->bytesPerRow();
    EXPECT_EQ(rk.carried.size(), 54u);
    EXPECT_EQ(bytes, 228u);
    for (const Column* c : {&L::LegacyFuel, &L::LegacySupply, &L::ZeroStamp, &L::SlotStamp})
        EXPECT_EQ(std::count(rk.carried.begin(), rk.carried.end(), c), 0) << c->name;
}

// Each reference column, checked with the same values: the row operated on,
// a row after it, the last row, a value above the table and none.
TEST_F(LocationKind, EveryReferenceFollowsInsertRemoveAndMove) {
    struct Ref {
        Kind kind;
        const Column* column;
        int row;  // the referring row
    };
    const Ref refs[] = {
        {Kind::Ship, &S::BaseLocation, 9999}, {Kind::Ship, &S::TaskForce, 5},  {Kind::AirGroup, &G::Location, 2999},
        {Kind::AirGroup, &G::HQ, 0},          {Kind::AirGroup, &G::Target, 7}, {Kind::Location, &L::HQ, 3000},
        {Kind::Location, &L::Destination, 3001}, {Kind::Location, &L::LoadUnit, 3002},
        {Kind::Location, &L::Formation, 3003},
    };
    struct Case {
        const char* op;
        std::int64_t value, expected;
    };
    // Insert and Remove at 100, Move from the copy at 200 to 100.
    const Case cases[] = {
        {"insert", 100, 101},  {"insert", 99, 99},   {"insert", 3998, 3999}, {"insert", 3999, 0},
        {"insert", 4100, 4100}, {"insert", 0, 0},
        {"remove", 100, 0},    {"remove", 101, 100}, {"remove", 3999, 3998}, {"remove", 4100, 4100},
        {"move", 200, 100},    {"move", 201, 201},   {"move", 100, 100},
    };
    for (const Ref& ref : refs) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << ref.column->name << " " << c.op << " " << c.value);
            st = std::make_unique<SharedState>();
            Database& d = st->db;
            // Every location of the shifted range is named except the last,
            // which Insert may drop.
            for (int r = 1; r < 3999; ++r) d.location.setName(r, "L");
            Table& t = d.table(ref.kind);
            t.set(*ref.column, ref.row, c.value);
            const std::string op = c.op;
            if (op == "insert") {
                ASSERT_EQ(insertRows(*st, rk, 100), InsertResult::Inserted);
            } else if (op == "remove") {
                ASSERT_TRUE(removeRows(*st, rk, 100));
            } else {
                copyRow(*st, rk, 200);
                ASSERT_TRUE(moveRow(*st, rk, 100));
            }
            // A referring location row moves with the rows it lies among.
            int at = ref.row;
            if (ref.kind == Kind::Location && op == "insert" && at >= 100) ++at;
            if (ref.kind == Kind::Location && op == "remove" && at > 100) --at;
            EXPECT_EQ(t.get(*ref.column, at), c.expected);
        }
    }
}

TEST_F(LocationKind, AirGroupsAboardShipsAndPlainNumbersNeverChange) {
    nameRows(1, 3998);
    db.airGroup.set(G::Location, 1, ShipLocationBase + 100);
    db.location.set(L::HomeBase, 50, 100);
    db.location.set(L::Target, 50, 100);
    ASSERT_EQ(insertRows(*st, rk, 100), InsertResult::Inserted);
    EXPECT_EQ(db.airGroup.get(G::Location, 1), ShipLocationBase + 100);
    EXPECT_EQ(db.location.get(L::HomeBase, 50), 100);
    EXPECT_EQ(db.location.get(L::Target, 50), 100);
}

// The block count names a location only on a named row marked 234.
TEST_F(LocationKind, BlockCountIsAReferenceOnlyOnNamedRowsMarkedForShipTransfer) {
    nameRows(1, 3998);
    struct Row {
        int row;
        bool named;
        int experience;
        std::int64_t expected;  // after Insert at 100, the count 150 becomes
    };
    for (const Row& r : {Row{20, true, ShipTransferMark, 151}, Row{21, true, 0, 150}, Row{22, false, ShipTransferMark, 150}}) {
        if (!r.named) name(r.row, "");
        db.location.set(L::Experience, r.row, r.experience);
        db.location.set(L::BlockCount, r.row, 150);
    }
    ASSERT_EQ(insertRows(*st, rk, 100), InsertResult::Inserted);
    EXPECT_EQ(db.location.get(L::BlockCount, 20), 151);
    EXPECT_EQ(db.location.get(L::BlockCount, 21), 150);
    EXPECT_EQ(db.location.get(L::BlockCount, 22), 150);
}

TEST_F(LocationKind, BlockHeadsInsertAndRemoveTheirRowsAndLoseTheirCount) {
    nameRows(1, 3990);
    name(50, "");
    db.location.set(L::BlockCount, 50, 3);
    db.location.set(L::Fuel, 50, 77);
    db.ship.set(S::BaseLocation, 1, 51);
    ASSERT_EQ(insertRows(*st, rk, 50), InsertResult::Inserted);
    for (int r = 50; r <= 53; ++r) EXPECT_EQ(db.location.name(r), "") << r;
    EXPECT_EQ(db.location.get(L::Fuel, 54), 77);
    EXPECT_EQ(db.location.get(L::BlockCount, 54), 0) << "the head moved down four rows without its count";
    EXPECT_EQ(db.location.name(55), "L51");
    EXPECT_EQ(db.ship.get(S::BaseLocation, 1), 55);

    // A named row is never a head, whatever its count.
    db.location.set(L::BlockCount, 55, 9);
    ASSERT_TRUE(removeRows(*st, rk, 55));
    EXPECT_EQ(db.location.name(55), "L52");
    EXPECT_EQ(db.ship.get(S::BaseLocation, 1), 0);

    // Remove takes the head and its count of rows.
    db.location.set(L::BlockCount, 50, 2);
    db.ship.set(S::BaseLocation, 1, 53);
    ASSERT_TRUE(removeRows(*st, rk, 50));
    EXPECT_EQ(db.location.name(50), "");  // the fourth blank row of the insert
    EXPECT_EQ(db.location.get(L::Fuel, 51), 77);
    EXPECT_EQ(db.ship.get(S::BaseLocation, 1), 50);
}

TEST_F(LocationKind, InsertIsRefusedOnlyWhenItWouldDropData) {
    nameRows(1, 3989);
    name(3985, "");
    db.location.set(L::BlockCount, 3985, 14);  // runs to the end of the table
    const Table before = db.location;
    // Rows 3990 to 3999 are blank but for the head's own count.
    std::string why;
    EXPECT_EQ(insertRows(*st, rk, 3985, &why), InsertResult::WouldDropRow);
    EXPECT_NE(why.find("3986- L3986"), std::string::npos) << why;
    EXPECT_TRUE(std::memcmp(before.data(), db.location.data(), before.size()) == 0);

    for (int r = 3986; r <= 3989; ++r) name(r, "");
    EXPECT_EQ(insertRows(*st, rk, 3985, &why), InsertResult::Inserted) << "a head's own count is not data";
    EXPECT_EQ(db.location.get(L::BlockCount, 3985), 0);
}

TEST_F(LocationKind, StaleCopyMovesLikePasteAndNoSelectionDoesNothing) {
    nameRows(1, 3998);
    db.location.set(L::Fuel, 60, 5);
    db.ship.set(S::BaseLocation, 1, 60);
    copyRow(*st, rk, 60);
    ASSERT_TRUE(removeRows(*st, rk, 60));  // the copied row itself is gone
    const std::int64_t shipBase = db.ship.get(S::BaseLocation, 1);
    const std::string sixty = db.location.name(60);
    ASSERT_TRUE(moveRow(*st, rk, 70));
    EXPECT_EQ(db.location.get(L::Fuel, 70), 5);
    EXPECT_EQ(db.location.name(60), sixty) << "nothing is cleared by a stale source";
    EXPECT_EQ(db.ship.get(S::BaseLocation, 1), shipBase);
    EXPECT_EQ(st->copy(Kind::Location).full, 0);

    const Table before = db.location;
    EXPECT_EQ(insertRows(*st, rk, 0), InsertResult::NothingSelected);
    EXPECT_FALSE(removeRows(*st, rk, 0));
    EXPECT_FALSE(moveRow(*st, rk, 0));
    EXPECT_TRUE(std::memcmp(before.data(), db.location.data(), before.size()) == 0);
}

// One step for a block ends byte for byte where its n + 1 single passes
// would: every table and the copy state, references clipped at each pass.
TEST_F(LocationKind, OneStepBlocksEqualTheirSinglePasses) {
    RecordKind single = rk;
    single.block.enabled = false;
    std::mt19937 rng(15);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        auto a = std::make_unique<SharedState>();
        // Random references near the operated rows and the table's end.
        for (int r = 0; r < L::Rows; ++r) {
            if (pick(0, 3)) a->db.location.setName(r, "L");
            a->db.location.set(L::HQ, r, pick(0, 4200));
            a->db.location.set(L::Destination, r, pick(3900, 4001));
            a->db.location.set(L::Experience, r, pick(0, 1) ? ShipTransferMark : 0);
            a->db.location.set(L::BlockCount, r, pick(0, 4000));
            a->db.location.set(L::Fuel, r, pick(0, 1000));
        }
        for (int r = 0; r < S::Rows; ++r) a->db.ship.set(S::BaseLocation, r, pick(-2, 4001));
        for (int r = 0; r < G::Rows; ++r) a->db.airGroup.set(G::Location, r, pick(0, 4100));
        const bool insert = round % 2 == 0;
        // The longest blocks run to the table's end; kept near it so that
        // their thousands of single passes stay quick.
        const int n = round % 3 == 0 ? 65535 : pick(0, 60);
        const int p = round < 8 ? pick(3950, 3999) : n > 60 ? pick(3700, 3999) : pick(1, 3999);
        a->db.location.setName(p, "");
        a->db.location.set(L::BlockCount, p, n);
        if (insert) {
            // Let the insert go through: the rows it drops are blank.
            const int k = std::min(n, L::Rows - 1 - p) + 1;
            for (int r = std::max(p, L::Rows - k); r < L::Rows; ++r)
                for (const Column* c : rk.carried) std::memset(a->db.location.at(*c, r), 0, c->bytesPerRow());
            a->db.location.set(L::BlockCount, p, n);
        }
        copyRow(*a, rk, pick(1, 3999));
        auto b = std::make_unique<SharedState>();
        b->db = a->db;
        b->Copy = a->Copy;

        if (insert)
            ASSERT_EQ(insertRows(*a, rk, p), InsertResult::Inserted);
        else
            ASSERT_TRUE(removeRows(*a, rk, p));
        const int passes = std::min(n, L::Rows - 1 - p) + 1;
        b->db.location.set(L::BlockCount, p, 0);
        for (int i = 0; i < passes; ++i) {
            if (insert)
                ASSERT_EQ(insertRows(*b, single, p), InsertResult::Inserted);
            else
                ASSERT_TRUE(removeRows(*b, single, p));
        }
        for (Kind k : FileOrder) {
            EXPECT_TRUE(std::memcmp(a->db.table(k).data(), b->db.table(k).data(), a->db.table(k).size()) == 0)
                << int(k) << (insert ? " insert " : " remove ") << p << " n " << n;
        }
        const CopyState &ca = a->copy(Kind::Location), &cb = b->copy(Kind::Location);
        EXPECT_EQ(ca.sourceValid, cb.sourceValid);
        if (ca.sourceValid) {
            EXPECT_EQ(ca.source, cb.source);
        }
    }
}

// ---- nearest base ------------------------------------------------------------------

TEST(NearestBase, HexDistanceTruncatesAndPutsOffMapPointsFarAway) {
    struct Case {
        int x1, y1, x2, y2, d;
    };
    for (const Case& c : {Case{1, 1, 4, 5, 5}, Case{3, 3, 4, 4, 1}, Case{10, 10, 10, 10, 0}, Case{0, 5, 3, 3, 99999},
                          Case{5, 5, 3, -2, 99999}, Case{1, 1, 32767, 32767, 46338}, Case{10, 10, 15, 11, 5}})
        EXPECT_EQ(HexDistance(c.x1, c.y1, c.x2, c.y2), c.d) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

TEST(NearestBase, FindsTheLowestRowAmongEqualWholeDistancesWithinTheLimit) {
    auto db = std::make_unique<Database>();
    Table& t = db->location;
    auto place = [&](int row, int type, int x, int y) {
        t.set(L::Type, row, type);
        t.set(L::LocX, row, x);
        t.set(L::LocY, row, y);
    };
    place(10, 7, 10, 10);
    place(7, 1, 13, 14);  // 5
    place(3, 5, 14, 13);  // 5
    EXPECT_EQ(FindNearestBase(t, 10), 3);
    place(3, 5, 15, 11);  // sqrt 26: still 5 whole hexes, and the lower row
    EXPECT_EQ(FindNearestBase(t, 10), 3);
    place(3, 6, 0, 10);   // off the map
    EXPECT_EQ(FindNearestBase(t, 10), 7);
    place(7, 7, 13, 14);  // not a base type
    EXPECT_EQ(FindNearestBase(t, 10), -1);

    place(10, 1, 1, 1);   // a base is never its own nearest
    place(20, 1, 1, 9999);  // 9998 away
    place(21, 1, 9999, 1);  // 9998 away, higher row
    EXPECT_EQ(FindNearestBase(t, 10), 20);
    place(20, 1, 1, 10000);  // 9999: beyond the limit
    place(21, 0, 0, 0);
    EXPECT_EQ(FindNearestBase(t, 10), -1);
    place(10, 7, 0, 0);
    place(20, 1, 1, 1);
    EXPECT_EQ(FindNearestBase(t, 10), -1) << "a location off the map finds none";
    EXPECT_EQ(FindNearestBase(t, 4000), -1);
}

// ---- formations ---------------------------------------------------------------------

TEST(Formations, RowsBelowTheFirstGetNoneAndNationalityChoosesTheSide) {
    auto st = std::make_unique<SharedState>();
    Table& t = st->db.location;
    t.set(L::Capacity, 900, JapaneseTemplateMark);
    t.set(L::Capacity, 2000, AlliedTemplateMark);
    t.set(L::WeaponDevice, 2000, 9, 0);  // the allied template differs in one slot
    struct Case {
        int row, nationality;
        std::int64_t formation;
    };
    for (const Case& c : {Case{932, 1, 0}, Case{933, 3, 900}, Case{934, 4, 2000}, Case{3499, 19, 2000}}) {
        SCOPED_TRACE(c.row);
        t.set(L::Formation, c.row, 55);
        t.set(L::Nationality, c.row, c.nationality);
        st->UnsavedChanges = false;
        EXPECT_TRUE(setFormation(*st, c.row));
        EXPECT_EQ(t.get(L::Formation, c.row), c.formation);
        EXPECT_TRUE(st->UnsavedChanges);
        st->UnsavedChanges = false;
        EXPECT_FALSE(setFormation(*st, c.row)) << "the same result again changes nothing";
        EXPECT_FALSE(st->UnsavedChanges);
    }
    t.set(L::Formation, 3500, 55);
    setAllFormations(*st);
    EXPECT_EQ(t.get(L::Formation, 3500), 55);
    EXPECT_EQ(t.get(L::Formation, 0), 0);
}

}  // namespace
}  // namespace vesk
