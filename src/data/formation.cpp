#include "data/formation.h"

#include <cstring>
#include <utility>

namespace vesk {

namespace {

using L = LocationTable;

constexpr int SlotCount = L::WeaponDevice.perRow;

void findFormation(Table& location, int row, int first, int last, int mark) {
    if (row < 0 || row >= location.rows()) return;
    int best = 0;
    int result = 0;
    for (int t = first; t <= last; ++t) {
        if (location.get(L::Capacity, t) != mark) continue;
        const int score = formationScore(location, row, t);
        if (score > best) {
            best = score;
            result = t;
        }
    }
    location.set(L::Formation, row, result);
}

}  // namespace

int formationScore(const Table& location, int l, int t) {
    int score = 0;
    for (int j = 0; j < SlotCount; ++j) {
        if (location.get(L::WeaponDevice, t, j) != location.get(L::WeaponDevice, l, j)) continue;
        score += 100;
        if (location.get(L::WeaponCount, t, j) == location.get(L::WeaponCount, l, j)) score += 500;
    }
    return score;
}

void FindJapaneseFormation(Database& db, int row) {
    findFormation(db.location, row, JapaneseTemplateFirst, JapaneseTemplateLast, JapaneseTemplateMark);
}

void FindAlliedFormation(Database& db, int row) {
    findFormation(db.location, row, AlliedTemplateFirst, AlliedTemplateLast, AlliedTemplateMark);
}

void ResetAirGroupDefaults(Table& airGroup, const Table& aircraft) {
    using G = AirGroupTable;
    using A = AircraftTable;
    static_assert(G::WeaponDevice.bytesPerRow() == A::WeaponDevice.bytesPerRow());
    static_assert(G::WeaponCount.bytesPerRow() == A::WeaponCount.bytesPerRow());
    static_assert(G::WeaponFacing.bytesPerRow() == A::WeaponFacing.bytesPerRow());
    for (int g = 0; g < airGroup.rows(); ++g) {
        airGroup.set(G::Target, g, 0);
        airGroup.set(G::Mission, g, 7);  // recon
        airGroup.set(G::Altitude, g, 6000);
        airGroup.set(G::Secondary, g, 0);
        airGroup.set(G::NightDay, g, 0);  // day operations
        airGroup.set(G::Search, g, 50);
        airGroup.set(G::Max, g, 0);
        // The type byte comes from a file and can exceed the aircraft rows.
        const int a = int(airGroup.get(G::AircraftType, g));
        if (a >= aircraft.rows()) continue;
        // The slot arrays have the same widths in both tables: a row's slots
        // are one run of bytes in each.
        for (auto [to, from] : {std::pair{&G::WeaponDevice, &A::WeaponDevice}, std::pair{&G::WeaponCount, &A::WeaponCount},
                                std::pair{&G::WeaponFacing, &A::WeaponFacing}})
            std::memcpy(airGroup.at(*to, g), aircraft.at(*from, a), to->bytesPerRow());
    }
}

void ResetAirGroupDefaults(Database& db) { ResetAirGroupDefaults(db.airGroup, db.aircraft); }

}  // namespace vesk
