// The page-setup dialog for printing to a PDF file, and the rules of its layout.
#include "platform/pagesetupdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace PageSetupRules {

namespace {
// Points in one unit of a layout: the same paper measured both ways.
double pointsPerUnit(QPageLayout::Unit unit)
{
    // The quotient of the two widths is the factor: A4 is 595 points or 210 mm wide, so a
    // millimetre gives about 2.83 points and an inch about 72.
    const QPageLayout probe(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), unit);
    return probe.fullRect(QPageLayout::Point).width() / probe.fullRect(unit).width();
}

// NaN, infinities and negative numbers all become 0, so that none of them reaches the sum and the
// scale in fitPair.
double sane(double v) { return std::isfinite(v) && v > 0 ? v : 0; }

// Cuts a pair of opposite margins back so that an inch of paper stays between them.
void fitPair(double &a, double &b, double length, double inch)
{
    a = sane(a);
    b = sane(b);
    // Paper of an inch or less leaves no room, and any margins then scale to 0. Otherwise both
    // shrink by one factor: 150 and 100 mm across 210 mm have 184.6 mm of room, so the scale is
    // 0.7384 and they become about 110.8 and 73.8.
    const double room = qMax(0.0, length - inch);
    if (a + b > room) {
        const double scale = room / (a + b);
        a *= scale;
        b *= scale;
    }
}
} // namespace

QList<QPageSize::PageSizeId> paperSizes()
{
    return {QPageSize::A4,     QPageSize::A5,    QPageSize::A3,        QPageSize::B5,
            QPageSize::Letter, QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid};
}

QPageLayout::Unit unitFor(const QLocale &locale)
{
    // British paper is measured in millimetres, though the locale counts as imperial.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageLayout::Inch
                                                                   : QPageLayout::Millimeter;
}

QPageLayout layoutFor(const QPageSize &paper, QPageLayout::Orientation orientation,
                      const QMarginsF &margins, QPageLayout::Unit unit)
{
    // Zero minimum margins matter: setMargins refuses values outside the layout's allowed range,
    // and with no minimum the fitted margins, 0 included, lie inside it.
    QPageLayout layout(paper.isValid() ? paper : QPageSize(QPageSize::A4), orientation, QMarginsF(),
                       unit, QMarginsF());
    // The full rectangle follows the orientation, so landscape A4 checks left and right against
    // 297 mm and top and bottom against 210 mm.
    const QSizeF full = layout.fullRect(unit).size();
    const double inch = 72.0 / pointsPerUnit(unit);
    double left = margins.left(), right = margins.right(), top = margins.top(),
           bottom = margins.bottom();
    fitPair(left, right, full.width(), inch);
    fitPair(top, bottom, full.height(), inch);
    layout.setMargins(QMarginsF(left, top, right, bottom));
    return layout;
}

} // namespace PageSetupRules

PageSetupDialog::PageSetupDialog(const QPageLayout &layout, QWidget *parent, const QLocale &locale)
    : QDialog(parent), m_unit(PageSetupRules::unitFor(locale))
{
    setWindowTitle(tr("Page Setup"));

    PaperSize = new QComboBox(this);
    const QPageSize own = layout.pageSize();
    const QList<QPageSize::PageSizeId> offered = PageSetupRules::paperSizes();
    // Item data of -1 marks the paper kept in m_extraPaper, since an id alone could not bring back
    // a custom size.
    if (own.isValid() && !offered.contains(own.id())) {
        m_extraPaper = own;
        PaperSize->addItem(own.name(), -1);
    }
    for (QPageSize::PageSizeId id : offered)
        PaperSize->addItem(QPageSize(id).name(), int(id));

    Portrait = new QRadioButton(tr("Portrait"), this);
    Landscape = new QRadioButton(tr("Landscape"), this);

    const bool inches = m_unit == QPageLayout::Inch;
    auto spin = [this, inches] {
        auto *box = new QDoubleSpinBox(this);
        // The decimals also round what pageLayout gives back: a margin of 12.34 mm becomes 12.3.
        box->setDecimals(inches ? 2 : 1);
        box->setSingleStep(inches ? 0.05 : 1.0);
        box->setMinimum(0);
        // A wide first ceiling, so that showLayout can set the margins unclipped; settle then
        // narrows it to the paper.
        box->setMaximum(inches ? 100 : 2500);
        box->setSuffix(inches ? tr(" in") : tr(" mm"));
        box->setAlignment(Qt::AlignRight);
        return box;
    };
    MarginLeft = spin();
    MarginTop = spin();
    MarginRight = spin();
    MarginBottom = spin();

    auto *paperBox = new QGroupBox(tr("Paper"), this);
    auto *paperForm = new QFormLayout(paperBox);
    paperForm->addRow(tr("Size:"), PaperSize);

    auto *orientationBox = new QGroupBox(tr("Orientation"), this);
    auto *orientationRow = new QHBoxLayout(orientationBox);
    orientationRow->addWidget(Portrait);
    orientationRow->addWidget(Landscape);
    orientationRow->addStretch();

    auto *marginsBox = new QGroupBox(tr("Margins"), this);
    auto *grid = new QGridLayout(marginsBox);
    grid->addWidget(new QLabel(tr("Left:"), marginsBox), 0, 0);
    grid->addWidget(MarginLeft, 0, 1);
    grid->addWidget(new QLabel(tr("Right:"), marginsBox), 0, 2);
    grid->addWidget(MarginRight, 0, 3);
    grid->addWidget(new QLabel(tr("Top:"), marginsBox), 1, 0);
    grid->addWidget(MarginTop, 1, 1);
    grid->addWidget(new QLabel(tr("Bottom:"), marginsBox), 1, 2);
    grid->addWidget(MarginBottom, 1, 3);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *column = new QVBoxLayout(this);
    column->addWidget(paperBox);
    column->addWidget(orientationBox);
    column->addWidget(marginsBox);
    column->addStretch();
    column->addWidget(Buttons);

    // The controls are filled before the signals are connected, so settle runs once, at the end of
    // showLayout, and not on each half-filled state.
    showLayout(layout);
    connect(PaperSize, &QComboBox::currentIndexChanged, this, &PageSetupDialog::settle);
    // The two radio buttons share a parent and exclude each other, so Portrait toggles on a switch
    // either way and one connection is enough.
    connect(Portrait, &QRadioButton::toggled, this, &PageSetupDialog::settle);
    for (QDoubleSpinBox *box : {MarginLeft, MarginTop, MarginRight, MarginBottom})
        connect(box, &QDoubleSpinBox::valueChanged, this, &PageSetupDialog::settle);
}

