// The Update and Sort menus' commands: each asks first, changes every unit of the
// tables at once, refreshes the screen it changed when that one is showing,
// and marks the data changed.
#include "app/main_form.h"
#include "records/air_group_sort.h"
#include "records/record_kinds.h"
#include "records/weapon_updates.h"
#include "screens/screen.h"

namespace vesk {

namespace {

// True only for a Yes answer; any other result cancels the command before anything changes.
bool confirmed(TFMain& main, const char* question) {
    return main.messageBox(question, "WARNING!", ui::MessageStyle::Question) == ui::MessageResult::Yes;
}

void refillIfCurrent(TFMain& main, int screen) {
    // Skips the refill when another screen is showing, or when no screen has that id.
    if (main.st.CurrentScreen != screen) return;
    if (Screen* s = main.screen(screen)) s->fill();
}

}  // namespace

void TFMain::UpdateAllAircraft(ui::Component*) {
    if (!confirmed(*this, "This will change all group's weapons.  Continue?")) return;
    // The data changes first, so the refill shows the new weapons, and only then is the change
    // flagged.
    updateAllGroupWeapons(st.db);
    refillIfCurrent(*this, AirGroupsScreen);
    st.UnsavedChanges = true;
}

void TFMain::UpdateAllShipWeapons(ui::Component*) {
    if (!confirmed(*this, "This will change all ships's weapons.  Continue?")) return;
    updateAllShipWeapons(st.db);
    refillIfCurrent(*this, ShipsScreen);
    st.UnsavedChanges = true;
}

void TFMain::SortAir(ui::Component*) {
    if (!confirmed(*this, "This will sort all the group slots.  Continue?")) return;
    // When either side is full, the message says nothing changed and the command returns without
    // refilling.
    switch (sortAirGroups(st, airGroupRecords())) {
    case AirGroupSortResult::Sorted: break;
    case AirGroupSortResult::LowSideFull:
        messageBox("Cannot sort: more than 949 groups of nationalities 0 to 2. Nothing was changed.", "Sort Error [99]",
                   ui::MessageStyle::Error);
        return;
    case AirGroupSortResult::HighSideFull:
        messageBox("Cannot sort: more than 2049 groups of nationalities 3 and above. Nothing was changed.",
                   "Sort Error [99]", ui::MessageStyle::Error);
        return;
    }
    // A successful sort refills the air groups screen and the pilots screen, whose group list
    // shows the air groups; each is refilled only if it is showing.
    refillIfCurrent(*this, AirGroupsScreen);
    refillIfCurrent(*this, PilotsScreen);
}

}  // namespace vesk
