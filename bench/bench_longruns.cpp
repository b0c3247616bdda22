// Long runs with no place to break a line: the 510 KB passage of 2,000 words
// of 255 letters glued together (one blank) opened in the play window, beside
// a small passage and beside the floor, the toolkit laying the same text out
// with the same wrap the program chose; the same passage with a space between
// its words for comparison; a right try on its blank; printing it; and the
// editor's text area given a 256 KB run by a paste and by a key typed amid it,
// and Apply of such a text, each beside its floor.
//
//   bench_longruns                   the timings (Google Benchmark)
#include "app/app.h"
#include "benchsupport.h"
#include "editor/playeroptionswindow.h"
#include "formats/binarystream.h"
#include "formats/passageformat.h"
#include "model/globals.h"
#include "model/passagerecord.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

using Bench::drain;
using Bench::kVocabulary;
using Bench::kVocabularySize;
using Bench::paintMain;
using Bench::window;

constexpr int kLongWords = 2000;
constexpr int kLetters = 255;
constexpr int kRunBytes = 256 * 1024;
const QString kSentence =
    QStringLiteral("The river ran under the old bridge while children watched");

QTemporaryDir &tempDir()
{
    static QTemporaryDir dir;
    return dir;
}

// A passage as a passage file: its items, which are words, which words are blanks.
struct Passage {
    PassageRecord record;
    QString shown; // the passage as the play window shows it
    QStringList rows;
    QString file;
};

void addItem(Passage &p, const QString &item, bool word, bool blank)
{
    PassageRecord &r = p.record;
    r.Words << item;
    if (!word) {
        r.EditedWords << item;
        p.shown += item;
        return;
    }
    r.WordPositions << r.Words.size();
    r.WordStatus << blank;
    const QString shown = blank ? QStringLiteral("{%1}________________").arg(p.rows.size() + 1) : item;
    r.EditedWords << shown;
    p.shown += shown;
    if (blank)
        p.rows << item;
}

Passage written(Passage p, const QString &name)
{
    p.record.Randomize = 0;
    p.record.DummyWordCount = 0;
    BinaryWriter out;
    QFile f(tempDir().filePath(name));
    if (PassageFormat::write(p.record, QStringLiteral("Vantoli v3 benchmark"), out)
        && f.open(QIODevice::WriteOnly) && f.write(out.data()) == out.data().size())
        p.file = f.fileName();
    return p;
}

// 2,000 words of 255 letters, glued (or a space between them), the middle one a blank.
Passage longPassage(bool spaces)
{
    Passage p;
    for (int i = 0; i < kLongWords; ++i) {
        if (spaces && i > 0)
            addItem(p, QStringLiteral(" "), false, false);
        addItem(p, QString(kLetters, QChar(u'a' + i % 26)), true, i == kLongWords / 2);
    }
    return written(p, spaces ? QStringLiteral("spaces.vtp") : QStringLiteral("nospace.vtp"));
}

// 1,000 items of words and spaces, one word in four a blank.
Passage smallPassage()
{
    Passage p;
    int salt = 0;
    for (int i = 0; i < 500; ++i) {
        salt = (salt * 31 + 7) % 9973;
        addItem(p, QString::fromLatin1(kVocabulary[salt % kVocabularySize]), true, i % 4 == 3);
        addItem(p, QStringLiteral(" "), false, false);
    }
    return written(p, QStringLiteral("small.vtp"));
}

// Reads the passage file and shows it, until the window could paint.
bool open(MainWindow *w, const Passage &p)
{
    App::NewCloze();
    App::LoadCloze(p.file);
    w->UpdateDisplay(true, false);
    paintMain(w);
    return w->ClozePassageEditField->toPlainText() == p.shown;
}

// The toolkit alone: the same text view and list, the text set and the rows
// filled, then painted.
struct Floor {
    QWidget window;
    QTextEdit *text;
    QTableWidget *table;
    Floor()
    {
        text = new QTextEdit(&window);
        text->setReadOnly(true);
        text->setUndoRedoEnabled(false);
        text->setGeometry(20, 59, 1313, 972);
        table = new QTableWidget(0, 3, &window);
        table->setGeometry(1350, 10, 230, 1022);
        table->setColumnHidden(1, true);
        table->setColumnHidden(2, true);
        window.resize(1600, 1052);
        window.show();
    }
    void open(const QString &s, const QStringList &rows, QTextOption::WrapMode wrap)
    {
        text->clear();
        text->setWordWrapMode(wrap);
        text->setPlainText(s);
        table->setRowCount(0);
        table->setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            table->setItem(r, 0, new QTableWidgetItem(rows.at(r)));
            table->setItem(r, 1, new QTableWidgetItem(QString::number(r)));
            table->setItem(r, 2, new QTableWidgetItem(QString()));
        }
        QCoreApplication::processEvents();
        text->viewport()->repaint();
        table->viewport()->repaint();
    }
};

template <class F>
double timed(F &&f)
{
    drain();
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed());
}

