/*
 * Picks for a location row the best-matching template row of one side and stores that row number
 * in the Formation column. It also resets air groups to fixed mission defaults, with weapon slots
 * copied from their aircraft type. Template rows are the rows in the side's range whose one-byte
 * Capacity equals the side's mark, and formationScore compares weapon slots byte for byte.
 * copyAircraftSlots moves each of the three slot arrays as one run of bytes; static_asserts check
 * that the air-group and aircraft layouts match in size.
 */
#include "data/formation.h"

#include <cstring>
#include <utility>

namespace vesk {

namespace {

using L = LocationTable;

// The device and count arrays are walked with one index, so both must have this many slots, as the
// assert checks.
constexpr std::size_t SlotCount = L::WeaponDevice.perRow;
static_assert(L::WeaponCount.perRow == SlotCount);

void findFormation(Table& location, int row, int first, int last, int mark) {
    // A row outside the table changes nothing.
    if (row < 0 || row >= location.rows()) return;
    int best = 0;
    int result = 0;
    // The marks of the range lie side by side: one byte per row.
    static_assert(L::Capacity.width == 1 && L::Capacity.perRow == 1);
    // With one byte per row, row t's mark is marks[t - first].
    const std::uint8_t* marks = location.at(L::Capacity, first);
    for (int t = first; t <= last; ++t) {
        if (marks[t - first] != mark) continue;
        const int score = formationScore(location, row, t);
        // The strict > keeps the lowest row among equal scores. Because best starts at 0, a
        // template scoring 0 is never chosen and result stays 0.
        if (score > best) {
            best = score;
            result = t;
        }
    }
    // This is written even when no template matches, so an earlier formation is replaced by 0.
    location.set(L::Formation, row, result);
}

}  // namespace

int formationScore(const Table& location, int l, int t) {
    // Compared as stored bytes: equal little-endian values are equal bytes.
    const std::uint8_t* unitDevices = location.at(L::WeaponDevice, l);
    const std::uint8_t* templateDevices = location.at(L::WeaponDevice, t);
    const std::uint8_t* unitCounts = location.at(L::WeaponCount, l);
    const std::uint8_t* templateCounts = location.at(L::WeaponCount, t);
    constexpr std::size_t dw = L::WeaponDevice.width, cw = L::WeaponCount.width;
    int score = 0;
    for (std::size_t j = 0; j < SlotCount; ++j) {
        // Example: both rows holding device 14 with count 3 adds 600, and the same device with
        // counts 3 and 4 adds 100. Different devices add nothing, and two empty slots (device 0,
        // count 0) add 600.
        if (std::memcmp(unitDevices + j * dw, templateDevices + j * dw, dw) != 0) continue;
        score += 100;
        if (std::memcmp(unitCounts + j * cw, templateCounts + j * cw, cw) == 0) score += 500;
    }
    return score;
}

void FindJapaneseFormation(Database& db, int row) {
    findFormation(db.location, row, JapaneseTemplateFirst, JapaneseTemplateLast, JapaneseTemplateMark);
}

void FindAlliedFormation(Database& db, int row) {
    findFormation(db.location, row, AlliedTemplateFirst, AlliedTemplateLast, AlliedTemplateMark);
}

bool copyAircraftSlots(Table& airGroup, int g, const Table& aircraft, int a) {
    using G = AirGroupTable;
    using A = AircraftTable;
    static_assert(G::WeaponDevice.bytesPerRow() == A::WeaponDevice.bytesPerRow());
    static_assert(G::WeaponCount.bytesPerRow() == A::WeaponCount.bytesPerRow());
    static_assert(G::WeaponFacing.bytesPerRow() == A::WeaponFacing.bytesPerRow());
    // The type comes from a file and can name no aircraft row.
    if (g < 0 || g >= airGroup.rows() || a < 0 || a >= aircraft.rows()) return false;
    bool changed = false;
    // The slot arrays have the same widths in both tables: a row's slots
    // are one run of bytes in each.
    for (auto [to, from] : {std::pair{&G::WeaponDevice, &A::WeaponDevice}, std::pair{&G::WeaponCount, &A::WeaponCount},
                            std::pair{&G::WeaponFacing, &A::WeaponFacing}}) {
        std::uint8_t* dst = airGroup.at(*to, g);
        const std::uint8_t* src = aircraft.at(*from, a);
        // Arrays that are already equal are skipped, so the result reports only real byte changes.
        if (std::memcmp(dst, src, to->bytesPerRow()) == 0) continue;
        std::memcpy(dst, src, to->bytesPerRow());
        changed = true;
    }
    return changed;
}

void ResetAirGroupDefaults(Table& airGroup, const Table& aircraft) {
    using G = AirGroupTable;
    for (int g = 0; g < airGroup.rows(); ++g) {
        airGroup.set(G::Target, g, 0);
        airGroup.set(G::Mission, g, 7);  // recon
        airGroup.set(G::Altitude, g, 6000);
        airGroup.set(G::Secondary, g, 0);
        airGroup.set(G::NightDay, g, 0);  // day operations
        airGroup.set(G::Search, g, 50);
        airGroup.set(G::Max, g, 0);
        // The stored aircraft type is cast to int. A type naming no aircraft row makes
        // copyAircraftSlots leave the group's slots as they were.
        copyAircraftSlots(airGroup, g, aircraft, int(airGroup.get(G::AircraftType, g)));
    }
}

// Applies the same reset to a database's own air-group and aircraft tables.
void ResetAirGroupDefaults(Database& db) { ResetAirGroupDefaults(db.airGroup, db.aircraft); }

}  // namespace vesk
