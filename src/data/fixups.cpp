/*
 * Applies the value fix-ups of load and save directly to table rows. A load moves legacy fuel and
 * supply into their current columns, then fills empty weapon slots from formation templates. A
 * save first clears or redirects ship bases against the location table, then fills the same slots.
 * setSaveStamps writes a slot number and a zero into row 0, through the stamp columns that
 * stampsOf picks for the kind.
 */
#include "data/fixups.h"

namespace vesk {

void moveLegacyLocationValues(Table& location) {
    using L = LocationTable;
    for (int r = 0; r < location.rows(); ++r) {
        // Only positive legacy values move; zero or negative values leave both columns alone.
        // Example: LegacyFuel 300 and Fuel 50 become Fuel 300 and LegacyFuel 0.
        if (const auto fuel = location.get(L::LegacyFuel, r); fuel > 0) {
            location.set(L::Fuel, r, fuel);
            location.set(L::LegacyFuel, r, 0);
        }
        if (const auto supply = location.get(L::LegacySupply, r); supply > 0) {
            location.set(L::Supply, r, supply);
            location.set(L::LegacySupply, r, 0);
        }
    }
}

void inheritFormationDevices(Table& location) {
    using L = LocationTable;
    for (int r = 0; r < location.rows(); ++r) {
        const auto formation = location.get(L::Formation, r);
        // Formation 0 means no template, and negative values or values at or past rows() name no
        // row, so such rows keep their slots.
        if (formation <= 0 || formation >= location.rows()) continue;
        const int t = int(formation);
        for (int j = 0; j < L::WeaponDevice.perRow; ++j) {
            // Only a slot with a positive count and device 0 is filled. A slot that already has a
            // device keeps it.
            if (location.get(L::WeaponCount, r, j) > 0 && location.get(L::WeaponDevice, r, j) == 0)
                location.set(L::WeaponDevice, r, location.get(L::WeaponDevice, t, j), j);
        }
    }
}

void fixShipBases(Table& ship, const Table& location) {
    using S = ShipTable;
    for (int r = 1; r < ship.rows(); ++r) {
        // Task-force membership wins: the base is cleared first, and the cleared base 0 is then
        // checked against location row 0 like any other base.
        if (ship.get(S::TaskForce, r) > 0) ship.set(S::BaseLocation, r, 0);
        const auto base = ship.get(S::BaseLocation, r);
        if (base < 0 || base >= location.rows()) continue;
        // Example: a ship based at 12, where location 12 has Experience 234 and BlockCount 40,
        // ends with base 40. Only one step is taken, even if row 40 is marked too.
        if (location.get(LocationTable::Experience, int(base)) == ShipTransferMark)
            ship.set(S::BaseLocation, r, location.get(LocationTable::BlockCount, int(base)));
    }
}

void markShipClassBitmaps(Table& shipClass) {
    using C = ShipClassTable;
    for (int r = 0; r < shipClass.rows(); ++r)
        if (shipClass.get(C::Type, r) > 0 && shipClass.get(C::BitMap, r) == 0) shipClass.set(C::BitMap, r, 1);
}

namespace {

// Refers to the two static stamp columns of one table layout.
struct Stamps {
    const Column& slot;
    const Column& zero;
};

Stamps stampsOf(Kind k) {
    switch (k) {
    case Kind::Aircraft: return {AircraftTable::SlotStamp, AircraftTable::ZeroStamp};
    case Kind::Device: return {DeviceTable::SlotStamp, DeviceTable::ZeroStamp};
    case Kind::Location: return {LocationTable::SlotStamp, LocationTable::ZeroStamp};
    case Kind::AirGroup: return {AirGroupTable::SlotStamp, AirGroupTable::ZeroStamp};
    case Kind::ShipClass: return {ShipClassTable::SlotStamp, ShipClassTable::ZeroStamp};
    case Kind::Ship: return {ShipTable::SlotStamp, ShipTable::ZeroStamp};
    case Kind::Leader: return {LeaderTable::SlotStamp, LeaderTable::ZeroStamp};
    case Kind::Pilot: return {PilotTable::SlotStamp, PilotTable::ZeroStamp};
    }
    return {DeviceTable::SlotStamp, DeviceTable::ZeroStamp};  // not reached
}

}  // namespace

void setSaveStamps(Table& table, Kind kind, int slot) {
    const Stamps s = stampsOf(kind);
    table.set(s.slot, 0, slot);
    table.set(s.zero, 0, 0);
}

void applySaveFixups(Database& db) {
    // The ships are fixed against the location table before the location rows' weapon slots are
    // filled.
    fixShipBases(db.ship, db.location);
    inheritFormationDevices(db.location);
}

void applyLoadFixups(Table& location) {
    // Legacy values move before the formation slots are filled.
    moveLegacyLocationValues(location);
    inheritFormationDevices(location);
}

}  // namespace vesk
