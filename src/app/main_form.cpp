/*
 * Builds the whole main window in code, binds each control's events to TFMain handlers, and passes
 * most events on to the current screen, found by st.CurrentScreen among screens_. The constructor
 * runs buildControls before any shared control is looked up, then makes the weapon slots and one
 * Screen per screenTable() entry, each given this form as its host. Handlers that react to edits
 * return early while displaying() is true, so a screen writing its own controls while it shows a
 * record is not taken for user input. CreateMain resets the shared state at start; afterLoad and
 * ClickScreenButton bring up the list and record panels.
 */
#include "app/main_form.h"

#include <filesystem>

#include "app/about_form.h"
#include "app/title_picture.h"
#include "screens/screen.h"
#include "screens/screen_table.h"
#include "screens/weapons_panel.h"

namespace vesk {

using namespace std::placeholders;

// Each file-layer error becomes one message box with the stop style, owned by the form given at
// construction.
void MessageBoxFileMessages::error(const std::string& text, const std::string& caption) {
    owner_.messageBox(text, caption, ui::MessageStyle::Error);
}

namespace {

// Layout in client pixels: the list panel ends at x 200 (4 + 196), left of the record panels at
// 205; the record panel ends at y 236 (30 + 206), above the weapons panel at 240; the list panel
// ends at y 516 (30 + 486), above the bottom buttons at 521.
constexpr int ListPanelLeft = 4, ListPanelTop = 30, ListPanelWidth = 196, ListPanelHeight = 486;
constexpr int RecordLeft = 205, RecordTop = 30, RecordWidth = 576, RecordHeight = 206;
constexpr int WeaponsTop = 240, WeaponsHeight = 276;
constexpr int BottomButtonsTop = 521;

// Names of the six list-operation buttons; buildControls pairs them by index with their captions,
// and afterLoad and ClickScreenButton show them by these names.
const char* const ListButtons[] = {"bCopy", "bPaste", "bMove", "bInsert", "bRemove", "bFindItem"};

}  // namespace

// The comma operator in ListBox's initializer runs buildControls() before the first find, so every
// later find in this list finds a control that already exists.
TFMain::TFMain(ui::Application& app, Program& prog)
    : ui::Form(app, "FMain"),
      program(prog),
      st(prog.st),
      ListBox((buildControls(), find<ui::ListBox>("ListBox"))),
      ListBoxText(find<ui::Edit>("ListBoxText")),
      ScreenLabel(find<ui::Label>("ScreenLabel")),
      ListPanel(find<ui::Panel>("ListPanel")),
      WeaponsPanel(find<ui::Panel>("WeaponsPanel")),
      bPaste(find<ui::Button>("bPaste")),
      bMove(find<ui::Button>("bMove")),
      bPage(find<ui::Button>("bPage")) {
    // weapons() dereferences weapons_, so it is built here before any screen can ask for it.
    weapons_ = std::make_unique<WeaponSlots>(*this);
    // Screens go into screens_ in screenTable() order, the same order as their buttons, which
    // ClickScreenButton relies on to match a button's index to a screen.
    for (const ScreenEntry& e : screenTable()) screens_.push_back(e.make(*this));
    onCreate = [this](ui::Component* s) { CreateMain(s); };
    onCloseQuery = [this](ui::Component* s, bool& canClose) { CloseQuery(s, canClose); };
    // Going to another window (the Find dialog beside this one, a dialog
    // that loads another slot) is finishing with the box being typed in, as
    // leaving it is: a number typed there is committed against the record
    // and the data it was typed for, before anything else is shown.
    onDeactivate = [this](ui::Component*) { commitFieldBeingTyped(); };
}

TFMain::~TFMain() = default;

// Linear search by screen number; a number no screen has gives nullptr, which every caller here
// checks before use.
Screen* TFMain::screen(int n) const {
    for (const auto& s : screens_)
        if (s->number() == n) return s.get();
    return nullptr;
}

// Every record panel shares one rectangle and starts hidden; keeping it in recordPanels_ lets
// ClickScreenButton hide them all before showing one screen's panels.
ui::Panel& TFMain::addRecordPanel(const std::string& name) {
    auto& panel = add<ui::Panel>(nullptr, name, RecordLeft, RecordTop, RecordWidth, RecordHeight);
    panel.setBevel(ui::Panel::Bevel::Raised);
    panel.hide();
    recordPanels_.push_back(&panel);
    return panel;
}

// The Binding kind chooses the handlers; the reference dynamic_cast throws std::bad_cast when the
// control is not of the kind that Binding expects.
void TFMain::bind(ui::Control& control, Binding how) {
    // Any key press marks the data unsaved, whether or not the key changes the text.
    auto changeMade = [this](ui::Component* s, char& k) { ChangeMade(s, k); };
    auto droppedDown = [this](ui::Component* s) { DroppedDown(s); };
    auto dataChange = [this](ui::Component* s) { DataChange(s); };
    // Enter commits a field as leaving it does.
    auto fieldKey = [this](ui::Component* s, char& k) {
        ChangeMade(s, k);
        if (k == 13) FieldCommitted(s);
    };
    auto commit = [this](ui::Component* s) { FieldCommitted(s); };
    switch (how) {
    // Name edits: key presses mark changes, and key release reaches the screen that owns the edit,
    // not necessarily the current one.
    case Binding::Name: {
        auto& e = dynamic_cast<ui::Edit&>(control);
        e.onKeyPress = changeMade;
        e.onKeyUp = [this](ui::Component* s, int key) { NameChanged(s, key); };
        return;
    }
    // Field edits: each text change goes to the current screen, and the value is committed on
    // Enter or when the focus leaves.
    case Binding::Field: {
        auto& e = dynamic_cast<ui::Edit&>(control);
        e.onKeyPress = fieldKey;
        e.onChange = dataChange;
        e.onExit = commit;
        return;
    }
    // Like Field, except the value is taken on key release through DataChanged, which asks every
    // screen in turn.
    case Binding::KeyUpField: {
        auto& e = dynamic_cast<ui::Edit&>(control);
        e.onKeyPress = fieldKey;
        e.onKeyUp = [this](ui::Component* s, int key) { DataChanged(s, key); };
        e.onExit = commit;
        return;
    }
    // Dropping a list down already counts as a change, before any item is picked.
    case Binding::List: {
        auto& c = dynamic_cast<ui::ComboBox&>(control);
        c.onDropDown = droppedDown;
        c.onChange = [this](ui::Component* s) { SelectCharacterData(s); };
        return;
    }
    // Entering a mode radio counts as a change; clicking it is handled as a data change of the
    // current screen.
    case Binding::ModeRadio: {
        auto& r = dynamic_cast<ui::RadioButton&>(control);
        r.onEnter = droppedDown;
        r.onClick = dataChange;
        return;
    }
    // Slot edits mark a change on each key and pass each text change to the current screen's
    // deviceChange.
    case Binding::SlotEdit: {
        auto& e = dynamic_cast<ui::Edit&>(control);
        e.onKeyPress = changeMade;
        e.onChange = [this](ui::Component* s) { DeviceChange(s); };
        return;
    }
    case Binding::SlotList: {
        auto& c = dynamic_cast<ui::ComboBox&>(control);
        c.onDropDown = droppedDown;
        c.onChange = [this](ui::Component* s) { SelectWeaponsData(s); };
        return;
    }
    // A screen's own page button turns pages through the same NextPage as bPage.
    case Binding::PageButton: {
        dynamic_cast<ui::Button&>(control).onClick = [this](ui::Component* s) { NextPage(s); };
        return;
    }
    }
}

void TFMain::buildControls() {
    setCaption("Vesk Database Editor");
    setBorderStyle(ui::BorderStyle::Single);
    setBorderIcons({true, true, false});
    setClientSize(ClientWidth, ClientHeight);

    buildTitleScreen();

    int i = 0;
    for (const ScreenEntry& b : screenTable()) {
        // Buttons are 70 wide, 72 apart, from x 205: the third (i = 2) starts at 349, so
        // neighbours leave a 2-pixel gap.
        auto& button = add<ui::Button>(nullptr, b.button, RecordLeft + i++ * 72, 4, 70, 22);
        button.setCaption(b.caption);
        button.hide();
        button.onClick = [this](ui::Component* s) { ClickScreenButton(s); };
    }

    // The list panel holds the screen label, the record-number box and the record list, all placed
    // relative to the panel.
    auto& list = add<ui::Panel>(nullptr, "ListPanel", ListPanelLeft, ListPanelTop, ListPanelWidth, ListPanelHeight);
    list.setBevel(ui::Panel::Bevel::Raised);
    list.hide();
    auto& label = add<ui::Label>(&list, "ScreenLabel", 4, 4, 188, 16);
    label.setAlignment(ui::Alignment::Center);
    label.setBold(true);
    // The number box sets ManualEntry on entry and clears it on exit, and Enter in it moves the
    // focus to the record list.
    auto& box = add<ui::Edit>(&list, "ListBoxText", 4, 24, 64, 21);
    box.onChange = [this](ui::Component* s) { ListBoxTextChange(s); };
    box.onEnter = [this](ui::Component* s) { EnterManual(s); };
    box.onExit = [this](ui::Component* s) { ExitManual(s); };
    box.onKeyPress = [this](ui::Component* s, char& k) { ExitListboxText(s, k); };
    box.setHint("Type a record number");
    auto& records = add<ui::ListBox>(&list, "ListBox", 4, 50, 188, 432);
    records.onClick = [this](ui::Component* s) { ListBoxClick(s); };

    auto& weapons = add<ui::Panel>(nullptr, "WeaponsPanel", RecordLeft, WeaponsTop, RecordWidth, WeaponsHeight);
    weapons.setBevel(ui::Panel::Bevel::Raised);
    weapons.hide();
    // bPage starts disabled; only enablePageButtonOnTwentySlotScreens enables it, and
    // ClickScreenButton disables it again.
    auto& page = add<ui::Button>(&weapons, "bPage", 10, 4, 41, 18);
    page.setCaption("10-20");
    page.setEnabled(false);
    page.onClick = [this](ui::Component* s) { NextPage(s); };

    // Buttons 62 wide at a 66 step from x 4: the sixth (i = 5) spans 334 to 396.
    const char* captions[] = {"Copy", "Paste", "Move", "Insert", "Remove", "Find"};
    for (int i = 0; i < 6; ++i) {
        auto& b = add<ui::Button>(nullptr, ListButtons[i], 4 + i * 66, BottomButtonsTop, 62, 24);
        b.setCaption(captions[i]);
        b.hide();
    }
    // bMove starts disabled; screens reach it through moveButton().
    find<ui::Button>("bMove").setEnabled(false);
    find<ui::Button>("bCopy").onClick = [this](ui::Component* s) { ClickCopy(s); };
    find<ui::Button>("bPaste").onClick = [this](ui::Component* s) { ClickPaste(s); };
    find<ui::Button>("bMove").onClick = [this](ui::Component* s) { ClickMove(s); };
    find<ui::Button>("bInsert").onClick = [this](ui::Component* s) { ClickInsert(s); };
    find<ui::Button>("bRemove").onClick = [this](ui::Component* s) { ClickRemove(s); };
    find<ui::Button>("bFindItem").onClick = [this](ui::Component* s) { FindItem(s); };
    // Both formation buttons start hidden, and ClickScreenButton hides them again on every screen
    // change.
    auto& formation = add<ui::Button>(nullptr, "bFormation", 560, BottomButtonsTop, 100, 24);
    formation.setCaption("Set Formation");
    formation.hide();
    auto& formationAll = add<ui::Button>(nullptr, "bFormationAll", 664, BottomButtonsTop, 114, 24);
    formationAll.setCaption("Set All Formations");
    formationAll.hide();

    buildMenus();
}

// The image covers 780 by 546 of the 782 by 549 client area, stretched.
void TFMain::buildTitleScreen() {
    auto& image = add<ui::Image>(nullptr, "Image1", 0, 0, 780, 546);
    image.setStretch(true);
    image.setPicture(titlePicture(780, 546));
    // Each line twice: a black shadow one pixel off, then the white text.
    struct Line {
        const char* white;
        const char* shadow;
        int top;
        const char* text;
    };
    // The first two lines start with empty captions; CreateMain fills them in.
    const Line lines[] = {{"Label101", "Label102", 150, ""}, {"Label100", "Label98", 220, ""},
                          {"Label103", "Label104", 290, "Data Editor"}};
    for (const Line& l : lines) {
        // The font is made afresh for each line in black for the shadow, then turned white for the
        // label drawn over it.
        ui::Font font{40, true, true, 0x000000};
        auto& shadow = add<ui::Label>(nullptr, l.shadow, 1, l.top + 1, ClientWidth, 56);
        shadow.setFont(font);
        shadow.setAlignment(ui::Alignment::Center);
        shadow.setTransparent(true);
        shadow.setCaption(l.text);
        font.color = 0xFFFFFF;
        auto& white = add<ui::Label>(nullptr, l.white, 0, l.top, ClientWidth, 56);
        white.setFont(font);
        white.setAlignment(ui::Alignment::Center);
        white.setTransparent(true);
        white.setCaption(l.text);
    }
}

void TFMain::buildMenus() {
    // A menu takes no focus, so the field being typed in keeps it: a command
    // commits that field first, as leaving it would, and so acts on what
    // the user has typed (a captain's leader is taken before the ships are
    // shown again, and before a save writes them).
    auto command = [this](void (TFMain::*handler)(ui::Component*)) {
        return [this, handler](ui::Component* s) {
            commitFieldBeingTyped();
            (this->*handler)(s);
        };
    };
    // Save and Save As start disabled until afterLoad enables them; Update starts disabled, and
    // Sort starts hidden.
    ui::MainMenu& menu = mainMenu();
    ui::MenuItem& file = menu.add("File1", "&File");
    file.add("mLoad", "&Load").onClick = command(&TFMain::ClickNewDirectory);
    auto& save = file.add("mSave", "&Save");
    save.setEnabled(false);
    save.onClick = command(&TFMain::SaveFiles);
    auto& saveAs = file.add("SaveAs1", "S&ave As");
    saveAs.setEnabled(false);
    saveAs.onClick = command(&TFMain::SaveAs);
    file.addSeparator();
    file.add("About1", "&About").onClick = command(&TFMain::ShowAboutForm);
    file.addSeparator();
    file.add("mExit", "&Exit").onClick = command(&TFMain::mExitClick);

    ui::MenuItem& sort = menu.add("mSort", "&Sort");
    sort.setVisible(false);
    sort.add("AirGroups1", "Air &Groups").onClick = command(&TFMain::SortAir);

    ui::MenuItem& update = menu.add("Update1", "&Update");
    update.setEnabled(false);
    update.add("UpdateAllAircraft1", "Update All Aircraft Weapns").onClick = command(&TFMain::UpdateAllAircraft);
    update.addSeparator();
    update.add("UpdateAllShipWeapons1", "Update All Ship Weapons").onClick = command(&TFMain::UpdateAllShipWeapons);
}

// ---- program start ----------------------------------------------------------

void TFMain::CreateMain(ui::Component*) {
    // The error_code overload of current_path throws nothing; on failure it gives an empty path,
    // and DataDirectory becomes empty.
    std::error_code ec;
    // Kept whole, however long: a shortened path would name another directory.
    st.DataDirectory = std::filesystem::current_path(ec).string();
    centreOnScreen();
    setCaption(directoryCaption());
    // The shadow and white label of each title line get the same text.
    find<ui::Label>("Label102").setCaption("Tidefall");
    find<ui::Label>("Label101").setCaption("Tidefall");
    find<ui::Label>("Label100").setCaption("Calvora");
    find<ui::Label>("Label98").setCaption("Calvora");
    // Nothing is unsaved at start; selections go to 0 except AirGroupSelection to -1, both page
    // counters to 1, and every copy buffer is marked empty.
    st.UnsavedChanges = false;
    st.DeviceSelection = st.ShipClassSelection = st.ShipSelection = st.AircraftSelection = 0;
    st.PilotSelection = st.LeaderSelection = st.LocationSelection = 0;
    st.AirGroupSelection = -1;
    st.WeaponsPage = 1;
    st.AirGroupsPage = 1;
    for (CopyState& c : st.Copy) c.full = 0;
    ManualEntry = false;
    // Each screen is reset after the shared state, so it starts from the values just set.
    for (const auto& s : screens_) s->reset();
    // The eight tables were allocated with the shared state.
}

std::string TFMain::directoryCaption() const {
    return "Vesk Database Editor - " + joinPath(st.DataDirectory, "");
}

// Answering Yes to the save question refuses the close so the user can save; No, or nothing
// unsaved, lets it go on.
void TFMain::CloseQuery(ui::Component*, bool& canClose) {
    if (wantsToSaveFirst(st, *this)) canClose = false;
}

void TFMain::mExitClick(ui::Component*) { close(); }

void TFMain::ShowAboutForm(ui::Component*) { program.FAbout->show(); }

// Sets the flag on any key, with no check of whether the text changed.
void TFMain::ChangeMade(ui::Component*, char&) { st.UnsavedChanges = true; }

void TFMain::DroppedDown(ui::Component*) { st.UnsavedChanges = true; }

// ---- loading ------------------------------------------------------------------

void TFMain::hideTitleScreen() {
    // Hides all seven title controls: the image and both labels of each of the three lines.
    for (const char* name : TitleScreen) find<ui::Control>(name).hide();
}

// This only ever enables bPage; with no current screen or a screen without twenty slots it leaves
// the button as it is.
void TFMain::enablePageButtonOnTwentySlotScreens() {
    if (Screen* s = currentScreen(); s && s->twentySlots()) bPage.setEnabled(true);
}

void TFMain::afterLoad() {
    for (const ScreenEntry& e : screenTable()) find<ui::Button>(e.button).show();
    for (const char* name : ListButtons) find<ui::Button>(name).show();
    // Refill the screen whose record panel is showing; Devices otherwise,
    // which the first load shows.
    Screen* showing = nullptr;
    // If more than one screen reports showing, the last in button order is refilled.
    for (const auto& s : screens_)
        if (s->isShowing()) showing = s.get();
    if (showing) {
        showing->fill();
    } else if (Screen* devices = screen(DevicesScreen)) {
        devices->fill();
        devices->showPanels();
    }
    ListPanel.show();
    ListBox.focus();
    find<ui::MenuItem>("mSave").setEnabled(true);
    find<ui::MenuItem>("SaveAs1").setEnabled(true);
}

// ---- screen switching ---------------------------------------------------------

void TFMain::ClickScreenButton(ui::Component* sender) {
    // Everything screen-specific is hidden first, so only the chosen screen's panels show
    // afterwards.
    for (ui::Panel* panel : recordPanels_) panel->hide();
    WeaponsPanel.hide();
    bPage.setEnabled(false);
    bPage.setCaption("1-10");
    find<ui::Button>("bFormation").hide();
    find<ui::Button>("bFormationAll").hide();

    // screenTable() order matches screens_, so the index of the clicked button is the index of its
    // screen; a sender matching no button fills nothing but still shows the list.
    const auto table = screenTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (sender != &find<ui::Button>(table[i].button)) continue;
        screens_[i]->fill();
        screens_[i]->showPanels();
        break;
    }
    ListPanel.show();
    for (const char* name : ListButtons) find<ui::Button>(name).show();
    ListBox.focus();
}

