/*
 * Mirrors an Application's forms, controls and menus as Qt widgets, and feeds Qt input back into
 * the control layer. Impl builds a window per form and a widget per control, and records both in
 * maps. It registers itself as each component's observer, so changed() pushes every later change
 * to Qt. Qt signals and the InputFilter route clicks, keys and focus back into the controls
 * through user(), which catches exceptions. The syncing counter marks stretches where Impl itself
 * writes to Qt, so the signals those writes raise are not taken for user actions.
 */
#include "ui/qt/qt_renderer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <cmath>
#include <unordered_map>
#include <vector>

#include "ui/application.h"
#include "ui/qt/item_list_model.h"
#include "ui/qt/qt_message_service.h"
#include "ui/qt/qt_text.h"

namespace vesk::ui {

namespace {

// Maps each application to the renderer drawn over it, for QtRenderer::of; the constructor adds
// the entry and the destructor erases it.
std::unordered_map<const Application*, QtRenderer*>& registry() {
    static std::unordered_map<const Application*, QtRenderer*> r;
    return r;
}

// Every alignment is top-aligned; paintPicture swaps AlignTop out again when it wants vertical
// centring.
Qt::Alignment toQt(Alignment a) {
    switch (a) {
    case Alignment::Center: return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::Right: return Qt::AlignRight | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

// The virtual key and character of a Qt key event (character 0 for keys
// that produce none).
std::pair<int, char> keyOf(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Backspace: return {Key::Backspace, '\b'};
    case Qt::Key_Return:
    case Qt::Key_Enter: return {Key::Enter, '\r'};
    case Qt::Key_Escape: return {Key::Escape, 27};
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return {Key::Tab, 0};
    case Qt::Key_Delete: return {Key::Delete, 0};
    case Qt::Key_Insert: return {Key::Insert, 0};
    case Qt::Key_Left: return {Key::Left, 0};
    case Qt::Key_Right: return {Key::Right, 0};
    case Qt::Key_Up: return {Key::Up, 0};
    case Qt::Key_Down: return {Key::Down, 0};
    case Qt::Key_Home: return {Key::Home, 0};
    case Qt::Key_End: return {Key::End, 0};
    case Qt::Key_PageUp: return {Key::PageUp, 0};
    case Qt::Key_PageDown: return {Key::PageDown, 0};
    case Qt::Key_Shift: return {Key::Shift, 0};
    case Qt::Key_Control: return {Key::Control, 0};
    case Qt::Key_Alt: return {Key::Alt, 0};
    default: break;
    }
    // Assumes the Key values from F1 onward run in the same order as Qt's: F5 gives Key::F1 + 4.
    if (e.key() >= Qt::Key_F1 && e.key() <= Qt::Key_F24) return {Key::F1 + (e.key() - Qt::Key_F1), 0};
    const QString text = e.text();
    // Text from Ctrl chords is ignored, so Ctrl+A reaches the letter branch below with no
    // character. Characters above 255 become '?', and control characters below 32 fall through.
    if (!text.isEmpty() && !(e.modifiers() & Qt::ControlModifier)) {
        const char16_t u = text.at(0).unicode();
        const char c = u < 256 ? static_cast<char>(u) : '?';
        if (static_cast<unsigned char>(c) >= 32) return {virtualKeyFor(c), c};
    }
    // For letters and digits, Qt's key code itself serves as the virtual key.
    if ((e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) || (e.key() >= Qt::Key_0 && e.key() <= Qt::Key_9))
        return {e.key(), 0};
    // Zero makes filter leave the event to Qt.
    return {0, 0};
}

// Text boxes (number boxes above all) show their values in the condensed
// face of the window's font (DejaVu Sans Condensed, a semi-condensed width;
// asking for a narrower one would squeeze the glyphs artificially), one
// pixel closer to the frame on each side than Qt places them: a 41-pixel
// box then holds six characters ("-32768") whole.
constexpr int EditTextMargin = -1;

// Only line edits get the semi-condensed stretch; every other widget starts from the plain
// application font.
QFont baseFont(const QWidget& w) {
    QFont font = QApplication::font();
    if (qobject_cast<const QLineEdit*>(&w)) font.setStretch(QFont::SemiCondensed);
    return font;
}

void styleEdit(QLineEdit& w) {
    w.setFont(baseFont(w));
    w.setTextMargins(EditTextMargin, 0, EditTextMargin, 0);
}

// A size of 0 keeps the base size. The single colour goes to all three text roles, so labels,
// edits and buttons all take it.
void applyFont(QWidget& w, const Font& f) {
    QFont font = baseFont(w);
    if (f.pixelSize > 0) font.setPixelSize(f.pixelSize);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    w.setFont(font);
    QPalette pal = w.palette();
    const QColor color = f.color == kDefaultColor ? QApplication::palette().color(QPalette::WindowText)
                                                  : toQColor(f.color);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, color);
    w.setPalette(pal);
}

// Operations run in order, so later ones paint over earlier ones.
void paintPicture(QPainter& p, const Picture& pic) {
    p.setRenderHint(QPainter::Antialiasing);
    for (const DrawOp& op : pic.ops) {
        const QRect rect(op.x, op.y, op.w, op.h);
        switch (op.kind) {
        case DrawOp::Kind::FillRect: p.fillRect(rect, toQColor(op.color)); break;
        case DrawOp::Kind::VerticalGradient: {
            QLinearGradient g(rect.topLeft(), rect.bottomLeft());
            g.setColorAt(0, toQColor(op.color));
            g.setColorAt(1, toQColor(op.color2));
            p.fillRect(rect, g);
            break;
        }
        case DrawOp::Kind::Line:
            p.setPen(QPen(toQColor(op.color), op.penWidth));
            // For lines, w and h hold the end point rather than a size.
            p.drawLine(op.x, op.y, op.w, op.h);
            break;
        case DrawOp::Kind::Ellipse:
            p.setPen(QPen(toQColor(op.color), op.penWidth));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(rect);
            break;
        case DrawOp::Kind::FillEllipse:
            p.setPen(Qt::NoPen);
            p.setBrush(toQColor(op.color));
            p.drawEllipse(rect);
            break;
        case DrawOp::Kind::Polygon: {
            QPolygon poly;
            for (const auto& [x, y] : op.points) poly << QPoint(x, y);
            p.setPen(Qt::NoPen);
            p.setBrush(toQColor(op.color));
            p.drawPolygon(poly);
            break;
        }
        case DrawOp::Kind::Text: {
            QFont font = QApplication::font();
            if (op.font.pixelSize > 0) font.setPixelSize(op.font.pixelSize);
            font.setBold(op.font.bold);
            font.setItalic(op.font.italic);
            p.setFont(font);
            p.setPen(toQColor(op.color));
            // Keeps the horizontal part of the alignment but centres vertically instead of at the
            // top.
            p.drawText(rect, static_cast<int>(toQt(op.alignment) | Qt::AlignVCenter) & ~Qt::AlignTop,
                       toQString(op.text));
            break;
        }
        }
    }
}

// Bevel, colour and caption of a panel's frame.
void stylePanel(QFrame& w, const Panel& panel) {
    w.setFrameStyle(panel.bevel() == Panel::Bevel::None     ? QFrame::NoFrame
                    : panel.bevel() == Panel::Bevel::Raised ? QFrame::Panel | QFrame::Raised
                                                            : QFrame::Panel | QFrame::Sunken);
    // Only a panel with a colour of its own fills its background. The palette is still reset, so a
    // panel whose colour returns to the default loses the old one.
    w.setAutoFillBackground(panel.color() != kDefaultColor);
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, panel.color() != kDefaultColor ? toQColor(panel.color())
                                                                  : QApplication::palette().color(QPalette::Window));
    w.setPalette(pal);
    // The caption is a direct child label with that object name. It is made only once a caption is
    // first non-empty, and lowered so the panel's controls stay above it. Later calls reuse it,
    // even to clear its text.
    auto* caption = w.findChild<QLabel*>(QStringLiteral("caption"), Qt::FindDirectChildrenOnly);
    if (!caption && !panel.caption().empty()) {
        caption = new QLabel(&w);
        caption->setObjectName(QStringLiteral("caption"));
        caption->setAlignment(Qt::AlignCenter);
        caption->lower();
    }
    if (caption) {
        caption->setText(toQString(panel.caption()));
        caption->setGeometry(0, 0, panel.width(), panel.height());
    }
}

class PictureWidget : public QWidget {
public:
    PictureWidget(Image& image, QWidget* parent) : QWidget(parent), image_(image) {}

protected:
    // With stretch on, the painter is scaled so that the picture's own size fills the widget: a
    // picture 100 wide in a widget 200 wide is drawn at scale 2. A picture of zero width or height
    // is drawn unscaled.
    void paintEvent(QPaintEvent*) override {
        const Picture& pic = image_.picture();
        if (pic.ops.empty()) return;
        QPainter p(this);
        if (image_.stretch() && pic.width > 0 && pic.height > 0)
            p.scale(double(width()) / pic.width, double(height()) / pic.height);
        paintPicture(p, pic);
    }

private:
    // The widget reads the Image's picture at each paint, so the Image must outlive the widget.
    Image& image_;
};

}  // namespace

