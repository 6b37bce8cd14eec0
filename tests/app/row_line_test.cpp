// The list line of a row, written without printf: the same text as
// "%03d- %.20s" for every number and name a list holds.
#include <gtest/gtest.h>

#include <string>

#include "data/numtext.h"
#include "screens/screen.h"

namespace vesk {
namespace {

TEST(RowLine, MatchesThePrintfFormat) {
    using namespace std::string_literals;
    const std::string names[] = {"", "Yamato", "Twenty characters ok", "Twenty-one characters", "Ab\0cd"s};
    for (int number : {0, 7, 42, 999, 1000, 1249, 19999, 123456789, -3}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(::testing::Message() << number << " '" << name << "'");
            EXPECT_EQ(rowLine(number, name), format("%03d- %.20s", number, name.c_str()));
        }
    }
    Table ships{layoutOf(Kind::Ship)};
    ships.setName(9999, "Twenty characters ok");
    ships.setName(9998, "Next");  // a full name has no zero byte before the next row's
    EXPECT_EQ(rowLine(ships, 9999), "9999- Twenty characters ok");
    EXPECT_EQ(rowLine(ships, 5), "005- ");
}

}  // namespace
}  // namespace vesk
