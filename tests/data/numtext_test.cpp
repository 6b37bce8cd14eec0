/*
 * Checks textToNumber, which turns typed text into a 32-bit value, and how that value is cut when
 * stored in a column. Further tests check that storing writes only the column's own bytes, that
 * names stay within 20 characters, and that format returns long output whole.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/database.h"
#include "data/numtext.h"

namespace vesk {
namespace {

TEST(TextToNumber, ReadsSignDigitsAndStopsAtTheFirstOtherCharacter) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // Leading whitespace is skipped, and one optional sign must touch the digits. Parsing stops at
    // the first non-digit, and text without digits gives 0. The sum wraps modulo 2^32, so
    // 4294967297 gives 1.
    const Case cases[] = {
        {"+7", 7},
        {"-3", -3},
        {"  12abc", 12},
        {"\t\n 5", 5},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"+-4", 0},  // one sign only
        {"- 4", 0},  // no blank between sign and digits
        {"007", 7},
        {"12 34", 12},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MIN},  // accumulates modulo 2^32
        {"-2147483648", INT_MIN},
        {"4294967295", -1},
        {"4294967297", 1},
        {"99999999999", 1215752191},  // 99999999999 mod 2^32
    };
    for (const Case& c : cases) EXPECT_EQ(textToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(TextToNumber, StoredValueIsCutToTheColumnsWidth) {
    Database db;
    struct Case {
        Table& table;
        const Column& column;
        const char* typed;
        std::int64_t shown;
    };
    // The cut follows the column. One-byte unsigned Skill keeps 300 − 256 = 44 and reads -1 as
    // 255; the signed 16-bit Range reads 32768 as −32768; the 32-bit SlotStamp reads -1 as
    // 4294967295.
    const Case cases[] = {
        {db.leader, LeaderTable::Skill, "256", 0},
        {db.leader, LeaderTable::Skill, "-1", 255},
        {db.leader, LeaderTable::Skill, "300", 44},
        {db.shipClass, ShipClassTable::WeaponDevice, "300", 44},  // one-byte device slot keeps the low byte
        {db.device, DeviceTable::Range, "32768", -32768},
        {db.device, DeviceTable::Range, "65537", 1},
        {db.device, DeviceTable::Ceiling, "-1", 65535},
        {db.airGroup, AirGroupTable::Kamikaze, "128", -128},
        {db.pilot, PilotTable::Delay, "4294967297", 1},
        {db.pilot, PilotTable::SlotStamp, "-1", 4294967295ll},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column.name) + " <- " + c.typed);
        c.table.set(c.column, 1, textToNumber(c.typed));
        EXPECT_EQ(c.table.get(c.column, 1), c.shown);
        // truncateToColumn must give the same value as a set followed by a get.
        EXPECT_EQ(truncateToColumn(c.column, textToNumber(c.typed)), c.shown);
    }
}

TEST(TextToNumber, SettingAColumnTouchesOnlyItsOwnBytes) {
    Database db;
    db.leader.fill(0xAA);
    db.leader.set(LeaderTable::Skill, 7, 1);
    for (std::size_t i = 0; i < db.leader.size(); ++i) {
        // Skill starts at byte 420000 with one byte per row, so row 7's byte, 420007, is the only
        // one allowed to change.
        if (i == 420000 + 7) continue;
        ASSERT_EQ(db.leader.data()[i], 0xAA) << "byte " << i;
    }
}

TEST(Names, TwentyCharacterNamesStayWithinTheirField) {
    Database db;
    db.device.setName(1, "ABCDEFGHIJKLMNOPQRST");  // exactly 20, no zero byte
    db.device.setName(2, "Next");
    EXPECT_EQ(db.device.name(1), "ABCDEFGHIJKLMNOPQRST");
    // A 20-character name fills the field with no zero byte, and reading stops at 20 rather than
    // running into row 2's name.
    EXPECT_EQ(format("%.20s", db.device.name(1).c_str()), "ABCDEFGHIJKLMNOPQRST");
    db.device.setName(3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Longer names are cut to their first 20 characters without touching the next row.
    EXPECT_EQ(db.device.name(3), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(db.device.name(2), "Next");
}

TEST(Format, PadsAndGrowsPastItsSmallBuffer) {
    EXPECT_EQ(format("%03d- %.20s", 7, "Yamato"), "007- Yamato");
    EXPECT_EQ(format("%.3d", 200), "200");
    const std::string longText(1000, 'x');
    // A 1,000-character argument checks that long output comes back whole.
    EXPECT_EQ(format("%s!", longText.c_str()), longText + "!");
}

}  // namespace
}  // namespace vesk
