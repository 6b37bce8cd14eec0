/*
 * Menu items form a tree: each item holds its form, a parent (nullptr for the top-level items of
 * the MainMenu) and the children it owns. Every added item, top level or nested, is registered by
 * name on the form, so find() reaches it and a repeated name throws. Setters notify only through
 * assign, and a click first checks availability up the whole parent chain.
 */
#include "ui/controls.h"
#include "ui/form.h"

namespace vesk::ui {

MenuItem::MenuItem(Form& form, MenuItem* parent, std::string name, std::string caption)
    : Component(std::move(name)), form_(form), parent_(parent), caption_(std::move(caption)) {}

void MenuItem::setCaption(std::string c) { assign(caption_, std::move(c), Change::Caption); }

void MenuItem::setEnabled(bool e) { assign(enabled_, e, Change::Enabled); }

void MenuItem::setVisible(bool v) { assign(visible_, v, Change::Visible); }

bool MenuItem::isAvailable() const {
    // An item is available only if it and every ancestor are enabled and visible.
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->enabled_ || !m->visible_) return false;
    return true;
}

MenuItem& MenuItem::add(std::string name, std::string caption) {
    auto item = std::make_unique<MenuItem>(form_, this, std::move(name), std::move(caption));
    form_.registerName(*item);
    items_.push_back(std::move(item));
    notify(Change::Children);
    return *items_.back();
}

// A separator has an empty name, so it is never registered.
MenuItem& MenuItem::addSeparator() { return add("", "-"); }

void MenuItem::click() {
    if (!isAvailable() || isSeparator()) return;
    if (onClick) onClick(this);
}

MenuItem& MainMenu::add(std::string name, std::string caption) {
    auto item = std::make_unique<MenuItem>(form_, nullptr, std::move(name), std::move(caption));
    form_.registerName(*item);
    items_.push_back(std::move(item));
    notify(Change::Children);
    return *items_.back();
}

}  // namespace vesk::ui
