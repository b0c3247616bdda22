// Printing the passage, and the print request that leads to it.
#include "play/passageprint.h"

#include "model/texts.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/printsetup.h"
#include "play/mainwindow.h"
#include "reports/namewnd.h"
#include "reports/reportrules.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <cmath>

// ---- the block printer ----

StyledTextPrinter::StyledTextPrinter(const QTextDocument &source, QPaintDevice *device, int width)
    : m_doc(source.clone())
{
    m_doc->documentLayout()->setPaintDevice(device);
    m_doc->setDocumentMargin(0);
    m_doc->setTextWidth(qMax(1, width));
    m_total = m_doc->documentLayout()->documentSize().height();
}

bool StyledTextPrinter::atEnd() const { return m_top >= m_total - 0.5; }

qreal StyledTextPrinter::breakAfter(qreal height) const
{
    const qreal limit = m_top + height;
    qreal end = m_top;
    for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next()) {
        const QRectF br = m_doc->documentLayout()->blockBoundingRect(b);
        const QTextLayout *layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal top = br.top() + line.y();
            const qreal bottom = top + line.height();
            if (top < m_top - 0.5)
                continue; // printed already
            if (bottom > limit + 0.5)
                return end > m_top ? end : bottom; // a line taller than the block still goes
            end = bottom;
        }
    }
    return m_total;
}

void StyledTextPrinter::drawBlock(QPainter &painter, int x, int y, int height)
{
    if (atEnd())
        return;
    const qreal next = qMin(m_total, breakAfter(height));
    painter.save();
    painter.translate(x, y - m_top);
    // Printed on white paper: black text whatever the screen's appearance.
    painter.setPen(Qt::black);
    for (QTextBlock b = m_doc->begin(); b.isValid(); b = b.next()) {
        const QRectF br = m_doc->documentLayout()->blockBoundingRect(b);
        if (br.bottom() < m_top - 0.5 || br.top() > next + 0.5)
            continue;
        // Line by line, exactly the lines counted for this band: a paragraph
        // cut by the page break must not show its earlier lines again above
        // the block (a clip would still leave their text in a PDF).
        const QTextLayout *layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal top = br.top() + line.y();
            if (top < m_top - 0.5 || top + line.height() > next + 0.5)
                continue;
            line.draw(&painter, layout->position());
        }
    }
    painter.restore();
    m_top = qMax(next, m_top + 1);
}

// ---- the print request ----

void MainWindow::PrintRequest()
{
    if (ClozePassageEditField->toPlainText().isEmpty()) {
        Dialogs::plain(AppTexts::kPrintMsg(), this);
        return;
    }
    const Dialogs::Button answer =
        Dialogs::message(Dialogs::Icon::Question, AppTexts::kMsgPrint(), {},
                         {Dialogs::Button::Yes, Dialogs::Button::No}, Dialogs::Button::Yes, this);
    if (answer != Dialogs::Button::Yes)
        return;
    Dialogs::provider().exec(NameWnd::instance());
    // A sheet left open by its close box goes; the next print asks afresh.
    NameWnd::closeIfOpen();
}

void MainWindow::PrintCloze()
{
    QPrinter printer(QPrinter::HighResolution);
    if (Globals::PageSetup.isEmpty()) {
        if (PrintSetup::runPageSetup(printer, this) == PrintSetup::Result::Confirmed)
            Globals::PageSetup = PrintSetup::toString(printer);
    } else {
        PrintSetup::apply(printer, Globals::PageSetup);
    }
    if (!Dialogs::provider().print(&printer, this))
        return;

    // One unit is one point, the units of the page's positions.
    PrintSetup::Job job(printer);
    QPagedPaintDevice &page = job.device();
    QPainter p;
    if (!p.begin(&page))
        return;
    const int W = page.width();
    const int H = page.height();

    p.setPen(QPen(Qt::black, 1));
    QFont font = Fonts::times(32, true);
    p.setFont(font);
    const QString title = QStringLiteral("Cloze Passage");
    p.drawText(QPointF((W - p.fontMetrics().horizontalAdvance(title)) / 2.0, 43), title);

    font.setUnderline(false);
    font.setPointSize(14);
    p.setFont(font);
    const QFontMetricsF metrics(font, &page);
    const QString name = Globals::PlayerName;
    const int nameWidth = p.fontMetrics().horizontalAdvance(name);
    // A name wider than the page less 60 starts at 30 and wraps there; the
    // passage begins under its last line.
    int below = 0;
    if (nameWidth > W - 60) {
        const QStringList lines = ReportRules::printLines(
            name, W - 60, [&metrics](const QString &t) { return metrics.horizontalAdvance(t); });
        for (qsizetype k = 0; k < lines.size(); ++k)
            p.drawText(QPointF(30, 60 + double(k) * metrics.height()), lines[k]);
        below = int(std::ceil(double(lines.size() - 1) * metrics.height()));
    } else if (!name.isEmpty()) {
        p.drawText(QPointF((W - nameWidth) / 2.0, 60), name);
    }

    StyledTextPrinter text(*ClozePassageEditField->document(), &page, W - 50);
    int pages = 0;
    while (!text.atEnd()) {
        if (pages == 0)
            text.drawBlock(p, 40, 60 + below, H - 90 - below);
        else
            text.drawBlock(p, 40, 10, H - 20);
        if (!text.atEnd()) {
            ++pages;
            page.newPage();
        }
    }
    p.end();
    job.finish(this);
}
