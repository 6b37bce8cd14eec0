// The weapons panel: ten slot rows shared by the five screens that show
// weapon slots (ship classes, ships and locations with twenty slots on two
// pages; aircraft types and air groups with ten).
//
// The panel's controls are built once, with the main form. What differs
// between the screens is data, a WeaponsConfig: the column behind each
// family of slot controls, the item lists and the paging. A screen that
// shows weapon slots derives from WeaponsScreen and passes its config;
// nothing else of the panel is written per screen.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "data/database.h"
#include "data/state.h"
#include "screens/screen.h"
#include "screens/screen_host.h"
#include "ui/ui.h"

namespace vesk {

// Facing names by stored value.
inline constexpr std::array<std::string_view, 10> FacingNames = {"F", "C", "R", "RS", "LS", "A",
                                                                 "none", "none", "none", "none"};
inline constexpr std::array<std::string_view, 13> AircraftFacingNames = {
    "F", "S", "R", "TT", "BT", "TR", "BR", "UP", "none", "none", "none", "INT", "XT"};

// What the facing lists offer.
enum class FacingItems {
    Ship,      // FacingNames, "00- F" .. "09- none"
    Aircraft,  // AircraftFacingNames, "00- F" .. "12- XT"
    NoneOnly,  // the single item "none", shown for every slot
};

// What the device lists offer.
enum class DeviceItems {
    Devices,             // "000- None", then devices 1..999
    DevicesAndAircraft,  // as Devices, then 1000 + a for aircraft type a (a = 0..249)
};

// One screen's use of the panel. A family whose column is nullptr has no
// column on that screen: its boxes show a fixed text and are disabled
// ("00" for Dis, "NA" for turrets, ammo and armor). The number boxes, device
// lists, count boxes and facing lists are always enabled.
struct WeaponsConfig {
    Kind kind;                        // the table holding the slots
    const Column* device;             // number box and device list
    const Column* count;
    const Column* dis = nullptr;
    const Column* turrets = nullptr;
    const Column* ammo = nullptr;
    const Column* armor = nullptr;
    const Column* facing = nullptr;   // nullptr: a facing choice stores nothing
    FacingItems facings = FacingItems::Ship;
    DeviceItems devices = DeviceItems::Devices;
    bool twentySlots = true;          // two pages of ten, turned by WeaponsPage
    bool captionsOnShow = true;       // the show operation rewrites the page captions
};

class WeaponSlots {
public:
    static constexpr int Rows = 10;

    explicit WeaponSlots(ScreenHost& host);
    ~WeaponSlots();
    WeaponSlots(const WeaponSlots&) = delete;
    WeaponSlots& operator=(const WeaponSlots&) = delete;

    // Element of the first panel row: 10 on page two of a twenty-slot
    // screen, else 0.
    int base(const WeaponsConfig& c) const;

    // Done by a screen's fill: the item lists rebuilt (all ten device lists
    // share one list, as do the ten facing lists), the fixed texts and
    // enabling, and the page captions.
    void prepare(const WeaponsConfig& c);
    // The ten rows of the current page for `row` of the config's table.
    // Writes controls only.
    void show(const WeaponsConfig& c, int row);
    // bPage and the slot labels for the screen's page.
    void writePageCaptions(const WeaponsConfig& c);
    // bPage "1-10" and "Wpn 1".."Wpn 10" for base 0; "11-20" and "Wpn 11"..
    // "Wpn 20" for base 10.
    void writePageCaptions(int base);

    // <Kind>DeviceChange: a typed slot value stored into `row`, truncated to
    // its column. A number box also moves its device list to the stored
    // device and keeps the typed text. A box without a column on this
    // screen, or any other sender, does nothing.
    void deviceChange(const WeaponsConfig& c, int row, ui::Component* sender);
    // <Kind>SelectWeaponsData: a device or facing choice stored into `row`.
    // A device choice writes its number into the number box and leaves the
    // list on the stored device (the low byte of a choice above 255 on a
    // one-byte column).
    void selectWeaponsData(const WeaponsConfig& c, int row, ui::Component* sender);

private:
    struct Row {
        ui::Label* label;
        ui::Edit* number;
        ui::ComboBox* device;
        ui::Edit* count;
        ui::Edit* dis;
        ui::Edit* turrets;
        ui::ComboBox* facing;
        ui::Edit* ammo;
        ui::Edit* armor;
    };
    void build();
    Table& table(const WeaponsConfig& c) const;
    void setFamily(ui::Edit* Row::*box, const Column* column, const char* fixedText);
    const std::shared_ptr<ui::ItemList>& facingList(FacingItems f) const;
    void rebuildDeviceList(DeviceItems d);

    ScreenHost& host_;
    std::array<Row, Rows> rows_{};
    std::shared_ptr<ui::ItemList> deviceItems_;
    std::shared_ptr<ui::ItemList> shipFacings_, aircraftFacings_, noneFacing_;
};

// A screen that shows weapon slots: the template plus the panel, driven by
// the screen's WeaponsConfig. A subclass that adds lists or extras of its
// own calls these overrides from its own.
class WeaponsScreen : public Screen {
public:
    WeaponsScreen(ScreenHost& host, ScreenSpec spec, const WeaponsConfig& weapons);

    const WeaponsConfig& weaponsConfig() const { return weapons_; }
    bool twentySlots() const override { return weapons_.twentySlots; }
    // The record panel, the weapons panel, and for twenty slots the page
    // button with the page's captions.
    void showPanels() override;
    // Twenty-slot screens show the record again on the new page.
    void pageTurned(ui::Component* sender) override;

    void deviceChange(ui::Component* sender) override;
    void selectWeaponsData(ui::Component* sender) override;

protected:
    // The fill prepares the panel; every fill and show writes its rows.
    void fillReferenceLists() override;
    void showExtras() override;

private:
    const WeaponsConfig& weapons_;
};

}  // namespace vesk
