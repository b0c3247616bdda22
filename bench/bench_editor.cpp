// The passage editor on long texts: loading a text file into the sheet and
// Apply up to the play window's first paint, each beside the same run's
// floor: the toolkit doing the least possible with the same text and rows.
//
//   bench_editor                     the timings (Google Benchmark)
#include "app/app.h"
#include "benchsupport.h"
#include "editor/playeroptionswindow.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTextEdit>
#include <benchmark/benchmark.h>

namespace {

using Bench::kVocabulary;
using Bench::kVocabularySize;
using Bench::paintMain;
using Bench::window;

constexpr int kNth = 4;
constexpr int kExtras = 20;

// A typed text: words and single spaces, a full stop and a line end after
// every 100 words. items: how many items the builder makes of it, or 0 for
// the length in bytes instead.
QString makeText(int items, int bytes)
{
    QString text;
    int count = 0, words = 0, salt = 0;
    while ((items > 0 && count < items) || (bytes > 0 && text.size() < bytes)) {
        salt = (salt * 31 + 7) % 9973;
        text += QString::fromLatin1(kVocabulary[salt % kVocabularySize]);
        if (salt % 3 == 0)
            text += QString::number(salt % 50);
        ++count;
        if (++words % 100 == 0) {
            text += QStringLiteral(".\n");
            count += 2;
        } else {
            text += QLatin1Char(' ');
            ++count;
        }
    }
    return text;
}

// What is shown after Apply, made without the program: every kNth word a blank.
struct Expected {
    QString shown;
    QStringList rows;
};

Expected expected(const QString &text)
{
    Expected e;
    QString word;
    int words = 0, blanks = 0;
    auto endWord = [&] {
        if (word.isEmpty())
            return;
        if (++words % kNth == 0) {
            e.shown += QStringLiteral("{%1}________________").arg(++blanks);
            e.rows << word;
        } else {
            e.shown += word;
        }
        word.clear();
    };
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('.') || c == QLatin1Char('\n')) {
            endWord();
            e.shown += c;
        } else {
            word += c;
        }
    }
    endWord();
    for (int i = 0; i < kExtras; ++i)
        e.rows << QStringLiteral("extra");
    return e;
}

// The floor: a text area read, the shown passage set into a text view and the
// word list filled, then painted.
struct Floor {
    QWidget window;
    QPlainTextEdit *area;
    QTextEdit *text;
    QTableWidget *table;
    Floor()
    {
        area = new QPlainTextEdit(&window);
        area->setGeometry(0, 0, 425, 324);
        text = new QTextEdit(&window);
        text->setReadOnly(true);
        text->setUndoRedoEnabled(false);
        text->setGeometry(20, 340, 1313, 700);
        table = new QTableWidget(0, 3, &window);
        table->setGeometry(1350, 10, 230, 1022);
        table->setColumnHidden(1, true);
        table->setColumnHidden(2, true);
        window.resize(1600, 1052);
        window.show();
    }
    void apply(const Expected &e)
    {
        const QString typed = area->toPlainText();
        benchmark::DoNotOptimize(typed.size());
        text->setPlainText(e.shown);
        table->setRowCount(0);
        table->setRowCount(int(e.rows.size()));
        for (int r = 0; r < e.rows.size(); ++r) {
            table->setItem(r, 0, new QTableWidgetItem(e.rows.at(r)));
            table->setItem(r, 1, new QTableWidgetItem(QString::number(r)));
            table->setItem(r, 2, new QTableWidgetItem(QString()));
        }
        QCoreApplication::processEvents();
        text->viewport()->repaint();
        table->viewport()->repaint();
    }
};

PlayerOptionsWindow *sheetWith(const QString &text)
{
    PlayerOptionsWindow *s = PlayerOptionsWindow::instance();
    s->MyClozeTA->setPlainText(text);
    s->NthEditField->setText(QString::number(kNth));
    s->DummyWordEditField->setText(QString::number(kExtras));
    s->RandomRadioButton[0]->setChecked(true);
    s->show();
    QCoreApplication::processEvents();
    return s;
}

// Apply on the sheet until the main window could paint the new passage.
void BM_Apply(benchmark::State &state)
{
    const int items = int(state.range(0));
    const int bytes = int(state.range(1));
    const QString text = makeText(items, bytes);
    const Expected e = expected(text);
    MainWindow *w = window();
    Floor floor;
    floor.area->setPlainText(text);
    double ours = 0, base = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlayerOptionsWindow *s = sheetWith(text);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        s->DonePushButton_Action();
        paintMain(w);
        ours += double(t.nsecsElapsed());
        t.restart();
        floor.apply(e);
        base += double(t.nsecsElapsed());
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    const double it = double(state.iterations());
    state.counters["apply_ms"] = ours / it / 1e6;
    state.counters["floor_ms"] = base / it / 1e6;
    state.counters["ratio"] = ours / base;
    state.counters["items"] = double(Globals::TotalWordCount);
    state.counters["bytes"] = double(text.toUtf8().size());
    if (w->ClozePassageEditField->toPlainText() != e.shown)
        state.SkipWithError("the passage shown is not the expected one");
}

// Answers every file dialog with one path; no dialog ever blocks a run.
class BenchDialogs : public Dialogs::ScriptedProvider {
public:
    QString path;
    QString file(const Dialogs::FileRequest &) override { return path; }
};
BenchDialogs *dialogs = nullptr;

// A text file through the sheet's Open Text, until the sheet could paint it.

void BM_LoadText(benchmark::State &state)
{
    const int bytes = int(state.range(0));
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    const QString text = makeText(0, bytes);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the text file");
            return;
        }
        f.write(QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());
    }
    window();
    dialogs->path = path;
    QPlainTextEdit floorArea;
    floorArea.resize(425, 324);
    floorArea.show();
    PlayerOptionsWindow *s = sheetWith(QString());
    double ours = 0, base = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        s->LoadText();
        QCoreApplication::processEvents();
        s->MyClozeTA->viewport()->repaint();
        ours += double(t.nsecsElapsed());
        t.restart();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            floorArea.setPlainText(QString::fromUtf8(f.readAll()));
        QCoreApplication::processEvents();
        floorArea.viewport()->repaint();
        base += double(t.nsecsElapsed());
    }
    const double it = double(state.iterations());
    state.counters["load_ms"] = ours / it / 1e6;
    state.counters["floor_ms"] = base / it / 1e6;
    state.counters["ratio"] = ours / base;
    if (s->MyClozeTA->toPlainText() != text)
        state.SkipWithError("the text area does not hold the file's text");
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

BENCHMARK(BM_Apply)
    ->ArgNames({"items", "bytes"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({65000, 0})
    ->Args({0, 1 << 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_LoadText)->ArgNames({"bytes"})->Arg(1 << 20)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    BenchDialogs benchDialogs;
    dialogs = &benchDialogs;
    MainWindow::SoundPlayer = [](const QString &) {};
    Globals::Playsound = false;
    Globals::ClozeData = std::make_shared<ClozeDataClass>();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