// ------------------------------------------------------------------ Impl

struct QtRenderer::Impl : Observer {
    Impl(QtRenderer& owner, Application& app) : owner(owner), app(app) {}

    QtRenderer& owner;
    Application& app;
    std::vector<QPointer<QWidget>> windows;  // per form, in creation order
    // Holds forms (their windows) as well as controls (their widgets); windowOf looks forms up
    // here.
    std::unordered_map<const Component*, QWidget*> widgets;
    std::unordered_map<const Form*, QWidget*> clients;  // client area of each form's window
    std::unordered_map<const QObject*, Control*> controlOf;  // widget (and list viewport) -> control
    std::unordered_map<const Component*, QAction*> actions;  // menu items
    std::unordered_map<const Component*, QMenu*> menus;
    std::unordered_map<const Component*, QMenuBar*> menuBars;
    // Each list has one model, reused by every control showing it; modelOf says which model each
    // control uses.
    std::unordered_map<const ItemList*, ItemListModel*> models;
    std::unordered_map<const Component*, ItemListModel*> modelOf;
    // Parent of the models and of the input filter, so they are deleted with the Impl.
    QObject modelOwner;
    QObject* inputFilter = nullptr;
    int syncing = 0;            // applying the control layer's state to Qt
    bool selectionInbound = false;  // passing a Qt cursor move to an Edit
    // The window whose activation the renderer last requested and has not yet seen arrive. As a
    // QPointer it becomes null if that window is deleted.
    QPointer<QWidget> pendingActivation;

