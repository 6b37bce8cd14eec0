// Formation search over the location templates, and the default mission
// setup that every air group gets before a slot's air-group file is read.
#pragma once

#include "data/database.h"

namespace vesk {

// Template rows are marked in LocationTable::Capacity and searched only in
// their side's row range.
inline constexpr int JapaneseTemplateMark = 220;
inline constexpr int JapaneseTemplateFirst = 800;
inline constexpr int JapaneseTemplateLast = 1064;
inline constexpr int AlliedTemplateMark = 221;
inline constexpr int AlliedTemplateFirst = 1901;
inline constexpr int AlliedTemplateLast = 2219;

// Score of template row t for location row l: per slot 100 for the same
// device, 600 when the count matches too; empty slots count as equal.
int formationScore(const Table& location, int l, int t);

// Stores in LocationTable::Formation of `row` the best-scoring template of
// the side (lowest row among equal scores), or 0 when none scores above 0.
// A row outside the table is ignored.
void FindJapaneseFormation(Database& db, int row);
void FindAlliedFormation(Database& db, int row);

// Air group g gets the device, count and facing slots of aircraft row a.
// Returns whether a byte changed; a row outside either table changes nothing.
bool copyAircraftSlots(Table& airGroup, int g, const Table& aircraft, int a);

// Every air group gets target 0, recon mission, altitude 6000, no secondary
// mission, day operations, search 50, max 0, and the weapon slots of its
// aircraft type. A group whose aircraft type names no aircraft row keeps its
// slots.
void ResetAirGroupDefaults(Table& airGroup, const Table& aircraft);
void ResetAirGroupDefaults(Database& db);

}  // namespace vesk
