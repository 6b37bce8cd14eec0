// The ship classes screen: the classes that ships are built from, with their
// twenty weapon slots on the weapons panel.
#include <array>
#include <string_view>

#include "records/weapon_updates.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "screens/weapons_panel.h"
#include "records/record_kinds.h"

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
        .number = ClassesScreen,
        .caption = "Ship Classes",
        .kind = Kind::ShipClass,
        .selection = &SharedState::ShipClassSelection,
        .panel = "ClassesPanel",
        .nameLabel = "Class name:",
        .nameEdit = "tClassName",
        .nameLeft = Col1,
        .nameTop = 5,
        .nameWidth = 140,
        .fields = {
            {.label = "Type:", .control = "c_Type", .column = &C::Type, .type = F::Type::List, .left = Col1, .top = 30, .width = 140},
            {.label = "Capacity:", .control = "c_Capacity", .column = &C::Capacity, .type = F::Type::Number, .left = Col2, .top = Row(2)},
            {.label = "Max Spd:", .control = "c_MaxSpeed", .column = &C::MaxSpeed, .type = F::Type::Number, .left = Col1, .top = Row(0), .maxLength = 2},
            {.label = "Cruise Spd:", .control = "c_CruiseSpeed", .column = &C::CruiseSpeed, .type = F::Type::Number, .left = Col1, .top = Row(1), .maxLength = 2},
            {.label = "Endurance:", .control = "c_Endurance", .column = &C::Endurance, .type = F::Type::Number, .left = Col2, .top = Row(0)},
            {.label = "Manuever:", .control = "c_Manuever", .column = &C::Maneuver, .type = F::Type::Number, .left = Col1, .top = Row(2), .maxLength = 2},
            {.label = "Belt Armor:", .control = "c_BeltArmor", .column = &C::BeltArmor, .type = F::Type::Number, .left = Col3, .top = Row(1), .labelWidth = ArmorLabel},
            {.label = "Deck Armor:", .control = "c_DeckArmor", .column = &C::DeckArmor, .type = F::Type::Number, .left = Col3, .top = Row(0), .labelWidth = ArmorLabel},
            {.label = "Tower Armor:", .control = "c_TowerArmor", .column = &C::TowerArmor, .type = F::Type::Number, .left = Col3, .top = Row(2), .labelWidth = ArmorLabel},
            {.label = "Fuel:", .control = "c_Fuel", .column = &C::Fuel, .type = F::Type::Number, .left = Col2, .top = Row(1)},
            {.label = "Upgrade:", .control = "c_Upgrade", .column = &C::Upgrade, .type = F::Type::Number, .left = Col2, .top = Row(3)},
            {.label = "Bit Map:", .control = "c_BitMap", .column = &C::BitMap, .type = F::Type::Number, .left = 280, .top = 30, .labelWidth = BitMapLabel},
            {.label = "Durability:", .control = "c_Durability", .column = &C::Durability, .type = F::Type::Number, .left = Col1, .top = Row(3)},
            {.label = "First Month:", .control = "c_FirstMonth", .column = &C::FirstMonth, .type = F::Type::Number, .left = Col4, .top = 5, .maxLength = 2},
            {.label = "First Year:", .control = "c_FirstYear", .column = &C::FirstYear, .type = F::Type::Number, .left = Col4, .top = 30, .maxLength = 2},
        },
        .records = &shipClassRecords(),
    };
}

const WeaponsConfig& classWeapons() {
    static const WeaponsConfig config{
        .kind = Kind::ShipClass,
        .device = &C::WeaponDevice,
        .count = &C::WeaponCount,
        // Classes have no Dis value.
        .turrets = &C::WeaponTurrets,
        .ammo = &C::WeaponAmmo,
        .armor = &C::WeaponArmor,
        .facing = &C::WeaponFacing,
        .facings = FacingItems::Ship,
        .devices = DeviceItems::Devices,
        .twentySlots = true,
        // Only the fill and the page button write the page captions.
        .captionsOnShow = false,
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
    explicit ClassesScreenImpl(ScreenHost& host)
        : WeaponsScreen(host, classesSpec(), classWeapons()), type_(host.form().find<ui::ComboBox>("c_Type")) {
        auto& update = host.form().add<ui::Button>(&host.form().find<ui::Panel>("ClassesPanel"), "Button2", 400, 175, 171, 21);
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

std::unique_ptr<Screen> makeClassesScreen(ScreenHost& host) { return std::make_unique<ClassesScreenImpl>(host); }

}  // namespace vesk