    // Raises syncing for a scope. Guards nest by counting, so syncing stays nonzero until the
    // outermost guard ends.
    struct Syncing {
        explicit Syncing(Impl& i) : impl(i) { ++impl.syncing; }
        ~Syncing() { --impl.syncing; }
        Impl& impl;
    };

    // Runs a user action; an exception ends in the exception box, as the
    // message loop of a desktop program does.
    template <class F>
    void user(F&& f) {
        // Only std::exception is caught; anything else leaves user().
        try {
            f();
        } catch (const std::exception& e) {
            app.showException(e);
        }
    }

    // Null for a null form or a form with no window yet.
    QWidget* windowOf(const Form* form) const {
        auto it = form ? widgets.find(form) : widgets.end();
        return it == widgets.end() ? nullptr : it->second;
    }

    void build();
    void buildForm(Form& form);
    // Builds what was added to the form since: controls, the menu bar, menus.
    void buildMissing(Form& form);
    QWidget* buildControl(Control& c, QWidget* parent);
    void buildMenu(MenuItem& item, QMenu* into, QMenuBar* bar);
    void attachModel(Control& c, const std::shared_ptr<ItemList>& list);
    void syncIndex(Control& c);
    void syncEdit(Edit& e);
    void syncFocus(Form& form);
    void syncDefaultMark(Form& form);
    void detach();

    void changed(Component& source, Change what) override;
    bool filter(QObject* watched, QEvent* event);
    void windowActivated(Form& form, QWidget* window);
};

namespace {

// Every input event of the rendered controls passes through here.
class InputFilter : public QObject {
public:
    explicit InputFilter(QtRenderer::Impl& impl) : impl_(impl) {}
    // A true result swallows the event, so the Qt widget never sees it.
    bool eventFilter(QObject* watched, QEvent* event) override { return impl_.filter(watched, event); }

private:
    QtRenderer::Impl& impl_;
};

class FormWindow : public QWidget {
public:
    FormWindow(QtRenderer::Impl& impl, Form& form, QWidget* parent, Qt::WindowFlags flags)
        : QWidget(parent, flags), impl_(impl), form_(form) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        // The form decides (OnCloseQuery); when it closes, hiding follows
        // from the control layer.
        e->ignore();
        impl_.user([this] { form_.close(); });
    }
    void changeEvent(QEvent* e) override {
        // Only gaining activation is reported; every activation change still goes on to Qt.
        if (e->type() == QEvent::ActivationChange && isActiveWindow()) impl_.windowActivated(form_, this);
        QWidget::changeEvent(e);
    }

private:
    QtRenderer::Impl& impl_;
    Form& form_;
};

// Some styles (Fusion among them) open a drop-down list as a menu as tall
// as the screen, with scroll arrows and no scroll bar, ignoring the number
// of lines the list asks for. The drop-down lists of the editor always open
// as a list under their box, of at most their stated number of lines, with a
// scroll bar: this style over the application's says so to every one.
class ListPopupStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Zero asks for the plain list popup instead of a menu-like one.
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Set over the application's style rather than on each list: a style of a
// widget's own makes every refill of a thousand-line list dearer.
void useListPopupStyle() {
    QStyle* current = QApplication::style();
    // Installed at most once: if the current style is already a ListPopupStyle nothing changes;
    // otherwise a fresh copy of the current style is wrapped.
    if (!dynamic_cast<ListPopupStyle*>(current))
        QApplication::setStyle(new ListPopupStyle(QStyleFactory::create(current->name())));
}

class ComboWidget : public QComboBox {
public:
    ComboWidget(QtRenderer::Impl& impl, ComboBox& combo, QWidget* parent)
        : QComboBox(parent), impl_(impl), combo_(combo) {}
    void showPopup() override {
        // The control is told before Qt shows the list; openings caused by Impl's own syncing are
        // not reported.
        if (!impl_.syncing) impl_.user([this] { combo_.openList(); });
        // Set at each opening, not when the box is made: asking for the view
        // makes it, and a view under each of ten closed boxes would redo its
        // layout at every refill of a thousand-line list.
        QAbstractItemView* list = view();
        if (auto* lines = qobject_cast<QListView*>(list)) lines->setUniformItemSizes(true);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The open list is as wide as its longest item at least: a name cut
        // short in a narrow box reads whole there.
        list->setMinimumWidth(widestItem(list->fontMetrics()) +
                              2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) +
                              list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth() + 8);
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        // Reported after Qt has closed the list.
        if (!impl_.syncing) combo_.closeList();
    }

private:
    // The width of the widest item, measured on the longest texts only:
    // asking the view would measure every line, a tenth of a second for the
    // twenty thousand leaders each time the list opens.
    int widestItem(const QFontMetrics& metrics) const {
        // Only items within three characters of the longest are measured, and at most 64 of them.
        // With a longest item of 20 characters, items of 17 to 20 characters count.
        const auto& items = combo_.items()->items();
        std::size_t longest = 0;
        for (const std::string& item : items) longest = std::max(longest, item.size());
        int widest = 0, measured = 0;
        for (const std::string& item : items) {
            if (item.size() + 3 < longest) continue;
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(item)));
            if (++measured == 64) break;
        }
        return widest;
    }

    QtRenderer::Impl& impl_;
    ComboBox& combo_;
};

