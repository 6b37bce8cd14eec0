/*
 * Presents an ItemList's lines to Qt views by reading the list on demand. rowCount and data reach
 * the list through the raw pointer only while the weak pointer says it still exists. The list's
 * change notices become Qt's reset, insert and data-changed signals, after which the afterChange
 * hook runs.
 */
#include "ui/qt/item_list_model.h"

#include "ui/qt/qt_text.h"

namespace vesk::ui {

ItemListModel::ItemListModel(const std::shared_ptr<ItemList>& list, QObject* parent)
    : QAbstractListModel(parent), weak_(list), list_(list.get()) {
    list_->addListener(this);
}

ItemListModel::~ItemListModel() {
    // Skipped once the list is gone, since removeListener would go through a dangling pointer.
    if (alive()) list_->removeListener(this);
}

int ItemListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !alive() ? 0 : list_->count();
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !alive() || index.row() < 0 || index.row() >= list_->count()) return {};
    QString text = toQString(list_->at(index.row()));
    // Three spaces per level: a row at level 2 starts with six spaces.
    if (indent_) text.prepend(QString(3 * indent_(index.row()), QLatin1Char(' ')));
    return text;
}

void ItemListModel::itemsChanged(ItemList&, ItemList::ChangeKind kind, int first, int count) {
    // The list has already changed; views only read it again once told, so
    // announcing the change now is safe.
    switch (kind) {
    case ItemList::ChangeKind::Reset:
        beginResetModel();
        endResetModel();
        break;
    case ItemList::ChangeKind::Appended:
        // Inclusive range: appending 3 lines at row 10 announces rows 10 to 12.
        beginInsertRows(QModelIndex(), first, first + count - 1);
        endInsertRows();
        break;
    case ItemList::ChangeKind::Replaced:
        emit dataChanged(index(first), index(first + count - 1), {Qt::DisplayRole});
        break;
    }
    if (afterChange_) afterChange_();
}

}  // namespace vesk::ui
