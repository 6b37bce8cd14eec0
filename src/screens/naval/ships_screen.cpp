// The ships screen: every ship with its class, its place (at a base or in a
// task force), its captain, the air groups aboard and its twenty weapon
// slots.
#include <array>

#include "data/layouts.h"
#include "data/numtext.h"
#include "records/groups_at.h"
#include "records/leaders.h"
#include "records/record_kinds.h"
#include "records/weapon_updates.h"
#include "screens/nationality_names.h"
#include "screens/weapons_panel.h"

namespace vesk {

namespace {

using F = FieldSpec;
using S = ShipTable;

constexpr int Col1 = 75, Col2 = 290;
// Captions that stand close to a control on their left get less room.
constexpr int PairLabel = 56, ExpDayLabel = 55, NarrowLabel = 69;
// The air groups aboard: two columns of four lines under their captions.
constexpr int GroupLeft = 355, AircraftLeft = 465, GroupWidth = 105, AircraftWidth = 109;
constexpr int GroupCaptionTop = 40, GroupTop = 60, GroupLine = 15;
// The wide boxes of Delay and Sunk, and their captions, clear of the
// nationality list on their left.
constexpr int WideLeft = GroupLeft - WideNumberWidth, WideLabel = 50;
constexpr int GroupsShown = 4;

ScreenSpec shipsSpec() {
    return ScreenSpec{
        .number = ShipsScreen,
        .caption = "Ships",
        .kind = Kind::Ship,
        .selection = &SharedState::ShipSelection,
        .panel = "ShipsPanel",
        .nameLabel = "Ship name:",
        .nameEdit = "tShipName",
        .nameLeft = Col1,
        .nameTop = 5,
        .nameWidth = 140,
        .fields = {
            {.label = "Ship Class:", .control = "s_Type", .column = &S::ClassIndex, .type = F::Type::List, .left = Col1, .top = 30, .width = 140},
            {.label = "Nationality:", .control = "s_cNat", .column = &S::Nationality, .type = F::Type::List, .left = 74, .top = 93, .width = 142},
            {.label = "Exp Night:", .control = "s_expNight", .column = &S::ExpNight, .left = Col2, .top = 5, .maxLength = 2},
            {.label = "Exp Day:", .control = "s_expDay", .column = &S::ExpDay, .left = 395, .top = 5, .maxLength = 2, .labelWidth = ExpDayLabel},
            {.label = "Fuel:", .control = "s_Fuel", .column = &S::Fuel, .left = Col1, .top = 60},
            {.label = "Fires:", .control = "s_Fires", .column = &S::Fires, .left = 289, .top = 60, .maxLength = 2, .labelWidth = NarrowLabel},
            {.label = "Flooding:", .control = "s_Flooding", .column = &S::Flooding, .left = 289, .top = 85, .maxLength = 2, .labelWidth = NarrowLabel},
            {.label = "Damage:", .control = "s_Damage", .column = &S::Damage, .left = Col2, .top = 35, .maxLength = 2},
            // Four-byte values in wide boxes, a little left of the column so
            // that they end where the air groups' lines begin.
            {.label = "Delay:", .control = "s_Delay", .column = &S::Delay, .left = WideLeft, .top = 110, .width = WideNumberWidth, .labelWidth = WideLabel},
            {.label = "Sunk:", .control = "s_Sunk", .column = &S::Sunk, .left = WideLeft, .top = 135, .width = WideNumberWidth, .labelWidth = WideLabel},
        },
        .records = &shipRecords(),
        .pairs = {
            // The column follows the place mode; the screen supplies it.
            {.label = "Location:", .box = "s_tLocation", .list = "s_cLocation", .maxValue = LocationTable::Rows - 1,
             .boxLeft = 60, .top = 180, .listLeft = 105, .listWidth = 140, .labelWidth = PairLabel},
            {.label = "Captain:", .box = "s_tCaptain", .list = "s_cCaptain", .column = &S::Captain,
             .maxValue = LeaderTable::Rows - 1, .boxLeft = 60, .top = 155, .listLeft = 105, .listWidth = 140,
             .labelWidth = PairLabel},
        },
        .radios = {
            // One pixel narrower than its place, so that it ends where
            // "Task Force" begins.
            {.control = "s_Base", .caption = "Base", .left = 260, .top = 180, .width = 50, .checked = true},
            {.control = "s_TF", .caption = "Task Force", .left = 310, .top = 180, .width = 76},
        },
        .tabOrder = {"tShipName", "s_Type", "s_tCaptain", "s_Flooding", "s_expNight", "s_expDay",
                     "s_Fires", "s_Damage", "s_Fuel", "s_Delay", "s_tLocation", "s_cCaptain",
                     "s_cLocation", "s_Base", "s_TF", "s_Sunk", "s_cNat"},
    };
}

const WeaponsConfig& shipWeapons() {
    static const WeaponsConfig config{
        .kind = Kind::Ship,
        .device = &S::WeaponDevice,
        .count = &S::WeaponCount,
        .dis = &S::WeaponDis,
        .turrets = &S::WeaponTurrets,
        .ammo = &S::WeaponAmmo,
        .armor = &S::WeaponArmor,
        .facing = &S::WeaponFacing,
        .facings = FacingItems::Ship,
        .devices = DeviceItems::Devices,
        .twentySlots = true,
        .captionsOnShow = true,
    };
    return config;
}

// The task forces have no names: their list is built once.
const std::shared_ptr<ui::ItemList>& taskForceItems() {
    static const auto items =
        rowList("Delayed", LocationTable::Rows, [](int n) { return format("Task Force - %d", n); });
    return items;
}

enum Pair { LocationPair, CaptainPair };
enum Radio { BaseRadio, TaskForceRadio };

class ShipsScreenImpl : public WeaponsScreen {
public:
    explicit ShipsScreenImpl(ScreenHost& host)
        : WeaponsScreen(host, shipsSpec(), shipWeapons()),
          type_(host.form().find<ui::ComboBox>("s_Type")),
          nation_(host.form().find<ui::ComboBox>("s_cNat")),
          location_(pair(LocationPair)),
          captain_(pair(CaptainPair)),
          baseItems_(std::make_shared<ui::ItemList>()) {
        buildGroupLabels();
        location_.read = [this] {
            const int row = currentRow();
            return table().contains(placeColumn(), row) ? table().get(placeColumn(), row) : 0;
        };
        // A typed number goes to the column of the mode alone.
        location_.store = [this](int n) { storeInShip(placeColumn(), n); };
        captain_.rule = [this](int leader) { takeLeader(st(), leader, Kind::Ship); };
    }

