// The preferences window with a large catalogue of voices (speech-dispatcher
// with espeak-ng lists over 13,000): filling the voice list and selecting the
// saved voice, making and showing the window until it could paint, and
// dropping the voice list open, each beside the same run's floor: the toolkit
// doing the least possible to show the same thing, its lists set up as the
// program's are (a size hint that does not measure the rows, rows of one
// height, the rows handed over as one list). Program and floor alternate
// within each iteration, each going first in every other one.
//
//   bench_prefs                      the timings (Google Benchmark)
#include "app/resources.h"
#include "benchsupport.h"
#include "model/globals.h"
#include "model/texts.h"
#include "platform/dialogs.h"
#include "platform/popupmenu.h"
#include "platform/speech.h"
#include "play/mainwindow.h"
#include "prefs/fontchoice.h"
#include "prefs/preferences.h"
#include "prefs/preferencewnd1.h"
#include "prefs/voiceglobals.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringListModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

using Bench::drain;

const char *const kLanguages[] = {"af", "de", "en", "es", "fr", "it", "nl", "pl", "pt", "sv"};
const char *const kVariants[] = {"Andrea", "Bertil", "Cora",  "Dmitri",
                                 "Edda",   "Folke",  "Greta", "Hamish"};

// n voices named as a large speech-dispatcher catalogue names them: a
// language, a variant and a number.
QList<SpeechVoice> catalogue(int n)
{
    QList<SpeechVoice> voices;
    voices.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString language = QString::fromLatin1(kLanguages[i % 10]);
        const QString name = QStringLiteral("%1+%2 %3")
                                 .arg(language, QString::fromLatin1(kVariants[(i / 10) % 8]))
                                 .arg(i);
        voices.append({language + QStringLiteral("/") + name, name, QLocale(language)});
    }
    return voices;
}

QStringList names(const QList<SpeechVoice> &voices)
{
    QStringList list;
    list.reserve(voices.size() + 1);
    list << QStringLiteral("Available Voices");
    for (const SpeechVoice &v : voices)
        list << v.name;
    return list;
}

// A catalogue of n voices and a preferences file naming the last of them.
void prepare(int n)
{
    const QList<SpeechVoice> voices = catalogue(n);
    SpeechSynthesizer::setVoicesForTesting(voices);
    VoiceGlobals::voices[3] = voices.isEmpty() ? QString() : voices.last().name;
    Preferences::UpdatePreferences();
    Bench::window();
    drain();
}

// ---- the floors ----

// A plain QComboBox set up as the program's lists are.
QComboBox *floorCombo(QWidget *parent, const QRect &place)
{
    auto *combo = new QComboBox(parent);
    combo->setGeometry(place);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(1);
    if (auto *list = qobject_cast<QListView *>(combo->view()))
        list->setUniformItemSizes(true);
    combo->setModel(new QStringListModel(combo));
    return combo;
}

// The rows handed over in one list, one row selected.
void floorFill(QComboBox *combo, const QStringList &rows, int selected)
{
    static_cast<QStringListModel *>(combo->model())->setStringList(rows);
    combo->setCurrentIndex(selected);
}

QLabel *floorLabel(QWidget *parent, const QString &text, const QRect &place, bool wrap)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setWordWrap(wrap);
    return l;
}

