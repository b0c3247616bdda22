#pragma once
// The sheet that explains importing a passage file; OK leads on to the open dialog.
#include "platform/singleinstance.h"

#include <QDialog>

class QLabel;
class QPushButton;

class ImportClozeWnd : public QDialog, public SingleInstance<ImportClozeWnd> {
    Q_OBJECT
public:
    ImportClozeWnd();

    QLabel *Label1 = nullptr;
    QPushButton *CancelBtn = nullptr;
    QPushButton *OkBtn = nullptr;

    void CancelBtn_Action();
    void OkBtn_Action();
};
