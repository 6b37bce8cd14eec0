// The event rules of the control layer, one row per rule: what a program
// write or a user action raises, in which order.
#include <gtest/gtest.h>

#include <functional>

#include "ui/ui_fixture.h"

namespace vesk::ui::test {
namespace {

// Fresh application and form for each row; the form reference is initialised after app and log
// because members initialise in declaration order.
struct Rig {
    Application app;
    Log log;
    // The form writes its event lines into log, which is what each row's expected entries are
    // compared with.
    LoggedForm& form = app.createForm<LoggedForm>(log);
};

// One row of the table: setup runs unlogged, act is logged and compared with expected entry for
// entry, and check inspects state the log cannot show.
struct Case {
    const char* name;
    std::function<void(Rig&)> setup;  // its events are not logged
    std::function<void(Rig&)> act;
    Log expected;
    // Null by default so rows without extra checks can leave it out; the test tests it before
    // calling.
    std::function<void(Rig&)> check = nullptr;
};

void nothing(Rig&) {}
// Focusing in setup means the act's log starts without an "edit.enter" entry.
void focusEdit(Rig& r) { r.form.edit.focus(); }

// Entries read control.event, with a value after the colon: keypresses carry the character (BS and
// CR for backspace and return), key-ups a numeric key code, such as 65 after typing a and 88 after
// x.
const Case kCases[] = {
    // Program writes.
    {"EditSetSameTextIsSilent", [](Rig& r) { r.form.edit.setText("12"); },
     [](Rig& r) { r.form.edit.setText("12"); }, {}},
    {"EditSetNewTextChanges", nothing, [](Rig& r) { r.form.edit.setText("12"); }, {"edit.change:12"}},
    {"EditSetTextIgnoresMaxLength", nothing, [](Rig& r) { r.form.edit.setText("123456"); },
     {"edit.change:123456"}},
    {"ComboSetIndexIsSilent", nothing, [](Rig& r) { r.form.combo.setItemIndex(2); }, {},
     [](Rig& r) { EXPECT_EQ(r.form.combo.text(), "gamma"); }},
    {"ComboIndexWithoutItemShowsNothing", nothing, [](Rig& r) { r.form.combo.setItemIndex(40); }, {},
     [](Rig& r) { EXPECT_EQ(r.form.combo.itemIndex(), -1); }},
    {"ListSetIndexIsSilent", nothing, [](Rig& r) { r.form.list.setItemIndex(4); }, {}},
    {"RadioCheckUncheckedClicksAndUnchecksSiblings", nothing, [](Rig& r) { r.form.r2.setChecked(true); },
     {"r2.click"},
     [](Rig& r) {
         // r1 starts checked (setting it again is silent in a later row), so checking r2 on the
         // same parent cleared it.
         EXPECT_FALSE(r.form.r1.checked());
         EXPECT_FALSE(r.form.r3.checked()) << "another parent is another group";
     }},
    {"RadioCheckCheckedIsSilent", nothing, [](Rig& r) { r.form.r1.setChecked(true); }, {}},
    {"RadioOtherGroupKeepsSiblings", nothing, [](Rig& r) { r.form.r3.setChecked(true); }, {"r3.click"},
     [](Rig& r) { EXPECT_TRUE(r.form.r1.checked()); }},

    // User actions.
    {"RadioUserClickEntersThenClicks", nothing, [](Rig& r) { r.form.r2.click(); }, {"r2.enter", "r2.click"}},
    {"RadioUserClickOnCheckedOnlyEnters", nothing, [](Rig& r) { r.form.r1.click(); }, {"r1.enter"}},
    {"ComboPickSameItemStillChanges", [](Rig& r) { r.form.combo.setItemIndex(1); },
     [](Rig& r) { r.form.combo.pick(1); }, {"combo.enter", "combo.change:beta"}},
    {"ComboOpenAndCloseOnlyDropsDown", nothing,
     [](Rig& r) {
         // Opening logs enter and dropdown; closing without a pick raises no change and leaves no
         // selection.
         r.form.combo.openList();
         r.form.combo.closeList();
     },
     {"combo.enter", "combo.dropdown"}, [](Rig& r) { EXPECT_EQ(r.form.combo.itemIndex(), -1); }},
    {"ComboArrowOnClosedListChangesWithoutDropDown", [](Rig& r) { r.form.combo.focus(); },
     [](Rig& r) { r.form.combo.pressKey(Key::Down); }, {"combo.change:alpha"}},
    {"TypedCharacterPressesChangesReleases", nothing, [](Rig& r) { r.form.other.type("a"); },
     {"other.enter", "other.keypress:a", "other.change:a", "other.keyup:65"}},
    {"NonCharacterKeysOnlyRelease", [](Rig& r) { r.form.other.setText("ab"); },
     [](Rig& r) {
         // End, Left and Shift are not characters, so each logs only a key-up; End puts the cursor
         // at 2 in "ab" and Left moves it to 1.
         r.form.other.focus();
         r.form.other.pressKey(Key::End);
         r.form.other.pressKey(Key::Left);
         r.form.other.pressKey(Key::Shift);
     },
     {"other.enter", "other.keyup:35", "other.keyup:37", "other.keyup:16"},
     [](Rig& r) { EXPECT_EQ(r.form.other.cursor(), 1); }},
    {"DeleteChangesWithoutKeyPress", [](Rig& r) { r.form.other.setText("ab"); },
     [](Rig& r) {
         // Home puts the cursor at 0, so Delete removes the a and the change shows "b", with no
         // keypress before it.
         r.form.other.focus();
         r.form.other.pressKey(Key::Home);
         r.form.other.pressKey(Key::Delete);
     },
     {"other.enter", "other.keyup:36", "other.change:b", "other.keyup:46"}},
    {"BackspaceIsACharacter", [](Rig& r) { r.form.other.setText("ab"); },
     [](Rig& r) {
         // Backspace at the end of "ab" removes b; unlike Delete it logs a "BS" keypress before
         // the change to "a".
         r.form.other.focus();
         r.form.other.pressKey(Key::End);
         r.form.other.pressKey(Key::Backspace);
     },
     {"other.enter", "other.keyup:35", "other.keypress:BS", "other.change:a", "other.keyup:8"}},
    {"EnterWithoutDefaultButtonIsACharacter", focusEdit, [](Rig& r) { r.form.edit.pressKey(Key::Enter); },
     {"edit.keypress:CR", "edit.keyup:13"}},
    {"EnterWithDefaultButtonPressesIt",
     [](Rig& r) {
         // With a default button, Enter clicks it instead of producing a CR keypress, while edit
         // still receives key-up 13.
         r.form.button.setDefault(true);
         focusEdit(r);
     },
     [](Rig& r) { r.form.pressEnter(); }, {"button.click", "edit.keyup:13"},
     [](Rig& r) { EXPECT_EQ(r.form.activeControl(), &r.form.edit) << "the default button takes no focus"; }},
    {"EscapePressesCancelButton", [](Rig& r) { r.form.button.setCancel(true); },
     [](Rig& r) { r.form.pressEscape(); }, {"button.click"}},
    {"TypingStopsAtMaxLength", nothing, [](Rig& r) { r.form.edit.type("abcd"); },
     {"edit.enter", "edit.keypress:a", "edit.change:a", "edit.keyup:65", "edit.keypress:b", "edit.change:ab",
      "edit.keyup:66", "edit.keypress:c", "edit.change:abc", "edit.keyup:67", "edit.keypress:d",
      "edit.keyup:68"},
     [](Rig& r) { EXPECT_EQ(r.form.edit.text(), "abc"); }},
    {"TypingOverSelectionMayExceedNothing", [](Rig& r) { r.form.edit.setText("abc"); },
     [](Rig& r) { r.form.edit.type("x"); },  // entering selects all, so x replaces abc
     {"edit.enter", "edit.keypress:x", "edit.change:x", "edit.keyup:88"}},
    {"KeyPressHandlerCanReplaceAndCancel",
     [](Rig& r) {
         // The character comes by reference: writing another one substitutes it and writing 0
         // drops it, so a enters as b and x enters nothing, raising no change but still its
         // key-up.
         r.form.other.onKeyPress = [&r](Component*, char& k) {
             r.log.push_back("other.keypress:" + std::string(1, k));
             k = k == 'a' ? 'b' : k == 'x' ? 0 : k;
         };
     },
     [](Rig& r) { r.form.other.type("ax"); },
     {"other.enter", "other.keypress:a", "other.change:b", "other.keyup:65", "other.keypress:x", "other.keyup:88"}},
    {"ChangeHandlerMayReenter",
     [](Rig& r) {
         // Clamps its own box like the number box does: the rewrite runs
         // the handler again before the first run ends.
         r.form.other.onChange = [&r](Component*) {
             // Setting "1500" runs this handler, whose rewrite to "99" runs it again before it
             // returns; the inner run logs change:99 and end:99, and since "99" has two characters
             // it stops there. The outer run then logs end:99 because it reads the text after the
             // rewrite.
             r.log.push_back("change:" + r.form.other.text());
             if (r.form.other.text().size() > 2) r.form.other.setText("99");
             r.log.push_back("end:" + r.form.other.text());
         };
     },
     [](Rig& r) { r.form.other.setText("1500"); }, {"change:1500", "change:99", "end:99", "end:99"}},
    {"ExitWhenFocusMovesInTheForm", focusEdit, [](Rig& r) { r.form.other.focus(); }, {"edit.exit", "other.enter"}},
    {"NoExitWhenAnotherWindowActivates",
     [](Rig& r) {
         r.form.show();
         focusEdit(r);
     },
     [](Rig& r) {
         // Switching windows only deactivates and activates forms: no edit.exit is logged, and
         // edit stays the active control.
         auto& dialog = r.app.createForm<LoggedForm>(r.log, "Dialog");
         dialog.show();
         r.form.show();
     },
     {"Dialog.show", "Logged.deactivate", "edit.enter", "Dialog.activate", "Dialog.deactivate",
      "Logged.activate"},
     [](Rig& r) { EXPECT_EQ(r.form.activeControl(), &r.form.edit); }},
    {"TabMovesFocusInCreationOrder", focusEdit,
     [](Rig& r) {
         // Tab moves from edit to other, the next in creation order; stepping backward from other
         // returns to edit.
         r.form.edit.pressKey(Key::Tab);  // the key-up reaches the new control
         r.form.selectNext(&r.form.other, false);
     },
     {"edit.exit", "other.enter", "other.keyup:9", "other.exit", "edit.enter"}},
    {"ButtonClickTakesFocusFirst", focusEdit, [](Rig& r) { r.form.button.click(); },
     {"edit.exit", "button.enter", "button.click"}},
    {"HiddenOrDisabledControlsIgnoreTheUser",
     [](Rig& r) {
         // Hiding the panel hides r2 on it and the button is disabled, so neither click logs
         // anything and r2 stays unchecked.
         r.form.panel.hide();
         r.form.button.setEnabled(false);
     },
     [](Rig& r) {
         r.form.r2.click();
         r.form.button.click();
     },
     {}, [](Rig& r) { EXPECT_FALSE(r.form.r2.checked()); }},
    {"MenuClickOnlyWhenAvailable", nothing,
     [](Rig& r) {
         // The first two clicks raise nothing; only mOpen's click is logged.
         r.form.mDisabled.click();
         r.form.mHiddenChild.click();
         r.form.mOpen.click();
     },
     {"mOpen.click"}},
    {"ListClickSelectsAndClicksEvenTheSameLine", nothing,
     [](Rig& r) {
         // The same line clicked twice logs two clicks, but enter only once, because focus is
         // already on the list.
         r.form.list.click(3);
         r.form.list.click(3);
     },
     {"list.enter", "list.click:3", "list.click:3"}},
    {"ListArrowsClickOnlyWhenTheSelectionMoves", [](Rig& r) { r.form.list.focus(); },
     [](Rig& r) {
         r.form.list.pressKey(Key::Down);  // none selected: first line
         r.form.list.pressKey(Key::Up);    // already at the top
         r.form.list.pressKey(Key::End);
         r.form.list.pressKey(Key::Down);  // already at the bottom
         r.form.list.pressKey(Key::PageUp);
     },
     // 70 pixels of 13-pixel lines: 5 visible, a page moves by 4.
     {"list.click:0", "list.click:9", "list.click:5"}},
    {"ListDoubleClickClicksFirst", nothing, [](Rig& r) { r.form.list.doubleClick(2); },
     {"list.enter", "list.click:2", "list.dblclick"}},
};

// gtest finds PrintTo through argument-dependent lookup; printing the name keeps failure messages
// readable instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EventRules : public ::testing::TestWithParam<Case> {};

// Clearing the log after setup means only the act's events are compared.
TEST_P(EventRules, RaisesExactlyTheseEvents) {
    const Case& c = GetParam();
    Rig rig;
    c.setup(rig);
    rig.log.clear();
    c.act(rig);
    EXPECT_EQ(rig.log, c.expected);
    if (c.check) c.check(rig);
}

// Test names come from each row's name, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Controls, EventRules, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vesk::ui::test
