// The dictionary window: a web view for word look-ups beside the play window.
#include "reports/dictwnd.h"

#include "model/texts.h"
#include "platform/dialogs.h"
#include "platform/webview.h"
#include "play/mainwindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

DictWnd::DictWnd()
    : QWidget(MainWindow::exists() ? MainWindow::instance() : nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                  | Qt::WindowMinMaxButtonsHint)
{
    setWindowTitle(AppTexts::kDictWindow());
    resize(640, 640);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // A Qt::Tool window is a top-level window even with a parent, so move() takes screen
    // coordinates. Without a parent no position is set here.
    if (QWidget *parent = parentWidget()) {
        QRect r = rect();
        r.moveCenter(parent->geometry().center());
        move(r.topLeft());
    }

    // The label's 43 rows from the top at 3, the web view below it from 47.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 3, 0, 0);
    // Top margin 3, label height 43 and this gap of 1 put the web view at 47; changing one of them
    // shifts it.
    layout->setSpacing(1);
    HTMLViewerMain = new WebView(this);
    Label1 = new QLabel(AppTexts::kDictInstructions(), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFixedHeight(43);
    layout->addWidget(Label1);
    // The stretch of 1 gives the web view all the extra height, as the label's is fixed.
    layout->addWidget(HTMLViewerMain, 1);
    // Both signals are connected before the first load, so an error raised early still reaches its
    // handler.
    connect(HTMLViewerMain, &WebView::documentComplete, this,
            &DictWnd::HTMLViewerMain_DocumentComplete);
    connect(HTMLViewerMain, &WebView::error, this, &DictWnd::HTMLViewerMain_Error);
    HTMLViewerMain_Open();
    show();
}

// Replaces the main window's talkstring with the passage heading and builds the first address from
// it. The talkstring changes even when no web view is available and nothing is loaded.
void DictWnd::HTMLViewerMain_Open()
{
    MainWindow *w = MainWindow::instance();
    w->talkstring = AppTexts::kClozePassage();
    const QString address = MainWindow::LookupAddress(w->talkstring);
    if (WebView::isAvailable())
        HTMLViewerMain->load(QUrl::fromEncoded(address.toUtf8()));
}

void DictWnd::HTMLViewerMain_DocumentComplete(const QString &) {}

void DictWnd::HTMLViewerMain_Error(qint64 errorNumber, const QString &errorMessage)
{
    Dialogs::plain(QStringLiteral("Error ") + QString::number(errorNumber) + QStringLiteral(", ")
                       + errorMessage,
                   this);
}

// Resets the main window's look-up state and brings it forward before the close goes on; with no
// main window left, only the close itself happens.
void DictWnd::closeEvent(QCloseEvent *event)
{
    if (MainWindow::exists()) {
        MainWindow *w = MainWindow::instance();
        w->ShowDefinition = 0;
        w->myspeak = 0;
        w->show();
        w->raise();
    }
    QWidget::closeEvent(event);
}
