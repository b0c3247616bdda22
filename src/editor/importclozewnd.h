#pragma once
// The sheet that explains importing a passage file.
#include "platform/singleinstance.h"

#include <QDialog>

class ImportClozeWnd : public QDialog, public SingleInstance<ImportClozeWnd> {
    Q_OBJECT
public:
    ImportClozeWnd();
};
