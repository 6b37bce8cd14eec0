// Program start, the main window's start state, change tracking and the
// question before closing.
#include <filesystem>

#include "app/about_form.h"
#include "app_fixture.h"

namespace vesk::apptest {
namespace {

using MainFormTest = AppTest;

// The main window is centred in a 1920 by 1080 area, so a window 800 wide would get left = 960 -
// 400 = 560. The checks on DataDirectory depend on the test starting in the process's working
// directory.
TEST_F(MainFormTest, StartsOnTheTitleScreenWithFiveFormsAndTheSharedStateReset) {
    ui::Application& app = program->app;
    EXPECT_EQ(app.title(), "Vesk Edit");
    ASSERT_EQ(app.forms().size(), 5u);
    const char* names[] = {"FMain", "FAbout", "FNewDirectory", "FFind", "FSaveAs"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(app.forms()[std::size_t(i)]->name(), names[i]);
    EXPECT_EQ(app.mainForm(), &main());

    // The caption appends a separator to DataDirectory, so "/home/x" becomes "Vesk Database Editor
    // - /home/x/". The root "/" keeps its single slash, as checked below.
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(st.DataDirectory, cwd);
    EXPECT_EQ(main().caption(), "Vesk Database Editor - " + cwd + "/");
    st.DataDirectory = "/";
    EXPECT_EQ(main().directoryCaption(), "Vesk Database Editor - /") << "a root directory has its separator";
    // Restore the start value so that later checks and tests see the working directory again.
    st.DataDirectory = cwd;
    EXPECT_EQ(main().clientWidth(), 782);
    EXPECT_EQ(main().clientHeight(), 549);
    EXPECT_EQ(main().left(), 1920 / 2 - main().width() / 2);
    EXPECT_EQ(main().top(), 1080 / 2 - main().height() / 2);
    EXPECT_EQ(find<ui::Label>("Label101").caption(), "Tidefall");
    EXPECT_EQ(find<ui::Label>("Label98").caption(), "Calvora");
    EXPECT_EQ(find<ui::Label>("Label103").caption(), "Data Editor");
    // Only the title controls show at start. Screen panels and record buttons stay hidden until a
    // screen is chosen.
    for (const char* title : TFMain::TitleScreen) EXPECT_TRUE(find<ui::Control>(title).visible()) << title;
    for (const char* hidden : {"bDevice", "bClasses", "ListPanel", "DevicesPanel", "WeaponsPanel", "bCopy", "bFindItem"})
        EXPECT_FALSE(find<ui::Control>(hidden).visible()) << hidden;
    EXPECT_TRUE(find<ui::MenuItem>("mLoad").isAvailable());
    EXPECT_FALSE(find<ui::MenuItem>("mSave").enabled());
    EXPECT_FALSE(find<ui::MenuItem>("SaveAs1").enabled());
    EXPECT_FALSE(find<ui::MenuItem>("mSort").visible());
    EXPECT_FALSE(find<ui::MenuItem>("Update1").enabled());
    // The shared state starts reset: no air group chosen (-1), device 0, weapons page 1, screen 0
    // and nothing unsaved.
    EXPECT_EQ(st.AirGroupSelection, -1);
    EXPECT_EQ(st.DeviceSelection, 0);
    EXPECT_EQ(st.WeaponsPage, 1);
    EXPECT_FALSE(st.UnsavedChanges);
    EXPECT_EQ(st.CurrentScreen, 0);
}

TEST_F(MainFormTest, ClosingAsksOnlyWhenThereAreUnsavedChanges) {
    struct Case {
        bool unsaved;
        int answer;  // 0: no question expected
        bool closes;
    };
    // With nothing unsaved, Exit closes without asking. With changes, Yes keeps the program open
    // and No lets it close.
    const Case cases[] = {{false, 0, true}, {true, ui::MessageResult::Yes, false}, {true, ui::MessageResult::No, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "unsaved " << c.unsaved << " answer " << c.answer);
        // Each case builds a fresh Program on the same shared state, so a termination from the
        // previous case cannot carry over.
        program.reset();
        program = std::make_unique<Program>(st);
        main().show();
        st.UnsavedChanges = c.unsaved;
        // The answer is queued before the click so the warning box returns it instead of waiting
        // for a user.
        if (c.answer) messages().pushAnswer(c.answer);
        find<ui::MenuItem>("mExit").click();
        EXPECT_EQ(program->app.terminated(), c.closes);
        if (c.answer) {
            ASSERT_EQ(messages().shown().size(), 1u);
            EXPECT_EQ(messages().last().text, "Data has changed since last save.  Save First?");
            EXPECT_EQ(messages().last().caption, "WARNING!");
            EXPECT_EQ(messages().last().style, 0x34);
            EXPECT_EQ(messages().last().owner, "FMain");
            // Even after Yes the flag keeps its value, because the question itself writes no data.
            EXPECT_EQ(st.UnsavedChanges, c.unsaved) << "nothing is saved by the question";
        } else {
            EXPECT_TRUE(messages().shown().empty());
        }
    }
}

// Typing in the number box only moves the selection. Field edits and combo lists count as changes
// whether or not a value differs.
TEST_F(MainFormTest, KeyPressesInFieldEditsAndOpeningListsMarkChangesButTheNumberBoxDoesNot) {
    loadSlot();
    st.UnsavedChanges = false;
    find<ui::Edit>("ListBoxText").type("5");
    EXPECT_FALSE(st.UnsavedChanges);

    // A key that leaves the value as it was still counts as a change.
    const std::string range = find<ui::Edit>("d_Range").text();
    find<ui::Edit>("d_Range").userSetText(range);
    EXPECT_TRUE(st.UnsavedChanges);

    st.UnsavedChanges = false;
    // Only opening and closing the list, with no item picked, is enough to mark a change.
    find<ui::ComboBox>("d_Type").openList();
    find<ui::ComboBox>("d_Type").closeList();
    EXPECT_TRUE(st.UnsavedChanges);
}

// The About menu item shows a separate always-on-top form, and its own button hides that form
// without ending the application.
TEST_F(MainFormTest, AboutBoxShowsAndCloses) {
    find<ui::MenuItem>("About1").click();
    auto& about = *program->FAbout;
    EXPECT_TRUE(about.visible());
    EXPECT_EQ(about.caption(), "About Vesk Editor");
    EXPECT_TRUE(about.alwaysOnTop());
    about.find<ui::Button>("bAboutClose").click();
    EXPECT_FALSE(about.visible());
    EXPECT_FALSE(program->app.terminated());
}

}  // namespace
}  // namespace vesk::apptest
