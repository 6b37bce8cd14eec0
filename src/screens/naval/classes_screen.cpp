// The ship classes screen: the classes that ships are built from, with their
// twenty weapon slots on the weapons panel.
#include <array>
#include <string_view>

#include "app/bulk_tools.h"
#include "app/main_form.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "screens/naval/weapon_slots.h"
#include "screens/record_kinds.h"

namespace vesk {

namespace {

using F = FieldSpec;
using C = ShipClassTable;

// Ship types by stored value.
constexpr std::array<std::string_view, 49> ShipTypeNames = {
    "none", "CV",  "CVL", "CVE",  "BB",  "BC",     "CA",     "CL",     "CLAA",   "CS",     "DD",  "DE", "APD",
    "SS",   "ML",  "MSW", "AV",   "DM",  "DMS",    "AO",     "AP",     "PC",     "PG",     "PT",  "AG", "AK",
    "LSD",  "LST", "SC",  "LCI",  "TK",  "LCM",    "LCVP",   "LSV",    "LSM",    "LSM(R)", "LCI(G)", "LCI(M)",
    "LCI(R)", "LCS(L)", "AVD", "AS", "AD", "AR", "AGC", "AE", "AGP", "MLE", "LCT"};

// Four columns of edits under the name and type: speeds, manoeuvre and
// durability; endurance, fuel, capacity and upgrade; the three armors; the
// first month and year beside the name. Listed in the order the record is
// shown and the order edits are matched.
constexpr int Col1 = 75, Col2 = 190, Col3 = 330, Col4 = 395;
constexpr int Row(int i) { return 60 + 25 * i; }
// Labels narrower than the default where a control stands close to their left.
constexpr int ArmorLabel = 90, BitMapLabel = 50;

ScreenSpec classesSpec() {
    return ScreenSpec{
        ClassesScreen,
        "Ship Classes",
        Kind::ShipClass,
        &SharedState::ShipClassSelection,
        "ClassesPanel",
        "Class name:",
        "tClassName",
        Col1,
        5,
        140,
        {
            {"Type:", "c_Type", &C::Type, F::Type::List, Col1, 30, 140},
            {"Capacity:", "c_Capacity", &C::Capacity, F::Type::Number, Col2, Row(2)},
            {"Max Spd:", "c_MaxSpeed", &C::MaxSpeed, F::Type::Number, Col1, Row(0), 41, 2},
            {"Cruise Spd:", "c_CruiseSpeed", &C::CruiseSpeed, F::Type::Number, Col1, Row(1), 41, 2},
            {"Endurance:", "c_Endurance", &C::Endurance, F::Type::Number, Col2, Row(0)},
            {"Manuever:", "c_Manuever", &C::Maneuver, F::Type::Number, Col1, Row(2), 41, 2},
            {"Belt Armor:", "c_BeltArmor", &C::BeltArmor, F::Type::Number, Col3, Row(1), 41, 0, "%lld", ArmorLabel},
            {"Deck Armor:", "c_DeckArmor", &C::DeckArmor, F::Type::Number, Col3, Row(0), 41, 0, "%lld", ArmorLabel},
            {"Tower Armor:", "c_TowerArmor", &C::TowerArmor, F::Type::Number, Col3, Row(2), 41, 0, "%lld",
             ArmorLabel},
            {"Fuel:", "c_Fuel", &C::Fuel, F::Type::Number, Col2, Row(1)},
            {"Upgrade:", "c_Upgrade", &C::Upgrade, F::Type::Number, Col2, Row(3)},
            {"Bit Map:", "c_BitMap", &C::BitMap, F::Type::Number, 280, 30, 41, 0, "%lld", BitMapLabel},
            {"Durability:", "c_Durability", &C::Durability, F::Type::Number, Col1, Row(3)},
            {"First Month:", "c_FirstMonth", &C::FirstMonth, F::Type::Number, Col4, 5, 41, 2},
            {"First Year:", "c_FirstYear", &C::FirstYear, F::Type::Number, Col4, 30, 41, 2},
        },
        &shipClassRecords(),
    };
}

const WeaponsConfig& classWeapons() {
    static const WeaponsConfig config{
        Kind::ShipClass,
        &C::WeaponDevice,
        &C::WeaponCount,
        nullptr,  // classes have no Dis value
        &C::WeaponTurrets,
        &C::WeaponAmmo,
        &C::WeaponArmor,
        &C::WeaponFacing,
        FacingItems::Ship,
        DeviceItems::Devices,
        true,
        // Only the fill and the page button write the page captions.
        false,
    };
    return config;
}

const std::shared_ptr<ui::ItemList>& shipTypeItems() {
    static const auto items = [] {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < ShipTypeNames.size(); ++i)
            lines.push_back(format("%03d- %.20s", int(i), std::string(ShipTypeNames[i]).c_str()));
        return std::make_shared<ui::ItemList>(std::move(lines));
    }();
    return items;
}

class ClassesScreenImpl : public WeaponsScreen {
public:
    explicit ClassesScreenImpl(TFMain& form)
        : WeaponsScreen(form, classesSpec(), classWeapons()), type_(form.find<ui::ComboBox>("c_Type")) {
        auto& update = form.add<ui::Button>(&form.find<ui::Panel>("ClassesPanel"), "Button2", 400, 175, 171, 21);
        update.setCaption("Update Weapons for All Ships");
        update.onClick = [this](ui::Component* sender) { UpdateShipWpns(sender); };
    }

    // Gives every ship of the current class the class's weapon slots.
    void UpdateShipWpns(ui::Component*) {
        if (updateShipWeapons(st().db, currentRow())) st().UnsavedChanges = true;
    }

protected:
    void fillReferenceLists() override {
        type_.setItems(shipTypeItems());
        WeaponsScreen::fillReferenceLists();
    }

private:
    ui::ComboBox& type_;
};

}  // namespace

std::unique_ptr<Screen> makeClassesScreen(TFMain& form) { return std::make_unique<ClassesScreenImpl>(form); }

}  // namespace vesk