    void fill() override {
        filling_ = true;
        WeaponsScreen::fill();
        filling_ = false;
    }

    void dataChange(ui::Component* sender) override {
        if (sender == &radio(BaseRadio) || sender == &radio(TaskForceRadio)) return switchPlaceMode();
        WeaponsScreen::dataChange(sender);
    }

    bool selectList(ui::Component* sender) override {
        if (sender == &type_) {
            chooseClass();
            return true;
        }
        if (location_.chosen(sender)) {
            // A chosen place leaves the ship in one mode only.
            storeInShip(otherPlaceColumn(), 0);
            return true;
        }
        return WeaponsScreen::selectList(sender);
    }

protected:
    void fillReferenceLists() override {
        nation_.setItems(nationalityItems());
        type_.setItems(referenceList(st().db.shipClass));
        captain_.list().setItems(rowList("Random", st().db.leader));
        baseItems_ = rowList("Delayed", st().db.location);
        WeaponsScreen::fillReferenceLists();
    }

    void showFields() override {
        showPlaceMode();
        WeaponsScreen::showFields();
    }

    void showExtras() override {
        showGroupsAboard();
        WeaponsScreen::showExtras();
    }

private:
    bool inTaskForce() const { return radio(TaskForceRadio).checked(); }
    const Column& placeColumn() const { return inTaskForce() ? S::TaskForce : S::BaseLocation; }
    const Column& otherPlaceColumn() const { return inTaskForce() ? S::BaseLocation : S::TaskForce; }

    void storeInShip(const Column& column, std::int64_t value) {
        const int row = currentRow();
        if (table().contains(column, row)) storeValue(st(), table(), column, row, value);
    }

