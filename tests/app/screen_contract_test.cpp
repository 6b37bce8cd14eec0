// What every registered screen promises, checked over the screen table: a
// new screen is covered by adding its row. Each screen's own suite then
// keeps only what is special to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "app_fixture.h"
#include "data/numtext.h"
#include "records/record_ops.h"
#include "screens/screen.h"
#include "screens/screen_table.h"
#include "screens/weapons_panel.h"

namespace vesk::apptest {
namespace {

// A value cut to a column's element width, read back signed or unsigned:
// what the table must hold after the user typed `typed`.
std::int64_t cutToColumn(std::int64_t typed, const Column& c) {
    const int bits = 8 * c.width;
    const std::uint64_t mask = bits >= 64 ? ~0ull : (1ull << bits) - 1;
    const std::uint64_t low = std::uint64_t(typed) & mask;
    if (c.isSigned && bits < 64 && (low >> (bits - 1)) != 0) return std::int64_t(low | ~mask);
    return std::int64_t(low);
}

class ScreenContract : public AppTest, public ::testing::WithParamInterface<ScreenEntry> {
protected:
    void SetUp() override {
        loadSlot();
        showScreen(GetParam().button);
        screen_ = main().screen(GetParam().number);
        ASSERT_NE(screen_, nullptr);
    }
    Screen& screen() { return *screen_; }
    Table& table() { return screen().table(); }

    // Shows the panel a control lives on, as the screen's own page buttons
    // would, so the user can type into it.
    void reveal(std::string_view panel) {
        if (panel.empty()) return;
        for (const ui::Control* c : main().controls())
            if (auto* p = dynamic_cast<const ui::Panel*>(c); p && p->parent() == nullptr && p->visible() &&
                                                             p->name() != "ListPanel" && p->name() != "WeaponsPanel")
                find<ui::Panel>(p->name()).hide();
        find<ui::Panel>(std::string(panel)).show();
    }

    // The record's panels, the screen's own first.
    std::set<std::string> panels() {
        std::set<std::string> names{std::string(screen().spec().panel)};
        for (const FieldSpec& f : screen().spec().fields)
            if (!f.panel.empty()) names.insert(std::string(f.panel));
        return names;
    }

