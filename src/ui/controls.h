// The controls of a form. Every control keeps its whole state here, so the
// editor runs (and is tested) without any window system; a renderer mirrors
// the state through the Observer of component.h and feeds real input back
// through the same user-action calls that tests use (type, click, pick...).
//
// Event rules kept by every control:
//  - Program writes (setText, setCaption, setItemIndex...) raise no event,
//    except setText on an Edit whose text really changes (OnChange) and
//    setChecked(true) on an unchecked RadioButton (OnClick).
//  - User actions (type, pressKey, click, pick, openList...) act only on a
//    control that is showing and enabled, move the focus like a mouse or
//    keyboard would, and raise the events the user would see.
//  - Events run synchronously and may re-enter: a change handler that
//    rewrites its own edit runs again before it returns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/component.h"

namespace vesk::ui {

class Panel;

class Control : public Component {
public:
    Control(Form& form, Panel* parent, std::string name);

    Form& form() const { return form_; }
    Panel* parent() const { return parent_; }  // nullptr: placed on the form

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setBounds(int left, int top, int width, int height);
    void setLeft(int v) { setBounds(v, top_, width_, height_); }
    void setTop(int v) { setBounds(left_, v, width_, height_); }
    void setWidth(int v) { setBounds(left_, top_, v, height_); }
    void setHeight(int v) { setBounds(left_, top_, width_, v); }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Own visibility and that of every parent panel.
    bool isShowing() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    // Own enabled flag and that of every parent panel.
    bool isEnabledInTree() const;

    const std::string& hint() const { return hint_; }
    void setHint(std::string h);

    const Font& font() const { return font_; }
    void setFont(const Font& f);
    void setBold(bool bold);

    // Whether this kind of control can hold the input focus at all.
    virtual bool focusable() const { return false; }
    // Focusable, showing and enabled.
    bool canFocus() const;
    bool focused() const;
    // Gives this control the focus within its form (OnExit of the previous
    // control, then OnEnter of this one). Returns false, changing nothing,
    // when the control cannot take the focus.
    bool focus();

    // Keyboard input arriving at the focused control. keyDown carries the
    // virtual key and the character it produces (0 for none); keyUp the
    // virtual key. The base class handles Enter / Escape as dialog keys
    // (default / cancel button of the form) and Tab (next control).
    virtual void keyDown(int key, char ch);
    virtual void keyUp(int key) { (void)key; }
    // User action: focus the control, then one press and release of key
    // (see Key), carrying the character the key produces on its own.
    void pressKey(int key);

    NotifyEvent onEnter;
    NotifyEvent onExit;

protected:
    // Common guard of user actions: showing, enabled and focused (focusing
    // it when needed). False: the action is ignored.
    bool takeUserFocus();
    // One key press and release: keyDown here, keyUp at whichever control
    // holds the focus by then (Enter in one box may have moved it).
    void keyStroke(int key, char ch);

private:
    Form& form_;
    Panel* parent_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string hint_;
    Font font_;
};

// Container of other controls; hiding or disabling it hides or disables
// everything placed on it.
class Panel : public Control {
public:
    enum class Bevel { None, Raised, Lowered };
    using Control::Control;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    Bevel bevel() const { return bevel_; }
    void setBevel(Bevel b);
    Color color() const { return color_; }  // kDefaultColor: the window colour
    void setColor(Color c);

private:
    std::string caption_;
    Bevel bevel_ = Bevel::None;
    Color color_ = kDefaultColor;
};

class Label : public Control {
public:
    using Control::Control;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    // A transparent label shows whatever lies beneath (title picture).
    bool transparent() const { return transparent_; }
    void setTransparent(bool t);

private:
    std::string caption_;
    Alignment alignment_ = Alignment::Left;
    bool wordWrap_ = false;
    bool transparent_ = false;
};

// A drawing described without any graphics library: a list of simple
// operations in the picture's own coordinates (width x height). The
// renderer plays it back, scaled to the control when stretched.
struct DrawOp {
    enum class Kind { FillRect, VerticalGradient, Line, Ellipse, FillEllipse, Polygon, Text };
    Kind kind = Kind::FillRect;
    int x = 0, y = 0, w = 0, h = 0;  // rectangle, or line from (x,y) to (w,h)
    Color color = 0;                 // fill / pen / text colour; top colour of a gradient
    Color color2 = 0;                // bottom colour of a gradient
    int penWidth = 1;
    std::vector<std::pair<int, int>> points;  // polygon corners (filled with color)
    std::string text;                          // drawn inside the rectangle
    Font font;
    Alignment alignment = Alignment::Center;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<DrawOp> ops;

