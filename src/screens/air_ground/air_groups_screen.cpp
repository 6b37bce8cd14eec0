// The air groups screen: flying units with their aircraft type, commander,
// headquarters, target and place (a base, or aboard a ship), and the ten
// weapon slots of their aircraft type on the weapons panel.
#include <memory>
#include <string>
#include <vector>

#include "data/formation.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "records/leaders.h"
#include "records/record_kinds.h"
#include "screens/air_ground/aircraft_weapons.h"
#include "screens/air_ground/nations.h"
#include "screens/weapons_panel.h"

namespace vesk {

namespace {

using F = FieldSpec;
using G = AirGroupTable;

// Left: the name and the six fixed lists. Right: the five reference pairs
// (the place with its Base / Ship buttons), then the plain numbers in three
// columns of three.
constexpr int ListLeft = 80, ListWidth = 128;
constexpr int PairBox = 290, PairList = 335, PairListWidth = 140, PairLabel = 78;
constexpr int BaseLeft = 479, ShipLeft = 529, RadioWidth = 46;
constexpr int Num1 = PairBox, Num2 = 411, Num3 = 531;
constexpr int Row(int i) { return 5 + 25 * i; }

// The pairs, in the order of ScreenSpec::pairs.
enum PairIndex : std::size_t { AircraftPair, CommanderPair, HQPair, TargetPair, PlacePair };

ScreenSpec airGroupsSpec() {
    return ScreenSpec{
        .number = AirGroupsScreen,
        .caption = "Air Groups",
        .kind = Kind::AirGroup,
        .selection = &SharedState::AirGroupSelection,
        .panel = "AirGroupsPanel",
        .nameLabel = "Group name:",
        .nameEdit = "tGroupName",
        .nameLeft = ListLeft,
        .nameTop = Row(0),
        .nameWidth = ListWidth,
        .fields = {
            {.label = "Group Class:", .control = "g_Type", .column = &G::Type, .type = F::Type::List, .left = ListLeft, .top = Row(1), .width = ListWidth},
            {.label = "Mission:", .control = "g_Mission", .column = &G::Mission, .type = F::Type::List, .left = ListLeft, .top = Row(3), .width = ListWidth},
            {.label = "Secondary:", .control = "g_Secondary", .column = &G::Secondary, .type = F::Type::List, .left = ListLeft, .top = Row(4), .width = ListWidth},
            {.label = "Kamikaze:", .control = "g_Kamikaze", .column = &G::Kamikaze, .type = F::Type::List, .left = ListLeft, .top = Row(6), .width = ListWidth},
            {.label = "Ops:", .control = "g_Night_Day", .column = &G::NightDay, .type = F::Type::List, .left = ListLeft, .top = Row(5), .width = ListWidth},
            {.label = "Altitude:", .control = "g_Altitude", .column = &G::Altitude, .left = Num1, .top = Row(7)},
            {.label = "Percent:", .control = "g_Search", .column = &G::Search, .left = Num3, .top = Row(5), .maxLength = 2},
            {.label = "Max:", .control = "gMax", .column = &G::Max, .left = Num3, .top = Row(6)},
            {.label = "Upgrade:", .control = "gUpgrade", .column = &G::Upgrade, .left = Num3, .top = Row(7)},
            {.label = "Nationality:", .control = "g_cNation", .column = &G::Nationality, .type = F::Type::List, .left = ListLeft, .top = Row(2), .width = ListWidth},
            {.label = "Experience:", .control = "g_Exp", .column = &G::Experience, .left = Num1, .top = Row(5), .maxLength = 2},
            {.label = "Morale:", .control = "g_Morale", .column = &G::Morale, .left = Num2, .top = Row(5), .maxLength = 2},
            {.label = "Ready:", .control = "g_Ready", .column = &G::Ready, .left = Num1, .top = Row(6)},
            {.label = "Damaged:", .control = "g_Damaged", .column = &G::Damaged, .left = Num2, .top = Row(6)},
            // A four-byte value: a wide box ending where its column's boxes
            // end, its caption narrowed to stay clear of Altitude's box.
            {.label = "Delay:", .control = "g_Delay", .column = &G::Delay, .left = Num2 + 41 - WideNumberWidth, .top = Row(7), .width = WideNumberWidth, .labelWidth = 40},
        },
        .records = &airGroupRecords(),
        .pairs = {
            {.label = "Aircraft Type:", .box = "g_tAirType", .list = "g_cAirType", .column = &G::AircraftType,
             .maxValue = AircraftTable::Rows - 1, .boxLeft = PairBox, .top = Row(0), .listLeft = PairList,
             .listWidth = PairListWidth, .boxFormat = "%03d", .labelWidth = PairLabel},
            {.label = "Commander:", .box = "g_tLeader", .list = "g_cLeader", .column = &G::Commander,
             .maxValue = LeaderTable::Rows - 1, .boxLeft = PairBox, .top = Row(1), .listLeft = PairList,
             .listWidth = PairListWidth, .boxFormat = "%04d", .labelWidth = PairLabel},
            {.label = "HQ:", .box = "g_tHQ", .list = "g_cHQ", .column = &G::HQ,
             .maxValue = LocationTable::Rows - 1, .boxLeft = PairBox, .top = Row(2), .listLeft = PairList,
             .listWidth = PairListWidth, .boxFormat = "%04d", .labelWidth = PairLabel},
            // Three digits after a show, four after a fill (see fill()).
            {.label = "Target:", .box = "g_TargetText", .list = "g_Target", .column = &G::Target,
             .maxValue = LocationTable::Rows - 1, .boxLeft = PairBox, .top = Row(3), .listLeft = PairList,
             .listWidth = PairListWidth, .boxFormat = "%03d", .labelWidth = PairLabel},
            // A location row in base mode, a ship row in ship mode: the
            // screen supplies how it is read, stored and limited.
            {.label = "Location:", .box = "g_tLocation", .list = "g_cLocation", .column = &G::Location,
             .maxValue = LocationTable::Rows - 1, .boxLeft = PairBox, .top = Row(4), .listLeft = PairList,
             .listWidth = PairListWidth, .boxFormat = "%04d", .labelWidth = PairLabel},
        },
    };
}

const WeaponsConfig& airGroupWeapons() {
    static const WeaponsConfig config =
        aircraftWeapons(Kind::AirGroup, G::WeaponDevice, G::WeaponCount, G::WeaponFacing);
    return config;
}

std::shared_ptr<ui::ItemList> items(std::vector<std::string> lines) {
    return std::make_shared<ui::ItemList>(std::move(lines));
}

class AirGroupsScreenImpl : public WeaponsScreen {
public:
    explicit AirGroupsScreenImpl(ScreenHost& host)
        : WeaponsScreen(host, airGroupsSpec(), airGroupWeapons()),
          base_(addModeButton("g_Base", "Base", BaseLeft)),
          ship_(addModeButton("g_Ship", "Ship", ShipLeft)) {
        ui::Form& form = host.form();
        // The labels of the class and operations lists count from 01 while
        // the stored values count from 0.
        form.find<ui::ComboBox>("g_Type").setItems(items(
            {"01 - None", "02 - sentai", "03 - hikotai", "04 - daitai", "05 - chutai", "06 - wing", "07 - group",
             "08 - squadron", "09 - flight", "10 - section"}));
        form.find<ui::ComboBox>("g_cNation").setItems(nationItems());
        form.find<ui::ComboBox>("g_Mission").setItems(items(
            {"00 - None", "01 - Airfield Attack", "02 - Port Attack", "03 - Naval Interdiction", "04 - Ground Attack",
             "05 - Sweep", "06 - Escort", "07 - Recon", "08 - Search/CAP", "09 - Anti-Submarine Warfare",
             "10 - Supply Transport", "11 - Troop Transport", "12 - Training", "13 - City Attack", "14 - Kamikaze"}));
        form.find<ui::ComboBox>("g_Secondary").setItems(items(
            {"00 - None", "01 - Airfield Attack", "02 - Port Attack", "03 - Naval Interdiction", "04 - Sweep",
             "05 - Escort", "06 - Recon", "07 - Search/CAP", "08 - Anti-Submarine Warfare", "09 - Supply Transport",
             "10 - Troop Transport", "11 - Training"}));
        form.find<ui::ComboBox>("g_Night_Day").setItems(items({"01 - Day Operations", "02 - Night Operations"}));
        form.find<ui::ComboBox>("g_Kamikaze").setItems(items({"00 - No", "01 - Yes"}));

        // A leader commands one unit: the group's new commander leaves the
        // ships and locations he led. Other groups and pilots keep him.
        pair(CommanderPair).rule = [this](int leader) { takeLeader(st(), leader, Kind::AirGroup); };

        ReferencePair& place = pair(PlacePair);
        place.read = [this]() -> std::int64_t {
            // Aboard ship none (4000) reads as ship 0 until a show turns it
            // into no place.
            const std::int64_t v = table().get(G::Location, currentRow());
            return v >= ShipLocationBase ? v - ShipLocationBase : v;
        };
        place.store = [this](int n) {
            storeValue(st(), table(), G::Location, currentRow(), aboard() ? ShipLocationBase + n : n);
        };
        place.limit = [this] { return aboard() ? ShipTable::Rows - 1 : LocationTable::Rows - 1; };
    }

