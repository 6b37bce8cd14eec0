// The main form's File menu commands and the Find button.
#include "app/find_form.h"
#include "app/main_form.h"
#include "app/new_directory_form.h"
#include "app/save_as_form.h"
#include "app/slot_dialog.h"

namespace vesk {

void TFMain::ClickNewDirectory(ui::Component*) {
    program.FNewDirectory->show();
    setCaption(directoryCaption());
}

void TFMain::SaveAs(ui::Component*) { program.FSaveAs->show(); }

void TFMain::SaveFiles(ui::Component*) {
    TFSaveAs& saveAs = *program.FSaveAs;
    if (st.CurrentSlot < FirstUserSlot) {
        saveAs.messageBox("You may not save in an official Korvel slot! [slots 0-25]", "Save Error [99]",
                          ui::MessageStyle::Error);
        return;
    }
    MessageBoxFileMessages errors(*program.FNewDirectory);
    // Only a save that wrote every file makes the edits safe; after a failed
    // one, closing must still ask.
    if (SaveAllData(st, errors, program.writeOptions)) st.UnsavedChanges = false;
}

void TFMain::FindItem(ui::Component*) { program.FFind->show(); }

}  // namespace vesk
