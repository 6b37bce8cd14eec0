#include "app/main_form.h"

#include <filesystem>

#include "app/about_form.h"
#include "app/control_names.h"
#include "app/title_picture.h"
#include "screens/naval/screen.h"
#include "screens/naval/weapon_slots.h"

namespace vesk {

using namespace std::placeholders;

void MessageBoxFileMessages::error(const std::string& text, const std::string& caption) {
    owner_.messageBox(text, caption, ui::MessageStyle::Error);
}

namespace {

constexpr int ListPanelLeft = 4, ListPanelTop = 30, ListPanelWidth = 196, ListPanelHeight = 486;
constexpr int RecordLeft = 205, RecordTop = 30, RecordWidth = 576, RecordHeight = 206;
constexpr int WeaponsTop = 240, WeaponsHeight = 276;
constexpr int BottomButtonsTop = 521;

// The eight screens, in the order of their buttons along the top edge: the
// button, and what the screen shows besides the list panel (its record
// panel, and whether the weapons panel and its page button go with it).
struct ScreenEntry {
    int screen;
    const char* button;
    const char* caption;
    const char* panel;
    bool weapons;
    bool twentySlots;
};
constexpr ScreenEntry Screens[] = {
    {DevicesScreen, "bDevice", "Devices", "DevicesPanel", false, false},
    {ClassesScreen, "bClasses", "Classes", "ClassesPanel", true, true},
    {ShipsScreen, "bShips", "Ships", "ShipsPanel", true, true},
    {AircraftScreen, "bAircraft", "Aircraft", "AircraftPanel", true, false},
    {AirGroupsScreen, "bAirGroups", "Air Groups", "AirGroupsPanel", true, false},
    {LocationsScreen, "bLocations", "Locations", "LocationsPanel", true, true},
    {PilotsScreen, "bPilots", "Pilots", "PilotsPanel", false, false},
    {LeadersScreen, "bLeaders", "Leaders", "LeadersPanel", false, false},
};

const ScreenEntry* entryOf(int screen) {
    for (const ScreenEntry& e : Screens)
        if (e.screen == screen) return &e;
    return nullptr;
}

const char* const ListButtons[] = {"bCopy", "bPaste", "bMove", "bInsert", "bRemove", "bFindItem"};

std::string groupPageCaption(int page) { return page == 1 ? "1-5" : "6-10"; }

}  // namespace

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
    weapons_ = std::make_unique<WeaponSlots>(*this);
    for (int n = 1; n <= 8; ++n) screens_[std::size_t(n)] = makeScreen(n, *this);
    bindChangeTracking();
    onCreate = [this](ui::Component* s) { CreateMain(s); };
    onCloseQuery = [this](ui::Component* s, bool& canClose) { CloseQuery(s, canClose); };
}

TFMain::~TFMain() = default;

Screen* TFMain::screen(int n) const { return n >= 1 && n <= 8 ? screens_[std::size_t(n)].get() : nullptr; }

