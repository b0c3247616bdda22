// Renders a help manual written in Markdown to PDF.
//
//   vantoli-manualtool <manual.md> <out.pdf> <title>
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    // The program's own name counts as the first argument. Wrong usage returns 2, an input that
    // cannot be opened returns 1.
    if (args.size() != 4) {
        err << "usage: vantoli-manualtool <manual.md> <out.pdf> <title>\n";
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        err << "cannot open " << args[1] << "\n";
        return 1;
    }

    QPdfWriter pdf(args[2]);
    pdf.setTitle(args[3]);
    pdf.setCreator(QStringLiteral("Vantoli Player"));
    // Set before the page size is worked out below, since that is measured in pixels at this
    // resolution.
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));

    QTextDocument doc;
    // Lay the text out for the page itself, so points mean points on paper.
    doc.documentLayout()->setPaintDevice(&pdf);
    // A4 less the margins is 170 by 261 mm, about 2008 by 3083 pixels at 300 dpi. With a page size
    // set, print() keeps this layout's page breaks instead of making its own.
    doc.setPageSize(pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    doc.setDefaultFont(font);
    doc.setMarkdown(QString::fromUtf8(in.readAll()));
    // Tables: full width, air in the cells, a light rule.
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        // Tables appear among the root's child frames; other frames are skipped. This must follow
        // setMarkdown, which creates them.
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            QTextTableFormat f = table->format();
            f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            f.setCellPadding(7);
            f.setCellSpacing(0);
            f.setBorder(2);
            f.setBorderBrush(QColor(0x9a, 0xa7, 0xbd));
            f.setBorderCollapse(true);
            // format() returned a copy, so the changes count only once set back.
            table->setFormat(f);
        }
    }
    doc.setMetaInformation(QTextDocument::DocumentTitle, args[3]);
    doc.print(&pdf);
    return 0;
}