// The 510 KB passage opened (spaces:0, as the fault was reported), beside the
// floor laying it out with the wrap the program chose and beside a small
// passage opened in the same window.
void BM_OpenLong(benchmark::State &state)
{
    const bool spaces = state.range(0) != 0;
    const Passage p = longPassage(spaces);
    const Passage small = smallPassage();
    MainWindow *w = window();
    Floor floor;
    double ours = 0, base = 0, smallTime = 0;
    bool shown = true;
    QTextOption::WrapMode wrap = QTextOption::WrapAtWordBoundaryOrAnywhere;
    int turn = 0;
    for (auto _ : state) {
        auto player = [&] {
            ours += timed([&] { shown = open(w, p) && shown; });
            wrap = w->ClozePassageEditField->wordWrapMode();
        };
        auto toolkit = [&] { base += timed([&] { floor.open(p.shown, p.rows, wrap); }); };
        // The floor needs the wrap the program chose: the first turn learns it.
        if (turn++ % 2 == 0) {
            player();
            toolkit();
        } else {
            toolkit();
            player();
        }
        smallTime += timed([&] { shown = open(w, small) && shown; });
    }
    const double it = double(state.iterations());
    state.counters["open_ms"] = ours / it / 1e6;
    state.counters["floor_ms"] = base / it / 1e6;
    state.counters["small_ms"] = smallTime / it / 1e6;
    state.counters["ratio"] = ours / base;
    state.counters["small_ratio"] = ours / smallTime;
    state.counters["anywhere"] = wrap == QTextOption::WrapAnywhere ? 1 : 0;
    if (!shown)
        state.SkipWithError("the passage shown is not the one read");
}

// A right try on the blank of the 510 KB passage: the blank's word replaces it
// in the field, until the window could paint; beside the floor making the same
// edit in its text view, which wraps as the program's does.
void BM_RightTryLong(benchmark::State &state)
{
    const Passage p = longPassage(false);
    MainWindow *w = window();
    Floor floor;
    const QString blank = QStringLiteral("{1}________________");
    const int at = int(p.shown.indexOf(blank));
    double ours = 0, base = 0;
    bool filled = true;
    for (auto _ : state) {
        state.PauseTiming();
        open(w, p);
        floor.open(p.shown, p.rows, w->ClozePassageEditField->wordWrapMode());
        auto pick = std::make_shared<WordToMatchClass>();
        pick->Index = 1;
        pick->Text = Globals::AnswerWords.at(1);
        pick->SelStart = at;
        pick->SelLength = blank.size();
        w->WordToMatch = pick;
        state.ResumeTiming();
        ours += timed([&] {
            w->WordListBox_CellClick(0, 0);
            paintMain(w);
        });
        base += timed([&] {
            QTextCursor c(floor.text->document());
            c.setPosition(at);
            c.setPosition(at + int(blank.size()), QTextCursor::KeepAnchor);
            c.insertText(p.rows.first());
            QCoreApplication::processEvents();
            floor.text->viewport()->repaint();
        });
        filled = filled && Globals::WordsToGoCount == 0;
    }
    const double it = double(state.iterations());
    state.counters["try_ms"] = ours / it / 1e6;
    state.counters["floor_ms"] = base / it / 1e6;
    state.counters["ratio"] = ours / base;
    if (!filled)
        state.SkipWithError("the right word did not fill the blank");
}

// No dialog ever blocks a run; a print goes to a PDF file.
class PdfDialogs : public Dialogs::ScriptedProvider {
public:
    bool print(QPrinter *printer, QWidget *) override
    {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(tempDir().filePath(QStringLiteral("print.pdf")));
        return true;
    }
};

// File > Print of the 510 KB passage, beside the small passage printed.
void BM_PrintLong(benchmark::State &state)
{
    const bool spaces = state.range(0) != 0;
    const Passage p = longPassage(spaces);
    const Passage small = smallPassage();
    MainWindow *w = window();
    double ours = 0, smallTime = 0;
    for (auto _ : state) {
        state.PauseTiming();
        open(w, p);
        state.ResumeTiming();
        ours += timed([&] { w->PrintCloze(); });
        state.PauseTiming();
        open(w, small);
        state.ResumeTiming();
        smallTime += timed([&] { w->PrintCloze(); });
    }
    const double it = double(state.iterations());
    state.counters["print_ms"] = ours / it / 1e6;
    state.counters["small_ms"] = smallTime / it / 1e6;
    state.counters["small_ratio"] = ours / smallTime;
}

// The editor's text area and its floor: a plain text area of the same size
// that wraps anywhere from the start.
struct AreaFloor {
    QWidget window;
    QPlainTextEdit *area;
    AreaFloor()
    {
        area = new QPlainTextEdit(&window);
        area->setGeometry(32, 110, 425, 324);
        area->setWordWrapMode(QTextOption::WrapAnywhere);
        window.resize(1198, 539);
        window.show();
    }
};

