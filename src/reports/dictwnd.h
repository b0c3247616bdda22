/*
 * Declares a tool window that sets a label above a web view, loads a look-up address as it is
 * built, and returns to the main window when closed.
 */
#pragma once
// The dictionary window: word look-ups beside the play window.
#include "platform/singleinstance.h"

#include <QWidget>

class QLabel;
class WebView;

class DictWnd : public QWidget, public SingleInstance<DictWnd> {
    Q_OBJECT
public:
    DictWnd();

    WebView *HTMLViewerMain = nullptr;
    QLabel *Label1 = nullptr;

    void HTMLViewerMain_Open();
    void HTMLViewerMain_DocumentComplete(const QString &url);
    void HTMLViewerMain_Error(qint64 errorNumber, const QString &errorMessage);

protected:
    void closeEvent(QCloseEvent *event) override;
};
