// The leaders screen driven through its controls: the fixed lists, the
// formats of the show, each edit into its own column, and the record
// operations with the four columns of other tables that name leaders.

#include <filesystem>

#include "app_fixture.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::apptest {
namespace {

using L = LeaderTable;

// Each test starts from a freshly loaded slot with the leaders screen shown through its screen
// button. leaders() reaches the same leader table the screen reads and writes, so a value set
// through it is what the next select shows and what snapshot() compares.
class LeadersTest : public AppTest {
protected:
    void SetUp() override {
        // The slot is loaded before the screen is shown, so the fill lists the loaded leaders.
        loadSlot();
        showScreen("bLeaders");
    }
    Table& leaders() { return st.db.leader; }
};

// The list has one line per leader from row 1 to 19999, so line i shows row i+1. Each line is the
// row number padded to three digits, a dash, then the name cut to twenty characters. Row 1799
// reads "1799- " and its name, because the padding only widens short numbers and never cuts them.
TEST_F(LeadersTest, FillListsTheLeadersWithTheirThreeFixedLists) {
    EXPECT_EQ(st.CurrentScreen, LeadersScreen);
    EXPECT_EQ(find<ui::Label>("ScreenLabel").caption(), "Leaders");
    EXPECT_TRUE(find<ui::Panel>("LeadersPanel").isShowing());
    EXPECT_FALSE(find<ui::Panel>("PilotsPanel").visible());
    EXPECT_FALSE(find<ui::Panel>("WeaponsPanel").visible());
    ASSERT_EQ(list().count(), 19999);
    for (int row : {1, 1799, 19999})
        EXPECT_EQ(list().line(row - 1), format("%03d- %.20s", row, leaders().name(row).c_str()));

    // Rank has 53 items, nation 20 and type 7. Each label starts with the item's index in two
    // digits, which is the value a choice stores, as the list-choice test checks.
    EXPECT_EQ(combo("o_rank").count(), 53);
    const auto& nations = *combo("o_Nation").items();
    ASSERT_EQ(nations.count(), 20);
    EXPECT_EQ(nations.at(0), "00 - None");
    EXPECT_EQ(nations.at(3), "03 - ?");
    EXPECT_EQ(nations.at(15), "15 - Commonwealth");
    EXPECT_EQ(nations.at(19), "19 - N19");
    const auto& types = *combo("o_Type").items();
    ASSERT_EQ(types.count(), 7);
    EXPECT_EQ(types.at(0), "00 - None");
    EXPECT_EQ(types.at(2), "02 - Large Ground Unit");
    EXPECT_EQ(types.at(6), "06 - Air Unit");

    // The fill rebuilds none of the three: the same lists after another fill.
    const auto rank = combo("o_rank").items(), nation = combo("o_Nation").items(), type = combo("o_Type").items();
    // The handles from items() are compared, not their text, so a fill that built new lists with
    // the same lines would fail here.
    showScreen("bLeaders");
    EXPECT_EQ(combo("o_rank").items(), rank);
    EXPECT_EQ(combo("o_Nation").items(), nation);
    EXPECT_EQ(combo("o_Type").items(), type);
}

// Leader 40 holds values that every control can show. Leader 41 holds list values at or past each
// list's end (rank 53 of 0..52, nation 25 of 0..19, type 7 of 0..6) and a delay wider than three
// digits.
TEST_F(LeadersTest, ShowWritesTheRatingsAsThreeDigitsAndListValuesOutOfRangeAsNoItem) {
    leaders().setName(40, "Spruance");
    leaders().set(L::Rank, 40, 28);
    leaders().set(L::Nationality, 40, 4);
    leaders().set(L::Type, 40, 4);
    const std::pair<const char*, const Column*> ratings[] = {
        {"o_Skill", &L::Skill}, {"o_Morale", &L::Morale}, {"o_Value", &L::PoliticalValue},
        {"o_Naval", &L::Naval}, {"o_Air", &L::Air},       {"o_Land", &L::Land},
        {"o_Admin", &L::Admin}, {"o_Aggression", &L::Aggression}};
    int v = 1;
    // v runs from 1 to 8, so o_Skill gets 25 and o_Aggression 200. The check below replays the
    // same order.
    for (auto [control, column] : ratings) leaders().set(*column, 40, v++ * 25);  // 25 .. 200
    leaders().set(L::Delay, 40, -1);
    leaders().set(L::Rank, 41, 53);
    leaders().set(L::Nationality, 41, 25);
    leaders().set(L::Type, 41, 7);
    leaders().set(L::Delay, 41, 123456);
    // The snapshot and the cleared flag are taken before select, so any byte or flag the show
    // writes would fail the last two checks.
    const auto before = snapshot();
    st.UnsavedChanges = false;

    select(40);
    EXPECT_EQ(edit("tLeaderName").text(), "Spruance");
    EXPECT_EQ(combo("o_rank").text(), "28 - CPT - USN");
    EXPECT_EQ(combo("o_Nation").text(), "04 - US Navy");
    EXPECT_EQ(combo("o_Type").text(), "04 - Task Force");
    v = 1;
    for (auto [control, column] : ratings) EXPECT_EQ(edit(control).text(), format("%03d", v++ * 25)) << control;
    // The delay uses the same three-digit padding, with the sign taking one place: -1 becomes
    // "-01".
    EXPECT_EQ(edit("o_Delay").text(), "-01");

    select(41);
    // A stored value with no matching item leaves the list unselected at index -1, rather than
    // clamped to its last item.
    for (const char* list : {"o_rank", "o_Nation", "o_Type"}) EXPECT_EQ(combo(list).itemIndex(), -1) << list;
    EXPECT_EQ(edit("o_Delay").text(), "123456");
    EXPECT_TRUE(snapshot() == before) << "showing stores nothing";
    EXPECT_FALSE(st.UnsavedChanges);
}

// For each case the test predicts the whole file image: only one column of row 40 holds the new
// value. It then re-shows the leader to see how the stored value reads back.
TEST_F(LeadersTest, EachEditStoresIntoItsOwnColumnOnly) {
    select(40);
    struct Case {
        const char* control;
        const Column* column;
        const char* typed;
        std::int64_t stored;
        const char* shown;  // after the leader is shown again
    };
    // One-byte columns keep the low byte of the typed number, so "-9" becomes 256 - 9 = 247. Text
    // after the leading digits is dropped, so "5x" stores 5, and an empty box stores 0. The delay
    // takes the full signed value.
    const Case cases[] = {
        {"o_Skill", &L::Skill, "99", 99, "099"},
        {"o_Morale", &L::Morale, "-1", 255, "255"},  // the low byte
        {"o_Value", &L::PoliticalValue, "7", 7, "007"},
        {"o_Naval", &L::Naval, "123", 12, "012"},  // two characters can be typed
        {"o_Air", &L::Air, "88", 88, "088"},
        {"o_Land", &L::Land, "", 0, "000"},
        {"o_Admin", &L::Admin, "5x", 5, "005"},
        {"o_Aggression", &L::Aggression, "-9", 247, "247"},
        {"o_Delay", &L::Delay, "-1", -1, "-01"},
        {"o_Delay", &L::Delay, "1234567", 1234567, "1234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.control << " " << c.typed);
        const std::int64_t old = leaders().get(*c.column, 40);
        // For o_Land the stored value is 0, so the column starts at 1; every other case starts at
        // 0.
        leaders().set(*c.column, 40, c.stored == 0 ? 1 : 0);  // so that the edit changes a byte
        auto expected = snapshot();
        // scratch starts from the leader table and takes the case's value. Its bytes are then laid
        // over the expected snapshot where the leader table sits.
        Table scratch = leaders();
        scratch.set(*c.column, 40, c.stored);
        // Where the leader table starts in the snapshot.
        std::size_t at = 0;
        // The snapshot holds the tables back to back in FileOrder, so the leader table begins
        // after the summed sizes of every table before it.
        for (Kind k : FileOrder) {
            if (k == Kind::Leader) break;
            at += st.db.table(k).size();
        }
        std::copy(scratch.bytes().begin(), scratch.bytes().end(), expected.begin() + std::ptrdiff_t(at));
        st.UnsavedChanges = false;
        edit(c.control).userSetText(c.typed);
        EXPECT_EQ(leaders().get(*c.column, 40), c.stored);
        EXPECT_TRUE(snapshot() == expected) << "no other byte changes, in no table";
        EXPECT_TRUE(st.UnsavedChanges);
        // Selecting another leader and coming back re-shows row 40 from its stored bytes. So "123"
        // typed into o_Naval reads back as "012", not as the text that was typed.
        select(41);
        select(40);
        EXPECT_EQ(edit(c.control).text(), c.shown);
        // The old value is put back, so the next case's expected snapshot starts from the loaded
        // slot.
        leaders().set(*c.column, 40, old);
    }
}

// Picking item k stores k in the column as one byte. The last case picks 0 after 19, so item 0 is
// shown to be stored too.
TEST_F(LeadersTest, ListChoicesStoreTheirItemIndexAsOneByte) {
    select(40);
    struct Case {
        const char* list;
        const Column* column;
        int item;
    };
    const Case cases[] = {{"o_rank", &L::Rank, 52}, {"o_Nation", &L::Nationality, 19}, {"o_Type", &L::Type, 6},
                          {"o_Nation", &L::Nationality, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.list << " " << c.item);
        const auto before = snapshot();
        st.UnsavedChanges = false;
        combo(c.list).pick(c.item);
        EXPECT_EQ(leaders().get(*c.column, 40), c.item);
        // The flag must be set exactly when a byte changed; a pick equal to the stored value may
        // leave both untouched.
        EXPECT_EQ(st.UnsavedChanges, snapshot() != before);
    }
    EXPECT_EQ(combo("o_Nation").text(), "00 - None");
}

// Numbers past the last leader are cut back to 19999. The selection is the list index, one less
// than the row, so 19999 selects 19998.
TEST_F(LeadersTest, NumberBoxGoesUpToTheLastLeader) {
    box().userSetText("20000");
    EXPECT_EQ(box().text(), "19999");
    EXPECT_EQ(st.LeaderSelection, 19998);
}

// ---- record operations: leader 40 is named by a ship, an air group, a
// location and a pilot; other values around it test the renumbering.

class LeadersRecordOpsTest : public LeadersTest {
protected:
    // Names a column of another table that stores a leader number, and the row of that table the
    // tests use.
    struct Holder {
        Kind table;
        const Column* column;
        int row;
    };
    // held and setHeld reach these rows, or rows an offset past them. Offset 1 reads ship 8, air
    // group 13, location 301 and pilot 6.
    static constexpr Holder Holders[] = {
        {Kind::Ship, &ShipTable::Captain, 7},
        {Kind::AirGroup, &AirGroupTable::Commander, 12},
        {Kind::Location, &LocationTable::Leader, 300},
        {Kind::Pilot, &PilotTable::Command, 5},
    };
    // Leader 40 gets values that show where its record goes. Leader 19999 is emptied (its name and
    // twelve columns) so that an insert may push it off. Its SlotStamp is left as loaded.
    void SetUp() override {
        LeadersTest::SetUp();
        leaders().setName(40, "Forty");
        leaders().set(L::Delay, 40, 17);
        leaders().set(L::Skill, 40, 80);
        leaders().set(L::SlotStamp, 40, 0x5A);
        leaders().setName(19999, "");
        for (const Column* c : {&L::Rank, &L::Skill, &L::Morale, &L::Naval, &L::Air, &L::Land, &L::Admin,
                                &L::Aggression, &L::Nationality, &L::PoliticalValue, &L::Type, &L::Delay})
            leaders().set(*c, 19999, 0);
    }
    // The value each holder's row holds, in the order of Holders.
    std::vector<std::int64_t> held(int offset = 0) const {
        std::vector<std::int64_t> v;
        for (const Holder& h : Holders) v.push_back(st.db.table(h.table).get(*h.column, h.row + offset));
        return v;
    }
    void setHeld(std::int64_t value, int offset = 0) {
        for (const Holder& h : Holders) st.db.table(h.table).set(*h.column, h.row + offset, value);
    }
    using Values = std::vector<std::int64_t>;
};

// Insert shifts leaders at and after the chosen row up by one. Insert at 40 or at 1 turns
// references to 40 into 41, while insert at 41 leaves them. Remove of 40 clears references to 0,
// and remove of 39 shifts 40 down to 39. References to 19999 become 0 on insert, since he falls
// off, and 19998 on remove.
TEST_F(LeadersRecordOpsTest, InsertAndRemoveKeepTheFourReferencesNamingTheirLeader) {
    struct Case {
        const char* what;
        bool insert;
        int at;
        std::int64_t after;  // what the four references to leader 40 read
    };
    const Case cases[] = {
        {"insert at 40", true, 40, 41},  {"insert at 41", true, 41, 40}, {"insert at 1", true, 1, 41},
        {"remove 40", false, 40, 0},     {"remove 39", false, 39, 39},   {"remove 41", false, 41, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setHeld(40);
        setHeld(19999, 1);  // the last leader, named from the next rows
        setHeld(0, 2);
        // Numbers outside 1..19999 must pass through both operations unchanged.
        st.db.pilot.set(PilotTable::Command, 8, -1);
        st.db.pilot.set(PilotTable::Command, 9, 20000);
        st.db.ship.set(ShipTable::Captain, 10, 65535);
        select(c.at);
        click(c.insert ? "bInsert" : "bRemove");
        EXPECT_EQ(held(), Values(4, c.after));
        EXPECT_EQ(held(1), Values(4, c.insert ? 0 : 19998)) << "leader 19999";
        EXPECT_EQ(held(2), Values(4, 0));
        EXPECT_EQ(st.db.pilot.get(PilotTable::Command, 8), -1) << "names no leader";
        EXPECT_EQ(st.db.pilot.get(PilotTable::Command, 9), 20000) << "names no leader";
        EXPECT_EQ(st.db.ship.get(ShipTable::Captain, 10), 65535) << "names no leader";
        // Re-running SetUp restores the slot between cases; the first case relies on the fixture's
        // own SetUp.
        SetUp();  // a fresh slot for the next case
    }
}

// After an insert at 40 the new row 40 is empty, and its delay and skill show "000". SlotStamp
// stays with the row: 40 keeps 0x5A, while the moved leader at 41 gets row 41's stamp, 0. The
// selection stays on row 40.
TEST_F(LeadersRecordOpsTest, InsertedLeaderIsBlankWhateverStoodThereAndStampsStay) {
    select(40);
    click("bInsert");
    EXPECT_EQ(leaders().name(40), "");
    EXPECT_EQ(edit("o_Delay").text(), "000");
    EXPECT_EQ(edit("o_Skill").text(), "000");
    EXPECT_EQ(leaders().get(L::SlotStamp, 40), 0x5A) << "the stamp stays with its row";
    EXPECT_EQ(leaders().name(41), "Forty");
    EXPECT_EQ(leaders().get(L::Delay, 41), 17);
    EXPECT_EQ(leaders().get(L::SlotStamp, 41), 0);
    EXPECT_EQ(list().line(40), "041- Forty");
    EXPECT_EQ(box().text(), "040");
}

// Leader 19999 is named and referenced by all four holders, so an insert would drop him. Nothing
// changes, the flag stays clear, and a message names him.
TEST_F(LeadersRecordOpsTest, InsertRefusesToDropANamedLastLeader) {
    leaders().setName(19999, "Last");
    setHeld(19999);
    const auto before = snapshot();
    st.UnsavedChanges = false;
    select(40);
    click("bInsert");
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(st.UnsavedChanges);
    ASSERT_FALSE(messages().shown().empty());
    EXPECT_NE(messages().last().text.find("19999- Last"), std::string::npos);
}

// Move puts the copied leader 40 at 70. References to 40 become 70, and those already naming 70
// keep 70, so they now name the moved leader. Row 40 is emptied but keeps its stamp. Move is then
// disabled.
TEST_F(LeadersRecordOpsTest, MoveCarriesTheLeaderAndRedirectsEveryReferenceToHim) {
    setHeld(40);
    setHeld(70, 1);  // already naming the destination
    leaders().setName(70, "Seventy");
    select(40);
    click("bCopy");
    select(70);
    st.UnsavedChanges = false;
    click("bMove");
    EXPECT_EQ(held(), Values(4, 70));
    EXPECT_EQ(held(1), Values(4, 70)) << "keep 70, now naming the moved leader";
    EXPECT_EQ(leaders().name(70), "Forty");
    EXPECT_EQ(leaders().get(L::Skill, 70), 80);
    EXPECT_EQ(leaders().name(40), "");
    EXPECT_EQ(leaders().get(L::Delay, 40), 0);
    EXPECT_EQ(leaders().get(L::SlotStamp, 40), 0x5A);
    EXPECT_TRUE(st.UnsavedChanges);
    EXPECT_FALSE(find<ui::Button>("bMove").enabled());
    EXPECT_EQ(list().line(39), "040- ");
}

// Paste writes the copied record into row 70 but leaves every reference alone. Unlike after Move,
// Move stays enabled.
TEST_F(LeadersRecordOpsTest, PasteChangesNoReference) {
    setHeld(40);
    setHeld(70, 1);
    select(40);
    click("bCopy");
    select(70);
    click("bPaste");
    EXPECT_EQ(leaders().name(70), "Forty");
    EXPECT_EQ(held(), Values(4, 40));
    EXPECT_EQ(held(1), Values(4, 70));
    EXPECT_TRUE(find<ui::Button>("bMove").enabled());
}

// Each step leaves a copy that no longer matches leader 40 in the loaded table. Move must then act
// as a paste: it writes "Forty" at the destination, leaves every reference, and empties the copy
// so that Paste is disabled.
TEST_F(LeadersRecordOpsTest, StaleCopiesMoveAsPasteAndRedirectNothing) {
    enum class Step { RemoveCopied, CopyOfRowZero, LoadOther, PushOff, OwnRow };
    struct Case {
        const char* what;
        Step step;
    };
    const Case cases[] = {{"the copied leader removed", Step::RemoveCopied},
                          {"a copy of leader 0", Step::CopyOfRowZero},
                          {"another slot loaded", Step::LoadOther},
                          {"a copy of leader 19999 pushed off by an insert", Step::PushOff},
                          {"Move onto the copy's own row", Step::OwnRow}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // a fresh slot for each case
        int destination = 70;
        switch (c.step) {
        case Step::RemoveCopied:
            select(40);
            click("bCopy");
            click("bRemove");
            break;
        case Step::CopyOfRowZero:
            // Row 0 has no list line, so the box selects it. Naming it "Forty" gives the pasted
            // name the check expects.
            leaders().setName(0, "Forty");
            box().userSetText("0");
            click("bCopy");
            break;
        case Step::LoadOther:
            select(40);
            click("bCopy");
            // Row 40 of the new slot is renamed "Other", so the check can tell whether Move
            // emptied the old source.
            loadSlot(31);
            leaders().setName(40, "Other");
            break;
        case Step::PushOff:
            // Leader 19999 is copied and emptied, then pushed off by an insert at 3.
            leaders().setName(19999, "Forty");
            select(19999);
            click("bCopy");
            leaders().setName(19999, "");
            select(3);
            click("bInsert");
            break;
        case Step::OwnRow:
            select(40);
            click("bCopy");
            destination = 40;
            break;
        }
        // References a wrong Move would redirect: to the old source, to 0.
        setHeld(40);
        setHeld(0, 1);
        setHeld(19999, 2);
        // The name read after the step is what row 40 must still hold after Move.
        const std::string at40 = leaders().name(40);
        select(destination);
        click("bMove");
        EXPECT_EQ(leaders().name(destination), "Forty");
        if (destination != 40) {
            EXPECT_EQ(leaders().name(40), at40) << "the row at the old source keeps its leader";
        }
        EXPECT_EQ(held(), Values(4, 40));
        EXPECT_EQ(held(1), Values(4, 0));
        EXPECT_EQ(held(2), Values(4, 19999));
        EXPECT_EQ(st.copy(Kind::Leader).full, 0);
        EXPECT_FALSE(find<ui::Button>("bPaste").enabled());
    }
}

// Edits and a list choice on the leaders screen leave the four references naming leader 40.
TEST_F(LeadersRecordOpsTest, NoLeaderIsTakenFromOtherUnitsByTheLeadersScreen) {
    setHeld(40);
    select(40);
    for (const char* control : {"o_Skill", "o_Delay"}) edit(control).userSetText("12");
    combo("o_Type").pick(4);
    EXPECT_EQ(held(), Values(4, 40));
}

// ---- browsing and the panel ---------------------------------------------------

TEST_F(LeadersTest, BrowsingEveryLeaderSavesTheSameFiles) {
    // Rows 3, 4 and 5 hold list values with no item, so browsing also shows unmatched values.
    leaders().set(L::Nationality, 3, 200);
    leaders().set(L::Type, 4, 9);
    leaders().set(L::Rank, 5, 255);
    expectBrowsingSavesTheSameFiles([&] {
        for (int row = 1; row <= 19999; ++row) select(row);
    });
}

TEST_F(LeadersTest, PanelRendersToPng) {
    // The main window is shown before rendering; a PNG over 1000 bytes counts as a rendered panel.
    main().show();
    select(40);
    const std::string path = pngPath("leaders");
    ASSERT_TRUE(ui::renderToPng(main(), path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
}  // namespace vesk::apptest