PlayerOptionsWindow *sheet()
{
    PlayerOptionsWindow *s = PlayerOptionsWindow::instance();
    if (!s->isVisible())
        s->show();
    return s;
}

void paint(QWidget *w)
{
    QCoreApplication::processEvents();
    w->repaint();
}

// A paste of 256 KB with no space after a sentence, until the area could paint.
void BM_Paste(benchmark::State &state)
{
    const QString run = QStringLiteral(" ") + QString(kRunBytes, u'z');
    QPlainTextEdit *area = sheet()->MyClozeTA;
    AreaFloor floor;
    double ours = 0, base = 0;
    for (auto _ : state) {
        state.PauseTiming();
        area->setPlainText(kSentence);
        area->moveCursor(QTextCursor::End);
        floor.area->setPlainText(kSentence);
        floor.area->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(run);
        state.ResumeTiming();
        ours += timed([&] {
            area->paste();
            paint(area);
        });
        base += timed([&] {
            floor.area->paste();
            paint(floor.area);
        });
    }
    const double it = double(state.iterations());
    state.counters["paste_ms"] = ours / it / 1e6;
    state.counters["floor_ms"] = base / it / 1e6;
    state.counters["ratio"] = ours / base;
    if (area->toPlainText() != kSentence + run)
        state.SkipWithError("the text area does not hold the paste");
}

void typeKey(QWidget *w, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// One letter typed amid a 256 KB run, until the area could paint.
void BM_KeyAmidRun(benchmark::State &state)
{
    const QString text = kSentence + QStringLiteral(" ") + QString(kRunBytes, u'z');
    QPlainTextEdit *area = sheet()->MyClozeTA;
    AreaFloor floor;
    for (QPlainTextEdit *a : {area, floor.area}) {
        a->setPlainText(text);
        QTextCursor c = a->textCursor();
        c.setPosition(int(text.size() / 2));
        a->setTextCursor(c);
        a->setFocus();
    }
    paint(area);
    paint(floor.area);
    double ours = 0, base = 0;
    for (auto _ : state) {
        ours += timed([&] {
            typeKey(area, Qt::Key_X, QStringLiteral("x"));
            paint(area);
        });
        base += timed([&] {
            typeKey(floor.area, Qt::Key_X, QStringLiteral("x"));
            paint(floor.area);
        });
    }
    const double it = double(state.iterations());
    state.counters["key_ms"] = ours / it / 1e6;
    state.counters["floor_ms"] = base / it / 1e6;
    state.counters["ratio"] = ours / base;
    if (area->toPlainText().size() != text.size() + int(state.iterations()))
        state.SkipWithError("the keys did not reach the text area");
}

// Apply of a sentence and a 256 KB word with no space (every second word a
// blank), until the play window could paint it, beside the floor: the text
// area read, the shown passage set into a text view that wraps as the
// program's does and the list filled.
void BM_ApplyNoSpace(benchmark::State &state)
{
    const QString text = kSentence + QStringLiteral(" ") + QString(kRunBytes, u'z');
    MainWindow *w = window();
    Floor floor;
    AreaFloor areaFloor;
    areaFloor.area->setPlainText(text);
    QString shown;
    QStringList rows;
    double ours = 0, base = 0;
    for (auto _ : state) {
        state.PauseTiming();
        App::ClozeModified = false;
        PlayerOptionsWindow *s = sheet();
        s->MyClozeTA->setPlainText(text);
        s->NthEditField->setText(QStringLiteral("2"));
        s->RandomRadioButton[0]->setChecked(true);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        ours += timed([&] {
            s->DonePushButton_Action();
            paintMain(w);
        });
        state.PauseTiming();
        shown = w->ClozePassageEditField->toPlainText();
        rows.clear();
        for (int r = 0; r < w->WordListBox->rowCount(); ++r)
            rows << w->WordListBox->item(r, 0)->text();
        const QTextOption::WrapMode wrap = w->ClozePassageEditField->wordWrapMode();
        state.ResumeTiming();
        base += timed([&] {
            benchmark::DoNotOptimize(areaFloor.area->toPlainText().size());
            floor.open(shown, rows, wrap);
        });
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    const double it = double(state.iterations());
    state.counters["apply_ms"] = ours / it / 1e6;
    state.counters["floor_ms"] = base / it / 1e6;
    state.counters["ratio"] = ours / base;
    if (!shown.endsWith(QString(kRunBytes, u'z')) && !shown.contains(QStringLiteral("}____")))
        state.SkipWithError("the passage shown is not the one applied");
}

} // namespace

BENCHMARK(BM_OpenLong)->ArgNames({"spaces"})->Arg(0)->Arg(1)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RightTryLong)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintLong)->ArgNames({"spaces"})->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paste)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyAmidRun)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyNoSpace)->Iterations(4)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    PdfDialogs dialogs;
    MainWindow::SoundPlayer = [](const QString &) {};
    Globals::Playsound = false;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
