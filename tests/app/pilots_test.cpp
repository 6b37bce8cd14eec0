// The pilots screen driven through its controls: the fill with its rank and
// group lists, the formats of the show, the leader label, the group pair,
// the record operations, and browsing without a change.

#include <cstring>
#include <filesystem>

#include "app_fixture.h"
#include "data/layouts.h"
#include "data/numtext.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::apptest {
namespace {

using P = PilotTable;

// Each test starts with a loaded slot and the pilots screen shown, so select() and the list refer
// to pilot rows.
class PilotsTest : public AppTest {
protected:
    void SetUp() override {
        loadSlot();
        showScreen("bPilots");
    }
    std::string leaderLabel() { return find<ui::Label>("LeaderLabel").caption(); }
    Table& pilots() { return st.db.pilot; }
};

TEST_F(PilotsTest, FillListsThePilotsTheRanksAndEveryAirGroup) {
    st.db.airGroup.setName(7, "VF-5");
    // The name fills its field, so the group list must still stop each item at twenty characters.
    st.db.airGroup.setName(2999, "ABCDEFGHIJKLMNOPQRST");  // twenty bytes, no zero after them
    // Showing the screen again refills the lists, so the two renamed groups appear.
    showScreen("bPilots");

    EXPECT_EQ(st.CurrentScreen, PilotsScreen);
    EXPECT_EQ(find<ui::Label>("ScreenLabel").caption(), "Pilots");
    EXPECT_TRUE(find<ui::Panel>("PilotsPanel").isShowing());
    EXPECT_FALSE(find<ui::Panel>("WeaponsPanel").visible());
    EXPECT_FALSE(find<ui::Button>("bPage").enabled());
    // There are 19999 rows, and row r sits on list line r-1. The format pads to three digits, so
    // row 1 reads "001- name" and row 19999 reads "19999- name".
    ASSERT_EQ(list().count(), 19999);
    for (int row : {1, 2, 3999, 19999})
        EXPECT_EQ(list().line(row - 1), format("%03d- %.20s", row, pilots().name(row).c_str()));
    EXPECT_EQ(box().text(), "001");

    const auto& groups = *combo("p_GroupCombo").items();
    ASSERT_EQ(groups.count(), 3000);
    // Item 0 has its own text with a spaced dash. The others use "%03d- name", so 2999 prints all
    // four digits.
    EXPECT_EQ(groups.at(0), "000 - None");
    EXPECT_EQ(groups.at(7), "007- VF-5");
    EXPECT_EQ(groups.at(2999), "2999- ABCDEFGHIJKLMNOPQRST");

    const auto& ranks = *combo("p_Rank").items();
    // The list holds 53 ranks, 0 to 52. Starting the search at index 4 skips the first dash of "NN
    // - ", and items 46 to 52 lack the space before their second dash.
    ASSERT_EQ(ranks.count(), 53);
    EXPECT_EQ(ranks.at(0), "00 - WO - IJA");
    EXPECT_EQ(ranks.at(45), "45 - FLT - ComWealth Air");
    for (int i = 46; i <= 52; ++i) {
        SCOPED_TRACE(i);
        const std::string& item = ranks.at(i);
        const auto second = item.find('-', 4);
        ASSERT_NE(second, std::string::npos);
        EXPECT_NE(item[second - 1], ' ') << item;
    }
    EXPECT_EQ(ranks.at(52), "52 - ACM- ComWealth Air");
    showScreen("bLeaders");
    // The same items object is compared, not just equal text, so both screens share one rank list.
    EXPECT_EQ(combo("o_rank").items(), combo("p_Rank").items()) << "one rank list for both screens";
}

// Each case traces one shown row. A rank outside 0 to 52, or a group outside 0 to 2999, selects no
// combo item, while the boxes still show the raw value. Numbers are padded to three characters
// with the sign counted, so -1 reads "-01" and -5 reads "-05", and wider values such as 123456
// print in full. A command of zero or below reads "Not a Leader", and a leader with no or an empty
// name leaves nothing after the dash.
TEST_F(PilotsTest, ShowWritesEachColumnInItsFormatAndChangesNothing) {
    st.db.leader.setName(12, "Yamamoto");
    struct Case {
        std::int64_t rank, experience, delay, group, command;
        int rankItem;
        const char *experienceText, *delayText, *groupText;
        int groupItem;
        const char *commandText, *label;
    };
    const Case cases[] = {
        {52, 150, -1, 4000, 12, 52, "150", "-01", "4000", -1, "012", "Leader 012 - Yamamoto"},
        {53, 7, 0, 2999, 0, -1, "007", "000", "2999", 2999, "000", "Not a Leader"},
        {-1, -5, 123456, -3, -2, -1, "-05", "123456", "-03", -1, "-02", "Not a Leader"},
        {0, 0, 5, 0, 25000, 0, "000", "005", "000", 0, "25000", "Leader 25000 - "},
        {3, 99, 42, 1, 19999, 3, "099", "042", "001", 1, "19999", "Leader 19999 - "},
    };
    int row = 100;
    for (const Case& c : cases) {
        pilots().set(P::Rank, row, c.rank);
        pilots().set(P::Experience, row, c.experience);
        pilots().set(P::Delay, row, c.delay);
        pilots().set(P::Group, row, c.group);
        pilots().set(P::Command, row, c.command);
        ++row;
    }
    // Blank leader 19999 so the last case shows an empty name.
    st.db.leader.setName(19999, "");
    // The snapshot is taken and the flag cleared before showing, so any write or any change mark
    // made by showing would be caught.
    const auto before = snapshot();
    st.UnsavedChanges = false;
    row = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(row);
        select(row++);
        EXPECT_EQ(combo("p_Rank").itemIndex(), c.rankItem);
        EXPECT_EQ(edit("p_Experience").text(), c.experienceText);
        EXPECT_EQ(edit("p_Delay").text(), c.delayText);
        EXPECT_EQ(edit("p_Group").text(), c.groupText);
        EXPECT_EQ(combo("p_GroupCombo").itemIndex(), c.groupItem);
        EXPECT_EQ(edit("p_Command").text(), c.commandText);
        EXPECT_EQ(leaderLabel(), c.label);
    }
    EXPECT_TRUE(snapshot() == before) << "showing stores nothing";
    EXPECT_FALSE(st.UnsavedChanges);
}