    void fill() override {
        const bool firstVisit = selection() == -1;
        WeaponsScreen::fill();
        if (firstVisit) {
            // The first visit since start shows group 1.
            host().recordList().setItemIndex(0);
            showRecord(nullptr);
            return;
        }
        DisplayGuard guard(host());
        ReferencePair& target = pair(TargetPair);
        target.box().setText(format("%04d", int(target.read())));
    }

    void dataChange(ui::Component* sender) override {
        if (sender == &base_ || sender == &ship_) {
            switchPlaceMode();
            return;
        }
        WeaponsScreen::dataChange(sender);
    }

    bool selectList(ui::Component* sender) override {
        ReferencePair& type = pair(AircraftPair);
        if (!type.chosen(sender)) return WeaponsScreen::selectList(sender);
        // A type chosen from the list brings its weapon slots; a typed
        // number changes the type alone.
        const int a = type.list().itemIndex();
        if (a >= 0 && copyAircraftSlots(table(), currentRow(), st().db.aircraft, a)) st().UnsavedChanges = true;
        showRecord(sender);
        return true;
    }

protected:
    void fillReferenceLists() override {
        WeaponsScreen::fillReferenceLists();
        const Database& db = st().db;
        // One snapshot of the locations serves the HQ, the target and the
        // place in base mode; the ships are listed when a group aboard one
        // is first shown.
        locations_ = locationRows_.of(db.location);
        ships_.reset();
        pair(AircraftPair).list().setItems(referenceList(db.aircraft));
        pair(CommanderPair).list().setItems(leaderRows_.of(db.leader));
        pair(HQPair).list().setItems(locations_);
        pair(TargetPair).list().setItems(locations_);
        placeListStale_ = true;
    }