// Like the desktop's radio buttons, the whole control's rectangle takes the
// click, not only the indicator and the caption.
class RadioWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace

// Must run before any form is built, since buildMissing installs inputFilter on each widget.
void QtRenderer::Impl::build() {
    inputFilter = new InputFilter(*this);
    inputFilter->setParent(&modelOwner);
    for (Form* form : app.forms()) buildForm(*form);
}

void QtRenderer::Impl::buildForm(Form& form) {
    // Held so that the widgets made and set here raise no user actions.
    Syncing s(*this);
    const bool isMain = &form == app.mainForm();
    Qt::WindowFlags flags = (form.borderStyle() == BorderStyle::Dialog ? Qt::Dialog : Qt::Window) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const BorderIcons& icons = form.borderIcons();
    if (icons.systemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (icons.maximize && form.borderStyle() == BorderStyle::Sizeable) flags |= Qt::WindowMaximizeButtonHint;
    // A borderless form replaces every flag chosen above; only always-on-top is still added after
    // it.
    if (form.borderStyle() == BorderStyle::None) flags = Qt::Window | Qt::FramelessWindowHint;
    if (form.alwaysOnTop()) flags |= Qt::WindowStaysOnTopHint;
    // Dialogs belong to the main window, so they stay above it.
    QWidget* parent = isMain ? nullptr : windowOf(app.mainForm());
    auto* window = new FormWindow(*this, form, parent, flags);
    window->setWindowTitle(toQString(form.caption()));
    window->move(form.left(), form.top());

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Non-sizeable windows are held to the layout's size; the client area is always fixed to the
    // form's client size.
    if (form.borderStyle() != BorderStyle::Sizeable) layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* client = new QWidget(window);
    client->setFixedSize(form.clientWidth(), form.clientHeight());
    layout->addWidget(client);

    // Stored before buildMissing, which looks the window and client area up in these maps.
    widgets[&form] = window;
    clients[&form] = client;
    windows.emplace_back(window);
    form.setObserver(this);
    buildMissing(form);
    // Shown or hidden only after all the children exist.
    window->setVisible(form.visible());
}

void QtRenderer::Impl::buildMissing(Form& form) {
    Syncing s(*this);
    auto* window = static_cast<QWidget*>(windowOf(&form));
    if (MainMenu* menu = form.menu()) {
        // Each call adds only what is missing from the maps, so it can run again after every
        // Children change without duplicating widgets.
        if (!menuBars.count(menu)) {
            auto* bar = new QMenuBar(window);
            static_cast<QVBoxLayout*>(window->layout())->setMenuBar(bar);
            menuBars[menu] = bar;
            menu->setObserver(this);
        }
        // Only top-level items with no action yet are built here; children added to an existing
        // menu arrive through that item's own Children change.
        for (const auto& item : menu->items())
            if (!actions.count(item.get())) buildMenu(*item, nullptr, menuBars.at(menu));
    }
    for (Control* c : form.controls()) {
        if (widgets.count(c)) continue;
        // A parent control must get its widget before its children, since widgets.at throws for a
        // parent that has none yet.
        QWidget* parentWidget = c->parent() ? widgets.at(c->parent()) : clients.at(&form);
        QWidget* w = buildControl(*c, parentWidget);
        widgets[c] = w;
        controlOf[w] = c;
        w->installEventFilter(inputFilter);
        w->setGeometry(c->left(), c->top(), c->width(), c->height());
        w->setVisible(c->visible());
        w->setEnabled(c->enabled());
        if (!c->hint().empty()) w->setToolTip(toQString(c->hint()));
        // A default font leaves the base font set while building the widget.
        if (!(c->font() == Font{})) applyFont(*w, c->font());
        if (!c->focusable()) w->setFocusPolicy(Qt::NoFocus);
        c->setObserver(this);
    }
    syncDefaultMark(form);
}

QWidget* QtRenderer::Impl::buildControl(Control& c, QWidget* parent) {
    // Types are tried in order and the first match wins; a control of any other type gets a plain
    // QWidget.
    if (auto* edit = dynamic_cast<Edit*>(&c)) {
        auto* w = new QLineEdit(parent);
        styleEdit(*w);
        w->setContextMenuPolicy(Qt::NoContextMenu);  // its paste and undo would bypass the control
        w->setDragEnabled(false);
        w->setAcceptDrops(false);
        // Stored here, ahead of buildMissing, because syncEdit looks the widget up.
        widgets[&c] = w;
        syncEdit(*edit);
        // Qt's cursor and selection moves are passed to the Edit with selectionInbound set, so the
        // Selection change the Edit reports back is not written into the widget again.
        auto inbound = [this, edit, w] {
            if (syncing) return;
            selectionInbound = true;
            // With no selection the length is 0 and the start is the cursor: a cursor at 4 becomes
            // selection (4, 0).
            const int start = w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
            edit->setSelection(start, static_cast<int>(w->selectedText().size()));
            selectionInbound = false;
        };
        QObject::connect(w, &QLineEdit::cursorPositionChanged, w, inbound);
        QObject::connect(w, &QLineEdit::selectionChanged, w, inbound);
        return w;
    }
    if (auto* list = dynamic_cast<ListBox*>(&c)) {
        auto* w = new QListView(parent);
        w->setUniformItemSizes(true);
        w->setSelectionMode(QAbstractItemView::SingleSelection);
        w->setEditTriggers(QAbstractItemView::NoEditTriggers);
        w->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The viewport is mapped too, because mouse events arrive there and not at the view.
        controlOf[w->viewport()] = list;
        w->viewport()->installEventFilter(inputFilter);
        // Stored early because attachModel looks the widget up.
        widgets[&c] = w;
        attachModel(c, list->linesPtr());
        if (auto* dirs = dynamic_cast<DirectoryListBox*>(list))
            modelOf[&c]->setIndent([dirs](int row) { return row < dirs->count() ? dirs->levelOf(row) : 0; });
        return w;
    }
    if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
        auto* w = new ComboWidget(*this, *combo, parent);
        w->setPlaceholderText(QStringLiteral(" "));  // keeps Qt from choosing row 0 by itself
        w->setMaxVisibleItems(combo->dropDownCount());
        // Placed by the form, never sized to its items: measuring 20,000
        // leaders would cost a tenth of a second.
        w->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        widgets[&c] = w;
        attachModel(c, combo->items());
        // activated fires only for the user's choices; syncing also filters any raised while Impl
        // sets the index.
        QObject::connect(w, &QComboBox::activated, w, [this, combo](int i) {
            if (!syncing) user([combo, i] { combo->pick(i); });
        });
        return w;
    }
    if (auto* button = dynamic_cast<Button*>(&c)) {
        auto* w = new QPushButton(toQString(button->caption()), parent);
        // Qt's own default handling is off; syncDefaultMark sets the mark instead.
        w->setAutoDefault(false);
        QObject::connect(w, &QPushButton::clicked, w, [this, button] {
            if (!syncing) user([button] { button->click(); });
        });
        return w;
    }
    if (auto* radio = dynamic_cast<RadioButton*>(&c)) {
        auto* w = new RadioWidget(toQString(radio->caption()), parent);
        // The control layer keeps the group: Qt only shows its state.
        w->setAutoExclusive(false);
        w->setChecked(radio->checked());
        // After the click the widget is set back to the control's state under syncing, since Qt
        // toggled it on its own.
        QObject::connect(w, &QRadioButton::clicked, w, [this, radio, w] {
            if (syncing) return;
            user([radio] { radio->click(); });
            Syncing s(*this);
            w->setChecked(radio->checked());
        });
        return w;
    }
    if (auto* label = dynamic_cast<Label*>(&c)) {
        auto* w = new QLabel(toQString(label->caption()), parent);
        w->setAlignment(toQt(label->alignment()));
        w->setWordWrap(label->wordWrap());
        return w;
    }
    if (auto* image = dynamic_cast<Image*>(&c)) return new PictureWidget(*image, parent);
    if (auto* panel = dynamic_cast<Panel*>(&c)) {
        auto* w = new QFrame(parent);
        stylePanel(*w, *panel);
        return w;
    }
    return new QWidget(parent);
}

