// The locations screen: bases, airfields, headquarters, ground units and task
// forces. Its fields spread over three pages; page one also shows the unit
// size, the nearest base and the air groups stationed at the location, and
// the weapons panel holds twenty slots of devices or aircraft types.
#include <array>
#include <string_view>

#include "data/layouts.h"
#include "data/numtext.h"
#include "records/formations.h"
#include "records/groups_at.h"
#include "records/leaders.h"
#include "records/nearest_base.h"
#include "records/record_kinds.h"
#include "screens/air_ground/location_line.h"
#include "screens/air_ground/unit_sizes.h"
#include "screens/nationality_names.h"
#include "screens/weapons_panel.h"

namespace vesk {

namespace {

using F = FieldSpec;
using L = LocationTable;
using G = AirGroupTable;

constexpr std::string_view PageOne = "LocationsPanel", PageTwo = "LocationPanel2", PageThree = "LocationPanel3";

constexpr std::array<std::string_view, 15> LocationTypeNames = {
    "01 - ---",           "02 - base",          "03 - ---",           "04 - AA unit",
    "05 - headquarters",  "06 - airfield",      "07 - ---",           "08 - infantry unit",
    "09 - armored unit",  "10 - artillery unit", "11 - engineer unit", "12 - coastal defense unit",
    "13 - task force",    "14 - ---",           "15 - ---"};
constexpr std::array<std::string_view, 5> StanceNames = {"00 - Defend", "01 - Bombardment", "02 - Cautious Attack",
                                                         "03 - Shock Attack", ""};
constexpr std::array<std::string_view, 2> RetirementNames = {"00 - Allowed", "01 - Not Allowed"};
constexpr std::array<std::string_view, 2> ReactionNames = {"00 - Don't react to enemy TF", "01 - React to enemy TF"};

constexpr int GroupLines = 5;
constexpr int SuffixItems = 9;

constexpr int Row(int i) { return 5 + 25 * i; }

// Page one: names, lists and reference pairs on the left; two columns of
// numbers; the stationed air groups on the right.
constexpr int ColA = 52, ColALabel = 46, ColAWidth = 130, PairBoxWidth = 40, PairListLeft = ColA + 44,
              PairListWidth = 86;
// Each box shows the widest value of its column whole.
constexpr int ColB = 250, ColBLabel = 62, ColBWidth = 40;
constexpr int ColC = 338, ColCLabel = 40, ColCWidth = 71;
constexpr int GroupsLeft = 413, GroupsWidth = 159, GroupIndent = 10;
// The page buttons stand at the same place on every page.
constexpr int PageButtonLeft = ColC, PageButtonTop = Row(7), PageButtonWidth = 71;

// Page two: "LCU Only" and "TF Only" on the left, "Base Only" in two columns.
constexpr int P2Left = 80, P2Label = 72, P2ListWidth = 150;
constexpr int P2Base1 = 352, P2Base1Label = 108, P2Base1Width = 71;
constexpr int P2Base2 = 531, P2Base2Label = 100, P2Base2Width = 44;

// Page three: "LCU Only" and "Base Only" on the left, "LCU or TF" beside them.
constexpr int P3Left = 108, P3Label = 100, P3Width = 50;
constexpr int P3Right = 322, P3RightLabel = 110, P3RightWidth = 50, P3NameLeft = P3Right + P3RightWidth + 4,
              P3NameWidth = 130;

ScreenSpec locationsSpec() {
    auto a = [](std::string_view label, std::string_view control, const Column* column, int row) {
        return F{.label = label, .control = control, .column = column, .type = F::Type::List, .left = ColA,
                 .top = Row(row), .width = ColAWidth, .labelWidth = ColALabel, .panel = PageOne};
    };
    auto num = [](std::string_view label, std::string_view control, const Column* column, int left, int top,
                  int width, int labelWidth, std::string_view panel, int maxLength = 0) {
        return F{.label = label, .control = control, .column = column, .type = F::Type::Number, .left = left,
                 .top = top, .width = width, .maxLength = maxLength, .labelWidth = labelWidth, .panel = panel};
    };
    auto b = [&](std::string_view label, std::string_view control, const Column* column, int row, int maxLength) {
        return num(label, control, column, ColB, Row(row), ColBWidth, ColBLabel, PageOne, maxLength);
    };
    auto c = [&](std::string_view label, std::string_view control, const Column* column, int row,
                 int maxLength = 0) {
        return num(label, control, column, ColC, Row(row), ColCWidth, ColCLabel, PageOne, maxLength);
    };
    auto list2 = [](std::string_view label, std::string_view control, const Column* column, int row) {
        return F{.label = label, .control = control, .column = column, .type = F::Type::List, .left = P2Left,
                 .top = Row(row), .width = P2ListWidth, .labelWidth = P2Label, .panel = PageTwo};
    };
    auto left2 = [&](std::string_view label, std::string_view control, const Column* column, int row) {
        return num(label, control, column, P2Left, Row(row), 50, P2Label, PageTwo);
    };
    auto base1 = [&](std::string_view label, std::string_view control, const Column* column, int row) {
        return num(label, control, column, P2Base1, Row(row), P2Base1Width, P2Base1Label, PageTwo);
    };
    auto base2 = [&](std::string_view label, std::string_view control, const Column* column, int row,
                     int maxLength) {
        return num(label, control, column, P2Base2, Row(row), P2Base2Width, P2Base2Label, PageTwo, maxLength);
    };
    auto left3 = [&](std::string_view label, std::string_view control, const Column* column, int row,
                     int maxLength) {
        return num(label, control, column, P3Left, Row(row), P3Width, P3Label, PageThree, maxLength);
    };
    auto right3 = [&](std::string_view label, std::string_view control, const Column* column, int row,
                      int maxLength) {
        return num(label, control, column, P3Right, Row(row), P3RightWidth, P3RightLabel, PageThree, maxLength);
    };
    F locX = c("Loc X:", "l_LocX", &L::LocX, 1);
    F locY = c("Loc Y:", "l_LocY", &L::LocY, 2);
    // The coordinates are stored on key release: the nearest base follows them.
    locX.keyUp = locY.keyUp = true;
    return ScreenSpec{
        .number = LocationsScreen,
        .caption = "Locations",
        .kind = Kind::Location,
        .selection = &SharedState::LocationSelection,
        .panel = PageOne,
        .nameLabel = "Name:",
        .nameEdit = "tLocationName",
        .nameLeft = ColA,
        .nameTop = Row(0),
        .nameWidth = ColAWidth,
        .fields =
            {
                a("Type:", "l_Type", &L::Type, 1),
                a("Nation:", "l_cNat", &L::Nationality, 3),
                c("Fuel:", "l_Fuel", &L::Fuel, 4),
                c("Supply:", "l_Supply", &L::Supply, 3),
                b("Port:", "l_Port", &L::Port, 4, 2),
                b("Port Build:", "l_PortBuild", &L::PortBuild, 5, 2),
                b("Airfield:", "l_Airfield", &L::Airfield, 6, 3),
                b("AF Build:", "l_AirfieldBuild", &L::AirfieldBuild, 7, 2),
                c("Forts:", "l_Forts", &L::Forts, 5, 2),
                locX,
                locY,
                b("Damage:", "l_Damage", &L::Damage, 3, 2),
                c("Delay:", "l_Delay", &L::Delay, 0),
                b("Exp:", "l_Experience", &L::Experience, 1, 2),
                b("HQ Type:", "l_Capacity", &L::Capacity, 0, 4),
                b("Morale:", "l_Morale", &L::Morale, 2, 2),

                list2("Stance:", "l_stance", &L::Stance, 1),
                left2("Planning:", "l_Readiness", &L::Readiness, 2),
                left2("Target:", "l_Target", &L::Target, 3),
                list2("Retirement:", "l_retirement", &L::Retirement, 5),
                list2("Reaction:", "l_reaction", &L::Reaction, 6),
                left2("Home base:", "l_homeBase", &L::HomeBase, 7),
                base1("Daily Supply:", "l_DaySupply", &L::DaySupply, 1),
                base1("Daily Fuel:", "l_DayFuel", &L::DayFuel, 2),
                base1("Daily Oil:", "l_DayOil", &L::DayOil, 3),
                base1("Daily Resource:", "l_DayResource", &L::DayResource, 4),
                base1("Starting Oil:", "l_Oil", &L::Oil, 5),
                base1("Starting Resources:", "l_Resource", &L::Resource, 6),
                base2("Disabled Percent:", "l_Disabled", &L::DisabledPercent, 1, 2),
                base2("Port Damage:", "l_pDamage", &L::PortDamage, 2, 2),
                base2("Service Damage", "l_sDamage", &L::ServiceDamage, 3, 2),
                base2("Runway Damage:", "l_rDamage", &L::RunwayDamage, 4, 2),
                base2("Japanese Victory:", "l_JVic", &L::JVic, 5, 0),
                base2("Allied Victory:", "l_AVic", &L::AVic, 6, 0),

                left3("Fatigue:", "l_Fatigue", &L::Fatigue, 1, 2),
                left3("Formation:", "l_Formation", &L::Formation, 2, 0),
                left3("Type:", "l_UnitType", &L::UnitType, 3, 0),
                left3("Base Travel Time:", "l_travel", &L::TravelTime, 5, 3),
                right3("Load Unit:", "l_load", &L::LoadUnit, 1, 0),
                right3("Destination Hex X:", "l_destHexX", &L::DestHexX, 2, 0),
                right3("Destination Hex Y:", "l_destHexY", &L::DestHexY, 3, 0),
                right3("Destination:", "l_dest", &L::Destination, 4, 3),
            },
        .records = &locationRecords(),
        .pairs =
            {
                {.label = "Leader:", .box = "l_tLeader", .list = "l_cLeader", .column = &L::Leader,
                 .maxValue = LeaderTable::Rows - 1, .boxLeft = ColA, .top = Row(4), .boxWidth = PairBoxWidth,
                 .listLeft = PairListLeft, .listWidth = PairListWidth, .boxFormat = "%04d", .labelWidth = ColALabel,
                 .panel = PageOne},
                {.label = "HQ:", .box = "l_tHQ", .list = "l_cHQ", .column = &L::HQ, .maxValue = L::Rows - 1,
                 .boxLeft = ColA, .top = Row(5), .boxWidth = PairBoxWidth, .listLeft = PairListLeft,
                 .listWidth = PairListWidth, .boxFormat = "%04d", .labelWidth = ColALabel, .panel = PageOne},
            },
    };
}

const WeaponsConfig& locationWeapons() {
    static const WeaponsConfig config{
        .kind = Kind::Location,
        .device = &L::WeaponDevice,
        .count = &L::WeaponCount,
        .dis = &L::WeaponDis,
        // Locations store no facing: the list holds "none" alone.
        .facing = nullptr,
        .facings = FacingItems::NoneOnly,
        .devices = DeviceItems::DevicesAndAircraft,
        .twentySlots = true,
        .captionsOnShow = true,
    };
    return config;
}

template <std::size_t N>
std::shared_ptr<ui::ItemList> fixedItems(const std::array<std::string_view, N>& names) {
    std::vector<std::string> items(names.begin(), names.end());
    return std::make_shared<ui::ItemList>(std::move(items));
}

// Types with a unit size: every type above 2 but the two base types 5 and 6.
bool hasUnitSizes(std::int64_t type) { return type > 2 && type != 5 && type != 6; }
// Types without a nearest base: type 0 and the base types themselves.
bool hasNearBase(std::int64_t type) { return type != 0 && !isBaseType(type); }

class LocationsScreenImpl : public WeaponsScreen {
public:
    explicit LocationsScreenImpl(ScreenHost& host)
        : WeaponsScreen(host, locationsSpec(), locationWeapons()),
          form_(host.form()),
          type_(form_.find<ui::ComboBox>("l_Type")),
          leader_(pair(0)),
          hq_(pair(1)) {
        buildPageOne();
        buildPageTwoAndThree();
        form_.find<ui::ComboBox>("l_cNat").setItems(nationalityItems());
        type_.setItems(fixedItems(LocationTypeNames));
        form_.find<ui::ComboBox>("l_stance").setItems(fixedItems(StanceNames));
        form_.find<ui::ComboBox>("l_retirement").setItems(fixedItems(RetirementNames));
        form_.find<ui::ComboBox>("l_reaction").setItems(fixedItems(ReactionNames));

        // A leader given to a location leaves the ships and air groups he led.
        leader_.rule = [this](int n) { takeLeader(st(), n, Kind::Location); };
        hq_.choiceText = [this](int h) { return format("%04d %.20s", h, locationName(h).c_str()); };

        auto& formation = form_.find<ui::Button>("bFormation");
        formation.onClick = [this](ui::Component* sender) { SetFormation(sender); };
        auto& formationAll = form_.find<ui::Button>("bFormationAll");
        formationAll.onClick = [this](ui::Component* sender) { SetAllFormations(sender); };
    }

