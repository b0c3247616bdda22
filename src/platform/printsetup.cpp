/*
 * Turns a printer's settings into a URL-query string and back, and carries one print to its end.
 * Lengths in the string are in points, and each part is checked by itself on reading, so a bad one
 * does not stop the others. A job decides at construction, by whether the printer has an output
 * file name, between painting on the printer and painting on a PDF writer over a memory buffer.
 * The printer must therefore be fully set up before the job is made.
 */
#include "platform/printsetup.h"

#include "formats/safewrite.h"
#include "model/texts.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrlQuery>

namespace PrintSetup {

QString toString(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    const QMarginsF m = layout.margins(QPageLayout::Point);
    QUrlQuery q;
    // The size goes in beside the id, but apply reads it only when the id is the custom one.
    q.addQueryItem(QStringLiteral("page"), QString::number(int(layout.pageSize().id())));
    q.addQueryItem(QStringLiteral("w"), QString::number(size.width()));
    q.addQueryItem(QStringLiteral("h"), QString::number(size.height()));
    q.addQueryItem(QStringLiteral("orientation"),
                   layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                  : QStringLiteral("portrait"));
    q.addQueryItem(QStringLiteral("margins"), QStringLiteral("%1,%2,%3,%4")
                                                  .arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom()));
    if (!printer.printerName().isEmpty())
        q.addQueryItem(QStringLiteral("printer"),
                       QString::fromLatin1(QUrl::toPercentEncoding(printer.printerName())));
    return q.toString(QUrl::FullyEncoded);
}

void apply(QPrinter &printer, const QString &setup)
{
    if (setup.isEmpty())
        return;
    const QUrlQuery q(setup);
    bool ok = false;
    // The printer comes first because changing it can alter the page settings, which are then set
    // on the printer that will be used.
    if (q.hasQueryItem(QStringLiteral("printer"))) {
        const QString name = QUrl::fromPercentEncoding(q.queryItemValue(QStringLiteral("printer")).toLatin1());
        if (QPrinterInfo::availablePrinterNames().contains(name))
            printer.setPrinterName(name);
    }
    const int id = q.queryItemValue(QStringLiteral("page")).toInt(&ok);
    if (ok && id >= 0 && id <= int(QPageSize::LastPageSize)) {
        // The custom id says nothing of the size, so both sides must parse and lie between 0 and
        // 100000 points; otherwise the paper stays as it was.
        if (id == int(QPageSize::Custom)) {
            bool okw = false, okh = false;
            const double w = q.queryItemValue(QStringLiteral("w")).toDouble(&okw);
            const double h = q.queryItemValue(QStringLiteral("h")).toDouble(&okh);
            if (okw && okh && w > 0 && h > 0 && w < 100000 && h < 100000)
                printer.setPageSize(QPageSize(QSizeF(w, h), QPageSize::Point));
        } else {
            printer.setPageSize(QPageSize(QPageSize::PageSizeId(id)));
        }
    }
    const QString orientation = q.queryItemValue(QStringLiteral("orientation"));
    if (orientation == QLatin1String("landscape"))
        printer.setPageOrientation(QPageLayout::Landscape);
    else if (orientation == QLatin1String("portrait"))
        printer.setPageOrientation(QPageLayout::Portrait);
    const QStringList parts = q.queryItemValue(QStringLiteral("margins")).split(QLatin1Char(','));
    // A missing item splits into one empty part and stops here. A value of 10,,10,10 has four
    // parts, but the empty one fails to parse and none of the margins is applied.
    if (parts.size() == 4) {
        double v[4];
        bool all = true;
        for (int i = 0; i < 4; ++i) {
            v[i] = parts[i].toDouble(&ok);
            all = all && ok && v[i] >= 0 && v[i] < 10000;
        }
        if (all)
            printer.setPageMargins(QMarginsF(v[0], v[1], v[2], v[3]), QPageLayout::Point);
    }
}

Result runPageSetup(QPrinter &printer, QWidget *parent)
{
    return Dialogs::provider().pageSetup(&printer, parent) ? Result::Confirmed : Result::Cancelled;
}

Job::Job(QPrinter &printer) : m_printer(printer), m_file(printer.outputFileName())
{
    if (m_file.isEmpty()) {
        // At 72 dots per inch one device unit is one point, the same as for the PDF writer below.
        printer.setResolution(72);
        return;
    }
    m_pdf.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_pdf);
    m_writer->setPageLayout(printer.pageLayout());
    m_writer->setResolution(72);
    m_writer->setTitle(printer.docName());
    m_writer->setCreator(printer.creator());
}

// Defined here because destroying the unique_ptr needs the full QPdfWriter type, which the header
// only declares. The writer, declared after the buffer it writes to, is destroyed before it.
Job::~Job() = default;

QPagedPaintDevice &Job::device()
{
    if (m_writer)
        return *m_writer;
    return m_printer;
}

bool Job::finish(QWidget *parent)
{
    if (!m_writer)
        return true;
    // One write of the whole file: after a failure the file system is not
    // asked again, and the old file, if any, stays.
    if (SafeWrite::replace(m_file, m_pdf.data()))
        return true;
    Dialogs::message(Dialogs::Icon::Stop,
                     AppTexts::kPrintNotWritten().arg(QDir::toNativeSeparators(m_file)), {},
                     {Dialogs::Button::OK}, Dialogs::Button::OK, parent);
    return false;
}

} // namespace PrintSetup
