/*
 * Pins the binary layout of the eight tables. Each table is one block of rows × bytesPerRow bytes;
 * every column occupies a contiguous span covering all rows, and opaque ranges fill the rest. The
 * parameterised tests check the sizes and that these pieces tile the block exactly. Two plain
 * tests check how a stored value reads back through a column's width and signedness, and where a
 * slot element lies in the block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/database.h"

namespace vesk {
namespace {

// blockSize is rows × bytesPerRow, e.g. 250 × 130 = 32,500 for the aircraft table.
struct Expected {
    Kind kind;
    const char* name;
    int rows;
    int bytesPerRow;
    std::size_t blockSize;
    const char* stem;
};

// Rows, bytes per row, block size and file stem of every table.
const Expected Tables[] = {
    {Kind::Aircraft, "AircraftTable", 250, 130, 32'500, "tqa"},
    {Kind::Device, "DeviceTable", 1'000, 139, 139'000, "tqd"},
    {Kind::Location, "LocationTable", 4'000, 326, 1'304'000, "tql"},
    {Kind::AirGroup, "AirGroupTable", 3'000, 130, 390'000, "tqg"},
    {Kind::ShipClass, "ShipClassTable", 2'000, 253, 506'000, "tqc"},
    {Kind::Ship, "ShipTable", 10'000, 246, 2'460'000, "tqs"},
    {Kind::Leader, "LeaderTable", 20'000, 43, 860'000, "tqh"},
    {Kind::Pilot, "PilotTable", 20'000, 65, 1'300'000, "tqp"},
};

class LayoutTest : public ::testing::TestWithParam<Expected> {};

TEST_P(LayoutTest, SizesMatchTheTableAndTheDatabaseBlock) {
    const Expected& e = GetParam();
    const TableLayout& layout = layoutOf(e.kind);
    EXPECT_EQ(layout.name, e.name);
    EXPECT_EQ(layout.rows, e.rows);
    EXPECT_EQ(layout.bytesPerRow, e.bytesPerRow);
    EXPECT_EQ(layout.blockSize(), e.blockSize);
    EXPECT_EQ(layout.stem, e.stem);
    Database db;
    EXPECT_EQ(db.table(e.kind).size(), e.blockSize);
    // The Database's table must refer to the very same layout object returned by layoutOf.
    EXPECT_EQ(&db.table(e.kind).layout(), &layout);
}

TEST_P(LayoutTest, ColumnsAndOpaqueRangesTileTheBlockExactly) {
    const Expected& e = GetParam();
    const TableLayout& layout = layoutOf(e.kind);

    struct Piece {
        std::size_t begin, end;
        std::string what;
    };
    std::vector<Piece> pieces;
    std::uint32_t previous = 0;
    bool first = true;
    int rowBytes = 0;
    std::set<std::string> names;
    for (const Column& c : layout.columns) {
        SCOPED_TRACE(std::string(c.name));
        // Offsets must rise strictly, so the columns are listed in block order.
        EXPECT_TRUE(first || c.offset > previous) << "columns listed out of offset order";
        first = false;
        previous = c.offset;
        // Numeric columns are 1, 2 or 4 bytes wide; only a text column may have the NameLength
        // width.
        EXPECT_TRUE(c.width == 1 || c.width == 2 || c.width == 4 || (c.isText && c.width == NameLength));
        EXPECT_EQ(c.name.substr(0, layout.name.size() + 1), std::string(layout.name) + ".");
        EXPECT_TRUE(names.insert(std::string(c.name)).second) << "duplicate column name";
        // A column's piece runs from its offset over span(rows) bytes, which hold that column's
        // values for all rows.
        pieces.push_back({c.offset, c.offset + std::size_t(c.span(layout.rows)), std::string(c.name)});
        rowBytes += int(c.bytesPerRow());
    }
    for (const OpaqueRange& o : layout.opaque) {
        pieces.push_back({o.offset, o.offset + std::size_t(o.bytesPerRow) * std::size_t(layout.rows),
                          "opaque at " + std::to_string(o.offset)});
        rowBytes += int(o.bytesPerRow);
    }
    ASSERT_FALSE(pieces.empty());
    // Opaque ranges were appended after the columns, so the pieces are sorted by start before
    // adjacency is checked.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.begin < b.begin; });
    EXPECT_EQ(pieces.front().begin, 0u);
    for (std::size_t i = 1; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i].begin, pieces[i - 1].end) << pieces[i - 1].what << " then " << pieces[i].what
                                                      << (pieces[i].begin < pieces[i - 1].end ? ": overlap" : ": gap");
    EXPECT_EQ(pieces.back().end, layout.blockSize());
    // The per-row widths of all columns and opaque ranges must add up to the table's bytesPerRow.
    EXPECT_EQ(rowBytes, layout.bytesPerRow);

    // The name column comes first in every table.
    ASSERT_FALSE(layout.columns.empty());
    EXPECT_TRUE(layout.columns.front().isText);
    EXPECT_EQ(layout.columns.front().offset, 0u);
}

INSTANTIATE_TEST_SUITE_P(AllTables, LayoutTest, ::testing::ValuesIn(Tables),
                         [](const auto& info) { return std::string(info.param.name); });

// Signedness and width decide what a stored bit pattern reads as.
TEST(LayoutTest, StoredBitsReadByTheColumnsSignednessAndWidth) {
    Database db;
    struct Case {
        Table& table;
        const Column& column;
        std::int64_t stored;
        std::int64_t read;
    };
    // A signed 16-bit column reads 65535 as -1 and an unsigned one as 65535. The signed Range
    // reads 40000 as 40000 − 65536 = −25,536, and the one-byte Skill keeps only the low byte, so
    // 296 becomes 40.
    const Case cases[] = {
        {db.ship, ShipTable::BaseLocation, 65535, -1},
        {db.ship, ShipTable::TaskForce, 65535, -1},
        {db.location, LocationTable::LocX, 65535, -1},
        {db.location, LocationTable::DayFuel, 65535, 65535},
        {db.location, LocationTable::DestHexX, 40000, 40000},
        {db.device, DeviceTable::Ceiling, 40000, 40000},
        {db.device, DeviceTable::Range, 40000, 40000 - 65536},
        {db.pilot, PilotTable::Group, 70000, 70000},
        {db.pilot, PilotTable::Command, -2, -2},
        {db.pilot, PilotTable::SlotStamp, 0xFFFFFFFFll, 0xFFFFFFFFll},
        {db.leader, LeaderTable::Skill, 256 + 40, 40},
        {db.airGroup, AirGroupTable::Kamikaze, 255, -1},
        {db.airGroup, AirGroupTable::Location, ShipLocationBase + 9999, 13999},
        {db.location, LocationTable::WeaponDevice, AircraftSlotBase + 249, 1249},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column.name));
        // The last element of row 5 is used, so multi-element columns are checked at their highest
        // slot.
        c.table.set(c.column, 5, c.stored, c.column.perRow - 1);
        EXPECT_EQ(c.table.get(c.column, 5, c.column.perRow - 1), c.read);
    }
}

TEST(LayoutTest, SlotArraysKeepARowsElementsTogether) {
    // Element j of row r of a k-element column lies at offset + k*w*r + w*j.
    Database db;
    db.location.set(LocationTable::WeaponDevice, 3, 0x1234, 19);
    // WeaponDevice starts at 108000 with 20 two-byte slots per row, so row 3, slot 19 lies at
    // 108000 + 120 + 38 = 108158.
    const std::size_t at = 108000 + 20 * 2 * 3 + 2 * 19;
    EXPECT_EQ(db.location.data()[at], 0x34);
    // The low byte comes first, so values are stored little-endian.
    EXPECT_EQ(db.location.data()[at + 1], 0x12);
    db.shipClass.set(ShipClassTable::WeaponArmor, 1999, -2, 0);
    // Row 1999, slot 0 of WeaponArmor lies at 326000 + 40 × 1999 = 405960, and −2 stores its low
    // byte 0xFE there.
    EXPECT_EQ(db.shipClass.data()[326000 + 20 * 2 * 1999], 0xFE);
}

}  // namespace
}  // namespace vesk
