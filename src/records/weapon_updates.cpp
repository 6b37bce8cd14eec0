/*
 * Copies weapon slot bytes from a ship class row into ships, and from an aircraft row into air
 * groups, comparing before writing so each call reports whether anything changed. SlotArrays pairs
 * each ship column with its class column; copyClassSlots walks those pairs for one ship, and the
 * update functions choose rows by class or aircraft type and OR the results together.
 */
#include "records/weapon_updates.h"

#include <cstring>

#include "data/formation.h"
#include "data/layouts.h"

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
// copyClassSlots copies the ship column's byte count out of the class column, so this compile-time
// check keeps that read inside the class row.
static_assert(sameShapes());

}  // namespace

bool copyClassSlots(Database& db, int classRow, int ship) {
    if (classRow < 0 || classRow >= db.shipClass.rows() || ship < 0 || ship >= db.ship.rows()) return false;
    bool changed = false;
    for (const SlotPair& p : SlotArrays) {
        std::uint8_t* to = db.ship.at(*p.ship, ship);
        const std::uint8_t* from = db.shipClass.at(*p.shipClass, classRow);
        // Identical slots are skipped, so a ship that already matches its class reports no change.
        if (std::memcmp(to, from, p.ship->bytesPerRow()) == 0) continue;
        std::memcpy(to, from, p.ship->bytesPerRow());
        changed = true;
    }
    return changed;
}

bool updateShipWeapons(Database& db, int classRow) {
    if (classRow < 0 || classRow >= db.shipClass.rows()) return false;
    bool changed = false;
    for (int s = 0; s < db.ship.rows(); ++s)
        if (db.ship.get(ShipTable::ClassIndex, s) == classRow) changed = copyClassSlots(db, classRow, s) || changed;
    return changed;
}

bool updateAllShipWeapons(Database& db) {
    bool changed = false;
    for (int s = 0; s < db.ship.rows(); ++s) {
        const std::int64_t c = db.ship.get(ShipTable::ClassIndex, s);
        // Negative classes, which mark fleet heads, and values past the class table are skipped.
        if (c >= 0 && c < db.shipClass.rows()) changed = copyClassSlots(db, int(c), s) || changed;
    }
    return changed;
}

bool updateGroupWeapons(Database& db, int aircraftRow) {
    if (aircraftRow < 0 || aircraftRow >= db.aircraft.rows()) return false;
    bool changed = false;
    for (int g = 0; g < db.airGroup.rows(); ++g)
        if (db.airGroup.get(AirGroupTable::AircraftType, g) == aircraftRow)
            changed = copyAircraftSlots(db.airGroup, g, db.aircraft, aircraftRow) || changed;
    return changed;
}

bool updateAllGroupWeapons(Database& db) {
    bool changed = false;
    for (int g = 0; g < db.airGroup.rows(); ++g)
        changed = copyAircraftSlots(db.airGroup, g, db.aircraft, int(db.airGroup.get(AirGroupTable::AircraftType, g))) ||
                  changed;
    return changed;
}

}  // namespace vesk