void TFMain::buildControls() {
    setCaption("Vesk Database Editor");
    setBorderStyle(ui::BorderStyle::Single);
    setBorderIcons({true, true, false});
    setClientSize(ClientWidth, ClientHeight);

    buildTitleScreen();

    for (int i = 0; i < 8; ++i) {
        const ScreenEntry& b = Screens[i];
        auto& button = add<ui::Button>(nullptr, b.button, RecordLeft + i * 72, 4, 70, 22);
        button.setCaption(b.caption);
        button.hide();
        button.onClick = [this](ui::Component* s) { ClickScreenButton(s); };
    }

    auto& list = add<ui::Panel>(nullptr, "ListPanel", ListPanelLeft, ListPanelTop, ListPanelWidth, ListPanelHeight);
    list.setBevel(ui::Panel::Bevel::Raised);
    list.hide();
    auto& label = add<ui::Label>(&list, "ScreenLabel", 4, 4, 188, 16);
    label.setAlignment(ui::Alignment::Center);
    label.setBold(true);
    auto& box = add<ui::Edit>(&list, "ListBoxText", 4, 24, 64, 21);
    box.onChange = [this](ui::Component* s) { ListBoxTextChange(s); };
    box.onEnter = [this](ui::Component* s) { EnterManual(s); };
    box.onExit = [this](ui::Component* s) { ExitManual(s); };
    box.onKeyPress = [this](ui::Component* s, char& k) { ExitListboxText(s, k); };
    box.setHint("Type a record number");
    auto& records = add<ui::ListBox>(&list, "ListBox", 4, 50, 188, 432);
    records.onClick = [this](ui::Component* s) { ListBoxClick(s); };

    for (const char* name : RecordPanels) {
        auto& panel = add<ui::Panel>(nullptr, name, RecordLeft, RecordTop, RecordWidth, RecordHeight);
        panel.setBevel(ui::Panel::Bevel::Raised);
        panel.hide();
    }
    auto& weapons = add<ui::Panel>(nullptr, "WeaponsPanel", RecordLeft, WeaponsTop, RecordWidth, WeaponsHeight);
    weapons.setBevel(ui::Panel::Bevel::Raised);
    weapons.hide();
    auto& page = add<ui::Button>(&weapons, "bPage", 10, 4, 41, 18);
    page.setCaption("10-20");
    page.setEnabled(false);
    page.onClick = [this](ui::Component* s) { NextPage(s); };

    const char* captions[] = {"Copy", "Paste", "Move", "Insert", "Remove", "Find"};
    for (int i = 0; i < 6; ++i) {
        auto& b = add<ui::Button>(nullptr, ListButtons[i], 4 + i * 66, BottomButtonsTop, 62, 24);
        b.setCaption(captions[i]);
        b.hide();
    }
    find<ui::Button>("bMove").setEnabled(false);
    find<ui::Button>("bCopy").onClick = [this](ui::Component* s) { ClickCopy(s); };
    find<ui::Button>("bPaste").onClick = [this](ui::Component* s) { ClickPaste(s); };
    find<ui::Button>("bMove").onClick = [this](ui::Component* s) { ClickMove(s); };
    find<ui::Button>("bInsert").onClick = [this](ui::Component* s) { ClickInsert(s); };
    find<ui::Button>("bRemove").onClick = [this](ui::Component* s) { ClickRemove(s); };
    find<ui::Button>("bFindItem").onClick = [this](ui::Component* s) { FindItem(s); };
    auto& formation = add<ui::Button>(nullptr, "bFormation", 560, BottomButtonsTop, 100, 24);
    formation.setCaption("Set Formation");
    formation.hide();
    auto& formationAll = add<ui::Button>(nullptr, "bFormationAll", 664, BottomButtonsTop, 114, 24);
    formationAll.setCaption("Set All Formations");
    formationAll.hide();

    buildMenus();
}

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
    const Line lines[] = {{"Label101", "Label102", 150, ""}, {"Label100", "Label98", 220, ""},
                          {"Label103", "Label104", 290, "Data Editor"}};
    for (const Line& l : lines) {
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
    ui::MainMenu& menu = mainMenu();
    ui::MenuItem& file = menu.add("File1", "&File");
    file.add("mLoad", "&Load").onClick = [this](ui::Component* s) { ClickNewDirectory(s); };
    auto& save = file.add("mSave", "&Save");
    save.setEnabled(false);
    save.onClick = [this](ui::Component* s) { SaveFiles(s); };
    auto& saveAs = file.add("SaveAs1", "S&ave As");
    saveAs.setEnabled(false);
    saveAs.onClick = [this](ui::Component* s) { SaveAs(s); };
    file.addSeparator();
    file.add("About1", "&About").onClick = [this](ui::Component* s) { ShowAboutForm(s); };
    file.addSeparator();
    file.add("mExit", "&Exit").onClick = [this](ui::Component* s) { mExitClick(s); };

    ui::MenuItem& sort = menu.add("mSort", "&Sort");
    sort.setVisible(false);
    sort.add("AirGroups1", "Air &Groups");

    ui::MenuItem& update = menu.add("Update1", "&Update");
    update.setEnabled(false);
    update.add("UpdateAllAircraft1", "Update All Aircraft Weapns");
    update.addSeparator();
    update.add("UpdateAllShipWeapons1", "Update All Ship Weapons");
}