    std::string listLine(int row) const override { return locationLine(table(), row); }

    // A unit with a size is found by its name and its short size name.
    std::string findText(int row) const override {
        const std::int64_t code = table().get(L::Suffix, row);
        if (code <= 0) return table().name(row);
        return table().name(row) + " " + std::string(unitSizeAbbreviation(code));
    }

    void reset() override {
        DisplayGuard guard(host());
        for (int i = 0; i < GroupLines; ++i) {
            groupName_[i]->setCaption(i == 0 ? "None" : "");
            groupAircraft_[i]->setCaption(i == 0 ? "None" : "");
        }
        groupPage_->setCaption(groupPageCaption());
    }

    void showPanels() override {
        WeaponsScreen::showPanels();
        form_.find<ui::Panel>(std::string(PageTwo)).hide();
        form_.find<ui::Panel>(std::string(PageThree)).hide();
        // Offered whatever the row shown holds; the next show of a record
        // decides again by its groups.
        groupPage_->setEnabled(true);
        groupPage_->setCaption(groupPageCaption());
        form_.find<ui::Button>("bFormation").show();
        form_.find<ui::Button>("bFormationAll").show();
    }

    bool isShowing() const override {
        for (std::string_view p : {PageOne, PageTwo, PageThree})
            if (form_.find<ui::Panel>(std::string(p)).visible()) return true;
        return false;
    }