// Every top-level item, and every item with children, becomes a menu; only childless items inside
// a menu become plain actions that report clicks.
void QtRenderer::Impl::buildMenu(MenuItem& item, QMenu* into, QMenuBar* bar) {
    item.setObserver(this);
    if (item.isSeparator()) {
        QAction* sep = into ? into->addSeparator() : bar->addSeparator();
        actions[&item] = sep;
        sep->setVisible(item.visible());
        return;
    }
    QAction* action = nullptr;
    if (!item.items().empty() || !into) {
        QMenu* menu = into ? into->addMenu(toQString(item.caption())) : bar->addMenu(toQString(item.caption()));
        menus[&item] = menu;
        action = menu->menuAction();
        for (const auto& child : item.items()) buildMenu(*child, menu, bar);
    } else {
        action = into->addAction(toQString(item.caption()));
        // The item is captured by reference, so the MenuItem must outlive the action.
        QObject::connect(action, &QAction::triggered, action, [this, &item] {
            if (!syncing) user([&item] { item.click(); });
        });
    }
    action->setEnabled(item.enabled());
    action->setVisible(item.visible());
    actions[&item] = action;
}

void QtRenderer::Impl::attachModel(Control& c, const std::shared_ptr<ItemList>& list) {
    // One model per list, shared by all its views.
    ItemListModel*& model = models[list.get()];
    if (model && !model->alive()) {  // a new list at the address of a destroyed one
        delete model;
        model = nullptr;
    }
    // The afterChange hook looks up the list's controls in modelOf when it runs, so controls
    // attached later are covered too.
    if (!model) {
        model = new ItemListModel(list, &modelOwner);
        const ItemList* key = list.get();
        model->setAfterChange([this, key] {
            // A reset loses the views' current rows: set them again.
            for (auto& [component, m] : modelOf)
                if (m->list() == key) syncIndex(*const_cast<Control*>(static_cast<const Control*>(component)));
        });
    }
    modelOf[&c] = model;
    QWidget* w = widgets.at(&c);
    // Setting a model raises index and selection signals that must not reach the controls.
    Syncing s(*this);
    if (auto* view = dynamic_cast<QListView*>(w)) view->setModel(model);
    if (auto* combo = dynamic_cast<QComboBox*>(w)) combo->setModel(model);
    // Setting a model clears the view's current row, so the control's index is applied again.
    syncIndex(c);
}

