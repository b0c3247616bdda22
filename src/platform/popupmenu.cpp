// A popup menu that reports every row selected.
#include "platform/popupmenu.h"

#include <QListView>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionComboBox>

PopupMenu::PopupMenu(QWidget *parent) : QComboBox(parent)
{
    // Rows of text alone: one list handed over, no item made for each row.
    setModel(new QStringListModel(this));
    connect(this, &QComboBox::activated, this, [this] { emit change(); });
}

QSize PopupMenu::sizeHint() const
{
    // What QComboBox gives for a minimum contents length of one, without
    // making the drop-down list that its size-adjust policy would make.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QFontMetrics metrics = fontMetrics();
    const QSize contents(metrics.horizontalAdvance(QLatin1Char('x')) + iconSize().width() + 4,
                         qMax(metrics.height(), iconSize().height()));
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

QSize PopupMenu::minimumSizeHint() const { return sizeHint(); }

void PopupMenu::showPopup()
{
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    QComboBox::showPopup();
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
    auto *list = qobject_cast<QStringListModel *>(model());
    if (!list) {
        list = new QStringListModel(this);
        setModel(list);
    }
    list->setStringList(rows);
    setCurrentIndex(-1);
    blockSignals(blocked);
}