void TFMain::bindChangeTracking() {
    auto changeMade = [this](ui::Component* s, char& k) { ChangeMade(s, k); };
    auto droppedDown = [this](ui::Component* s) { DroppedDown(s); };
    auto dataChange = [this](ui::Component* s) { DataChange(s); };
    auto edit = [this](std::string_view name) { return tryFind<ui::Edit>(std::string(name)); };

    for (auto name : names::NameEdits)
        if (ui::Edit* e = edit(name)) {
            e->onKeyPress = changeMade;
            e->onKeyUp = [this](ui::Component* s, int key) { NameChanged(s, key); };
        }
    for (auto name : names::FieldEdits)
        if (ui::Edit* e = edit(name)) {
            e->onKeyPress = changeMade;
            e->onChange = dataChange;
        }
    for (auto name : names::KeyUpEdits)
        if (ui::Edit* e = edit(name)) {
            e->onKeyPress = changeMade;
            e->onKeyUp = [this](ui::Component* s, int key) { DataChanged(s, key); };
        }
    for (auto family : names::SlotEditFamilies)
        for (int k = 1; k <= names::SlotRows; ++k)
            if (ui::Edit* e = edit(std::string(family) + std::to_string(k))) {
                e->onKeyPress = changeMade;
                e->onChange = [this](ui::Component* s) { DeviceChange(s); };
            }
    for (auto family : names::SlotListFamilies)
        for (int k = 1; k <= names::SlotRows; ++k)
            if (auto* c = tryFind<ui::ComboBox>(std::string(family) + std::to_string(k))) {
                c->onDropDown = droppedDown;
                c->onChange = [this](ui::Component* s) { SelectWeaponsData(s); };
            }
    for (auto name : names::FieldLists)
        if (auto* c = tryFind<ui::ComboBox>(std::string(name))) {
            c->onDropDown = droppedDown;
            c->onChange = [this](ui::Component* s) { SelectCharacterData(s); };
        }
    for (auto name : names::LocationRadios)
        if (auto* r = tryFind<ui::RadioButton>(std::string(name))) {
            r->onEnter = droppedDown;
            r->onClick = dataChange;
        }
}

// ---- program start ----------------------------------------------------------

void TFMain::CreateMain(ui::Component*) {
    std::error_code ec;
    // Kept whole, however long: a shortened path would name another directory.
    st.DataDirectory = std::filesystem::current_path(ec).string();
    centreOnScreen();
    setCaption(directoryCaption());
    find<ui::Label>("Label102").setCaption("Tidefall");
    find<ui::Label>("Label101").setCaption("Tidefall");
    find<ui::Label>("Label100").setCaption("Calvora");
    find<ui::Label>("Label98").setCaption("Calvora");
    st.UnsavedChanges = false;
    st.DeviceSelection = st.ShipClassSelection = st.ShipSelection = st.AircraftSelection = 0;
    st.PilotSelection = st.LeaderSelection = st.LocationSelection = 0;
    st.AirGroupSelection = -1;
    st.WeaponsPage = 1;
    st.AirGroupsPage = 1;
    for (CopyState& c : st.Copy) c.full = 0;
    ManualEntry = false;
    // The stationed air groups of the locations screen start as "None".
    if (auto* g = tryFind<ui::Label>("l_G1")) g->setCaption("None");
    if (auto* n = tryFind<ui::Label>("l_N1")) n->setCaption("None");
    for (int i = 2; i <= 5; ++i) {
        if (auto* g = tryFind<ui::Label>("l_G" + std::to_string(i))) g->setCaption("");
        if (auto* n = tryFind<ui::Label>("l_N" + std::to_string(i))) n->setCaption("");
    }
    // The eight tables were allocated with the shared state.
}

std::string TFMain::directoryCaption() const {
    return "Vesk Database Editor - " + joinPath(st.DataDirectory, "");
}

void TFMain::CloseQuery(ui::Component*, bool& canClose) {
    if (!st.UnsavedChanges) return;
    const int answer = messageBox("Data has changed since last save.  Save First?", "WARNING!",
                                  ui::MessageStyle::Question);
    canClose = answer != ui::MessageResult::Yes;
}

void TFMain::mExitClick(ui::Component*) { close(); }

void TFMain::ShowAboutForm(ui::Component*) { program.FAbout->show(); }

void TFMain::ChangeMade(ui::Component*, char&) { st.UnsavedChanges = true; }

void TFMain::DroppedDown(ui::Component*) { st.UnsavedChanges = true; }

// ---- loading ------------------------------------------------------------------

void TFMain::hideTitleScreen() {
    for (const char* name : TitleScreen) find<ui::Control>(name).hide();
}

void TFMain::enablePageButtonOnTwentySlotScreens() {
    if (const ScreenEntry* e = entryOf(st.CurrentScreen); e && e->twentySlots) bPage.setEnabled(true);
}

