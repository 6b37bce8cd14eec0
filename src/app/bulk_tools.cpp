#include "app/bulk_tools.h"

#include <cstring>

namespace vesk {

namespace {

// The slot arrays a ship takes over from its class. Each pair has the same
// element width and count, so a slot array is one run of bytes per row.
struct SlotPair {
    const Column* ship;
    const Column* shipClass;
};
constexpr SlotPair SlotArrays[] = {
    {&ShipTable::WeaponDevice, &ShipClassTable::WeaponDevice},
    {&ShipTable::WeaponCount, &ShipClassTable::WeaponCount},
    {&ShipTable::WeaponFacing, &ShipClassTable::WeaponFacing},
    {&ShipTable::WeaponAmmo, &ShipClassTable::WeaponAmmo},
    {&ShipTable::WeaponArmor, &ShipClassTable::WeaponArmor},
    {&ShipTable::WeaponTurrets, &ShipClassTable::WeaponTurrets},
};

constexpr bool sameShapes() {
    for (const SlotPair& p : SlotArrays)
        if (p.ship->bytesPerRow() != p.shipClass->bytesPerRow()) return false;
    return true;
}
static_assert(sameShapes());

void copyClassSlots(Database& db, int classRow, int ship) {
    for (const SlotPair& p : SlotArrays)
        std::memcpy(db.ship.at(*p.ship, ship), db.shipClass.at(*p.shipClass, classRow), p.ship->bytesPerRow());
}

}  // namespace

int updateShipWeapons(Database& db, int classRow) {
    if (classRow < 0 || classRow >= db.shipClass.rows()) return 0;
    int ships = 0;
    for (int s = 0; s < db.ship.rows(); ++s) {
        if (db.ship.get(ShipTable::ClassIndex, s) != classRow) continue;
        copyClassSlots(db, classRow, s);
        ++ships;
    }
    return ships;
}

void updateAllShipWeapons(Database& db) {
    for (int s = 0; s < db.ship.rows(); ++s) {
        const std::int64_t c = db.ship.get(ShipTable::ClassIndex, s);
        if (c >= 0 && c < db.shipClass.rows()) copyClassSlots(db, int(c), s);
    }
}

}  // namespace vesk
