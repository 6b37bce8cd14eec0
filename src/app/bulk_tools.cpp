// The Update menu's commands: each asks first, changes every unit of the
// tables at once, refreshes the screen it changed when that one is showing,
// and marks the data changed.
#include "app/main_form.h"
#include "records/weapon_updates.h"
#include "screens/screen.h"

namespace vesk {

namespace {

bool confirmed(TFMain& main, const char* question) {
    return main.messageBox(question, "WARNING!", ui::MessageStyle::Question) == ui::MessageResult::Yes;
}

void refillIfCurrent(TFMain& main, int screen) {
    if (main.st.CurrentScreen != screen) return;
    if (Screen* s = main.screen(screen)) s->fill();
}

}  // namespace

void TFMain::UpdateAllAircraft(ui::Component*) {
    if (!confirmed(*this, "This will change all group's weapons.  Continue?")) return;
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

}  // namespace vesk