void QtRenderer::Impl::syncIndex(Control& c) {
    Syncing s(*this);
    QWidget* w = widgets.at(&c);
    if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
        // An index of -1 clears the box, which then shows its placeholder.
        static_cast<QComboBox*>(w)->setCurrentIndex(combo->itemIndex());
    } else if (auto* list = dynamic_cast<ListBox*>(&c)) {
        auto* view = static_cast<QListView*>(w);
        const int i = list->itemIndex();
        // A negative index clears the selection; any other row is made current, selected alone and
        // scrolled into view.
        if (i < 0) {
            view->selectionModel()->clear();
        } else {
            const QModelIndex index = view->model()->index(i, 0);
            view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
            view->scrollTo(index);
        }
    }
}

void QtRenderer::Impl::syncEdit(Edit& e) {
    Syncing s(*this);
    auto* w = static_cast<QLineEdit*>(widgets.at(&e));
    const QString text = toQString(e.text());
    // Replaced only when it differs, since setText moves the cursor to the end and drops the
    // selection.
    if (w->text() != text) w->setText(text);
    // A zero length means a bare cursor at selStart.
    if (e.selLength() > 0)
        w->setSelection(e.selStart(), e.selLength());
    else {
        w->deselect();
        w->setCursorPosition(e.selStart());
    }
}

void QtRenderer::Impl::syncFocus(Form& form) {
    Syncing s(*this);
    QWidget* window = windowOf(&form);
    // Hidden forms and forms without a window leave Qt's focus as it is.
    if (!window || !form.visible()) return;
    if (form.active() && !window->isActiveWindow()) {
        // Recorded before activating, so windowActivated can tell this request from the user's own
        // activations.
        pendingActivation = window;
        window->raise();
        window->activateWindow();
    }
    // Controls that are not showing never get Qt's focus.
    if (Control* c = form.activeControl(); c && c->isShowing()) {
        // The styles draw the focus frame only in a window whose focus was
        // moved by the keyboard. Here every move is one the user must see,
        // by Tab, Shift+Tab or the program, so the window is always marked.
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        widgets.at(c)->setFocus(Qt::OtherFocusReason);
    }
    syncDefaultMark(form);
}

void QtRenderer::Impl::syncDefaultMark(Form& form) {
    // The mark shows where Enter goes: to the focused button, and while no
    // button has the focus, to the form's default button. Qt only draws it;
    // the key itself reaches the button through the form.
    auto* target = dynamic_cast<Button*>(form.activeControl());
    if (!target) target = form.defaultButton();
    // Buttons with no widget yet are skipped; every other button loses the mark unless it is the
    // target.
    for (Control* c : form.controls())
        if (auto* button = dynamic_cast<Button*>(c))
            if (auto it = widgets.find(button); it != widgets.end())
                static_cast<QPushButton*>(it->second)->setDefault(button == target);
}

void QtRenderer::Impl::windowActivated(Form& form, QWidget* window) {
    if (syncing) return;
    // Activations the renderer asked for arrive later: until the one asked
    // for last has arrived, the ones before it are just on their way.
    if (pendingActivation) {
        if (pendingActivation == window) pendingActivation = nullptr;
        return;
    }
    // Hidden forms are not made active.
    if (form.visible()) user([this, &form] { app.activate(&form); });
}

