// The eight tables of a scenario slot.
#pragma once

#include <array>
#include <cstddef>

#include "data/layouts.h"
#include "data/table.h"

namespace vesk {

// Table kinds, in the order the slot files are read and written.
enum class Kind : int { Aircraft, Device, Location, AirGroup, ShipClass, Ship, Leader, Pilot };
inline constexpr std::size_t KindCount = 8;
inline constexpr std::array<Kind, KindCount> FileOrder = {Kind::Aircraft, Kind::Device,    Kind::Location,
                                                          Kind::AirGroup, Kind::ShipClass, Kind::Ship,
                                                          Kind::Leader,   Kind::Pilot};

const TableLayout& layoutOf(Kind k);

struct Database {
    Table aircraft{AircraftTable::layout};
    Table device{DeviceTable::layout};
    Table location{LocationTable::layout};
    Table airGroup{AirGroupTable::layout};
    Table shipClass{ShipClassTable::layout};
    Table ship{ShipTable::layout};
    Table leader{LeaderTable::layout};
    Table pilot{PilotTable::layout};

    Table& table(Kind k);
    const Table& table(Kind k) const;
};

}  // namespace vesk
