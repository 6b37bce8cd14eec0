// The process-wide state that the screens, the dialogs and the file layer
// share: the eight tables, the selections, pages, flags, copy state, slot
// and data directory.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/database.h"

namespace vesk {

enum ScreenKind : int {
    NoScreen = 0,
    DevicesScreen = 1,
    ClassesScreen = 2,
    ShipsScreen = 3,
    AircraftScreen = 4,
    PilotsScreen = 5,
    LeadersScreen = 6,
    LocationsScreen = 7,
    AirGroupsScreen = 8,
};

// The copy buffer of one kind: the carried columns of one row, packed in
// column order, with the row they came from and the flag that enables Paste
// and Move. `sourceValid` is false once `source` no longer names the copied
// record (the row was removed or pushed off the table, another slot was
// loaded, or the copy came from row 0): Move then acts as Paste.
struct CopyState {
    std::vector<std::uint8_t> buffer;
    int source = 0;
    int full = 0;
    bool sourceValid = false;
};

struct SharedState {
    Database db;

    int CurrentScreen = NoScreen;
    int DeviceSelection = 0;
    int ShipClassSelection = 0;
    int ShipSelection = 0;
    int AircraftSelection = 0;
    int PilotSelection = 0;
    int LeaderSelection = 0;
    int LocationSelection = 0;
    int AirGroupSelection = -1;
    int WeaponsPage = 1;
    int AirGroupsPage = 1;
    bool UnsavedChanges = false;
    int CurrentSlot = 0;
    std::string DataDirectory;

    // Full name of each kind's data file, as last built by a read or write.
    std::array<std::string, KindCount> FilePath;
    // One copy state per kind, indexed by Kind.
    std::array<CopyState, KindCount> Copy;

    CopyState& copy(Kind k) { return Copy[std::size_t(k)]; }

    // Scratch blocks that a load reads the files into before it swaps them
    // with the tables; afterwards they hold the previous slot. Kept between
    // loads so that each load does not allocate and fault in 7 MB anew.
    std::unique_ptr<Database> LoadBuffer;
};

// Stores `value` (cut to the column's width) into element j of `row`; when
// the stored bytes change, the data are marked unsaved. Returns whether they
// changed.
bool storeValue(SharedState& st, Table& table, const Column& column, int row, std::int64_t value, int j = 0);

// The one instance, alive for the whole run.
SharedState& state();

}  // namespace vesk
