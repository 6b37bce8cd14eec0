// What the load and the Save As dialogs have in common: a drive box linked
// to a directory list, the list of slots 1 to 200 titled from their comment
// files, the Cancel button, centring at start, and running the load or the
// save on the directory and slot chosen.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/program.h"
#include "ui/ui.h"

namespace vesk {

// Slots 0 to 200; slots 0 to 25 hold the maker's own scenarios.
inline constexpr int SlotCount = 201;
inline constexpr int FirstUserSlot = 26;

// The title of every slot of a directory, taken from the first line of its
// comment file. An entry is what a C line read with a 35-byte buffer gives:
// at most 34 characters, with the line end kept when the line is shorter.
// A file without a single character leaves the entry as the previous read
// left it; a slot without a comment file, or whose comment file is not a
// readable file (a directory of that name), is titled "none".
class SlotComments {
public:
    static constexpr int LineBuffer = 35;

    // Rereads the 201 entries from the comment files of `directory`, opened
    // with `mode` ("rt" or "rb"; the same on POSIX systems).
    void read(const std::string& directory, const char* mode);

    const std::string& operator[](int slot) const { return entries_.at(static_cast<std::size_t>(slot)); }

private:
    std::array<std::string, SlotCount> entries_;
};

// "%.3d - %.35s": the slot list's line for a slot.
std::string slotListLine(int slot, const std::string& comment);
// The main window's caption once it works on `slot` of DataDirectory:
// prefix + directory + separator + "Scenario %.3d - %.35s".
std::string scenarioCaption(const std::string& prefix, const std::string& directory, int slot,
                            const std::string& title);

class SlotDialog : public ui::Form {
public:
    // Where the controls that both dialogs share sit.
    struct Layout {
        int clientWidth, clientHeight;
        ui::BorderStyle border;
        int treeWidth, treeHeight;  // directory list, below the drive box on the left
        int listLeft, listHeight;   // slot list, from the top on the right
        int cancelLeft, buttonTop;
    };

    Program& program;
    SharedState& st;

    ui::DriveComboBox& DriveBox;
    ui::DirectoryListBox& DirectoryBox;
    ui::ListBox& ListBox1;
    ui::Button& Button1;  // Cancel

    // The comment entries the slot list was last built from.
    const SlotComments& comments() const { return comments_; }
    // The slot chosen in the list (list index = slot), -1 for none.
    int selectedSlot() const { return ListBox1.itemIndex(); }

protected:
    SlotDialog(ui::Application& app, Program& program, std::string name, const Layout& layout,
               const char* commentMode);

    // Rereads the comment files of the directory shown and rebuilds the
    // slot list (an empty line for slot 0, then slots 1 to 200), with the
    // empty line selected.
    void fillSlotList();
    // Runs `operation` (LoadAllData or SaveAllData) with DataDirectory and
    // CurrentSlot set to the directory and slot chosen; when it fails, puts
    // both back as they were. Returns its result.
    bool runOnChosenSlot(const std::function<bool()>& operation);
    // The main window after a successful load or Save As: its caption names
    // the scenario, the title screen goes, and bPage is enabled on the
    // screens with twenty weapon slots.
    void showScenarioInMainWindow(const std::string& captionPrefix, const std::string& title);

private:
    const char* commentMode_;
    SlotComments comments_;
    bool movingToDataDirectory_ = false;
};

}  // namespace vesk
