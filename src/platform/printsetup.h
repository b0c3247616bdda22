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

enum class Result { Confirmed, Cancelled };
// Runs the page-setup dialog through the dialog seam (with no printer installed,
// the seam's own dialog for printing to a PDF file).
Result runPageSetup(QPrinter &printer, QWidget *parent = nullptr);

} // namespace PrintSetup
