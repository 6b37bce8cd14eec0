// The devices screen: the weapons and equipment that every weapon slot of
// the other tables refers to.
#include "app/main_form.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "screens/naval/screen.h"
#include "screens/record_kinds.h"

namespace vesk {

namespace {

using F = FieldSpec;
using D = DeviceTable;

// Column one: name, type, range, accuracy, effect, ceiling, armor; column
// two: penetration, dud rate, anti-armor, anti-soft, load cost; column
// three: available, upgrade, build rate, pool. Listed in the order the
// record is shown.
constexpr int Col1 = 75, Col2 = 295, Col3 = 420;
constexpr int Row(int i) { return 5 + 25 * i; }

ScreenSpec devicesSpec() {
    return ScreenSpec{
        DevicesScreen,
        "Devices",
        Kind::Device,
        &SharedState::DeviceSelection,
        "DevicesPanel",
        "Device name:",
        "tDeviceName",
        // A little right of the first column, so that "Device name:" fits.
        Col1 + 10,
        Row(0),
        130,
        {
            {"Upgrade:", "d_Upgrade", &D::Upgrade, F::Type::List, Col3, Row(2), 150},
            {"Type:", "d_Type", &D::Type, F::Type::List, Col1, Row(1), 140},
            {"Load Cost:", "d_LoadCost", &D::LoadCost, F::Type::Number, Col2, Row(5)},
            {"Penetration:", "d_Pen", &D::Penetration, F::Type::Number, Col2, Row(1)},
            {"Effect:", "d_Effect", &D::Effect, F::Type::Number, Col1, Row(4)},
            {"Accuracy:", "d_Accuracy", &D::Accuracy, F::Type::Number, Col1, Row(3)},
            {"Range:", "d_Range", &D::Range, F::Type::Number, Col1, Row(2)},
            {"Build Rate:", "d_BuildRate", &D::BuildRate, F::Type::Number, Col3, Row(3)},
            {"Pool:", "d_Pool", &D::Pool, F::Type::Number, Col3, Row(4)},
            {"Dud Rate:", "d_Dud", &D::DudRate, F::Type::Number, Col2, Row(2), 41, 2},
            {"Ceiling:", "d_Ceiling", &D::Ceiling, F::Type::Number, Col1, Row(5)},
            {"Armor:", "d_Armor", &D::Armor, F::Type::Number, Col1, Row(6)},
            {"Anti-Armor:", "d_AntiArmor", &D::AntiArmor, F::Type::Number, Col2, Row(3)},
            {"Anti-Soft:", "d_AntiSoft", &D::AntiSoft, F::Type::Number, Col2, Row(4)},
            {"Available:", "d_Available", &D::Available, F::Type::Number, Col3, Row(1)},
        },
        &deviceRecords(),
    };
}

const std::vector<std::string>& deviceTypeItems() {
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
    explicit DevicesScreenImpl(TFMain& form)
        : Screen(form, devicesSpec()),
          type_(form.find<ui::ComboBox>("d_Type")),
          upgrade_(form.find<ui::ComboBox>("d_Upgrade")) {
        for (const std::string& item : deviceTypeItems()) type_.add(item);
    }

    void fill() override {
        form().find<ui::MenuItem>("mSort").setEnabled(true);
        form().find<ui::MenuItem>("Update1").setEnabled(true);
        Screen::fill();
    }

protected:
    void fillReferenceLists() override { rebuildUpgradeList(); }

    // Insert and Remove renumber devices, so the upgrade list is rebuilt;
    // a name edit, Paste and Move leave it until the next rebuild.
    void afterRecordOp(RecordOp op) override {
        if (op != RecordOp::Insert && op != RecordOp::Remove) return;
        rebuildUpgradeList();
        upgrade_.setItemIndex(itemIndexOf(table().get(DeviceTable::Upgrade, currentRow())));
    }

private:
    void rebuildUpgradeList() {
        std::vector<std::string> items;
        items.reserve(std::size_t(rows()));
        items.push_back("000 - None");
        for (int row = 1; row < rows(); ++row) items.push_back(listLine(row));
        upgrade_.clear();
        upgrade_.setItems(std::make_shared<ui::ItemList>(std::move(items)));
    }

    ui::ComboBox& type_;
    ui::ComboBox& upgrade_;
};

}  // namespace

std::unique_ptr<Screen> makeDevicesScreen(TFMain& form) { return std::make_unique<DevicesScreenImpl>(form); }

}  // namespace vesk
