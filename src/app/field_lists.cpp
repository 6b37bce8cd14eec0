// SelectCharacterData: the field drop-down lists of the record panels. Each
// screen stores the lists of its own field table (the list's row is that
// screen's selection + 1, whatever screen is current); the unit-size list
// is stored here.
#include "app/main_form.h"
#include "data/layouts.h"
#include "screens/air_ground/location_line.h"
#include "screens/naval/screen.h"

namespace vesk {

void TFMain::SelectCharacterData(ui::Component* sender) {
    if (auto* suffix = tryFind<ui::ComboBox>("l_Suffix"); suffix && sender == suffix) {
        selectUnitSize(*suffix);
        return;
    }
    for (int n = 1; n <= 8; ++n)
        if (Screen* s = screen(n); s && s->selectList(sender)) return;
}

// The suffix list offers the sizes of the location's type: item k stands
// for code Type * 10 + k, so "none" stores Type * 10. The record list then
// shows the new short name.
void TFMain::selectUnitSize(ui::ComboBox& suffix) {
    Table& location = st.db.location;
    const int row = st.LocationSelection + 1;
    if (!location.contains(LocationTable::Suffix, row)) return;
    storeValue(st, location, LocationTable::Suffix, row,
               suffix.itemIndex() + 10 * location.get(LocationTable::Type, row));
    DisplayGuard guard(*this);
    fillRecordList(ListBox, location.rows(), [&](int r) { return locationLine(location, r); });
    ListBox.setItemIndex(st.LocationSelection);
}

}  // namespace vesk
