// Forms, the application object, lookup by name, shared item lists and the
// message service.
#include <gtest/gtest.h>

#include "ui/ui_fixture.h"

namespace vesk::ui::test {
namespace {

// Main is created first and so becomes the main form; boxes is the headless message service that
// records each box and hands out scripted answers.
struct Rig {
    Application app;
    Log log;
    LoggedForm& main = app.createForm<LoggedForm>(log, "Main");
    LoggedForm& dialog = app.createForm<LoggedForm>(log, "Dialog");
    // The pointer is dereferenced without a check, so the rig depends on the application having a
    // headless message service.
    HeadlessMessageService& boxes = *app.headlessMessages();
};

// Probe adds its edit and sets onCreate inside its constructor; seen becomes "e" only if onCreate
// runs after construction, when find can see the edit. The second Probe leaves the first as main
// form.
TEST(Application, FirstFormIsMainAndCreateRunsAfterControlsExist) {
    struct Probe : Form {
        Probe(Application& app, std::string& seen) : Form(app, "Probe") {
            add<Edit>(nullptr, "e", 0, 0, 10, 10);
            onCreate = [this, &seen](Component*) { seen = find<Edit>("e").name(); };
        }
    };
    Application app;
    std::string seen;
    Probe& probe = app.createForm<Probe>(seen);
    app.createForm<Probe>(seen);
    EXPECT_EQ(app.mainForm(), &probe);
    EXPECT_EQ(seen, "e");
    EXPECT_EQ(app.forms().size(), 2u);
}

// onCloseQuery can veto: with allow false, close returns false and the form stays visible; once
// allowed, closing the main form also terminates the application.
TEST(Application, ClosingMainFormAsksAndMayBeRefused) {
    Rig r;
    r.main.show();
    bool allow = false;
    r.main.onCloseQuery = [&](Component*, bool& canClose) { canClose = allow; };
    EXPECT_FALSE(r.main.close());
    EXPECT_TRUE(r.main.visible());
    EXPECT_FALSE(r.app.terminated());
    allow = true;
    EXPECT_TRUE(r.main.close());
    EXPECT_FALSE(r.main.visible());
    EXPECT_TRUE(r.app.terminated());
}

TEST(Application, ClosingADialogHidesItAndReactivatesMain) {
    Rig r;
    r.main.show();
    r.dialog.show();
    r.log.clear();
    EXPECT_TRUE(r.dialog.close());
    EXPECT_FALSE(r.dialog.visible());
    EXPECT_FALSE(r.app.terminated());
    // Closing the dialog deactivates it before Main is activated again.
    EXPECT_EQ(r.log, (Log{"Dialog.deactivate", "Main.activate"}));
    // Showing it again shows and activates it; showing it while it is open
    // only activates it again.
    r.log.clear();
    r.dialog.show();
    r.main.show();
    r.dialog.show();
    // Trace: the hidden Dialog logs show, Main.deactivate, Dialog.activate; showing Main swaps
    // activation; showing Dialog again swaps it back with no second Dialog.show.
    EXPECT_EQ(r.log, (Log{"Dialog.show", "Main.deactivate", "Dialog.activate", "Dialog.deactivate",
                          "Main.activate", "Main.deactivate", "Dialog.activate"}));
}

TEST(Application, RunShowsMainFormAndRunsTheLoop) {
    Rig r;
    bool looped = false;
    // visible is checked from inside the loop, proving run shows the main form before starting it;
    // run returns 0 once the loop returns.
    r.app.setEventLoop([&] {
        looped = true;
        EXPECT_TRUE(r.main.visible());
    });
    EXPECT_EQ(r.app.run(), 0);
    EXPECT_TRUE(looped);
}

TEST(Application, ExceptionBoxShowsMessageUnderTitle) {
    Rig r;
    r.app.setTitle("Vesk Edit");
    // The box takes its text from what() and its caption from the application title; 0x10 is also
    // the style of the error boxes in the message-service test.
    r.app.showException(std::runtime_error("boom"));
    const auto& box = r.boxes.last();
    EXPECT_EQ(box.text, "boom");
    EXPECT_EQ(box.caption, "Vesk Edit");
    EXPECT_EQ(box.style, 0x10);
}

// find throws ControlNotFound both for an unknown name and for a name whose control has another
// type; tryFind returns null instead, and adding a second control named edit throws logic_error.
TEST(Form, FindFailsLoudlyOnTyposAndWrongTypes) {
    Rig r;
    EXPECT_EQ(&r.main.find<Edit>("edit"), &r.main.edit);
    EXPECT_EQ(&r.main.find<MenuItem>("mOpen"), &r.main.mOpen);
    EXPECT_THROW(r.main.find<Edit>("edti"), ControlNotFound);
    EXPECT_THROW(r.main.find<ComboBox>("edit"), ControlNotFound);
    EXPECT_EQ(r.main.tryFind<Edit>("edti"), nullptr);
    EXPECT_THROW(r.main.add<Edit>(nullptr, "edit", 0, 0, 1, 1), std::logic_error);
}

// visible reports the control's own flag, while isShowing also needs its parents shown; a control
// that is not showing cannot take focus, and a disabled parent makes it unfocusable.
TEST(Form, VisibilityAndEnabledFollowParents) {
    Rig r;
    EXPECT_TRUE(r.main.r1.isShowing());
    r.main.panel.hide();
    EXPECT_TRUE(r.main.r1.visible());
    EXPECT_FALSE(r.main.r1.isShowing());
    EXPECT_FALSE(r.main.r1.focus());
    r.main.panel.show();
    r.main.panel.setEnabled(false);
    EXPECT_FALSE(r.main.r1.canFocus());
}

TEST(Form, FirstActivationFocusesFirstFocusableControl) {
    Rig r;
    // First activation skips the hidden edit and focuses other, the next control in creation
    // order.
    r.main.edit.hide();
    r.main.show();
    EXPECT_EQ(r.main.activeControl(), &r.main.other);
}

TEST(Form, AGroupGivenATabOrderIsWalkedInThePlacesItHeld) {
    Rig r;
    LoggedForm& f = r.main;
    // Created: edit, other, combo, list, r1, r2 (on the panel), r3, button.
    f.setTabOrder({&f.combo, &f.edit, &f.other});
    auto walk = [&](bool forward) {
        std::vector<std::string> names;
        f.button.focus();
        for (int i = 0; i < 8; ++i) {
            // Each step moves from the active control, so eight steps from button, the last
            // control, visit all eight and wrap back to button.
            f.selectNext(f.activeControl(), forward);
            names.push_back(f.activeControl()->name());
        }
        return names;
    };
    EXPECT_EQ(walk(true), (std::vector<std::string>{"combo", "edit", "other", "list", "r1", "r2", "r3", "button"}));
    EXPECT_EQ(walk(false), (std::vector<std::string>{"r3", "r2", "r1", "list", "other", "edit", "combo", "button"}));
    r.dialog.setTabOrder({&r.dialog.other, &r.dialog.edit});
    r.dialog.show();
    EXPECT_EQ(r.dialog.activeControl(), &r.dialog.other) << "the first activation focuses the first in tab order";

    // A control from another form and a control listed twice are both rejected.
    EXPECT_THROW(f.setTabOrder({&f.edit, &r.dialog.other}), std::logic_error);
    EXPECT_THROW(f.setTabOrder({&f.edit, &f.other, &f.edit}), std::logic_error);
}

TEST(Form, OuterSizeAddsFrameCaptionAndMenu) {
    Application app;
    Form& f = app.createForm<Form>("F");
    f.setClientSize(782, 549);
    f.setBorderStyle(BorderStyle::Single);
    EXPECT_EQ(f.width(), 782 + 2 * Form::kFrameWidth);
    EXPECT_EQ(f.height(), 549 + 2 * Form::kFrameWidth + Form::kCaptionHeight);
    f.mainMenu().add("mFile", "&File");
    // Adding the first menu item adds the menu bar's height to the outer height; the client size
    // stays 782 by 549.
    EXPECT_EQ(f.height(), 549 + 2 * Form::kFrameWidth + Form::kCaptionHeight + Form::kMenuHeight);
}

// Counts what a renderer would hear.
struct CountingListener : ItemList::Listener {
    int resets = 0, appends = 0, replaces = 0;
    // Reset and Appended are counted on their own; every other kind is counted as a replace.
    void itemsChanged(ItemList&, ItemList::ChangeKind kind, int, int) override {
        (kind == ItemList::ChangeKind::Reset ? resets : kind == ItemList::ChangeKind::Appended ? appends : replaces)++;
    }
};

// Between beginUpdate and endUpdate the clear and 20000 adds reach the listener as one Reset and
// no appends.
TEST(ItemList, BatchRefillNotifiesOnce) {
    Rig r;
    CountingListener counter;
    r.main.list.lines().addListener(&counter);
    r.main.list.setItemIndex(4);
    r.main.list.beginUpdate();
    r.main.list.clear();
    for (int i = 0; i < 20000; ++i) r.main.list.add("row " + std::to_string(i));
    r.main.list.endUpdate();
    EXPECT_EQ(counter.resets, 1);
    EXPECT_EQ(counter.appends, 0);
    EXPECT_EQ(r.main.list.count(), 20000);
    EXPECT_EQ(r.main.list.itemIndex(), -1) << "clearing drops the selection";

    r.main.list.setItemIndex(7);
    r.main.list.setLine(7, "renamed");
    EXPECT_EQ(counter.replaces, 1);
    EXPECT_EQ(r.main.list.itemIndex(), 7) << "replacing a line keeps the selection";
    // counter is destroyed before the rig, so it is removed while the list still exists.
    r.main.list.lines().removeListener(&counter);
}

// Both combos share one ItemList, so a set on it shows through a's text; b.clear gives b its own
// list, and a.add copies before appending, leaving devices at three items and a's index at 1.
TEST(ItemList, SharedListServesManyCombosUntilOneRefillsItself) {
    Rig r;
    auto devices = std::make_shared<ItemList>(std::vector<std::string>{"000 - None", "001- Gun", "002- Torpedo"});
    ComboBox& a = r.main.add<ComboBox>(nullptr, "a", 0, 0, 10, 10);
    ComboBox& b = r.main.add<ComboBox>(nullptr, "b", 0, 0, 10, 10);
    a.setItems(devices);
    b.setItems(devices);
    a.setItemIndex(1);
    b.setItemIndex(2);
    EXPECT_EQ(a.items(), b.items());
    devices->set(1, "001- Cannon");
    EXPECT_EQ(a.text(), "001- Cannon");

    // A combo filling its own items leaves the shared list and the others alone.
    b.clear();
    b.add("only");
    EXPECT_EQ(b.count(), 1);
    EXPECT_EQ(b.itemIndex(), -1);
    EXPECT_EQ(devices->count(), 3);
    EXPECT_EQ(a.count(), 3);
    a.add("003- Mine");
    EXPECT_EQ(a.count(), 4);
    EXPECT_EQ(devices->count(), 3) << "adding to a shared list copies it first";
    EXPECT_EQ(a.itemIndex(), 1);
}

TEST(MessageService, OkBoxesAnswerThemselvesQuestionsNeedAScript) {
    Rig r;
    // A 0x10 box answers Ok by itself; a 0x34 box needs a queued answer and throws
    // UnscriptedMessage when none is queued.
    EXPECT_EQ(r.main.messageBox("This slot not available!", "Load Error [99]", 0x10), MessageResult::Ok);
    EXPECT_THROW(r.main.messageBox("Save First?", "WARNING!", 0x34), UnscriptedMessage);
    r.boxes.answerYes();
    r.boxes.answerNo();
    // Queued answers are used in order by question boxes only: Yes goes to the dialog, the OK box
    // between takes none, and No goes to the next question.
    EXPECT_EQ(r.dialog.messageBox("Save First?", "WARNING!", 0x34), MessageResult::Yes);
    EXPECT_EQ(r.main.messageBox("error", "File Error [4]", 0x10), MessageResult::Ok) << "an OK box skips a Yes/No answer";
    EXPECT_EQ(r.main.messageBox("Save First?", "WARNING!", 0x34), MessageResult::No);
    r.boxes.pushAnswer(MessageResult::Ok);
    // A queued Ok does not answer a 0x34 box, so this still throws.
    EXPECT_THROW(r.main.messageBox("Save First?", "WARNING!", 0x34), UnscriptedMessage);

    // Boxes that threw are recorded too: six in all, the dialog's Yes at index 2.
    ASSERT_EQ(r.boxes.shown().size(), 6u);
    EXPECT_EQ(r.boxes.shown()[2].owner, "Dialog");
    EXPECT_EQ(r.boxes.shown()[2].caption, "WARNING!");
    EXPECT_EQ(r.boxes.shown()[2].result, MessageResult::Yes);
    EXPECT_EQ(r.boxes.shown()[0].style, 0x10);
}

// Observers hear program changes; without one nothing is called.
struct RecordingObserver : Observer {
    std::vector<std::pair<std::string, Change>> seen;
    void changed(Component& c, Change what) override { seen.emplace_back(c.name(), what); }
};

// Writing the value a component already holds notifies nothing; text, enabled, item index and
// bounds changes each notify once, in call order.
TEST(Observer, HearsDisplayedPropertyChangesOnly) {
    Rig r;
    RecordingObserver obs;
    r.main.edit.setObserver(&obs);
    r.main.combo.setObserver(&obs);
    r.main.edit.setText("1");
    r.main.edit.setText("1");
    r.main.edit.setEnabled(false);
    r.main.combo.setItemIndex(1);
    r.main.combo.setItemIndex(1);
    r.main.edit.setBounds(1, 2, 3, 4);
    EXPECT_EQ(obs.seen, (std::vector<std::pair<std::string, Change>>{{"edit", Change::Text},
                                                                      {"edit", Change::Enabled},
                                                                      {"combo", Change::ItemIndex},
                                                                      {"edit", Change::Geometry}}));
}

}  // namespace
}  // namespace vesk::ui::test
