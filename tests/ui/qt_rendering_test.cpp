// The Qt rendering driven by real key and mouse events: every step must run
// the same handlers in the same order as the headless user action. And what
// the user sees beyond the controls' state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>

#include "pictures.h"
#include "qt_list_popup_check.h"
#include "ui/qt/qt_renderer.h"
#include "ui/ui_fixture.h"

namespace vesk::ui::test {
namespace {

QApplication& qapp() {
    static int argc = 1;
    static char name[] = "vesk_ui_tests";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        QtRenderer::applyApplicationFont();
        return a;
    }();
    return *app;
}

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// One application whose form is either driven headless or shown in Qt.
struct Side {
    explicit Side(bool rendered) {
        qapp();
        if (rendered) renderer = std::make_unique<QtRenderer>(app, false);
        form.show();
        settle();
        log.clear();
    }
    ~Side() { renderer.reset(); }
    template <class W>
    W* widget(Control& c) {
        return dynamic_cast<W*>(renderer->widget(c));
    }
    QPoint lineCentre(int row) {
        auto* view = widget<QListView>(form.list);
        return view->visualRect(view->model()->index(row, 0)).center();
    }

    Application app;
    Log log;
    LoggedForm& form = app.createForm<LoggedForm>(log, "Logged");
    std::unique_ptr<QtRenderer> renderer;
};

struct Step {
    const char* name;
    std::function<void(Side&)> headless;
    std::function<void(Side&)> real;
    bool silent = false;  // the step raises no event at all
};

const Step kSteps[] = {
    {"TypeIntoEdit", [](Side& s) { s.form.other.type("12"); },
     [](Side& s) { QTest::keyClicks(s.widget<QLineEdit>(s.form.other), "12"); }},
    {"TypePastMaxLength", [](Side& s) { s.form.edit.type("abcd"); },
     [](Side& s) { QTest::keyClicks(s.widget<QLineEdit>(s.form.edit), "abcd"); }},
    {"Backspace", [](Side& s) { s.form.edit.pressKey(Key::Backspace); },
     [](Side& s) { QTest::keyClick(s.widget<QLineEdit>(s.form.edit), Qt::Key_Backspace); }},
    {"ArrowInEdit", [](Side& s) { s.form.edit.pressKey(Key::Left); },
     [](Side& s) { QTest::keyClick(s.widget<QLineEdit>(s.form.edit), Qt::Key_Left); }},
    {"TabToNextControl", [](Side& s) { s.form.edit.pressKey(Key::Tab); },
     [](Side& s) { QTest::keyClick(s.widget<QLineEdit>(s.form.edit), Qt::Key_Tab); }},
    {"ClickListLine", [](Side& s) { s.form.list.click(3); },
     [](Side& s) {
         QTest::mouseClick(s.widget<QListView>(s.form.list)->viewport(), Qt::LeftButton, {}, s.lineCentre(3));
     }},
    {"ArrowDownInList", [](Side& s) { s.form.list.pressKey(Key::Down); },
     [](Side& s) { QTest::keyClick(s.widget<QListView>(s.form.list), Qt::Key_Down); }},
    {"DoubleClickListLine", [](Side& s) { s.form.list.doubleClick(6); },
     [](Side& s) {
         QWidget* viewport = s.widget<QListView>(s.form.list)->viewport();
         QTest::mouseClick(viewport, Qt::LeftButton, {}, s.lineCentre(6));
         QTest::mouseDClick(viewport, Qt::LeftButton, {}, s.lineCentre(6));
     }},
    {"OpenComboAndChoose",
     [](Side& s) {
         s.form.combo.openList();
         s.form.combo.pick(1);
     },
     [](Side& s) {
         auto* combo = s.widget<QComboBox>(s.form.combo);
         QTest::mouseClick(combo, Qt::LeftButton);
         settle();
         combo->view()->setCurrentIndex(combo->model()->index(1, 0));
         QTest::keyClick(combo->view(), Qt::Key_Return);
         settle();
     }},
    {"ChooseTheSameItemAgain",
     [](Side& s) {
         s.form.combo.openList();
         s.form.combo.pick(1);
     },
     [](Side& s) {
         auto* combo = s.widget<QComboBox>(s.form.combo);
         QTest::mouseClick(combo, Qt::LeftButton);
         settle();
         QTest::keyClick(combo->view(), Qt::Key_Return);
         settle();
     }},
    {"ArrowOnClosedCombo", [](Side& s) { s.form.combo.pressKey(Key::Down); },
     [](Side& s) { QTest::keyClick(s.widget<QComboBox>(s.form.combo), Qt::Key_Down); }},
    {"ClickRadio", [](Side& s) { s.form.r2.click(); },
     [](Side& s) { QTest::mouseClick(s.widget<QRadioButton>(s.form.r2), Qt::LeftButton); }},
    {"ClickCheckedRadio", [](Side& s) { s.form.r2.click(); },
     [](Side& s) { QTest::mouseClick(s.widget<QRadioButton>(s.form.r2), Qt::LeftButton); }, true},
    {"ClickButton", [](Side& s) { s.form.button.click(); },
     [](Side& s) { QTest::mouseClick(s.widget<QPushButton>(s.form.button), Qt::LeftButton); }},
    {"EnterInEditPressesDefault",
     [](Side& s) {
         s.form.button.setDefault(true);
         s.form.other.pressKey(Key::Enter);
     },
     [](Side& s) {
         s.form.button.setDefault(true);
         QTest::keyClick(s.widget<QLineEdit>(s.form.other), Qt::Key_Return);
     }},
    {"CloseRefusedThenAllowed",
     [](Side& s) {
         s.form.close();
         s.form.close();
     },
     [](Side& s) {
         s.renderer->window(s.form)->close();
         settle();
         s.renderer->window(s.form)->close();
         settle();
     }},
};

TEST(QtRendering, RealInputRunsTheSameHandlersAsUserActions) {
    Side headless(false);
    Side rendered(true);
    for (Side* side : {&headless, &rendered}) {
        Side& s = *side;
        int queries = 0;
        s.form.onCloseQuery = [&s, queries](Component* c, bool& canClose) mutable {
            s.log.push_back(c->name() + ".closequery");
            canClose = ++queries > 1;
        };
    }
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.name);
        headless.log.clear();
        rendered.log.clear();
        step.headless(headless);
        step.real(rendered);
        settle();
        EXPECT_EQ(rendered.log, headless.log);
        EXPECT_EQ(headless.log.empty(), step.silent);
    }
    EXPECT_TRUE(rendered.widget<QRadioButton>(rendered.form.r2)->isChecked())
        << "clicking the checked radio button leaves it checked";
    EXPECT_TRUE(rendered.app.terminated());
    EXPECT_FALSE(rendered.renderer->window(rendered.form)->isVisible());
}