// ---- dispatch -------------------------------------------------------------------

void TFMain::ListBoxClick(ui::Component* sender) {
    if (Screen* s = currentScreen()) s->showRecord(sender);
}

void TFMain::ListBoxTextChange(ui::Component*) {
    // The show operations write the box themselves; only the user's typing
    // (and the box's own clamping of it) selects a record.
    if (displaying()) return;
    if (Screen* s = currentScreen()) s->listTextChanged();
}

// Matched by address against each screen's name edit.
Screen* TFMain::screenOfNameEdit(ui::Component* sender) const {
    for (const auto& s : screens_)
        if (sender == &s->nameEdit()) return s.get();
    return nullptr;
}

void TFMain::NameChanged(ui::Component* sender, int) {
    if (Screen* s = screenOfNameEdit(sender)) s->nameChanged();
}

void TFMain::DataChange(ui::Component* sender) {
    if (displaying()) return;
    if (Screen* s = currentScreen()) s->dataChange(sender);
}

void TFMain::DataChanged(ui::Component* sender, int) {
    if (displaying()) return;
    // A field stored on key release belongs to its own screen, whatever
    // screen is current.
    for (const auto& s : screens_)
        if (s->keyUpChange(sender)) return;
}

// With no focused control nothing is committed.
void TFMain::commitFieldBeingTyped() {
    if (ui::Control* typing = activeControl()) FieldCommitted(typing);
}

