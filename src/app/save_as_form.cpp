/*
 * Builds the Save As dialog on top of the shared slot dialog and binds its handlers. Every
 * activation, drive change or directory change rebuilds the slot list and puts slot 0's comment in
 * the edit, and a click in the list shows the chosen slot's comment. A save is refused for slots
 * below FirstUserSlot. Otherwise SaveAllData runs with DataDirectory and CurrentSlot switched to
 * the chosen directory and slot, and only on success are the comment file written, the main
 * caption renamed and the unsaved flag cleared.
 */
#include "app/save_as_form.h"

#include <span>

#include "app/main_form.h"
#include "app/new_directory_form.h"

namespace vesk {

namespace {

// The slot list and the comment edit both start at x 196 and get 547 - 196 - 8 = 343 pixels of
// width. The save and Cancel buttons share the row at y 318 of the 351-high client area.
const SlotDialog::Layout SaveLayout{TFSaveAs::ClientWidth,
                                    TFSaveAs::ClientHeight,
                                    ui::BorderStyle::Sizeable,
                                    /*treeWidth*/ 180,
                                    /*treeHeight*/ 269,
                                    /*listLeft*/ 196,
                                    /*listHeight*/ 250,
                                    /*cancelLeft*/ 464,
                                    /*buttonTop*/ 318};

// "%.66s": the comment as the comment file and the comment edit take it.
std::string commentText(const std::string& s) { return s.substr(0, TFSaveAs::CommentFileLength); }

}  // namespace

// The "rb" mode makes the slot list read comment files in binary mode. The save button, label and
// edit sit below the slot list, which ends at y 258.
TFSaveAs::TFSaveAs(ui::Application& app, Program& prog)
    : SlotDialog(app, prog, "FSaveAs", SaveLayout, "rb"),
      bSaveAsNow(add<ui::Button>(nullptr, "bSaveAsNow", SaveLayout.listLeft, SaveLayout.buttonTop, 180, 25)),
      Label2(add<ui::Label>(nullptr, "Label2", SaveLayout.listLeft, 266, 200, 16)),
      Edit1(add<ui::Edit>(nullptr, "Edit1", SaveLayout.listLeft, 284, ClientWidth - SaveLayout.listLeft - 8, 21)) {
    setCaption("Save File As");
    bSaveAsNow.setCaption("Save Data Base in this Slot");
    bSaveAsNow.setHint("Open selected file");
    Label2.setCaption("Using this comment:");
    // Typed comments are held to 35 characters, well under the 66 that CommentFileLength lets into
    // the file.
    Edit1.setMaxLength(35);
    Button1.setDefault(true);
    Button1.setCancel(true);

    // The handlers are bound only after every control in the initialiser list exists, so each
    // lambda can use them.
    onCreate = [this](ui::Component* s) { CreateSaveForm(s); };
    onActivate = [this](ui::Component* s) { ActivateSaveAs(s); };
    DriveBox.onChange = [this](ui::Component* s) { Drive2Changed(s); };
    DirectoryBox.onChange = [this](ui::Component* s) { ChangeClick2(s); };
    ListBox1.onClick = [this](ui::Component* s) { ClickedList(s); };
    Button1.onClick = [this](ui::Component* s) { CloseSave(s); };
    bSaveAsNow.onClick = [this](ui::Component* s) { ClickedSaveAndClose(s); };
}

void TFSaveAs::CreateSaveForm(ui::Component*) { centreOnScreen(); }

// Activation fills the list after each opening, because fillSlotList ignores the directory move
// made in onShow.
void TFSaveAs::ActivateSaveAs(ui::Component*) { FillSaveSlotList(); }

// The drive box has already moved the directory list to the drive chosen.
void TFSaveAs::Drive2Changed(ui::Component*) { FillSaveSlotList(); }

void TFSaveAs::ChangeClick2(ui::Component*) { FillSaveSlotList(); }

// fillSlotList leaves index 0 selected, so the edit shows slot 0's entry to match the selection.
void TFSaveAs::FillSaveSlotList() {
    fillSlotList();
    Edit1.setText(commentText(SaveSlotComments()[0]));
}

// selectedSlot is -1 when nothing is chosen. The range check keeps that index from reaching the
// entries' at(), which would throw.
void TFSaveAs::ClickedList(ui::Component*) {
    const int slot = selectedSlot();
    if (slot >= 0 && slot < SlotCount) Edit1.setText(commentText(SaveSlotComments()[slot]));
}

void TFSaveAs::CloseSave(ui::Component*) { close(); }

void TFSaveAs::ClickedSaveAndClose(ui::Component*) {
    // A missing selection (-1) and slots 0 to 25 are refused. For example, slot 25 gets the error
    // and slot 26 passes.
    if (selectedSlot() < FirstUserSlot) {
        messageBox("This slot not available! Save in slot higher than 25", "Save Error [99]",
                   ui::MessageStyle::Error);
        return;
    }
    // The file layer's messages belong to the load dialog's window, for
    // saves as well.
    MessageBoxFileMessages errors(*program.FNewDirectory);
    // runOnChosenSlot puts back the old directory and slot when SaveAllData returns false. The
    // comment file and the caption below therefore see the new slot only after a successful save.
    if (runOnChosenSlot([&] { return SaveAllData(st, errors, program.writeOptions); })) {
        writeCommentFile();
        showScenarioInMainWindow("Vesk Database Editor - ", Edit1.text());
        st.UnsavedChanges = false;
    }
    // The dialog closes whether the save succeeded or failed.
    close();
}

void TFSaveAs::writeCommentFile() {
    const std::string comment = commentText(Edit1.text());
    const std::span<const std::uint8_t> block(reinterpret_cast<const std::uint8_t*>(comment.data()), comment.size());
    // Written like the data files, through a temporary file, so a failed
    // write keeps the title the slot had.
    if (!writeBlockFile(commentFilePath(st.DataDirectory, st.CurrentSlot), block, program.writeOptions)) {
        messageBox("Error writing data file!", "File Error [12]", ui::MessageStyle::Error);
        close();
    }
}

}  // namespace vesk
