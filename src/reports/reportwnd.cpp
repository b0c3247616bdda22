// The result sheet and its three printed reports.
#include "reports/reportwnd.h"

#include "model/globals.h"
#include "model/texts.h"
#include "platform/appearance.h"
#include "platform/dialogs.h"
#include "platform/printsetup.h"
#include "play/mainwindow.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// On screen the sheet's font sizes are pixel sizes.
QFont arial(bool bold = false) { return Fonts::arial(12, bold); }

// Plain text format keeps a text with markup characters from being rendered as rich text.
QLabel *label(QWidget *parent, const QString &text, const QRect &bounds, bool bold)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(bounds);
    l->setFont(arial(bold));
    return l;
}

// A read-only field rather than a label, so the result can still be selected and copied but not
// altered.
QLineEdit *resultField(QWidget *parent, const QRect &bounds)
{
    auto *e = new QLineEdit(parent);
    e->setGeometry(bounds);
    e->setFont(arial());
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    e->setAttribute(Qt::WA_MacShowFocusRect, false);
    return e;
}

// The box must have its geometry before this is called, because its position is subtracted: window
// bounds at (280, 191) in a box at (265, 155) become (15, 36) inside it.
QRadioButton *radio(QGroupBox *box, const QString &text, const QRect &windowBounds)
{
    auto *r = new QRadioButton(text, box);
    // Bounds are given in the window's coordinates.
    r->setGeometry(windowBounds.translated(-box->pos()));
    r->setFont(arial());
    return r;
}

using Fonts::times;

} // namespace