    Picture& fillRect(int x, int y, int w, int h, Color c);
    Picture& verticalGradient(int x, int y, int w, int h, Color top, Color bottom);
    Picture& line(int x1, int y1, int x2, int y2, Color c, int penWidth = 1);
    Picture& ellipse(int x, int y, int w, int h, Color c, int penWidth = 1);
    Picture& fillEllipse(int x, int y, int w, int h, Color c);
    Picture& polygon(std::vector<std::pair<int, int>> points, Color c);
    Picture& text(int x, int y, int w, int h, std::string s, const Font& f,
                  Alignment a = Alignment::Center);
};

class Image : public Control {
public:
    using Control::Control;

    const Picture& picture() const { return picture_; }
    void setPicture(Picture p);
    // Scale the picture to the control's size (else drawn at its own size).
    bool stretch() const { return stretch_; }
    void setStretch(bool s);

private:
    Picture picture_;
    bool stretch_ = false;
};

class Button : public Control {
public:
    using Control::Control;

    // "&Load": the character after & is the accelerator.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    // Enter anywhere in the form presses the default button, Escape the
    // cancel button (Form::pressEnter / pressEscape).
    bool isDefault() const { return default_; }
    void setDefault(bool d);
    bool isCancel() const { return cancel_; }
    void setCancel(bool c);

    bool focusable() const override { return true; }
    void keyDown(int key, char ch) override;  // Space / Enter press it

    // User action: the button takes the focus (OnExit of the previous
    // control), then OnClick. Ignored unless showing and enabled.
    void click();
    // Raises OnClick without moving the focus, when showing and enabled
    // (Enter / Escape reaching the default / cancel button).
    void press();

    NotifyEvent onClick;

private:
    std::string caption_;
    bool default_ = false;
    bool cancel_ = false;
};

// Radio buttons with the same parent (panel, or the form itself) form one
// group: checking one unchecks the others.
class RadioButton : public Control {
public:
    using Control::Control;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool checked() const { return checked_; }
    // Checking an unchecked button unchecks its siblings, then raises
    // OnClick. Checking a checked one, or unchecking, raises nothing.
    void setChecked(bool c);

    bool focusable() const override { return true; }
    void keyDown(int key, char ch) override;  // Space checks it

    // User action: focus (OnEnter), then setChecked(true).
    void click();

    NotifyEvent onClick;

private:
    std::string caption_;
    bool checked_ = false;
};

// A one-line text box.
class Edit : public Control {
public:
    using Control::Control;

    const std::string& text() const { return text_; }
    // Program write: raises OnChange only when the text differs. The
    // cursor goes to the start with nothing selected. maxLength does not
    // apply.
    void setText(std::string t);

    // 0 = no limit. Limits only what the user types or pastes.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n);

    // Cursor and selection: the selection is [selStart, selStart+selLength);
    // the cursor sits at its end.
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelection(int start, int length);
    void selectAll() { setSelection(0, static_cast<int>(text_.size())); }
    int cursor() const { return selStart_ + selLength_; }

    bool focusable() const override { return true; }
    void keyDown(int key, char ch) override;
    void keyUp(int key) override;

    // User actions. type(): for each character: focus the edit when it is
    // not focused (which selects all its text), OnKeyPress (may change or
    // cancel the key), insert at the cursor replacing the selection within
    // maxLength, OnChange if the text changed, OnKeyUp.
    void type(const std::string& s);
    // Select all and type s (an empty s deletes the text with Delete).
    void userSetText(const std::string& s);

