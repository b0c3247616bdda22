#pragma once
// Controls as the preferences window and the text-format sheet make them:
// placed by their layout's rectangle, fonts in pixels (the layout was drawn
// at 72 dots per inch, where the system font is 13 pixels); and the font and
// size rows both fill and preselect alike.
#include "platform/popupmenu.h"
#include "play/mainwindow.h"
#include "prefs/fontchoice.h"
#include "prefs/preferences.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace SheetParts {

constexpr int kSystemFontPixels = 13;

inline QFont systemFont(int pixels = kSystemFontPixels)
{
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    return f;
}

inline QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &place,
                     Qt::Alignment align, bool severalLines)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(align);
    l->setWordWrap(severalLines);
    l->setGeometry(place);
    l->setFont(systemFont());
    return l;
}

inline QPushButton *button(QWidget *parent, const char *name, const QString &caption,
                           const QRect &place)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setGeometry(place);
    b->setFont(systemFont());
    return b;
}

inline PopupMenu *popup(QWidget *parent, const char *name, const QRect &place)
{
    auto *p = new PopupMenu(parent);
    p->setObjectName(QLatin1String(name));
    p->setGeometry(place);
    p->setFont(systemFont());
    return p;
}

// The installed families, one row each, and the rows of the passage's font
// and size selected (each selection raises the popup's change).
inline void preselectFont(PopupMenu *fontPopup, PopupMenu *sizePopup)
{
    const QStringList families = FontChoice::installedFamilyRows();
    fontPopup->setRows(families);
    const MainWindow *w = MainWindow::instance();
    fontPopup->setListIndex(
        FontChoice::fontRow(families, w->PassageFontFamily(), Preferences::defaultfont));
    sizePopup->setListIndex(FontChoice::sizeRow(FontChoice::sizeRows(), w->PassageFontSize(),
                                                Preferences::defaultfontsize));
}

} // namespace SheetParts