void TFMain::afterLoad() {
    for (const ScreenEntry& e : Screens)
        if (screen(e.screen)) find<ui::Button>(e.button).show();
    for (const char* name : ListButtons) find<ui::Button>(name).show();
    // Refill the screen whose record panel is showing (the locations screen
    // by any of its three pages); Devices otherwise.
    auto showing = [this](int n) {
        const ScreenEntry* e = entryOf(n);
        if (find<ui::Panel>(e->panel).visible()) return true;
        return n == LocationsScreen &&
               (find<ui::Panel>("LocationPanel2").visible() || find<ui::Panel>("LocationPanel3").visible());
    };
    bool refilled = false;
    for (int n : {ClassesScreen, ShipsScreen, AircraftScreen, AirGroupsScreen, PilotsScreen, LeadersScreen,
                  LocationsScreen}) {
        if (showing(n) && screen(n)) {
            screen(n)->fill();
            refilled = true;
            break;
        }
    }
    if (!refilled && screen(DevicesScreen)) {
        screen(DevicesScreen)->fill();
        find<ui::Panel>("DevicesPanel").show();
    }
    ListPanel.show();
    ListBox.focus();
    find<ui::MenuItem>("mSave").setEnabled(true);
    find<ui::MenuItem>("SaveAs1").setEnabled(true);
}

// ---- screen switching ---------------------------------------------------------

void TFMain::ClickScreenButton(ui::Component* sender) {
    for (const char* name : RecordPanels) find<ui::Panel>(name).hide();
    WeaponsPanel.hide();
    bPage.setEnabled(false);
    bPage.setCaption("1-10");
    find<ui::Button>("bFormation").hide();
    find<ui::Button>("bFormationAll").hide();

    for (const ScreenEntry& e : Screens) {
        if (sender != &find<ui::Button>(e.button)) continue;
        Screen* s = screen(e.screen);
        if (!s) break;
        s->fill();
        find<ui::Panel>(e.panel).show();
        if (e.weapons) WeaponsPanel.show();
        if (e.twentySlots) {
            bPage.setEnabled(true);
            weapons_->writePageCaptions(st.WeaponsPage == 2 ? 10 : 0);
        }
        if (e.screen == LocationsScreen) {
            if (auto* l = tryFind<ui::Button>("lPage")) {
                l->setEnabled(true);
                l->setCaption(groupPageCaption(st.AirGroupsPage));
            }
            find<ui::Button>("bFormation").show();
            find<ui::Button>("bFormationAll").show();
        }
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

void TFMain::NameChanged(ui::Component* sender, int) {
    for (int n = 1; n <= 8; ++n) {
        Screen* s = screen(n);
        if (s && sender == findComponent(std::string(s->spec().nameEdit))) {
            s->nameChanged();
            return;
        }
    }
}

void TFMain::DataChange(ui::Component* sender) {
    if (displaying()) return;
    if (Screen* s = currentScreen()) s->dataChange(sender);
}

void TFMain::DataChanged(ui::Component* sender, int) {
    if (displaying()) return;
    // l_tBase belongs to the locations screen, whatever screen is current.
    if (sender == findComponent("l_tBase")) {
        if (Screen* s = screen(LocationsScreen)) s->dataChange(sender);
        return;
    }
    if (st.CurrentScreen == PilotsScreen || st.CurrentScreen == LeadersScreen) return;
    if (Screen* s = currentScreen()) s->dataChange(sender);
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

void TFMain::ExitListboxText(ui::Component*, char& key) {
    if (key == 13) ListBox.focus();
}

void TFMain::NextPage(ui::Component* sender) {
    if (st.CurrentScreen == LocationsScreen) {
        st.AirGroupsPage = st.AirGroupsPage == 1 ? 2 : 1;
        if (auto* l = tryFind<ui::Button>("lPage")) {
            l->setEnabled(true);
            l->setCaption(groupPageCaption(st.AirGroupsPage));
        }
    }
    st.WeaponsPage = st.WeaponsPage == 1 ? 2 : 1;
    weapons_->writePageCaptions(st.WeaponsPage == 2 ? 10 : 0);
    if (st.CurrentScreen == ClassesScreen || st.CurrentScreen == ShipsScreen || st.CurrentScreen == LocationsScreen)
        if (Screen* s = currentScreen()) s->showRecord(sender);
}

void TFMain::OtherPage(ui::Component* sender) {
    auto* one = tryFind<ui::Panel>("LocationsPanel");
    auto* two = tryFind<ui::Panel>("LocationPanel2");
    auto* three = tryFind<ui::Panel>("LocationPanel3");
    if (sender == findComponent("bPage1")) {
        one->hide();
        two->show();
        three->hide();
    } else if (sender == findComponent("bPage2")) {
        one->hide();
        two->hide();
        three->show();
    } else if (sender == findComponent("bPage3")) {
        two->hide();
        three->hide();
        one->show();
    }
}

}  // namespace vesk
