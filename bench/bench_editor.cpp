// The passage editor on long texts: Apply from an idle event loop until the
// program is idle again, and loading a text file into the sheet, each beside
// the same run's floor: the toolkit doing the least possible for the same
// result. Program and floor alternate, each going first in every other
// iteration, with queued work drained before each part.
//
//   bench_editor                              the timings (Google Benchmark)
//   bench_editor --memory <kind> <items> <bytes>
//                                             one child run (kind: apply or
//                                             floor), prints its peak memory in KiB
#include "app/app.h"
#include "benchsupport.h"
#include "editor/playeroptionswindow.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCollator>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <functional>
#include <numeric>

namespace {

using Bench::drain;
using Bench::kVocabulary;
using Bench::kVocabularySize;
using Bench::window;

// The sheet's defaults: every 7th word, the alphabetical list, no extra word,
// hint style 0; the passage in the preferences' first 18-pixel face.
constexpr int kNth = 7;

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

// ---- timing until idle ----

double threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

double threadFaults()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return double(u.ru_minflt + u.ru_majflt);
}

double loadAverage()
{
    double load = 0;
    if (FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = 0;
        std::fclose(f);
    }
    return load;
}

// One part timed from an idle event loop until the loop is idle again (no
// event for 50 ms): the UI thread's work (the part itself and every loop pass
// that handled something), its processor time, and the longest single block
// in which no input could have been handled.
struct Spent {
    double work = 0;  // ns, wall clock, summed over blocks
    double cpu = 0;   // ns, the UI thread's processor time
    double block = 0; // ns, the longest block (summed over iterations)
    double faults = 0; // page faults of the UI thread (first touches of new memory)
    void add(const Spent &one)
    {
        work += one.work;
        cpu += one.cpu;
        block += one.block;
        faults += one.faults;
    }
};

Spent untilIdle(const std::function<void()> &part)
{
    QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
    Spent s;
    QElapsedTimer t;
    const double faults0 = threadFaults();
    const double cpu0 = threadCpuNs();
    t.start();
    part();
    s.work = s.block = double(t.nsecsElapsed());
    s.cpu = threadCpuNs() - cpu0;
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 50) {
        const double c = threadCpuNs();
        t.restart();
        if (loop->processEvents(QEventLoop::AllEvents)) {
            const double b = double(t.nsecsElapsed());
            s.work += b;
            s.block = std::max(s.block, b);
            s.cpu += threadCpuNs() - c;
            quiet.restart();
        } else {
            QThread::usleep(200);
        }
    }
    s.faults = threadFaults() - faults0;
    return s;
}

// ---- the floor ----

bool isDelimiter(QChar c)
{
    static const QString delimiters = QStringLiteral("\r\n ,)(:;.!?\"");
    return delimiters.contains(c);
}

