#pragma once
// The printer setup as a string kept in memory between prints (paper, orientation,
// margins and printer), and the page-setup step that stores it.
#include <QString>

class QPrinter;
class QWidget;

namespace PrintSetup {

// The setup of printer as a string that fromString() gives back.
QString toString(const QPrinter &printer);
// Applies a setup string; parts that are missing or do not parse are left alone.
void apply(QPrinter &printer, const QString &setup);
// True when the system has no printer installed.
bool noPrinterInstalled();

enum class Result { Confirmed, Cancelled, NoPrinter };
// Runs the page-setup dialog through the dialog seam. With no printer installed
// it says so in a message box instead and returns NoPrinter.
Result runPageSetup(QPrinter &printer, QWidget *parent = nullptr);

// Tests decide whether a printer is installed.
void setNoPrinterForTesting(int noPrinter); // 1 none, 0 one installed, -1 ask the system

} // namespace PrintSetup