QPageSize PageSetupDialog::chosenPaper() const
{
    const int id = PaperSize->currentData().toInt();
    return id < 0 ? m_extraPaper : QPageSize(QPageSize::PageSizeId(id));
}

// Built afresh from the controls through layoutFor, so the margins are cut to fit even before
// settle has run; settle relies on this to learn the corrected values.
QPageLayout PageSetupDialog::pageLayout() const
{
    return PageSetupRules::layoutFor(
        chosenPaper(), Landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(MarginLeft->value(), MarginTop->value(), MarginRight->value(),
                  MarginBottom->value()),
        m_unit);
}

void PageSetupDialog::showLayout(const QPageLayout &layout)
{
    // An own paper that is not offered stands first in the list.
    PaperSize->setCurrentIndex(
        m_extraPaper.isValid() ? 0 : qMax(0, PaperSize->findData(int(layout.pageSize().id()))));
    (layout.orientation() == QPageLayout::Landscape ? Landscape : Portrait)->setChecked(true);
    const QMarginsF m = layout.margins(m_unit);
    MarginLeft->setValue(m.left());
    MarginTop->setValue(m.top());
    MarginRight->setValue(m.right());
    MarginBottom->setValue(m.bottom());
    settle();
}

void PageSetupDialog::settle()
{
    // Each margin may take what the other one of its pair leaves, less an inch.
    const QPageLayout layout = pageLayout();
    const QSizeF full = layout.fullRect(m_unit).size();
    const double inch = m_unit == QPageLayout::Inch ? 1.0 : 25.4;
    // Setting a value or a lower maximum can emit valueChanged, which is connected to settle.
    // Blocked until the end of the method, the boxes cannot call it again from within itself.
    const QSignalBlocker blockers[] = {QSignalBlocker(MarginLeft), QSignalBlocker(MarginTop),
                                       QSignalBlocker(MarginRight), QSignalBlocker(MarginBottom)};
    // The values go in before the new maximums. layoutFor never raises a margin that a box holds,
    // so the old maximums do not clip them.
    const QMarginsF m = layout.margins(m_unit);
    MarginLeft->setValue(m.left());
    MarginTop->setValue(m.top());
    MarginRight->setValue(m.right());
    MarginBottom->setValue(m.bottom());
    // With A4 portrait and a right margin of 20 mm, left may go up to 210 - 25.4 - 20 = 164.6 mm.
    // The floor of 0 matters for paper under an inch: a negative maximum would pull the minimum of
    // 0 down with it.
    MarginLeft->setMaximum(qMax(0.0, full.width() - inch - MarginRight->value()));
    MarginRight->setMaximum(qMax(0.0, full.width() - inch - MarginLeft->value()));
    MarginTop->setMaximum(qMax(0.0, full.height() - inch - MarginBottom->value()));
    MarginBottom->setMaximum(qMax(0.0, full.height() - inch - MarginTop->value()));
}