    NotifyEvent onChange;
    KeyPressEvent onKeyPress;
    KeyEvent onKeyUp;

private:
    void replaceSelection(const std::string& with);  // user edit + OnChange
    std::string text_;
    int maxLength_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
};

// An ordered list of text lines that can be shared: ten drop-downs showing
// the same thousand devices hold one ItemList, and a renderer builds one
// view model per list. Listeners hear about every change; inside
// beginUpdate()/endUpdate() changes are gathered into one Reset.
class ItemList {
public:
    enum class ChangeKind { Reset, Appended, Replaced };
    class Listener {
    public:
        virtual ~Listener() = default;
        // Appended: rows [first, first+count) are new; Replaced: row first.
        virtual void itemsChanged(ItemList& list, ChangeKind kind, int first, int count) = 0;
    };

    ItemList() = default;
    explicit ItemList(std::vector<std::string> items) : items_(std::move(items)) {}
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    int count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    const std::string& at(int i) const { return items_.at(static_cast<size_t>(i)); }
    const std::vector<std::string>& items() const { return items_; }

    void clear();
    void add(std::string s);
    void set(int i, std::string s);
    void assign(std::vector<std::string> items);
    void reserve(int n) { items_.reserve(static_cast<size_t>(n)); }

    void beginUpdate() { ++updating_; }
    void endUpdate();

    void addListener(Listener* l);
    void removeListener(Listener* l);

private:
    void changed(ChangeKind kind, int first, int count);
    std::vector<std::string> items_;
    std::vector<Listener*> listeners_;
    int updating_ = 0;
    bool dirty_ = false;
};

// A drop-down list in list-only style: the user can only pick an item.
class ComboBox : public Control {
public:
    ComboBox(Form& form, Panel* parent, std::string name);

    // The items. A list may be shared with other combos (setItems); clear()
    // and add() on a combo whose list is shared first give the combo a list
    // of its own, so one combo's refill never changes another's items.
    const std::shared_ptr<ItemList>& items() const { return items_; }
    void setItems(std::shared_ptr<ItemList> list);  // keeps itemIndex
    void clear();                                   // also itemIndex := -1
    void add(std::string s);
    int count() const { return items_->count(); }
    const std::string& item(int i) const { return items_->at(i); }

    // -1 = nothing shown. Program write: no event; an index without an
    // item shows nothing and reads back as -1.
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int i);
    // The text shown: the item at itemIndex, or empty.
    std::string text() const;

    int dropDownCount() const { return dropDownCount_; }
    void setDropDownCount(int n);
    bool droppedDown() const { return droppedDown_; }

    bool focusable() const override { return true; }
    // Up / Down on the closed list choose the neighbouring item (OnChange,
    // no OnDropDown).
    void keyDown(int key, char ch) override;

    // User actions. openList(): focus, OnDropDown. pick(i): choose item i
    // (from the open list or not): itemIndex := i, then OnChange, also when
    // i is the item already shown. closeList(): close without a choice.
    void openList();
    void pick(int i);
    void closeList();

    NotifyEvent onChange;
    NotifyEvent onDropDown;

protected:
    // Runs after a user's pick set itemIndex, before OnChange.
    virtual void picked(int index) { (void)index; }
    void detachItems();

private:
    std::shared_ptr<ItemList> items_;
    int itemIndex_ = -1;
    int dropDownCount_ = 8;
    bool droppedDown_ = false;
};

// A list of lines with at most one selected.
class ListBox : public Control {
public:
    ListBox(Form& form, Panel* parent, std::string name);

    // The lines, held once; a renderer shows them through a model over this
    // list. Use beginUpdate()/endUpdate() around a refill so a renderer
    // hears of it once.
    ItemList& lines() { return *lines_; }
    const ItemList& lines() const { return *lines_; }
    const std::shared_ptr<ItemList>& linesPtr() const { return lines_; }

    void clear();  // also itemIndex := -1
    void add(std::string line) { lines_->add(std::move(line)); }
    void setLine(int i, std::string line) { lines_->set(i, std::move(line)); }  // keeps itemIndex
    const std::string& line(int i) const { return lines_->at(i); }
    int count() const { return lines_->count(); }
    void beginUpdate() { lines_->beginUpdate(); }
    void endUpdate() { lines_->endUpdate(); }