    // NextPage on this screen: the page of stationed groups turns with the
    // weapons page, either button turning both.
    void pageTurned(ui::Component* sender) override {
        groupPage_->setEnabled(true);
        st().AirGroupsPage = st().AirGroupsPage == 2 ? 1 : 2;
        groupPage_->setCaption(groupPageCaption());
        WeaponsScreen::pageTurned(sender);
    }

    bool selectList(ui::Component* sender) override {
        if (sender == suffix_) {
            SelectSuffix();
            return true;
        }
        if (sender == baseList_) {
            SelectLocationNearBase(sender);
            return true;
        }
        return WeaponsScreen::selectList(sender);
    }

    bool keyUpChange(ui::Component* sender) override {
        if (sender == baseBox_) {
            LocationNearBaseChanged();
            return true;
        }
        return WeaponsScreen::keyUpChange(sender);
    }

    // The formation template of the current location.
    void SetFormation(ui::Component*) {
        setFormation(st(), currentRow());
        showFormation();
    }

    // Rows 0 to 3499; the current location's box shows its new formation
    // when it is one of them.
    void SetAllFormations(ui::Component*) {
        setAllFormations(st());
        if (currentRow() <= LastFormationRow) showFormation();
    }

protected:
    void fillReferenceLists() override {
        const Table& leaders = st().db.leader;
        leader_.list().setItems(leaderItems_.of(leaders));
        // One list for both while their lines agree.
        const auto& places = placeItems_.of(table());
        baseList_->setItems(places);
        hq_.list().setItems(places);
        WeaponsScreen::fillReferenceLists();
    }

