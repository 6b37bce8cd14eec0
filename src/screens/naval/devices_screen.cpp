// The devices screen: the weapons and equipment that every weapon slot of
// the other tables refers to.
#include "data/layouts.h"
#include "data/numtext.h"
#include "screens/screen.h"
#include "records/record_kinds.h"

namespace vesk {

namespace {

using F = FieldSpec;
using D = DeviceTable;

// Column one: name, type, range, accuracy, effect, ceiling, armor; column
// two: penetration, dud rate, anti-armor, anti-soft, load cost; column
// three: available, upgrade, build rate, pool. Listed in the order the
// record is shown.
constexpr int Col1 = 75, Col2 = 295, Col3 = 420;
// Top of row i in pixels: Row(0) is 5 and Row(3) is 5 + 75 = 80, so rows stand 25 pixels apart and
// row 0 is the name's line.
constexpr int Row(int i) { return 5 + 25 * i; }

// The fields are listed out of visual order; that listed order is the order showFields writes them
// and the index under which each control is kept, while the panel sorts a copy by column and then
// row for creation and tab order.
ScreenSpec devicesSpec() {
    return ScreenSpec{
        .number = DevicesScreen,
        .caption = "Devices",
        .kind = Kind::Device,
        .selection = &SharedState::DeviceSelection,
        .panel = "DevicesPanel",
        .nameLabel = "Device name:",
        .nameEdit = "tDeviceName",
        // A little right of the first column, so that "Device name:" fits.
        .nameLeft = Col1 + 10,
        .nameTop = Row(0),
        .nameWidth = 130,
        .fields = {
            {.label = "Upgrade:", .control = "d_Upgrade", .column = &D::Upgrade, .type = F::Type::List, .left = Col3, .top = Row(2), .width = 150, .ownRows = true},
            {.label = "Type:", .control = "d_Type", .column = &D::Type, .type = F::Type::List, .left = Col1, .top = Row(1), .width = 140},
            {.label = "Load Cost:", .control = "d_LoadCost", .column = &D::LoadCost, .type = F::Type::Number, .left = Col2, .top = Row(5)},
            {.label = "Penetration:", .control = "d_Pen", .column = &D::Penetration, .type = F::Type::Number, .left = Col2, .top = Row(1)},
            {.label = "Effect:", .control = "d_Effect", .column = &D::Effect, .type = F::Type::Number, .left = Col1, .top = Row(4)},
            {.label = "Accuracy:", .control = "d_Accuracy", .column = &D::Accuracy, .type = F::Type::Number, .left = Col1, .top = Row(3)},
            {.label = "Range:", .control = "d_Range", .column = &D::Range, .type = F::Type::Number, .left = Col1, .top = Row(2)},
            {.label = "Build Rate:", .control = "d_BuildRate", .column = &D::BuildRate, .type = F::Type::Number, .left = Col3, .top = Row(3)},
            {.label = "Pool:", .control = "d_Pool", .column = &D::Pool, .type = F::Type::Number, .left = Col3, .top = Row(4)},
            {.label = "Dud Rate:", .control = "d_Dud", .column = &D::DudRate, .type = F::Type::Number, .left = Col2, .top = Row(2), .maxLength = 2},
            {.label = "Ceiling:", .control = "d_Ceiling", .column = &D::Ceiling, .type = F::Type::Number, .left = Col1, .top = Row(5)},
            {.label = "Armor:", .control = "d_Armor", .column = &D::Armor, .type = F::Type::Number, .left = Col1, .top = Row(6)},
            {.label = "Anti-Armor:", .control = "d_AntiArmor", .column = &D::AntiArmor, .type = F::Type::Number, .left = Col2, .top = Row(3)},
            {.label = "Anti-Soft:", .control = "d_AntiSoft", .column = &D::AntiSoft, .type = F::Type::Number, .left = Col2, .top = Row(4)},
            {.label = "Available:", .control = "d_Available", .column = &D::Available, .type = F::Type::Number, .left = Col3, .top = Row(1)},
        },
        .records = &deviceRecords(),
    };
}

// The item at index n must be the one for stored type n, because the shared code shows a stored
// value as that item index and stores a chosen index back as the value; the --- items hold the
// gaps so later types keep their numbers.
const std::vector<std::string>& deviceTypeItems() {
    // Built on the first call and kept for the program's life, so every call returns the same
    // vector.
    static const std::vector<std::string> items = {
        "00 - Aircraft Cannon", "01 - SS Rocket",  "02 - PGM",         "03 - GP Bomb",
        "04 - ---",             "05 - Drop Tank",  "06 - ---",         "07 - ---",
        "08 - ---",             "09 - Aircraft Radar", "10 - Surface Radar", "11 - ---",
        "12 - AA Gun",          "13 - ---",        "14 - Factory Machine", "15 - ---",
        "16 - Torpedo",         "17 - DP Gun",     "18 - Naval Gun",   "19 - Army Weapon",
        "20 - ASW",             "21 - Mine",       "22 - AFV",         "23 - Squad",
        "24 - Engineer",        "25 - Vehicle",    "26 - Resource"};
    return items;
}

class DevicesScreenImpl : public Screen {
public:
    // The base constructor has already built the panel, which is why d_Type can be found here;
    // fillReferenceLists is not overridden, so later fills keep these items.
    explicit DevicesScreenImpl(ScreenHost& host) : Screen(host, devicesSpec()) {
        // The device types never change: listed once.
        host.form().find<ui::ComboBox>("d_Type").setItems(std::make_shared<ui::ItemList>(deviceTypeItems()));
    }

    // Enables the mSort and Update1 menu items for this screen before the shared fill redraws the
    // panel, list and record.
    void fill() override {
        host().form().find<ui::MenuItem>("mSort").setEnabled(true);
        host().form().find<ui::MenuItem>("Update1").setEnabled(true);
        Screen::fill();
    }
};

}  // namespace

// Hands the screen out through its Screen base, so callers see only the shared interface.
std::unique_ptr<Screen> makeDevicesScreen(ScreenHost& host) { return std::make_unique<DevicesScreenImpl>(host); }

}  // namespace vesk
