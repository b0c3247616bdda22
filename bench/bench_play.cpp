// Opening a passage and trying words in the play window, each beside the
// same run's floor: the toolkit doing the least possible with the same text
// and rows (QTextEdit::setPlainText plus filling a one-column QTableWidget).
//
//   bench_play                       the timings (Google Benchmark)
//   bench_play --memory <kind> <n> <paragraphs>   one child run, prints its peak memory in KiB
//   bench_play --first-try           one child run, prints its first and second right try in ms
#include "app/app.h"
#include "app/resources.h"
#include "benchpassage.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>

namespace {

using Bench::drain;
using Bench::listRows;
using Bench::makePassage;
using Bench::paintMain;
using Bench::Passage;
using Bench::shownText;
using Bench::window;

// A passage in memory for the tries: every word of it a word, one in four a
// blank, whatever its length (the file holds words up to item 32,767 only).
void fillModel(const Passage &p, qint64 order)
{
    using namespace Globals;
    ResetAllForTesting();
    Randomize = order;
    DummyWordCount = Bench::kExtraWords;
    MissingWordDisplayOptions = 0;
    qint64 blank = 0;
    for (int i = 0; i < p.items.size(); ++i) {
        const QString &item = p.items.at(i);
        ++TotalWordCount;
        Words.append(item);
        if (!p.isWord.at(i)) {
            EditedWords.append(item);
            continue;
        }
        ++RemovedWordCount;
        const bool isBlank = RemovedWordCount % 4 == 0;
        WordStatus.append(isBlank);
        WordStatusSaved.append(isBlank);
        WordPositions.append(TotalWordCount);
        TaggedWords.append(item);
        if (isBlank) {
            ++SelectedWordCount;
            EditedWords.append(Bench::blankText(int(++blank)));
        } else {
            EditedWords.append(item);
        }
    }
    LoadAnswerWords();
    ClozeLoaded = true;
}

// Reads the passage file with the program's reader, as Import Cloze does.
void load(const QString &file)
{
    Globals::ResetAllForTesting();
    App::NewCloze();
    App::LoadCloze(file);
    if (!Globals::ClozeLoaded)
        qFatal("the passage reader refused %s", qPrintable(file));
}

// The least the toolkit does to show the same: the text set, and the word
// list's one visible column filled with the model's change signalled once.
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
        table = new QTableWidget(0, 1, &window);
        table->setGeometry(1350, 10, 230, 1022);
        window.resize(1600, 1052);
        window.show();
    }
    void open(const QString &s, const QStringList &rows)
    {
        text->setPlainText(s);
        table->setRowCount(0);
        table->setRowCount(int(rows.size()));
        QAbstractItemModel *model = table->model();
        model->blockSignals(true);
        for (int r = 0; r < rows.size(); ++r)
            table->setItem(r, 0, new QTableWidgetItem(rows.at(r)));
        model->blockSignals(false);
        if (!rows.isEmpty())
            emit model->dataChanged(model->index(0, 0), model->index(int(rows.size()) - 1, 0));
        QCoreApplication::processEvents();
        text->viewport()->repaint();
        table->viewport()->repaint();
    }
};

void openInWindow(MainWindow *w)
{
    w->UpdateDisplay(true, false);
    paintMain(w);
}

double threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

QTemporaryDir &tempDir()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_Open(benchmark::State &state)
{
    const int n = int(state.range(0));
    const bool paragraphs = state.range(1) != 0;
    const bool playerFirst = state.range(2) != 0;
    const Passage p = makePassage(n, paragraphs);
    const QString file = tempDir().filePath(QStringLiteral("p%1-%2.vtp").arg(n).arg(paragraphs));
    if (!Bench::writePassageFile(p, file))
        qFatal("cannot write %s", qPrintable(file));
    const QString text = shownText(p);
    const QStringList rows = listRows(p);
    MainWindow *w = window();
    Floor floor;
    // Wall-clock and this thread's processor time, which other work on a
    // shared machine moves less.
    double ours = 0, base = 0, oursCpu = 0, baseCpu = 0;
    auto timed = [](const std::function<void()> &part, double &wall, double &cpu) {
        drain();
        const double cpu0 = threadCpuNs();
        QElapsedTimer t;
        t.start();
        part();
        wall += double(t.nsecsElapsed());
        cpu += threadCpuNs() - cpu0;
    };
    auto timePlayer = [&] {
        timed([&] {
            load(file);
            openInWindow(w);
        }, ours, oursCpu);
    };
    auto timeFloor = [&] { timed([&] { floor.open(text, rows); }, base, baseCpu); };
    for (auto _ : state) {
        if (playerFirst) {
            timePlayer();
            timeFloor();
        } else {
            timeFloor();
            timePlayer();
        }
    }
    const double it = double(state.iterations());
    state.counters["open_ms"] = ours / it / 1e6;
    state.counters["floor_ms"] = base / it / 1e6;
    state.counters["ratio"] = ours / base;
    state.counters["cpu_ratio"] = oursCpu / baseCpu;
    double loadAverage[1] = {0};
    state.counters["load"] = getloadavg(loadAverage, 1) == 1 ? loadAverage[0] : -1;
    state.counters["rows"] = w->WordListBox->rowCount();
}

