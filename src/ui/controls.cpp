/*
 * Holds the headless behaviour of the controls: setters that notify the observer only on a real
 * change, the focus and keyboard routing shared by every control, recorded Picture operations, and
 * the user actions of buttons, radio buttons and edits. A user action passes takeUserFocus, then
 * keyStroke, which runs this control's virtual keyDown and sends keyUp to whichever control holds
 * the focus afterwards. Edit's typed characters, Backspace and Delete all reach replaceSelection,
 * which raises OnChange for user edits.
 */
#include "ui/controls.h"

#include <algorithm>
#include <cassert>

#include "ui/form.h"

namespace vesk::ui {

// ---------------------------------------------------------------- Control

Control::Control(Form& form, Panel* parent, std::string name)
    : Component(std::move(name)), form_(form), parent_(parent) {
    // A parent panel must belong to the same form, since focus and radio groups are looked up
    // through form_.
    assert(!parent || &parent->form() == &form);
}

void Control::setBounds(int left, int top, int width, int height) {
    // All four values are compared at once, so a call that changes several of them sends a single
    // Geometry notification and one that changes none sends nothing.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    notify(Change::Geometry);
}

void Control::setVisible(bool v) { assign(visible_, v, Change::Visible); }

bool Control::isShowing() const {
    // Walks up the parent chain: a visible control on a hidden panel is not showing.
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void Control::setEnabled(bool v) { assign(enabled_, v, Change::Enabled); }

bool Control::isEnabledInTree() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

void Control::setHint(std::string h) { assign(hint_, std::move(h), Change::Hint); }

void Control::setFont(const Font& f) { assign(font_, f, Change::Font); }

void Control::setBold(bool bold) {
    Font f = font_;
    f.bold = bold;
    setFont(f);
}

bool Control::canFocus() const { return focusable() && isShowing() && isEnabledInTree(); }

bool Control::focused() const { return form_.activeControl() == this; }

bool Control::focus() { return form_.setFocus(this); }

bool Control::takeUserFocus() {
    if (!canFocus()) return false;
    // A control that already has the focus does not go through setFocus again.
    if (!focused()) form_.setFocus(this);
    return true;
}

void Control::keyDown(int key, char ch) {
    (void)ch;
    // Enter and Escape go to the form as dialog keys; Tab moves to the control after this one.
    if (key == Key::Enter || key == Key::Escape) form_.dialogKey(key);
    if (key == Key::Tab) form_.selectNext(this);
}

void Control::keyStroke(int key, char ch) {
    keyDown(key, ch);
    // Read after keyDown because Enter or Tab may have moved the focus; with no active control,
    // keyUp comes back here.
    Control* target = form_.activeControl();
    (target ? target : this)->keyUp(key);
}

void Control::pressKey(int key) {
    // characterFor supplies the key's own character, so Backspace arrives as '\b' and edits, while
    // Delete arrives as 0 and takes Edit's key path.
    if (takeUserFocus()) keyStroke(key, characterFor(key));
}

// ------------------------------------------------------ Panel, Label, Image

void Panel::setCaption(std::string c) { assign(caption_, std::move(c), Change::Caption); }

void Panel::setBevel(Bevel b) { assign(bevel_, b, Change::Style); }

void Panel::setColor(Color c) { assign(color_, c, Change::Style); }

void Label::setCaption(std::string c) { assign(caption_, std::move(c), Change::Caption); }

void Label::setAlignment(Alignment a) { assign(alignment_, a, Change::Style); }

void Label::setWordWrap(bool w) { assign(wordWrap_, w, Change::Style); }

void Label::setTransparent(bool t) { assign(transparent_, t, Change::Style); }

Picture& Picture::fillRect(int x, int y, int w, int h, Color c) {
    DrawOp op;
    op.kind = DrawOp::Kind::FillRect;
    op.x = x, op.y = y, op.w = w, op.h = h, op.color = c;
    ops.push_back(std::move(op));
    return *this;
}

Picture& Picture::verticalGradient(int x, int y, int w, int h, Color top, Color bottom) {
    DrawOp op;
    op.kind = DrawOp::Kind::VerticalGradient;
    op.x = x, op.y = y, op.w = w, op.h = h, op.color = top, op.color2 = bottom;
    ops.push_back(std::move(op));
    return *this;
}

Picture& Picture::line(int x1, int y1, int x2, int y2, Color c, int penWidth) {
    DrawOp op;
    op.kind = DrawOp::Kind::Line;
    // A line stores its end point in w and h.
    op.x = x1, op.y = y1, op.w = x2, op.h = y2, op.color = c, op.penWidth = penWidth;
    ops.push_back(std::move(op));
    return *this;
}

Picture& Picture::ellipse(int x, int y, int w, int h, Color c, int penWidth) {
    DrawOp op;
    op.kind = DrawOp::Kind::Ellipse;
    op.x = x, op.y = y, op.w = w, op.h = h, op.color = c, op.penWidth = penWidth;
    ops.push_back(std::move(op));
    return *this;
}

Picture& Picture::fillEllipse(int x, int y, int w, int h, Color c) {
    DrawOp op;
    op.kind = DrawOp::Kind::FillEllipse;
    op.x = x, op.y = y, op.w = w, op.h = h, op.color = c;
    ops.push_back(std::move(op));
    return *this;
}

Picture& Picture::polygon(std::vector<std::pair<int, int>> points, Color c) {
    DrawOp op;
    op.kind = DrawOp::Kind::Polygon;
    op.points = std::move(points), op.color = c;
    ops.push_back(std::move(op));
    return *this;
}

Picture& Picture::text(int x, int y, int w, int h, std::string s, const Font& f, Alignment a) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x = x, op.y = y, op.w = w, op.h = h, op.text = std::move(s), op.font = f, op.alignment = a;
    // The font's default colour is stored as 0 in the op's colour.
    op.color = f.color == kDefaultColor ? 0 : f.color;
    ops.push_back(std::move(op));
    return *this;
}

void Image::setPicture(Picture p) {
    // Pictures are not compared, so every call notifies, even with the same drawing.
    picture_ = std::move(p);
    notify(Change::Picture);
}

void Image::setStretch(bool s) { assign(stretch_, s, Change::Picture); }

// ---------------------------------------------------- Button, RadioButton

void Button::setCaption(std::string c) { assign(caption_, std::move(c), Change::Caption); }

void Button::setDefault(bool d) { assign(default_, d, Change::Style); }

void Button::setCancel(bool c) { assign(cancel_, c, Change::Style); }

void Button::keyDown(int key, char ch) {
    // Space presses the button without moving the focus; other keys get the base handling.
    if (key == Key::Space)
        press();
    else
        Control::keyDown(key, ch);
}

void Button::click() {
    // Unlike press(), click moves the focus first and stops if the button cannot take it.
    if (!takeUserFocus()) return;
    if (onClick) onClick(this);
}

void Button::press() {
    if (!isShowing() || !isEnabledInTree()) return;
    if (onClick) onClick(this);
}

void RadioButton::setCaption(std::string c) { assign(caption_, std::move(c), Change::Caption); }

void RadioButton::setChecked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    notify(Change::Checked);
    if (!c) return;
    // Siblings are controls of the same form with the same parent; each sibling's
    // setChecked(false) returns right after notifying, so unchecking raises no OnClick and does
    // not recurse.
    for (Control* other : form().controls()) {
        if (other == this || other->parent() != parent()) continue;
        if (auto* radio = dynamic_cast<RadioButton*>(other)) radio->setChecked(false);
    }
    // OnClick runs only after the whole group has been updated.
    if (onClick) onClick(this);
}

