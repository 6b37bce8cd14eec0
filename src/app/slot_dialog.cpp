#include "app/slot_dialog.h"

#include <cstdio>
#include <filesystem>

#include "app/main_form.h"
#include "data/slot_files.h"

namespace vesk {

void SlotComments::read(const std::string& directory, const char* mode) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        std::string& entry = entries_[static_cast<std::size_t>(slot)];
        std::FILE* f = openRegularFile(commentFilePath(directory, slot), mode);
        if (!f) {
            entry = "none";
            continue;
        }
        // The titles were always read with fgets into a 35-byte buffer; the
        // lists keep showing exactly that, line end and all. A file that
        // cannot be read is titled as a missing one; only an empty file
        // leaves the entry as it was.
        char line[LineBuffer];
        if (std::fgets(line, LineBuffer, f))
            entry = line;
        else if (std::ferror(f))
            entry = "none";
        std::fclose(f);
    }
}

std::string slotListLine(int slot, const std::string& comment) {
    char line[64];
    std::snprintf(line, sizeof line, "%.3d - %.35s", slot, comment.c_str());
    return line;
}

std::string scenarioCaption(const std::string& prefix, const std::string& directory, int slot,
                            const std::string& title) {
    char scenario[64];
    std::snprintf(scenario, sizeof scenario, "Scenario %.3d - %.35s", slot, title.c_str());
    return prefix + joinPath(directory, scenario);
}

SlotDialog::SlotDialog(ui::Application& app, Program& prog, std::string name, const Layout& l,
                       const char* commentMode)
    : ui::Form(app, std::move(name)),
      program(prog),
      st(prog.st),
      DriveBox(add<ui::DriveComboBox>(nullptr, "DriveBox", 8, 8, l.treeWidth, 21)),
      DirectoryBox(add<ui::DirectoryListBox>(nullptr, "DirectoryBox", 8, 36, l.treeWidth, l.treeHeight)),
      ListBox1(add<ui::ListBox>(nullptr, "ListBox1", l.listLeft, 8, l.clientWidth - l.listLeft - 8, l.listHeight)),
      Button1(add<ui::Button>(nullptr, "Button1", l.cancelLeft, l.buttonTop, 75, 25)),
      commentMode_(commentMode) {
    setBorderStyle(l.border);
    setAlwaysOnTop(true);
    setClientSize(l.clientWidth, l.clientHeight);
    DriveBox.setHint("Select drive here");
    DirectoryBox.setHint("Select directory here by double clicking");
    DriveBox.setDirList(&DirectoryBox);
    Button1.setCaption("Cancel");
    Button1.setHint("Click to cancel and stay in current directory");

    // Each opening starts browsing where the program's data are, not where
    // the last visit to the dialog left the list. The activation that
    // follows the opening rebuilds the slot list for it.
    onShow = [this](ui::Component*) {
        movingToDataDirectory_ = true;
        DirectoryBox.setDirectory(st.DataDirectory);
        movingToDataDirectory_ = false;
    };
}

void SlotDialog::fillSlotList() {
    if (movingToDataDirectory_) return;
    comments_.read(DirectoryBox.directory(), commentMode_);
    ListBox1.beginUpdate();
    ListBox1.clear();
    ListBox1.add("");
    for (int slot = 1; slot < SlotCount; ++slot) ListBox1.add(slotListLine(slot, comments_[slot]));
    ListBox1.endUpdate();
    ListBox1.setItemIndex(0);
}

bool SlotDialog::runOnChosenSlot(const std::function<bool()>& operation) {
    const std::string oldDirectory = st.DataDirectory;
    const int oldSlot = st.CurrentSlot;
    st.DataDirectory = DirectoryBox.directory();
    st.CurrentSlot = selectedSlot();
    const bool ok = operation();
    if (!ok) {
        st.DataDirectory = oldDirectory;
        st.CurrentSlot = oldSlot;
    }
    return ok;
}

void SlotDialog::showScenarioInMainWindow(const std::string& captionPrefix, const std::string& title) {
    TFMain& main = *program.FMain;
    main.setCaption(scenarioCaption(captionPrefix, st.DataDirectory, st.CurrentSlot, title));
    main.hideTitleScreen();
    main.enablePageButtonOnTwentySlotScreens();
}

}  // namespace vesk