// Picks blank `next` as a release on it would, and returns the row of the list
// to click: its word when right, another one when not.
int pickBlank(MainWindow *w, qint64 next, bool right)
{
    const QString label = QStringLiteral("{%1}").arg(next);
    const QTextCursor found = w->ClozePassageEditField->document()->find(label);
    auto pick = std::make_shared<WordToMatchClass>();
    pick->Index = next;
    pick->Text = Globals::AnswerWords.at(next);
    pick->SelStart = found.selectionStart();
    pick->SelLength = 19;
    w->WordToMatch = pick;
    for (int r = 0; r < w->WordListBox->rowCount(); ++r) {
        const bool same = w->WordListBox->item(r, 0)->text() == pick->Text;
        if (same == right)
            return r;
    }
    return -1;
}

// One try on the picked blank: right (fills it) or wrong, under list order 2 or 0.
void BM_Try(benchmark::State &state)
{
    const int n = int(state.range(0));
    const bool paragraphs = state.range(1) != 0;
    const qint64 order = state.range(2);
    const bool right = state.range(3) != 0;
    const Passage p = makePassage(n, paragraphs);
    MainWindow *w = window();
    fillModel(p, order);
    openInWindow(w);
    qint64 next = 1;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (next > Globals::AnswerWords.upperBound()) {
            fillModel(p, order);
            openInWindow(w);
            next = 1;
        }
        const int row = pickBlank(w, next, right);
        if (right)
            ++next;
        drain();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        w->WordListBox_CellClick(row, 0);
        QCoreApplication::processEvents();
        total += double(t.nsecsElapsed());
    }
    state.counters["try_ms"] = total / double(state.iterations()) / 1e6;
    state.counters["rows"] = w->WordListBox->rowCount();
}

// The first right try of a run, with the real sounds, beside the second: the
// player's sounds are made ready once the window shows, so the first click
// must not pay for starting the media backend.
void BM_FirstRightTry(benchmark::State &state)
{
    double first = 0, second = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-try")});
        child.waitForFinished(120000);
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        first += figures.value(0).toDouble();
        second += figures.value(1).toDouble();
    }
    const double it = double(state.iterations());
    state.counters["first_try_ms"] = first / it;
    state.counters["second_try_ms"] = second / it;
}

int firstTryChild()
{
    MainWindow::SoundPlayer = nullptr;
    if (Resources::folder().isEmpty())
        Resources::setFolderForTesting(QStringLiteral(VANTOLI_SOURCE_DIR "/resources/files"));
    const Passage p = makePassage(1000, true);
    fillModel(p, 0);
    Globals::Playsound = true;
    MainWindow *w = window();
    openInWindow(w);
    // The player looks at the window for a moment before the first click.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    double ms[2] = {0, 0};
    for (qint64 k = 1; k <= 2; ++k) {
        const int row = pickBlank(w, k, true);
        drain();
        QElapsedTimer t;
        t.start();
        w->WordListBox_CellClick(row, 0);
        QCoreApplication::processEvents();
        ms[k - 1] = double(t.nsecsElapsed()) / 1e6;
    }
    std::printf("%.3f %.3f\n", ms[0], ms[1]);
    return 0;
}

// Peak memory of a child that only opens the passage (ours or the floor).
long childPeak(const char *kind, int n, bool paragraphs)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory"), QString::fromLatin1(kind), QString::number(n),
                 QString::number(paragraphs ? 1 : 0)});
    if (!child.waitForFinished(120000))
        return -1;
    return child.readAllStandardOutput().trimmed().toLong();
}

void BM_PeakMemory(benchmark::State &state)
{
    const int n = int(state.range(0));
    long ours = 0, base = 0;
    for (auto _ : state) {
        ours = childPeak("open", n, true);
        base = childPeak("floor", n, true);
    }
    state.counters["open_MiB"] = double(ours) / 1024.0;
    state.counters["floor_MiB"] = double(base) / 1024.0;
    state.counters["ratio"] = base > 0 ? double(ours) / double(base) : 0;
}

int memoryChild(const QString &kind, int n, bool paragraphs)
{
    const Passage p = makePassage(n, paragraphs);
    if (kind == QLatin1String("floor")) {
        Floor floor;
        floor.open(shownText(p), listRows(p));
    } else {
        const QString file = tempDir().filePath(QStringLiteral("m.vtp"));
        if (!Bench::writePassageFile(p, file))
            return 1;
        MainWindow *w = window();
        load(file);
        openInWindow(w);
    }
    // VmHWM starts afresh at exec; ru_maxrss would count the parent's pages at fork.
    QFile status(QStringLiteral("/proc/self/status"));
    long peak = -1;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                peak = line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    std::printf("%ld\n", peak);
    return 0;
}

} // namespace

BENCHMARK(BM_Open)
    ->ArgNames({"items", "paragraphs", "player_first"})
    ->ArgsProduct({{1000, 10000, 65535}, {1}, {0, 1}})
    ->Args({65535, 0, 0})
    ->Args({65535, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_Try)
    ->ArgNames({"items", "paragraphs", "order", "right"})
    ->ArgsProduct({{65535}, {1, 0}, {2, 0}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK(BM_FirstRightTry)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemory)->ArgNames({"items"})->Arg(65535)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Dialogs::ScriptedProvider dialogs; // no dialog ever blocks a run
    MainWindow::SoundPlayer = [](const QString &) {};
    Globals::Playsound = false;
    if (argc >= 2 && std::strcmp(argv[1], "--first-try") == 0)
        return firstTryChild();
    if (argc >= 5 && std::strcmp(argv[1], "--memory") == 0)
        return memoryChild(QString::fromLatin1(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]) != 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
