// The check of an open drop-down list shared by the control layer's and the
// program's Qt tests.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QScrollBar>

#include <algorithm>

namespace vesk::test {

// What the user sees of the open list of `combo` (opened by the caller):
// a list under the box (the window lying wholly on the screen), at most
// `lines` rows high plus its frame, with a scroll bar when it holds more,
// wide enough for its longest item, the current item shown and selected.
inline void expectListPopup(QComboBox& combo, int lines) {
    QAbstractItemView* view = combo.view();
    QWidget* popup = view->window();
    ASSERT_TRUE(popup->isVisible());
    const int row = view->sizeHintForRow(0);
    const int frame = popup->height() - view->viewport()->height();
    const int shown = std::min(lines, combo.count());
    EXPECT_LE(popup->height(), shown * row + frame) << "at most " << lines << " lines";
    EXPECT_GE(view->viewport()->height(), shown * row) << "room for " << shown << " lines";
    EXPECT_EQ(view->verticalScrollBar()->isVisible(), combo.count() > lines);
    EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0)) << "the longest item reads whole";
    const QPoint box = combo.mapToGlobal(QPoint(0, 0)), list = popup->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(list.x(), box.x()) << "under the box";
    EXPECT_GE(list.y(), box.y() + combo.height() - 2) << "under the box, over its bottom frame at most";
    const QModelIndex current = view->currentIndex();
    EXPECT_EQ(current.row(), combo.currentIndex());
    EXPECT_TRUE(view->selectionModel()->isSelected(current));
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(current))) << "the current item is in view";
}

}  // namespace vesk::test
