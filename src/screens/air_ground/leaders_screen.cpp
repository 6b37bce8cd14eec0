// The leaders screen: the commanders that ships, air groups, locations and
// pilots name. Its three lists are fixed; no list here names other rows.
#include "data/layouts.h"
#include "data/numtext.h"
#include "records/record_kinds.h"
#include "screens/air_ground/military_rank.h"
#include "screens/air_ground/nations.h"
#include "screens/screen.h"

namespace vesk {

namespace {

using F = FieldSpec;
using L = LeaderTable;

// Left: name, rank, nationality, type, skill, inspiration and delay;
// right: the five ratings from surface actions to aggressiveness and the
// political value. Listed in the order the record is shown and edits are
// matched.
constexpr int Col1 = 90, Col2 = 400;
constexpr int Row(int i) { return 5 + 25 * i; }
// The right column's captions are long.
constexpr int RatingLabel = 105;

ScreenSpec leadersSpec() {
    return ScreenSpec{
        .number = LeadersScreen,
        .caption = "Leaders",
        .kind = Kind::Leader,
        .selection = &SharedState::LeaderSelection,
        .panel = "LeadersPanel",
        .nameLabel = "Leader name:",
        .nameEdit = "tLeaderName",
        .nameLeft = Col1,
        .nameTop = Row(0),
        .nameWidth = 140,
        .fields = {
            {.label = "Rank:", .control = "o_rank", .column = &L::Rank, .type = F::Type::List, .left = Col1, .top = Row(1), .width = 180},
            {.label = "Nationality:", .control = "o_Nation", .column = &L::Nationality, .type = F::Type::List, .left = Col1, .top = Row(2), .width = 150},
            {.label = "Type:", .control = "o_Type", .column = &L::Type, .type = F::Type::List, .left = Col1, .top = Row(3), .width = 160},
            {.label = "Overall Skill:", .control = "o_Skill", .column = &L::Skill, .type = F::Type::Number, .left = Col1, .top = Row(4), .maxLength = 2, .format = "%03lld", .labelWidth = Col1 - 6},
            {.label = "Inspiration:", .control = "o_Morale", .column = &L::Morale, .type = F::Type::Number, .left = Col1, .top = Row(5), .maxLength = 2, .format = "%03lld"},
            {.label = "Political Value:", .control = "o_Value", .column = &L::PoliticalValue, .type = F::Type::Number, .left = Col2, .top = Row(5), .maxLength = 2, .format = "%03lld", .labelWidth = RatingLabel},
            {.label = "Surface Actions:", .control = "o_Naval", .column = &L::Naval, .type = F::Type::Number, .left = Col2, .top = Row(0), .maxLength = 2, .format = "%03lld", .labelWidth = RatingLabel},
            {.label = "Air Operations:", .control = "o_Air", .column = &L::Air, .type = F::Type::Number, .left = Col2, .top = Row(1), .maxLength = 2, .format = "%03lld", .labelWidth = RatingLabel},
            {.label = "Land Combat:", .control = "o_Land", .column = &L::Land, .type = F::Type::Number, .left = Col2, .top = Row(2), .maxLength = 2, .format = "%03lld", .labelWidth = RatingLabel},
            {.label = "Administration:", .control = "o_Admin", .column = &L::Admin, .type = F::Type::Number, .left = Col2, .top = Row(3), .maxLength = 2, .format = "%03lld", .labelWidth = RatingLabel},
            {.label = "Aggressiveness:", .control = "o_Aggression", .column = &L::Aggression, .type = F::Type::Number, .left = Col2, .top = Row(4), .maxLength = 2, .format = "%03lld", .labelWidth = RatingLabel},
            {.label = "Delay:", .control = "o_Delay", .column = &L::Delay, .type = F::Type::Number, .left = Col1, .top = Row(6), .width = WideNumberWidth, .format = "%03lld"},
        },
        .records = &leaderRecords(),
    };
}

const std::shared_ptr<ui::ItemList>& LeaderType() {
    static const auto items = std::make_shared<ui::ItemList>(std::vector<std::string>{
        "00 - None", "01 - Headquarters", "02 - Large Ground Unit", "03 - Small Ground Unit", "04 - Task Force",
        "05 - Ship", "06 - Air Unit"});
    return items;
}

class LeadersScreenImpl : public Screen {
public:
    // The lists are the same for every leader: set once, never rebuilt.
    explicit LeadersScreenImpl(ScreenHost& host) : Screen(host, leadersSpec()) {
        host.form().find<ui::ComboBox>("o_rank").setItems(MilitaryRank());
        host.form().find<ui::ComboBox>("o_Nation").setItems(nationItems());
        host.form().find<ui::ComboBox>("o_Type").setItems(LeaderType());
    }
};

}  // namespace

std::unique_ptr<Screen> makeLeadersScreen(ScreenHost& host) { return std::make_unique<LeadersScreenImpl>(host); }

}  // namespace vesk
