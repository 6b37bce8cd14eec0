/*
 * Builds the ten rows of slot controls once on the form's WeaponsPanel and drives them from a
 * WeaponsConfig, which names the table column behind each family of boxes. A screen's fill calls
 * prepare to set the item lists, enabling and fixed texts. show then writes one record's ten slots
 * for the current page, inside a DisplayGuard. Typing reaches deviceChange and a list choice
 * reaches selectWeaponsData; each finds the sender among the rows and stores into slot base+k of
 * the record. WeaponsScreen holds its config by reference, so the config must outlive the screen.
 */
#include "screens/weapons_panel.h"

#include <climits>

#include "data/numtext.h"

namespace vesk {

namespace {

constexpr int ControlHeight = 21;
constexpr int HeadingTop = 5;
// Row k sits 25 pixels below row k-1: row 0 at 25 and row 9 at 250. With 21-pixel controls this
// leaves four pixels between rows.
constexpr int RowTop(int k) { return 25 + 25 * k; }  // k = 0..9

// Columns of the panel, left to right.
// The Dis box holds a location's two-byte value (65535) whole.
constexpr int LabelLeft = 10, NumberLeft = 60, DeviceLeft = 105, CountLeft = 280, DisLeft = 325, DisWidth = 36,
              TurretsLeft = 365, FacingLeft = 410, AmmoLeft = 485, ArmorLeft = 530;

struct Heading {
    const char* text;
    int left;
    int width;  // to the next column
};
// Each heading spans to the next column's left edge, so Dev # runs from 60 to 105 and is 45 wide.
// Armor, the last, takes a fixed 45.
constexpr Heading Headings[] = {
    {"Dev #", NumberLeft, DeviceLeft - NumberLeft},   {"Device", DeviceLeft, CountLeft - DeviceLeft},
    {"Num", CountLeft, DisLeft - CountLeft},          {"Dis", DisLeft, TurretsLeft - DisLeft},
    {"Turrets", TurretsLeft, FacingLeft - TurretsLeft}, {"Facing", FacingLeft, AmmoLeft - FacingLeft},
    {"Ammo", AmmoLeft, ArmorLeft - AmmoLeft},         {"Armor", ArmorLeft, 45},
};

// One item per name: the index as two digits, then at most 20 characters of the name. Index 3 of
// FacingNames gives "03- RS", so an item's index equals the stored facing value.
std::shared_ptr<ui::ItemList> namedItems(const std::string_view* names, std::size_t n) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < n; ++i)
        items.push_back(format("%02d- %.20s", int(i), std::string(names[i]).c_str()));
    return std::make_shared<ui::ItemList>(std::move(items));
}

}  // namespace

WeaponSlots::WeaponSlots(ScreenHost& host)
    : host_(host),
      deviceItems_(std::make_shared<ui::ItemList>()),
      shipFacings_(namedItems(FacingNames.data(), FacingNames.size())),
      aircraftFacings_(namedItems(AircraftFacingNames.data(), AircraftFacingNames.size())),
      noneFacing_(std::make_shared<ui::ItemList>(std::vector<std::string>{"none"})) {
    // build runs last because it hands each device list deviceItems_, which must already exist.
    build();
}

WeaponSlots::~WeaponSlots() = default;

void WeaponSlots::build() {
    ui::Form& f = host_.form();
    ui::Panel& panel = f.find<ui::Panel>("WeaponsPanel");
    for (const Heading& h : Headings) {
        auto& l = f.add<ui::Label>(&panel, "", h.left, HeadingTop, h.width, 16);
        l.setCaption(h.text);
        l.setBold(true);
    }
    // Created row by row, left to right, which is also the tab order.
    for (int k = 0; k < Rows; ++k) {
        const std::string n = std::to_string(k + 1);
        const int top = RowTop(k);
        Row& r = rows_[std::size_t(k)];
        // Two pixels wider each side than the boxes, so "Wpn 20" fits whole.
        r.label = &f.add<ui::Label>(&panel, "w_L" + n, LabelLeft - 2, top + 3, 45, 16);
        r.label->setAlignment(ui::Alignment::Center);
        r.label->setCaption("Wpn " + n);
        r.number = &f.add<ui::Edit>(&panel, "w_DN" + n, NumberLeft, top, 41, ControlHeight);
        r.device = &f.add<ui::ComboBox>(&panel, "w_DC" + n, DeviceLeft, top, 166, ControlHeight);
        r.device->setDropDownCount(12);
        r.device->setItems(deviceItems_);
        r.count = &f.add<ui::Edit>(&panel, "w_NW" + n, CountLeft, top, 41, ControlHeight);
        r.dis = &f.add<ui::Edit>(&panel, "w_D" + n, DisLeft, top, DisWidth, ControlHeight);
        r.turrets = &f.add<ui::Edit>(&panel, "w_Turrets" + n, TurretsLeft, top, 41, ControlHeight);
        r.turrets->setMaxLength(2);
        r.facing = &f.add<ui::ComboBox>(&panel, "w_Facing" + n, FacingLeft, top, k < 7 ? 71 : 66, ControlHeight);
        r.facing->setDropDownCount(12);
        r.ammo = &f.add<ui::Edit>(&panel, "w_Ammo" + n, AmmoLeft, top, 41, ControlHeight);
        r.armor = &f.add<ui::Edit>(&panel, "w_Armor" + n, ArmorLeft, top, 41, ControlHeight);
        // Each row binds six edit boxes and two lists, so the ten rows bind 60 boxes and 20 lists
        // to the slot handlers.
        for (ui::Edit* e : {r.number, r.count, r.dis, r.turrets, r.ammo, r.armor})
            host_.bind(*e, ScreenHost::Binding::SlotEdit);
        for (ui::ComboBox* c : {r.device, r.facing}) host_.bind(*c, ScreenHost::Binding::SlotList);
    }
}

