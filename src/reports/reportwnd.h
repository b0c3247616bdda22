#pragma once
// The result sheet shown at the end of a game: it stops the game clock, shows
// the score, the wrong tries, the percentage and the player's name, and prints
// one of three reports.
#include "platform/singleinstance.h"
#include "reports/reportrules.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;

class ReportWnd : public QDialog, public SingleInstance<ReportWnd> {
    Q_OBJECT
public:
    ReportWnd();

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QPushButton *PrintBtn = nullptr;
    QPushButton *CancelBtn = nullptr;
    QLabel *StaticText4 = nullptr;
    QLineEdit *CorrectEF = nullptr;
    QLineEdit *IncorrectEF = nullptr;
    QLineEdit *PercentageEF = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *ReportCBox = nullptr;
    QRadioButton *ReportCluesCBox = nullptr;
    QRadioButton *ReportWlistCbox = nullptr;
    QLabel *StaticText5 = nullptr;
    QLabel *StaticText6 = nullptr;
    QLineEdit *NameEF = nullptr;

    // The report chosen when Print was pressed (0 until then).
    qint64 reporttype = 0;

    // Print: keeps the name in title case, closes the sheet, then prints the
    // chosen report.
    void PrintBtn_Action();
    // Cancel: closes the sheet; the name typed is dropped.
    void CancelBtn_Action();
    // Stops the clock and fills in the fields; plays the applause for a perfect game.
    void Event_Open();

    // The three reports. They read only the model, so they run after the
    // sheet has gone.
    static void PrintreportOnly();
    static void PrintReportWordlist();
    static void PrintReportCloze();
    // The report of a kind; None prints nothing.
    static void PrintReport(ReportRules::ReportKind kind);

private:
    // The reports' printer setup and print dialog; false when nothing is to be printed.
    static bool preparePrinter(QPrinter &printer);
};