// The least the toolkit does for what Apply shows: the typed text read,
// split once into the shown passage and its removed words, the words sorted
// with the collator, the passage set into a text view and the words into a
// one-column table in one go; the input window hidden.
struct Floor {
    QWidget input, window;
    QPlainTextEdit *area;
    QTextEdit *text;
    QTableWidget *table;
    explicit Floor(const MainWindow *w)
    {
        area = new QPlainTextEdit(&input);
        area->setGeometry(32, 110, 425, 324);
        input.resize(PlayerOptionsWindow::DesignWidth, PlayerOptionsWindow::DesignHeight);
        const QTextEdit *passage = w->ClozePassageEditField;
        // Set up as the play window's passage is, so that it shows the same.
        text = new QTextEdit(&window);
        text->setReadOnly(true);
        text->setAcceptRichText(false);
        text->setUndoRedoEnabled(false);
        text->setHorizontalScrollBarPolicy(passage->horizontalScrollBarPolicy());
        text->setVerticalScrollBarPolicy(passage->verticalScrollBarPolicy());
        text->setLineWrapMode(passage->lineWrapMode());
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setFont(passage->font());
        text->setGeometry(passage->geometry());
        const QTableWidget *list = w->WordListBox;
        table = new QTableWidget(0, 1, &window);
        table->setFont(list->font());
        table->setGeometry(list->geometry());
        table->verticalHeader()->hide();
        table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table->verticalHeader()->setDefaultSectionSize(24);
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        table->setHorizontalHeaderLabels({list->horizontalHeaderItem(0)->text()});
        window.resize(w->size());
        window.show();
    }
    void apply()
    {
        const QString typed = area->toPlainText();
        QString shown;
        shown.reserve(typed.size() + typed.size() / 4);
        QStringList removed;
        qsizetype start = -1;
        int words = 0;
        const auto endWord = [&](qsizetype end) {
            if (start < 0)
                return;
            const QStringView word = QStringView(typed).mid(start, end - start);
            if (++words % kNth == 0) {
                removed << word.toString();
                shown += QLatin1Char('{') + QString::number(removed.size()) +
                         QStringLiteral("}________________");
            } else {
                shown += word;
            }
            start = -1;
        };
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const QChar c = typed.at(i);
            if (isDelimiter(c)) {
                endWord(i);
                shown += c;
            } else if (start < 0) {
                start = i;
            }
        }
        endWord(typed.size());
        QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
        std::vector<QCollatorSortKey> keys;
        keys.reserve(size_t(removed.size()));
        for (const QString &word : removed)
            keys.push_back(collator.sortKey(word));
        std::vector<int> order(size_t(removed.size()));
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });

        input.hide();
        text->setPlainText(shown);
        table->setRowCount(0);
        table->setRowCount(int(removed.size()));
        for (int r = 0; r < int(order.size()); ++r)
            table->setItem(r, 0, new QTableWidgetItem(removed.at(order[size_t(r)])));
    }
};

QStringList column0(const QTableWidget *t)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << (t->item(r, 0) ? t->item(r, 0)->text() : QString());
    return out;
}

// ---- the program ----

PlayerOptionsWindow *sheetWith(const QString &text)
{
    PlayerOptionsWindow *s = PlayerOptionsWindow::instance();
    s->MyClozeTA->setPlainText(text);
    s->show();
    return s;
}

// Answers a question with OK where it has one (Apply's caution), every file
// dialog with one path; no dialog ever blocks a run.
class BenchDialogs : public Dialogs::ScriptedProvider {
public:
    QString path;
    QString file(const Dialogs::FileRequest &) override { return path; }
    Dialogs::Button message(const Dialogs::Message &m) override
    {
        ++messageCount;
        return m.buttons.contains(Dialogs::Button::OK) ? Dialogs::Button::OK
                                                       : Dialogs::Button::None;
    }
    int messageCount = 0;
};
BenchDialogs *dialogs = nullptr;

MainWindow *readyWindow()
{
    MainWindow *w = window();
    // The preferences' defaults of a first start.
    w->ApplyPassageFont(QStringLiteral("Helvetica"), 18);
    return w;
}