Table& WeaponSlots::table(const WeaponsConfig& c) const { return host_.state().db.table(c.kind); }

// Page two counts only on a twenty-slot screen, and any WeaponsPage other than 2 means page one.
// For example, on page 2 panel row k=3 uses slot element 13, labelled Wpn 14.
int WeaponSlots::base(const WeaponsConfig& c) const { return c.twentySlots && host_.state().WeaponsPage == 2 ? 10 : 0; }

const std::shared_ptr<ui::ItemList>& WeaponSlots::facingList(FacingItems f) const {
    switch (f) {
    case FacingItems::Aircraft: return aircraftFacings_;
    case FacingItems::NoneOnly: return noneFacing_;
    case FacingItems::Ship: break;
    }
    return shipFacings_;
}

void WeaponSlots::rebuildDeviceList(DeviceItems d) {
    const Table& devices = host_.state().db.device;
    const Table& aircraft = host_.state().db.aircraft;
    const int count = d == DeviceItems::DevicesAndAircraft ? AircraftSlotBase + aircraft.rows() : devices.rows();
    std::vector<std::string> items;
    items.reserve(std::size_t(count));
    // Item 0 is the None entry, so device row i lands at item i for every device row.
    items.push_back("000- None");
    for (int i = 1; i < devices.rows(); ++i) items.push_back(rowLine(devices, i));
    for (int i = AircraftSlotBase; i < count; ++i) items.push_back(rowLine(i, aircraft.name(i - AircraftSlotBase)));
    // A fresh list rather than a refill: the renderer then swaps one model
    // for all ten lists instead of hearing of a thousand changes ten times.
    deviceItems_ = std::make_shared<ui::ItemList>(std::move(items));
    for (Row& r : rows_) r.device->setItems(deviceItems_);
}

// The member pointer picks the same box in every row. With a column, the boxes are enabled and
// their text is left for show to write; without one, they are disabled and hold the fixed text.
void WeaponSlots::setFamily(ui::Edit* Row::*box, const Column* column, const char* fixedText) {
    for (Row& r : rows_) {
        ui::Edit* e = r.*box;
        e->setEnabled(column != nullptr);
        if (!column) e->setText(fixedText);
    }
}

void WeaponSlots::prepare(const WeaponsConfig& c) {
    // Inside the guard, the change events raised by the list and text writes below store nothing.
    DisplayGuard guard(host_);
    // The device list is rebuilt here, before any show selects items in it.
    rebuildDeviceList(c.devices);
    for (Row& r : rows_) {
        r.facing->setItems(facingList(c.facings));
        r.number->setEnabled(true);
        r.device->setEnabled(true);
        r.count->setEnabled(true);
        r.facing->setEnabled(true);
    }
    setFamily(&Row::dis, c.dis, "00");
    setFamily(&Row::turrets, c.turrets, "NA");
    setFamily(&Row::ammo, c.ammo, "NA");
    setFamily(&Row::armor, c.armor, "NA");
    writePageCaptions(c);
}

void WeaponSlots::writePageCaptions(const WeaponsConfig& c) { writePageCaptions(base(c)); }

void WeaponSlots::writePageCaptions(int base) {
    host_.pageButton().setCaption(base == 10 ? "11-20" : "1-10");
    // Labels count from base+1, so base 10 gives Wpn 11 in the first row through Wpn 20 in the
    // last.
    for (int k = 0; k < Rows; ++k) rows_[std::size_t(k)].label->setCaption("Wpn " + std::to_string(base + k + 1));
}