// Builds the fixed-size sheet by hand, without a layout, and calls Event_Open() last because that
// writes into fields which must exist by then.
ReportWnd::ReportWnd() : QDialog(nullptr)
{
    setWindowTitle(QStringLiteral("Vantoli Player Report"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(501, 303);

    StaticText1 = label(this, AppTexts::kName1(), {20, 123, 100, 20}, true);
    StaticText2 = label(this, AppTexts::kReport3(), {20, 158, 100, 20}, true);
    StaticText2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StaticText3 = label(this, AppTexts::kPercent(), {20, 229, 100, 20}, true);
    PrintBtn = new QPushButton(AppTexts::kTBPrint(), this);
    PrintBtn->setGeometry(401, 263, 80, 20);
    PrintBtn->setFont(arial());
    PrintBtn->setDefault(true);
    CancelBtn = new QPushButton(AppTexts::kCancel(), this);
    CancelBtn->setGeometry(299, 263, 80, 20);
    CancelBtn->setFont(arial());
    StaticText4 = label(this, AppTexts::kReport4(), {20, 193, 110, 20}, true);
    CorrectEF = resultField(this, {133, 156, 80, 22});
    IncorrectEF = resultField(this, {133, 192, 80, 22});
    PercentageEF = resultField(this, {133, 227, 80, 22});
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setGeometry(265, 155, 216, 94);
    ReportCBox = radio(GroupBox1, AppTexts::kReport6(), {280, 191, 181, 20});
    // Radio buttons sharing a parent exclude each other, so with this one checked at the start
    // exactly one kind is chosen whenever Print is pressed.
    ReportCBox->setChecked(true);
    ReportCluesCBox = radio(GroupBox1, AppTexts::kReport5(), {280, 166, 190, 20});
    ReportWlistCbox = radio(GroupBox1, AppTexts::kReport7(), {280, 216, 181, 20});
    StaticText5 = label(this, AppTexts::kReport1(), {20, 26, 461, 20}, true);
    StaticText5->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText5->setWordWrap(true);
    StaticText6 = label(this, AppTexts::kReport2(), {20, 47, 461, 63}, false);
    StaticText6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText6->setWordWrap(true);
    // Created last, this field also comes last in the default tab order, though it stands near the
    // top; Event_Open() gives it the focus explicitly.
    NameEF = new QLineEdit(this);
    NameEF->setGeometry(133, 122, 348, 22);
    QFont system = QApplication::font();
    system.setPixelSize(12);
    NameEF->setFont(system);

    // clang-format off
    const std::pair<QWidget *, const char *> names[] = {
        {StaticText1, "StaticText1"}, {StaticText2, "StaticText2"}, {StaticText3, "StaticText3"},
        {PrintBtn, "PrintBtn"}, {CancelBtn, "CancelBtn"}, {StaticText4, "StaticText4"},
        {CorrectEF, "CorrectEF"}, {IncorrectEF, "IncorrectEF"}, {PercentageEF, "PercentageEF"},
        {GroupBox1, "GroupBox1"}, {ReportCBox, "ReportCBox"}, {ReportCluesCBox, "ReportCluesCBox"},
        {ReportWlistCbox, "ReportWlistCbox"}, {StaticText5, "StaticText5"}, {StaticText6, "StaticText6"},
        {NameEF, "NameEF"}};
    // clang-format on
    for (const auto &[widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    connect(PrintBtn, &QPushButton::clicked, this, &ReportWnd::PrintBtn_Action);
    connect(CancelBtn, &QPushButton::clicked, this, &ReportWnd::CancelBtn_Action);
    Event_Open();
}

// Fills the sheet from the model as it stands at construction; later changes to the counts do not
// reach the fields unless this runs again.
void ReportWnd::Event_Open()
{
    Appearance::applySecondaryBackground(this);
    Globals::starttimer = false;
    const ReportRules::SheetFields f =
        ReportRules::sheetFields(Globals::SelectedWordCount, Globals::IncorrectWordCount);
    CorrectEF->setText(f.correct);
    IncorrectEF->setText(f.incorrect);
    PercentageEF->setText(f.percentage);
    NameEF->setText(Globals::PlayerName);
    // The whole name is selected, so typing replaces it at once.
    NameEF->setSelection(0, int(NameEF->text().size()));
    NameEF->setFocus();
    // A perfect game is applauded here whether sounds are on or not.
    if (f.applause)
        MainWindow::PlaySound(QStringLiteral("Clapping.wav"));
}

// Turns the checked button into a report kind, stores the name and closes the sheet before
// printing. The numbers 1, 2 and 3 must match the values of ReportKind, since they are cast to it
// directly.
void ReportWnd::PrintBtn_Action()
{
    if (ReportCluesCBox->isChecked())
        reporttype = 1;
    else if (ReportCBox->isChecked())
        reporttype = 2;
    else if (ReportWlistCbox->isChecked())
        reporttype = 3;
    const auto kind = ReportRules::ReportKind(reporttype);
    // Stored in the model, where PrintReport() picks it up: "anna-maria o'neil" becomes
    // "Anna-Maria O'Neil", as the hyphen, the space and the apostrophe each start a new word.
    Globals::PlayerName = ReportRules::titleCase(NameEF->text());
    accept();
    // The sheet has gone: from here on only the model is read.
    PrintReport(kind);
}

void ReportWnd::CancelBtn_Action() { reject(); }

// These three print without reading the sheet, so the name goes out as the model holds it, with no
// capitals added here.
void ReportWnd::PrintreportOnly() { PrintReport(ReportRules::ReportKind::Only); }
void ReportWnd::PrintReportWordlist() { PrintReport(ReportRules::ReportKind::Wordlist); }
void ReportWnd::PrintReportCloze() { PrintReport(ReportRules::ReportKind::Cloze); }

// A confirmed page setup is kept as text and applied to later reports without asking. Cancelling
// it leaves the settings empty, so the next report asks again, yet the print dialog still follows;
// only that dialog's answer decides the result.
bool ReportWnd::preparePrinter(QPrinter &printer)
{
    // The reports keep a setup of their own, asked for until one is confirmed.
    if (!Globals::settings.isEmpty())
        PrintSetup::apply(printer, Globals::settings);
    else if (Dialogs::provider().pageSetup(&printer, nullptr))
        Globals::settings = PrintSetup::toString(printer);
    return Dialogs::provider().print(&printer, nullptr);
}

// Takes the model's values into a ReportInput, lets reportPage() place the texts and layoutPages()
// cut them into lines with page numbers, then draws those lines in order. No kind, or a cancelled
// print dialog, ends it before anything is drawn.
void ReportWnd::PrintReport(ReportRules::ReportKind kind)
{
    using namespace ReportRules;
    if (kind == ReportKind::None)
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!preparePrinter(printer))
        return;

    ReportInput in;
    in.name = Globals::PlayerName;
    in.blanks = Globals::SelectedWordCount;
    in.wrong = Globals::IncorrectWordCount;
    in.time = Globals::gtime;
    if (kind == ReportKind::Wordlist) {
        // The congratulation is written to the global itself, not just to this report, so the
        // string is no longer empty for whatever reads it next.
        if (Globals::ReportString.isEmpty())
            Globals::ReportString = AppTexts::kCongratulations1();
        in.section = Globals::ReportString;
    } else if (kind == ReportKind::Cloze) {
        // The words are joined with nothing between them, so any spaces must already be part of
        // the items.
        in.section = passageText(Globals::EditedWords, Globals::TotalWordCount);
    }

    // One unit is one point: the page is laid out in points.
    PrintSetup::Job job(printer);
    // The measuring functions below hold this reference, and the painter draws on the same device,
    // so the job has to outlive them all.
    QPagedPaintDevice &page = job.device();
    QPainter p;
    if (!p.begin(&page))
        return;
    Metrics m;
    // Measured against the page device rather than the screen, so that line breaks and centring
    // agree with what is drawn.
    m.width = [&page](int size, const QString &text) {
        return QFontMetricsF(times(size, false), &page).horizontalAdvance(text);
    };
    m.height = [&page](int size) { return QFontMetricsF(times(size, false), &page).height(); };
    m.descent = [&page](int size) { return QFontMetricsF(times(size, false), &page).descent(); };

    p.setPen(QPen(Qt::black, 1));
    int onPage = 0;
    // The layout is complete before the first line is drawn, and its page numbers never go down,
    // so one pass is enough.
    for (const PlacedLine &line :
         layoutPages(reportPage(kind, page.width(), in, m), page.width(), page.height(), m)) {
        // The painter starts on page 0, so a new page is asked for only when the number rises.
        // Lines on pages 0, 0, 1 give one call, before the third; layoutPages() raises the number
        // by one at a time, so no page is skipped.
        if (line.page > onPage) {
            page.newPage();
            onPage = line.page;
        }
        // An empty line draws nothing, but its height is already in the layout. It is skipped only
        // after the page check, so that it can still open a page.
        if (line.text.isEmpty())
            continue;
        p.setFont(times(line.pointSize, line.underline));
        // Drawing at a point takes y as the baseline, which is what PlacedLine holds; a rectangle
        // would need the top of the line instead.
        p.drawText(QPointF(line.x, line.y), line.text);
    }
    // The painter must let go of the device before the job is finished.
    p.end();
    job.finish();
}
