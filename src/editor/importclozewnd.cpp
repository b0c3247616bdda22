#include "editor/importclozewnd.h"

#include "app/app.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ImportClozeWnd::ImportClozeWnd() : QDialog(nullptr)
{
    setWindowTitle(QString());
    setFixedSize(600, 160);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    Label1 = new QLabel(App::kFileImportClozeMsg(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    layout->addWidget(Label1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CancelBtn = new QPushButton(App::kCancel(), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);
    CancelBtn->setMinimumWidth(80);
    buttons->addWidget(CancelBtn);
    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    OkBtn->setMinimumWidth(80);
    buttons->addWidget(OkBtn);
    layout->addLayout(buttons);

    connect(CancelBtn, &QPushButton::clicked, this, &ImportClozeWnd::CancelBtn_Action);
    connect(OkBtn, &QPushButton::clicked, this, &ImportClozeWnd::OkBtn_Action);
}

void ImportClozeWnd::CancelBtn_Action() { close(); }

void ImportClozeWnd::OkBtn_Action()
{
    // The sheet is gone before the save question and the open dialog appear.
    close();
    App::OpenClozeFile(false);
}
