#pragma once
// The colouring of widgets for the current appearance; the colour values
// themselves live in the model (model/colours.h).
class QWidget;

namespace Appearance {
// Gives w the secondary background (and a matching text colour) for the current appearance.
void applySecondaryBackground(QWidget *w);
} // namespace Appearance