    // -1 = none selected. Program write: no event; an index without a
    // line selects nothing.
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int i);

    // Height of one line in pixels; PageUp/PageDown move by the lines that
    // fit in the control.
    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int h) { itemHeight_ = h > 0 ? h : 1; }

    bool focusable() const override { return true; }
    // Up, Down, PageUp, PageDown, Home, End move the selection; a move that
    // changes it raises OnClick.
    void keyDown(int key, char ch) override;

    // User actions: focus, select line i, OnClick (also for the line that is
    // already selected). doubleClick(i): click(i), then secondClick(i),
    // the second press of the double click, which raises OnDoubleClick
    // (a directory list first enters the directory of line i).
    void click(int i);
    void doubleClick(int i);
    void secondClick(int i);

    NotifyEvent onClick;
    NotifyEvent onDoubleClick;

protected:
    virtual void doubleClicked(int i) { (void)i; }

private:
    std::shared_ptr<ItemList> lines_;
    int itemIndex_ = -1;
    int itemHeight_ = 13;
};

class MainMenu;

class MenuItem : public Component {
public:
    MenuItem(Form& form, MenuItem* parent, std::string name, std::string caption);

    Form& form() const { return form_; }
    MenuItem* parent() const { return parent_; }  // nullptr: a top-level menu

    const std::string& caption() const { return caption_; }  // "&Load"; "-" = separator
    void setCaption(std::string c);
    bool isSeparator() const { return caption_ == "-"; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Enabled and visible, and so is every menu above it.
    bool isAvailable() const;

    // Sub-items; names must be unique in the form (empty names allowed).
    MenuItem& add(std::string name, std::string caption);
    MenuItem& addSeparator();
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }

    // User action: OnClick, only when available.
    void click();

    NotifyEvent onClick;

private:
    Form& form_;
    MenuItem* parent_;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

// The menu bar of a form: its top-level items are menus.
class MainMenu : public Component {
public:
    MainMenu(Form& form, std::string name) : Component(std::move(name)), form_(form) {}
    Form& form() const { return form_; }
    MenuItem& add(std::string name, std::string caption);
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }

private:
    Form& form_;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

class DirectoryListBox;

// Lists the file-system roots ("/" on Linux, followed by the user's home
// directory as a second starting point). Linked to a directory list, a
// user's pick of an entry other than the one holding the list's directory
// moves the list there, before OnChange.
class DriveComboBox : public ComboBox {
public:
    DriveComboBox(Form& form, Panel* parent, std::string name);

    void setDirList(DirectoryListBox* list);
    DirectoryListBox* dirList() const { return dirList_; }
    // The root shown (item text), or empty.
    std::string drive() const { return text(); }
    // Program write: select the root that holds path (no event).
    void showDriveOf(const std::string& path);

protected:
    void picked(int index) override;

private:
    DirectoryListBox* dirList_ = nullptr;
};

// Shows the current directory's ancestors (from the root down), the
// directory itself (selected line) and its sub-directories, sorted. A
// user's double-click on a line enters that directory. A directory that
// cannot be read lists no sub-directories.
class DirectoryListBox : public ListBox {
public:
    DirectoryListBox(Form& form, Panel* parent, std::string name);

    const std::string& directory() const { return directory_; }
    // Program or user: moves to path (made absolute), refills the lines and
    // raises OnChange when the directory changed.
    void setDirectory(const std::string& path);
    // Full path of line i.
    const std::string& pathOf(int i) const { return paths_.at(static_cast<size_t>(i)); }
    // Nesting depth of line i (0 = root), for indentation.
    int levelOf(int i) const { return levels_.at(static_cast<size_t>(i)); }

    void setDriveCombo(DriveComboBox* combo) { drive_ = combo; }
    // When set, every change of directory also becomes the process's
    // current directory (off by default, so tests leave it alone).
    void setChangesProcessDirectory(bool on) { chdir_ = on; }

    NotifyEvent onChange;

protected:
    void doubleClicked(int i) override;

private:
    void refill();
    std::string directory_;
    std::vector<std::string> paths_;
    std::vector<int> levels_;
    DriveComboBox* drive_ = nullptr;
    bool chdir_ = false;
};

}  // namespace vesk::ui
