// A read-only Qt list model over one ItemList: the lines are never copied
// into the model, and one model serves every view of a shared list.
#pragma once

#include <QAbstractListModel>

#include <functional>
#include <memory>

#include "ui/controls.h"

namespace vesk::ui {

class ItemListModel : public QAbstractListModel, public ItemList::Listener {
public:
    explicit ItemListModel(const std::shared_ptr<ItemList>& list, QObject* parent = nullptr);
    ~ItemListModel() override;

    // False once the list has been destroyed (the model then shows nothing).
    bool alive() const { return !weak_.expired(); }
    const ItemList* list() const { return list_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Indentation (in levels) of a row, for directory lists.
    void setIndent(std::function<int(int row)> indent) { indent_ = std::move(indent); }
    // Runs after every change has been passed on to the views, so that the
    // views' selected rows can be set again from their controls.
    void setAfterChange(std::function<void()> f) { afterChange_ = std::move(f); }

    void itemsChanged(ItemList& list, ItemList::ChangeKind kind, int first, int count) override;

private:
    std::weak_ptr<ItemList> weak_;
    ItemList* list_;
    std::function<int(int)> indent_;
    std::function<void()> afterChange_;
};

}  // namespace vesk::ui