    void showExtras() override {
        WeaponsScreen::showExtras();
        showSuffixList();
        showStationedGroups();
        showNearBase();
        showUnitName(L::Destination, *destName_);
        showUnitName(L::LoadUnit, *loadName_);
    }

    void fieldStored(std::size_t i) override {
        const std::string_view control = spec().fields[i].control;
        if (control == "l_Type") {
            SelectLocationType();
        } else if (control == "l_LocX" || control == "l_LocY") {
            // The type is not consulted: a disabled list still takes the item.
            const int found = FindNearestBase(table(), currentRow());
            baseList_->setItemIndex(found);
        } else if (control == "l_dest") {
            showUnitName(L::Destination, *destName_);
        } else if (control == "l_load") {
            showUnitName(L::LoadUnit, *loadName_);
        }
    }

    void afterRecordOp(RecordOp op) override {
        if (op == RecordOp::Paste) return;
        // The lists of locations take the record list's lines; Move renews
        // only the base list, so the two part ways until the next fill.
        auto lines = rowList("000- None", rows(), [this](int row) { return listLine(row); });
        baseList_->setItems(lines);
        // Insert refills the base list after its show: it selects nothing
        // until the next show. Remove refills before, Move looks again.
        if (op == RecordOp::Insert) baseList_->setItemIndex(-1);
        if (op != RecordOp::Move) hq_.list().setItems(lines);
    }

private:
    void buildPageOne() {
        ui::Panel& one = form_.find<ui::Panel>(std::string(PageOne));
        addCaption(one, "Suffix:", ColA, Row(2), ColALabel);
        suffix_ = &form_.add<ui::ComboBox>(&one, "l_Suffix", ColA, Row(2), ColAWidth, 21);
        suffix_->setDropDownCount(12);
        host().bind(*suffix_, ScreenHost::Binding::List);

        addCaption(one, "Near:", ColA, Row(6), ColALabel);
        baseBox_ = &form_.add<ui::Edit>(&one, "l_tBase", ColA, Row(6), PairBoxWidth, 21);
        host().bind(*baseBox_, ScreenHost::Binding::KeyUpField);
        baseList_ = &form_.add<ui::ComboBox>(&one, "l_cbase", PairListLeft, Row(6), PairListWidth, 21);
        baseList_->setDropDownCount(12);
        host().bind(*baseList_, ScreenHost::Binding::List);

        auto heading = [&](const char* text, int left, int top, int width) {
            auto& l = form_.add<ui::Label>(&one, "", left, top, width, 16);
            l.setCaption(text);
            l.setBold(true);
        };
        heading("GROUP NAME:", GroupsLeft, 1, 100);
        heading("AIRCRAFT:", GroupsLeft + GroupIndent, 17, 90);
        groupPage_ = &form_.add<ui::Button>(&one, "lPage", GroupsLeft + GroupsWidth - 41, 1, 41, 18);
        groupPage_->setEnabled(false);
        host().bind(*groupPage_, ScreenHost::Binding::PageButton);
        for (int i = 0; i < GroupLines; ++i) {
            const std::string n = std::to_string(i + 1);
            const int top = 34 + 34 * i;
            groupName_[i] = &form_.add<ui::Label>(&one, "l_G" + n, GroupsLeft, top, GroupsWidth, 16);
            groupAircraft_[i] =
                &form_.add<ui::Label>(&one, "l_N" + n, GroupsLeft + GroupIndent, top + 16, GroupsWidth - GroupIndent, 16);
        }
        addPageButton(one, "bPage1", "Page Two");
    }

