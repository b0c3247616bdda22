#include "reports/namewnd.h"

#include "model/globals.h"
#include "model/texts.h"
#include "platform/appearance.h"
#include "play/mainwindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

NameWnd::NameWnd() : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("Print Request"));
    setFixedSize(358, 120);
    StaticText1 = new QLabel(AppTexts::kEnterName(), this);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setGeometry(23, 20, 224, 24);
    QFont bold(QStringLiteral("Arial"), 12);
    bold.setBold(true);
    StaticText1->setFont(bold);
    NameEF = new QLineEdit(this);
    NameEF->setGeometry(20, 46, 318, 22);
    PushButton1 = new QPushButton(QStringLiteral("Continue"), this);
    PushButton1->setGeometry(258, 80, 80, 20);
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &NameWnd::PushButton1_Action);
    Event_Open();
}

void NameWnd::Event_Open()
{
    NameEF->setText(Globals::PlayerName);
    NameEF->setFocus();
    Appearance::applySecondaryBackground(this);
}

void NameWnd::PushButton1_Action()
{
    Globals::PlayerName = NameEF->text();
    close();
    MainWindow::instance()->PrintCloze();
}

void NameWnd::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
