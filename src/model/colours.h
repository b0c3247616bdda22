#pragma once
// The four light/dark colour groups of the strips and texts. Values are
// 0xAARRGGBB where AA is transparency (00 opaque, FF fully transparent).
#include <QColor>
#include <QtGlobal>

class ColourGroup {
public:
    ColourGroup(quint32 light, quint32 dark) : m_light(light), m_dark(dark) {}
    quint32 light() const { return m_light; }
    quint32 dark() const { return m_dark; }
    // The value for the current appearance.
    quint32 value() const;
    // The same as a QColor (alpha = 255 - transparency).
    QColor color() const;
    static QColor toColor(quint32 value);

private:
    quint32 m_light;
    quint32 m_dark;
};

const ColourGroup &BW();
const ColourGroup &WB();
const ColourGroup &RectBW();
const ColourGroup &RectWB();

namespace Appearance {
// Dark when the palette's window colour is darker than its window-text colour.
bool isDark();
// The background of the secondary windows and sheets.
QColor secondaryBackground();
} // namespace Appearance
