#include <gtest/gtest.h>

#include "screens/air_ground/unit_sizes.h"

namespace vesk {
namespace {

TEST(UnitSizes, NamesAndAbbreviationsByCode) {
    struct Case {
        long long code;
        const char* name;
        const char* abbreviation;
    };
    const Case cases[] = {
        {33, "AA Division", "AA Div"},  {107, "Naval Construction Battalion", "SeaBees"},
        {31, "AA Regiment", "AA Rgt"},  {115, "Fortress", "Fort"},
        {81, "Tank Division", "Tank Div"},
        // Codes inside a type's nine items without a name, codes below 31,
        // codes with no text at all, and codes outside the tables.
        {0, "", ""}, {30, "", ""}, {38, "", ""}, {49, "", ""}, {89, "", ""}, {119, "", ""},
        {121, "", ""}, {299, "", ""}, {300, "", ""}, {65535, "", ""}, {-1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unitSizeName(c.code), c.name) << c.code;
        EXPECT_EQ(unitSizeAbbreviation(c.code), c.abbreviation) << c.code;
    }
    int named = 0;
    for (auto n : UnitSizeNames) named += !n.empty();
    EXPECT_EQ(named, 55);
}

}  // namespace
}  // namespace vesk