// The preferences window as the toolkit alone makes it: the same controls in
// the same places and the same background, the voice rows made from the
// catalogue with the saved voice's row selected, the picture drawn to the
// canvas's size, the installed families with one selected, the sizes with
// "18" selected.
QDialog *floorWindow(const QString &savedVoice, const QImage &picture)
{
    auto *d = new QDialog;
    d->setFixedSize(PreferenceWnd1::DesignWidth, PreferenceWnd1::DesignHeight);
    QPalette palette = d->palette();
    palette.setColor(QPalette::Window, QColor(0xEB, 0xEC, 0xEB));
    d->setPalette(palette);
    d->setAutoFillBackground(true);
    auto *tabs = new QTabWidget(d);
    tabs->setGeometry(20, 6, 384, 301);
    auto *voices = new QWidget;
    auto *fonts = new QWidget;
    tabs->addTab(voices, AppTexts::kTBSpeak4());
    tabs->addTab(fonts, AppTexts::kFonts());

    QImage canvas(84, 100, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(canvas.rect(), picture);
    painter.end();
    floorLabel(voices, QString(), {260, 30, 84, 100}, false)->setPixmap(QPixmap::fromImage(canvas));
    const QStringList voiceRows = names(SpeechSynthesizer::voices());
    floorFill(floorCombo(voices, {244, 144, 120, 20}), voiceRows,
              int(voiceRows.indexOf(savedVoice)));
    new QPushButton(AppTexts::kTBSpeak(), voices);
    floorLabel(voices, AppTexts::kTBSpeak3(), {20, 30, 212, 151}, true);
    floorLabel(voices, QString(), {20, 238, 344, 21}, false);
    (new QCheckBox(QStringLiteral("Sound On/Off"), voices))->setGeometry(242, 193, 122, 20);

    const QStringList families = QFontDatabase::families();
    floorFill(floorCombo(fonts, {96, 93, 201, 20}), families, 0);
    floorFill(floorCombo(fonts, {96, 133, 80, 20}), FontChoice::sizeRows(), 5);
    floorLabel(fonts, AppTexts::kFonts2(), {8, 93, 76, 20}, false);
    floorLabel(fonts, AppTexts::kFonts3(), {8, 132, 76, 20}, false);
    floorLabel(fonts, AppTexts::kFonts4(), {20, 176, 344, 71}, false);
    floorLabel(fonts, AppTexts::kFonts1(), {20, 16, 344, 65}, true);

    (new QPushButton(AppTexts::kFileSave2(), d))->setGeometry(304, 319, 100, 20);
    (new QPushButton(AppTexts::kCancel(), d))->setGeometry(192, 319, 100, 20);
    return d;
}

// ---- timing ----

// Wall-clock and this thread's processor time of one part, in nanoseconds.
struct Spent {
    double wall = 0;
    double cpu = 0;
};

double threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

void timePart(const std::function<void()> &part, Spent &spent)
{
    QElapsedTimer t;
    const double cpu = threadCpuNs();
    t.start();
    part();
    spent.wall += double(t.nsecsElapsed());
    spent.cpu += threadCpuNs() - cpu;
}

// The program's part and the floor's, drained before each, the program
// first in even iterations and the floor first in odd ones.
void interleave(benchmark::State &state, const std::function<void()> &ours,
                const std::function<void()> &floor, const std::function<void()> &afterOurs,
                const std::function<void()> &afterFloor, Spent &oursSpent, Spent &floorSpent)
{
    int iteration = 0;
    for (auto _ : state) {
        for (int half = 0; half < 2; ++half) {
            const bool oursNow = (half == 0) == (iteration % 2 == 0);
            drain();
            if (oursNow) {
                timePart(ours, oursSpent);
                afterOurs();
            } else {
                timePart(floor, floorSpent);
                afterFloor();
            }
        }
        drain();
        ++iteration;
    }
}

// The mean wall-clock time of ours and of the floor per iteration, their
// ratio, the ratio of the processor time the UI thread spent on each (less
// moved by other work on a shared machine), and the machine's load
// (one-minute average) when the benchmark ends.
void report(benchmark::State &state, const char *ours_ms, const Spent &ours, const Spent &base)
{
    const double it = double(state.iterations());
    state.counters[ours_ms] = ours.wall / it / 1e6;
    state.counters["floor_ms"] = base.wall / it / 1e6;
    state.counters["ratio"] = ours.wall / base.wall;
    state.counters["cpu_ratio"] = ours.cpu / base.cpu;
    double load = 0;
    if (FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = 0;
        std::fclose(f);
    }
    state.counters["load"] = load;
}

// The voice list filled and the saved voice (the last) selected again, as
// the window's opening does it; the floor makes the rows from the same
// catalogue, hands them to a list set up alike in one step, finds the saved
// name among them and selects its row.
void BM_FillVoiceList(benchmark::State &state)
{
    const int n = int(state.range(0));
    prepare(n);
    PreferenceWnd1 *p = PreferenceWnd1::instance();
    std::unique_ptr<QComboBox> floor(floorCombo(nullptr, {0, 0, 120, 20}));
    const QString saved = VoiceGlobals::voices[3];
    Spent ours, base;
    const auto none = [] {};
    interleave(
        state,
        [p] {
            p->FillVoiceList();
            p->SelectSavedVoice();
        },
        [&] {
            const QStringList rows = names(SpeechSynthesizer::voices());
            floorFill(floor.get(), rows, int(rows.indexOf(saved)));
        },
        none, none, ours, base);
    report(state, "fill_ms", ours, base);
    if (p->PopupMenu4->listIndex() != n || p->PopupMenu4->count() != n + 1
        || floor->currentIndex() != n)
        state.SkipWithError("the list or the saved voice is not as expected");
    p->close();
    drain();
}

// The window made and shown until it could paint; the floor makes the same
// window with the toolkit alone and shows it.
void BM_OpenPreferences(benchmark::State &state)
{
    const int n = int(state.range(0));
    prepare(n);
    const QString saved = VoiceGlobals::voices[3];
    const QImage picture = Resources::Girl1Pict();
    PreferenceWnd1 *p = nullptr;
    QDialog *floor = nullptr;
    int selected = -1;
    Spent ours, base;
    interleave(
        state,
        [&] {
            p = PreferenceWnd1::instance();
            p->show();
            QCoreApplication::processEvents();
            p->repaint();
        },
        [&] {
            floor = floorWindow(saved, picture);
            floor->show();
            QCoreApplication::processEvents();
            floor->repaint();
        },
        [&] {
            selected = p->PopupMenu4->listIndex();
            p->close();
        },
        [&] { delete floor; }, ours, base);
    report(state, "open_ms", ours, base);
    if (selected != n)
        state.SkipWithError("the saved voice was not selected");
}

// The voice list dropped open, until it could paint; the floor's list, set
// up alike and holding the same rows, likewise.
void BM_ShowVoiceList(benchmark::State &state)
{
    const int n = int(state.range(0));
    prepare(n);
    const QStringList rows = names(SpeechSynthesizer::voices());
    PreferenceWnd1 *p = PreferenceWnd1::instance();
    p->show();
    auto floorWindow = std::make_unique<QWidget>();
    floorWindow->resize(PreferenceWnd1::DesignWidth, PreferenceWnd1::DesignHeight);
    QComboBox *floor = floorCombo(floorWindow.get(), {264, 172, 120, 20});
    floorFill(floor, rows, n);
    floorWindow->show();
    drain();
    Spent ours, base;
    const auto dropOpen = [](QComboBox *list) {
        list->showPopup();
        QCoreApplication::processEvents();
        list->view()->viewport()->repaint();
    };
    interleave(
        state, [&] { dropOpen(p->PopupMenu4); }, [&] { dropOpen(floor); },
        [&] { p->PopupMenu4->hidePopup(); }, [&] { floor->hidePopup(); }, ours, base);
    report(state, "popup_ms", ours, base);
    p->close();
    drain();
}

} // namespace

BENCHMARK(BM_FillVoiceList)
    ->ArgNames({"voices"})
    ->Arg(15000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK(BM_OpenPreferences)
    ->ArgNames({"voices"})
    ->Arg(15000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_ShowVoiceList)
    ->ArgNames({"voices"})
    ->Arg(15000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // A preferences file of the run's own.
    QTemporaryDir home;
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", QFile::encodeName(home.path()));
    Dialogs::ScriptedProvider dialogs;
    MainWindow::SoundPlayer = [](const QString &) {};
    Globals::Playsound = false;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