TEST(QtRendering, WindowActivationActivatesForms) {
    Side s(true);
    LoggedForm& dialog = s.app.createForm<LoggedForm>(s.log, "Dialog");
    // Created after the renderer: build it through a second renderer.
    s.renderer.reset();
    s.renderer = std::make_unique<QtRenderer>(s.app, false);
    dialog.show();
    settle();
    EXPECT_TRUE(s.renderer->window(dialog)->isActiveWindow());
    s.log.clear();
    // The window system activates the main window (a click on it, Alt+Tab).
    s.renderer->window(s.form)->activateWindow();
    settle();
    EXPECT_EQ(s.log, (Log{"Dialog.deactivate", "Logged.activate"}));
    EXPECT_EQ(s.app.activeForm(), &s.form);
    // Closing the dialog's window hides it only.
    s.log.clear();
    dialog.show();
    settle();
    s.renderer->window(dialog)->close();
    settle();
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(s.renderer->window(dialog)->isVisible());
    EXPECT_FALSE(s.app.terminated());
    EXPECT_EQ(s.app.activeForm(), &s.form);
}

TEST(QtRendering, ProgramChangesShowAtOnce) {
    Side s(true);
    s.form.edit.setText("77");
    EXPECT_EQ(s.widget<QLineEdit>(s.form.edit)->text(), "77");
    s.form.list.beginUpdate();
    s.form.list.clear();
    for (int i = 0; i < 500; ++i) s.form.list.add("row " + std::to_string(i));
    s.form.list.endUpdate();
    s.form.list.setItemIndex(42);
    auto* view = s.widget<QListView>(s.form.list);
    EXPECT_EQ(view->model()->rowCount(), 500);
    EXPECT_EQ(view->currentIndex().row(), 42);
    s.form.list.setLine(42, "renamed");
    EXPECT_EQ(view->model()->index(42, 0).data().toString(), "renamed");

    // Refilling the combo's items and choosing the same index again still
    // shows it: the view's row is set again after the reset.
    s.form.combo.setItemIndex(2);
    s.form.combo.items()->assign({"x", "y", "z"});
    EXPECT_EQ(s.widget<QComboBox>(s.form.combo)->currentText(), "z");
    s.form.combo.setItemIndex(-1);
    EXPECT_EQ(s.widget<QComboBox>(s.form.combo)->currentIndex(), -1);

    s.form.r3.setChecked(true);
    EXPECT_TRUE(s.widget<QRadioButton>(s.form.r3)->isChecked());
    s.form.panel.hide();
    EXPECT_FALSE(s.widget<QRadioButton>(s.form.r1)->isVisible());
    s.form.mOpen.setEnabled(false);
    s.form.setCaption("Renamed");
    EXPECT_EQ(s.renderer->window(s.form)->windowTitle(), "Renamed");
}

