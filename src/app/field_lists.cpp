// SelectCharacterData: the field drop-down lists of the record panels. A
// list whose item index is itself the stored value is stored here; the
// others belong to their screen.
#include "app/main_form.h"
#include "data/layouts.h"
#include "screens/air_ground/unit_sizes.h"
#include "screens/naval/screen.h"

namespace vesk {

namespace {

struct DirectList {
    const char* control;
    Kind kind;
    const Column* column;
    int SharedState::*selection;
};

// Compared with the sender in this order; the first match stores.
const DirectList DirectLists[] = {
    {"d_Type", Kind::Device, &DeviceTable::Type, &SharedState::DeviceSelection},
    {"d_Upgrade", Kind::Device, &DeviceTable::Upgrade, &SharedState::DeviceSelection},
    {"c_Type", Kind::ShipClass, &ShipClassTable::Type, &SharedState::ShipClassSelection},
    {"s_cNat", Kind::Ship, &ShipTable::Nationality, &SharedState::ShipSelection},
    {"a_Type", Kind::Aircraft, &AircraftTable::Type, &SharedState::AircraftSelection},
    {"a_Upgrade", Kind::Aircraft, &AircraftTable::Upgrade, &SharedState::AircraftSelection},
    {"g_Type", Kind::AirGroup, &AirGroupTable::Type, &SharedState::AirGroupSelection},
    {"g_cNation", Kind::AirGroup, &AirGroupTable::Nationality, &SharedState::AirGroupSelection},
    {"g_Mission", Kind::AirGroup, &AirGroupTable::Mission, &SharedState::AirGroupSelection},
    {"g_Secondary", Kind::AirGroup, &AirGroupTable::Secondary, &SharedState::AirGroupSelection},
    {"g_Kamikaze", Kind::AirGroup, &AirGroupTable::Kamikaze, &SharedState::AirGroupSelection},
    {"g_Night_Day", Kind::AirGroup, &AirGroupTable::NightDay, &SharedState::AirGroupSelection},
    {"p_Rank", Kind::Pilot, &PilotTable::Rank, &SharedState::PilotSelection},
    {"o_rank", Kind::Leader, &LeaderTable::Rank, &SharedState::LeaderSelection},
    {"o_Nation", Kind::Leader, &LeaderTable::Nationality, &SharedState::LeaderSelection},
    {"o_Type", Kind::Leader, &LeaderTable::Type, &SharedState::LeaderSelection},
    {"l_cNat", Kind::Location, &LocationTable::Nationality, &SharedState::LocationSelection},
    {"l_stance", Kind::Location, &LocationTable::Stance, &SharedState::LocationSelection},
    {"l_retirement", Kind::Location, &LocationTable::Retirement, &SharedState::LocationSelection},
    {"l_reaction", Kind::Location, &LocationTable::Reaction, &SharedState::LocationSelection},
};

}  // namespace

void TFMain::SelectCharacterData(ui::Component* sender) {
    for (const DirectList& d : DirectLists) {
        auto* list = tryFind<ui::ComboBox>(d.control);
        if (!list || sender != list) continue;
        Table& table = st.db.table(d.kind);
        const int row = st.*d.selection + 1;
        if (row < 0 || row >= table.rows()) return;
        table.set(*d.column, row, list->itemIndex());
        st.UnsavedChanges = true;
        return;
    }
    if (auto* suffix = tryFind<ui::ComboBox>("l_Suffix"); suffix && sender == suffix) {
        selectUnitSize(*suffix);
        return;
    }
    for (int n = 1; n <= 8; ++n)
        if (Screen* s = screen(n); s && s->selectList(sender)) return;
}

// The suffix list offers the sizes of the location's type: item k stands
// for code Type * 10 + k, so "none" stores Type * 10.
void TFMain::selectUnitSize(ui::ComboBox& suffix) {
    Table& location = st.db.location;
    const int row = st.LocationSelection + 1;
    if (row < 0 || row >= location.rows()) return;
    location.set(LocationTable::Suffix, row, suffix.itemIndex() + 10 * location.get(LocationTable::Type, row));
    st.UnsavedChanges = true;
    DisplayGuard guard(*this);
    ListBox.beginUpdate();
    ListBox.clear();
    for (int r = 1; r < location.rows(); ++r) ListBox.add(locationLine(location, r));
    ListBox.endUpdate();
    ListBox.setItemIndex(st.LocationSelection);
}

}  // namespace vesk