    void buildPageTwoAndThree() {
        ui::Panel& two = form_.find<ui::Panel>(std::string(PageTwo));
        ui::Panel& three = form_.find<ui::Panel>(std::string(PageThree));
        auto heading = [&](ui::Panel& on, const char* text, int left, int top) {
            auto& l = form_.add<ui::Label>(&on, "", left, top + 3, 100, 16);
            l.setCaption(text);
            l.setBold(true);
        };
        heading(two, "LCU Only", 4, Row(0));
        heading(two, "TF Only", 4, Row(4));
        heading(two, "Base Only", P2Base1 - P2Base1Label - 4, Row(0));
        heading(three, "LCU Only", 4, Row(0));
        heading(three, "Base Only", 4, Row(4));
        heading(three, "LCU or TF", P3Right - P3RightLabel - 4, Row(0));
        loadName_ = &form_.add<ui::Label>(&three, "l_loadT", P3NameLeft, Row(1) + 3, P3NameWidth, 16);
        destName_ = &form_.add<ui::Label>(&three, "l_destT", P3NameLeft, Row(4) + 3, P3NameWidth, 16);
        addPageButton(two, "bPage2", "Page Three");
        addPageButton(three, "bPage3", "Page Ones");
    }

    void addPageButton(ui::Panel& on, const char* name, const char* caption) {
        auto& b = form_.add<ui::Button>(&on, name, PageButtonLeft, PageButtonTop, PageButtonWidth, 21);
        b.setCaption(caption);
        b.onClick = [this](ui::Component* sender) { OtherPage(sender); };
    }

