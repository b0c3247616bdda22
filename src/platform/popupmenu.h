#pragma once
// A popup menu whose change() is raised once for every row selected, whether
// the user chose it or code selected it (a QComboBox tells only of changes
// of the current row, and of code and users alike).
#include <QComboBox>

class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget *parent = nullptr);

    // Selects a row and raises change(), as a user's choice does; -1 selects
    // no row and raises nothing.
    void setListIndex(int row);
    int listIndex() const { return currentIndex(); }
    // Replaces the rows at once (a long list is made in one step); selects
    // nothing and raises nothing.
    void setRows(const QStringList &rows);

    // Its place and size are fixed: the hints are those of one character,
    // never measured over thousands of rows.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The list is made when it first drops open, its rows all of one height:
    // a popup that is never opened never makes it.
    void showPopup() override;

signals:
    void change();
};
