// The load dialog: choose a directory and a slot, and load it.
#pragma once

#include "app/slot_dialog.h"

namespace vesk {

class TFNewDirectory : public SlotDialog {
public:
    static constexpr int ClientWidth = 427;
    static constexpr int ClientHeight = 274;

    TFNewDirectory(ui::Application& app, Program& program);

    ui::Button& bChangeDirectory;  // Load

    // The slot titles the list shows, read as text.
    const SlotComments& LoadSlotComments() const { return comments(); }

    // ---- handlers bound in the form ----
    void FormCreate(ui::Component* sender);
    void FormActivate(ui::Component* sender);
    void DriveChanged(ui::Component* sender);
    void ChangeClick(ui::Component* sender);
    void bQuit(ui::Component* sender);
    void ChangeAndClose(ui::Component* sender);

    void FillLoadSlotList() { fillSlotList(); }
};

}  // namespace vesk
