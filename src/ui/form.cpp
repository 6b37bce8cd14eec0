/*
 * Holds a top-level window's geometry, border style, visibility, focus and controls, and turns
 * user keys into button presses. setPosition and setClientSize notify only when a value really
 * differs. Visibility and activation go through the Application, which calls activated() and
 * deactivated() back. Each control enters through adopt, which registers its name and appends it
 * to both the creation order and the tab order; setTabOrder later rearranges only the tab order.
 * setFocus is the one path that moves the focused control and raises OnExit and OnEnter.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/application.h"

namespace vesk::ui {

Form::Form(Application& app, std::string name) : Component(std::move(name)), app_(app) {
    registerName(*this);
}

Form::~Form() = default;

void Form::setCaption(std::string c) { assign(caption_, std::move(c), Change::Caption); }

void Form::centreOnScreen() {
    // Integer halving: a 1024-wide screen and a 300-wide form give a left edge of 512 - 150 = 362.
    setPosition(app_.screenWidth() / 2 - width() / 2, app_.screenHeight() / 2 - height() / 2);
}

void Form::setPosition(int left, int top) {
    if (left == left_ && top == top_) return;
    left_ = left;
    top_ = top;
    notify(Change::Geometry);
}

void Form::setClientSize(int width, int height) {
    if (width == clientWidth_ && height == clientHeight_) return;
    clientWidth_ = width;
    clientHeight_ = height;
    notify(Change::Geometry);
}

int Form::width() const {
    // With any border, a 200-wide client area gives 200 + 2 * 3 = 206.
    return clientWidth_ + (borderStyle_ == BorderStyle::None ? 0 : 2 * kFrameWidth);
}

int Form::height() const {
    int h = clientHeight_;
    // Example: client height 100, Single border, a menu with items gives 100 + 6 + 19 + 19 = 144;
    // a menu with no items adds nothing.
    if (borderStyle_ != BorderStyle::None) h += 2 * kFrameWidth + kCaptionHeight;
    if (menu_ && !menu_->items().empty()) h += kMenuHeight;
    return h;
}

void Form::setBorderStyle(BorderStyle s) { assign(borderStyle_, s, Change::Style); }

void Form::setBorderIcons(const BorderIcons& icons) { assign(borderIcons_, icons, Change::Style); }

void Form::setAlwaysOnTop(bool on) { assign(alwaysOnTop_, on, Change::Style); }

void Form::show() {
    if (!visible_) {
        visible_ = true;
        notify(Change::Visible);
        if (onShow) onShow(this);
    }
    // Activation runs even when the form was already visible, so showing a visible but inactive
    // form still activates it.
    app_.activate(this);
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    notify(Change::Visible);
    app_.formHidden(*this);
}

bool Form::close() {
    bool canClose = true;
    // The handler can set canClose to false to veto the close; the form then stays as it is.
    if (onCloseQuery) onCloseQuery(this, canClose);
    if (!canClose) return false;
    hide();
    if (this == app_.mainForm()) app_.terminate();
    return true;
}

bool Form::active() const { return app_.activeForm() == this; }

bool Form::setFocus(Control* control) {
    // A null control is allowed and just removes the focus.
    if (control && (&control->form() != this || !control->canFocus())) return false;
    if (control == activeControl_) return true;
    Control* old = activeControl_;
    // The focus is already moved when OnExit runs, so that handler sees the new active control.
    activeControl_ = control;
    notify(Change::Focus);
    if (old && old->onExit) old->onExit(old);
    if (!control) return true;
    // Entering an edit by the keyboard or from code selects its text, so
    // that typing replaces it.
    if (auto* edit = dynamic_cast<Edit*>(control)) edit->selectAll();
    if (control->onEnter) control->onEnter(control);
    return true;
}

namespace {
// The first showing, enabled button with the given flag.
Button* firstButton(const std::vector<Control*>& controls, bool (Button::*flag)() const) {
    for (Control* c : controls)
        if (auto* b = dynamic_cast<Button*>(c); b && (b->*flag)() && b->isShowing() && b->isEnabledInTree())
            return b;
    return nullptr;
}
}  // namespace

Button* Form::defaultButton() const { return firstButton(order_, &Button::isDefault); }

Button* Form::cancelButton() const { return firstButton(order_, &Button::isCancel); }

bool Form::dialogKey(int key) {
    Button* target = nullptr;
    if (key == Key::Enter) {
        // A focused button takes Enter itself before the default button is looked at.
        target = dynamic_cast<Button*>(activeControl_);
        if (!target) target = defaultButton();
    } else if (key == Key::Escape) {
        target = cancelButton();
    }
    if (!target) return false;
    target->press();
    return true;
}

void Form::selectNext(Control* from, bool forward) {
    const int n = static_cast<int>(tabOrder_.size());
    if (n == 0) return;
    // A from that is not in the list leaves at on the last place, so stepping forward starts at
    // place 0; a null from going backward starts from 0 and so reaches the last place first.
    int at = n - 1;
    for (int i = 0; i < n; ++i)
        if (tabOrder_[static_cast<size_t>(i)] == from) at = i;
    if (!from && !forward) at = 0;
    for (int step = 1; step <= n; ++step) {
        // The double modulo keeps the index positive, since % of a negative number is negative in
        // C++: n = 4, at = 0, backward gives (-1 % 4 + 4) % 4 = 3.
        Control* c = tabOrder_[static_cast<size_t>(((at + (forward ? step : -step)) % n + n) % n)];
        if (c->canFocus()) {
            setFocus(c);
            return;
        }
    }
}

void Form::setTabOrder(const std::vector<Control*>& group) {
    std::vector<std::size_t> places;
    for (Control* c : group) {
        // Every check is done before tabOrder_ is written, so a throw leaves the tab order
        // unchanged.
        const auto it = std::find(tabOrder_.begin(), tabOrder_.end(), c);
        if (it == tabOrder_.end())
            throw std::logic_error("form " + name() + ": tab order names a control of another form");
        places.push_back(static_cast<std::size_t>(it - tabOrder_.begin()));
    }
    std::sort(places.begin(), places.end());
    if (std::adjacent_find(places.begin(), places.end()) != places.end())
        throw std::logic_error("form " + name() + ": tab order names a control twice");
    // Example: tab order A B C D and group {D, B} give places 1 and 3, so the order becomes A D C
    // B.
    for (std::size_t i = 0; i < group.size(); ++i) tabOrder_[places[i]] = group[i];
}

void Form::pressEnter() {
    // A focused control that can still take the focus gets the key; otherwise it falls back to the
    // dialog buttons.
    if (activeControl_ && activeControl_->canFocus())
        activeControl_->pressKey(Key::Enter);
    else
        dialogKey(Key::Enter);
}

void Form::pressEscape() {
    if (activeControl_ && activeControl_->canFocus())
        activeControl_->pressKey(Key::Escape);
    else
        dialogKey(Key::Escape);
}

Component* Form::findComponent(const std::string& name) const {
    auto it = names_.find(name);
    return it == names_.end() ? nullptr : it->second;
}

MainMenu& Form::mainMenu(const std::string& name) {
    // The name only counts on the first call; later calls return the existing menu.
    if (!menu_) {
        menu_ = std::make_unique<MainMenu>(*this, name);
        registerName(*menu_);
        notify(Change::Children);
    }
    return *menu_;
}

int Form::messageBox(const std::string& text, const std::string& caption, int style) {
    return app_.messages().show(this, text, caption, style);
}

void Form::registerName(Component& c) {
    // Unnamed components are skipped, so any number of them may exist; a repeated name throws.
    if (c.name().empty()) return;
    if (!names_.emplace(c.name(), &c).second)
        throw std::logic_error("form " + name() + ": duplicate name '" + c.name() + "'");
}

void Form::adopt(std::unique_ptr<Control> control) {
    // The name is registered first, so a duplicate throws before the control is stored, and the
    // unique_ptr then destroys it.
    registerName(*control);
    order_.push_back(control.get());
    tabOrder_.push_back(control.get());
    controls_.push_back(std::move(control));
    notify(Change::Children);  // a renderer builds the newcomer
}

void Form::fireCreate() {
    if (onCreate) onCreate(this);
}

void Form::activated() {
    // When no control has the focus yet, the first control in tab order that can take it gets it.
    if (!activeControl_) {
        for (Control* c : tabOrder_)
            if (c->canFocus()) {
                setFocus(c);
                break;
            }
    }
    notify(Change::Focus);
    if (onActivate) onActivate(this);
}

void Form::deactivated() {
    notify(Change::Focus);
    if (onDeactivate) onDeactivate(this);
}

}  // namespace vesk::ui
