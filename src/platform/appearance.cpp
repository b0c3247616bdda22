// The colouring of widgets for the current appearance.
#include "platform/appearance.h"

#include "model/colours.h"

#include <QPalette>
#include <QWidget>

namespace Appearance {

void applySecondaryBackground(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, secondaryBackground());
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace Appearance
