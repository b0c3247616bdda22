#pragma once
// What the look tests share: a dark desktop palette (or the style's own
// light one), and where the screenshots go to be looked at.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QStyle>

namespace Looks {

inline void setDark(bool dark)
{
    if (!dark) {
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    }
    QPalette p(QColor(0x2A, 0x2A, 0x2A), QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Base, QColor(0x1A, 0x1A, 0x1A));
    QApplication::setPalette(p);
}

// build/screenshots/<name>.png
inline QString screenshotPath(const QString &name)
{
    const QString dir = QStringLiteral(VANTOLI_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

// A picture to recognise once drawn: top half red, bottom half blue.
inline QImage twoColourPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = size.height() / 2; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    return image;
}

} // namespace Looks