// The command is stored exactly as typed, with no clamp even at 25000. The label is rebuilt from
// the new value on each edit.
TEST_F(PilotsTest, TypedCommandIsStoredWholeAndRewritesTheLeaderLabel) {
    st.db.leader.setName(12, "Nagumo");
    select(50);
    struct Case {
        const char* typed;
        std::int64_t stored;
        const char* label;
    };
    const Case cases[] = {
        {"12", 12, "Leader 012 - Nagumo"},
        {"25000", 25000, "Leader 25000 - "},
        {"0", 0, "Not a Leader"},
        {"-7", -7, "Not a Leader"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        edit("p_Command").userSetText(c.typed);
        EXPECT_EQ(pilots().get(P::Command, 50), c.stored);
        EXPECT_EQ(leaderLabel(), c.label);
    }
}

// A typed group is clamped to 0 to 2999. The box is rewritten with the clamped value unpadded
// ("0", "12"), and the combo follows the stored index.
TEST_F(PilotsTest, TypedGroupIsClampedMovesTheListAndIsStored) {
    select(50);
    struct Case {
        const char* typed;
        const char* text;  // what the box reads afterwards
        std::int64_t stored;
    };
    const Case cases[] = {{"3500", "2999", 2999}, {"-4", "0", 0}, {"12", "12", 12}, {"99999", "2999", 2999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Reset the row and the flag before each case, so each typed value must store and mark a
        // change by itself.
        pilots().set(P::Group, 50, 1);
        st.UnsavedChanges = false;
        edit("p_Group").userSetText(c.typed);
        EXPECT_EQ(edit("p_Group").text(), c.text);
        EXPECT_EQ(pilots().get(P::Group, 50), c.stored);
        EXPECT_EQ(combo("p_GroupCombo").itemIndex(), c.stored);
        EXPECT_TRUE(st.UnsavedChanges);
    }
}

TEST_F(PilotsTest, GroupChoiceStoresItsIndexAndWritesItIntoTheBox) {
    select(50);
    // Keep the ship bytes to prove that choosing a group for a pilot changes no ship record.
    const auto ships = st.db.ship.bytes();
    const std::vector<std::uint8_t> shipsBefore(ships.begin(), ships.end());
    st.UnsavedChanges = false;
    combo("p_GroupCombo").pick(7);
    EXPECT_EQ(pilots().get(P::Group, 50), 7);
    EXPECT_EQ(edit("p_Group").text(), "007");
    EXPECT_TRUE(st.UnsavedChanges);
    combo("p_GroupCombo").pick(0);
    EXPECT_EQ(pilots().get(P::Group, 50), 0);
    EXPECT_EQ(edit("p_Group").text(), "000");
    EXPECT_TRUE(std::ranges::equal(st.db.ship.bytes(), shipsBefore)) << "no leader rule on pilots";
}

TEST_F(PilotsTest, EditsStoreWholeThirtyTwoBitValues) {
    select(50);
    // -1 sets every byte, so a store that wrote only the low byte would leave 52,255,255,255
    // instead of the expected 52,0,0,0.
    pilots().set(P::Rank, 50, -1);  // all four bytes set
    combo("p_Rank").pick(52);
    const std::uint8_t rank[4] = {52, 0, 0, 0};
    EXPECT_EQ(std::memcmp(pilots().at(P::Rank, 50), rank, 4), 0);

    struct Case {
        const char* control;
        const Column* column;
        const char* typed;
        std::int64_t stored;
        const char* shown;  // after the pilot is shown again
    };
    // Experience accepts two characters, so "150" stores 15. "4294967295" wraps to -1 in 32 bits,
    // and empty text stores 0, shown as "000".
    const Case cases[] = {
        {"p_Experience", &P::Experience, "-1", -1, "-01"},
        {"p_Experience", &P::Experience, "150", 15, "015"},  // two characters can be typed
        {"p_Delay", &P::Delay, "4294967295", -1, "-01"},
        {"p_Delay", &P::Delay, "70000", 70000, "70000"},
        {"p_Command", &P::Command, "", 0, "000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.control << " " << c.typed);
        edit(c.control).userSetText(c.typed);
        EXPECT_EQ(pilots().get(*c.column, 50), c.stored);
        // Moving away and back redraws the fields from the stored row rather than from the typed
        // text.
        select(51);
        select(50);
        EXPECT_EQ(edit(c.control).text(), c.shown);
    }
}

// The number box clamps to 19999, list index 19998. PilotSelection is the list index, row minus
// one, so "0" gives -1 and row 0 then takes field edits.
TEST_F(PilotsTest, NumberBoxGoesUpToTheLastPilot) {
    box().userSetText("25000");
    EXPECT_EQ(box().text(), "19999");
    EXPECT_EQ(list().itemIndex(), 19998);
    EXPECT_EQ(st.PilotSelection, 19998);
    box().userSetText("0");
    EXPECT_EQ(st.PilotSelection, -1);
    edit("p_Delay").userSetText("9");
    EXPECT_EQ(pilots().get(P::Delay, 0), 9) << "row 0 is edited like any row";
}

// ---- record operations ------------------------------------------------------

class PilotsRecordOpsTest : public PilotsTest {
protected:
    // Pilot `row` with distinct values in every carried column and stamp.
    void mark(int row, const char* name) {
        // Values are derived from the row so that expectPilot can prove which pilot a row now
        // holds. The stamps are set but not checked there because they stay with the row.
        pilots().setName(row, name);
        pilots().set(P::Rank, row, row % 53);
        pilots().set(P::Experience, row, row + 1);
        pilots().set(P::Group, row, row + 2);
        pilots().set(P::Delay, row, -row);
        pilots().set(P::Command, row, row + 3);
        pilots().set(P::ZeroStamp, row, 0xA5);
        pilots().set(P::SlotStamp, row, 0x12345678);
    }
    void expectPilot(int row, const char* name, int from) {
        SCOPED_TRACE(::testing::Message() << "pilot " << row << " holding " << from);
        EXPECT_EQ(pilots().name(row), name);
        EXPECT_EQ(pilots().get(P::Rank, row), from % 53);
        EXPECT_EQ(pilots().get(P::Experience, row), from + 1);
        EXPECT_EQ(pilots().get(P::Group, row), from + 2);
        EXPECT_EQ(pilots().get(P::Delay, row), -from);
        EXPECT_EQ(pilots().get(P::Command, row), from + 3);
    }
    void expectBlank(int row) {
        SCOPED_TRACE(::testing::Message() << "pilot " << row);
        EXPECT_EQ(pilots().name(row), "");
        for (const Column* c : {&P::Rank, &P::Experience, &P::Group, &P::Delay, &P::Command})
            EXPECT_EQ(pilots().get(*c, row), 0) << c->name;
    }
    // Zero only the columns that record operations carry, leaving name and stamps as they are.
    void blankCarried(int row) {
        for (const Column* c : {&P::Rank, &P::Experience, &P::Group, &P::Delay, &P::Command}) pilots().set(*c, row, 0);
    }
    // Every table but the pilots', to show that no other table changes.
    std::vector<std::uint8_t> others() const {
        std::vector<std::uint8_t> all;
        for (Kind k : FileOrder) {
            if (k == Kind::Pilot) continue;
            auto b = st.db.table(k).bytes();
            all.insert(all.end(), b.begin(), b.end());
        }
        return all;
    }
};

// Insert at 5 shifts 5 to 6 and 6 to 7, leaving 5 blank. Row 7 was never marked, so its SlotStamp
// stays 0. The first Remove drops the blank row and the second drops Five, bringing Six back to 5
// and blanking 19999.
TEST_F(PilotsRecordOpsTest, InsertAndRemoveShiftPilotsAndLeaveStampsAndOtherTables) {
    mark(5, "Five");
    mark(6, "Six");
    const auto rest = others();
    select(5);
    click("bInsert");
    expectBlank(5);
    expectPilot(6, "Five", 5);
    expectPilot(7, "Six", 6);
    EXPECT_EQ(pilots().get(P::ZeroStamp, 5), 0xA5) << "stamps stay with their row";
    EXPECT_EQ(pilots().get(P::SlotStamp, 7), 0) << "and do not travel";
    EXPECT_EQ(list().line(4), "005- ");
    EXPECT_EQ(list().line(5), "006- Five");
    EXPECT_EQ(edit("p_Delay").text(), "000");
    EXPECT_EQ(leaderLabel(), "Not a Leader");
    EXPECT_EQ(box().text(), "005");
    EXPECT_TRUE(list().focused());

    click("bRemove");
    click("bRemove");
    expectPilot(5, "Six", 6);
    EXPECT_EQ(pilots().get(P::SlotStamp, 5), 0x12345678);
    expectBlank(19999);
    EXPECT_TRUE(others() == rest);
    EXPECT_EQ(list().count(), 19999);
}

// Inserting would push the named pilot 19999 off the end, so the insert is refused with a message
// naming him. No data changes and no change is marked.
TEST_F(PilotsRecordOpsTest, InsertRefusesToDropANamedLastPilot) {
    pilots().setName(19999, "Last");
    const auto before = snapshot();
    st.UnsavedChanges = false;
    select(5);
    click("bInsert");
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(st.UnsavedChanges);
    ASSERT_FALSE(messages().shown().empty());
    EXPECT_NE(messages().last().text.find("19999- Last"), std::string::npos);
}

// Copy only enables Paste. Paste writes the copied values, so group 10 + 2 shows as "012". Move
// also blanks the source row except its stamps, then empties the copy so Paste and Move are
// disabled.
TEST_F(PilotsRecordOpsTest, CopyPasteAndMoveCarryThePilotWithHisGroupAndLeaderRow) {
    mark(10, "Ten");
    const auto rest = others();
    select(10);
    st.UnsavedChanges = false;
    click("bCopy");
    EXPECT_FALSE(st.UnsavedChanges) << "Copy changes no data";
    EXPECT_TRUE(find<ui::Button>("bPaste").enabled());

    select(15);
    click("bPaste");
    expectPilot(15, "Ten", 10);
    EXPECT_TRUE(st.UnsavedChanges);
    EXPECT_EQ(edit("p_Group").text(), "012");

    select(20);
    click("bMove");
    expectPilot(20, "Ten", 10);
    expectBlank(10);
    EXPECT_EQ(pilots().get(P::SlotStamp, 10), 0x12345678);
    EXPECT_FALSE(find<ui::Button>("bPaste").enabled());
    EXPECT_FALSE(find<ui::Button>("bMove").enabled());
    EXPECT_TRUE(others() == rest);
    EXPECT_EQ(list().line(19), "020- Ten");
}

// The remembered source row follows record operations. A remove at 5 turns copied 9 into 8, and an
// insert turns it into 10. Once the copied pilot is removed, another slot is loaded or the pilot
// is pushed off the end, Move only pastes and empties no row.
TEST_F(PilotsRecordOpsTest, CopySourceFollowsRemoveAndStaleCopiesMoveAsPaste) {
    enum class Step { RemoveBefore, InsertBefore, RemoveCopied, LoadOther, PushOff };
    struct Case {
        const char* what;
        int copied;
        Step between;
        int cleared;  // the row Move empties, 0 for none
    };
    const Case cases[] = {
        {"remove before the copy", 9, Step::RemoveBefore, 8},
        {"insert before the copy", 9, Step::InsertBefore, 10},
        {"the copied pilot removed", 9, Step::RemoveCopied, 0},
        {"another slot loaded", 9, Step::LoadOther, 0},
        {"a copy of pilot 19999 pushed off by an insert", 19999, Step::PushOff, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadSlot();
        showScreen("bPilots");
        mark(c.copied, "Copied");
        select(c.copied);
        click("bCopy");
        switch (c.between) {
        case Step::RemoveBefore: select(5); click("bRemove"); break;
        case Step::InsertBefore: select(5); click("bInsert"); break;
        case Step::RemoveCopied: select(9); click("bRemove"); break;
        case Step::LoadOther: loadSlot(31); break;
        // Blank the copied pilot so the insert is not refused, then push him off the end.
        case Step::PushOff:
            pilots().setName(19999, "");
            blankCarried(19999);
            select(3);
            click("bInsert");
            break;
        }
        // Every row that a wrong Move could empty has a name to lose.
        for (int row = 1; row < 30; ++row)
            if (pilots().name(row).empty()) pilots().setName(row, "Kept");
        select(40);
        click("bMove");
        EXPECT_EQ(pilots().name(40), "Copied");
        for (int row = 1; row < 30; ++row) {
            if (row == c.cleared)
                expectBlank(row);
            else
                EXPECT_FALSE(pilots().name(row).empty()) << row;
        }
        EXPECT_FALSE(find<ui::Button>("bMove").enabled());
    }
}

// Moving onto the source row changes no data, but the copy is still emptied, so full drops to 0.
TEST_F(PilotsRecordOpsTest, MoveOntoItsOwnRowKeepsThePilotAndEmptiesTheCopy) {
    mark(10, "Ten");
    select(10);
    click("bCopy");
    const auto before = snapshot();
    click("bMove");
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(find<ui::Button>("bPaste").enabled());
    EXPECT_EQ(st.copy(Kind::Pilot).full, 0);
}

// After "0" clears the selection, all three operations leave the data unchanged even though a copy
// is held.
TEST_F(PilotsRecordOpsTest, WithNoPilotSelectedInsertRemoveAndMoveDoNothing) {
    select(10);
    click("bCopy");
    box().userSetText("0");
    const auto before = snapshot();
    for (const char* b : {"bInsert", "bRemove", "bMove"}) click(b);
    EXPECT_TRUE(snapshot() == before);
}

// The kept items pointer shows that no record operation replaces the group list. Only leaving the
// screen and coming back refills it.
TEST_F(PilotsRecordOpsTest, OnlyTheFillRebuildsTheGroupList) {
    select(20);
    const auto groups = combo("p_GroupCombo").items();
    st.db.airGroup.setName(7, "Renamed");
    for (const char* b : {"bCopy", "bInsert", "bPaste", "bRemove", "bMove"}) click(b);
    EXPECT_EQ(combo("p_GroupCombo").items(), groups);
    EXPECT_NE(groups->at(7), "007- Renamed");
    showScreen("bDevice");
    showScreen("bPilots");
    EXPECT_EQ(combo("p_GroupCombo").items()->at(7), "007- Renamed");
}

// ---- browsing and the panel ---------------------------------------------------

TEST_F(PilotsTest, BrowsingEveryPilotSavesTheSameFiles) {
    // Values that a careless show would rewrite: out of every list's range.
    pilots().set(P::Group, 3, 4000);
    pilots().set(P::Rank, 4, 99);
    pilots().set(P::Command, 5, -1);
    // The helper compares the saved files after the lambda runs. Ending with "0" also covers the
    // cleared selection.
    expectBrowsingSavesTheSameFiles([&] {
        for (int row = 1; row <= 19999; ++row) select(row);
        box().userSetText("0");
    });
}

// The render only has to write a file larger than 1000 bytes, a rough check that the panel was
// drawn.
TEST_F(PilotsTest, PanelRendersToPng) {
    st.db.leader.setName(12, "Yamaguchi Tamon");
    pilots().set(P::Command, 30, 12);
    main().show();
    select(30);
    const std::string path = pngPath("pilots");
    ASSERT_TRUE(ui::renderToPng(main(), path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
}  // namespace vesk::apptest