// Dispatches on the source type: form, main menu, menu item, then control; a control change the
// first switch doesn't handle goes to the per-type code below it.
void QtRenderer::Impl::changed(Component& source, Change what) {
    Syncing s(*this);
    if (auto* form = dynamic_cast<Form*>(&source)) {
        QWidget* window = windowOf(form);
        if (!window) return;
        switch (what) {
        case Change::Caption: window->setWindowTitle(toQString(form->caption())); break;
        case Change::Geometry:
            window->move(form->left(), form->top());
            // Only the client area is fixed; the window follows through its layout.
            clients.at(form)->setFixedSize(form->clientWidth(), form->clientHeight());
            break;
        case Change::Visible:
            window->setVisible(form->visible());
            // Focus is synced on showing because syncFocus does nothing while the form is hidden.
            if (form->visible()) syncFocus(*form);
            break;
        case Change::Focus: syncFocus(*form); break;
        case Change::Children: buildMissing(*form); break;
        default: break;
        }
        return;
    }
    if (auto* menu = dynamic_cast<MainMenu*>(&source)) {
        if (what == Change::Children) buildMissing(menu->form());
        return;
    }
    if (auto* item = dynamic_cast<MenuItem*>(&source)) {
        // Only items that are menus take children here. A Children change on any other item
        // reaches the action lookup and matches none of the three changes there.
        if (what == Change::Children && menus.count(item)) {
            for (const auto& child : item->items())
                if (!actions.count(child.get())) buildMenu(*child, menus.at(item), nullptr);
            return;
        }
        QAction* action = actions.count(item) ? actions.at(item) : nullptr;
        if (!action) return;
        if (what == Change::Caption) action->setText(toQString(item->caption()));
        if (what == Change::Enabled) action->setEnabled(item->enabled());
        if (what == Change::Visible) action->setVisible(item->visible());
        return;
    }
    auto* control = dynamic_cast<Control*>(&source);
    auto found = control ? widgets.find(control) : widgets.end();
    if (found == widgets.end()) return;
    QWidget* w = found->second;
    switch (what) {
    case Change::Visible:
        w->setVisible(control->visible());
        // Hiding or showing a button or a panel can move the default mark, so it is recomputed.
        if (dynamic_cast<Button*>(control) || dynamic_cast<Panel*>(control)) syncDefaultMark(control->form());
        return;
    case Change::Enabled:
        w->setEnabled(control->enabled());
        if (dynamic_cast<Button*>(control) || dynamic_cast<Panel*>(control)) syncDefaultMark(control->form());
        return;
    case Change::Geometry: w->setGeometry(control->left(), control->top(), control->width(), control->height()); return;
    case Change::Hint: w->setToolTip(toQString(control->hint())); return;
    case Change::Font: applyFont(*w, control->font()); return;
    case Change::ItemIndex: syncIndex(*control); return;
    case Change::Items:
        // A new items list means a new model for a combo; list boxes are not re-attached here.
        if (auto* combo = dynamic_cast<ComboBox*>(control)) attachModel(*combo, combo->items());
        return;
    // The picture is read at paint time, so asking for a repaint is enough.
    case Change::Picture: w->update(); return;
    default: break;
    }
    if (auto* edit = dynamic_cast<Edit*>(control)) {
        // Selection changes that began in the widget itself are not echoed back.
        if (what == Change::Text || (what == Change::Selection && !selectionInbound)) syncEdit(*edit);
    } else if (auto* label = dynamic_cast<Label*>(control)) {
        auto* l = static_cast<QLabel*>(w);
        l->setText(toQString(label->caption()));
        l->setAlignment(toQt(label->alignment()));
        l->setWordWrap(label->wordWrap());
    } else if (auto* button = dynamic_cast<Button*>(control)) {
        static_cast<QPushButton*>(w)->setText(toQString(button->caption()));
        syncDefaultMark(button->form());
    } else if (auto* radio = dynamic_cast<RadioButton*>(control)) {
        auto* r = static_cast<QRadioButton*>(w);
        r->setText(toQString(radio->caption()));
        r->setChecked(radio->checked());
    } else if (auto* combo = dynamic_cast<ComboBox*>(control)) {
        static_cast<QComboBox*>(w)->setMaxVisibleItems(combo->dropDownCount());
    } else if (auto* panel = dynamic_cast<Panel*>(control)) {
        stylePanel(*static_cast<QFrame*>(w), *panel);
    }
}

// Only key, focus-in and mouse-press events of mapped widgets are examined; a false result lets Qt
// handle the event as usual.
bool QtRenderer::Impl::filter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::FocusIn &&
        type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return false;
    auto found = controlOf.find(watched);
    if (found == controlOf.end()) return false;
    Control& control = *found->second;
    Form& form = control.form();

    if (type == QEvent::FocusIn) {
        // Focus moves made by Impl itself are not reported back.
        if (syncing) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only focus moves the user made, by mouse, Tab, Shift+Tab or a shortcut, reach the form;
        // the event goes on to Qt either way.
        if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
            reason == Qt::ShortcutFocusReason)
            user([&] { form.setFocus(&control); });
        return false;
    }

    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // Only the list views' viewports are watched for the mouse: a press
        // on a line is the list's click, a double press its double click.
        auto* list = dynamic_cast<ListBox*>(&control);
        auto* view = list ? qobject_cast<QListView*>(static_cast<QWidget*>(watched)->parentWidget()) : nullptr;
        if (!view || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        const int row = view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row();
        // A press below the last line is swallowed without a click.
        if (row < 0) return true;
        if (type == QEvent::MouseButtonPress)
            user([list, row] { list->click(row); });
        else
            user([list, row] { list->secondClick(row); });
        return true;
    }

    auto* key = static_cast<QKeyEvent*>(event);
    const auto [vk, ch] = keyOf(*key);
    // Keys without a virtual key go to Qt untouched.
    if (vk == 0) return false;
    // Every Tab press is taken. Shift+Tab moves the focus back through the form, and plain Tab
    // goes to the control as a key; Tab releases fall to the routing below.
    if (vk == Key::Tab && type == QEvent::KeyPress) {
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        user([&] { back ? form.selectNext(&control, false) : control.keyDown(Key::Tab, 0); });
        return true;
    }
    auto* edit = dynamic_cast<Edit*>(&control);
    // Edits and list boxes get every key, every control gets Enter and Escape, and combos get
    // their four navigation keys; other keys stay with Qt.
    const bool routed = edit || dynamic_cast<ListBox*>(&control) ||
                        vk == Key::Enter || vk == Key::Escape ||
                        (dynamic_cast<ComboBox*>(&control) &&
                         (vk == Key::Up || vk == Key::Down || vk == Key::Home || vk == Key::End));
    if (!routed) return false;
    if (type == QEvent::KeyRelease) {
        // The release belongs to the control focused by then, as headless.
        Control* target = form.activeControl() ? form.activeControl() : &control;
        // Auto-repeat releases are dropped, so each physical release gives one keyUp.
        if (!key->isAutoRepeat()) user([&] { target->keyUp(vk); });
        return true;
    }
    user([&] {
        // Focus comes first, so the key lands on a focused control.
        if (!control.focused()) form.setFocus(&control);
        // With Ctrl held, an edit never gets keyDown: only A, C, X and V act, and any other Ctrl
        // chord is swallowed.
        if (edit && (key->modifiers() & Qt::ControlModifier)) {
            // The clipboard keys, done on the control so its events follow.
            QClipboard* clip = QApplication::clipboard();
            const std::string selected = edit->text().substr(static_cast<size_t>(edit->selStart()),
                                                             static_cast<size_t>(edit->selLength()));
            switch (key->key()) {
            case Qt::Key_A: edit->selectAll(); break;
            case Qt::Key_C:
                if (!selected.empty()) clip->setText(toQString(selected));
                break;
            case Qt::Key_X:
                if (!selected.empty()) {
                    clip->setText(toQString(selected));
                    // The cut removes the selection through the Delete key, as a typed Delete
                    // would.
                    edit->keyDown(Key::Delete, 0);
                }
                break;
            case Qt::Key_V:
                // Pasted text is typed one key per character; control characters such as line
                // breaks are dropped.
                for (char c : fromQString(clip->text()))
                    if (static_cast<unsigned char>(c) >= 32) edit->keyDown(virtualKeyFor(c), c);
                break;
            default: break;
            }
            return;
        }
        control.keyDown(vk, ch);
    });
    return true;
}

