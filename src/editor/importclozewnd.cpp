// The import sheet: a note on where passage files come from, then the open dialog.
#include "editor/importclozewnd.h"

#include "app/app.h"
#include "model/texts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

ImportClozeWnd::ImportClozeWnd()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString());
    setFixedSize(600, 160);
    // The layout was drawn at 72 dots per inch: its system font size is 13 pixels.
    QFont font = QApplication::font();
    font.setPixelSize(13);
    setFont(font);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(AppTexts::kFileImportClozeMsg());
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(20, 20, 560, 80);

    CancelBtn = new QPushButton(AppTexts::kCancel(), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAutoDefault(false);
    CancelBtn->setGeometry(408, 120, 80, 20);

    OkBtn = new QPushButton(QStringLiteral("OK"), this);
    OkBtn->setObjectName(QStringLiteral("OkBtn"));
    OkBtn->setDefault(true);
    OkBtn->setGeometry(500, 120, 80, 20);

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