// Apply on the sheet and the floor, from idle to idle.
void BM_Apply(benchmark::State &state)
{
    const QString text = makeText(int(state.range(0)), int(state.range(1)));
    MainWindow *w = readyWindow();
    Floor floor(w);
    floor.area->setPlainText(text);
    const auto applyOurs = [&] {
        App::ClozeModified = false; // no "save first?" question
        PlayerOptionsWindow *s = sheetWith(text);
        drain();
        return untilIdle([s] { s->DonePushButton->click(); });
    };
    const auto applyFloor = [&] {
        floor.input.show();
        drain();
        return untilIdle([&floor] { floor.apply(); });
    };
    // Once each untimed: fonts, caches and the heap warmed alike.
    applyOurs();
    applyFloor();
    Spent ours, base;
    int iteration = 0;
    for (auto _ : state) {
        for (int half = 0; half < 2; ++half) {
            if ((half == 0) == (iteration % 2 == 0))
                ours.add(applyOurs());
            else
                base.add(applyFloor());
        }
        ++iteration;
    }
    const double it = double(state.iterations());
    state.counters["apply_ms"] = ours.work / it / 1e6;
    state.counters["floor_ms"] = base.work / it / 1e6;
    state.counters["ratio"] = ours.work / base.work;
    state.counters["cpu_ratio"] = ours.cpu / base.cpu;
    state.counters["block_ms"] = ours.block / it / 1e6;
    state.counters["floor_block_ms"] = base.block / it / 1e6;
    state.counters["block_ratio"] = ours.block / base.block;
    state.counters["faults"] = ours.faults / it;
    state.counters["floor_faults"] = base.faults / it;
    state.counters["items"] = double(Globals::TotalWordCount);
    state.counters["load"] = loadAverage();
    if (PlayerOptionsWindow::exists())
        state.counters["refused"] = 1;
    else if (w->ClozePassageEditField->toPlainText() != floor.text->toPlainText() ||
             column0(w->WordListBox) != column0(floor.table))
        state.SkipWithError("the passage shown is not the floor's");
    PlayerOptionsWindow::closeIfOpen();
    drain();
}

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

// ---- peak memory ----

// One child's peak resident memory and its resident memory just before the
// part, in KiB; -1 when the child failed.
struct Peak {
    long peak = -1;
    long before = -1;
};

Peak childPeak(const char *kind, int items, int bytes)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory"), QString::fromLatin1(kind), QString::number(items),
                 QString::number(bytes)});
    Peak p;
    if (!child.waitForFinished(600000))
        return p;
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() == 2) {
        p.peak = figures[0].toLong();
        p.before = figures[1].toLong();
    }
    return p;
}

// Peak resident memory (VmHWM) of a child that applies once, or runs the floor
// once, from a main window and a text area holding the text, until idle;
// beside it what each grew by from just before the part.
void BM_PeakMemory(benchmark::State &state)
{
    const int items = int(state.range(0)), bytes = int(state.range(1));
    Peak ours, base;
    for (auto _ : state) {
        ours = childPeak("apply", items, bytes);
        base = childPeak("floor", items, bytes);
    }
    state.counters["apply_MiB"] = double(ours.peak) / 1024.0;
    state.counters["floor_MiB"] = double(base.peak) / 1024.0;
    state.counters["ratio"] = base.peak > 0 ? double(ours.peak) / double(base.peak) : 0;
    state.counters["apply_growth_MiB"] = double(ours.peak - ours.before) / 1024.0;
    state.counters["floor_growth_MiB"] = double(base.peak - base.before) / 1024.0;
    state.counters["load"] = loadAverage();
}

long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

int memoryChild(const QString &kind, int items, int bytes)
{
    const QString text = makeText(items, bytes);
    MainWindow *w = readyWindow();
    long before = -1;
    if (kind == QLatin1String("floor")) {
        Floor floor(w);
        floor.area->setPlainText(text);
        floor.input.show();
        drain();
        before = statusKiB("VmRSS:");
        untilIdle([&floor] { floor.apply(); });
    } else {
        PlayerOptionsWindow *s = sheetWith(text);
        drain();
        before = statusKiB("VmRSS:");
        untilIdle([s] { s->DonePushButton->click(); });
    }
    // VmHWM starts afresh at exec; ru_maxrss would count the parent's pages at fork.
    std::printf("%ld %ld\n", statusKiB("VmHWM:"), before);
    return 0;
}

} // namespace

BENCHMARK(BM_Apply)
    ->ArgNames({"items", "bytes"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({65000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_Apply)
    ->ArgNames({"items", "bytes"})
    ->Args({0, 1 << 20})
    ->Args({0, 5 << 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_PeakMemory)
    ->ArgNames({"items", "bytes"})
    ->Args({65000, 0})
    ->Args({0, 1 << 20})
    ->Args({0, 5 << 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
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
    if (argc >= 5 && std::strcmp(argv[1], "--memory") == 0)
        return memoryChild(QString::fromLatin1(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
