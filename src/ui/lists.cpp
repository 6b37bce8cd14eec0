// ItemList and the two list controls built on it.
#include <algorithm>

#include "ui/controls.h"
#include "ui/form.h"

namespace vesk::ui {

// ---------------------------------------------------------------- ItemList

void ItemList::changed(ChangeKind kind, int first, int count) {
    // While updating_ is above zero, changes only set dirty_; endUpdate later sends a single Reset
    // in their place.
    if (updating_ > 0) {
        dirty_ = true;
        return;
    }
    // The walk uses indexes, not iterators, so a listener added during the loop does not
    // invalidate it.
    for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]->itemsChanged(*this, kind, first, count);
}

void ItemList::clear() {
    // Clearing an empty list sends no notification.
    if (items_.empty()) return;
    items_.clear();
    changed(ChangeKind::Reset, 0, 0);
}

void ItemList::add(std::string s) {
    items_.push_back(std::move(s));
    // Appending a third item reports first = 2 and count = 1.
    changed(ChangeKind::Appended, count() - 1, 1);
}

void ItemList::set(int i, std::string s) {
    // at() throws std::out_of_range for a bad index; storing an equal string notifies nobody.
    std::string& slot = items_.at(static_cast<size_t>(i));
    if (slot == s) return;
    slot = std::move(s);
    changed(ChangeKind::Replaced, i, 1);
}

void ItemList::assign(std::vector<std::string> items) {
    items_ = std::move(items);
    // Assign always reports a Reset over the whole new size, even when the content is unchanged.
    changed(ChangeKind::Reset, 0, count());
}

void ItemList::endUpdate() {
    // An unmatched call does nothing; with nested updates only the outermost end notifies, and
    // only if something changed in between.
    if (updating_ == 0 || --updating_ > 0 || !dirty_) return;
    dirty_ = false;
    changed(ChangeKind::Reset, 0, count());
}

void ItemList::addListener(Listener* l) {
    // A listener added twice is kept once.
    if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void ItemList::removeListener(Listener* l) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(Form& form, Panel* parent, std::string name)
    : Control(form, parent, std::move(name)), items_(std::make_shared<ItemList>()) {}

void ComboBox::setItems(std::shared_ptr<ItemList> list) {
    // A null list is replaced by a fresh empty one; setting the current list again does nothing.
    if (!list) list = std::make_shared<ItemList>();
    if (list == items_) return;
    items_ = std::move(list);
    notify(Change::Items);
}

void ComboBox::detachItems() {
    // A list shared with other holders is copied before changing, so they don't see this box's
    // edits.
    if (items_.use_count() <= 1) return;
    items_ = std::make_shared<ItemList>(items_->items());
    notify(Change::Items);
}

void ComboBox::clear() {
    // A shared list is swapped for a new empty one rather than being cleared for every holder.
    if (items_.use_count() > 1) {
        items_ = std::make_shared<ItemList>();
        notify(Change::Items);
    } else {
        items_->clear();
    }
    setItemIndex(-1);
}

void ComboBox::add(std::string s) {
    detachItems();
    items_->add(std::move(s));
}

void ComboBox::setItemIndex(int i) {
    // Any out-of-range index becomes -1, meaning no selection.
    if (i < -1 || i >= count()) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    notify(Change::ItemIndex);
}

std::string ComboBox::text() const {
    // The bounds check covers a list that has shrunk below the stored index.
    return itemIndex_ >= 0 && itemIndex_ < count() ? items_->at(itemIndex_) : std::string();
}

void ComboBox::setDropDownCount(int n) { assign(dropDownCount_, n, Change::Style); }

void ComboBox::keyDown(int key, char ch) {
    const int n = count();
    int next = itemIndex_;
    switch (key) {
    // With nothing selected, Down and Up pick item 0; at the ends they stay put: n = 3 and index 2
    // give min(3, 2) = 2, so nothing is picked.
    case Key::Down: next = itemIndex_ < 0 ? 0 : std::min(itemIndex_ + 1, n - 1); break;
    case Key::Up: next = itemIndex_ < 0 ? 0 : std::max(itemIndex_ - 1, 0); break;
    case Key::Home: next = 0; break;
    case Key::End: next = n - 1; break;
    default: Control::keyDown(key, ch); return;
    }
    if (n > 0 && next != itemIndex_) pick(next);
}

void ComboBox::openList() {
    if (!takeUserFocus()) return;
    droppedDown_ = true;
    if (onDropDown) onDropDown(this);
}

void ComboBox::pick(int i) {
    // The order is: close the list, select, run the picked hook, then raise onChange.
    if (i < 0 || i >= count() || !takeUserFocus()) return;
    droppedDown_ = false;
    setItemIndex(i);
    picked(i);
    if (onChange) onChange(this);
}

void ComboBox::closeList() { droppedDown_ = false; }

// ----------------------------------------------------------------- ListBox

ListBox::ListBox(Form& form, Panel* parent, std::string name)
    : Control(form, parent, std::move(name)), lines_(std::make_shared<ItemList>()) {}

void ListBox::clear() {
    lines_->clear();
    setItemIndex(-1);
}

void ListBox::setItemIndex(int i) {
    if (i < -1 || i >= count()) i = -1;
    if (i == itemIndex_) return;
    itemIndex_ = i;
    notify(Change::ItemIndex);
}

void ListBox::keyDown(int key, char ch) {
    const int n = count();
    // Visible rows less one, at least 1: height 100 and item height 16 give 100 / 16 - 1 = 5.
    const int page = std::max(1, height() / itemHeight_ - 1);
    const int cur = itemIndex_;
    int next = cur;
    switch (key) {
    case Key::Down: next = cur < 0 ? 0 : cur + 1; break;
    case Key::Up: next = cur < 0 ? 0 : cur - 1; break;
    case Key::PageDown: next = cur < 0 ? 0 : cur + page; break;
    case Key::PageUp: next = cur < 0 ? 0 : cur - page; break;
    case Key::Home: next = 0; break;
    case Key::End: next = n - 1; break;
    default: Control::keyDown(key, ch); return;
    }
    if (n == 0) return;
    // Moves are computed unclamped, then clamped: PageDown from 3 with n = 6 and page 5 gives 8,
    // clamped to 5.
    next = std::clamp(next, 0, n - 1);
    // No move means no onClick.
    if (next == cur) return;
    setItemIndex(next);
    if (onClick) onClick(this);
}

void ListBox::click(int i) {
    if (i < 0 || i >= count() || !takeUserFocus()) return;
    setItemIndex(i);
    if (onClick) onClick(this);
}

void ListBox::doubleClick(int i) {
    click(i);
    // secondClick checks the index and focus again on its own, after click's onClick has run.
    secondClick(i);
}

void ListBox::secondClick(int i) {
    if (i < 0 || i >= count() || !takeUserFocus()) return;
    // The doubleClicked hook runs before onDoubleClick; DirectoryListBox uses it to open the
    // clicked directory.
    doubleClicked(i);
    if (onDoubleClick) onDoubleClick(this);
}

}  // namespace vesk::ui