    // The three pages turn in a cycle, one button on each; nothing is shown
    // again and no data changes.
    void OtherPage(ui::Component* sender) {
        const std::array<std::string_view, 3> pages = {PageOne, PageTwo, PageThree};
        const std::array<const char*, 3> buttons = {"bPage1", "bPage2", "bPage3"};
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (sender != &form_.find<ui::Button>(buttons[i])) continue;
            for (std::size_t k = 0; k < pages.size(); ++k)
                form_.find<ui::Panel>(std::string(pages[k])).setVisible(k == (i + 1) % pages.size());
            return;
        }
    }

    std::string groupPageCaption() const { return st().AirGroupsPage == 2 ? "6-10" : "1-5"; }

    std::string locationName(std::int64_t row) const {
        return row >= 0 && row < rows() ? table().name(int(row)) : std::string();
    }

    std::int64_t current(const Column& c) const {
        const int row = currentRow();
        return row >= 0 && row < rows() ? table().get(c, row) : 0;
    }

    void showUnitName(const Column& c, ui::Label& label) { label.setCaption(locationName(current(c))); }

    void showFormation() { showValue("l_Formation", L::Formation); }

    // A box's column of the current row written as the program's own
    // text: its change event stores nothing.
    void showValue(const char* control, const Column& c) {
        DisplayGuard guard(host());
        form_.find<ui::Edit>(control).setText(format("%lld", static_cast<long long>(current(c))));
    }

    // The suffix list of the current row's type: "000- None", then the
    // type's nine unit sizes; the stored code selects its item when it is
    // one of the type's ten.
    void showSuffixList() {
        DisplayGuard guard(host());
        const std::int64_t type = current(L::Type);
        const bool sizes = hasUnitSizes(type);
        if (!suffixItems_ || suffixType_ != (sizes ? type : -1)) {
            std::vector<std::string> items{"000- None"};
            if (sizes)
                for (int k = 1; k <= SuffixItems; ++k)
                    items.push_back(format("%03d- %.30s", k, std::string(unitSizeName(type * 10 + k)).c_str()));
            suffixItems_ = std::make_shared<ui::ItemList>(std::move(items));
            suffixType_ = sizes ? type : -1;
            suffix_->setItems(suffixItems_);
        }
        int item = 0;
        const std::int64_t code = current(L::Suffix);
        if (sizes && code != 0) {
            const std::int64_t k = code - type * 10;
            item = k >= 0 && k <= SuffixItems ? int(k) : -1;
        }
        suffix_->setItemIndex(item);
    }

    // The size chosen is stored with the type's code; the record list then
    // shows the new abbreviation.
    void SelectSuffix() {
        const int row = currentRow();
        const int item = suffix_->itemIndex();
        if (item < 0 || row < 0 || row >= rows()) return;
        storeValue(st(), table(), L::Suffix, row, item + table().get(L::Type, row) * 10);
        DisplayGuard guard(host());
        refillRecordList();
        host().recordList().setItemIndex(selection());
    }

    void SelectLocationType() {
        DisplayGuard guard(host());
        // The stored suffix stays: a code of the old type shows no item.
        showSuffixList();
        type_.setItemIndex(itemIndexOf(current(L::Type)));
        // The nearest base is looked up at the next show or coordinate edit.
        const bool near = hasNearBase(current(L::Type));
        baseList_->setEnabled(near);
        baseBox_->setEnabled(near);
        baseList_->setItemIndex(0);
        writeBaseBox(near ? "0000" : "NA");
    }