    // A ship is at a base or in a task force, never both: the mode is taken
    // from the task force, and the column of the other mode is emptied.
    // These writes tidy what the data files hold; they are no user edit and
    // leave UnsavedChanges alone.
    void showPlaceMode() {
        Table& ships = table();
        const int row = currentRow();
        if (!ships.contains(S::TaskForce, row)) return;
        // 4000 is the air groups' "aboard no ship", never a base. The fill
        // shows it as stored.
        if (!filling_ && ships.get(S::BaseLocation, row) == ShipLocationBase) ships.set(S::BaseLocation, row, 0);
        const bool taskForce = ships.get(S::TaskForce, row) > 0;
        ships.set(taskForce ? S::BaseLocation : S::TaskForce, row, 0);
        radio(taskForce ? TaskForceRadio : BaseRadio).setChecked(true);
        location_.list().setItems(taskForce ? taskForceItems() : baseItems_);
    }

    // A click on s_Base or s_TF, which is checked by now.
    void switchPlaceMode() {
        storeInShip(otherPlaceColumn(), 0);
        DisplayGuard guard(host());
        location_.list().setItems(inTaskForce() ? taskForceItems() : baseItems_);
        location_.show();
    }

    void chooseClass() {
        const int row = currentRow();
        const int cls = type_.itemIndex();
        if (cls < 0 || !table().contains(S::ClassIndex, row)) return;
        if (cls == 0 && !table().name(row).empty()) {
            // Only a nameless row, a fleet's head, is without a class: a
            // named ship keeps its own.
            DisplayGuard guard(host());
            type_.setItemIndex(itemIndexOf(table().get(S::ClassIndex, row)));
            return;
        }
        storeInShip(S::ClassIndex, cls);
        storeInShip(S::Fuel, st().db.shipClass.get(ShipClassTable::Fuel, cls));
        if (copyClassSlots(st().db, cls, row)) st().UnsavedChanges = true;
        showRecord(&type_);
    }

    void buildGroupLabels() {
        ui::Form& form = host().form();
        ui::Panel& on = panel({});
        auto caption = [&](const char* text, int left, int width) {
            form.add<ui::Label>(&on, "", left, GroupCaptionTop, width, 16).setCaption(text);
        };
        caption("GROUP NAME:", GroupLeft, GroupWidth);
        caption("AIRCRAFT:", AircraftLeft, AircraftWidth);
        for (int k = 0; k < GroupsShown; ++k) {
            const std::string n = std::to_string(k + 1);
            const int top = GroupTop + GroupLine * k;
            groupNames_[std::size_t(k)] = &form.add<ui::Label>(&on, "s_G" + n, GroupLeft, top, GroupWidth, GroupLine);
            groupAircraft_[std::size_t(k)] =
                &form.add<ui::Label>(&on, "s_N" + n, AircraftLeft, top, AircraftWidth, GroupLine);
        }
    }

    // The first four groups aboard, in row order: name, and the aircraft
    // ready and damaged with their type's name.
    void showGroupsAboard() {
        for (int k = 0; k < GroupsShown; ++k) {
            groupNames_[std::size_t(k)]->setCaption(k == 0 ? "None" : "");
            groupAircraft_[std::size_t(k)]->setCaption(k == 0 ? "None" : "");
        }
        const Table& groups = st().db.airGroup;
        const Table& aircraft = st().db.aircraft;
        const auto aboard = groupsAt(groups, ShipLocationBase + currentRow(), GroupsShown);
        for (std::size_t k = 0; k < aboard.size(); ++k) {
            const int g = aboard[k];
            const auto count = groups.get(AirGroupTable::Ready, g) + groups.get(AirGroupTable::Damaged, g);
            const auto type = groups.get(AirGroupTable::AircraftType, g);
            // A type beyond the aircraft table names no aircraft.
            const std::string name = type < aircraft.rows() ? aircraft.name(int(type)) : std::string();
            groupNames_[k]->setCaption(groups.name(g));
            groupAircraft_[k]->setCaption(format("%d %s", int(count), name.c_str()));
        }
    }

    ui::ComboBox& type_;
    ui::ComboBox& nation_;
    ReferencePair& location_;
    ReferencePair& captain_;
    std::shared_ptr<ui::ItemList> baseItems_;
    std::array<ui::Label*, GroupsShown> groupNames_{};
    std::array<ui::Label*, GroupsShown> groupAircraft_{};
    bool filling_ = false;
};

}  // namespace

std::unique_ptr<Screen> makeShipsScreen(ScreenHost& host) { return std::make_unique<ShipsScreenImpl>(host); }

}  // namespace vesk
