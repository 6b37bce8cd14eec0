// The formation tools of the locations screen: which template each unit
// follows, searched per side among the marked template rows.
#pragma once

#include "data/state.h"

namespace vesk {

// Rows below this hold no units that follow a template: their formation
// becomes 0.
inline constexpr int FirstFormationRow = 933;
// Set All Formations stops here; later rows keep theirs.
inline constexpr int LastFormationRow = 3499;
// Nationalities below this search the first side's templates.
inline constexpr int FirstSideNations = 4;

// Sets the formation of location `row`: 0 below FirstFormationRow, else the
// best template of the row's side. Marks the data unsaved and returns true
// when the stored value changed; a row outside the table changes nothing.
bool setFormation(SharedState& st, int row);

// setFormation for rows 0 to LastFormationRow. Returns whether any changed.
bool setAllFormations(SharedState& st);

}  // namespace vesk