    void showFields() override {
        showPlaceMode();
        WeaponsScreen::showFields();
    }

private:
    ui::RadioButton& addModeButton(const char* name, const char* caption, int left) {
        auto& b = host().form().add<ui::RadioButton>(&panel({}), name, left, Row(4), RadioWidth, 21);
        b.setCaption(caption);
        host().bind(b, ScreenHost::Binding::ModeRadio);
        return b;
    }

    bool aboard() const { return ship_.checked(); }

    const std::shared_ptr<ui::ItemList>& placeItems(bool ship) {
        if (!ship) return locations_;
        if (!ships_) ships_ = shipRows_.of(st().db.ship);
        return ships_;
    }

    // The place's mode follows the shown group: its button checked and its
    // list in the place list. Aboard ship none is no place at all, and is
    // stored as such; that tidies what the data files hold, no user edit,
    // so it leaves UnsavedChanges alone.
    void showPlaceMode() {
        const int row = currentRow();
        if (table().get(G::Location, row) == ShipLocationBase) table().set(G::Location, row, 0);
        const bool ship = table().get(G::Location, row) > ShipLocationBase;
        ui::RadioButton& mode = ship ? ship_ : base_;
        if (!placeListStale_ && mode.checked()) return;
        mode.setChecked(true);
        pair(PlacePair).list().setItems(placeItems(ship));
        placeListStale_ = false;
    }

    // The user checked the other mode button: the group leaves its place
    // (0 at a base, aboard ship none in ship mode) and the list offers the
    // places of the new mode.
    void switchPlaceMode() {
        ReferencePair& place = pair(PlacePair);
        place.list().setItems(placeItems(aboard()));
        storeValue(st(), table(), G::Location, currentRow(), aboard() ? ShipLocationBase : 0);
        place.list().setItemIndex(0);
        place.writeBox(0);
    }

    ui::RadioButton& base_;
    ui::RadioButton& ship_;
    RowListCache locationRows_{"0000- None", 4}, shipRows_{"0000- None", 4}, leaderRows_{"000 - Random", 4};
    std::shared_ptr<ui::ItemList> locations_;
    std::shared_ptr<ui::ItemList> ships_;
    bool placeListStale_ = true;
};

}  // namespace

std::unique_ptr<Screen> makeAirGroupsScreen(ScreenHost& host) { return std::make_unique<AirGroupsScreenImpl>(host); }

}  // namespace vesk
