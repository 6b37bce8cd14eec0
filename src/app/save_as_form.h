// The Save As dialog: choose a directory, a slot and a comment, and save
// the database there; and File > Save of the main window.
#pragma once

#include "app/slot_dialog.h"
#include "data/slot_files.h"

namespace vesk {

class TFSaveAs : public SlotDialog {
public:
    static constexpr int ClientWidth = 547;
    static constexpr int ClientHeight = 351;
    // The comment file holds at most this many characters of the comment.
    static constexpr std::size_t CommentFileLength = 66;

    TFSaveAs(ui::Application& app, Program& program);

    ui::Button& bSaveAsNow;
    ui::Label& Label2;
    ui::Edit& Edit1;  // the comment

    // The slot titles the list shows, read as bytes.
    const SlotComments& SaveSlotComments() const { return comments(); }

    // How File > Save and Save As write their files (tests make steps fail).

    // ---- handlers bound in the form ----
    void CreateSaveForm(ui::Component* sender);
    void ActivateSaveAs(ui::Component* sender);
    void Drive2Changed(ui::Component* sender);
    void ChangeClick2(ui::Component* sender);
    void ClickedList(ui::Component* sender);
    void CloseSave(ui::Component* sender);
    void ClickedSaveAndClose(ui::Component* sender);

    void FillSaveSlotList();

private:
    // Writes the comment alone, without a line end, to the chosen slot's
    // comment file; reports a failure.
    void writeCommentFile();
};

}  // namespace vesk
