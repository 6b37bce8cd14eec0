/*
 * Maps each table kind to its static layout and to the matching Table member of a Database. Both
 * switches name all eight kinds, so their trailing returns only satisfy the compiler. The const
 * table() reuses the non-const switch by casting away const and hands back a const reference.
 */
#include "data/database.h"

namespace vesk {

const TableLayout& layoutOf(Kind k) {
    switch (k) {
    case Kind::Aircraft: return AircraftTable::layout;
    case Kind::Device: return DeviceTable::layout;
    case Kind::Location: return LocationTable::layout;
    case Kind::AirGroup: return AirGroupTable::layout;
    case Kind::ShipClass: return ShipClassTable::layout;
    case Kind::Ship: return ShipTable::layout;
    case Kind::Leader: return LeaderTable::layout;
    case Kind::Pilot: return PilotTable::layout;
    }
    return DeviceTable::layout;  // not reached: every kind is listed above
}

Table& Database::table(Kind k) {
    switch (k) {
    case Kind::Aircraft: return aircraft;
    case Kind::Device: return device;
    case Kind::Location: return location;
    case Kind::AirGroup: return airGroup;
    case Kind::ShipClass: return shipClass;
    case Kind::Ship: return ship;
    case Kind::Leader: return leader;
    case Kind::Pilot: return pilot;
    }
    return device;  // not reached
}

const Table& Database::table(Kind k) const { return const_cast<Database*>(this)->table(k); }

}  // namespace vesk