TEST(QtRendering, SharedItemListHasOneModel) {
    qapp();
    auto devices = std::make_shared<ItemList>();
    for (int i = 0; i < 1000; ++i) devices->add(std::to_string(i));
    Application app;
    struct Slots : Form {
        Slots(Application& a, const std::shared_ptr<ItemList>& list) : Form(a, "Slots") {
            setClientSize(300, 300);
            for (int i = 0; i < 10; ++i) add<ComboBox>(nullptr, "w_DC" + std::to_string(i + 1), 5, 5 + 25 * i, 150, 20).setItems(list);
        }
    };
    Slots& form = app.createForm<Slots>(devices);
    QtRenderer renderer(app, false);
    const QAbstractItemModel* model = dynamic_cast<QComboBox*>(renderer.widget(form.find<ComboBox>("w_DC1")))->model();
    for (int i = 2; i <= 10; ++i)
        EXPECT_EQ(dynamic_cast<QComboBox*>(renderer.widget(form.find<ComboBox>("w_DC" + std::to_string(i))))->model(), model);
    EXPECT_EQ(model->rowCount(), 1000);
}

TEST(QtRendering, HiddenFormWithoutRendererRendersToPng) {
    qapp();
    Application app;
    Log log;
    LoggedForm& form = app.createForm<LoggedForm>(log, "Hidden");
    form.edit.setText("ok");
    const std::string path = vesk::test::pngPath("ui-hidden-form");
    ASSERT_TRUE(renderToPng(form, path));
    EXPECT_EQ(QtRenderer::of(app), nullptr) << "the renderer made for the picture is gone";
    EXPECT_EQ(form.edit.observer(), nullptr);
    QImage png(QString::fromStdString(path));
    EXPECT_EQ(png.width(), 400);
    EXPECT_FALSE(renderToPng(form, "/nonexistent-dir/x.png"));
}

TEST(QtRendering, FormRendersToPngWithLateControlsAndPictures) {
    Side s(true);
    s.form.edit.setText("12");
    s.form.combo.setItemIndex(1);
    s.form.list.setItemIndex(2);
    s.form.find<MenuItem>("mFile").add("mLate", "&Late");
    // Added after the window was built: the renderer builds it then.
    Picture pic;
    pic.width = 50;
    pic.height = 25;
    pic.verticalGradient(0, 0, 50, 25, 0x203060, 0x203060)
        .text(0, 0, 50, 25, "Title", Font{9, true, true, 0xFFFFFF});
    Image& image = s.form.add<Image>(nullptr, "Image1", 290, 140, 100, 50);
    image.setStretch(true);
    image.setPicture(pic);
    Label& heading = s.form.add<Label>(nullptr, "heading", 290, 110, 100, 20);
    heading.setCaption("Bold heading");
    heading.setBold(true);

    const std::string path = vesk::test::pngPath("ui-logged-form");
    ASSERT_TRUE(renderToPng(s.form, path));
    QImage png(QString::fromStdString(path));
    EXPECT_EQ(png.width(), 400);
    const int menuBar = png.height() - 200;
    EXPECT_GT(menuBar, 10) << "client area plus menu bar";
    EXPECT_EQ(png.pixelColor(295, menuBar + 143), QColor(0x20, 0x30, 0x60)) << "the stretched picture";
}

// ---- what the user sees beyond the controls' state: drop-down lists that
// open as a list of their stated lines, keyboard focus and the default
// button drawn, values readable in their boxes.

// Restores the application's style when a test changed it (the style
// under the renderer's layer, when it has one).
struct StyleKeeper {
    StyleKeeper() {
        const QStyle* style = QApplication::style();
        if (auto* layer = dynamic_cast<const QProxyStyle*>(style)) style = layer->baseStyle();
        name = style->name();
    }
    ~StyleKeeper() { QApplication::setStyle(QStyleFactory::create(name)); }
    QString name;
};

// Opens the list, checks it and closes it again.
void expectListPopup(QComboBox& combo, int lines) {
    combo.showPopup();
    settle();
    ::vesk::test::expectListPopup(combo, lines);
    combo.hidePopup();
    settle();
}

TEST(QtLook, DropDownListsOpenAsAListOfTheirLinesUnderEveryStyle) {
    qapp();
    StyleKeeper keep;
    for (const QString& key : QStyleFactory::keys()) {
        SCOPED_TRACE(key.toStdString());
        QApplication::setStyle(QStyleFactory::create(key));
        Side s(true);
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

// The state a style is handed when it draws the button: focus, and whether
// the focus came by keyboard (the focus frame is drawn then).
struct ButtonProbe {
    static QStyle::State state(QPushButton* b) {
        QStyleOptionButton option;
        option.initFrom(b);
        return option.state;
    }
};

TEST(QtLook, KeyboardFocusAndTheDefaultButtonAreDrawn) {
    Side s(true);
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
    EXPECT_TRUE(button->isDefault()) << "Enter presses the focused button: it has the mark";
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
    Side s(true);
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
