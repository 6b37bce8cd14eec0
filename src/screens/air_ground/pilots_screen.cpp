// The pilots screen: named pilots with rank, experience and delay, the air
// group each flies with, and, for a pilot who is also a leader, the leader
// row he is.
#include "data/layouts.h"
#include "data/numtext.h"
#include "records/record_kinds.h"
#include "screens/air_ground/military_rank.h"
#include "screens/screen.h"

namespace vesk {

namespace {

using F = FieldSpec;
using P = PilotTable;

// One column: name, rank, experience, delay, the group pair, and the
// leader row below it with its label to the right. The number boxes hold
// four-byte values.
constexpr int Col = 75, PairList = Col + WideNumberWidth + 9;
constexpr int Row(int i) { return 5 + 25 * i; }

ScreenSpec pilotsSpec() {
    return ScreenSpec{
        .number = PilotsScreen,
        .caption = "Pilots",
        .kind = Kind::Pilot,
        .selection = &SharedState::PilotSelection,
        .panel = "PilotsPanel",
        .nameLabel = "Pilot name:",
        .nameEdit = "tPilotName",
        .nameLeft = Col,
        .nameTop = Row(0),
        .nameWidth = 140,
        .fields = {
            {.label = "Rank:", .control = "p_Rank", .column = &P::Rank, .type = F::Type::List, .left = Col, .top = Row(1), .width = 180},
            {.label = "Experience:", .control = "p_Experience", .column = &P::Experience, .type = F::Type::Number, .left = Col, .top = Row(2), .width = WideNumberWidth, .maxLength = 2, .format = "%03lld"},
            {.label = "Delay:", .control = "p_Delay", .column = &P::Delay, .type = F::Type::Number, .left = Col, .top = Row(3), .width = WideNumberWidth, .format = "%03lld"},
            {.label = {}, .control = "p_Command", .column = &P::Command, .type = F::Type::Number, .left = Col, .top = Row(5), .width = WideNumberWidth, .format = "%03lld"},
        },
        .records = &pilotRecords(),
        .pairs = {
            {.label = "Group:", .box = "p_Group", .list = "p_GroupCombo", .column = &P::Group,
             .maxValue = AirGroupTable::Rows - 1, .boxLeft = Col, .top = Row(4), .boxWidth = WideNumberWidth,
             .listLeft = PairList, .listWidth = 180},
        },
    };
}

class PilotsScreenImpl : public Screen {
public:
    explicit PilotsScreenImpl(ScreenHost& host)
        : Screen(host, pilotsSpec()),
          rank_(host.form().find<ui::ComboBox>("p_Rank")),
          command_(host.form().find<ui::Edit>("p_Command")),
          leader_(host.form().add<ui::Label>(&panel({}), "LeaderLabel", PairList, Row(5) + 3, 250, 16)) {
        rank_.setItems(MilitaryRank());
    }

    void dataChange(ui::Component* sender) override {
        Screen::dataChange(sender);
        if (sender == &command_) showLeader();
    }

protected:
    // Only the fill rebuilds the group list: a renamed air group shows
    // here at the next fill.
    void fillReferenceLists() override { pair(0).list().setItems(referenceList(st().db.airGroup)); }

    void showExtras() override { showLeader(); }

private:
    // Which leader the pilot is, by the stored value.
    void showLeader() {
        const std::int64_t command = table().get(P::Command, currentRow());
        if (command <= 0)
            leader_.setCaption("Not a Leader");
        else if (command < LeaderTable::Rows)
            leader_.setCaption(format("Leader %03d - %.20s", int(command), st().db.leader.name(int(command)).c_str()));
        else
            leader_.setCaption(format("Leader %03d - ", int(command)));
    }

    ui::ComboBox& rank_;
    ui::Edit& command_;
    ui::Label& leader_;
};

}  // namespace

std::unique_ptr<Screen> makePilotsScreen(ScreenHost& host) { return std::make_unique<PilotsScreenImpl>(host); }

}  // namespace vesk