void WeaponSlots::show(const WeaponsConfig& c, int row) {
    const Table& t = table(c);
    // A row outside the table returns before any control is written, so the panel keeps the
    // previous record.
    if (row < 0 || row >= t.rows()) return;
    DisplayGuard guard(host_);
    const int b = base(c);
    // Pads to at least two digits: 5 gives "05", and 123 stays "123".
    auto two = [](std::int64_t v) { return format("%02lld", static_cast<long long>(v)); };
    for (int k = 0; k < Rows; ++k) {
        Row& r = rows_[std::size_t(k)];
        const int j = b + k;
        // The count is read first because the facing shown depends on it.
        const std::int64_t count = t.get(*c.count, row, j);
        // A facing means nothing for an empty slot: none is shown for it.
        if (!c.facing)
            r.facing->setItemIndex(0);
        else
            r.facing->setItemIndex(count > 0 ? itemIndexOf(t.get(*c.facing, row, j)) : -1);
        r.count->setText(two(count));
        // Families without a column are not written here, so they keep the fixed text that prepare
        // gave them.
        if (c.dis) r.dis->setText(two(t.get(*c.dis, row, j)));
        if (c.ammo) r.ammo->setText(two(t.get(*c.ammo, row, j)));
        if (c.armor) r.armor->setText(two(t.get(*c.armor, row, j)));
        if (c.turrets) r.turrets->setText(two(t.get(*c.turrets, row, j)));
        const std::int64_t device = t.get(*c.device, row, j);
        r.device->setItemIndex(itemIndexOf(device));
        // Pads to three digits: device 7 shows "007".
        r.number->setText(format("%03lld", static_cast<long long>(device)));
    }
}

void WeaponSlots::deviceChange(const WeaponsConfig& c, int row, ui::Component* sender) {
    // Pairs each edit family with its column; a nullptr column marks a family this screen does not
    // store.
    struct Family {
        ui::Edit* Row::*box;
        const Column* column;
    };
    const Family families[] = {{&Row::number, c.device}, {&Row::count, c.count},   {&Row::dis, c.dis},
                               {&Row::turrets, c.turrets}, {&Row::ammo, c.ammo}, {&Row::armor, c.armor}};
    Table& t = table(c);
    for (const Family& f : families) {
        for (int k = 0; k < Rows; ++k) {
            Row& r = rows_[std::size_t(k)];
            // The sender is matched against the same box of each row. The first match decides, and
            // no match stores nothing.
            if (sender != r.*f.box) continue;
            // A matched box without a column, or a row outside the table, returns without storing.
            if (!f.column || row < 0 || row >= t.rows()) return;
            const int j = base(c) + k;
            // The slot element is base+k, so the second page writes elements 10 to 19.
            storeValue(host_.state(), t, *f.column, row, textToNumber((r.*f.box)->text()), j);
            // The list follows what was stored; the box keeps what was typed.
            if (f.box == &Row::number) r.device->setItemIndex(itemIndexOf(t.get(*f.column, row, j)));
            return;
        }
    }
}

void WeaponSlots::selectWeaponsData(const WeaponsConfig& c, int row, ui::Component* sender) {
    Table& t = table(c);
    auto store = [&](const Column& column, int j, std::int64_t value) { storeValue(host_.state(), t, column, row, value, j); };
    for (int k = 0; k < Rows; ++k) {
        Row& r = rows_[std::size_t(k)];
        if (sender != r.device) continue;
        const int i = r.device->itemIndex();
        // An item index below 0 means nothing is chosen; that, or a row outside the table, stores
        // nothing.
        if (i < 0 || row < 0 || row >= t.rows()) return;
        const int j = base(c) + k;
        // The chosen item's index is stored as the device number.
        store(*c.device, j, i);
        {
            // The number is the program's write: its change event stores nothing.
            DisplayGuard guard(host_);
            r.number->setText(format("%03d", i));
        }
        // The list is re-selected from the value read back, so it shows what the column kept.
        r.device->setItemIndex(itemIndexOf(t.get(*c.device, row, j)));
        return;
    }
    for (int k = 0; k < Rows; ++k) {
        Row& r = rows_[std::size_t(k)];
        if (sender != r.facing) continue;
        const int i = r.facing->itemIndex();
        if (!c.facing || i < 0 || row < 0 || row >= t.rows()) return;
        // The facing item's index is stored as the value, since the facing lists follow
        // stored-value order.
        store(*c.facing, base(c) + k, i);
        return;
    }
}

// ---- WeaponsScreen ------------------------------------------------------------

WeaponsScreen::WeaponsScreen(ScreenHost& host, ScreenSpec spec, const WeaponsConfig& weapons)
    : Screen(host, std::move(spec)), weapons_(weapons) {}

void WeaponsScreen::showPanels() {
    Screen::showPanels();
    host().form().find<ui::Panel>("WeaponsPanel").show();
    if (weapons_.twentySlots) {
        host().pageButton().setEnabled(true);
        host().weapons().writePageCaptions(weapons_);
    }
}

void WeaponsScreen::pageTurned(ui::Component* sender) {
    // A ten-slot screen ignores a page turn.
    if (weapons_.twentySlots) showRecord(sender);
}

void WeaponsScreen::deviceChange(ui::Component* sender) {
    // Both slot handlers act on the record at the current row.
    host().weapons().deviceChange(weapons_, currentRow(), sender);
}

void WeaponsScreen::selectWeaponsData(ui::Component* sender) {
    host().weapons().selectWeaponsData(weapons_, currentRow(), sender);
}

void WeaponsScreen::fillReferenceLists() { host().weapons().prepare(weapons_); }

void WeaponsScreen::showExtras() {
    // Captions are rewritten before the rows, so the labels match the page being filled.
    if (weapons_.captionsOnShow) host().weapons().writePageCaptions(weapons_);
    host().weapons().show(weapons_, currentRow());
}

}  // namespace vesk
