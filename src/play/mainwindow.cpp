#include "play/mainwindow.h"

#include "app/app.h"
#include "prefs/voiceglobals.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

MainWindow::MainWindow()
{
    setWindowTitle(App::kMsgTitle1());
    Toolbar11 = new Toolbar1(this);
    addToolBar(Toolbar11);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    AnswerLabel = new QLabel(App::kMsgClick(), central);
    AnswerLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(AnswerLabel);

    auto *row = new QHBoxLayout;
    ClozePassageEditField = new QTextEdit(central);
    ClozePassageEditField->setReadOnly(true);
    ClozePassageEditField->setAcceptRichText(false);
    row->addWidget(ClozePassageEditField, 3);
    WordListBox = new QTableWidget(0, 3, central);
    WordListBox->setColumnHidden(1, true);
    WordListBox->setColumnHidden(2, true);
    WordListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *side = new QVBoxLayout;
    side->addWidget(WordListBox, 2);
    HTMLViewerMain = new QWidget(central);
    HTMLViewerMain->hide();
    side->addWidget(HTMLViewerMain, 1);
    row->addLayout(side, 1);
    layout->addLayout(row);

    FileNameEditField = new QLineEdit(QStringLiteral("Untitled"), central);
    FileNameEditField->setReadOnly(true);
    layout->addWidget(FileNameEditField);
    setCentralWidget(central);

    CreateLookupPanel();
    ConnectToolbarAndList();
    VoiceGlobals::CreateSpeech(this);
}

void MainWindow::UpdateDisplay(bool, bool) {}

void MainWindow::DisplayStatus() {}

void MainWindow::ResetWords() {}
