/*
 * Maps ground-unit suffix codes to long and short unit-size names. A sparse list of code, name and
 * abbreviation entries is spread into two 300-slot arrays, one for each form of the name. Two
 * lookup functions read those arrays after a range check.
 */
#include "screens/air_ground/unit_sizes.h"

namespace vesk {

namespace {

// One named code. Both texts are string literals, so the views stay valid for the whole run.
struct Entry {
    int code;
    std::string_view name;
    std::string_view abbreviation;
};

// Codes come in groups by type (31–37, 41–48, 71–79, 81–88, 91–99, 101–109, 111–115), and each
// code appears once. The same name can sit under several codes; for example, Brigade is at 42, 44,
// 72 and 98. Every code must be below UnitSizeCodes to land in the tables.
constexpr Entry Entries[] = {
    {31, "AA Regiment", "AA Rgt"},
    {32, "AA Battalion", "AA Bn"},
    {33, "AA Division", "AA Div"},
    {34, "AAA Auto-weapons Battalion", "AAA Auto Bn"},
    {35, "AA Machinecannon Company", "AA MC Co"},
    {36, "Field AA Battalion", "Fld AA Bn"},
    {37, "Coast AA Regiment", "Cst AA Rgt"},
    {41, "Detachment", "Det"},
    {42, "Brigade", "Bde"},
    {43, "Mixed Brigade", "Mixed Bde"},
    {44, "Brigade", "Bde"},
    {45, "Division", "Div"},
    {46, "Army", "Army"},
    {47, "Group", "Group"},
    {48, "Corps", "Corps"},
    {71, "Division", "Div"},
    {72, "Brigade", "Bde"},
    {73, "Regimental Combat Team", "RCT"},
    {74, "Regiment", "Rgt"},
    {75, "Battalion", "Bn"},
    {76, "SNLF", "SNLF"},
    {77, "Cavalry Division", "Cav Div"},
    {78, "Corps", "Corps"},
    {79, "Naval Garrison Unit", "Nav Gsn"},
    {81, "Tank Division", "Tank Div"},
    {82, "Tank Brigade", "Tank Bde"},
    {83, "Tank Regiment", "Tank Rgt"},
    {84, "Tank Battalion", "Tank Bn"},
    {85, "Tank Corps", "Tank Corps"},
    {86, "Mechanized Corps", "Mech Corps"},
    {87, "Tank Destroyer Battalion", "TD Bn"},
    {88, "Tank Destroyer Company", "TD Co"},
    {91, "Field Artillery Regiment", "FA Rgt"},
    {92, "Field Artillery Battalion", "FA Bn"},
    {93, "Mountain Gun Regiment", "Mtn Gun Rgt"},
    {94, "AT Gun Regiment", "AT Rgt"},
    {95, "Battalion", "Bn"},
    {96, "Defense Battalion", "Def Bn"},
    {97, "Artillery Division", "Art Div"},
    {98, "Brigade", "Bde"},
    {99, "Regiment", "Rgt"},
    {101, "Engineer Regiment", "Engr Rgt"},
    {102, "Engineer Battalion", "Engr Bn"},
    {103, "Construction Regiment", "Const Rgt"},
    {104, "Construction Battalion", "Const Bn"},
    {105, "Pioneer Regiment", "Pion Rgt"},
    {106, "Pioneer Battalion", "Pion Bn"},
    {107, "Naval Construction Battalion", "SeaBees"},
    {108, "Engineer Aviation Battalion", "EAB"},
    {109, "Base Force", "Base Force"},
    {111, "Coastal Gun Regiment", "Cst Gun Rgt"},
    {112, "Coastal Gun Battalion", "Cst Gun Bn"},
    {113, "Coastal Artillery Regiment", "Cst Art Rgt"},
    {114, "Coastal Artillery Battalion", "Cst Art Bn"},
    {115, "Fortress", "Fort"},
};

// Long picks which text fills the table: build<true> gives the names and build<false> the
// abbreviations. Slots with no entry keep the value-initialized empty view, so code 40 or 38 reads
// as empty.
template <bool Long>
constexpr std::array<std::string_view, UnitSizeCodes> build() {
    std::array<std::string_view, UnitSizeCodes> table{};
    for (const Entry& e : Entries) table[std::size_t(e.code)] = Long ? e.name : e.abbreviation;
    return table;
}

}  // namespace

// The initializer is a constant expression, so these arrays get constant initialization.
const std::array<std::string_view, UnitSizeCodes> UnitSizeNames = build<true>();
const std::array<std::string_view, UnitSizeCodes> UnitSizeAbbreviations = build<false>();

std::string_view unitSizeName(long long code) {
    // The range check comes before indexing. Code 45 gives "Division", while -1 or 300 give an
    // empty view. An in-range code with no entry, such as 0, also gives an empty view, so the
    // result alone does not tell the two cases apart.
    return code >= 0 && code < UnitSizeCodes ? UnitSizeNames[std::size_t(code)] : std::string_view{};
}

std::string_view unitSizeAbbreviation(long long code) {
    // This does the same check against the short table; for example, 107 gives "SeaBees" and 115
    // gives "Fort".
    return code >= 0 && code < UnitSizeCodes ? UnitSizeAbbreviations[std::size_t(code)] : std::string_view{};
}

}  // namespace vesk

