// The main window and the load dialog drawn by Qt (offscreen) as a user
// meets them: the weapon slots' drop-down lists open as lists of twelve
// lines, the load dialog shows its default button and where the keyboard
// focus is. Each writes a picture to be looked at (see pngPath).
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include <filesystem>

#include "app/new_directory_form.h"
#include "app_fixture.h"
#include "data/layouts.h"
#include "qt_list_popup_check.h"
#include "ui/qt/qt_renderer.h"

namespace vesk::apptest {
namespace {

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

class RealWindow : public AppTest {
protected:
    RealWindow() {
        ensureQApplication();
        // Where the offscreen screen has room for the window and its open
        // lists: a list that would leave the screen is moved onto it.
        main().setPosition(0, 0);
        main().show();
    }
    // Built once the test has shown what it needs: the windows of every form.
    ui::QtRenderer& render() {
        if (!renderer_) renderer_ = std::make_unique<ui::QtRenderer>(program->app, false);
        settle();
        return *renderer_;
    }
    template <class W>
    W& widget(const ui::Control& c) {
        auto* w = dynamic_cast<W*>(render().widget(c));
        EXPECT_NE(w, nullptr) << c.name();
        return *w;
    }

    std::unique_ptr<ui::QtRenderer> renderer_;
};

// The device list of the classes screen (a thousand devices) and a facing
// list (ten facings), opened with the mouse as a user does.
TEST_F(RealWindow, WeaponSlotListsOpenAsListsOfTwelveLines) {
    loadSlot();
    showScreen("bClasses");
    const int row = 12;
    st.db.shipClass.set(ShipClassTable::WeaponDevice, row, 200, 0);
    st.db.shipClass.set(ShipClassTable::WeaponCount, row, 2, 0);
    st.db.shipClass.set(ShipClassTable::WeaponFacing, row, 4, 0);
    select(row);
    struct List {
        const char* name;
        int current;
        const char* picture;
    };
    for (const List& l : {List{"w_DC1", 200, "classes-device-list"}, List{"w_Facing1", 4, "classes-facing-list"}}) {
        SCOPED_TRACE(l.name);
        auto& combo = widget<QComboBox>(find<ui::ComboBox>(l.name));
        ASSERT_EQ(combo.currentIndex(), l.current);
        QTest::mouseClick(&combo, Qt::LeftButton);
        settle();
        EXPECT_TRUE(find<ui::ComboBox>(l.name).droppedDown());
        ::vesk::test::expectListPopup(combo, 12);
        const std::string path = pngPath(l.picture);
        ASSERT_TRUE(ui::renderToPng(main(), path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        combo.hidePopup();
        settle();
    }
}

QStyle::State stateOf(QPushButton& button) {
    struct Probe : QPushButton {
        using QPushButton::initStyleOption;
    };
    QStyleOptionButton option;
    static_cast<Probe&>(button).initStyleOption(&option);
    return option.state;
}

// Cancel is the load dialog's default button, and shows it; Tab from the
// slot list reaches Cancel, then Load, each drawn with the focus frame and
// taking the default mark while it has the focus, as Enter then presses it.
TEST_F(RealWindow, LoadDialogShowsItsDefaultButtonAndTheKeyboardFocus) {
    TFNewDirectory& dialog = *program->FNewDirectory;
    st.DataDirectory = sampleDirectory().string();
    find<ui::MenuItem>("mLoad").click();
    ASSERT_TRUE(dialog.visible());
    auto& cancel = widget<QPushButton>(dialog.Button1);
    auto& load = widget<QPushButton>(dialog.bChangeDirectory);
    EXPECT_TRUE(cancel.isDefault());
    EXPECT_FALSE(load.isDefault());

    dialog.ListBox1.click(30);
    settle();
    EXPECT_TRUE(cancel.isDefault()) << "Enter in the slot list presses Cancel";
    QTest::keyClick(render().widget(dialog.ListBox1), Qt::Key_Tab);
    settle();
    EXPECT_TRUE(dialog.Button1.focused());
    QTest::keyClick(&cancel, Qt::Key_Tab);
    settle();
    ASSERT_TRUE(dialog.bChangeDirectory.focused());
    EXPECT_TRUE(load.hasFocus());
    EXPECT_TRUE(stateOf(load) & QStyle::State_HasFocus);
    EXPECT_TRUE(stateOf(load) & QStyle::State_KeyboardFocusChange) << "the style draws its focus frame";
    EXPECT_FALSE(stateOf(cancel) & QStyle::State_HasFocus);
    EXPECT_TRUE(load.isDefault());
    EXPECT_FALSE(cancel.isDefault());
    const std::string path = pngPath("load-dialog-focus");
    ASSERT_TRUE(ui::renderToPng(dialog, path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    // Enter on the focused Load button loads the chosen slot.
    QTest::keyClick(&load, Qt::Key_Return);
    settle();
    EXPECT_EQ(st.CurrentSlot, 30);
    EXPECT_FALSE(dialog.visible());
}

// The Tab key in the real window follows the ships panel's own order, and
// Shift+Tab walks it back; the widget with Qt's focus is the one the form
// focused.
TEST_F(RealWindow, TabKeysWalkTheShipsPanelInItsOrder) {
    loadSlot();
    showScreen("bShips");
    render();
    struct Step {
        const char* from;
        bool back;
        const char* to;
    };
    const Step steps[] = {
        {"tShipName", false, "s_Type"}, {"s_Type", false, "s_tCaptain"}, {"s_Fuel", false, "s_Delay"},
        {"s_TF", false, "s_Sunk"},      {"s_Sunk", true, "s_TF"},        {"s_tCaptain", true, "s_Type"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.from);
        find<ui::Control>(step.from).focus();
        settle();
        QTest::keyClick(render().widget(find<ui::Control>(step.from)), step.back ? Qt::Key_Backtab : Qt::Key_Tab,
                        step.back ? Qt::ShiftModifier : Qt::NoModifier);
        settle();
        ui::Control& to = find<ui::Control>(step.to);
        EXPECT_TRUE(to.focused());
        EXPECT_TRUE(render().widget(to)->hasFocus());
    }
}

}  // namespace
}  // namespace vesk::apptest
