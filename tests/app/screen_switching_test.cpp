// The screen buttons: which panels show, the page button's caption and
// state, the selections kept per screen, and the focus.
#include "app_fixture.h"

namespace vesk::apptest {
namespace {

// Each test starts over a freshly loaded slot. showing() looks a control up by name and reports
// its visible flag.
class ScreenSwitching : public AppTest {
protected:
    void SetUp() override { loadSlot(); }
    bool showing(const char* name) { return find<ui::Control>(name).visible(); }
};

// The page button's caption follows st.WeaponsPage even while the button is disabled. On the
// devices screen it reads "1-10" but the page stays 2, so returning to classes shows "11-20" again
// and the last slot label reads "Wpn 20" (page 2, slot 10 = weapon 20).
TEST_F(ScreenSwitching, EachScreenShowsItsPanelsAndThePageButtonFollowsTheWeaponsPage) {
    ui::Button& page = find<ui::Button>("bPage");
    showScreen("bClasses");
    EXPECT_TRUE(showing("ClassesPanel"));
    EXPECT_TRUE(showing("WeaponsPanel"));
    EXPECT_FALSE(showing("DevicesPanel"));
    EXPECT_TRUE(page.enabled());
    EXPECT_EQ(page.caption(), "1-10");
    page.click();
    EXPECT_EQ(st.WeaponsPage, 2);
    EXPECT_EQ(page.caption(), "11-20");
    EXPECT_EQ(find<ui::Label>("w_L1").caption(), "Wpn 11");

    showScreen("bDevice");
    EXPECT_TRUE(showing("DevicesPanel"));
    EXPECT_FALSE(showing("ClassesPanel"));
    EXPECT_FALSE(showing("WeaponsPanel"));
    EXPECT_FALSE(page.enabled());
    EXPECT_EQ(page.caption(), "1-10");
    EXPECT_EQ(st.WeaponsPage, 2) << "switching screens keeps the page";
    EXPECT_TRUE(list().focused());
    for (const char* b : {"bCopy", "bPaste", "bMove", "bInsert", "bRemove", "bFindItem"}) EXPECT_TRUE(showing(b)) << b;
    EXPECT_FALSE(showing("bFormation"));

    showScreen("bClasses");
    EXPECT_TRUE(page.enabled());
    EXPECT_EQ(page.caption(), "11-20");
    EXPECT_EQ(find<ui::Label>("w_L10").caption(), "Wpn 20");
    EXPECT_TRUE(list().focused());
}

TEST_F(ScreenSwitching, EveryScreenKeepsItsOwnSelection) {
    showScreen("bDevice");
    // The list index is the row minus one, so row 40 is index 39. The box shows the row padded to
    // three digits, "040".
    select(40);
    showScreen("bClasses");
    // The classes screen has not been visited yet, so it starts at its first line.
    EXPECT_EQ(list().itemIndex(), 0);
    select(7);
    showScreen("bDevice");
    EXPECT_EQ(list().itemIndex(), 39);
    EXPECT_EQ(box().text(), "040");
    EXPECT_EQ(find<ui::Edit>("tDeviceName").text(), st.db.device.name(40));
    showScreen("bClasses");
    EXPECT_EQ(list().itemIndex(), 6);
    EXPECT_EQ(find<ui::Edit>("tClassName").text(), st.db.shipClass.name(7));
}

TEST_F(ScreenSwitching, DispatchersReachOnlyTheCurrentScreen) {
    showScreen("bDevice");
    select(3);
    // Any write from the slot controls would make the snapshot differ. Equality proves the devices
    // screen gives them no operation.
    const auto before = snapshot();
    // A slot edit on the devices screen has no operation there.
    find<ui::Edit>("w_NW1").setText("77");
    find<ui::ComboBox>("w_Facing1").pick(2);
    EXPECT_TRUE(snapshot() == before);
}

}  // namespace
}  // namespace vesk::apptest