void RadioButton::keyDown(int key, char ch) {
    if (key == Key::Space)
        setChecked(true);
    else
        Control::keyDown(key, ch);
}

void RadioButton::click() {
    if (!takeUserFocus()) return;
    // On an already checked button setChecked returns at once, so this click raises no OnClick.
    setChecked(true);
}

// -------------------------------------------------------------------- Edit

void Edit::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    selStart_ = 0;
    selLength_ = 0;
    notify(Change::Text);
    if (onChange) onChange(this);
}

void Edit::setMaxLength(int n) {
    if (n == maxLength_) return;
    // A negative limit is stored as 0, meaning no limit.
    maxLength_ = n < 0 ? 0 : n;
    notify(Change::Style);
}

void Edit::setSelection(int start, int length) {
    const int size = static_cast<int>(text_.size());
    // Start is clamped first, then length into what remains: text "abc" with (2, 5) gives start 2,
    // length 1.
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (start == selStart_ && length == selLength_) return;
    selStart_ = start;
    selLength_ = length;
    notify(Change::Selection);
}

void Edit::replaceSelection(const std::string& with) {
    // Rebuilds the text around the selection: "hello" with selection (1, 3) replaced by "a" gives
    // "hao", cursor at 2.
    std::string next = text_.substr(0, static_cast<size_t>(selStart_)) + with +
                       text_.substr(static_cast<size_t>(selStart_ + selLength_));
    const int cursorAfter = selStart_ + static_cast<int>(with.size());
    // An unchanged text, such as 'l' typed over a selected 'l', only moves the cursor and raises
    // no OnChange.
    if (next == text_) {
        setSelection(cursorAfter, 0);
        return;
    }
    text_ = std::move(next);
    selStart_ = cursorAfter;
    selLength_ = 0;
    notify(Change::Text);
    if (onChange) onChange(this);
}

