// What a user sees of the rendered controls beyond their state: drop-down
// lists that open as a list of their stated lines, keyboard focus and the
// default button drawn, values readable in their boxes.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <set>

#include "ui/qt/qt_renderer.h"
#include "ui/ui_fixture.h"

namespace vesk::ui::test {
namespace {

void qapp() {
    static int argc = 1;
    static char name[] = "vesk_ui_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    new QApplication(argc, argv);
    QtRenderer::applyApplicationFont();
}

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

struct Shown {
    Shown() {
        form.show();
        settle();
    }
    template <class W>
    W* widget(Control& c) {
        return dynamic_cast<W*>(renderer->widget(c));
    }
    bool ready = (qapp(), true);
    Application app;
    Log log;
    LoggedForm& form = app.createForm<LoggedForm>(log, "Logged");
    std::unique_ptr<QtRenderer> renderer = std::make_unique<QtRenderer>(app, false);
};

// Restores the application's style when a test changed it.
struct StyleKeeper {
    StyleKeeper() : name(QApplication::style()->name()) {}
    ~StyleKeeper() { QApplication::setStyle(QStyleFactory::create(name)); }
    QString name;
};

// Opens the list and checks what the user sees of it: a list under the box,
// at most `lines` rows high plus its frame, a scroll bar when it holds more,
// the current item shown and selected.
void expectListPopup(QComboBox& combo, int lines) {
    combo.showPopup();
    settle();
    QAbstractItemView* view = combo.view();
    QWidget* popup = view->window();
    ASSERT_TRUE(popup->isVisible());
    const int row = view->sizeHintForRow(0);
    const int frame = popup->height() - view->viewport()->height();
    const int shown = std::min(lines, combo.count());
    EXPECT_LE(popup->height(), shown * row + frame) << "at most " << lines << " lines";
    EXPECT_GE(view->viewport()->height(), shown * row) << "room for " << shown << " lines";
    EXPECT_EQ(view->verticalScrollBar()->isVisible(), combo.count() > lines);
    EXPECT_GE(popup->mapToGlobal(QPoint(0, 0)).y(), combo.mapToGlobal(QPoint(0, 0)).y()) << "not over the screen";
    const QModelIndex current = view->currentIndex();
    EXPECT_EQ(current.row(), combo.currentIndex());
    EXPECT_TRUE(view->selectionModel()->isSelected(current));
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(current))) << "the current item is in view";
    combo.hidePopup();
    settle();
}

TEST(QtLook, DropDownListsOpenAsAListOfTheirLinesUnderEveryStyle) {
    qapp();
    StyleKeeper keep;
    for (const QString& key : QStyleFactory::keys()) {
        SCOPED_TRACE(key.toStdString());
        QApplication::setStyle(QStyleFactory::create(key));
        Shown s;
        s.form.combo.clear();
        for (int i = 0; i < 1000; ++i) s.form.combo.add("device " + std::to_string(i));
        s.form.combo.setDropDownCount(12);
        s.form.combo.setItemIndex(900);
        expectListPopup(*s.widget<QComboBox>(s.form.combo), 12);

        // A list shorter than its lines opens just as tall as its items.
        s.form.combo.items()->assign({"alpha", "beta", "gamma"});
        s.form.combo.setItemIndex(1);
        expectListPopup(*s.widget<QComboBox>(s.form.combo), 12);
    }
}

struct ButtonProbe : QPushButton {
    static QStyle::State state(QPushButton* b) {
        QStyleOptionButton option;
        static_cast<ButtonProbe*>(b)->initStyleOption(&option);
        return option.state;
    }
};

TEST(QtLook, KeyboardFocusAndTheDefaultButtonAreDrawn) {
    Shown s;
    auto* button = s.widget<QPushButton>(s.form.button);
    const QImage plain = button->grab().toImage();

    // Tab from the control before it (r3), as a keyboard user does.
    s.form.r3.focus();
    settle();
    QTest::keyClick(s.renderer->widget(s.form.r3), Qt::Key_Tab);
    settle();
    ASSERT_TRUE(s.form.button.focused());
    EXPECT_TRUE(button->hasFocus());
    const QStyle::State state = ButtonProbe::state(button);
    EXPECT_TRUE(state & QStyle::State_HasFocus);
    EXPECT_TRUE(state & QStyle::State_KeyboardFocusChange) << "the style draws its focus frame";
    EXPECT_TRUE(button->grab().toImage() != plain);

    // Shift+Tab, and a focus move of the program, are drawn the same way.
    QTest::keyClick(button, Qt::Key_Tab, Qt::ShiftModifier);
    settle();
    EXPECT_TRUE(s.form.r3.focused());
    EXPECT_TRUE(button->grab().toImage() == plain);
    s.form.button.focus();
    settle();
    EXPECT_TRUE(ButtonProbe::state(button) & QStyle::State_KeyboardFocusChange);
    s.form.edit.focus();
    settle();

    EXPECT_FALSE(button->isDefault());
    s.form.button.setDefault(true);
    EXPECT_TRUE(button->isDefault());
    EXPECT_TRUE(button->grab().toImage() != plain) << "the default button is marked";
    s.form.button.setDefault(false);
    EXPECT_TRUE(button->grab().toImage() == plain);
}

// The columns of the box's inside where text is drawn dark.
std::set<int> inkColumns(QWidget& box) {
    const QImage image = box.grab().toImage();
    std::set<int> columns;
    for (int x = 2; x < image.width() - 2; ++x)
        for (int y = 2; y < image.height() - 2; ++y)
            if (qGray(image.pixel(x, y)) < 96) columns.insert(x);
    return columns;
}

// showsWhole() agrees with what the box really draws: the text of a box
// that shows it whole is drawn where a box wide enough for anything draws
// it, neither scrolled nor clipped, also with the cursor at its end, where
// typing leaves it.
TEST(QtLook, ShowsWholeTellsWhetherABoxDrawsItsTextUncut) {
    Shown s;
    Edit& edit = s.form.other;
    auto* box = s.widget<QLineEdit>(edit);
    int whole = 0, cut = 0;
    for (const char* text : {"0", "255", "-128", "65535", "-32768", "999999", "-999999", "-2147483648"}) {
        SCOPED_TRACE(text);
        edit.setText(text);
        edit.setSelection(int(std::strlen(text)), 0);
        edit.setBounds(10, 40, 200, 21);
        const std::set<int> wide = inkColumns(*box);
        ASSERT_FALSE(wide.empty());
        edit.setBounds(10, 40, 41, 21);
        const bool drawnWhole = inkColumns(*box) == wide;
        EXPECT_EQ(QtRenderer::showsWhole(edit, text), drawnWhole);
        ++(drawnWhole ? whole : cut);
    }
    EXPECT_GT(whole, 0);
    EXPECT_GT(cut, 0);
    EXPECT_TRUE(QtRenderer::showsWhole(edit, "-32768")) << "a number box 41 pixels wide holds any 16-bit value";
}

}  // namespace
}  // namespace vesk::ui::test
