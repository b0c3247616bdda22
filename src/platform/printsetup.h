#pragma once
// The printer setup as a string kept in memory between prints (paper, orientation,
// margins and printer), the page-setup step that stores it, and the print job
// that makes sure a printed file is written whole or not at all.
#include <QBuffer>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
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

// One print on a printer that the print dialog has set up. A print to a
// printer is painted on it; a print to a file is painted on a PDF in memory
// that replaces the file in one piece when the job finishes, so a file that
// cannot be written (a folder that cannot be written to, a full disk) is
// written with a single try and leaves the old file, or none, in place.
class Job {
public:
    explicit Job(QPrinter &printer);
    ~Job();
    Job(const Job &) = delete;
    Job &operator=(const Job &) = delete;

    // What to paint on: one unit is one point from the page's drawing area.
    QPagedPaintDevice &device();
    // Writes the printed file, once painting has ended. False, after a box
    // naming the file, when it could not be written.
    bool finish(QWidget *parent = nullptr);

private:
    QPrinter &m_printer;
    QString m_file;
    QBuffer m_pdf;
    std::unique_ptr<QPdfWriter> m_writer;
};

} // namespace PrintSetup
