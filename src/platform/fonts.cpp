// The faces the sheets and printouts are laid out in.
#include "platform/fonts.h"

namespace Fonts {

namespace {

// Substitutes are tried before the system's own choice for a name no face
// carries, so the layout does not move with the fonts that happen to be installed.
void useMetricFaces()
{
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Times"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

QFont arial(int pixelSize, bool bold)
{
    useMetricFaces();
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QFont times(int pointSize, bool underline)
{
    useMetricFaces();
    QFont f(QStringLiteral("Times"));
    f.setPointSize(pointSize);
    f.setUnderline(underline);
    return f;
}

} // namespace Fonts
