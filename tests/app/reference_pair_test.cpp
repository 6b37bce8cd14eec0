// A number box + list pair on a screen of its own, over the device table:
// what typing, committing and choosing store, and when the pair's rule runs.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "screens/screen.h"

namespace vesk::apptest {
namespace {

// Registered with no screen button: its events are passed in by hand.
class PairScreen : public Screen {
public:
    // Screen number 99 has no fields and no records, only one pair: box x_tUpgrade and list
    // x_cUpgrade over the device table's Upgrade column, with typed numbers capped at 999.
    explicit PairScreen(ScreenHost& host)
        : Screen(host, ScreenSpec{
                           .number = 99,
                           .caption = "Pairs",
                           .kind = Kind::Device,
                           .selection = &SharedState::DeviceSelection,
                           .panel = "PairPanel",
                           .nameLabel = "Name:",
                           .nameEdit = "tPairName",
                           .fields = {},
                           .records = nullptr,
                           .pairs = {{.label = "Upgrade:", .box = "x_tUpgrade", .list = "x_cUpgrade",
                                      .column = &DeviceTable::Upgrade, .maxValue = 999, .boxLeft = 80,
                                      .top = 40, .listLeft = 130}},
                       }) {
        // The list's item index and the stored number agree, so item 999 stands for the value 999
        // and item 0 is the "000 - None" line.
        pair(0).list().setItems(rowList("000 - None", host.state().db.device));
        // The rule only records each number it runs with, so the tests can check when and how
        // often the pair runs it.
        pair(0).rule = [this](int n) { ruled.push_back(n); };
    }
    std::vector<int> ruled;
};

class ReferencePairTest : public AppTest {
protected:
    void SetUp() override {
        loadSlot();
        // The screen is built after loadSlot, so its list is filled from the loaded device table.
        screen = std::make_unique<PairScreen>(main());
        find<ui::Panel>("PairPanel").show();
        st.DeviceSelection = 4;  // row 5
    }
    ReferencePair& pair() { return screen->pair(0); }
    // The user types into the box; the change reaches the screen.
    void type(const std::string& text) {
        pair().box().userSetText(text);
        // PairScreen has no screen button to route its events, so the change is passed to the
        // screen by hand.
        screen->dataChange(&pair().box());
    }
    // Reads the Upgrade value of the selected record, the row set by DeviceSelection in SetUp.
    std::int64_t stored() { return st.db.device.get(DeviceTable::Upgrade, 5); }
    std::unique_ptr<PairScreen> screen;
};

// Each typed text is stored at once: "1234" becomes 999, the maxValue, and "-4" becomes 0. The
// rule waits for a commit and runs only after typing.
TEST_F(ReferencePairTest, TypingClampsStoresAndDefersTheRuleToTheCommit) {
    type("1");
    type("12");
    type("1234");
    EXPECT_EQ(pair().box().text(), "999") << "a clamped number rewrites the box";
    EXPECT_EQ(pair().list().itemIndex(), 999);
    EXPECT_EQ(stored(), 999);
    EXPECT_TRUE(screen->ruled.empty()) << "no rule for the prefixes of a number being typed";
    screen->commit(&pair().box());
    EXPECT_EQ(screen->ruled, std::vector<int>{999});
    screen->commit(&pair().box());
    EXPECT_EQ(screen->ruled, std::vector<int>{999}) << "a commit without typing runs nothing";
    type("-4");
    EXPECT_EQ(pair().box().text(), "0");
    EXPECT_EQ(stored(), 0);
}

// The show rereads the stored 42 and writes it as three digits, which drops the commit still
// pending.
TEST_F(ReferencePairTest, AShowForgetsAnUncommittedNumber) {
    type("42");
    {
        DisplayGuard guard(main());
        pair().show();
    }
    screen->commit(&pair().box());
    EXPECT_TRUE(screen->ruled.empty());
    EXPECT_EQ(pair().box().text(), "042");
}

TEST_F(ReferencePairTest, EveryChoiceStoresWritesTheBoxAndRunsTheRuleAtOnce) {
    // Picking 17 twice shows that a repeated choice still stores and runs the rule, and 0 picks
    // the None line.
    for (int pick : {17, 17, 0}) {
        pair().list().pick(pick);
        screen->selectList(&pair().list());
        EXPECT_EQ(stored(), pick);
        EXPECT_EQ(pair().box().text(), format("%03d", pick));
    }
    EXPECT_EQ(screen->ruled, (std::vector<int>{17, 17, 0})) << "a repeated choice runs the rule too";
    screen->commit(&pair().box());
    EXPECT_EQ(screen->ruled.size(), 3u) << "the box the choice wrote is no typing to commit";
}

}  // namespace
}  // namespace vesk::apptest
