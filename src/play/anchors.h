#pragma once
// Keeps child widgets at fixed distances from the chosen edges of their
// container when it is resized. Each resize moves or stretches the children
// by the change since the last size seen, so a geometry set by other code in
// between (a shortened word list) is kept and carried along.
#include <QObject>
#include <QSize>
#include <QVector>
#include <functional>

class QWidget;

class Anchors : public QObject {
    Q_OBJECT
public:
    enum Lock { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

    // designSize: the container's size the children's geometries were given for.
    Anchors(QWidget *container, QSize designSize);
    void add(QWidget *child, int locks);
    // Runs after the children have been moved for a new size.
    std::function<void()> afterResize;

    // Moves the children for the container's size now (also called by the resize event).
    void apply(const QSize &newSize);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        QWidget *widget;
        int locks;
    };
    QWidget *m_container;
    QSize m_last;
    QVector<Entry> m_entries;
};
