/*
 * Pairs a light and a dark value per group; value() asks the application palette on each call, so
 * a colour follows a change of appearance the next time it is read.
 */
#include "model/colours.h"

#include <QGuiApplication>
#include <QPalette>

quint32 ColourGroup::value() const { return Appearance::isDark() ? m_dark : m_light; }

QColor ColourGroup::color() const { return toColor(value()); }

QColor ColourGroup::toColor(quint32 v)
{
    // The top byte runs against QColor's alpha: 0xC0 gives 255 - 192 = 63, mostly see-through, and
    // 00 gives 255, opaque.
    const int transparency = int((v >> 24) & 0xFF);
    return QColor(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF), 255 - transparency);
}

const ColourGroup &BW()
{
    static const ColourGroup g(0x00000000u, 0x26FAFBFAu);
    return g;
}

const ColourGroup &WB()
{
    static const ColourGroup g(0x00DDDDF8u, 0x00FFFEFEu);
    return g;
}

const ColourGroup &RectBW()
{
    static const ColourGroup g(0xC0000000u, 0xC0FFFEFEu);
    return g;
}

const ColourGroup &RectWB()
{
    static const ColourGroup g(0x00D3D3D3u, 0x00363636u);
    return g;
}

namespace Appearance {

bool isDark()
{
    const QPalette p = QGuiApplication::palette();
    return p.color(QPalette::Window).lightness() < p.color(QPalette::WindowText).lightness();
}

QColor secondaryBackground()
{
    return isDark() ? QColor(0x33, 0x31, 0x31) : QColor(0xEB, 0xEC, 0xEB);
}

} // namespace Appearance