// Clears every observer pointer before deleting the windows, so later changes no longer reach this
// renderer.
void QtRenderer::Impl::detach() {
    for (Form* form : app.forms()) {
        form->setObserver(nullptr);
        if (MainMenu* menu = form->menu()) {
            menu->setObserver(nullptr);
            // Menu items are walked depth first with an explicit stack.
            std::vector<MenuItem*> stack;
            for (const auto& item : menu->items()) stack.push_back(item.get());
            while (!stack.empty()) {
                MenuItem* item = stack.back();
                stack.pop_back();
                item->setObserver(nullptr);
                for (const auto& child : item->items()) stack.push_back(child.get());
            }
        }
        for (Control* c : form->controls()) c->setObserver(nullptr);
    }
    // Dialogs first: they are children of the main window.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) delete it->data();
    windows.clear();
}

// ------------------------------------------------------------- QtRenderer

QtRenderer::QtRenderer(Application& app, bool realMessageBoxes) : impl_(std::make_unique<Impl>(*this, app)) {
    // Set before any combo box exists.
    useListPopupStyle();
    impl_->build();
    registry()[&app] = this;
    // From here on the application's event loop and termination go through Qt.
    app.setEventLoop([] { QApplication::exec(); });
    app.setTerminateHook([] { QApplication::quit(); });
    // Without real message boxes the application keeps the service it has.
    if (realMessageBoxes)
        app.setMessageService(std::make_unique<QtMessageService>([this](Form* f) { return impl_->windowOf(f); }));
}

QtRenderer::~QtRenderer() {
    Application& app = impl_->app;
    // The registry entry and hooks go first; detach then clears the observers and deletes the
    // windows.
    registry().erase(&app);
    app.setEventLoop(nullptr);
    app.setTerminateHook(nullptr);
    if (!app.headlessMessages()) app.setMessageService(nullptr);  // back to the headless service
    impl_->detach();
}

void QtRenderer::showMainForm() {
    // Shown through the control layer, whose Visible change then reaches the window through
    // changed.
    if (Form* main = impl_->app.mainForm()) impl_->user([main] { main->show(); });
}

QWidget* QtRenderer::window(const Form& form) const { return impl_->windowOf(&form); }

QWidget* QtRenderer::widget(const Control& control) const {
    auto it = impl_->widgets.find(&control);
    return it == impl_->widgets.end() ? nullptr : it->second;
}

QtRenderer* QtRenderer::of(const Application& app) {
    auto it = registry().find(&app);
    return it == registry().end() ? nullptr : it->second;
}

// Builds a throwaway line edit styled, fonted and sized like the Edit's widget, then compares the
// text's width with the space that edit leaves for text.
bool QtRenderer::showsWhole(const Edit& edit, const std::string& text) {
    struct Probe : QLineEdit {
        using QLineEdit::initStyleOption;
    };
    Probe box;
    styleEdit(box);
    if (!(edit.font() == Font{})) applyFont(box, edit.font());
    box.resize(edit.width(), edit.height());
    QStyleOptionFrame option;
    box.initStyleOption(&option);
    // Inside its text margins QLineEdit keeps two more pixels free on each
    // side, and it scrolls as soon as the text's width plus one pixel (room
    // for the cursor) exceeds what is left.
    constexpr int LineEditInnerMargin = 2;
    const QRect contents =
        box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).marginsRemoved(box.textMargins());
    const int room = contents.width() - 2 * LineEditInnerMargin;
    // The width is rounded to whole pixels, plus one for the cursor: text measuring 35.4 pixels
    // uses 36, which still fits a room of 36.
    const int used = int(std::lround(QFontMetricsF(box.font()).horizontalAdvance(toQString(text)))) + 1;
    return used <= room;
}

void QtRenderer::applyApplicationFont() {
    // Widgets built afterwards start from this font through baseFont.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    QApplication::setFont(font);
}

void QtRenderer::applyApplicationStyle() {
    // When Fusion cannot be created, the current style stays.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
}

void QtRenderer::adoptScreenSize(Application& app) {
    // Without a primary screen the application's screen size is left as it is.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        app.setScreenSize(screen->geometry().width(), screen->geometry().height());
}

}  // namespace vesk::ui
