// The load dialog, File > Save and the Save As dialog, driven through their
// controls over generated slots and scratch directories.
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/new_directory_form.h"
#include "app/save_as_form.h"
#include "app_fixture.h"
#include "data/sample_slot.h"
#include "data/slot_files.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::apptest {
namespace {

namespace fs = std::filesystem;

// A fresh directory under the system's temporary directory, removed afterwards.
class ScratchDir {
public:
    // mkdtemp replaces the trailing XXXXXX in place, and std::string::data() is writable, so the
    // created directory's name ends up in pattern.
    ScratchDir() {
        std::string pattern = (fs::temp_directory_path() / "vesk-dialogs-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing if removal fails.
        fs::remove_all(path_, ec);
    }
    // Copying is deleted so each directory is removed exactly once.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) {
    // trunc makes sure no tail of earlier, longer contents survives.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The table's raw bytes as a string, for comparison with files read from disk.
std::string bytesOf(const Table& t) {
    auto b = t.bytes();
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// Copies the eight data files of `slot` from the sample directory into dir,
// leaving out the file with stem `skipStem`.
void copySampleSlot(const std::string& dir, int slot, const std::string& skipStem = "") {
    // FileOrder lists every data kind. skipStem is matched as a file-name prefix; the tests pass
    // "tqs", whose absence is expected to report the ship data file.
    for (Kind k : FileOrder) {
        const fs::path from = dataFilePath(sampleDirectory().string(), k, slot);
        if (!skipStem.empty() && from.filename().string().starts_with(skipStem)) continue;
        // copy_file throws if the target exists, which cannot happen in a fresh scratch directory.
        fs::copy_file(from, fs::path(dir) / from.filename());
    }
}

class DialogsTest : public AppTest {
protected:
    // The main window is showing, so the dialogs can lose and regain the
    // activation to it.
    DialogsTest() { main().show(); }

    // Both dialogs are owned by the program; the tests only borrow references.
    TFNewDirectory& load() { return *program->FNewDirectory; }
    TFSaveAs& saveAs() { return *program->FSaveAs; }

    // File > Load / File > Save As with the program's data in `dir`.
    TFNewDirectory& openLoad(const std::string& dir) {
        // The dialog opens on the data directory, so setting it first chooses where browsing
        // starts.
        st.DataDirectory = dir;
        find<ui::MenuItem>("mLoad").click();
        EXPECT_TRUE(load().visible());
        return load();
    }
    TFSaveAs& openSaveAs(const std::string& dir) {
        st.DataDirectory = dir;
        find<ui::MenuItem>("SaveAs1").click();
        EXPECT_TRUE(saveAs().visible()) << "Save As is offered once a slot was loaded";
        return saveAs();
    }

    // The Image1 control being visible is taken as the title screen showing.
    bool titleScreenShowing() { return find<ui::Control>("Image1").visible(); }

    // Exactly one message is expected; the size check comes first so a missing message cannot
    // reach last().
    void expectMessage(const std::string& owner, const std::string& text, const std::string& caption) {
        ASSERT_EQ(messages().shown().size(), 1u);
        EXPECT_EQ(messages().last().owner, owner);
        EXPECT_EQ(messages().last().text, text);
        EXPECT_EQ(messages().last().caption, caption);
        EXPECT_EQ(messages().last().style, 0x10);
    }
};

TEST_F(DialogsTest, BothDialogsAreBuiltCentredOnTopAndHidden) {
    struct Case {
        SlotDialog* form;
        const char* caption;
        int width, height;
        ui::BorderStyle border;
        const char* goButton;
        bool cancelKey;  // Escape presses Cancel
    };
    // Both dialogs have Cancel (Button1) as the default button; only Save As also makes Escape
    // press it.
    const Case cases[] = {
        {&load(), "Load Campaign", 427, 274, ui::BorderStyle::Dialog, "bChangeDirectory", false},
        {&saveAs(), "Save File As", 547, 351, ui::BorderStyle::Sizeable, "bSaveAsNow", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        SlotDialog& f = *c.form;
        EXPECT_EQ(f.caption(), c.caption);
        EXPECT_EQ(f.clientWidth(), c.width);
        EXPECT_EQ(f.clientHeight(), c.height);
        EXPECT_EQ(f.borderStyle(), c.border);
        EXPECT_TRUE(f.alwaysOnTop());
        EXPECT_FALSE(f.visible());
        // The expected position centres the whole window, border included, on a 1920 by 1080
        // screen.
        EXPECT_EQ(f.left(), 1920 / 2 - f.width() / 2);
        EXPECT_EQ(f.top(), 1080 / 2 - f.height() / 2);
        // The drive box is linked to the directory list, so picking a drive changes that list.
        EXPECT_EQ(f.DriveBox.dirList(), &f.DirectoryBox);
        EXPECT_EQ(f.DriveBox.hint(), "Select drive here");
        EXPECT_EQ(f.DirectoryBox.hint(), "Select directory here by double clicking");
        EXPECT_EQ(f.Button1.caption(), "Cancel");
        EXPECT_EQ(f.Button1.hint(), "Click to cancel and stay in current directory");
        EXPECT_EQ(f.defaultButton(), &f.Button1);
        EXPECT_EQ(f.cancelButton(), c.cancelKey ? &f.Button1 : nullptr);
        EXPECT_TRUE(f.find<ui::Button>(c.goButton).visible());
        // Every control lies inside the client area.
        for (const ui::Control* control : f.controls()) {
            EXPECT_GE(control->left(), 0) << control->name();
            EXPECT_GE(control->top(), 0) << control->name();
            EXPECT_LE(control->left() + control->width(), c.width) << control->name();
            EXPECT_LE(control->top() + control->height(), c.height) << control->name();
        }
    }
    EXPECT_EQ(load().bChangeDirectory.caption(), "Load");
    EXPECT_EQ(load().bChangeDirectory.hint(), "Click to change directory");
    EXPECT_EQ(saveAs().bSaveAsNow.caption(), "Save Data Base in this Slot");
    EXPECT_EQ(saveAs().bSaveAsNow.hint(), "Open selected file");
    EXPECT_EQ(saveAs().Label2.caption(), "Using this comment:");
    // 35 characters matches the longest comment the slot titles keep.
    EXPECT_EQ(saveAs().Edit1.maxLength(), 35);
}

// The slot lists of both dialogs: list index = slot, titles from the first
// line of each comment file as a 35-byte line read leaves it.
TEST_F(DialogsTest, SlotListsShowTheFirstLineOfEachCommentFile) {
    ScratchDir dir;
    // A second directory, so the list can be seen rebuilt after browsing into it.
    const fs::path sub = fs::path(dir.path()) / "other";
    fs::create_directory(sub);
    const std::string longLine = "A title much longer than thirty-four characters";
    writeFile(commentFilePath(dir.path(), 1), "With a line end\nsecond line\n");
    writeFile(commentFilePath(dir.path(), 2), "Without a line end");
    // longLine has 47 characters; only the first 34 are expected in the list.
    writeFile(commentFilePath(dir.path(), 3), longLine + "\n");
    writeFile(commentFilePath(dir.path(), 5), "Title before\n");
    // Slot 200 is the last entry of the list.
    writeFile(commentFilePath(dir.path(), 200), "Last");
    // In the sub-directory slot 5's file is empty: it leaves the entry that
    // the previous directory gave.
    writeFile(commentFilePath(sub.string(), 5), "");
    // A comment file holding only a line end gives the entry "002 - \n".
    writeFile(commentFilePath(sub.string(), 2), "\n");
    // What cannot be read as a comment file there lists "none", not the
    // title of the directory before: a directory under slot 1's name, a
    // pipe under slot 6's (which no one will ever write).
    fs::create_directory(commentFilePath(sub.string(), 1));
    // The pipe is owner-only; ASSERT stops the test if the system refuses to create it.
    ASSERT_EQ(::mkfifo(commentFilePath(sub.string(), 6).c_str(), 0600), 0);

    struct Line {
        int slot;
        std::string inDir, inSub;
    };
    // Expected entries per slot in each directory; slots 4 and 6 have no file in the first
    // directory and read "none", and slot 5 keeps "Title before\n" in the sub-directory.
    const Line lines[] = {
        {1, "001 - With a line end\n", "001 - none"},
        {2, "002 - Without a line end", "002 - \n"},
        {3, "003 - " + longLine.substr(0, 34), "003 - none"},
        {4, "004 - none", "004 - none"},
        {5, "005 - Title before\n", "005 - Title before\n"},
        {6, "006 - none", "006 - none"},
        {200, "200 - Last", "200 - none"},
    };
    // Both dialogs share the SlotDialog parts, so the same steps run against each.
    for (SlotDialog* form : {static_cast<SlotDialog*>(&load()), static_cast<SlotDialog*>(&saveAs())}) {
        SCOPED_TRACE(form->name());
        st.DataDirectory = dir.path();
        form->show();
        ASSERT_EQ(form->DirectoryBox.directory(), dir.path());
        ASSERT_EQ(form->ListBox1.count(), 201);
        EXPECT_EQ(form->ListBox1.line(0), "");
        EXPECT_EQ(form->ListBox1.itemIndex(), 0);
        for (const Line& l : lines) EXPECT_EQ(form->ListBox1.line(l.slot), l.inDir) << l.slot;
        // The stored comment for slot 3 holds the 34 characters, not the full line.
        EXPECT_EQ(form->comments()[3].size(), 34u);

        // Entering the sub-directory by double click rebuilds the list.
        form->ListBox1.click(7);
        auto& tree = form->DirectoryBox;
        int subLine = -1;
        // Finds the directory list's line for the sub-directory by its path.
        for (int i = 0; i < tree.count(); ++i)
            if (tree.pathOf(i) == sub.string()) subLine = i;
        ASSERT_GE(subLine, 0);
        tree.doubleClick(subLine);
        EXPECT_EQ(tree.directory(), sub.string());
        EXPECT_EQ(form->ListBox1.itemIndex(), 0);
        for (const Line& l : lines) EXPECT_EQ(form->ListBox1.line(l.slot), l.inSub) << l.slot;

        // Choosing the drive the list is on keeps the directory and still
        // rebuilds the list.
        writeFile(commentFilePath(sub.string(), 4), "Written meanwhile");
        form->ListBox1.click(7);
        // Re-picks the drive already chosen.
        form->DriveBox.pick(form->DriveBox.itemIndex());
        EXPECT_EQ(tree.directory(), sub.string());
        EXPECT_EQ(form->ListBox1.itemIndex(), 0);
        EXPECT_EQ(form->ListBox1.line(4), "004 - Written meanwhile");
        // Removed so the next dialog's pass sees "none" for slot 4 in the sub-directory again.
        fs::remove(commentFilePath(sub.string(), 4));
        form->Button1.click();
        EXPECT_FALSE(form->visible());
    }
}

// Each activation, also coming back from the main window while the dialog
// is open, rebuilds the list; only opening the dialog moves the directory
// list back to the data directory.
TEST_F(DialogsTest, EveryActivationRebuildsTheListAndOpeningStartsAtTheDataDirectory) {
    ScratchDir dir;
    const fs::path sub = fs::path(dir.path()) / "elsewhere";
    fs::create_directory(sub);
    // Slot 0's title is what the Save As comment edit takes later.
    writeFile(commentFilePath(dir.path(), 0), "Slot zero title");
    writeFile(commentFilePath(dir.path(), 30), "Before");
    // Kept to check the directory list never changes the process's working directory.
    const fs::path cwd = fs::current_path();

    for (SlotDialog* form : {static_cast<SlotDialog*>(&load()), static_cast<SlotDialog*>(&saveAs())}) {
        SCOPED_TRACE(form->name());
        // Reset each pass, because the previous pass left "After" in this file.
        writeFile(commentFilePath(dir.path(), 30), "Before");
        st.DataDirectory = dir.path();
        form->show();
        form->ListBox1.click(30);
        // Activating the main window takes the activation from the dialog; showing it again gives
        // it back and rebuilds the list.
        program->app.activate(&main());
        writeFile(commentFilePath(dir.path(), 30), "After");
        form->show();
        EXPECT_EQ(form->ListBox1.line(30), "030 - After");
        EXPECT_EQ(form->ListBox1.itemIndex(), 0);

        // Browsing elsewhere survives a trip to the main window, not a new
        // opening of the dialog.
        form->DirectoryBox.setDirectory(sub.string());
        // Changing directory also rebuilds the list; slot 30 has no comment file in the
        // sub-directory.
        EXPECT_EQ(form->ListBox1.line(30), "030 - none");
        program->app.activate(&main());
        form->show();
        EXPECT_EQ(form->DirectoryBox.directory(), sub.string());
        // Cancel closes the dialog; opening it again starts at the data directory.
        form->Button1.click();
        form->show();
        EXPECT_EQ(form->DirectoryBox.directory(), dir.path());
        EXPECT_EQ(form->ListBox1.line(30), "030 - After");
        form->Button1.click();
    }
    EXPECT_EQ(fs::current_path(), cwd) << "the directory list leaves the process's directory alone";

    // Save As: the comment edit takes slot 0's title at every activation,
    // replacing what was typed, and a clicked slot's title.
    loadSlot(30);
    TFSaveAs& f = openSaveAs(dir.path());
    // The edit takes slot 0's title, not the title of any selected slot.
    EXPECT_EQ(f.Edit1.text(), "Slot zero title");
    f.ListBox1.click(30);
    EXPECT_EQ(f.Edit1.text(), "After");
    f.Edit1.userSetText("typed by the user");
    program->app.activate(&main());
    f.show();
    EXPECT_EQ(f.Edit1.text(), "Slot zero title");
    f.DirectoryBox.setDirectory(sub.string());
    // In the sub-directory slot 0 has no comment file, so the edit shows "none".
    EXPECT_EQ(f.Edit1.text(), "none");
}

TEST_F(DialogsTest, LoadingTheEmptyFirstLineIsRefusedAndTheDialogStaysOpen) {
    const std::string before = st.DataDirectory;
    TFNewDirectory& f = openLoad(sampleDirectory().string());
    // Nothing was clicked, so the selected line is 0, the empty first line.
    f.bChangeDirectory.click();
    expectMessage("FNewDirectory", "This slot not available!", "Load Error [99]");
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(st.DataDirectory, sampleDirectory().string());
    // CurrentSlot stays 0 and the title screen stays up: nothing was loaded.
    EXPECT_EQ(st.CurrentSlot, 0);
    EXPECT_TRUE(titleScreenShowing());
    EXPECT_FALSE(find<ui::MenuItem>("mSave").enabled());
}

TEST_F(DialogsTest, LoadingASlotShowsItsScenarioAndTheScreens) {
    const std::string dir = sampleDirectory().string();
    // Opening on the working directory, whose path appears in the caption followed by "/".
    TFNewDirectory& f = openLoad(fs::current_path().string());
    EXPECT_EQ(main().caption(), "Vesk Database Editor - " + fs::current_path().string() + "/");
    f.DirectoryBox.setDirectory(dir);
    EXPECT_EQ(f.ListBox1.line(30), "030 - Sample campaign thirty");
    f.ListBox1.click(30);
    f.bChangeDirectory.click();

    EXPECT_TRUE(messages().shown().empty());
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(st.DataDirectory, dir);
    EXPECT_EQ(st.CurrentSlot, 30);
    EXPECT_EQ(main().caption(), "Vesk: Database Editor - " + dir + "/Scenario 030 - Sample campaign thirty");
    for (const char* title : TFMain::TitleScreen) EXPECT_FALSE(find<ui::Control>(title).visible()) << title;
    EXPECT_TRUE(find<ui::Button>("bDevice").visible());
    EXPECT_TRUE(find<ui::Button>("bFindItem").visible());
    EXPECT_TRUE(find<ui::MenuItem>("mSave").enabled());
    EXPECT_TRUE(find<ui::MenuItem>("SaveAs1").enabled());
    // The ship table in memory must equal the ship file on disk byte for byte.
    EXPECT_EQ(readFile(dataFilePath(dir, Kind::Ship, 30)), bytesOf(st.db.table(Kind::Ship)));
}

TEST_F(DialogsTest, AFailedLoadPutsEverythingBackAndChangesNoTable) {
    ScratchDir dir;
    // Slot 30 without its ship file, so the load fails on that file.
    copySampleSlot(dir.path(), 30, "tqs");
    const std::string dirBefore = st.DataDirectory;
    // The snapshot shows that nothing is half-loaded after the failure.
    const auto tablesBefore = snapshot();

    TFNewDirectory& f = openLoad(dirBefore);
    const std::string captionBefore = main().caption();
    f.DirectoryBox.setDirectory(dir.path());
    f.ListBox1.click(30);
    f.bChangeDirectory.click();

    expectMessage("FNewDirectory", "Cannot open ship data file!", "File Error [10]");
    // Unlike the refused empty line, a failed load closes the dialog.
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(st.DataDirectory, dirBefore);
    EXPECT_EQ(st.CurrentSlot, 0);
    EXPECT_EQ(main().caption(), captionBefore);
    EXPECT_TRUE(snapshot() == tablesBefore);
    EXPECT_TRUE(titleScreenShowing());
    EXPECT_FALSE(find<ui::Button>("bDevice").visible());
    EXPECT_FALSE(find<ui::MenuItem>("mSave").enabled());
}

// A load over unsaved changes first asks whether to save them: Yes loads
// nothing and keeps the dialog open, No loads. Only a load that succeeded
// leaves nothing unsaved.
TEST_F(DialogsTest, LoadOverUnsavedChangesAsksFirst) {
    struct Case {
        const char* name;
        int answer;
        bool shipFileMissing;
        bool loaded, stillUnsaved, dialogOpen;
    };
    // Columns: answer to the question, whether the ship file is missing, then expected loaded,
    // still unsaved and dialog open.
    const Case cases[] = {
        {"yes: save first", ui::MessageResult::Yes, false, false, true, true},
        {"no: load", ui::MessageResult::No, false, true, false, false},
        {"no, and the load fails", ui::MessageResult::No, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        // A fresh directory each case with slot 31, without its ship file in the third case.
        copySampleSlot(dir.path(), 31, c.shipFileMissing ? "tqs" : "");
        loadSlot(30);
        // Editing a field after reloading slot 30 sets UnsavedChanges again for each case.
        find<ui::Edit>("d_Range").userSetText("123");
        ASSERT_TRUE(st.UnsavedChanges);
        // Cleared so shown()[0] is the question asked by this load.
        messages().clear();
        const auto edited = snapshot();

        TFNewDirectory& f = openLoad(dir.path());
        f.ListBox1.click(31);
        // The queued answer is returned by the question box.
        messages().pushAnswer(c.answer);
        f.bChangeDirectory.click();

        ASSERT_GE(messages().shown().size(), 1u);
        const auto& question = messages().shown()[0];
        EXPECT_EQ(question.owner, "FNewDirectory");
        EXPECT_EQ(question.text, "Data has changed since last save.  Save First?");
        EXPECT_EQ(question.caption, "WARNING!");
        EXPECT_EQ(question.style, 0x34);
        // A failing load adds its error message after the question.
        EXPECT_EQ(messages().shown().size(), c.shipFileMissing ? 2u : 1u);
        EXPECT_EQ(st.CurrentSlot, c.loaded ? 31 : 30);
        // The tables still match the edited snapshot exactly when nothing was loaded.
        EXPECT_EQ(snapshot() == edited, !c.loaded);
        EXPECT_EQ(st.UnsavedChanges, c.stillUnsaved);
        EXPECT_EQ(f.visible(), c.dialogOpen);
        // Closed if still open, so the next case opens the dialog fresh.
        if (f.visible()) f.Button1.click();
    }
}

// File > Save: official slots refused, the current slot rewritten, and a
// failed save keeps the changes marked so that closing still asks.
TEST_F(DialogsTest, FileSaveRewritesTheCurrentSlotAndClearsTheChangesOnlyOnSuccess) {
    struct Case {
        const char* name;
        int slot;
        const char* failingFile;  // stem whose write fails, or nullptr
        std::string message, caption, owner;
        bool cleared;
    };
    // Slot 25 is refused with nothing written; slot 30 succeeds; the third case fails writing the
    // ship file.
    const Case cases[] = {
        {"official slot", 25, nullptr, "You may not save in an official Korvel slot! [slots 0-25]", "Save Error [99]",
         "FSaveAs", false},
        {"success", 30, nullptr, "", "", "", true},
        {"failed write", 30, "tqs", "Cannot write to ship data file!", "File Error [11]", "FNewDirectory", false},
    };
    // Loaded once; each case then sets the directory, slot and change flag directly.
    loadSlot(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        // Every data file is prefilled with "old" so the test sees which ones were rewritten.
        for (Kind k : FileOrder) writeFile(dataFilePath(dir.path(), k, c.slot), "old");
        st.DataDirectory = dir.path();
        st.CurrentSlot = c.slot;
        st.UnsavedChanges = true;
        messages().clear();
        // The path to fail is set only when the case names a failing file; the empty string
        // matches no path.
        const std::string failing = c.failingFile ? dataFilePath(dir.path(), Kind::Ship, c.slot) : "";
        // The hook returns true for the write step and path that must fail.
        program->writeOptions.failAt = [&](WriteStep step, const std::string& path) {
            return step == WriteStep::Write && path == failing;
        };

        find<ui::MenuItem>("mSave").click();

        if (c.message.empty()) {
            EXPECT_TRUE(messages().shown().empty());
        } else {
            expectMessage(c.owner, c.message, c.caption);
        }
        EXPECT_EQ(st.UnsavedChanges, !c.cleared);
        for (Kind k : FileOrder) {
            const std::string path = dataFilePath(dir.path(), k, c.slot);
            // Files of a slot from 26 up are rewritten except the failing one; the other files of
            // the failed save are still expected rewritten.
            const bool rewritten = c.slot >= 26 && path != failing;
            EXPECT_EQ(readFile(path), rewritten ? bytesOf(st.db.table(k)) : "old") << path;
        }
        EXPECT_FALSE(fs::exists(commentFilePath(dir.path(), c.slot))) << "File > Save writes no comment";
    }
}

TEST_F(DialogsTest, SaveAsRefusesTheOfficialSlotsWhereverTheDialogPoints) {
    loadSlot(30);
    ScratchDir other;
    const std::string dirBefore = st.DataDirectory;
    // 0 and 25 are both ends of the refused range.
    for (int slot : {0, 25}) {
        SCOPED_TRACE(slot);
        messages().clear();
        TFSaveAs& f = openSaveAs(dirBefore);
        f.DirectoryBox.setDirectory(other.path());
        f.ListBox1.click(slot);
        f.bSaveAsNow.click();
        expectMessage("FSaveAs", "This slot not available! Save in slot higher than 25", "Save Error [99]");
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(st.DataDirectory, dirBefore);
        EXPECT_EQ(st.CurrentSlot, 30);
        // A refused save writes nothing into the chosen directory.
        EXPECT_TRUE(fs::is_empty(other.path()));
        f.Button1.click();
    }
}

TEST_F(DialogsTest, SaveAsWritesTheSlotAndItsCommentIntoTheChosenDirectory) {
    struct Case {
        std::string typed;
        std::string comment;  // the comment file's bytes
    };
    // Typed text and expected comment bytes: 40 x's are cut to 35, and an empty edit gives an
    // empty file.
    const Case cases[] = {
        {"My own campaign", "My own campaign"},
        {"", ""},
        {std::string(40, 'x'), std::string(35, 'x')},  // the edit takes 35 characters
    };
    loadSlot(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScratchDir other;
        // Clicking slot 26 puts this older title, line end included, into the edit.
        writeFile(commentFilePath(other.path(), 26), "An older title\n");
        st.UnsavedChanges = true;
        TFSaveAs& f = openSaveAs(sampleDirectory().string());
        f.DirectoryBox.setDirectory(other.path());
        f.ListBox1.click(26);
        EXPECT_EQ(f.Edit1.text(), "An older title\n");
        f.Edit1.userSetText(c.typed);
        f.bSaveAsNow.click();

        EXPECT_TRUE(messages().shown().empty());
        EXPECT_FALSE(f.visible());
        EXPECT_EQ(st.DataDirectory, other.path());
        EXPECT_EQ(st.CurrentSlot, 26);
        EXPECT_FALSE(st.UnsavedChanges);
        for (Kind k : FileOrder) EXPECT_EQ(readFile(dataFilePath(other.path(), k, 26)), bytesOf(st.db.table(k)));
        EXPECT_EQ(readFile(commentFilePath(other.path(), 26)), c.comment);
        // The caption is built from the directory, the three-digit slot and the comment.
        EXPECT_EQ(main().caption(), "Vesk Database Editor - " + other.path() + "/Scenario 026 - " + c.comment);
        EXPECT_FALSE(titleScreenShowing());
    }
    // The program now works on the new slot, and closing asks nothing.
    find<ui::MenuItem>("mExit").click();
    EXPECT_TRUE(program->app.terminated());
    EXPECT_TRUE(messages().shown().empty());
}

TEST_F(DialogsTest, SaveAsFailuresKeepTheOldFilesAndReportThem) {
    loadSlot(30);
    const std::string dirBefore = st.DataDirectory;
    struct Case {
        const char* name;
        std::string failingFile;  // file name in the chosen directory
        std::string message, caption, owner;
        bool saved;  // the data files were all written
    };
    // Both fail at the rename step: a failing comment file still leaves the data files saved,
    // while a failing pilot data file leaves nothing saved.
    const Case cases[] = {
        {"comment file", "scn027.cmt", "Error writing data file!", "File Error [12]", "FSaveAs", true},
        {"data file", "tqp027.dat", "Cannot write to pilot data file!", "File Error [13]", "FNewDirectory", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir other;
        // The old title must survive either failure.
        writeFile(commentFilePath(other.path(), 27), "Old title");
        const std::string failing = other.path() + "/" + c.failingFile;
        program->writeOptions.failAt = [&](WriteStep step, const std::string& path) {
            return step == WriteStep::Rename && path == failing;
        };
        messages().clear();
        st.DataDirectory = dirBefore;
        st.CurrentSlot = 30;
        st.UnsavedChanges = true;
        const std::string captionBefore = main().caption();

        TFSaveAs& f = openSaveAs(dirBefore);
        f.DirectoryBox.setDirectory(other.path());
        f.ListBox1.click(27);
        f.Edit1.userSetText("New title");
        f.bSaveAsNow.click();

        expectMessage(c.owner, c.message, c.caption);
        EXPECT_FALSE(f.visible());
        EXPECT_EQ(readFile(commentFilePath(other.path(), 27)), "Old title");
        // No temporary file is left beside the file that failed.
        EXPECT_FALSE(fs::exists(failing + ".tmp"));
        EXPECT_EQ(st.UnsavedChanges, !c.saved);
        // When the data files were saved, the program follows the new directory and slot even
        // though the comment failed.
        EXPECT_EQ(st.DataDirectory, c.saved ? other.path() : dirBefore);
        EXPECT_EQ(st.CurrentSlot, c.saved ? 27 : 30);
        EXPECT_EQ(main().caption(), c.saved ? "Vesk Database Editor - " + other.path() + "/Scenario 027 - New title"
                                            : captionBefore);
    }
}

// Renders both dialogs over a directory of generated slots, to be looked
// at. The files go where pngPath puts them.
TEST_F(DialogsTest, DialogsRenderToPng) {
    ScratchDir dir;
    // Generates complete slots 27 and 28 with their titles.
    ASSERT_TRUE(writeSampleSlot(dir.path(), 27, 27, "Generated slot twenty-seven"));
    ASSERT_TRUE(writeSampleSlot(dir.path(), 28, 28, "Generated slot twenty-eight"));
    // A CR LF title and an over-long title, to see how the list draws them.
    writeFile(commentFilePath(dir.path(), 29), "A title with a line end\r\nand more");
    writeFile(commentFilePath(dir.path(), 30), std::string(60, 'W'));
    // A sub-directory so the directory list has an entry to show.
    fs::create_directory(fs::path(dir.path()) / "campaigns");
    loadSlot(30);

    TFNewDirectory& l = openLoad(dir.path());
    l.ListBox1.click(27);
    const std::string loadPng = pngPath("load-dialog");
    ASSERT_TRUE(ui::renderToPng(l, loadPng));
    l.Button1.click();

    TFSaveAs& s = openSaveAs(dir.path());
    s.ListBox1.click(28);
    const std::string savePng = pngPath("save-as-dialog");
    ASSERT_TRUE(ui::renderToPng(s, savePng));
    // More than 1000 bytes is taken as a sign that an image was drawn.
    EXPECT_GT(fs::file_size(loadPng), 1000u);
    EXPECT_GT(fs::file_size(savePng), 1000u);
}

}  // namespace
}  // namespace vesk::apptest