    void showNearBase() {
        const bool near = hasNearBase(current(L::Type));
        baseList_->setEnabled(near);
        baseBox_->setEnabled(near);
        if (!near) {
            baseList_->setItemIndex(0);
            writeBaseBox("NA");
            return;
        }
        const int found = FindNearestBase(table(), currentRow());
        baseList_->setItemIndex(found < 0 ? 0 : found);
        writeBaseBox(format("%04d", baseList_->itemIndex()));
    }

    void writeBaseBox(std::string text) {
        DisplayGuard guard(host());
        baseBox_->setText(text);
        baseText_ = std::move(text);
    }

    // Moves the current location onto location `from`. Row 0 and rows
    // beyond the table name no place: the coordinates stay.
    bool moveOnto(std::int64_t from) {
        const int row = currentRow();
        if (from < 1 || from >= rows() || row < 0 || row >= rows()) return false;
        storeValue(st(), table(), L::LocX, row, table().get(L::LocX, int(from)));
        storeValue(st(), table(), L::LocY, row, table().get(L::LocY, int(from)));
        return true;
    }

    // A key released in the base box: the typed row's coordinates become
    // the location's. The record is not shown again, so the box keeps what
    // was typed and the list the typed row.
    void LocationNearBaseChanged() {
        if (baseBox_->text() == baseText_) return;  // a key that changed nothing
        int n = textToNumber(baseBox_->text());
        if (n < 0) {
            n = 0;
            DisplayGuard guard(host());
            baseBox_->setText("0");
        }
        baseText_ = baseBox_->text();
        baseList_->setItemIndex(n);
        if (!moveOnto(n)) return;
        showValue("l_LocX", L::LocX);
        showValue("l_LocY", L::LocY);
    }

    void SelectLocationNearBase(ui::Component* sender) {
        moveOnto(baseList_->itemIndex());
        showRecord(sender);
    }

    // Lines 1 to 5 show the groups of the current group page (1-5 or 6-10)
    // in group order; the page button is offered once there are five.
    void showStationedGroups() {
        const Table& groups = st().db.airGroup;
        const Table& aircraft = st().db.aircraft;
        const int row = currentRow();
        const bool second = st().AirGroupsPage == 2;
        const std::vector<int> shown = groupsAt(groups, row, GroupLines, second ? GroupLines : 0);
        for (int i = 0; i < GroupLines; ++i) {
            std::string name = i == 0 ? "None" : "", planes = name;
            if (i < int(shown.size())) {
                const int g = shown[std::size_t(i)];
                name = groups.name(g);
                const std::int64_t type = groups.get(G::AircraftType, g);
                planes = type < aircraft.rows()
                             ? format("%lld %.20s", static_cast<long long>(groups.get(G::Ready, g) + groups.get(G::Damaged, g)),
                                      aircraft.name(int(type)).c_str())
                             : std::string();
            }
            groupName_[i]->setCaption(std::move(name));
            groupAircraft_[i]->setCaption(std::move(planes));
        }
        groupPage_->setEnabled(second || int(shown.size()) == GroupLines);
    }

    ui::Form& form_;
    ui::ComboBox& type_;
    ReferencePair& leader_;
    ReferencePair& hq_;
    RowListCache leaderItems_{"000- None", 4}, placeItems_{"000- None", 4};
    ui::ComboBox* suffix_ = nullptr;
    std::shared_ptr<ui::ItemList> suffixItems_;
    std::int64_t suffixType_ = -1;  // the type whose sizes suffixItems_ lists; -1: "000- None" alone
    ui::Edit* baseBox_ = nullptr;
    ui::ComboBox* baseList_ = nullptr;
    std::string baseText_;  // the base box's text after the last display or key
    ui::Button* groupPage_ = nullptr;
    std::array<ui::Label*, GroupLines> groupName_{};
    std::array<ui::Label*, GroupLines> groupAircraft_{};
    ui::Label* loadName_ = nullptr;
    ui::Label* destName_ = nullptr;
};

}  // namespace

std::unique_ptr<Screen> makeLocationsScreen(ScreenHost& host) { return std::make_unique<LocationsScreenImpl>(host); }

}  // namespace vesk
