// The preferences window with a large catalogue of voices (speech-dispatcher
// with espeak-ng lists over 13,000): making the window (its voice list filled,
// the saved voice found and selected), showing it until it could paint, and
// opening the voice list, each beside the same run's floor: a plain QComboBox
// filled with the same names.
//
//   bench_prefs                      the timings (Google Benchmark)
#include "benchsupport.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/popupmenu.h"
#include "platform/speech.h"
#include "play/mainwindow.h"
#include "prefs/preferences.h"
#include "prefs/preferencewnd1.h"
#include "prefs/voiceglobals.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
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

// The floor: a plain QComboBox with the same rows, the last one selected.
QComboBox *floorList(const QStringList &rows)
{
    auto *floor = new QComboBox;
    floor->addItems(rows);
    floor->setCurrentIndex(int(rows.size()) - 1);
    return floor;
}

// The mean time of ours and of the floor per iteration, and their ratio.
void report(benchmark::State &state, const char *ours_ms, double ours, double base)
{
    const double it = double(state.iterations());
    state.counters[ours_ms] = ours / it / 1e6;
    state.counters["floor_ms"] = base / it / 1e6;
    state.counters["ratio"] = ours / base;
}

// The voice list filled and the saved voice (the last) selected again, as
// the window's opening does it; the floor fills a new QComboBox with the
// same rows and selects the last.
void BM_FillVoiceList(benchmark::State &state)
{
    const int n = int(state.range(0));
    prepare(n);
    const QStringList rows = names(SpeechSynthesizer::voices());
    PreferenceWnd1 *p = PreferenceWnd1::instance();
    double ours = 0, base = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        p->FillVoiceList();
        p->SelectSavedVoice();
        ours += double(t.nsecsElapsed());

        t.restart();
        QComboBox *floor = floorList(rows);
        base += double(t.nsecsElapsed());
        state.PauseTiming();
        delete floor;
        drain();
        state.ResumeTiming();
    }
    report(state, "fill_ms", ours, base);
    if (p->PopupMenu4->listIndex() != n || p->PopupMenu4->count() != n + 1)
        state.SkipWithError("the list or the saved voice is not as expected");
    p->close();
    drain();
}

// The window made and shown until it could paint; the floor shows a new
// QComboBox filled with the same rows.
void BM_OpenPreferences(benchmark::State &state)
{
    const int n = int(state.range(0));
    prepare(n);
    const QStringList rows = names(SpeechSynthesizer::voices());
    double ours = 0, base = 0;
    int selected = -1;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        PreferenceWnd1 *p = PreferenceWnd1::instance();
        p->show();
        QCoreApplication::processEvents();
        p->repaint();
        ours += double(t.nsecsElapsed());
        selected = p->PopupMenu4->listIndex();
        state.PauseTiming();
        p->close();
        drain();
        state.ResumeTiming();

        t.restart();
        QComboBox *floor = floorList(rows);
        floor->show();
        QCoreApplication::processEvents();
        floor->repaint();
        base += double(t.nsecsElapsed());
        state.PauseTiming();
        delete floor;
        drain();
        state.ResumeTiming();
    }
    report(state, "open_ms", ours, base);
    if (selected != n)
        state.SkipWithError("the saved voice was not selected");
}

// The voice list dropped open, until it could paint.
void BM_ShowVoiceList(benchmark::State &state)
{
    const int n = int(state.range(0));
    prepare(n);
    const QStringList rows = names(SpeechSynthesizer::voices());
    PreferenceWnd1 *p = PreferenceWnd1::instance();
    p->show();
    std::unique_ptr<QComboBox> floorOwner(floorList(rows));
    QComboBox &floor = *floorOwner;
    floor.show();
    drain();
    double ours = 0, base = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        p->PopupMenu4->showPopup();
        QCoreApplication::processEvents();
        p->PopupMenu4->view()->viewport()->repaint();
        ours += double(t.nsecsElapsed());
        state.PauseTiming();
        p->PopupMenu4->hidePopup();
        drain();
        state.ResumeTiming();

        t.restart();
        floor.showPopup();
        QCoreApplication::processEvents();
        floor.view()->viewport()->repaint();
        base += double(t.nsecsElapsed());
        state.PauseTiming();
        floor.hidePopup();
        drain();
        state.ResumeTiming();
    }
    report(state, "popup_ms", ours, base);
    p->close();
    drain();
}

} // namespace

BENCHMARK(BM_FillVoiceList)
    ->ArgNames({"voices"})
    ->Arg(15000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_OpenPreferences)
    ->ArgNames({"voices"})
    ->Arg(15000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_ShowVoiceList)
    ->ArgNames({"voices"})
    ->Arg(15000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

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