// The commit goes to the current screen, whichever screen's control sent it.
void TFMain::FieldCommitted(ui::Component* sender) {
    if (displaying()) return;
    if (Screen* s = currentScreen()) s->commit(sender);
}

void TFMain::DeviceChange(ui::Component* sender) {
    if (displaying()) return;
    if (Screen* s = currentScreen()) s->deviceChange(sender);
}

void TFMain::SelectWeaponsData(ui::Component* sender) {
    if (Screen* s = currentScreen()) s->selectWeaponsData(sender);
}

void TFMain::ClickInsert(ui::Component* sender) {
    if (Screen* s = currentScreen()) s->insert(sender);
}
void TFMain::ClickRemove(ui::Component* sender) {
    if (Screen* s = currentScreen()) s->remove(sender);
}
void TFMain::ClickCopy(ui::Component* sender) {
    if (Screen* s = currentScreen()) s->copy(sender);
}
void TFMain::ClickPaste(ui::Component* sender) {
    if (Screen* s = currentScreen()) s->paste(sender);
}
void TFMain::ClickMove(ui::Component* sender) {
    if (Screen* s = currentScreen()) s->move(sender);
}

void TFMain::EnterManual(ui::Component*) { ManualEntry = true; }
void TFMain::ExitManual(ui::Component*) { ManualEntry = false; }

// Enter in the number box moves the focus to the record list; other keys pass untouched.
void TFMain::ExitListboxText(ui::Component*, char& key) {
    if (key == 13) ListBox.focus();
}

// The page toggles between 1 and 2: page 2 writes the slot captions from offset 10, page 1 from 0,
// then the current screen redraws its slots.
void TFMain::NextPage(ui::Component* sender) {
    st.WeaponsPage = st.WeaponsPage == 1 ? 2 : 1;
    weapons_->writePageCaptions(st.WeaponsPage == 2 ? 10 : 0);
    if (Screen* s = currentScreen()) s->pageTurned(sender);
}

}  // namespace vesk
