// Opening a passage and trying words in the play window, each beside the
// same run's floor: the toolkit doing the least possible with the same text
// and rows (QTextEdit::setPlainText plus filling a QTableWidget).
//
//   bench_play                       the timings (Google Benchmark)
//   bench_play --memory <kind> <n> <paragraphs>   one child run, prints its peak memory in KiB
//   bench_play --first-try           one child run, prints its first and second right try in ms
#include "app/app.h"
#include "app/resources.h"
#include "benchsupport.h"
#include "formats/binarystream.h"
#include "formats/passageformat.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "play/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

using Bench::drain;
using Bench::kVocabulary;
using Bench::kVocabularySize;
using Bench::paintMain;
using Bench::window;


// The items of a passage made for the benchmark: words and single spaces,
// a paragraph break after every 100 words (or none), every fourth word a blank.
struct Passage {
    QStringList items;
    QList<bool> isWord;
};

Passage makePassage(int itemCount, bool paragraphs)
{
    Passage p;
    p.items.reserve(itemCount);
    int words = 0;
    int salt = 0;
    while (p.items.size() < itemCount) {
        if (p.items.isEmpty() || !p.isWord.last()) {
            ++words;
            salt = (salt * 31 + 7) % 9973;
            QString w = QString::fromLatin1(kVocabulary[salt % kVocabularySize]);
            if (salt % 3 == 0)
                w += QString::number(salt % 50); // more distinct words
            p.items << w;
            p.isWord << true;
        } else {
            p.items << ((paragraphs && words % 100 == 0) ? Globals::LineEnd : QStringLiteral(" "));
            p.isWord << false;
        }
    }
    return p;
}

// The model as the passage reader leaves it.
void fillModel(const Passage &p, qint64 order)
{
    using namespace Globals;
    ResetAllForTesting();
    Randomize = order;
    DummyWordCount = 20;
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
            EditedWords.append(QStringLiteral("{%1}________________").arg(++blank));
        } else {
            EditedWords.append(item);
        }
    }
    LoadAnswerWords();
    ClozeLoaded = true;
}

// The same passage as a passage file, for the real reader where it is built.
QString writePassageFile(const Passage &p, const QString &path)
{
    // Word positions are signed 16-bit: a longer passage has no file form.
    if (p.items.size() > 32767)
        return {};
    PassageRecord r;
    r.Randomize = 0;
    r.DummyWordCount = 20;
    r.MissingWordDisplayOptions = 0;
    int n = 0, blank = 0;
    for (int i = 0; i < p.items.size(); ++i) {
        const QString &item = p.items.at(i);
        r.Words << (item == Globals::LineEnd ? Globals::FileBreak : item);
        if (!p.isWord.at(i)) {
            r.EditedWords << r.Words.last();
            continue;
        }
        const bool isBlank = ++n % 4 == 0;
        r.EditedWords << (isBlank ? QStringLiteral("{%1}________________").arg(++blank) : item);
        r.WordStatus << isBlank;
        r.WordPositions << i + 1;
    }
    BinaryWriter out;
    QFile f(path);
    if (!PassageFormat::write(r, QStringLiteral("Vantoli v3 benchmark"), out)
        || !f.open(QIODevice::WriteOnly) || f.write(out.data()) != out.data().size())
        return {};
    return path;
}

// Loads through the real reader when it reads the file, else fills the model
// as it would. Returns whether the reader was used.
bool load(const Passage &p, const QString &file, qint64 order)
{
    if (!file.isEmpty()) {
        Globals::ResetAllForTesting();
        App::NewCloze();
        App::LoadCloze(file);
        if (Globals::ClozeLoaded && Globals::TotalWordCount == p.items.size()) {
            Globals::Randomize = order;
            return true;
        }
    }
    fillModel(p, order);
    return false;
}

// The passage as shown: blanks as their blank texts.
QString joined(const Passage &p)
{
    QString text;
    int n = 0, blank = 0;
    for (int i = 0; i < p.items.size(); ++i) {
        if (p.isWord.at(i) && ++n % 4 == 0)
            text += QStringLiteral("{%1}________________").arg(++blank);
        else
            text += p.items.at(i);
    }
    return text;
}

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
    void open(const QString &s, const QStringList &rows)
    {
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

QStringList listRows(const Passage &p)
{
    QStringList rows;
    int n = 0;
    for (int i = 0; i < p.items.size(); ++i)
        if (p.isWord.at(i) && ++n % 4 == 0)
            rows << p.items.at(i);
    for (int i = 0; i < 20; ++i)
        rows << QStringLiteral("extra");
    return rows;
}

void openInWindow(MainWindow *w)
{
    w->UpdateDisplay(true, false);
    paintMain(w);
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
    const QString file = writePassageFile(p, tempDir().filePath(QStringLiteral("p%1.vtp").arg(n)));
    const QString text = joined(p);
    const QStringList rows = listRows(p);
    MainWindow *w = window();
    Floor floor;
    double ours = 0, base = 0;
    bool reader = false;
    auto timePlayer = [&] {
        drain();
        QElapsedTimer t;
        t.start();
        reader = load(p, file, 0);
        openInWindow(w);
        ours += double(t.nsecsElapsed());
    };
    auto timeFloor = [&] {
        drain();
        QElapsedTimer t;
        t.start();
        floor.open(text, rows);
        base += double(t.nsecsElapsed());
    };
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
    state.counters["reader"] = reader ? 1 : 0;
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
        floor.open(joined(p), listRows(p));
    } else {
        const QString file = writePassageFile(p, tempDir().filePath(QStringLiteral("m.vtp")));
        MainWindow *w = window();
        load(p, file, 0);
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
