// SelectCharacterData: the drop-down lists of the record panels. Each screen
// stores the lists of its own panel (the list's row is that screen's
// selection + 1, whatever screen is current).
#include "app/main_form.h"
#include "screens/screen.h"

namespace vesk {

void TFMain::SelectCharacterData(ui::Component* sender) {
    for (const auto& s : screens_)
        if (s->selectList(sender)) return;
}

}  // namespace vesk
