// The name sheet asked before the passage is printed.
#include "reports/namewnd.h"

#include "model/globals.h"
#include "model/texts.h"
#include "platform/appearance.h"
#include "play/mainwindow.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

NameWnd::NameWnd() : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("Print Request"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(358, 120);
    // On screen the sheet's font sizes are pixel sizes.
    QFont system = QApplication::font();
    system.setPixelSize(12);
    StaticText1 = new QLabel(AppTexts::kEnterName(), this);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setGeometry(23, 20, 224, 24);
    StaticText1->setFont(Fonts::arial(12, true));
    NameEF = new QLineEdit(this);
    NameEF->setGeometry(20, 46, 318, 22);
    NameEF->setFont(system);
    PushButton1 = new QPushButton(QStringLiteral("Continue"), this);
    PushButton1->setGeometry(258, 80, 80, 20);
    PushButton1->setFont(system);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &NameWnd::PushButton1_Action);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    Event_Open();
}

void NameWnd::Event_Open()
{
    NameEF->setText(Globals::PlayerName);
    NameEF->setFocus();
    Appearance::applySecondaryBackground(this);
}

void NameWnd::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // A dialog shown selects its first field's text; this sheet leaves the
    // name unselected, the cursor at its end.
    if (visible)
        NameEF->deselect();
}

void NameWnd::PushButton1_Action()
{
    Globals::PlayerName = NameEF->text();
    accept();
    // The sheet has gone: the passage print reads only the model.
    MainWindow::instance()->PrintCloze();
}

void NameWnd::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
