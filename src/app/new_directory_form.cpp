#include "app/new_directory_form.h"

#include "app/main_form.h"
#include "data/slot_files.h"

namespace vesk {

namespace {
const SlotDialog::Layout LoadLayout{TFNewDirectory::ClientWidth,
                                    TFNewDirectory::ClientHeight,
                                    ui::BorderStyle::Dialog,
                                    /*treeWidth*/ 160,
                                    /*treeHeight*/ 197,
                                    /*listLeft*/ 176,
                                    /*listHeight*/ 225,
                                    /*cancelLeft*/ 344,
                                    /*buttonTop*/ 241};
}  // namespace

TFNewDirectory::TFNewDirectory(ui::Application& app, Program& prog)
    : SlotDialog(app, prog, "FNewDirectory", LoadLayout, "rt"),
      bChangeDirectory(add<ui::Button>(nullptr, "bChangeDirectory", 264, LoadLayout.buttonTop, 75, 25)) {
    setCaption("Load Campaign");
    setBorderIcons({true, false, false});
    bChangeDirectory.setCaption("Load");
    bChangeDirectory.setHint("Click to change directory");
    Button1.setDefault(true);

    onCreate = [this](ui::Component* s) { FormCreate(s); };
    onActivate = [this](ui::Component* s) { FormActivate(s); };
    DriveBox.onChange = [this](ui::Component* s) { DriveChanged(s); };
    DirectoryBox.onChange = [this](ui::Component* s) { ChangeClick(s); };
    Button1.onClick = [this](ui::Component* s) { bQuit(s); };
    bChangeDirectory.onClick = [this](ui::Component* s) { ChangeAndClose(s); };
}

void TFNewDirectory::FormCreate(ui::Component*) { centreOnScreen(); }

void TFNewDirectory::FormActivate(ui::Component*) { FillLoadSlotList(); }

// The drive box has already moved the directory list to the drive chosen.
void TFNewDirectory::DriveChanged(ui::Component*) { FillLoadSlotList(); }

void TFNewDirectory::ChangeClick(ui::Component*) { FillLoadSlotList(); }

void TFNewDirectory::bQuit(ui::Component*) { close(); }

void TFNewDirectory::ChangeAndClose(ui::Component*) {
    if (selectedSlot() <= 0) {
        messageBox("This slot not available!", "Load Error [99]", ui::MessageStyle::Error);
        return;
    }
    // A load replaces every table: edits not saved yet would be lost without
    // a word. Yes keeps them and the dialog open, so they can be saved first.
    if (wantsToSaveFirst(st, *this)) return;
    MessageBoxFileMessages errors(*this);
    TFMain& main = *program.FMain;
    if (runOnChosenSlot([&] { return LoadAllData(st, errors, [&] { main.afterLoad(); }); })) {
        showScenarioInMainWindow("Vesk: Database Editor - ", LoadSlotComments()[st.CurrentSlot]);
        // The tables now hold what the files hold.
        st.UnsavedChanges = false;
    }
    close();
}

}  // namespace vesk
