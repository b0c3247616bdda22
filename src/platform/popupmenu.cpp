// A popup menu that reports every row selected.
#include "platform/popupmenu.h"

#include <QListView>
#include <QStringListModel>

PopupMenu::PopupMenu(QWidget *parent) : QComboBox(parent)
{
    // Its place and size are fixed: measuring thousands of rows for a size
    // hint that nobody uses would only slow the first showing.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(1);
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    connect(this, &QComboBox::activated, this, [this] { emit change(); });
}

void PopupMenu::setListIndex(int row)
{
    if (row < -1 || row >= count())
        row = -1;
    setCurrentIndex(row);
    if (row >= 0)
        emit change();
}

void PopupMenu::setRows(const QStringList &rows)
{
    const bool blocked = blockSignals(true);
    // Rows of text alone: one list handed over, no item made for each row.
    auto *list = qobject_cast<QStringListModel *>(model());
    if (!list) {
        list = new QStringListModel(this);
        setModel(list);
    }
    list->setStringList(rows);
    setCurrentIndex(-1);
    blockSignals(blocked);
}
