#pragma once
// A page-setup dialog of our own over QPageLayout (paper size, orientation,
// margins), for the printers that Qt's own page-setup dialog does not serve:
// printing to a PDF file, the only printing there is with no printer installed.
#include <QDialog>
#include <QList>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;

namespace PageSetupRules {

// The paper sizes offered, in the order shown.
QList<QPageSize::PageSizeId> paperSizes();
// Inches where paper is measured in inches (the US system), else millimetres.
QPageLayout::Unit unitFor(const QLocale &locale);
// The layout for a paper, orientation and margins given in unit. Negative
// margins count as 0; margins that leave less than an inch of paper across or
// down are cut back, in proportion, until an inch is left.
QPageLayout layoutFor(const QPageSize &paper, QPageLayout::Orientation orientation,
                      const QMarginsF &margins, QPageLayout::Unit unit);

} // namespace PageSetupRules

class PageSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit PageSetupDialog(const QPageLayout &layout, QWidget *parent = nullptr,
                             const QLocale &locale = QLocale());

    // The layout the controls describe.
    QPageLayout pageLayout() const;

    QComboBox *PaperSize = nullptr;
    QRadioButton *Portrait = nullptr;
    QRadioButton *Landscape = nullptr;
    QDoubleSpinBox *MarginLeft = nullptr;
    QDoubleSpinBox *MarginTop = nullptr;
    QDoubleSpinBox *MarginRight = nullptr;
    QDoubleSpinBox *MarginBottom = nullptr;
    QDialogButtonBox *Buttons = nullptr;

private:
    QPageSize chosenPaper() const;
    void showLayout(const QPageLayout &layout);
    // Applies the rules to the controls, so what is shown is what OK gives.
    void settle();

    QPageLayout::Unit m_unit;
    QPageSize m_extraPaper; // the layout's own paper when it is not among the offered ones
};
