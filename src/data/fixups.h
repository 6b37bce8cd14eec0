// The changes that loading and saving a slot make to the tables besides
// moving their bytes.
#pragma once

#include "data/database.h"

namespace vesk {

// Location rows with the 234 experience mark send the ships based there to
// the location named in their BlockCount when the slot is saved.
inline constexpr int ShipTransferMark = 234;

// On load: a non-zero LegacyFuel / LegacySupply moves into Fuel / Supply and
// is cleared.
void moveLegacyLocationValues(Table& location);

// On load and save: an empty slot with a positive count takes the device of
// the same slot of the row's formation template. Formations past the last
// location row are skipped.
void inheritFormationDevices(Table& location);

// On save: ships in a task force lose their base; ships based at a location
// marked 234 move to the location that row names.
void fixShipBases(Table& ship, const Table& location);

// On save: every class with a type and bitmap 0 gets bitmap 1.
void markShipClassBitmaps(Table& shipClass);

// On save, once the file is open for writing: row 0's slot stamp := slot
// (cut to the column's width) and zero stamp := 0.
void setSaveStamps(Table& table, Kind kind, int slot);

// The ship fix-ups and the inheritance, in the order a save applies them
// before writing any file.
void applySaveFixups(Database& db);

// The location fix-ups of a load, in order.
void applyLoadFixups(Table& location);

}  // namespace vesk