void Edit::keyDown(int key, char ch) {
    if (key == Key::Tab) {  // moves the focus; the edit never sees it as a character
        Control::keyDown(key, ch);
        return;
    }
    // Enter and Escape are consumed only when the form uses them as dialog keys; otherwise their
    // character reaches OnKeyPress and is then dropped as a control character.
    if ((key == Key::Enter || key == Key::Escape) && form().dialogKey(key)) return;
    if (ch != 0) {
        char c = ch;
        if (onKeyPress) onKeyPress(this, c);
        if (c == 0) return;
        if (c == '\b') {
            // Backspace with no selection first selects the character before the cursor, so the
            // same replaceSelection deletes it; at position 0 nothing happens.
            if (selLength_ == 0) {
                if (selStart_ == 0) return;
                selStart_ -= 1;
                selLength_ = 1;
            }
            replaceSelection("");
        } else if (static_cast<unsigned char>(c) >= 32 && c != 127) {
            // Length once the selection is replaced by one character: 5 characters with 2 selected
            // gives 4, accepted when maxLength is 4, refused when it is 3.
            const int after = static_cast<int>(text_.size()) - selLength_ + 1;
            if (maxLength_ > 0 && after > maxLength_) return;
            replaceSelection(std::string(1, c));
        }
        return;
    }
    const int size = static_cast<int>(text_.size());
    switch (key) {
    case Key::Delete:
        if (selLength_ == 0) {
            // Delete at the end of the text does nothing; otherwise it selects the next character
            // for removal.
            if (selStart_ >= size) return;
            selLength_ = 1;
        }
        replaceSelection("");
        break;
    case Key::Left:
        // Left collapses a selection to its start, else moves back one; setSelection's clamping
        // keeps the cursor at 0.
        setSelection(selLength_ > 0 ? selStart_ : selStart_ - 1, 0);
        break;
    case Key::Right:
        // Right collapses a selection to its end, else moves forward one, clamped at the text's
        // end.
        setSelection(selLength_ > 0 ? cursor() : selStart_ + 1, 0);
        break;
    case Key::Home: setSelection(0, 0); break;
    case Key::End: setSelection(size, 0); break;
    default: Control::keyDown(key, ch); break;
    }
}

void Edit::keyUp(int key) {
    if (onKeyUp) onKeyUp(this, key);
}

void Edit::type(const std::string& s) {
    for (char c : s) {
        // Checked for each character: a handler may have hidden or disabled the edit, which ends
        // the typing, or moved the focus, which is taken back here.
        if (!takeUserFocus()) return;
        // A newline is sent as '\r', the character characterFor gives Enter; virtualKeyFor maps
        // both to Enter.
        keyStroke(virtualKeyFor(c), c == '\n' ? '\r' : c);
    }
}

void Edit::userSetText(const std::string& s) {
    if (!takeUserFocus()) return;
    // Selecting all makes the typed text replace the whole content; Delete clears that selection
    // when s is empty.
    selectAll();
    if (s.empty())
        pressKey(Key::Delete);
    else
        type(s);
}

}  // namespace vesk::ui