    Screen* screen_ = nullptr;
};

TEST_P(ScreenContract, NumberFieldsStoreAtTheirColumnWidthAndShowAgainInTheirFormat) {
    const int row = 7;
    select(row);
    for (const FieldSpec& f : screen().spec().fields) {
        if (f.type != FieldSpec::Type::Number) continue;
        SCOPED_TRACE(std::string(f.control));
        reveal(f.panel);
        auto& edit = find<ui::Edit>(std::string(f.control));
        // One past the column's range, and a negative number, as far as the
        // box lets them be typed.
        for (std::string typed : {std::to_string((1ll << (8 * f.column->width)) + 3), std::string("-1")}) {
            if (f.maxLength > 0 && int(typed.size()) > f.maxLength) typed.resize(std::size_t(f.maxLength));
            edit.userSetText(typed);
            const std::int64_t expected = cutToColumn(std::stoll(typed), *f.column);
            EXPECT_EQ(table().get(*f.column, row), expected) << "typed " << typed;
            select(row + 1);
            select(row);
            EXPECT_EQ(edit.text(), format(f.format, static_cast<long long>(expected)));
        }
    }
}

TEST_P(ScreenContract, ListsStoreTheirPick) {
    const int row = 9;
    // A nameless row: the ships' class list keeps a named ship's class when
    // "None" is picked.
    table().setName(row, "");
    select(row);
    for (const FieldSpec& f : screen().spec().fields) {
        if (f.type != FieldSpec::Type::List) continue;
        SCOPED_TRACE(std::string(f.control));
        reveal(f.panel);
        auto& list = find<ui::ComboBox>(std::string(f.control));
        ASSERT_GT(list.count(), 0);
        for (int pick : {list.count() - 1, 0}) {
            st.UnsavedChanges = false;
            const std::int64_t before = table().get(*f.column, row);
            list.pick(pick);
            EXPECT_EQ(table().get(*f.column, row), cutToColumn(pick, *f.column));
            EXPECT_EQ(st.UnsavedChanges, before != table().get(*f.column, row));
        }
    }
}

TEST_P(ScreenContract, ReferencePairsClampTypedNumbersAndStoreChoices) {
    const int row = 11;
    for (std::size_t i = 0; i < screen().spec().pairs.size(); ++i) {
        select(row);
        ReferencePair& pair = screen().pair(i);
        SCOPED_TRACE(std::string(pair.spec().box));
        reveal(pair.spec().panel);
        const int max = pair.limit();
        struct Case {
            std::string typed;
            std::string boxAfter;
            int value;
        };
        for (const Case& c : {Case{std::to_string(max + 5), std::to_string(max), max}, Case{"-3", "0", 0},
                              Case{"1", "1", 1}}) {
            pair.box().userSetText(c.typed);
            EXPECT_EQ(pair.box().text(), c.boxAfter) << "typed " << c.typed;
            EXPECT_EQ(pair.list().itemIndex(), c.value);
            EXPECT_EQ(pair.read(), c.value);
        }
        pair.list().pick(2);
        EXPECT_EQ(pair.read(), 2);
        // A pair may write more than the number for a choice (a headquarters' name).
        EXPECT_EQ(pair.box().text(), pair.choiceText ? pair.choiceText(2) : format(pair.spec().boxFormat, 2));
    }
}

TEST_P(ScreenContract, BrowsingEveryRecordChangesNoByte) {
    const bool twoPages = screen().twentySlots();
    auto browse = [&] {
        for (int page = 0; page < (twoPages ? 2 : 1); ++page) {
            for (int row = 1; row < screen().rows(); ++row) select(row);
            if (twoPages) find<ui::Button>("bPage").click();
        }
        for (const std::string& panel : panels()) {
            reveal(panel);
            select(screen().rows() - 1);
        }
    };
    st.UnsavedChanges = false;
    // The ships screen alone tidies a shown ship's place (never at a base
    // and in a task force at once), as no edit of the user's: once tidied,
    // browsing again changes nothing.
    if (GetParam().number == ShipsScreen) browse();
    const auto before = snapshot();
    browse();
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(st.UnsavedChanges);
}

TEST_P(ScreenContract, InsertThenRemoveRestoresEveryTable) {
    const RecordKind& rk = *screen().spec().records;
    // A blank last row, and no reference to the last row a column can
    // name (a one-byte device slot's 255), so Insert loses nothing.
    const int last = screen().rows() - 1;
    for (const Column* c : rk.carried) std::memset(table().at(*c, last), 0, c->bytesPerRow());
    for (const ReferenceRule& r : rk.references) {
        const std::int64_t edge = std::min<std::int64_t>(last, r.maxValue - r.base);
        Table& t = st.db.table(r.table);
        for (int row = r.firstRow; row <= r.lastRow && row < t.rows(); ++row)
            for (int j = 0; j < r.column->perRow; ++j) {
                const std::int64_t v = t.get(*r.column, row, j);
                if (v >= r.minValue && v <= r.maxValue && v - r.base >= edge) t.set(*r.column, row, 0, j);
            }
    }
    // A block head uses its count up: only a head of no block comes back
    // whole.
    const int rows[] = {1, screen().rows() / 2, last - 1};
    for (int row : rows)
        if (isBlockHead(table(), rk, row)) table().set(*rk.block.countColumn, row, 0);
    const auto before = snapshot();
    for (int row : rows) {
        SCOPED_TRACE(row);
        select(row);
        find<ui::Button>("bInsert").click();
        EXPECT_EQ(list().itemIndex(), row - 1);
        find<ui::Button>("bRemove").click();
        EXPECT_TRUE(snapshot() == before);
    }
}

TEST_P(ScreenContract, InsertThatWouldDropTheLastRecordIsRefused) {
    table().setName(screen().rows() - 1, "Last");
    select(5);
    const auto before = snapshot();
    st.UnsavedChanges = false;
    find<ui::Button>("bInsert").click();
    EXPECT_TRUE(snapshot() == before);
    EXPECT_FALSE(st.UnsavedChanges);
    ASSERT_FALSE(messages().shown().empty());
    EXPECT_EQ(messages().last().caption, "Insert Error [99]");
    EXPECT_NE(messages().last().text.find("- Last"), std::string::npos) << messages().last().text;
}

// The widest texts a box shows for a column: its smallest and its largest
// value in the box's format (the digits of the window's font are all of one
// width, so the longest text is the widest).
std::vector<std::string> widestValues(const Column& c, const std::function<std::string(std::int64_t)>& show) {
    const int bits = 8 * c.width;
    const std::int64_t min = c.isSigned ? -(std::int64_t(1) << (bits - 1)) : 0;
    const std::int64_t max = c.isSigned ? (std::int64_t(1) << (bits - 1)) - 1 : (std::int64_t(1) << bits) - 1;
    return {show(min), show(max)};
}

void expectValuesFit(const ui::Edit& box, const Column& column,
                     const std::function<std::string(std::int64_t)>& show) {
    for (const std::string& value : widestValues(column, show))
        EXPECT_TRUE(showsWhole(box, value)) << box.name() << " (" << box.width() << " pixels wide) cuts " << value
                                            << ", a value of " << column.name;
}

// Captions fit their labels, controls lie apart inside their panels, and
// every value a number box can show is readable whole in it: the field
// boxes, the reference pairs' boxes and the weapon slots' boxes.
TEST_P(ScreenContract, PanelsAreTidy) {
    for (const std::string& panel : panels()) expectTidyPanel(panel);

    const ScreenSpec& spec = screen().spec();
    for (std::size_t i = 0; i < spec.fields.size(); ++i) {
        const FieldSpec& f = spec.fields[i];
        if (f.type != FieldSpec::Type::Number) continue;
        expectValuesFit(static_cast<ui::Edit&>(screen().fieldControl(i)), *f.column,
                        [&f](std::int64_t v) { return format(f.format, static_cast<long long>(v)); });
    }
    for (std::size_t i = 0; i < spec.pairs.size(); ++i) {
        const PairSpec& p = spec.pairs[i];
        if (!p.column) continue;
        expectValuesFit(screen().pair(i).box(), *p.column,
                        [&p](std::int64_t v) { return format(p.boxFormat, int(v)); });
    }
    auto* weapons = dynamic_cast<WeaponsScreen*>(&screen());
    if (!weapons) return;
    const WeaponsConfig& c = weapons->weaponsConfig();
    struct Family {
        const char* box;
        const Column* column;
        const char* format;
        const char* fixedText;  // shown when the screen has no such column
    };
    const Family families[] = {{"w_DN", c.device, "%03lld", ""}, {"w_NW", c.count, "%02lld", ""},
                               {"w_D", c.dis, "%02lld", "00"},    {"w_Turrets", c.turrets, "%02lld", "NA"},
                               {"w_Ammo", c.ammo, "%02lld", "NA"}, {"w_Armor", c.armor, "%02lld", "NA"}};
    for (const Family& f : families)
        for (int k = 1; k <= WeaponSlots::Rows; ++k) {
            const auto& box = find<ui::Edit>(f.box + std::to_string(k));
            if (f.column)
                expectValuesFit(box, *f.column,
                                [&f](std::int64_t v) { return format(f.format, static_cast<long long>(v)); });
            else
                EXPECT_TRUE(showsWhole(box, f.fixedText)) << box.name();
        }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenContract,
                         ::testing::ValuesIn(screenTable().begin(), screenTable().end()), screenTestName);

}  // namespace
}  // namespace vesk::apptest
