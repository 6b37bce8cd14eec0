// The weapon updates that copy a type's weapon loadout into the
// units of that type. The handlers (a panel button, an Update menu command)
// add their question, refresh and change flag around these.
#pragma once

#include "data/database.h"

namespace vesk {

// Ship `ship` gets the twenty slots of device, count, facing, ammunition,
// armor and turrets of class `classRow`; its fuel and Dis values stay.
// Returns whether the ship's slots changed (false for a row outside either
// table).
bool copyClassSlots(Database& db, int classRow, int ship);

// Every ship whose class is `classRow` gets that class's twenty slots of
// device, count, facing, ammunition, armor and turrets. The ship's fuel and
// its per-slot Dis values stay. Returns whether any ship's slots changed.
bool updateShipWeapons(Database& db, int classRow);

// The same for every ship whose class is a row of the class table (0
// included); ships with any other class value keep their slots.
bool updateAllShipWeapons(Database& db);

// Every air group whose aircraft type is `aircraftRow` gets that type's ten
// slots of device, count and facing. Returns whether any group changed.
bool updateGroupWeapons(Database& db, int aircraftRow);

// The same for every group whose type is a row of the aircraft table (0
// included); groups with a type of 250 or more keep their slots.
bool updateAllGroupWeapons(Database& db);

}  // namespace vesk
