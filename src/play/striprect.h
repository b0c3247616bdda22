#pragma once
// A filled rectangle with a one-pixel black border: the header and status
// strips and the small square at the end of the status strip.
#include <QColor>
#include <QWidget>

class StripRect : public QWidget {
    Q_OBJECT
public:
    explicit StripRect(QWidget *parent = nullptr);
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &c);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::transparent;
};
